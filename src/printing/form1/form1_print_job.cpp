/*
 * Describes Form 1 to the shared print code as tables and functions. kItems says how each item
 * prints; kSelectedRows and kTagRows lead from a dialog box or a page tag to an item; RunAllPages
 * is the sequence for the whole form. Its helpers return false to end the job and true to go on,
 * also when they had nothing to print. kJob ties these together, kPrinting adds the identity and
 * address readers, and the two functions at the end give out kItems and kPrinting. Small adapters
 * read dialog choices when an item prints.
 */
#include "printing/form1/form1_print_job.h"

#include <initializer_list>
#include <string>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmSpecialInstructions.h"
#include "letters/letter_printing.h"
#include "platform/basic/errors.h"
#include "platform/ui/lists.h"
#include "platform/ui/textbox.h"
#include "printing/edition_printing.h"
#include "printing/form1/diversity_printer.h"
#include "printing/form1/location_pages_printer.h"
#include "printing/form1/note_printers.h"
#include "printing/form1/page1_printer.h"
#include "printing/form1/page2_printer.h"
#include "printing/form1/page3_printer.h"
#include "printing/form1/page4_printer.h"
#include "printing/form1/page5_printer.h"
#include "printing/form1/page6_printer.h"
#include "printing/form1/page7_printer.h"
#include "printing/form1/page8_printer.h"
#include "printing/form1/question8_printer.h"
#include "printing/print_dialog.h"
#include "printing/return_identity.h"
#include "printing/supplemental_questions_printer.h"
#include "printing/supporting_note_printers.h"
#include "printing/worksheet_printers.h"
#include "shell/location.h"
#include "shell/program.h"

