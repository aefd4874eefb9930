/*
 * Draws page 1 of the older Form 1 annual report on a print target, from the values on frmPage1
 * and the web addresses in the deployment settings. Two entry points differ in the address style
 * they pass; both build one OldPage1 and run DrawOldPage1, which calls the section printers from
 * the top of the page down. The printers share the target's pen width, font and print position,
 * and several rely on what the one before them left set, so their order matters. Fixed text, rules
 * and captions sit at design coordinates, and values are set just above the rules they belong to.
 */
#include "superseded/old_page1_printers.h"

#include <array>
#include <cmath>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "platform/ui/buttons.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/deployment.h"
#include "shell/program.h"
#include "shell/tax_year.h"
#include "superseded/old_page_writer.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;
using corporate::frmPage1;
using printing::DrawBoxCross;
using printing::JoinNonEmptyParts;
using printing::PrintBoldFitted;
using printing::PrintBoldLabel;
using printing::PrintRightAligned;

// Pen widths in device pixels.
constexpr int kTablePen = 5;  // year box to fee waiver
// PrintBusinessTypeMarks and PrintSectionI each set this width themselves, so neither depends on
// the other having run.
constexpr int kMarkPen = 8;   // business-type marks, Section I's frame
constexpr int kThinPen = 4;   // from the change-of-address box on

// Turned labels: design millimetres in inches as these pages count them.
constexpr double kMmPerInch = 25.354;
// Height of the turned text. It is scaled by the font factor, while kLabelXmm, a position, is
// scaled by the horizontal one.
constexpr double kLabelCellMm = 4;
constexpr double kLabelXmm = 8;

// Decides how the two addresses on the page are put together. CityStateZip leaves both street
// lines out of the entity's address but keeps them in the preparer's; Full passes street lines,
// city, state and zip code to FullAddress for both.
enum class AddressStyle { CityStateZip, Full };

// What a section printer needs: the writer with its target and factors, plus the data to print.
// Form and settings are held by reference and must outlive the object, which lives for one page.
// It is filled by position in PrintOldPage1, so the order of the fields matters.
struct OldPage1 : OldPageWriter {
  frmPage1& form;
  const DeploymentSettings& web;
  AddressStyle style;
};

// ---- agency, title, year box, initial or amended

void PrintAgencyAndTitle(OldPage1& p) {
  p.Font(11.16, true);
  p.TextAt(10, 12, "Varevava");
  p.Font(6.2, false);
  // PrintFrom takes an x but no y, so the line falls where the one before it ended. Changing a
  // font size or dropping a line shifts what follows, up to the next TextAt.
  p.PrintFrom(10, "DEPARTMENT OF");
  p.PrintFrom(10, "ASSESSMENTS AND TAXATION");
  p.Font(12.4, true);
  // Goes back up to y 10 to start the title column beside the agency's name, at x 55 instead of
  // 10.
  p.TextAt(55, 10, "BUSINESS ENTITY ANNUAL REPORT (FORM 1)");
  p.Font(8.06, false);
  p.PrintFrom(55, "File online at " + p.web.onlineFilingUrl + " or send this fillable form and payment to:");
  p.Font(6.2, false);
  p.PrintFrom(55, "Varevava Department of Assessments and Taxation, P.O. BOX 17052, BALTIMORE, VAREVAVA 21297-1052");
  p.Font(5.58, false);
  p.PrintFrom(50,
              "Do not send this form via email nor fax. Do not send multiple businesses in the same envelope. Mailed "
              "forms must be typed using this fillable form.");
  p.PrintFrom(50,
              "Do not make any handwritten changes, corrections or additions to the data, or to the form after it is "
              "printed, except your original signature and date.");
}

void PrintYearBoxes(OldPage1& p) {
  // This width stays in force through the tables, the timeline and the fee waiver, until the
  // business-type marks set their own.
  p.t.SetDrawWidth(kTablePen);
  p.Box(185, 5, 210, 24);
  p.Font(24.8, true);
  p.CentredAt(185, 210, 6.5, YearText());
  p.Font(8.06, true);
  p.CentredAt(185, 210, 17, "Form 1");
  p.Font(8.06, false);
  p.CentredAt(185, 210, 20.5, "Due April " + std::to_string(15) + ", " + YearText());
  p.Box(10, 22, 44, 29);
  p.Font(5.58, false);
  p.CentredAt(10, 44, 22.5, "Date Received by Department:");
}

