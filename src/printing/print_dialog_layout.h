#pragma once
// Where the controls of the print dialog stand in its window: "Print Selection" with the copies,
// the "Print without "NONE"" box and the buttons on the left, "Page Selection" on the right.

namespace varno::printing {

class frmVARNO;

// Sizes the window, centres it on the screen and places every control of the dialog (both
// editions; a box an edition hides keeps its place).
void LayOutPrintDialog(frmVARNO& dialog);

}  // namespace varno::printing
