/*
 * Draws page 1 of the older return for two editions from one set of section functions. An
 * OldReturnPage1Layout supplies what differs: the business-type rows, question A and the director
 * lines. The two public printers pass their layout to a shared PrintOldReturnPage1, which scales
 * the page, finds the open page-1 window and runs DrawPage inside the error reporter. The sections
 * read the window's controls by name and write to one target, whose font, pen and cursor they
 * share, so a section can depend on the state the one before it left behind.
 */
#include "superseded/old_return_page1.h"

#include <span>
#include <string>

#include "platform/basic/errors.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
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
using printing::PrintCenteredFitted;
using printing::PrintJustifiedLine;

constexpr int kCrossPen = 4;  // a check box's cross, which stays in force after it
constexpr double kMmPerInch = 25.4;

// ---- What sets the editions' pages apart

struct TypeEntry {
  const char* type = nullptr;  // null: the side of the row is empty
  const char* prefix = nullptr;
  const char* fee = nullptr;
  const char* option = nullptr;  // the page-1 option button whose selection crosses the box
  // Points for the type's name alone; prefix and fee are printed at 8.68 in each row.
  double typeSize = 8.68;
};
// One line of the table: y is the design top of both the check boxes and the texts. A side given
// as {} has null pointers and draws nothing.
struct TypeRow {
  double y;
  TypeEntry left, right;
};
// The corporate form lists ten types.
const TypeRow kForm1TypeRows[] = {
    {36.5,
     {"Domestic Stock Corp.", "(D)", "$300", "optDomesticStock"},
     {"Domestic Limited Liability Company", "(W)", "$300", "optDomesticLimitedLiab"}},
    {44.9,
     {"Domestic Non-Stock Corp.", "(D)", "- 0 -", "optDomesticNonStock"},
     {"Domestic Limited Partnership", "(M)", "$300", "optDomesticLimitedPart"}},
    {53.3,
     {"Foreign Insurance Corp.", "(F)", "$300", "optForeignInsurance"},
     {"Domestic Limited Liability Partnership", "(A)", "$300", "optDomLimitedLiabPart"}},
    {57.5, {"Foreign Interstate Corp.", "(F)", "- 0 -", "optForeignInterstate"}, {}},
    {61.7,
     {"VERU Certified Family Farm", "(A,D,M,P)", "$100", "optVERUCertFamilyFarm", 8.62},
     {"Business Trust", "(B)", "$300", "OptBusinessTrust"}},
    {65.9, {}, {"Real Estate Investment Trust", "(D)", "$300", "OptRealEstateInvTrust"}},
};
// The individual form lists fifteen, its two own types first.
const TypeRow kForm2TypeRows[] = {
    {36.5,
     {"Sole Proprietorship", "(L)", "$0", "optSoleProprietorship"},
     {"Domestic Limited Liability Company", "(W)", "$300", "optDomesticLimitedLiab"}},
    {40.7,
     {"General Partnership", "(F)", "$300", "optGeneralPartnership"},
     {"Foreign Limited Liability Company", "(Z)", "$300", "optForeignLimitedLiab"}},
    {44.9,
     {"Domestic Non-Stock Corp.", "(D)", "- 0 -", "optDomesticNonStock"},
     {"Domestic Limited Partnership", "(M)", "$300", "optDomesticLimitedPart"}},
    {49.1,
     {"Foreign Non-Stock Corp.", "(F)", "- 0 -", "optForeignNonStock"},
     {"Foreign Limited Partnership", "(P)", "$300", "optForeignLimitedPart"}},
    {53.3,
     {"Foreign Insurance Corp.", "(F)", "$300", "optForeignInsurance"},
     {"Domestic Limited Liability Partnership", "(A)", "$300", "optDomLimitedLiabPart"}},
    {57.5,
     {"Foreign Interstate Corp.", "(F)", "- 0 -", "optForeignInterstate"},
     {"Foreign Limited Liability Partnership", "(E)", "$300", "optForeignLimLiabPart"}},
    {61.7,
     {"VERU Certified Family Farm", "(A,D,M,P)", "$100", "optVERUCertFamilyFarm", 8.62},
     {"Business Trust", "(B)", "$300", "OptBusinessTrust"}},
    {65.9, {}, {"Real Estate Investment Trust", "(D)", "$300", "OptRealEstateInvTrust"}},
};

