/*
 * Draws page 1 of Form 1 at fixed design positions, taking the answers from the page-1 window and
 * the addresses from the deployment settings. PrintForm1Page1 begins the page and runs DrawPage1
 * under DrawReportingErrors, which works down the sheet from the heading to the footer. Pen width
 * and cursor carry over from one section to the next: the business table is framed in the year
 * box's pen, and the fee waiver line stands where the online filing line left the cursor. Section
 * I's answers are first collected in a table that places both their rules and their texts.
 */
#include "printing/form1/page1_printer.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "platform/ui/buttons.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/page_drawing.h"
#include "shell/deployment.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;
using corporate::frmPage1;

// Ladder steps by their nominal sizes (6.2 pt to 11.16 pt before the font factor).
constexpr int kSize6_2 = 10;
// The nominal size is the step times 0.62: step 11 gives 6.82 and step 18 gives 11.16. A new
// constant should keep to this so that its name stays true.
constexpr int kSize6_82 = 11;
constexpr int kSize7_44 = 12;
constexpr int kSize8_06 = 13;
constexpr int kSize8_68 = 14;
constexpr int kSize9_3 = 15;
constexpr int kSize9_92 = 16;
constexpr int kSize10_54 = 17;
constexpr int kSize11_16 = 18;

// Pen widths in device pixels.
constexpr int kHeavyPen = 5;   // the year box and the type-of-business table
constexpr int kSquarePen = 8;  // the table's check squares from its first row
constexpr int kThinPen = 2;    // from the right square of the table's fourth row on
constexpr int kRulePen = 4;    // Sections I and II

// Equal to the pitch of the table's rows, so a square fills the height of its row. The fee waiver
// squares use the same height.
constexpr double kTableSquareHeight = 3;
constexpr double kThinPenRowTop = 46;

// The page being drawn from the page-1 window.
struct Page1 : FormPageWriter {
  // The controls are read through this reference while the page is being drawn.
  frmPage1& form;
  const DeploymentSettings& settings;
};

// ---- heading and year box

void PrintHeading(Page1& p) {
  p.Font(kSize11_16, true);
  p.TextAt(46, 12, "Form 1 Annual Report and Business Personal Property Return");
  p.Font(kSize9_3, true);
  p.PrintFrom(46, "VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION");
  p.PrintFrom(46, p.settings.agencyPostalAddress);
}

void PrintYearBox(Page1& p) {
  // This width also serves the frame of the business table, which is drawn next and sets none.
  p.t.SetDrawWidth(kHeavyPen);
  p.Box(176, 9, 203, 40);
  p.Font(kSize10_54, true);
  p.CentredAt(176, 203, 11, YearText());
  p.CentredAt(176, 203, 16, "Form 1");
  p.Font(kSize8_68, false);
  p.CentredAt(176, 203, 20.5, "Due April " + std::to_string(15) + "th");
  p.CentredAt(176, 203, 24, "Date Received");
  p.CentredAt(176, 203, 27, "by Department");
}

// ---- type-of-business table

void PrintTypeOfBusinessFrame(Page1& p) {
  // Below the heading band, from 27 to 37, come five rows 3 high down to 52. The uprights form two
  // halves, 11 to 89 and 89 to 174, each with a square, the entity, the prefix and the fee. The
  // positions in PrintTypeOfBusinessRows must fit these columns.
  p.Box(11, 27, 174, 52);
  for (double x : {16, 69, 82, 89, 94, 151, 164}) p.VerticalRule(x, 27, 52);
  for (double y : {37, 40, 43, 46, 49}) p.Rule(11, 174, y);
}

void PrintTypeOfBusinessHeadings(Page1& p) {
  struct Band {
    double x1, x2;
    const char* first;
    double firstTop;
    const char* second;
    double secondTop;
  };
  // The narrow columns of the check squares, 11 to 16 and 89 to 94, have no heading and so no band
  // here.
  const Band bands[] = {
      {16, 69, "Type of Business", 27.5, "Check one business type below", 30},
      {69, 82, "Dept. ID", 27.5, "Prefix", 30.5},
      {82, 89, "Filing", 27.5, "Fee", 30.5},
      {94, 151, "Type of Business", 27.5, "Check one business type below", 30.5},
      {151, 164, "Dept. ID", 27.5, "Prefix", 30.5},
      {164, 174, "Filing", 27.5, "Fee", 30.5},
  };
  p.Font(kSize7_44, false);
  for (const Band& band : bands) {
    p.CentredAt(band.x1, band.x2, band.firstTop, band.first);
    p.CentredAt(band.x1, band.x2, band.secondTop, band.second);
  }
}

