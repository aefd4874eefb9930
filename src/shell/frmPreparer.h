#pragma once
// The preparer's settings window: the run's copy of the preparer's name, company, address, phone,
// e-mail and hourly billing rate. Loaded at start-up and never unloaded; Save and Cancel hide it.
#include <string>
#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/maskedit.h"

namespace varno {

class Program;

class frmPreparer : public platform::ui::Form {
 public:
  explicit frmPreparer(Program& program);

  Program& program;
  platform::ui::ControlArray<platform::ui::Label> lblSetup{*this, "lblSetup", 8};
  // 0 name, 1 company, 2-3 address, 4 city, 5 phone, 6 e-mail, 7 state.
  platform::ui::ControlArray<platform::ui::TextBox> txtSetup{*this, "txtSetup", 8};
  platform::ui::Label lblZipCode{*this, "lblZipCode"};
  platform::ui::MaskEdBox mskPreparerZipCode{*this, "mskPreparerZipCode"};
  platform::ui::Label lblPhoneHint{*this, "lblPhoneHint"};
  platform::ui::Label lblHourlyRate{*this, "lblHourlyRate"};
  platform::ui::MaskEdBox mskHourlyRate{*this, "mskHourlyRate"};
  platform::ui::CommandButton cmdSave{*this, "cmdSave"};
  platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};

  void cmdSave_Click();
  void cmdCancel_Click();

  // The box that holds a preparer's setting of the preferences file ("PREPARER", "ZIPCODE",
  // "BILLING RATE", ...; "CITY_STATE_ZIP" of older files goes into the city box); nullptr for any
  // other key.
  platform::ui::Control* BoxFor(std::string_view key);
  // Reads the preparer's settings of a preferences section into their boxes; a key the section
  // lacks leaves its box as it is.
  void ReadSettings(const std::string& section);

 private:
  void DesignBoxes();
  void SetTabOrder();
  void ConnectEvents();
  void txtSetup_KeyPress(int index, int& keyAscii);
  void txtSetup_LostFocus(int index);
};

}  // namespace varno
