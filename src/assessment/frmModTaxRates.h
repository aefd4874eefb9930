#pragma once
// "Modify Tax Rate Form": replaces the county and town rate of the shown location by rates of the
// user's own, or goes back to the table's rates. Custom rates belong to the location: they are
// stored in it (and with it in the return file) and stay until the user drops them, picks
// another county or town, or clears the return.
#include "platform/ui/controls.h"

namespace varno {

class Program;

class frmModTaxRates : public platform::ui::Form {
 public:
  explicit frmModTaxRates(Program& program);

  Program& program;
  platform::ui::Label Label1;
  platform::ui::MaskEdBox mskCountyTaxRate;
  platform::ui::Label lblCountyName;
  platform::ui::Label Label2;
  platform::ui::MaskEdBox mskTownShipTaxRate;
  platform::ui::Label lblTownShipName;
  platform::ui::TextBox txtModTaxRateForm;
  platform::ui::CommandButton cmdApply;
  platform::ui::CommandButton cmdApplyDefaultRates;
  platform::ui::CommandButton cmdCancel;

  // The fixed note of the window.
  static const std::string& NoteText();

 private:
  void BuildControls();
  void ConnectRateBox(platform::ui::MaskEdBox& box);
  void Form_Load();
  void cmdApply_Click();
  void cmdApplyDefaultRates_Click();
};

}  // namespace varno