void PrintInitialOrAmended(OldPage1& p) {
  p.Font(6.2, false);
  // Stay keeps the print position on this line, so that "Amended" lands beside it at x 200. Each
  // word has its box just to its left, 185 to 188 and 196 to 199.
  p.TextAt(189, 27, "Initial/", pp::LineEnd::Stay);
  p.PrintFrom(200, "Amended");
  p.AnswerBox(185, 26, 188, 29, p.form.optInitialReturn.Value());
  p.AnswerBox(196, 26, 199, 29, p.form.optAmendedReturn.Value());
}

// ---- business-type tables and timeline

// One side of a table row: its label in its size, prefix, fee and the option it marks.
struct TypeCell {
  const char* label;
  double size;
  const char* prefix;
  const char* fee;
  ui::OptionButton frmPage1::*option;
};
// One row across both tables, with the domestic type on the left and the foreign one on the right.
// The two share the row's upper and lower edge.
struct TypeRow {
  double upper, lower;
  TypeCell domestic, foreign;
};
// The rows must follow each other without gaps from y 42, under the headings, down to
// kTableBottom. A row's lower edge is drawn as the rule between it and the next, and the last one,
// 82, is the frame itself. The options are pointers to members, so the table is constant and is
// applied to whichever form is printed.
constexpr TypeRow kTypeRows[] = {
    {42,
     47,
     {"Domestic Limited Liability Company", 6.82, "W", "$300", &frmPage1::optDomesticLimitedLiab},
     {"Foreign Limited Liability Company", 6.82, "Z", "$300", &frmPage1::optForeignLimitedLiab}},
    {47,
     52,
     {"Domestic Limited Liability Partnership", 6.2, "A", "$300", &frmPage1::optDomLimitedLiabPart},
     {"Foreign Limited Liability Partnership", 6.2, "E", "$300", &frmPage1::optForeignLimitedLiabPart}},
    {52,
     57,
     {"Domestic Stock Corporation", 7.44, "D", "$300", &frmPage1::optDomesticStock},
     {"Foreign Stock Corporation", 7.44, "F", "$300", &frmPage1::optForeignStock}},
    {57,
     62,
     {"Domestic Non-Stock Corporation", 6.82, "D", "$0", &frmPage1::optDomesticNonStock},
     {"Foreign Non-Stock Corporation", 6.82, "F", "$0", &frmPage1::optForeignNonStock}},
    {62,
     67,
     {"Domestic Limited Partnership", 7.44, "M", "$300", &frmPage1::optDomesticLimitedPart},
     {"Foreign Limited Partnership", 7.44, "P", "$300", &frmPage1::optForeignLimitedPart}},
    {67,
     72,
     {"Domestic Statutory Trust", 7.44, "B", "$300", &frmPage1::OptBusinessTrust},
     {"Foreign Statutory Trust", 7.44, "S", "$300", &frmPage1::OptForeignBusinessTrust}},
    {72,
     77,
     {"VERU Certified Family Farm", 7.44, "A,D,M,W", "$100", &frmPage1::optVERUCertFamilyFarm},
     {"Foreign Insurance Corporation", 7.44, "F", "$300", &frmPage1::optForeignInsurance}},
    {77,
     82,
     {"Real Estate Investment Trust", 7.44, "D", "$300", &frmPage1::OptRealEstateInvTrust},
     {"Foreign Interstate Corporation", 7.44, "F", "$0", &frmPage1::optForeignInterstate}},
};

// The columns of one table: its frame, the label's right edge, the check cell, prefix and fee bands.
struct TypeTable {
  double left, labelRight, checkRight, prefixRight, right;
  double prefixLeft, feeLeft;  // the prefix band ends where the fee band starts
  // Picks the side of a TypeRow this table shows, which lets the same functions print both tables.
  const TypeCell TypeRow::*cell;
};
constexpr TypeTable kDomestic{15, 55, 65, 75, 85, 65, 75, &TypeRow::domestic};
// Here the fee band starts at 143, left of the rule at 145, so fees are centred on 149 and not on
// 150. In the domestic table band and rule agree at 75, and fees are centred on 80.
constexpr TypeTable kForeign{88, 128, 137, 145, 155, 137, 143, &TypeRow::foreign};
constexpr double kTableTop = 33;
constexpr double kTableBottom = 82;
// The line for a prefix of more than one letter, just above the lower edge, 77, of the family
// farm's row. It is a fixed height: a longer prefix in another row would be printed here too.
constexpr double kFamilyFarmLine = 76;

