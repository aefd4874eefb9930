/*
 * Describes the Form 2 print job, mostly as constant tables, and hands it out through
 * Form2Printing together with the edition's dialog functions and its readers of identity and
 * address. PrintItem ties the tables together: a dialog box or a tag leads to an item, and the
 * item's entry in kItems gives its printer, log line and, where needed, heading, note window and
 * blank line. RunAllPages is the one piece with its own flow, running the items in a fixed order
 * and stopping at the first failure. Headings, identity and address are read from the windows at
 * the time of the call, so they show what the boxes hold then.
 */
#include "printing/form2/form2_print_job.h"

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage4.h"
#include "letters/letter_printing.h"
#include "platform/ui/lists.h"
#include "platform/ui/textbox.h"
#include "printing/edition_printing.h"
#include "printing/form2/form2_page.h"
#include "printing/form2/form2_page1_printer.h"
#include "printing/form2/form2_page2_printer.h"
#include "printing/form2/form2_page3_printer.h"
#include "printing/form2/form2_page4_printer.h"
#include "printing/form2/form2_print_dialog.h"
#include "printing/form2/question_note_printers.h"
#include "printing/print_dialog.h"
#include "printing/return_identity.h"
#include "printing/supplemental_questions_printer.h"
#include "printing/supporting_note_printers.h"
#include "printing/worksheet_printers.h"
#include "shell/program.h"