// A director's name on its write-in line: the line's left x and its y.
struct DirectorLine {
  double x, y;
  const char* name;
};
// The control names are looked up as text while printing, so a misspelt one still compiles and
// shows up as a run-time error. They follow no regular pattern and must be copied exactly from the
// window.
constexpr DirectorLine kForm1Directors[] = {
    {24, 240.5, "txtDirectorNames1"},
    {113, 240.5, "txtDirectorsName6"},
    {24, 248.5, "txtDirectorsName"},
    {113, 248.5, "txtDirectorsName7"},
};
// Directors 1 to 5 down the left lines, 6 to 9 down the first four right ones.
constexpr DirectorLine kForm2Directors[] = {
    {24, 240.5, "txtDirectorNames1"},  {24, 248.5, "txtDirectorsName"},   {24, 256.5, "txtDirectorsName3"},
    {24, 264.5, "txtDirectorsNames4"}, {24, 272.5, "txtDirectorsName5"},  {113, 240.5, "txtDirectorsName6"},
    {113, 248.5, "txtDirectorsName7"}, {113, 256.5, "txtDirectorNames8"}, {113, 264.5, "txtDirectorNames9"},
};

// What an edition's page lists and asks.
struct OldReturnPage1Layout {
  // A view of one of the tables above, not a copy; those tables are static, so it stays valid.
  std::span<const TypeRow> typeRows;
  bool questionA;  // Section I asks whether any business is conducted in the state
  std::span<const DirectorLine> directors;
};
// The members are filled by position: rows, question A, directors.
const OldReturnPage1Layout kForm1Layout{kForm1TypeRows, false, kForm1Directors};
const OldReturnPage1Layout kForm2Layout{kForm2TypeRows, true, kForm2Directors};

// The state of one print run, handed by reference to each section function. It holds references to
// the window, the layout and the settings, so it must not outlive them. It is filled as an
// aggregate in PrintOldReturnPage1, so a member added or moved here changes that initialiser too.
struct ReturnPage1 : OldPageWriter {
  const ui::Form& form;  // the edition's page-1 window, whose controls of one name both editions share
  const OldReturnPage1Layout& layout;
  const DeploymentSettings& web;

  // The page-1 control of that name and kind: a missing one is error 340, another kind error 13.
  template <class Control>
  const Control& Named(std::string_view name) const {
    // The pointer form of dynamic_cast yields null for a control of another kind, which then falls
    // through to error 13 below.
    if (const auto* control = dynamic_cast<const Control*>(&form.ControlByName(name))) return *control;
    throw platform::RuntimeError(platform::kErrTypeMismatch, "Type mismatch");
  }
  std::string TextOf(std::string_view name) const { return Named<ui::TextBox>(name).Text(); }
  // Any value other than vbChecked, such as the greyed state, counts as not ticked.
  bool Ticked(std::string_view name) const { return Named<ui::CheckBox>(name).Value() == ui::vbChecked; }

  // A check box in the current pen; its cross in the heavier pen, which stays.
  void CheckBox(double x1, double y1, double x2, double y2, bool crossed) {
    // The outline is drawn before the pen changes, so it keeps the caller's width. After a crossed
    // box the caller has to set the width again if it wants a thinner line.
    Box(x1, y1, x2, y2);
    if (!crossed) return;
    t.SetDrawWidth(kCrossPen);
    printing::DrawBoxCross(t, x1, y1, x2, y2, xf(), yf());
  }
  // A cell value: bold 9, centred and fitted between x1 and x2 on the line that ends at y.
  void CellValue(double x1, double x2, double y, std::string_view text) {
    // Bold 9 stays in force afterwards, which is why callers set their label font again after each
    // value.
    t.SetFontBold(true);
    t.SetFontSize(9 * ff());
    PrintCenteredFitted(t, x1, x2, y, xf(), yf(), text);
  }
  // A label at design (x, top) spread to the right edge e.
  void Justified(double x, double top, double e, std::string_view text) {
    t.SetCurrentX(x * xf());
    t.SetCurrentY(top * yf());
    PrintJustifiedLine(t, e * xf(), text);
  }
};

// The date box's text, when it holds an entry.
std::string EnteredDate(const ui::MaskEdBox& box) { return box.ClipText().empty() ? std::string() : box.Text(); }

