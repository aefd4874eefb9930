#pragma once
// The two text windows of the developer tools: the location dump's window "Blank Page", a child
// of the main window that fills it, and the read trace's window "Form for showing read data".
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/richtext.h"
#include "shell/program.h"

namespace varno::superseded {

class BlankPage : public platform::ui::Form {
 public:
  explicit BlankPage(Program& program);
  static constexpr const char* kName = "ZZZ";
  static BlankPage& Of(Program& program) { return program.Windows().WindowAs<BlankPage>(kName); }

  platform::ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};

 private:
  // Any resize maximises the window again, and the box fills it.
  void Form_Resize();
};

class frmReadData : public platform::ui::Form {
 public:
  explicit frmReadData(Program& program);
  static constexpr const char* kName = "frmReadData";
  static frmReadData& Of(Program& program) { return program.Windows().WindowAs<frmReadData>(kName); }

  platform::ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};
};

}  // namespace varno::superseded
