/*
 * Builds the print dialog and keeps its boxes in step with the chosen print mode. The constructor
 * sets captions and defaults, lets the edition adjust them, places the controls and connects the
 * handlers last. From then on the mode handlers enable the boxes that apply and clear old ticks,
 * and the print job reads its choices straight from these controls. CMDialog1 is shared by the
 * setup button and PrinterDialog, and it carries the printer and file names to the job.
 * PrinterDialog has to finish before the job asks for its folder, because it stores the folder
 * just chosen.
 */
#include "printing/print_dialog.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/basic/errors.h"
#include "printing/edition_printing.h"
#include "printing/job_runner.h"
#include "shell/main_window.h"
#include "shell/printer_handoff.h"
#include "shell/program.h"

namespace varno::printing {

using namespace platform::ui;

namespace {

// Both dialogs work on the same CMDialog1, so PrinterDialog and Command1_Click each assign Flags
// afresh: this value for ShowPrinter, the next one for ShowPrinterSetup.
constexpr long kPrinterReturnDC = 256;
constexpr long kPrinterSetupStyle = 64;

// Ticks are dropped when enabling as well as when disabling, so a change of mode or location
// starts with nothing chosen and no disabled box keeps a tick that the job would read.
void EnableAndUncheck(const std::vector<CheckBox*>& boxes, bool enabled) {
  for (CheckBox* box : boxes) {
    box->SetEnabled(enabled);
    box->SetValue(vbUnchecked);
  }
}

// After this the option is not chosen, even when it is enabled; the user has to pick again.
void SetOption(OptionButton& option, bool enabled) {
  option.SetEnabled(enabled);
  option.SetValue(false);
}

// The folder chosen in the printer dialog as a file dialog shows it: a full path with "." and ".."
// resolved ("sub/.." is the folder itself); empty stays empty.
std::string ResolvedFolder(const std::string& folder) {
  if (folder.empty()) return folder;
  std::error_code ec;
  // The normalising works on the text alone: the folder need not exist, and "link/.." means the
  // folder that holds the link, wherever the link points.
  std::filesystem::path resolved = std::filesystem::absolute(folder, ec).lexically_normal();
  // When no absolute path can be formed, the folder stays as it was entered.
  if (ec) return folder;
  // Normalising "/home/docs/sub/.." gives "/home/docs/" with a trailing slash, which parent_path
  // turns into "/home/docs". A root such as "/" has no relative part and is left whole.
  if (resolved.has_relative_path() && !resolved.has_filename()) resolved = resolved.parent_path();
  return resolved.string();
}

}  // namespace

frmVARNO::frmVARNO(Program& p) : Form(p.ui(), "frmVARNO"), program(p) {
  Design();
  DesignPageSelection();
  // The edition's hook runs after the common captions and states, so it can override them, and
  // before LayOut, which has the last word on positions.
  if (auto design = program.Printing().designPageSelection) design(*this);
  LayOut();
  // Connected last, so that no handler runs while the controls are still being set up.
  Connect();
}

frmVARNO& frmVARNO::Of(Program& program) { return program.Windows().WindowAs<frmVARNO>("frmVARNO"); }

void frmVARNO::Design() {
  SetCaption("Print VARNO");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetBackColor(0xC0C0C0);
  SetFont({"MS Sans Serif", 8.25, true});
  // Provisional: LayOut gives the window its final size and centres it.
  Move(0, 0, 9000, 7200);
  FramePrintSelection.SetCaption("Print Selection");
  OptPrintAllPages.SetCaption("Print All Pages (Including)");
  OptPrintAllPages.SetValue(true);
  chkIncludeSupportDoc.SetCaption("Support Doc");
  chkIncludeGeneralNotes.SetCaption("Prep Notes");
  chkIncludePreparerLetter.SetCaption("Preparer Letter");
  chkIncludeBillingLetter.SetCaption("Billing Letter");
  chkIncludeAssessment.SetCaption("Assessment");
  OptIncludeAssessmentShort.SetCaption("Short Assessment");
  OptIncludeAssessmentLong.SetCaption("Long Assessment");
  // Short and Long become available once chkIncludeAssessment is checked.
  SetIncludeShortLong(false);
  OptPrintCurrentPage.SetCaption("Print Current Page");
  OptPrintSelectedPages.SetCaption("Print Selected Pages");
  cbolocations.SetStyle(vbComboDropdownList);
  FrameCopies.SetCaption("Copies");
  TxtCopies.SetAlignment(vbCenter);
  TxtCopies.SetFont({"MS Sans Serif", 13.5, true});
  TxtCopies.SetText("1");
  cmdPrint.SetCaption("Print");
  cmdPrint.SetDefault(true);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetCancel(true);
  Command1.SetCaption("Setup...");
  chkblankform.SetCaption("Print without \"NONE\"");
}

void frmVARNO::DesignPageSelection() {
  FramePageSelection.SetCaption("Page Selection");
  CheckBox* pages[] = {&ChkPrintPage1, &ChkPrintPage2, &ChkPrintPage3, &ChkPrintPage4,
                       &ChkPrintPage5, &ChkPrintPage6, &ChkPrintPage7, &ChkPrintPage8};
  for (int i = 0; i < 8; ++i) pages[i]->SetCaption("Print Page " + std::to_string(i + 1));
  ChkBGDoc.SetCaption("Print BG Property ");
  ChkSchedule5Doc.SetCaption("Print #5 Doc");
  ChkScheduleIDoc.SetCaption("Print #8 Doc");
  ChkScheduleIGrid.SetCaption("Print #8 Schedule");
  ChkScheduleJDoc.SetCaption("Print #9 Doc");
  ChkScheduleKdoc.SetCaption("Print #10 Doc");
  chkPrintGeneralNotes.SetCaption("Print Prep Notes");
  ChkPrintAssessment.SetCaption("Print Assessment");
  OptPrintAssessmentShort.SetCaption("Short Assessment");
  OptPrintAssessmentLong.SetCaption("Long Assessment");
  SetPageSelectionShortLong(false);
  ChkSummaryAssessment.SetCaption("Print Summary Assessment");
  ChkPrintDiversity.SetCaption("Print Corporate Diversity Addendum");
  ChkSupEmpQuest.SetCaption("Supp Emp Questions");
  LineLetters.SetForeColor(0xFFFFFF);
  Chkprintformletter.SetCaption("Print Preparer Letter");
  chkPrintBillingLetter.SetCaption("Print Billing Letter");
  // Matches the initial mode, Print All Pages, in which single pages cannot be picked.
  for (CheckBox* box : PageSelectionBoxes()) box->SetEnabled(false);
  struct Hidden {
    // A reference, so that the loop changes the dialog's own control.
    CheckBox& box;
    const char* caption;
  };
  for (const Hidden& h :
       {Hidden{ChkPrintSD1, "Print SD-1"}, Hidden{ChkPrintAddLocPage1, "Print Location P3"},
        Hidden{ChkPrintAddLocPage2, "Print Location P4"}, Hidden{ChkSectionVIIIBdoc, "Print Sect VIII B"},
        Hidden{ChkSectionVIIICdoc, "Print Sect VIII C"}, Hidden{ChkPrintform4A, "Print Form 4A"},
        Hidden{ChkPrintForm4B4C, "Print Form 4B/4C"}, Hidden{ChkprintTransfers, "Print Transfers"}}) {
    h.box.SetCaption(h.caption);
    h.box.SetVisible(false);
    h.box.SetEnabled(false);
  }
}

void frmVARNO::Connect() {
  Load.connect([this] { Form_Load(); });
  OptPrintAllPages.Click.connect([this] { OptPrintAllPages_Click(); });
  OptPrintSelectedPages.Click.connect([this] { OptPrintSelectedPages_Click(); });
  OptPrintCurrentPage.Click.connect([this] { OptPrintCurrentPage_Click(); });
  cbolocations.DropDown.connect([this] { cbolocations_DropDown(); });
  cbolocations.Click.connect([this] { cbolocations_Click(); });
  ChkPrintAssessment.Click.connect([this] { ChkPrintAssessment_Click(); });
  chkIncludeAssessment.Click.connect([this] { chkIncludeAssessment_Click(); });
  Command1.Click.connect([this] { Command1_Click(); });
  cmdCancel.Click.connect([this] { cmdCancel_Click(); });
  cmdPrint.Click.connect([this] { cmdPrint_Click(); });
  ConnectCopiesArrows(UpDown1, TxtCopies);
}

// The handlers keep a reference to the text box, so it must outlive the arrows' signals. In this
// dialog TxtCopies is declared before UpDown1 and is therefore destroyed after it.
void ConnectCopiesArrows(UpDown& arrows, TextBox& copies) {
  arrows.SetMax(kMaxCopies);
  arrows.SetMin(1);
  arrows.SetValue(1);
  auto step = [&copies](int delta) {
    // The count comes from the text, not from the arrows' own value, so a typed number is stepped
    // too. With "3" in the box, up gives 4; with "1", down gives clamp(0, 1, kMaxCopies), which is
    // 1 again.
    copies.SetText(std::to_string(std::clamp(CopiesOf(copies.Text()) + delta, 1, kMaxCopies)));
  };
  arrows.UpClick.connect([step] { step(1); });
  arrows.DownClick.connect([step] { step(-1); });
  // Entering the box by click or Tab selects its number, as a spin box does: what is typed then
  // replaces the number instead of joining it.
  copies.GotFocus.connect([&copies] {
    copies.SetSelStart(0);
    copies.SetSelLength(static_cast<int>(copies.Text().size()));
  });
}

// ChkPrintSD1 is not in this list, so the mode handlers set it separately. The Short and Long
// options are also left out, since they follow the assessment box. A new page box has to be added
// here to be enabled and cleared with the rest, and to one of the two lists in cbolocations_Click.
std::vector<CheckBox*> frmVARNO::PageSelectionBoxes() {
  return {&ChkPrintPage1,        &ChkPrintPage2,        &ChkPrintPage3,     &ChkPrintPage4,   &ChkPrintPage5,
          &ChkPrintPage6,        &ChkPrintPage7,        &ChkPrintPage8,     &ChkBGDoc,        &ChkSchedule5Doc,
          &ChkScheduleIDoc,      &ChkScheduleIGrid,     &ChkScheduleJDoc,   &ChkScheduleKdoc, &chkPrintGeneralNotes,
          &ChkPrintAssessment,   &ChkSummaryAssessment, &ChkPrintDiversity, &ChkSupEmpQuest,  &Chkprintformletter,
          &chkPrintBillingLetter};
}

std::vector<CheckBox*> frmVARNO::IncludeBoxes() {
  return {&chkIncludeSupportDoc, &chkIncludeGeneralNotes, &chkIncludePreparerLetter, &chkIncludeBillingLetter,
          &chkIncludeAssessment};
}

void frmVARNO::SetIncludeShortLong(bool enabled) {
  SetOption(OptIncludeAssessmentShort, enabled);
  SetOption(OptIncludeAssessmentLong, enabled);
}

void frmVARNO::SetPageSelectionShortLong(bool enabled) {
  SetOption(OptPrintAssessmentShort, enabled);
  SetOption(OptPrintAssessmentLong, enabled);
}

void frmVARNO::Form_Load() {
  // The dialog belongs to the main window, so that the desktop keeps it above the main window
  // also while and after a batch print runs behind it.
  SetOwner(&program.MainWindow());
  // A batch works through the files in BatchFiles, so the current page is not offered.
  // RunPrintButton enables the option again after a print.
  if (program.Return().BatchPrintActive) {
    OptPrintCurrentPage.SetEnabled(false);
    OptPrintCurrentPage.SetValue(false);
    cbolocations.Clear();
  }
  auto& menus = program.MainWindow().mnudisplayadditionallocations;
  for (int i = menus.LBound(); i <= menus.UBound(); ++i) {
    // The menu array may have gaps, so each index is tested before its caption is read.
    if (menus.Exists(i)) cbolocations.AddItem(menus[i].Caption());
  }
  // cbolocations_Click ignores index 0, so this selection leaves the boxes as they are. An empty
  // list gets no selection.
  if (cbolocations.ListCount() > 0) cbolocations.SetListIndex(0);
}

void frmVARNO::OptPrintAllPages_Click() {
  EnableAndUncheck(IncludeBoxes(), true);
  EnableAndUncheck(PageSelectionBoxes(), false);
  EnableAndUncheck({&ChkPrintSD1}, false);
  SetPageSelectionShortLong(false);
}

void frmVARNO::OptPrintSelectedPages_Click() {
  // An edition that supplies this hook replaces the whole handler; nothing below runs for it.
  if (auto clicked = program.Printing().selectedPagesClicked) return clicked(*this);
  // Back to the first location, because the full set of page boxes enabled below belongs to it;
  // cbolocations_Click allows fewer for the later ones.
  if (cbolocations.ListCount() > 0) cbolocations.SetListIndex(0);
  EnableAndUncheck(IncludeBoxes(), false);
  SetIncludeShortLong(false);
  EnableAndUncheck(PageSelectionBoxes(), true);
  // The hidden SD-1 box follows the page boxes, though nothing shows it.
  EnableAndUncheck({&ChkPrintSD1}, true);
  // Has to follow the clearing of ChkPrintAssessment, whose click handler enables these two
  // options; in the other order they could end up enabled with no assessment chosen.
  SetPageSelectionShortLong(false);
}

void frmVARNO::OptPrintCurrentPage_Click() {
  EnableAndUncheck(IncludeBoxes(), false);
  EnableAndUncheck(PageSelectionBoxes(), false);
  EnableAndUncheck({&ChkPrintSD1}, false);
  SetIncludeShortLong(false);
  SetPageSelectionShortLong(false);
}

// Opening the list switches to Print Selected Pages. If that mode is already on, its handler is
// called directly, so the boxes are reset before another location is picked.
void frmVARNO::cbolocations_DropDown() {
  if (OptPrintSelectedPages.Value()) {
    OptPrintSelectedPages_Click();
  } else {
    OptPrintSelectedPages.SetValue(true);
  }
}

void frmVARNO::cbolocations_Click() {
  // Covers both no selection (-1) and the first location (0), which keeps the boxes as the mode
  // handler set them.
  if (cbolocations.ListIndex() <= 0) return;
  // For a later location, say index 1, pages 5 and 6, the documents, the assessments and the
  // letters can be chosen, while pages 1 to 4, 7 and 8, the diversity addendum and the employer
  // questions cannot. The two lists together cover every box of PageSelectionBoxes, so no tick
  // made for another location survives.
  EnableAndUncheck({&ChkPrintPage5, &ChkPrintPage6, &ChkBGDoc, &ChkSchedule5Doc, &ChkScheduleIDoc, &ChkScheduleIGrid,
                    &ChkScheduleJDoc, &ChkScheduleKdoc, &chkPrintGeneralNotes, &ChkPrintAssessment,
                    &ChkSummaryAssessment, &Chkprintformletter, &chkPrintBillingLetter},
                   true);
  SetPageSelectionShortLong(false);
  EnableAndUncheck({&ChkPrintPage1, &ChkPrintPage2, &ChkPrintPage3, &ChkPrintPage4, &ChkPrintPage7, &ChkPrintPage8,
                    &ChkPrintDiversity, &ChkSupEmpQuest},
                   false);
}

void frmVARNO::ChkPrintAssessment_Click() {
  if (auto clicked = program.Printing().printAssessmentClicked) return clicked(*this);
  OptPrintAssessmentShort.SetEnabled(true);
  OptPrintAssessmentLong.SetEnabled(true);
}

void frmVARNO::chkIncludeAssessment_Click() {
  if (chkIncludeAssessment.Value() == vbChecked) {
    OptIncludeAssessmentShort.SetEnabled(true);
    OptIncludeAssessmentLong.SetEnabled(true);
  } else {
    // Unticking the box also drops the Short or Long choice, so ticking it again starts with
    // neither.
    SetIncludeShortLong(false);
  }
}

void frmVARNO::Command1_Click() {
  CMDialog1.Flags = kPrinterSetupStyle;
  CMDialog1.Min = CMDialog1.Max = CMDialog1.FromPage = CMDialog1.ToPage = 0;
  CMDialog1.Copies = 0;
  // Cancelling then arrives as an error, which RunIgnoringErrors swallows: here a cancel needs no
  // further action.
  CMDialog1.CancelError = true;
  CMDialog1.PrinterFolder = PrintFolder();
  platform::RunIgnoringErrors([this] { program.dialogs().ShowPrinterSetup(CMDialog1); });
}

std::string frmVARNO::PrintFolder() const { return ProposedPrintFolder(program); }

// FileName is left alone here: AskForPdfFile sets it before the call and reads the user's entry
// afterwards.
std::int16_t frmVARNO::PrinterDialog() {
  CMDialog1.Flags = kPrinterReturnDC;
  CMDialog1.Min = CMDialog1.Max = CMDialog1.FromPage = CMDialog1.ToPage = 0;
  CMDialog1.Copies = 0;
  CMDialog1.CancelError = true;
  CMDialog1.PrinterFolder = PrintFolder();
  OfferPrinters(CMDialog1);
  try {
    program.dialogs().ShowPrinter(CMDialog1);
  } catch (const platform::RuntimeError& e) {
    // Cancel is told apart from other errors by its number. Any other runtime error gives 0, as
    // success does, but returns before the folder is resolved and remembered.
    if (e.number == platform::kErrCancel) return kPrinterDialogCancelled;
    return 0;
  }
  // Resolved before it is stored, so that the preferences hold a full path that does not depend on
  // the working directory. The job then takes its folder from PrintFolder, not from CMDialog1.
  CMDialog1.PrinterFolder = ResolvedFolder(CMDialog1.PrinterFolder);
  RememberPrintFolder(program, CMDialog1.PrinterFolder);
  return 0;
}

void frmVARNO::cmdCancel_Click() {
  UnloadForm();
  // Outside a batch, closing the dialog brings up no other window.
  if (program.Return().BatchPrintActive) ShowReturnsBrowser(program);
}

void ShowReturnsBrowser(Program& program) {
  if (!program.Windows().IsWindowLoaded("WinSeek")) return;
  if (platform::ui::Form* browser = program.Windows().FormByName("WinSeek")) browser->Show();
}

}  // namespace varno::printing