// One side of a table row: the options that cross its square and its three texts.
struct RowSide {
  // Two options, such as domestic and foreign, can share one square. A row with a single option
  // has nullptr in the second place.
  std::array<ui::OptionButton*, 2> options;
  const char* entity;
  const char* prefix;
  const char* fee;
  bool smallPrefix = false;  // printed at 6.82
};

struct TableRow {
  double top;
  RowSide left;
  RowSide right;
};

// The square is crossed when either option is chosen; null entries are skipped.
bool AnySelected(const RowSide& side) {
  for (const ui::OptionButton* option : side.options) {
    if (option && option->Value()) return true;
  }
  return false;
}

// A prefix of one letter in brackets sits further right than the longer ones.
bool SinglePrefix(std::string_view prefix) { return prefix.size() == 3; }

// Draws either half of a row; the x positions passed in are all that tells left from right. The
// square is 5 wide, the full width of its column.
void PrintRowSide(Page1& p, double top, const RowSide& side, double squareX, double entityX, double prefixX,
                  double singlePrefixX, double feeX) {
  p.AnswerBox(squareX, top, squareX + 5, top + kTableSquareHeight, AnySelected(side));
  p.Font(kSize7_44, false);
  p.TextAt(entityX, top, side.entity);
  if (side.smallPrefix) p.Font(kSize6_82, false);
  // "(F)" has three characters and goes to the single-prefix position, 74 on the left side; "(D)
  // or (F)" has ten and starts at 70.
  p.TextAt(SinglePrefix(side.prefix) ? singlePrefixX : prefixX, top, side.prefix);
  // Brings the normal size back after a prefix in the smaller one, so that the fee looks alike in
  // all rows.
  p.Font(kSize7_44, false);
  p.TextAt(feeX, top, side.fee);
}

void PrintTypeOfBusinessRows(Page1& p) {
  frmPage1& w = p.form;
  // The tops repeat the rules of the frame, 37 to 49 in steps of 3. Each side points at the
  // window's own option buttons, which are asked for their value as the row is drawn.
  const TableRow rows[] = {
      {37,
       {{&w.optDomesticStock, &w.optForeignStock}, "Domestic or Foreign Stock Corporation", "(D) or (F)", "$300"},
       {{&w.optDomesticLimitedLiab, &w.optForeignLimitedLiab},
        "Domestic or Foreign Limited Liability Company",
        "(W) or (Z)",
        "$300"}},
      {40,
       {{&w.optDomesticNonStock, &w.optForeignNonStock},
        "Domestic or Foreign Non-Stock Corporation",
        "(D) or (F)",
        "- 0 -"},
       {{&w.optDomesticLimitedPart, &w.optForeignLimitedPart},
        "Domestic or Foreign Limited Partnership",
        "(M) or (P)",
        "$300"}},
      {43,
       {{&w.OptBusinessTrust, &w.OptForeignBusinessTrust}, "Domestic or Foreign Statutory Trust", "(E) or (S)", "$300"},
       {{&w.optDomLimitedLiabPart, &w.optForeignLimitedLiabPart},
        "Domestic or Foreign Limited Liability Partnership",
        "(A) or (E)",
        "$300"}},
      {46,
       {{&w.optForeignInterstate, nullptr}, "Foreign Interstate Corporation", "(F)", "- 0 -"},
       {{&w.optForeignInsurance, nullptr}, "Foreign Insurance Corporation", "(F)", "$300"}},
      {49,
       {{&w.optVERUCertFamilyFarm, nullptr}, "VERU Certified Family Farm", "(A,D,M,W)", "$100", true},
       {{&w.OptRealEstateInvTrust, nullptr}, "Real Estate Investment Trust", "(D)", "$300"}},
  };
  p.t.SetDrawWidth(kSquarePen);
  for (const TableRow& row : rows) {
    PrintRowSide(p, row.top, row.left, 11, 17, 70, 74, 82.5);
    // The change falls between the two sides of the row: its left square is still drawn with the
    // heavy pen, its right one and the whole last row with the thin one.
    if (row.top == kThinPenRowTop) p.t.SetDrawWidth(kThinPen);
    PrintRowSide(p, row.top, row.right, 89, 94.5, 152, 156, 165);
  }
}

// ---- online filing, fee waiver, amended return

void PrintOnlineFiling(Page1& p) {
  p.Font(kSize9_92, true);
  p.TextAt(30, 53, "For Immediate Submission - File Online at ", pp::LineEnd::Stay);
  p.t.SetFontUnderline(true);
  p.t.Print(p.settings.onlineFilingUrl);
  p.t.SetFontUnderline(false);
  // An extra line feed. It decides how far down the fee waiver line stands, since that line takes
  // its top from the cursor.
  p.t.Print();
}