void PrintTableRules(OldPage1& p, const TypeTable& table) {
  p.Box(table.left, kTableTop, table.right, kTableBottom);
  for (double x : {table.labelRight, table.checkRight, table.prefixRight}) p.Line(x, kTableTop, x, kTableBottom);
  for (const TypeRow& row : kTypeRows) {
    // The last row's lower edge is the bottom of the frame, already drawn by the box.
    if (row.lower < kTableBottom) p.Line(table.left, row.lower, table.right, row.lower);
  }
}

void PrintTableHeadings(OldPage1& p, const TypeTable& table) {
  p.Font(7.44, false);
  PrintRightAligned(p.t, table.labelRight, 42, p.xf(), p.yf(), "TYPE OF BUSINESS");
  // "Check" and "One" are two lines of one heading. The second ends at 42, where the first row
  // begins.
  PrintRightAligned(p.t, table.checkRight, 39.5, p.xf(), p.yf(), "Check");
  PrintRightAligned(p.t, table.checkRight, 42, p.xf(), p.yf(), "One");
  p.CentredAt(table.checkRight, table.prefixRight, 39, "Prefix");
  p.CentredAt(table.feeLeft, table.right, 36.5, "Filing");
  p.CentredAt(table.feeLeft, table.right, 39, "Fee");
}

void PrintTableRows(OldPage1& p, const TypeTable& table) {
  // Labels are printed in a loop of their own because each has its own font size, the longer names
  // being set smaller. Prefixes and fees then share one size, set once before the second loop.
  for (const TypeRow& row : kTypeRows) {
    const TypeCell& cell = row.*table.cell;
    p.Font(cell.size, false);
    PrintRightAligned(p.t, table.labelRight, row.lower, p.xf(), p.yf(), cell.label);
  }
  p.Font(7.44, false);
  for (const TypeRow& row : kTypeRows) {
    const TypeCell& cell = row.*table.cell;
    // The family farm's prefix of four letters is fitted into its band on a line of its own.
    if (std::string_view(cell.prefix).size() > 1) {
      printing::PrintCenteredFitted(p.t, table.prefixLeft, table.feeLeft, kFamilyFarmLine, p.xf(), p.yf(), cell.prefix);
    } else {
      // The text is placed 2 below the row's upper edge; the first row, from 42 to 47, gets its
      // prefix and fee at 44.
      p.CentredAt(table.prefixLeft, table.feeLeft, row.upper + 2, cell.prefix);
    }
    p.CentredAt(table.feeLeft, table.right, row.upper + 2, cell.fee);
  }
}

void PrintTimeline(OldPage1& p) {
  p.Box(158, kTableTop, 210, kTableBottom);
  // The rule between date and event stops at 67, because the space below it, down to 82, belongs
  // to the fee waiver and runs the full width.
  p.Line(181, 42, 181, 67);
  // The fourth event gets a row of double height, 57 to 67, as its text takes two lines.
  for (double y : {42, 47, 52, 57, 67}) p.Line(158, y, 210, y);
  p.Font(7.44, false);
  p.CentredAt(158, 210, 39, "TIMELINE");
  struct Pair {
    double top;
    const char* date;
    const char* event;
  };
  const Pair pairs[] = {{44, "April 15, 2024", "This Form Due"},
                        {49, "April 15, 2024", "Extension Request Due"},
                        {54, "June 17, 2024", "This Form Due If Extended"},
                        {59, "July 1, 2024", "County Tax bills begin to"}};
  for (const Pair& pair : pairs) {
    p.CentredAt(158, 181, pair.top, pair.date);
    // The test matches the third pair's top exactly, and it comes after that pair's date is
    // printed. So "June 17, 2024" is still in 7.44, while its event and both texts of the fourth
    // pair are in 6.82.
    if (pair.top == 54) p.Font(6.82, false);  // the smaller size from the third event on
    p.CentredAt(181, 210, pair.top, pair.event);
  }
  p.Font(7.44, false);
  // Second line of the last event. No y is passed, so it must directly follow the loop, whose last
  // text leaves the print position on the line below it.
  printing::PrintCenteredBetween(p.t, 181, 210, p.xf(), "be issued.");
}

void PrintFeeWaiver(OldPage1& p) {
  // The box is crossed for the checked value alone; a different check state leaves it empty.
  p.AnswerBox(159, 70, 162, 73, p.form.chkWaiverVarevavaSaves.Value() == ui::vbChecked);
  p.Font(7.44, false);
  p.TextAt(164, 71, "Check Here if the business received");
  p.PrintFrom(159, "a fee waiver prior to 12/31/2023 from");
  p.PrintFrom(159, p.web.savingsProgrammeUrl);
}

