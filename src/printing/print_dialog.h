#pragma once
// "Print VARNO": what to print (all pages with their extras, selected pages for a chosen
// location, or the page behind the active page window), how many copies, whether empty amounts
// print as zeros, and the printer. The printer is a PDF file per job in a folder chosen in the
// printer dialog, and, when a printer of the machine is chosen there, that file is sent to it.
// The window stays open after printing until its Cancel button.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/print/pdftarget.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// The printer dialog's result when the user cancelled it.
inline constexpr std::int16_t kPrinterDialogCancelled = 32755;

class frmVARNO : public platform::ui::Form {
 public:
  explicit frmVARNO(Program& program);
  static frmVARNO& Of(Program& program);

  Program& program;

  platform::ui::Frame FramePrintSelection{*this, "FramePrintSelection"};
  platform::ui::OptionButton OptPrintAllPages{FramePrintSelection, "OptPrintAllPages"};
  platform::ui::CheckBox chkIncludeSupportDoc{FramePrintSelection, "chkIncludeSupportDoc"};
  platform::ui::CheckBox chkIncludeGeneralNotes{FramePrintSelection, "chkIncludeGeneralNotes"};
  platform::ui::CheckBox chkIncludePreparerLetter{FramePrintSelection, "chkIncludePreparerLetter"};
  platform::ui::CheckBox chkIncludeBillingLetter{FramePrintSelection, "chkIncludeBillingLetter"};
  platform::ui::CheckBox chkIncludeAssessment{FramePrintSelection, "chkIncludeAssessment"};
  platform::ui::Frame FrameIncludeAssessment{FramePrintSelection, "FrameIncludeAssessment"};
  platform::ui::OptionButton OptIncludeAssessmentShort{FrameIncludeAssessment, "OptIncludeAssessmentShort"};
  platform::ui::OptionButton OptIncludeAssessmentLong{FrameIncludeAssessment, "OptIncludeAssessmentLong"};
  platform::ui::OptionButton OptPrintCurrentPage{FramePrintSelection, "OptPrintCurrentPage"};
  platform::ui::OptionButton OptPrintSelectedPages{FramePrintSelection, "OptPrintSelectedPages"};
  platform::ui::ComboBox cbolocations{FramePrintSelection, "cbolocations"};

  platform::ui::Frame FrameCopies{*this, "FrameCopies"};
  platform::ui::TextBox TxtCopies{FrameCopies, "TxtCopies"};
  platform::ui::UpDown UpDown1{FrameCopies, "UpDown1"};