// Ignores case by raising the combo's text to capitals, so the answer has to be passed in
// capitals: "Yes" matches "YES". Blanks are not trimmed, and an empty combo matches neither
// answer.
bool AnswerIs(const ui::ComboBox& combo, std::string_view answer) {
  std::string upper = combo.Text();
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for characters beyond ASCII.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == answer;
}

void PrintFeeWaiver(Page1& p) {
  p.Font(kSize9_3, true);
  const double top = p.t.CurrentY();  // a page position already: not scaled again
  p.PrintFrom(11,
              "The business has been approved by VarevavaSaves for a waiver of its " + YearText() +
                  " Annual Report filing fee.  ",
              pp::LineEnd::Stay);
  p.PrintFrom(182, "Yes", pp::LineEnd::Stay);
  p.PrintFrom(194, "No");
  // The squares are placed from a target position, so their height must be scaled here, by the y
  // factor, before it is added.
  const double height = kTableSquareHeight * p.yf();
  struct Square {
    double x1, x2;
    const char* answer;
  };
  // The squares end 1 before their words, at 181 for "Yes" and 193 for "No". Any other text in the
  // combo leaves both empty.
  for (const Square& square : {Square{178, 181, "YES"}, Square{190, 193, "NO"}}) {
    p.t.Box(square.x1 * p.xf(), top, square.x2 * p.xf(), top + height);
    if (AnswerIs(p.form.cboAnnualReportFilingFee, square.answer)) {
      // Box above wants finished target positions, whereas DrawBoxCross scales what it is given:
      // the x values go in unscaled with their factor, the y values finished with a factor of 1.
      DrawBoxCross(p.t, square.x1, top, square.x2, top + height, p.xf(), 1);
    }
  }
}

void PrintAmendedReturn(Page1& p) {
  // Still drawn with the thin pen set in the business table. The box stands between the two texts
  // of its line, which go on at 110.5.
  p.AnswerBox(104, 67, 109, 72, p.form.optAmendedReturn.Value());
  p.Font(kSize9_92, true);
  p.TextAt(11, 68, "SECTION I - ALL BUSINESS ENTITIES COMPLETE", pp::LineEnd::Stay);
  p.PrintFrom(110.5, "PLEASE CHECK HERE IF THIS IS AN AMENDED RETURN");
}

// ---- Section I

void PrintMailingAddressLabels(Page1& p) {
  p.Font(kSize9_3, true);
  p.TextAt(11, 80, "MAILING ADDRESS");
  p.Font(kSize6_82, true);
  // Starts at 15 instead of 11 to leave room for the check square from 11 to 14, which
  // PrintSectionIRules draws later.
  p.PrintFrom(15, "Check here if this is");
  for (const char* line : {"a change of mailing address", "Please note * This will not", "Change a Principal Office",
                           "Address. A Resolution", "Must be filed to change a", "Principal Office."}) {
    p.PrintFrom(11, line);
  }
}

void PrintIdentificationLabels(Page1& p) {
  p.Font(kSize9_3, true);
  p.TextAt(11, 105, "DEPARTMENT ID NUMBER*");
  p.Font(kSize6_2, false);
  p.PrintFrom(11, "(Letter Prefix followed by 8-digits)");
  p.Font(kSize9_3, true);
  // Stay puts the two headings on one line; the small explanations beneath them are paired in the
  // same way. A pair without Stay would push its right-hand text a line down.
  p.TextAt(11, 112, "FEDERAL EMPLOYER ID NUMBER", pp::LineEnd::Stay);
  p.PrintFrom(115, "FEDERAL PRINCIPAL BUSINESS CODE");
  p.Font(kSize6_2, true);
  p.PrintFrom(11, "(9-digit number assigned by the IRS)", pp::LineEnd::Stay);
  p.PrintFrom(115, "(6 digit number assigned by the IRS)");
}