// Crosses the check cell of each selected option. The cell lies between the label's right edge and
// the check column's: a domestic stock corporation is marked from x 55 to 65 and y 52 to 57.
void PrintBusinessTypeMarks(OldPage1& p) {
  p.t.SetDrawWidth(kMarkPen);
  for (const TypeTable* table : {&kDomestic, &kForeign}) {
    for (const TypeRow& row : kTypeRows) {
      // Two pointers to members are resolved here, first the side of the row, then the option on
      // the form. The parentheses are needed because a call binds tighter than the .* operator.
      if ((p.form.*((row.*table->cell).option)).Value()) {
        DrawBoxCross(p.t, table->labelRight, row.upper, table->checkRight, row.lower, p.xf(), p.yf());
      }
    }
  }
}

// ---- Section I

std::string EntityAddress(const OldPage1& p) {
  // The street lines are read from the form itself, but city, state and zip code come from this
  // row object.
  const corporate::CityStateZipRow& row = p.form.mailingAddressRow;
  if (p.style == AddressStyle::Full) {
    return FullAddress(p.form.txtAddress1.Text(), p.form.txtAddress2.Text(), row.txtCity.Text(), row.txtState.Text(),
                       row.txtZipCode.Text());
  }
  return JoinNonEmptyParts(std::array<std::string, 3>{row.txtCity.Text(), row.txtState.Text(), row.txtZipCode.Text()});
}

std::string PreparerAddress(const OldPage1& p) {
  const corporate::SignatureFields& f = p.form.preparer;
  if (p.style == AddressStyle::Full) {
    return FullAddress(f.txtAddress1.Text(), f.txtAddress2.Text(), f.txtCity.Text(), f.txtState.Text(),
                       f.txtZipCode.Text());
  }
  // The street lines are included here, unlike in EntityAddress under the same style.
  return JoinNonEmptyParts(std::array<std::string, 5>{f.txtAddress1.Text(), f.txtAddress2.Text(), f.txtCity.Text(),
                                                      f.txtState.Text(), f.txtZipCode.Text()});
}

void PrintSectionI(OldPage1& p) {
  p.t.SetDrawWidth(kMarkPen);
  p.Box(15, 86, 210, 110);
  // Each field has its rule at 94, its value ending on that rule and its caption starting at 95
  // below it. Moving a rule means moving the value and the caption too.
  for (auto [x1, x2] : {std::pair{17.0, 60.0}, {62.0, 86.0}, {90.0, 115.0}, {120.0, 205.0}}) p.Line(x1, 94, x2, 94);
  p.Line(15, 99, 210, 99);
  p.Line(17, 105, 74, 105);
  p.Line(78, 105, 205, 105);
  p.Font(6.82, true);
  p.TextAt(17, 95, "VERU ID NUMBER", pp::LineEnd::Stay);
  p.PrintFrom(62, "FEIN (FROM IRS)", pp::LineEnd::Stay);
  p.PrintFrom(90, "BUS. CODE (FROM IRS)", pp::LineEnd::Stay);
  p.PrintFrom(120, "FULL BUSINESS NAME");
  p.TextAt(17, 106, "TRADE NAME", pp::LineEnd::Stay);
  p.PrintFrom(78, "MAILING ADDRESS OF ENTITY", pp::LineEnd::Stay);
  p.PrintFrom(134, "CHECK HERE IF THIS IS A CHANGE OF MAILING ADDRESS");
  // Switches from the frame's heavy pen before the small box is drawn; the later sections go on
  // with this width.
  p.t.SetDrawWidth(kThinPen);
  p.AnswerBox(130, 106, 133, 109, p.form.chkChangeOfAddress.Value() == ui::vbChecked);
  frmPage1& w = p.form;
  PrintBoldLabel(p.t, 17, 94, p.xf(), p.yf(), w.txtDepartmentIDNumber.Text());
  PrintBoldLabel(p.t, 62, 94, p.xf(), p.yf(), w.txtFedEmpIDNo.Text());
  PrintBoldLabel(p.t, 90, 94, p.xf(), p.yf(), w.txtFedPrincBusinessCode.Text());
  PrintBoldLabel(p.t, 120, 94, p.xf(), p.yf(), w.txtNameOfBusiness.Text());
  // Both values' space reaches up to the rule across the box.
  PrintBoldFitted(p.t, 17, 74, 105, p.xf(), p.yf(), w.txtTradeName.Text(), 99.5);
  // The space for the value is 5.5 high, from 105 up to 99.5, just under the rule at 99.
  PrintBoldFitted(p.t, 78, 205, 105, p.xf(), p.yf(), EntityAddress(p), 99.5);
}

