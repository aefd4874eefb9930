#pragma once
// The plain-text letter windows of older versions. No menu, button or caller shows them any more;
// only their text boxes are kept, because the return file still stores their text after the
// rich-text letters, the preparer window's first, so that files keep their layout.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace varno {

class Program;

class frmPreparerLetter : public platform::ui::Form {
 public:
  explicit frmPreparerLetter(Program& program);
  platform::ui::TextBox txtSetupBody1{*this, "txtSetupBody1"};
};

class frmBillingLetter : public platform::ui::Form {
 public:
  explicit frmBillingLetter(Program& program);
  platform::ui::TextBox txtSetupBody1{*this, "txtSetupBody1"};
};

}  // namespace varno