// Character n (from 1) of a text, empty past its end.
std::string CharacterAt(const std::string& text, size_t n) { return n <= text.size() ? text.substr(n - 1, 1) : ""; }

// ---- A to E

void StartAtTop(ReturnPage1& p) {
  // The blocks that follow give an x but no y for their lines, so both the cursor and the font
  // must be set here first.
  p.Font(8.68, false);
  p.t.SetCurrentX(2.5 * p.xf());
  p.t.SetCurrentY(1 * p.yf());
}

// Each line goes below the one before it, starting wherever the cursor stands; StartAtTop has to
// run first. The web address comes from the deployment settings, the other lines are fixed.
void PrintAgencyBlock(ReturnPage1& p) {
  p.Font(8.68, false);
  for (const char* line :
       {"STATE OF VAREVAVA", "DEPARTMENT OF ASSESSMENTS AND TAXATION", "PERSONAL PROPERTY DIVISION"}) {
    p.PrintFrom(2.5, line);
  }
  p.Font(8.06, false);
  p.PrintFrom(2.5, "301 West Preston Street, Room 801");
  p.PrintFrom(2.5, "Baltimore, Varevava 21201-2395");
  p.PrintFrom(2.5, p.web.agencyWebAddress);
  p.PrintFrom(2.5, "(410) 767-1170 - (888) 246-5941 within Varevava");
}

void PrintTitle(ReturnPage1& p) {
  p.Font(12.4, true);
  // Giving a y brings the cursor back up to the page top, beside the agency block; the two lines
  // after it then follow downwards.
  p.TextAt(88, 1, "Personal Property Return");
  p.PrintFrom(92, "As of January 1, " + YearText());
  p.PrintFrom(95, "Due April " + std::to_string(15) + ", " + YearText());
}

// Pen 5 draws both boxes and the rule under the year; the date line inside the lower box gets pen
// 2, so the width must change between the box and that line.
void PrintYearAndDateReceived(ReturnPage1& p) {
  p.t.SetDrawWidth(5);
  p.Box(174, 8.5, 208.5, 33);
  p.Line(177, 19, 206, 19);
  p.Font(22.32, true);
  p.CentredAt(174, 208, 9.5, YearText());
  p.Font(10.54, true);
  p.CentredAt(174, 208, 20.5, "Form 1");
  p.CentredAt(174, 208, 27, "Page 1 of 4");
  p.Box(174, 35, 208.5, 62);
  p.t.SetDrawWidth(2);
  p.Line(177, 57, 206, 57);
  p.Font(9.92, false);
  p.TextAt(180.5, 37, "Date Received");
  p.PrintFrom(180.5, "by Department");
}

// Five lines form a tab pointing right. Its tip at (14.5, 47.75) lies halfway between 25.5 and 70
// and touches the left edge of the business-type box, so the tab and that box must be moved
// together.
void PrintCheckOneTab(ReturnPage1& p) {
  p.t.SetDrawWidth(4);
  p.Line(2.5, 25.5, 9.5, 25.5);
  p.Line(2.5, 25.5, 2.5, 70);
  p.Line(2.5, 70, 9.5, 70);
  p.Line(9.5, 25.5, 14.5, 47.75);
  p.Line(9.5, 70, 14.5, 47.75);
  p.Font(7.44, false);
  p.TextAt(3.5, 45, "CHECK");
  p.PrintFrom(5, "ONE");
}

// ---- F business type

// A column of the table: its box's left edge and its three texts' x.
struct TypeColumn {
  double box, type, prefix, fee;
};
// The left column's boxes run from x 17 to 20 and its type names start at 22; the right column's
// run from 89 to 92 with names at 94.
constexpr TypeColumn kLeftColumn{17, 22, 60, 75};
constexpr TypeColumn kRightColumn{89, 94, 149, 160};
constexpr double kTypeBoxSide = 3;

// The option button is looked up by the name in the table, and the box is crossed when that button
// is selected. A row at y 36.5 gets its left box from (17, 36.5) to (20, 39.5).
void TypeBox(ReturnPage1& p, const TypeColumn& column, double y, const TypeEntry& entry) {
  if (entry.option == nullptr) return;
  p.CheckBox(column.box, y, column.box + kTypeBoxSide, y + kTypeBoxSide,
             p.Named<ui::OptionButton>(entry.option).Value());
}

