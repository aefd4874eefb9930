#pragma once
// "Printing Status": the log of a running print job, one line per step, and the Cancel button
// that asks the job to stop before its next step.
#include "platform/ui/controls.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

class frmPrintMsg : public platform::ui::Form {
 public:
  explicit frmPrintMsg(Program& program);
  static frmPrintMsg& Of(Program& program);

  platform::ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};
  platform::ui::CommandButton CmdCancel{*this, "CmdCancel"};

  // True asks the running job to stop; the window's activation clears it.
  bool PrintCancelRequested = false;

  // Adds text at the end of the log.
  void Append(const std::string& text);
};

}  // namespace varno::printing