// ---- Section II, directors, board membership

// The four columns of the officers' and directors' panels.
struct Column {
  double left, right;
};
// Used for rules and captions in both the officers' and the directors' panel, and for the left
// edge of the directors' names.
constexpr Column kColumns[] = {{17, 63.5}, {65, 112}, {113, 159}, {160, 206}};
// The fitted values stop a little short of the rule's end in the first column.
constexpr Column kValueColumns[] = {{17, 63}, {65, 112}, {113, 159}, {160, 206}};

void ColumnRules(OldPage1& p, double y) {
  for (const Column& c : kColumns) p.Line(c.left, y, c.right, y);
}

// Prints four captions side by side in the font the caller has set. Only the last one ends the
// line.
void ColumnCaptions(OldPage1& p, double top, const std::array<const char*, 4>& captions) {
  for (size_t i = 0; i < captions.size(); ++i) {
    p.TextAt(kColumns[i].left, top, captions[i], i + 1 < captions.size() ? pp::LineEnd::Stay : pp::LineEnd::NewLine);
  }
}

std::string OfficerCityStateZip(const corporate::OfficerRows& officer) {
  return JoinNonEmptyParts(std::array<std::string, 3>{officer.row.txtCity.Text(), officer.row.txtState.Text(),
                                                      officer.row.txtZipCode.Text()});
}

void PrintOfficers(OldPage1& p) {
  p.Panel(15, 113, 210, 143);
  // One rule each for name, street address and city line. The captions start 1 below, at 121, 129
  // and 137, and the values end on the rules.
  for (double y : {120, 128, 136}) ColumnRules(p, y);
  p.Font(5.58, true);
  p.TextAt(17, 113, "Only Corporations must complete:");
  p.Font(6.2, true);
  ColumnCaptions(p, 121, {"PRESIDENT'S NAME", "VICE-PRESIDENT'S NAME", "SECRETARY'S NAME", "TREASURER'S NAME"});
  ColumnCaptions(p, 129,
                 {"PRESIDENT'S STREET ADDRESS", "VICE-PRESIDENT'S STREET ADDRESS", "SECRETARY'S STREET ADDRESS",
                  "TREASURER'S STREET ADDRESS"});
  ColumnCaptions(p, 137,
                 {"PRESIDENT'S CITY, STATE, ZIP", "VICE-PRESIDENT'S CITY, STATE, ZIP", "SECRETARY'S CITY, STATE, ZIP",
                  "TREASURER'S CITY, STATE, ZIP"});
  frmPage1& w = p.form;
  // The order must match the captions above and kValueColumns, since the index alone ties an
  // officer to a column.
  const corporate::OfficerRows* officers[] = {&w.president, &w.vicePresident, &w.secretary, &w.treasurer};
  for (size_t i = 0; i < 4; ++i) {
    const Column& c = kValueColumns[i];
    PrintBoldLabel(p.t, c.left, 120, p.xf(), p.yf(), officers[i]->txtName.Text());
    PrintBoldFitted(p.t, c.left, c.right, 128, p.xf(), p.yf(), officers[i]->txtAddress.Text());
    PrintBoldFitted(p.t, c.left, c.right, 136, p.xf(), p.yf(), OfficerCityStateZip(*officers[i]));
  }
}

// Draws the panel, rules and captions only. The directors' names are filled in on the rule at 156
// by PrintBoardAndDiversity.
void PrintDirectors(OldPage1& p) {
  p.Panel(15, 146, 210, 161);
  ColumnRules(p, 156);
  p.Font(5.58, true);
  p.TextAt(17, 146, "Only Corporations must complete:");
  p.Font(6.2, true);
  ColumnCaptions(p, 157, {"DIRECTOR #1 NAME", "DIRECTOR #2 NAME", "DIRECTOR #3 NAME", "DIRECTOR #4 NAME"});
}