void TypeTexts(ReturnPage1& p, const TypeColumn& column, double y, const TypeEntry& entry) {
  // The option name decides whether a side is empty, here and in TypeBox, so a box and its texts
  // appear or stay away together.
  if (entry.option == nullptr) return;
  p.Font(entry.typeSize, false);
  p.TextAt(column.type, y, entry.type);
  // Back to the common size, because the type's name may have used its own, as the family farm row
  // does with 8.62.
  p.Font(8.68, false);
  p.TextAt(column.prefix, y, entry.prefix);
  p.TextAt(column.fee, y, entry.fee);
}

void PrintBusinessTypes(ReturnPage1& p) {
  p.Box(14.5, 25.5, 171.5, 70);
  p.t.SetDrawWidth(5);
  p.Line(86, 27.5, 86, 68);
  p.Font(9.3, true);
  // LineEnd::Stay keeps the cursor on the heading's line so that the next heading lands beside it;
  // the last heading of each row leaves it out.
  p.TextAt(59.5, 28, "ID #", pp::LineEnd::Stay);
  p.PrintFrom(74.5, "Filing", pp::LineEnd::Stay);
  p.PrintFrom(149, "ID #", pp::LineEnd::Stay);
  p.PrintFrom(159, "Filing");
  p.TextAt(21, 31.3, "Type of Business", pp::LineEnd::Stay);
  p.PrintFrom(58, "Prefix", pp::LineEnd::Stay);
  p.PrintFrom(76.5, "Fee", pp::LineEnd::Stay);
  p.PrintFrom(96.5, "Type of Business", pp::LineEnd::Stay);
  p.PrintFrom(148, "Prefix", pp::LineEnd::Stay);
  p.PrintFrom(161.5, "Fee");
  p.t.SetFontBold(false);
  // Pen 2 outlines the boxes until one is crossed; from then on the cross's pen 4 is in force for
  // the remaining boxes of the table. PrintAddressCorrections sets its own width afterwards.
  p.t.SetDrawWidth(2);
  p.Font(8.68, false);
  for (const TypeRow& row : p.layout.typeRows) {
    TypeBox(p, kLeftColumn, row.y, row.left);
    TypeTexts(p, kLeftColumn, row.y, row.left);
    TypeTexts(p, kRightColumn, row.y, row.right);
    TypeBox(p, kRightColumn, row.y, row.right);
  }
}

// ---- G address corrections

// A bold line underlined from x to the end of its text, a tenth of "M" above the next line's top.
void UnderlinedLine(ReturnPage1& p, double x, double top, std::string_view text) {
  p.TextAt(x, top, text);
  // CurrentY is already a position on the page, so the line goes straight to the target; the
  // writer's own Line would scale it a second time.
  const double y = p.t.CurrentY() - 0.1 * p.t.TextHeight("M") * p.yf();
  // TextWidth measures in the font now set, so the font must not change between printing the text
  // and underlining it.
  p.t.Line(x * p.xf(), y, x * p.xf() + p.t.TextWidth(text), y);
}

void PrintAddressCorrections(ReturnPage1& p) {
  p.t.SetDrawWidth(1);
  // Four empty write-in lines, 6.5 apart; no name or address from the return is printed on them.
  for (double y : {76.0, 82.5, 89.0, 95.5}) p.Line(45, y, 171, y);
  p.t.SetDrawWidth(2);
  // An arrow pointing right: the shaft runs from x 11 to 25, and two short strokes from x 22 meet
  // at its tip.
  p.Line(11, 81.5, 25, 81.5);
  p.Line(22, 80.5, 25, 81.5);
  p.Line(22, 82.5, 25, 81.5);
  p.CheckBox(4, 86.5, 9, 91.5, p.Ticked("chkChangeOfAddress"));
  p.Font(7.44, false);
  p.TextAt(4, 71, "Make");
  p.TextAt(4, 73.5, "Address");
  p.TextAt(4, 76, "Corrections");
  p.TextAt(4, 78.5, "Here");
  p.TextAt(32, 71, "Name of");
  p.TextAt(31.01, 73.5, "Business");
  p.TextAt(33.5, 78, "Mailing");
  p.TextAt(32.5, 80.5, "Address");
  p.Font(7.44, true);
  UnderlinedLine(p, 11, 85, "Check here");
  UnderlinedLine(p, 11, 88, "if this is a");
  UnderlinedLine(p, 11, 91, "change of");
  UnderlinedLine(p, 11, 94, "address");
}