void PrintSectionILabels(Page1& p) {
  p.Font(kSize9_3, true);
  p.TextAt(11, 75, "NAME OF BUSINESS*");
  PrintMailingAddressLabels(p);
  PrintIdentificationLabels(p);
  // The label groups called above leave a smaller size behind, so the heading size is set again.
  p.Font(kSize9_3, true);
  p.TextAt(11, 120, "NATURE OF BUSINESS*");
  p.TextAt(11, 128, "TOTAL GROSS SALES OR AMOUNT OF BUSINESS TRANSACTED IN MD IN PRIOR YEAR");
  p.TextAt(11, 136, "WORKERS ASSOCIATED WITH THIS BUSINESS");
  p.TextAt(11, 144, "EMPLOYER OBLIGATIONS " + p.settings.stateFormsUrl + " Supplemental Employer Questions");
  p.TextAt(11, 152, "TRADING AS NAME");
  p.TextAt(11, 160, "EMAIL ADDRESS");
  p.Font(kSize8_06, true);
  p.TextAt(25, 165, "INCLUDE EMAIL ADDRESS TO RECEIVE IMPORTANT REMINDERS FROM THE DEPT. OF ASSESSMENTS AND TAXATION");
  p.TextAt(11, 169,
           "*Required fields. Failure to complete may result in rejection of your Form #1 and/or an estimated "
           "assessment.");
}

// A Section I value: printed from x1 (fitted up to x2 when it has one) on the line ending at y,
// over its answer rule; a fitted value's space reaches up to the rule or the text above it.
struct SectionIValue {
  std::string text;
  double x1;
  double x2;  // 0: printed at full size (PrintBoldLabel)
  double lineY;
  // In the table below the rule lies 0.5 under lineY, as with 86.5 and 87, so the text stands just
  // clear of it.
  double ruleX1, ruleX2, ruleY;
  // Matters only for a fitted value; one printed at full size does not use it.
  double spaceTop = kOneLineField;
};

// Reads the texts once and pairs them with their places. A fitted value may grow up to just under
// what stands above it: the first address line has from 79.5, below the name's rule at 79, down to
// 86.5, so 7 units. The employer obligations line at 144 has no entry and gets neither rule nor
// value.
std::vector<SectionIValue> SectionIValues(frmPage1& w) {
  const std::string cityStateZip = JoinNonEmptyParts(std::array<std::string, 3>{
      w.mailingAddressRow.txtCity.Text(), w.mailingAddressRow.txtState.Text(), w.mailingAddressRow.txtZipCode.Text()});
  return {
      {w.txtNameOfBusiness.Text(), 47, 0, 78.5, 47, 200, 79},
      {w.txtAddress1.Text(), 70, 200, 86.5, 70, 200, 87, 79.5},
      {w.txtAddress2.Text(), 70, 200, 94.5, 70, 200, 95, 87.5},
      {cityStateZip, 70, 200, 101.5, 70, 200, 102, 95.5},
      {w.txtDepartmentIDNumber.Text(), 70, 0, 108.5, 70, 200, 109},
      {w.txtFedEmpIDNo.Text(), 70, 0, 115.5, 70, 107, 116},
      {w.txtFedPrincBusinessCode.Text(), 180, 0, 115.5, 180, 200, 116},
      {w.txtNatureOfBusiness.Text(), 50, 200, 123.5, 50, 200, 124, 118.5},
      {w.mskTotalGrossSales.FormattedText(), 152, 200, 131.5, 152, 200, 132, 124.5},
      {w.txtWorkersAssociatedWithThisBusiness.Text(), 88, 200, 139.5, 88, 200, 140, 132.5},
      {w.txtTradeName.Text(), 45, 200, 155.5, 45, 200, 156, 148.5},
      {w.txtEmailAddress.Text(), 40, 200, 163.5, 40, 200, 164, 156.5},
  };
}

void PrintSectionIRules(Page1& p, const std::vector<SectionIValue>& values) {
  // Stays in force for the rules of Section II, which set no width.
  p.t.SetDrawWidth(kRulePen);
  p.AnswerBox(11, 84, 14, 87, p.form.chkChangeOfAddress.Value() == ui::vbChecked);
  for (const SectionIValue& v : values) p.Rule(v.ruleX1, v.ruleX2, v.ruleY);
}

void PrintSectionIValues(Page1& p, const std::vector<SectionIValue>& values) {
  for (const SectionIValue& v : values) {
    // An x2 of 0 marks a value that keeps its full size whatever its length, such as the name of
    // the business. The others are shrunk to end by x2.
    if (v.x2 == 0) {
      PrintBoldLabel(p.t, v.x1, v.lineY, p.xf(), p.yf(), v.text);
    } else {
      PrintBoldFitted(p.t, v.x1, v.x2, v.lineY, p.xf(), p.yf(), v.text, v.spaceTop);
    }
  }
}

// ---- Section II