namespace varno::printing::individual {
namespace {

const std::string kCrLf = "\r\n";

// Page 1 names the business and its department ID first.
std::string Page1Heading(Program& program) {
  // Each line ends with a lone carriage return, not with kCrLf as in Page4Heading. A business
  // "Abc" with ID "D1" gives "Location Abc", a return, "ID Number D1" and another return.
  auto& page1 = windows::frmPage1::Of(program);
  return "Location " + page1.txtNameOfBusiness.Text() + "\r" + "ID Number " + page1.txtDepartmentIDNumber.Text() + "\r";
}

// Page 4 names the location's first address line first.
std::string Page4Heading(Program& program) {
  // Despite its name, frmPage4 is not the source of the printed page 4: it holds the location's
  // address, while PrintForm2Page4 takes its table from frmSD1.
  return "Location " + windows::frmPage4::Of(program).txtPhysicalPropertyAddress1.Text() + kCrLf;
}

using I = PrintItem;

// The B-G property and question 5 notes, the supplemental questions, the worksheets, the general
// notes and the letters print as in Form 1's job, through its printers.
constexpr JobItem kItems[] = {
    {.item = I::Page1, .logLine = "Printing Page 1", .print = PrintForm2Page1, .heading = Page1Heading},
    {.item = I::Page2, .logLine = "Printing Page 2", .print = PrintForm2Page2},
    {.item = I::Page3, .logLine = "Printing Page 3", .print = PrintForm2Page3},
    {.item = I::Page4,
     .logLine = "Printing Page 4",
     .print = PrintForm2Page4,
     .landscape = true,
     .heading = Page4Heading},
    {.item = I::BGPropertyNotes,
     .logLine = "Printing BG Property Schedule",
     .print = printing::PrintBGPropertyNotes,
     .noteWindow = "frmNoteBGPropertyDescription",
     .blankLine = "BG NOT printed (Blank)"},
    {.item = I::Question5Notes,
     .logLine = "Printing Schedule 5",
     .print = printing::PrintQuestion5Notes,
     .noteWindow = "frmNoteToolsMachineryEquipment",
     .blankLine = "Schedule 5 NOT printed (Blank)"},
    {.item = I::Question8Notes,
     .logLine = "Printing Schedule 8",
     .print = PrintQuestion8Notes,
     .noteWindow = "frmNotePage5I",
     .blankLine = "Schedule 8 NOT printed (Blank)"},
    {.item = I::Question9Notes,
     .logLine = "Printing Schedule 9",
     .print = PrintQuestion9Notes,
     .noteWindow = "frmNotePage5J",
     .blankLine = "Schedule 9 NOT printed (Blank)"},
    {.item = I::Question10Notes,
     .logLine = "Printing Schedule 10",
     .print = PrintQuestion10Notes,
     .noteWindow = "frmNotePage5K",
     .blankLine = "Schedule 10 NOT printed (Blank)"},
    {.item = I::SupplementalEmployerQuestions,
     .logLine = "Printing Supplemental Employer Questions",
     .print = PrintSupplementalEmployerQuestions},
    {.item = I::AssessmentWorksheet, .logLine = "Printing Assessment", .print = PrintChosenAssessment},
    {.item = I::PreparationNotes, .logLine = "Printing Prep Notes", .print = PrintGeneralNotes},
    {.item = I::PreparerLetter, .logLine = "Printing Form Letter", .print = PrintPreparerLetter},
    {.item = I::BillingLetter, .logLine = "Printing Billing Letter", .print = PrintBillingLetter},
};

// Pages 1 to 4, the supporting notes when included, the supplemental questions, then the
// included assessment, preparation notes and letters.
bool RunAllPages(JobRun& job) {
  // A false result ends the whole job here and at each later step, and is passed to the caller, so
  // nothing after the item concerned is printed.
  if (!RunItems(job, {I::Page1, I::Page2, I::Page3, I::Page4})) return false;
  const frmVARNO& d = job.dialog;
  // An unchecked box skips the five notes and the job goes on. Only a checked box whose items fail
  // ends it.
  if (Checked(d.chkIncludeSupportDoc) && !RunItems(job, {I::BGPropertyNotes, I::Question5Notes, I::Question8Notes,
                                                         I::Question9Notes, I::Question10Notes})) {
    return false;
  }
  // Not tied to any include box, so a full job runs this item whatever is checked in the dialog.
  if (!RunItem(job, I::SupplementalEmployerQuestions)) return false;
  struct Extra {
    // Refers to the dialog's own box, so its state is looked up when the loop reaches the row, not
    // when the list is built.
    const platform::ui::CheckBox& box;
    PrintItem item;
  };
  // The order of this list is the order of printing. With only the notes and billing boxes
  // checked, the preparation notes run first and the billing letter second, and the other two rows
  // are passed over.
  for (const Extra& e :
       {Extra{d.chkIncludeAssessment, I::AssessmentWorksheet}, Extra{d.chkIncludeGeneralNotes, I::PreparationNotes},
        Extra{d.chkIncludePreparerLetter, I::PreparerLetter}, Extra{d.chkIncludeBillingLetter, I::BillingLetter}}) {
    // The box is tested first, so an unchecked extra is never run and cannot end the job.
    if (Checked(e.box) && !RunItem(job, e.item)) return false;
  }
  return true;
}

// Pairs each selection box with its item. The rows keep the order of RunAllPages, and the I, J and
// K boxes lead to the notes for questions 8, 9 and 10, which agrees with the captions set in
// DesignForm2PageSelection.
constexpr SelectedRow kSelectedRows[] = {
    {&frmVARNO::ChkPrintPage1, I::Page1},
    {&frmVARNO::ChkPrintPage2, I::Page2},
    {&frmVARNO::ChkPrintPage3, I::Page3},
    {&frmVARNO::ChkPrintPage4, I::Page4},
    {&frmVARNO::ChkBGDoc, I::BGPropertyNotes},
    {&frmVARNO::ChkSchedule5Doc, I::Question5Notes},
    {&frmVARNO::ChkScheduleIDoc, I::Question8Notes},
    {&frmVARNO::ChkScheduleJDoc, I::Question9Notes},
    {&frmVARNO::ChkScheduleKdoc, I::Question10Notes},
    {&frmVARNO::ChkSupEmpQuest, I::SupplementalEmployerQuestions},
    {&frmVARNO::ChkPrintAssessment, I::AssessmentWorksheet},
    {&frmVARNO::chkPrintGeneralNotes, I::PreparationNotes},
    {&frmVARNO::Chkprintformletter, I::PreparerLetter},
    {&frmVARNO::chkPrintBillingLetter, I::BillingLetter},
};

// The tag texts do not always follow the item names: "pageSD1" leads to Page4, whose values come
// from the SD-1 window. The preparer and billing letters have no tag here, so this table gives no
// way to reach them.
constexpr TagRow kTagRows[] = {
    {"page1", I::Page1},
    {"page2", I::Page2},
    {"page3", I::Page3},
    {"pageSD1", I::Page4},
    {"assessment", I::AssessmentWorksheet},
    {"general notes", I::PreparationNotes},
    {"frmSupplemental", I::SupplementalEmployerQuestions},
    {"bgproperty", I::BGPropertyNotes},
    {"question5SupportingDocumentation", I::Question5Notes},
    {"schedule8", I::Question8Notes},
    {"schedule9", I::Question9Notes},
    {"schedule10", I::Question10Notes},
};

// Brings the tables together. A new item needs an entry in kItems, a row in kSelectedRows or
// kTagRows for each way of choosing it, and a place in RunAllPages if a full job is to print it.
constexpr PrintJobTable kJob{kItems, RunAllPages, kSelectedRows, kTagRows, false};

// The values are matched by position, with the department ID first and the business name second,
// the reverse of their order in Page1Heading.
ReturnIdentity Identity(Program& program) {
  auto& page1 = windows::frmPage1::Of(program);
  return {page1.txtDepartmentIDNumber.Text(), page1.txtNameOfBusiness.Text()};
}

// The location's address, on the hidden location page.
LocationAddress ShownLocation(Program& program) {
  auto& page = windows::frmPage4::Of(program);
  // Matched by position as well: street, city, county, ZIP code. The county is the text shown in
  // the combo box.
  return {page.txtPhysicalPropertyAddress1.Text(), page.txtPhysicalPropertyCity.Text(), page.cboCounty.Text(),
          page.txtPhysicalPropertyZipcode.Text()};
}

// Holds a pointer to kJob and plain function pointers. All of these last as long as the program,
// so the table can be constant and shared.
constexpr EditionPrinting kPrinting{.job = &kJob,
                                    .designPageSelection = DesignForm2PageSelection,
                                    .selectedPagesClicked = Form2SelectedPagesClicked,
                                    .printAssessmentClicked = Form2PrintAssessmentClicked,
                                    .identity = Identity,
                                    .shownLocation = ShownLocation};

}  // namespace

// The span views the static table and copies nothing, so it stays valid for as long as the program
// runs.
std::span<const JobItem> Form2Items() { return kItems; }

// Returns the one constant object, so callers may keep the reference.
const EditionPrinting& Form2Printing() { return kPrinting; }

}  // namespace varno::printing::individual