// ---- H identification block

// Characters first..last of a text in cells of the given width, stepping by `step` from x1.
void CharacterCells(ReturnPage1& p, const std::string& text, size_t first, size_t last, double x1, double width,
                    double step, double y) {
  // Set on each call, since a cross drawn earlier may have left a heavier pen.
  p.t.SetDrawWidth(2);
  for (size_t n = first; n <= last; ++n) {
    // For characters 2 to 9 from x 44 in steps of 8, character 2 stands from 44 to 51 and
    // character 9 from 100 to 107. A text that is too short still gets its lines, with empty
    // cells; characters past `last` are not printed.
    const double left = x1 + static_cast<double>(n - first) * step;
    p.Line(left, y, left + width, y);
    p.CellValue(left, left + width, y, CharacterAt(text, n));
  }
}

// Three rows between y 99 and 130, divided at 110 and 120. The upright lines differ per row: one
// at 108.5 in the first, two at 74 and 131.5 in the second, one at 114.5 in the third.
// PrintIdentificationValues places its values by these same edges.
void PrintIdentificationFrame(ReturnPage1& p) {
  p.t.SetDrawWidth(2);
  p.Box(21.5, 99, 193, 130);
  p.Line(21.5, 110, 193, 110);
  p.Line(21.5, 120, 193, 120);
  p.Line(108.5, 99, 108.5, 109);
  p.Line(74, 110, 74, 120);
  p.Line(131.5, 110, 131.5, 120);
  p.Line(114.5, 120, 114.5, 130);
  p.Font(6.82, false);
  p.TextAt(22.5, 99.5, "DEPARTMENT ID NUMBER", pp::LineEnd::Stay);
  p.PrintFrom(110, "FEDERAL EMPLOYER IDENTIFICATION NUMBER");
  p.TextAt(22.5, 104, "ID #");
  p.TextAt(22.5, 107, "PREFIX");
  p.TextAt(22.5, 111, "DATE OF INCORPORATION OR FORMATION", pp::LineEnd::Stay);
  p.PrintFrom(75, "STATE OF INCORPORATION OR FORMATION", pp::LineEnd::Stay);
  p.PrintFrom(132.5, "FEDERAL PRINCIPAL BUSINESS CODE");
}

void PrintIdentificationValues(ReturnPage1& p) {
  const std::string id = p.TextOf("txtDepartmentIDNumber");
  // The first character of the ID gets a box of its own above PREFIX's line height; characters 2
  // to 9 follow on separate lines from x 44.
  p.Box(35, 102.3, 42, 109.3);
  p.CellValue(35, 42, 109.3, CharacterAt(id, 1));
  CharacterCells(p, id, 2, 9, 44, 7, 8, 109.3);
  // Characters are taken as they stand in the field, so a hyphen would occupy a cell of its own.
  CharacterCells(p, p.TextOf("txtFedEmpIDNo"), 1, 9, 111, 8, 9, 109.3);
  p.CellValue(22.5, 74, 119.3, EnteredDate(p.Named<ui::MaskEdBox>("mskDateOfIncorp")));
  p.CellValue(74, 131.5, 119.3, p.TextOf("txtStateOfIncorporation"));
  CharacterCells(p, p.TextOf("txtFedPrincBusinessCode"), 1, 6, 136, 8, 9, 119.3);
  // The values before this left bold 9 in force, so the small label font has to be chosen again.
  p.Font(6.82, false);
  p.TextAt(22.5, 121, "TRADING AS NAME");
  p.CellValue(21.5, 113, 129.3, p.TextOf("txtTradeName"));
  // The same width as the cross, so a ticked box has its outline and its cross in one weight.
  p.t.SetDrawWidth(4);
  p.CheckBox(115.5, 122.5, 120.5, 127.5, p.Ticked("chkUsePreparer"));
  p.Font(7.44, true);
  p.TextAt(122.5, 122, "Check here if you use a preparer and do not want");
  p.PrintFrom(122.5, "personal property forms mailed to you next year.");
}

// ---- I Section I, officers, directors