  platform::ui::CommandButton cmdPrint{*this, "cmdPrint"};
  platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};
  platform::ui::CommandButton Command1{*this, "Command1"};
  platform::ui::CheckBox chkblankform{*this, "chkblankform"};

  platform::ui::Frame FramePageSelection{*this, "FramePageSelection"};
  platform::ui::CheckBox ChkPrintPage1{FramePageSelection, "ChkPrintPage1"};
  platform::ui::CheckBox ChkPrintPage2{FramePageSelection, "ChkPrintPage2"};
  platform::ui::CheckBox ChkPrintPage3{FramePageSelection, "ChkPrintPage3"};
  platform::ui::CheckBox ChkPrintPage4{FramePageSelection, "ChkPrintPage4"};
  platform::ui::CheckBox ChkPrintPage5{FramePageSelection, "ChkPrintPage5"};
  platform::ui::CheckBox ChkPrintPage6{FramePageSelection, "ChkPrintPage6"};
  platform::ui::CheckBox ChkPrintPage7{FramePageSelection, "ChkPrintPage7"};
  platform::ui::CheckBox ChkPrintPage8{FramePageSelection, "ChkPrintPage8"};
  platform::ui::CheckBox ChkBGDoc{FramePageSelection, "ChkBGDoc"};
  platform::ui::CheckBox ChkSchedule5Doc{FramePageSelection, "ChkSchedule5Doc"};
  platform::ui::CheckBox ChkScheduleIDoc{FramePageSelection, "ChkScheduleIDoc"};
  platform::ui::CheckBox ChkScheduleIGrid{FramePageSelection, "ChkScheduleIGrid"};
  platform::ui::CheckBox ChkScheduleJDoc{FramePageSelection, "ChkScheduleJDoc"};
  platform::ui::CheckBox ChkScheduleKdoc{FramePageSelection, "ChkScheduleKdoc"};
  platform::ui::CheckBox chkPrintGeneralNotes{FramePageSelection, "chkPrintGeneralNotes"};
  platform::ui::CheckBox ChkPrintAssessment{FramePageSelection, "ChkPrintAssessment"};
  platform::ui::OptionButton OptPrintAssessmentShort{FramePageSelection, "OptPrintAssessmentShort"};
  platform::ui::OptionButton OptPrintAssessmentLong{FramePageSelection, "OptPrintAssessmentLong"};
  platform::ui::CheckBox ChkSummaryAssessment{FramePageSelection, "ChkSummaryAssessment"};
  platform::ui::CheckBox ChkPrintDiversity{FramePageSelection, "ChkPrintDiversity"};
  platform::ui::CheckBox ChkSupEmpQuest{FramePageSelection, "ChkSupEmpQuest"};
  platform::ui::Line LineLetters{FramePageSelection, "LineLetters"};
  platform::ui::CheckBox Chkprintformletter{FramePageSelection, "Chkprintformletter"};
  platform::ui::CheckBox chkPrintBillingLetter{FramePageSelection, "chkPrintBillingLetter"};
  // Boxes of pages this form no longer has: hidden, disabled and never checked.
  platform::ui::CheckBox ChkPrintSD1{FramePageSelection, "ChkPrintSD1"};
  platform::ui::CheckBox ChkPrintAddLocPage1{FramePageSelection, "ChkPrintAddLocPage1"};
  platform::ui::CheckBox ChkPrintAddLocPage2{FramePageSelection, "ChkPrintAddLocPage2"};
  platform::ui::CheckBox ChkSectionVIIIBdoc{FramePageSelection, "ChkSectionVIIIBdoc"};
  platform::ui::CheckBox ChkSectionVIIICdoc{FramePageSelection, "ChkSectionVIIICdoc"};
  platform::ui::CheckBox ChkPrintform4A{FramePageSelection, "ChkPrintform4A"};
  platform::ui::CheckBox ChkPrintForm4B4C{FramePageSelection, "ChkPrintForm4B4C"};
  platform::ui::CheckBox ChkprintTransfers{FramePageSelection, "ChkprintTransfers"};

  // The printer and printer-setup dialogs' state.
  platform::ui::CommonDialogState CMDialog1;

  // The returns of a batch print, full paths in order; the returns browser fills them before it
  // shows the window for a batch.
  std::vector<std::string> BatchFiles;

  // The PDF target a job of this dialog prints into; empty: the office printer's sheet written to
  // the file. A test puts a target here whose file cannot be written.
  std::function<std::unique_ptr<platform::print::PdfTarget>(const std::filesystem::path& file)> MakePdfTarget;

  // The location the running print job prints (1-based index into the locations).
  std::int16_t CurrentLocationIndex = 1;

  // Shows the printer dialog; kPrinterDialogCancelled when the user cancelled it, else 0. The
  // folder chosen there is remembered in the preferences file.
  std::int16_t PrinterDialog();
  // The folder print jobs write their PDF files to.
  std::string PrintFolder() const;

  // The boxes of "Page Selection" (every check box there that code enables or clears).
  std::vector<platform::ui::CheckBox*> PageSelectionBoxes();
  std::vector<platform::ui::CheckBox*> IncludeBoxes();

  void Form_Load();
  void OptPrintAllPages_Click();
  void OptPrintSelectedPages_Click();
  void OptPrintCurrentPage_Click();
  void cbolocations_DropDown();
  void cbolocations_Click();
  void ChkPrintAssessment_Click();
  void chkIncludeAssessment_Click();
  void Command1_Click();
  void cmdCancel_Click();
  // Runs the printer dialog and the job (with the job, in print_job.cpp).
  void cmdPrint_Click();

 private:
  void Design();
  void DesignPageSelection();
  // Sizes the window, centres it on the screen and places every control of the dialog (both
  // editions; a box an edition hides keeps its place). In print_dialog_layout.cpp.
  void LayOut();
  void Connect();
  void SetIncludeShortLong(bool enabled);
  void SetPageSelectionShortLong(bool enabled);
};

// The arrows beside a copies box: each click steps the number the box begins with by one, from 1
// up to the most copies a print makes.
void ConnectCopiesArrows(platform::ui::UpDown& arrows, platform::ui::TextBox& copies);

// Shows the returns browser ("WinSeek") again when it is loaded, after a batch print or the
// dialog's Cancel.
void ShowReturnsBrowser(Program& program);

}  // namespace varno::printing