namespace varno::printing {

namespace pp = platform::print;
using platform::ui::vbChecked;

namespace {

// A printer that needs a choice of the dialog reads it from frmVARNO::Of(program) in a small
// adapter. The dialog's "Print without "NONE"" box: empty amounts print as zeros unless it is ticked.
bool PrintWithoutNone(Program& program) { return frmVARNO::Of(program).chkblankform.Value() == vbChecked; }

void PrintPage4(Program& p, pp::PrintTarget& t) { PrintForm1Page4(p, t, PrintWithoutNone(p)); }
void PrintPage5(Program& p, pp::PrintTarget& t) { PrintForm1Page5(p, t, PrintWithoutNone(p)); }
// Page 6 also takes the dialog's location index, so whoever runs the item has to set
// CurrentLocationIndex first, as RunLocationPages does for each location.
void PrintPage6(Program& p, pp::PrintTarget& t) {
  PrintForm1Page6(p, t, PrintWithoutNone(p), frmVARNO::Of(p).CurrentLocationIndex);
}
void PrintAdditionalPage1(Program& p, pp::PrintTarget& t) { PrintLocationPage1(p, t, PrintWithoutNone(p)); }
void PrintAdditionalPage2(Program& p, pp::PrintTarget& t) { PrintLocationPage2(p, t, PrintWithoutNone(p)); }

void PrintDiversityPages(Program& p, pp::PrintTarget& t) {
  PrintDiversityAddendum(p, t);
  // The two printers never start a page themselves, so the break between them is made here;
  // without it both would draw on one page.
  t.NewPage();
  PrintDiversityAffidavit(p, t);
}

// Looks at rows and columns from 2 to one short of the maximum: with 10 rows, rows 2 to 9. Text in
// row 1, column 1 or the last row or column does not count, and a grid with a maximum of 2 or less
// either way counts as empty because no cell is looked at.
bool Question8GridIsEmpty(Program& program) {
  auto& grid = program.Windows()
                   .WindowAs<corporate::frmOtherPersonalPropertyGrid>("frmOtherPersonalPropertyGrid")
                   .grdOtherPersonalPropertyNew;
  for (int row = 2; row <= grid.MaxRows() - 1; ++row) {
    for (int col = 2; col <= grid.MaxCols() - 1; ++col) {
      // GetText takes the column first. Any text fills the grid, even a single space.
      if (!grid.GetText(col, row).empty()) return false;
    }
  }
  return true;
}

// Page 1 names the business and its department ID first.
std::string Page1Heading(Program& program) {
  auto& page1 = corporate::frmPage1::Of(program);
  return "Location " + page1.txtNameOfBusiness.Text() + "\r" + "Location " + page1.txtDepartmentIDNumber.Text() + "\r";
}

using I = PrintItem;

// Pages 5 to 8 print in landscape; the items of one location show the print location first. The
// note and grid printers only read the windows; pages 5 and 6 write only the amounts they
// zero-fill.
constexpr JobItem kItems[] = {
    {.item = I::Page1, .logLine = "Printing Page 1", .print = PrintForm1Page1, .heading = Page1Heading},
    {.item = I::Page2, .logLine = "Printing Page 2", .print = PrintForm1Page2},
    {.item = I::Page3, .logLine = "Printing Page 3", .print = PrintForm1Page3},
    {.item = I::Page4, .logLine = "Printing Page 4", .print = PrintPage4},
    {.item = I::Page5,
     .logLine = "Printing Page 5",
     .print = PrintPage5,
     .landscape = true,
     .atPrintLocation = true,
     .zeroFillsOnly = true},
    {.item = I::Page6,
     .logLine = "Printing Page 6",
     .print = PrintPage6,
     .landscape = true,
     .atPrintLocation = true,
     .zeroFillsOnly = true},
    {.item = I::Page7, .logLine = "Printing Page 7", .print = PrintForm1Page7, .landscape = true},
    {.item = I::Page8, .logLine = "Printing Page 8", .print = PrintForm1Page8, .landscape = true},
    {.item = I::BGPropertyNotes,
     .logLine = "Printing BG Property Schedule",
     .print = PrintBGPropertyNotes,
     .atPrintLocation = true,
     .readsOnly = true,
     .noteWindow = "frmNoteBGPropertyDescription",
     .blankLine = "BG NOT printed (Blank)"},
    {.item = I::Question5Notes,
     .logLine = "Printing #5 Notes",
     .print = PrintQuestion5Notes,
     .atPrintLocation = true,
     .readsOnly = true,
     .noteWindow = "frmNoteToolsMachineryEquipment",
     .blankLine = "Schedule #5 NOT printed (Blank)"},
    {.item = I::Question8Notes,
     .logLine = "Printing #8 Notes",
     .print = PrintQuestion8Notes,
     .atPrintLocation = true,
     .readsOnly = true,
     .noteWindow = "frmNoteQuestion8",
     .blankLine = "Schedule #8 NOT printed (Blank)"},
    {.item = I::Question8Grid,
     .logLine = "Printing #8 Grid",
     .print = PrintQuestion8Grid,
     .atPrintLocation = true,
     .readsOnly = true,
     .isEmpty = Question8GridIsEmpty,
     .blankLine = "Schedule #8 NOT printed (Blank)"},
    {.item = I::Question9Notes,
     .logLine = "Printing Schedule #9",
     .print = PrintQuestion9Notes,
     .atPrintLocation = true,
     .readsOnly = true,
     .noteWindow = "frmNoteQuestion9",
     .blankLine = "Schedule #9 NOT printed (Blank)"},
    {.item = I::Question10Notes,
     .logLine = "Printing Schedule #10",
     .print = PrintQuestion10Notes,
     .atPrintLocation = true,
     .readsOnly = true,
     .noteWindow = "frmNoteQuestion10",
     .blankLine = "Schedule #10 NOT printed (Blank)"},
    {.item = I::DiversityAddendum,
     .logLine = "Printing Diversity Addendum (Page 1)\r\nPrinting Diversity Affidavit (Page 2)",
     .print = PrintDiversityPages},
    {.item = I::SupplementalEmployerQuestions,
     .logLine = "Printing Supplemental Employer Questions",
     .print = PrintSupplementalEmployerQuestions},
    {.item = I::PreparerLetter, .logLine = "Printing Form Letter", .print = PrintPreparerLetter},
    {.item = I::BillingLetter, .logLine = "Printing Billing Letter", .print = PrintBillingLetter},
    {.item = I::PreparationNotes, .logLine = "Printing Prep Notes", .print = PrintGeneralNotes},
    {.item = I::AssessmentWorksheet, .logLine = "Printing Assessment", .print = PrintChosenAssessment},
    {.item = I::SummaryAssessment, .logLine = "Printing Summary Assessment", .print = PrintSummaryAssessment},
    {.item = I::AdditionalPage1, .logLine = "Printing Additional Page 1", .print = PrintAdditionalPage1},
    {.item = I::AdditionalPage2, .logLine = "Printing Additional Page 2", .print = PrintAdditionalPage2},
};

// "Print All Pages": the include boxes found checked when their items were reached, so that the
// dialog can be put back as the job found it.
struct AllPagesRun {
  JobRun& job;
  bool supportDoc = false, prepNotes = false, preparerLetter = false, billingLetter = false, assessment = false;
  bool shortAssessment = false;
};

// All three answers have to read exactly "No" and the window has to name a business; an unanswered
// question is not a "No" and leaves the addendum out. RunAllPages alone asks this: the rows for
// the addendum in kSelectedRows and kTagRows carry no such condition.
bool DiversityApplies(Program& program) {
  auto& page2 = program.Windows().WindowAs<corporate::frmPage2>("frmPage2");
  const auto& special = program.Windows().WindowAs<corporate::frmSpecialInstructions>("frmSpecialInstructions");
  return page2.cboSectionIIIBLLC.Text() == "No" && page2.cboSectionIIIC75.Text() == "No" &&
         page2.cboSectionIIIDStateBenefit.Text() == "No" && !special.txtNameOfBusinessDiversity.Text().empty();
}

bool ShortAssessmentChosen(frmVARNO& dialog) {
  return dialog.OptIncludeAssessmentShort.Value() || dialog.OptPrintAssessmentShort.Value();
}

bool RunSupportItems(AllPagesRun& run) {
  // Runs once per location, so the box is read again each time and the last reading is the one
  // RestoreAllPagesChoices uses.
  run.supportDoc = Checked(run.job.dialog.chkIncludeSupportDoc);
  // Nothing to print is not a failure: true lets the job go on.
  if (!run.supportDoc) return true;
  return RunItems(run.job, {I::BGPropertyNotes, I::Question5Notes, I::Question8Notes, I::Question8Grid,
                            I::Question9Notes, I::Question10Notes});
}

// Location 1 gets pages 4 to 8, each later one only pages 5 and 6, and each location's support
// documents follow its pages. With three locations the page order is 4 5 6 7 8, 5 6, 5 6. The
// first failure ends the run.
bool RunLocationPages(AllPagesRun& run) {
  JobRun& job = run.job;
  job.dialog.CurrentLocationIndex = 1;
  if (!RunItems(job, {I::Page4, I::Page5, I::Page6, I::Page7, I::Page8})) return false;
  if (!RunSupportItems(run)) return false;
  for (int location = 2; location <= job.program.Return().locations().Count(); ++location) {
    // An error in showing the location is swallowed so that it does not end the job; the index
    // below is set either way.
    platform::RunIgnoringErrors([&] { ShowPrintLocation(job, location); });
    job.dialog.CurrentLocationIndex = static_cast<std::int16_t>(location);
    if (!RunItems(job, {I::Page5, I::Page6})) return false;
    if (!RunSupportItems(run)) return false;
  }
  return true;
}

bool RunIncludedExtras(AllPagesRun& run) {
  JobRun& job = run.job;
  frmVARNO& d = job.dialog;
  // Each of these lines records the box in run, prints only if it was checked, and leaves with
  // false if printing failed. The inner parentheses matter: without them the flag would take the
  // result of the whole && expression.
  if ((run.preparerLetter = Checked(d.chkIncludePreparerLetter)) && !RunItem(job, I::PreparerLetter)) return false;
  if ((run.billingLetter = Checked(d.chkIncludeBillingLetter)) && !RunItem(job, I::BillingLetter)) return false;
  if ((run.prepNotes = Checked(d.chkIncludeGeneralNotes)) && !RunItem(job, I::PreparationNotes)) return false;
  if ((run.assessment = Checked(d.chkIncludeAssessment))) {
    run.shortAssessment = ShortAssessmentChosen(d);
    if (!RunItem(job, I::AssessmentWorksheet)) return false;
  }
  return true;
}

// The dialog as the job found it: the all-pages click again, the include boxes that were checked
// checked again, and the worksheet length that was printed.
void RestoreAllPagesChoices(AllPagesRun& run) {
  frmVARNO& d = run.job.dialog;
  // The click goes first, so whatever it does to the include boxes, the settings below have the
  // last word. They only check boxes: one whose flag is false stays as the click left it.
  d.OptPrintAllPages_Click();
  if (run.supportDoc) d.chkIncludeSupportDoc.SetValue(vbChecked);
  if (run.prepNotes) d.chkIncludeGeneralNotes.SetValue(vbChecked);
  if (run.preparerLetter) d.chkIncludePreparerLetter.SetValue(vbChecked);
  if (run.billingLetter) d.chkIncludeBillingLetter.SetValue(vbChecked);
  if (run.assessment) d.chkIncludeAssessment.SetValue(vbChecked);
  (run.shortAssessment ? d.OptIncludeAssessmentShort : d.OptIncludeAssessmentLong).SetValue(true);
}

// What the job leaves out while Section IV A is not "Yes", and why.
std::string LocationPagesLeftOut(JobRun& job, const std::string& sectionIVA) {
  // An empty answer with the support box unchecked gives "Pages 4 to 8 NOT printed (Section IV A
  // unanswered)"; "No" with it checked gives "Pages 4 to 8 and the support documents NOT printed
  // (Section IV A answered No)".
  const std::string what = Checked(job.dialog.chkIncludeSupportDoc) ? "Pages 4 to 8 and the support documents"
                                                                    : "Pages 4 to 8";
  const std::string why = sectionIVA.empty() ? "Section IV A unanswered" : "Section IV A answered " + sectionIVA;
  return what + " NOT printed (" + why + ")";
}

// Pages 1 to 3; the location pages when page 2 says the property is worth $20,000 or more; then
// location 1 shown again, the addendum when it applies, the supplemental questions, the included
// extras and the summary worksheet.
bool RunAllPages(JobRun& job) {
  AllPagesRun run{job};
  Program& program = job.program;
  if (!RunItems(job, {I::Page1, I::Page2, I::Page3})) return false;
  const std::string sectionIVA = program.Windows().WindowAs<corporate::frmPage2>("frmPage2").cboSectionIVA20000.Text();
  // Anything but an exact "Yes", an empty answer included, leaves the location pages out; the
  // reason goes to LeaveOut and the job goes on with the rest.
  if (sectionIVA != "Yes") LeaveOut(job, LocationPagesLeftOut(job, sectionIVA));
  if (sectionIVA == "Yes" && !RunLocationPages(run)) return false;
  // The location pages may have left a later location shown, so what follows starts from location
  // 1 again; this also runs when those pages were left out.
  program.Return().SetShownLocationIndex(1);
  platform::RunIgnoringErrors([&] { ShowPrintLocation(job, 1); });
  // The list counts from 0, so its first entry stands for location 1. This has its own error
  // guard, so it is tried even if showing the location failed.
  platform::RunIgnoringErrors([&] { job.dialog.cbolocations.SetListIndex(0); });
  if (DiversityApplies(program) && !RunItem(job, I::DiversityAddendum)) return false;
  if (!RunItem(job, I::SupplementalEmployerQuestions)) return false;
  if (!RunIncludedExtras(run)) return false;
  if (!RunItem(job, I::SummaryAssessment)) return false;
  RestoreAllPagesChoices(run);
  return true;
}

// The rows with a third value of true are the same items that have atPrintLocation in kItems; a
// new row should agree with its item there. Box names do not follow the question numbers:
// ChkScheduleIDoc prints the notes of question 8, ChkScheduleJDoc those of 9 and ChkScheduleKdoc
// those of 10.
constexpr SelectedRow kSelectedRows[] = {
    {&frmVARNO::ChkPrintPage1, I::Page1},
    {&frmVARNO::ChkPrintPage2, I::Page2},
    {&frmVARNO::ChkPrintPage3, I::Page3},
    {&frmVARNO::ChkPrintPage4, I::Page4},
    {&frmVARNO::ChkPrintPage5, I::Page5, true},
    {&frmVARNO::ChkPrintPage6, I::Page6, true},
    {&frmVARNO::ChkPrintPage7, I::Page7},
    {&frmVARNO::ChkPrintPage8, I::Page8},
    {&frmVARNO::ChkBGDoc, I::BGPropertyNotes, true},
    {&frmVARNO::ChkSchedule5Doc, I::Question5Notes, true},
    {&frmVARNO::ChkScheduleIDoc, I::Question8Notes, true},
    {&frmVARNO::ChkScheduleIGrid, I::Question8Grid, true},
    {&frmVARNO::ChkScheduleJDoc, I::Question9Notes, true},
    {&frmVARNO::ChkScheduleKdoc, I::Question10Notes, true},
    {&frmVARNO::chkPrintGeneralNotes, I::PreparationNotes},
    {&frmVARNO::ChkPrintAssessment, I::AssessmentWorksheet},
    {&frmVARNO::ChkSummaryAssessment, I::SummaryAssessment},
    {&frmVARNO::Chkprintformletter, I::PreparerLetter},
    {&frmVARNO::chkPrintBillingLetter, I::BillingLetter},
    {&frmVARNO::ChkPrintDiversity, I::DiversityAddendum},
    {&frmVARNO::ChkSupEmpQuest, I::SupplementalEmployerQuestions},
};

// Sections V and VI of a later location print as that location's additional pages.
constexpr TagRow kTagRows[] = {
    {"SectionV", I::Page3, I::AdditionalPage1},
    {"SectionVI", I::Page4, I::AdditionalPage2},
    {"page1", I::Page1},
    {"page2", I::Page2},
    {"page3", I::Page5},
    {"page4", I::Page6},
    {"page5", I::Page7},
    {"SectionIX", I::Page8},
    {"general notes", I::PreparationNotes},
    {"assessment", I::AssessmentWorksheet},
    {"bgproperty", I::BGPropertyNotes},
    {"question5SupportingDocumentation", I::Question5Notes},
    {"schedule8", I::Question8Notes},
    {"schedule8grid", I::Question8Grid},
    {"schedule10", I::Question9Notes},
    {"schedule11", I::Question10Notes},
    {"Special Instructions", I::DiversityAddendum},
    {"frmSupplemental", I::SupplementalEmployerQuestions},
};

// The initializers go by position. In kTagRows above, a tag's number need not be the page's:
// "page3" leads to Page5, "page5" to Page7 and "schedule10" to Question9Notes, so a tag has to be
// looked up and never computed.
constexpr PrintJobTable kJob{kItems, RunAllPages, kSelectedRows, kTagRows, true};

// Filled by position with two strings, so swapping them would still compile: department ID first,
// then name.
ReturnIdentity Identity(Program& program) {
  auto& page1 = corporate::frmPage1::Of(program);
  return {page1.txtDepartmentIDNumber.Text(), page1.txtNameOfBusiness.Text()};
}

// The shown location's address, on the Section VII page.
LocationAddress ShownLocation(Program& program) {
  // Filled by position too: street, city, county, ZIP code. The result depends on which location
  // the page shows at the time of the call.
  auto& page = corporate::frmPage3::Of(program);
  return {page.txtPhysicalPropertyAddress1.Text(), page.txtPhysicalPropertyCity.Text(), page.cboCounty.Text(),
          page.txtPhysicalPropertyZipcode.Text()};
}

// The page selection and click functions are not named here and stay nullptr, so the dialog's own
// design and clicks apply.
constexpr EditionPrinting kPrinting{.job = &kJob, .identity = Identity, .shownLocation = ShownLocation};

}  // namespace

std::span<const JobItem> Form1Items() { return kItems; }

const EditionPrinting& Form1Printing() { return kPrinting; }

}  // namespace varno::printing