// The individual form's question A: whether any business is conducted in the state.
void PrintQuestionA(ReturnPage1& p) {
  p.Font(8.06, false);
  p.TextAt(24, 144, "A.");
  // The label ends at x 80 and the answer line starts at 81, so a longer wording is fitted into
  // the same span and does not move the line.
  p.Justified(29, 144, 80, "Is any business conducted in Varevava?");
  p.Line(81, 146.3, 102, 146.3);
  p.CellValue(81, 102, 146.3, p.Named<ui::ComboBox>("cboYesNoInVarevavaBusi").Text());
  p.Font(6.82, false);
  p.TextAt(85.5, 147, "(Yes or No)");
}

// Heavy rules at y 133 and 165 enclose questions A to C, and item D's heading follows below them.
// The function ends with pen 2 in force, which PrintOfficers and PrintDirectors use for their
// lines.
void PrintSectionIQuestions(ReturnPage1& p) {
  p.t.SetDrawWidth(6);
  p.Line(21.5, 133, 193, 133);
  p.Line(21.5, 165, 193, 165);
  p.t.SetDrawWidth(2);
  p.Font(8.06, true);
  p.TextAt(24, 139, "SECTION I");
  // Without question A its place on the left stays empty; the date began keeps its position from x
  // 115 on the same line in both editions.
  if (p.layout.questionA) PrintQuestionA(p);
  p.Font(8.06, false);
  p.Justified(115, 144, 132, "Date began:");
  p.Line(133, 146.3, 182, 146.3);
  p.CellValue(133, 182, 146.3, EnteredDate(p.Named<ui::MaskEdBox>("mskDateBegan")));
  p.Font(8.06, false);
  p.TextAt(24, 151, "B.");
  p.Justified(29, 151, 83, "Nature of business conducted in Varevava:");
  p.Line(84, 153.7, 168, 153.7);
  // The nature of business may rise up to the date began above it.
  printing::PrintBoldFitted(p.t, 84, 168, 153.7, p.xf(), p.yf(), p.TextOf("txtNatureOfBusiness"), 147.5);
  p.Font(8.06, false);
  p.TextAt(24, 158, "C.");
  p.Justified(29, 158, 127, "Does the business own, lease or use personal property located in Varevava?");
  p.Line(128, 160.3, 154, 160.3);
  p.CellValue(128, 154, 160.3, p.Named<ui::ComboBox>("cboLeaseOwn").Text());
  p.Font(6.82, false);
  p.TextAt(136, 161, "(Yes or No)");
  p.Font(8.06, false);
  p.TextAt(154.5, 158, ". If No, skip SECTION II.");
  p.Font(8.06, true);
  p.TextAt(65, 169, "ONLY CORPORATIONS COMPLETE ITEM D");
  p.Font(8.06, false);
  p.TextAt(24, 178.5, "D.");
  p.TextAt(29, 178.5, "Names and addresses of officers and names of directors (type or print):");
}

struct OfficerLine {
  const char* office;
  double top, edge;     // the office justified from x 24 to its edge
  double nameX, lineY;  // the name's line from nameX to 104, the address's from 113 to 193
};
// The name line starts half a unit after the office's edge: "President " fills 24 to 37 and its
// line begins at 37.5.
constexpr OfficerLine kOfficerLines[] = {
    {"President ", 195, 37, 37.5, 197.5},
    {"Vice-President ", 202.5, 43, 43.5, 205},
    {"Secretary ", 210, 37, 37.5, 212.5},
    {"Treasurer ", 218, 37, 37.5, 220.5},
};

// Draws the four rows from the table, then the names. No pen is set here, so the lines take the
// width the previous section left.
void PrintOfficers(ReturnPage1& p) {
  p.Font(8.06, false);
  p.TextAt(101, 188.5, "OFFICERS");
  p.TextAt(59, 188.5, "Names");
  p.TextAt(147, 188.5, "Addresses");
  for (const OfficerLine& line : kOfficerLines) {
    p.Justified(24, line.top, line.edge, line.office);
    p.Line(line.nameX, line.lineY, 104, line.lineY);
    p.Line(113, line.lineY, 193, line.lineY);
  }
  // These positions repeat nameX and lineY of the first two table rows, so a change to either row
  // has to be made here as well.
  printing::PrintBoldLabel(p.t, 37.5, 197.5, p.xf(), p.yf(), p.TextOf("txtPresident"));
  printing::PrintBoldLabel(p.t, 43.5, 205, p.xf(), p.yf(), p.TextOf("txtVP"));
}

