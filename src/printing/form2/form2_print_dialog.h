#pragma once
// What the print dialog shows and does differently in the individual edition: Form 2's four page
// boxes and its schedule boxes under their own captions, the corporate pages, the locations and
// the addendum hidden, and its own "Print Selected Pages" and "Print Assessment" clicks.
namespace varno::printing {
class frmVARNO;
}  // namespace varno::printing

namespace varno::printing::individual {

// Captions and hidden boxes of the dialog's "Page Selection"; the locations combo is hidden.
void DesignForm2PageSelection(frmVARNO& dialog);

// "Print Selected Pages": the Form 2 boxes enabled and cleared, the addendum disabled, the include
// boxes and their Short and Long options disabled and cleared; the page selection's Short and Long
// options stay as they are.
void Form2SelectedPagesClicked(frmVARNO& dialog);

// "Print Assessment": checked enables its Short and Long options, unchecked clears and disables them.
void Form2PrintAssessmentClicked(frmVARNO& dialog);

}  // namespace varno::printing::individual