void PrintSectionIILabelsAndRules(Page1& p) {
  p.Font(kSize10_54, true);
  p.TextAt(11, 176, "SECTION II - ONLY CORPORATE ENTITIES COMPLETE");
  p.Font(kSize9_3, true);
  p.TextAt(11, 181, "A. Corporate Officers (names and mailing addresses)");
  p.Font(kSize8_06, false);
  p.TextAt(11, 188, "President", pp::LineEnd::Stay);
  p.PrintFrom(110, "Vice President");
  p.TextAt(11, 196, "Secretary", pp::LineEnd::Stay);
  p.PrintFrom(112, "Treasurer");
  p.Font(kSize9_3, true);
  p.TextAt(11, 203, "B. Directors (names only)");
  struct RuleAt {
    double x1, x2, y;
  };
  // A rule starts after its label where there is one: 25 after "President", 129 after "Vice
  // President", 126 after "Treasurer". The directors' rules have no label and start at the
  // column's edge.
  const RuleAt rules[] = {{25, 103, 191}, {129, 199, 191}, {25, 103, 199}, {126, 199, 199},
                          {11, 103, 211}, {112, 199, 211}, {11, 103, 219}, {112, 199, 219}};
  for (const RuleAt& r : rules) p.Rule(r.x1, r.x2, r.y);
}

// Puts name, address, city, state and postal code on one line, leaving out the blank ones. The
// caller fits the result to the officer's rule, so a long address makes the whole line smaller.
std::string OfficerLine(const corporate::OfficerRows& officer) {
  return JoinNonEmptyParts(std::array<std::string, 5>{officer.txtName.Text(), officer.txtAddress.Text(),
                                                      officer.row.txtCity.Text(), officer.row.txtState.Text(),
                                                      officer.row.txtZipCode.Text()});
}

void PrintOfficersAndDirectors(Page1& p) {
  frmPage1& w = p.form;
  // Each value's space reaches up to the heading or the rule above it.
  struct Entry {
    std::string text;
    double x1, x2, lineY, spaceTop;
  };
  // The positions follow the rules drawn in PrintSectionIILabelsAndRules and must be changed
  // together with them. The directors' control names do not tell their places: 6 and 7 form the
  // right-hand column.
  const Entry entries[] = {
      {OfficerLine(w.president), 25, 103, 190.5, 185},   {OfficerLine(w.vicePresident), 129, 199, 190.5, 185},
      {OfficerLine(w.secretary), 25, 103, 198.5, 191.5}, {OfficerLine(w.treasurer), 126, 199, 198.5, 191.5},
      {w.txtDirectorNames1.Text(), 11, 103, 211.5, 207}, {w.txtDirectorsName6.Text(), 112, 199, 211.5, 207},
      {w.txtDirectorsName.Text(), 11, 103, 219.5, 212},  {w.txtDirectorsName7.Text(), 112, 199, 219.5, 212},
  };
  for (const Entry& e : entries) PrintBoldFitted(p.t, e.x1, e.x2, e.lineY, p.xf(), p.yf(), e.text, e.spaceTop);
}

void PrintFooter(Page1& p) {
  p.Font(kSize9_3, false);
  // This text, the web address and the page number share one line through Stay; the number below
  // has its own y.
  p.TextAt(11, 255, "TPS Form 1 revised 02/06/2025", pp::LineEnd::Stay);
  p.PrintFrom(95, p.settings.agencyWebAddress, pp::LineEnd::Stay);
  p.PrintFrom(170, "Page 1 of 8");
  p.TextAt(7.5, 260.5, "1100");
}

// The year box must come before the table frame, which uses its pen, and online filing directly
// before the fee waiver, which reads the cursor. Section I's rules must precede Section II, whose
// rules use their pen.
void DrawPage1(Page1& p) {
  MakeTextTransparent(p.t);
  PrintHeading(p);
  PrintYearBox(p);
  PrintTypeOfBusinessFrame(p);
  PrintTypeOfBusinessHeadings(p);
  PrintTypeOfBusinessRows(p);
  PrintOnlineFiling(p);
  PrintFeeWaiver(p);
  PrintAmendedReturn(p);
  PrintSectionILabels(p);
  const std::vector<SectionIValue> values = SectionIValues(p.form);
  PrintSectionIRules(p, values);
  PrintSectionIValues(p, values);
  PrintSectionIILabelsAndRules(p);
  PrintOfficersAndDirectors(p);
  PrintFooter(p);
}

}  // namespace

void PrintForm1Page1(Program& program, pp::PrintTarget& target) {
  // The page start and the window lookup run before DrawReportingErrors, so its report covers only
  // failures while drawing.
  const FormPage start = BeginFormPage(target, PortraitPageWith24());
  frmPage1& form = frmPage1::Of(program);
  Page1 page{{target, start}, form, program.Deployment};
  DrawReportingErrors(program.ui(), kPage1ErrorWhat, [&] { DrawPage1(page); });
}

}  // namespace varno::printing
