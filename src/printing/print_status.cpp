/*
 * Builds the log window of a print job around one flag: activating the window lowers it and a
 * Cancel click raises it. Neither handler stops anything itself, so the code running a job has to
 * read the flag between steps.
 */
#include "printing/print_status.h"

#include "shell/program.h"

namespace varno::printing {

using namespace platform::ui;

frmPrintMsg::frmPrintMsg(Program& program) : Form(program.ui(), "frmPrintMsg") {
  SetCaption("Printing Status");
  SetBorderStyle(vbFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  Move(0, 0, 5400, 4200);
  RichTextBox1.Move(120, 120, 5040, 3000);
  RichTextBox1.SetTabStop(false);
  CmdCancel.SetCaption("Cancel");
  CmdCancel.SetCancel(true);
  CmdCancel.Move(1920, 3240, 1335, 435);
  Activate.connect([this] { PrintCancelRequested = false; });
  CmdCancel.Click.connect([this] { PrintCancelRequested = true; });
}

frmPrintMsg& frmPrintMsg::Of(Program& program) { return program.Windows().WindowAs<frmPrintMsg>("frmPrintMsg"); }

void frmPrintMsg::Append(const std::string& text) { RichTextBox1.AppendText(text); }

}  // namespace varno::printing
