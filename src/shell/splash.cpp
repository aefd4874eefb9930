/*
 * Shows a frameless window with a progress bar and a status line while the program loads. The
 * constructor lays out the controls, Form_Load then sizes the window and fills in the year's
 * captions and the picture, and the loading code reports through ShowStatus and Advance.
 */
#include "shell/splash.h"

#include "shell/program.h"

namespace varno {

using namespace platform::ui;

Splash::Splash(Program& program)
    : Form(program.ui(), "Splash"),
      program(program),
      Picture1(*this, "Picture1"),
      ProgressBar1(Picture1, "ProgressBar1"),
      Image2(Picture1, "Image2"),
      Label1(Picture1, "Label1"),
      Label2(Picture1, "Label2"),
      Label3(Picture1, "Label3"),
      Shape1(Picture1, "Shape1") {
  // The picture fills the whole 640 x 480 window: the window has no frame or title bar.
  SetBorderStyle(vbBSNone);
  SetMinButton(false);
  SetMaxButton(false);
  SetBackColor(kPageGrey);
  // At 15 twips to the pixel, 9600 by 7200 is the 640 by 480 that Form_Load gives the window.
  Picture1.Move(0, 0, 9600, 7200);
  ProgressBar1.Move(120, 120, 300, 6600);
  ProgressBar1.SetMin(0);
  ProgressBar1.SetMax(100);
  Image2.Move(600, 1200, 8400, 3600);
  Label1.Move(600, 5000, 8400, 400);
  Label1.SetForeColor(0x0000C0);
  Label1.SetFont({"MS Sans Serif", 13.5, true});
  Label1.SetAlignment(2);
  Label1.SetCaption("Loading Information");
  Label2.Move(600, 400, 8400, 500);
  Label2.SetForeColor(0xFF0000);
  Label2.SetFont({"Arial", 14.25, true, true});
  Label2.SetAlignment(2);
  Label2.SetCaption("Title");
  Label3.Move(600, 5600, 8400, 400);
  Label3.SetAlignment(2);
  Shape1.Move(8800, 6400, 200, 200);
  Shape1.SetShapeKind(3);  // circle
  Shape1.SetFillStyle(0);
  Shape1.SetFillColor(0x00FFFF);
  Load.connect([this] { Form_Load(); });
}

void Splash::Form_Load() {
  program.SizeAndCenterForm(*this, 640, 480);
  SetCaption("Welcome to the " + YearText() + " VARNO Program");
  Label1.SetCaption("Loading VARNO for" + YearText());
  Image2.SetPicture(program.ProgramFolderSlash() + "VAREVAVA.BMP");
}

void Splash::ShowStatus(const std::string& status) {
  Label1.SetCaption(status);
  // Repaints at once, so the new text need not wait for the message loop while loading goes on.
  Refresh();
}

// The amount is a step, not a position: from 60, an amount of 25 gives 85. An error in setting the
// bar is dropped, so that it cannot stop the loading.
void Splash::Advance(double amount) {
  platform::RunIgnoringErrors([&] { ProgressBar1.SetValue(ProgressBar1.Value() + amount); });
}

}  // namespace varno