// Both editions get the same ten write-in lines, five on each side; the layout's table decides
// which of them carry names. With the individual form's nine directors the last line on the right,
// at y 272.5, stays blank.
void PrintDirectors(ReturnPage1& p) {
  p.Font(8.06, false);
  for (double y : {240.5, 248.5, 256.5, 264.5, 272.5}) {
    p.Line(24, y, 104, y);
    p.Line(113, y, 193, y);
  }
  p.TextAt(101, 229, "DIRECTORS");
  p.TextAt(59, 231, "Names");
  p.TextAt(147, 231, "Names");
  for (const DirectorLine& line : p.layout.directors) {
    printing::PrintBoldLabel(p.t, line.x, line.y, p.xf(), p.yf(), p.TextOf(line.name));
  }
}

// ---- J, K right edge and edge texts

constexpr double kEdgeCellTops[] = {132.5, 139, 145, 151, 157, 163, 169, 175, 181};
// One top per ID character for the turned texts, as kEdgeCellTops is for the stacked ones. Both
// are indexed by n - 1 for n from 1 to 9 and need nine entries.
constexpr double kTurnedIdTops[] = {133.24, 140.25, 145.86, 151.77, 158.09, 163.80, 170.31, 176.32, 182.33};

// Nine cells for the ID: a box for its first character and eight upright strokes, at tops 139, 145
// and so on to 181, for the others.
void PrintRightEdgeCells(ReturnPage1& p) {
  p.t.SetDrawWidth(2);
  p.Box(200, 131.5, 206, 137.5);
  // The steps are whole numbers, which a double holds exactly, so the comparison includes the
  // stroke at 181.
  for (double top = 139; top <= 181; top += 6) p.Line(200, top, 200, top + 4);
}

// The letters of a text one under another from design y, each after a column step (none: at the
// left edge); a blank leaves an empty line.
void StackText(ReturnPage1& p, double top, std::string_view text, int column) {
  // The cursor is placed once. Each Print then ends its line, which moves down by the height of
  // the current font and returns to the left edge, so the font must be set before the call.
  p.t.SetCurrentX(0);
  p.t.SetCurrentY(top * p.yf());
  for (char letter : text) {
    if (letter == ' ') {
      p.t.Print();
    } else if (column > 0) {
      p.t.PrintItems({pp::Tab(column), std::string(1, letter)});
    } else {
      p.t.Print(std::string(1, letter));
    }
  }
}

void PrintStackedEdgeTexts(ReturnPage1& p) {
  p.t.SetFontBold(true);
  p.t.SetFontSize(10 * p.ff());
  // Columns 0, 3 and 6 keep the three stacked texts beside each other although their heights on
  // the page overlap.
  StackText(p, 102, "DETACH TOGETHER PAGES 1-4 AT PERFORATION", 0);
  StackText(p, 105, "INCLUDE DEPARTMENT ID NUMBER ON CHECK", 3);
  StackText(p, 125, "PLEASE STAPLE CHECK HERE", 6);
  p.TextAt(199, 125, "ID #");
  const std::string id = p.TextOf("txtDepartmentIDNumber");
  // CharacterAt counts from 1 and the table from 0. An ID shorter than nine characters prints
  // nothing in the remaining cells.
  for (size_t n = 1; n <= 9; ++n) p.TextAt(201.5, kEdgeCellTops[n - 1], CharacterAt(id, n));
  p.t.SetFontBold(false);
}

// Where a turned text goes: the angle in degrees, the position and letter height in design
// millimetres.
struct TurnedText {
  double angle, x, y, height;
};

void Turned(ReturnPage1& p, std::string_view text, const TurnedText& at) {
  const double dpiX = PrinterDpiX(p.t), dpiY = PrinterDpiY(p.t);
  // Turned texts are placed in device pixels, so each axis uses its own resolution and page
  // factor, while the height takes the font factor. At 600 dpi and factors of 1, the first ID
  // character at (205.12, 133.24) with height 5.01 goes to pixel (4845, 3147) with height 118.
  printing::PrintRotatedText(p.t, text, DevicePixels(at.x, kMmPerInch, dpiX, p.xf()),
                             DevicePixels(at.y, kMmPerInch, dpiY, p.yf()),
                             DevicePixels(at.height, kMmPerInch, dpiX, p.ff()), at.angle);
}

