/*
 * Sets up two text windows whose box is sized to the window; their callers fill the text in after
 * showing them.
 */
#include "superseded/developer_viewers.h"

namespace varno::superseded {

using namespace platform::ui;

BlankPage::BlankPage(Program& program) : Form(program.ui(), kName) {
  SetCaption("Blank Page");
  SetMDIChild(true);
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  Move(0, 0, 9000, 6000);
  RichTextBox1.Move(0, 0, ScaleWidth(), ScaleHeight());
  Resize.connect([this] { Form_Resize(); });
}

void BlankPage::Form_Resize() {
  // Tested first, so that a resize caused by maximising does not ask for it again.
  if (WindowState() != vbMaximized) SetWindowState(vbMaximized);
  RichTextBox1.Move(0, 0, ScaleWidth(), ScaleHeight());
}

frmReadData::frmReadData(Program& program) : Form(program.ui(), kName) {
  SetCaption("Form for showing read data");
  Move(0, 0, 7200, 6000);
  RichTextBox1.Move(0, 0, ScaleWidth(), ScaleHeight());
  // Text put in before Load is wiped, so it must be set afterwards.
  Load.connect([this] { RichTextBox1.SetText(""); });
}

}  // namespace varno::superseded
