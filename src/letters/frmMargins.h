#pragma once
// "Page Setup": the four margins of the letter in the editor, in inches. OK checks them (a number,
// not below 0), keeps them and the editor's letter as the letter in hand's, marks the return
// changed when that changed anything, and lays the editor out for them; Cancel changes nothing. Loaded when shown; it
// unloads itself on OK and Cancel.
#include "letters/letter_template.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace varno {

class Program;
class frmedit;

class frmMargins : public platform::ui::Form {
 public:
  explicit frmMargins(Program& program);

  Program& program;
  platform::ui::Frame Frame1{*this, "Frame1"};
  platform::ui::Label lblLeft{Frame1, "lblLeft"};
  platform::ui::TextBox txtLeft{Frame1, "txtLeft"};
  platform::ui::Label lblRight{Frame1, "lblRight"};
  platform::ui::TextBox txtRight{Frame1, "txtRight"};
  platform::ui::Label lblTop{Frame1, "lblTop"};
  platform::ui::TextBox txtTop{Frame1, "txtTop"};
  platform::ui::Label lblBottom{Frame1, "lblBottom"};
  platform::ui::TextBox txtBottom{Frame1, "txtBottom"};
  platform::ui::CommandButton cmdOK{*this, "cmdOK"};
  platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};

  void cmdOK_Click();
  void cmdCancel_Click();

 private:
  void Form_Load();
  // The first box, in the order left, right, top, bottom, that holds no margin: its message is
  // shown and it takes the focus. False when one was refused.
  bool MarginsValid();
  bool KeepForLetterInHand(frmedit& editor, const LetterMargins& margins);
};

}  // namespace varno