void PrintTurnedEdgeTexts(ReturnPage1& p) {
  const std::string id = p.TextOf("txtDepartmentIDNumber");
  // Each character is turned and placed separately, because its position has to match the cell
  // drawn for it by PrintRightEdgeCells.
  for (size_t n = 1; n <= 9; ++n) Turned(p, CharacterAt(id, n), {270, 205.12, kTurnedIdTops[n - 1], 5.01});
  Turned(p, "Department ID Number Here", {270, 203.57, 78.14, 4.09});
  Turned(p, "Type or Print", {270, 207.38, 78.14, 4.09});
  Turned(p, "ID # PREFIX", {270, 208.88, 129.73, 2.72});
  Turned(p, "DETACH TOGETHER PAGES 1-4 AT PERFORATION", {90, 2.50, 220.90, 4.09});
  Turned(p, "INCLUDE DEPARTMENT ID NUMBER ON CHECK", {90, 6.01, 219.40, 4.09});
  Turned(p, "PLEASE STAPLE CHECK HERE", {90, 9.52, 204.37, 4.09});
  // The page ends with plain Arial 10 on the target, whatever font the turned texts used.
  p.t.SetFontName("Arial");
  p.t.SetFontSize(10 * p.ff());
  p.t.SetFontBold(false);
}

// The order carries state as well as layout: PrintOfficers and PrintDirectors set no pen of their
// own and rely on the width 2 from PrintSectionIQuestions, so a section inserted between them must
// leave that width in force.
void DrawReturnPage1(ReturnPage1& p, bool stacked) {
  PrintYearAndDateReceived(p);
  PrintCheckOneTab(p);
  PrintBusinessTypes(p);
  PrintAddressCorrections(p);
  PrintIdentificationFrame(p);
  PrintIdentificationValues(p);
  PrintSectionIQuestions(p);
  PrintOfficers(p);
  PrintDirectors(p);
  // PrintKpwMark takes its size as given, so the font factor is applied here.
  PrintKpwMark(p.t, 6.2 * p.ff());
  PrintRightEdgeCells(p);
  if (stacked) {
    PrintStackedEdgeTexts(p);
  } else {
    PrintTurnedEdgeTexts(p);
  }
}

// Transparent text comes first, so that printing over lines and boxes does not blank them out.
void DrawPage(ReturnPage1& p, bool stacked) {
  printing::MakeTextTransparent(p.t);
  StartAtTop(p);
  PrintAgencyBlock(p);
  // This blank line moves nothing on the page, since StartAtTop sets the cursor anew right after
  // it.
  p.t.Print();
  // The original walked the completed-returns list here, opening and clearing each return, and
  // showed the preview; the page is drawn from the open return instead.
  StartAtTop(p);
  // Lands on the same spot as the first agency block, because StartAtTop has restored both font
  // and cursor.
  PrintAgencyBlock(p);
  PrintTitle(p);
  DrawReturnPage1(p, stacked);
}

// The window and the rotation choice are fetched before DrawReportingErrors starts, so a failure
// there goes to the caller; a failure inside DrawPage is reported as a print error.
void PrintOldReturnPage1(Program& program, PrintTarget& target, const OldReturnPage1Layout& layout) {
  const printing::FormPage start = printing::BeginFormPage(target, printing::PortraitPage());
  const ui::Form& form = program.Windows().WindowAs<ui::Form>("frmPage1");
  // The inner braces fill the base drawing kit and then fontScale, which takes the page's font
  // factor so that sizes passed to Font shrink or grow with the page.
  ReturnPage1 page{{{target, start}, start.factors.font}, form, layout, program.Deployment};
  const bool stacked = DoNotRotatePrint(program);
  printing::DrawReportingErrors(program.ui(), kOldReturnPage1ErrorWhat, [&] { DrawPage(page, stacked); });
}

}  // namespace

// The call with three arguments picks the file's internal overload, so this does not call itself.
void PrintOldReturnPage1(Program& program, PrintTarget& target) { PrintOldReturnPage1(program, target, kForm1Layout); }

void PrintIndividualOldReturnPage1(Program& program, PrintTarget& target) {
  PrintOldReturnPage1(program, target, kForm2Layout);
}

}  // namespace varno::superseded