// A regular line with the amount in bold inside it.
void LineWithBoldAmount(OldPage1& p, double x, std::string_view before, std::string_view after) {
  // Three pieces make up one line, so the first two must stay on it and the last ends it. The font
  // is left regular, as the next line expects.
  p.PrintFrom(x, before, pp::LineEnd::Stay);
  p.t.SetFontBold(true);
  p.t.Print("$1,000,000", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.t.Print(after);
}

void PrintBoardAndDiversity(OldPage1& p) {
  p.Panel(15, 164, 210, 179);
  p.Line(165, 164, 165, 179);
  p.Panel(15, 182, 210, 205);
  // Short rules for the two member counts, which are printed from x 192 at 172.5 and 176.5, at the
  // end of this function.
  p.Line(191, 172, 200, 172);
  p.Line(191, 176, 200, 176);
  p.Font(6.82, true);
  p.TextAt(17, 166, "Only Complete if you are either:");
  p.Font(6.82, false);
  p.PrintFrom(23, "1.   A Domestic stock corporation with total sales exceeding $5,000,000 OR");
  p.PrintFrom(23, "2.   A Tax-exempt, domestic nonstock corporation with an operating budget exceeding $5,000,000.");
  p.PrintFrom(17,
              "Note: This subsection does not apply to a privately held company if at least 75% of the company\u2019s "
              "shareholders are family members.");
  p.TextAt(167, 166, "Board of director membership:");
  p.TextAt(175, 170, "Total number");
  p.TextAt(169, 174, "Number of females");
  p.Font(6.82, true);
  p.TextAt(17, 183, "If you have an annual operating budget or annual sales of $5,000,000 or more; AND are seeking:");
  p.Font(6.82, false);
  LineWithBoldAmount(p, 23, "1.   State capital grant funding totaling ", " or more in a single fiscal year;");
  LineWithBoldAmount(p, 23, "2.   State tax credits totaling ", " or in a single fiscal year; AND/OR");
  LineWithBoldAmount(p, 23, "3.   State contracts with a total value of ", " or more:");
  p.PrintFrom(
      35,
      "You may be legally obligated to complete and return to VERU with this Annual Report a Corporate Diversity "
      "Addendum that is required by COMAR 24.01.07.00");
  p.PrintFrom(35,
              "The Addendum and instructions for submitting the Addendum may be found at " + p.web.stateFormsUrl + ".");
  p.PrintFrom(
      35,
      "Failure to complete and return the Addendum to VERU may prohibit you from receiving certain State benefits.");
  frmPage1& w = p.form;
  // The control names do not number the directors in sequence. The order in this array decides who
  // appears under DIRECTOR #1 to #4.
  const ui::TextBox* directors[] = {&w.txtDirectorNames1, &w.txtDirectorsName, &w.txtDirectorsName6,
                                    &w.txtDirectorsName7};
  for (size_t i = 0; i < 4; ++i) PrintBoldLabel(p.t, kColumns[i].left, 156, p.xf(), p.yf(), directors[i]->Text());
  PrintBoldLabel(p.t, 192, 172.5, p.xf(), p.yf(), w.mskNoOfDirectors.Text());
  PrintBoldLabel(p.t, 192, 176.5, p.xf(), p.yf(), w.mskNoOfFemaleDirectors.Text());
}

// ---- attestation and signature

void PrintAttestation(OldPage1& p) {
  // The statement is broken into lines by hand to fit this size, and nothing here wraps it. A
  // larger font or longer wording needs new breaks.
  p.Font(5.83, false);
  p.TextAt(
      17, 218,
      "By signing this form below, you declare and attest, under the penalty of perjury, and pursuant to "
      "Tax-Property Article \u00a71-201 of the Annotated Code of Varevava, that the statements made in this Annual");
  p.PrintFrom(
      17,
      "Report, including those on any accompanying forms, schedules, and/or statements, have been examined by you "
      "and, to the best of your knowledge and belief, this constitutes a true, correct, and complete");
  p.PrintFrom(17, "Annual Report for the Entity listed. ", pp::LineEnd::Stay);
  // Bold starts in the middle of a line and runs to the end of the sentence about January 1, 2024.
  // The pieces around each switch stay on the line so that the text flows on.
  p.t.SetFontBold(true);
  p.t.Print(
      "Further, you are attesting to the accuracy and completeness of any accompanying Personal Property return(s). "
      "Incomplete or inaccurate Annual Reports or");
  p.PrintFrom(17,
              "Personal Property Returns will be rejected and not considered timely, and may result in a late filing "
              "penalty. If the following pages are blank or not included, you are attesting to owning a sum");
  p.PrintFrom(17,
              "total of personal property in Varevava with an original cost of less than $20,000 on January 1, 2024.",
              pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.t.Print(" Further, you are aware that entity may be required to report Beneficial Ownership Information to");
  p.PrintFrom(17, "the U.S. Department of the Treasury's Financial Crimes Enforcement Network at " +
                      p.web.beneficialOwnershipUrl);
}

void PrintSignerChoice(OldPage1& p) {
  p.Font(6.2, true);
  p.TextAt(17, 239, "Check One:", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.PrintFrom(32, "Option #1:", pp::LineEnd::Stay);
  p.PrintFrom(48, "Corporate Officer or Principal of Entity ", pp::LineEnd::Stay);
  p.t.SetFontBold(true);
  p.t.Print("  OR  ", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  // This label has no x of its own but follows the text before it. Its box is fixed at 106 to 109,
  // so longer wording earlier in the line would run into it.
  p.t.Print("  Option #2:", pp::LineEnd::Stay);
  p.PrintFrom(110,
              "Firm or Individual, other than taxpayer, preparing this Annual Report/Personal Property Tax Return:");
  p.AnswerBox(44, 238, 47, 241, p.form.optSignedByCorporateOfficer.Value());
  p.AnswerBox(106, 238, 109, 241, p.form.optSignedByFirmOrIndividual.Value());
}

// The frame is divided into three: the statement in the panel down to 235, the choice of signer
// down to 243, and the signer's details below.
void PrintSignatureBlock(OldPage1& p) {
  p.Box(15, 216, 210, 261);
  p.Panel(15, 216, 210, 235);
  p.Line(15, 243, 210, 243);
  for (auto [x1, x2] : {std::pair{17.0, 72.0}, {73.0, 128.0}, {130.0, 164.0}, {166.0, 205.0}}) {
    p.Line(x1, 247.5, x2, 247.5);
  }
  p.Line(17, 256, 101, 256);
  p.Line(103, 256, 205, 256);
  PrintAttestation(p);
  PrintSignerChoice(p);
  p.Font(6.2, true);
  p.TextAt(17, 248, "PRINT NAME", pp::LineEnd::Stay);
  // No value is printed over this rule; the space is left for the signature.
  p.PrintFrom(73, "SIGNATURE", pp::LineEnd::Stay);
  p.PrintFrom(130, "DATE", pp::LineEnd::Stay);
  p.PrintFrom(166, "PHONE NUMBER");
  p.TextAt(17, 256.5, "EMAIL ADDRESS OF PERSON COMPLETING THIS FORM", pp::LineEnd::Stay);
  p.PrintFrom(103, "MAILING ADDRESS OF PERSON COMPLETING THIS FORM");
  const corporate::SignatureFields& f = p.form.preparer;
  PrintBoldFitted(p.t, 17, 72, 247.5, p.xf(), p.yf(), f.txtName.Text());
  // A masked box's Text carries the mask's own characters even when nothing was typed. ClipText
  // leaves them out, so an untouched date prints nothing.
  if (!f.mskDate.ClipText().empty()) PrintBoldLabel(p.t, 130, 247.5, p.xf(), p.yf(), f.mskDate.Text());
  PrintBoldLabel(p.t, 166, 247.5, p.xf(), p.yf(), f.mskPhoneNumber.Text());
  // The e-mail and the address may rise up to the captions of the line above.
  constexpr double kBelowCaptions = 251;
  PrintBoldFitted(p.t, 17, 101, 256, p.xf(), p.yf(), f.txtEmailAddress.Text(), kBelowCaptions);
  PrintBoldFitted(p.t, 103, 205, 256, p.xf(), p.yf(), PreparerAddress(p), kBelowCaptions);
}

void PrintFooter(OldPage1& p) {
  p.Font(8.68, false);
  p.TextAt(96, 263, p.web.agencyWebAddress);
  p.Font(6.2, false);
  p.TextAt(7.5, 270.5, "1100");
}

// ---- section labels

struct SectionLabel {
  // One record serves both ways of drawing a label: the turned text uses this field and bottom,
  // the stacked letters use stackedSize, top and numeral.
  const char* turned;   // the text drawn upwards
  double stackedSize;   // the stacked letters' size before the font factor
  double top;           // the stacked letters' first line
  const char* numeral;  // its letters, stacked under "SECTION"
  double bottom;        // where the turned text starts
};
// The bottoms 110, 143, 205 and 261 are the lower edges of Section I's frame, the officers' panel,
// the last diversity panel and the signature frame. If one of those moves, its label must move
// with it.
constexpr SectionLabel kSectionLabels[] = {
    {"---SECTION I---", 7.5, 86, "I", 110},
    {"-----SECTION II-----", 8, 114, "II", 143},
    {"-----------------SECTION III-----------------", 8.5, 156, "III", 205},
    {"-----------SECTION IV-----------", 8.5, 220, "IV", 261},
};
// The stacked letters stand in this print column of the Courier font.
constexpr int kStackColumn = 6;

// Each letter is printed as a line of its own, which is what sets them one below the other. Tab
// counts in character columns, so the fixed-pitch font keeps them aligned.
void StackLetters(PrintTarget& t, std::string_view letters) {
  for (char letter : letters) t.PrintItems({pp::Tab(kStackColumn), std::string(1, letter)});
}

void PrintStackedLabels(OldPage1& p) {
  p.t.SetFontBold(true);
  // Neither the font name nor the bold is restored afterwards, so the labels must remain the last
  // thing drawn on the page.
  p.t.SetFontName("Courier");
  for (const SectionLabel& label : kSectionLabels) {
    // The size is set on the target directly, so the font factor has to be applied here.
    p.t.SetFontSize(label.stackedSize * p.ff());
    p.t.SetCurrentX(0);
    p.t.SetCurrentY(label.top * p.yf());
    StackLetters(p.t, "SECTION");
    // An empty line between word and numeral: "SECTION" and "III" take seven lines, one blank and
    // three more.
    p.t.Print();
    StackLetters(p.t, label.numeral);
  }
}

void PrintTurnedLabels(OldPage1& p) {
  const double dpiX = PrinterDpiX(p.t), dpiY = PrinterDpiY(p.t);
  // Turned by 90 degrees, the letters have their height across the page, hence the horizontal
  // resolution.
  const long height = DevicePixels(kLabelCellMm, kMmPerInch, dpiX, p.ff());
  const long x = DevicePixels(kLabelXmm, kMmPerInch, dpiX, p.xf());
  for (const SectionLabel& label : kSectionLabels) {
    const long y = DevicePixels(label.bottom, kMmPerInch, dpiY, p.yf());
    printing::PrintRotatedText(p.t, label.turned, x, y, height, 90);
  }
}

// Stacked letters take the place of turned text when DoNotRotatePrint says so for this program.
void PrintSectionLabels(OldPage1& p, bool stacked) {
  if (stacked) {
    PrintStackedLabels(p);
  } else {
    PrintTurnedLabels(p);
  }
}

void DrawOldPage1(OldPage1& p, bool stacked) {
  // Comes first, so that text printed over rules and boxes does not blank them out behind the
  // letters.
  printing::MakeTextTransparent(p.t);
  PrintAgencyAndTitle(p);
  PrintYearBoxes(p);
  PrintInitialOrAmended(p);
  for (const TypeTable* table : {&kDomestic, &kForeign}) {
    PrintTableRules(p, *table);
    PrintTableHeadings(p, *table);
    PrintTableRows(p, *table);
  }
  PrintTimeline(p);
  PrintFeeWaiver(p);
  // Needs the tables' grid in place, as it crosses cells of both, and it changes the pen that the
  // tables and the timeline use.
  PrintBusinessTypeMarks(p);
  PrintSectionI(p);
  PrintOfficers(p);
  PrintDirectors(p);
  PrintBoardAndDiversity(p);
  PrintSignatureBlock(p);
  PrintFooter(p);
  PrintSectionLabels(p, stacked);
}

void PrintOldPage1(Program& program, PrintTarget& target, AddressStyle style) {
  const printing::FormPage start = printing::BeginFormPage(target, printing::PortraitPage());
  // The inner braces fill the page writer's base parts: target, started page and font factor. The
  // page must be begun before this, since the factors come from it.
  OldPage1 page{{{target, start}, start.factors.font}, frmPage1::Of(program), program.Deployment, style};
  const bool stacked = DoNotRotatePrint(program);
  // Runs the drawing under this page's error text. Beginning the page and reading the rotation
  // setting happen before the call, so errors there are not covered by it.
  printing::DrawReportingErrors(program.ui(), kOldPage1ErrorWhat, [&] { DrawOldPage1(page, stacked); });
}

}  // namespace

// Prints the page with the entity's city, state and zip code but without its street lines.
void PrintForm1Page1Old(Program& program, PrintTarget& target) {
  PrintOldPage1(program, target, AddressStyle::CityStateZip);
}

// Same page, with the street lines in the entity's address as well.
void PrintForm1Page1OldFullAddress(Program& program, PrintTarget& target) {
  PrintOldPage1(program, target, AddressStyle::Full);
}

}  // namespace varno::superseded
