/*
 * Draws a depreciation schedule with its exemption boxes and notes on the upper part of a page and
 * a disposal and transfer reconciliation below it. The entry point measures the target, reads one
 * option from the print dialog and gathers everything into a page object whose helpers turn design
 * millimetres into target positions. Tables of line records pair label positions with grid rows,
 * and the section functions walk them to fetch amounts from the window's two grids. Font, bold and
 * draw width stay on the target between sections, so several of them rely on what the one before
 * has set.
 */
#include "superseded/form4bc.h"

#include <array>
#include <string>
#include <vector>

#include "corporate/windows/frm4B4C.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "shell/program.h"
#include "shell/tax_year.h"
#include "superseded/old_page_writer.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;
using corporate::frm4B4C;

// Width and height that the coordinates below are written for; the page factors stretch or shrink
// them to the target.
constexpr printing::DesignFrame kForm4B4CFrame{209, 260};
// Subtracted from both printable dimensions, so a width of 210.5 mm matches the frame's 209.
constexpr double kSlack = 1.5;
// In points, before the y factor is applied.
constexpr double kNoteLetterSize = 4.5;
// "NONE" and twelve blanks: the word ends twelve blank widths before the column's edge.
constexpr std::string_view kNone = "NONE            ";

// Adds to the shared writer the helpers this form repeats. The window is held by reference and
// must outlive the page; the dialog's option is a copy taken before drawing starts.
struct Form4B4CPage : OldPageWriter {  // font sizes times the y factor
  frm4B4C& form;
  bool printWithoutNone;

  // A text from design x staying on the line, at the current size.
  void OnLine(double x, std::string_view text) { PrintFrom(x, text, pp::LineEnd::Stay); }
  // The small bold letter of a note, raised after the text before it.
  void NoteLetter(std::string_view letter, pp::LineEnd end = pp::LineEnd::NewLine) {
    const bool bold = t.FontBold();
    const double size = t.FontSize();
    t.SetFontBold(true);
    t.SetFontSize(kNoteLetterSize * yf());
    t.Print(letter, end);
    t.SetFontBold(bold);
    t.SetFontSize(size);
  }
  // Spreads one line of text between x and rightEdge. Both are design positions; the right edge is
  // scaled here because PrintJustifiedLine is given no factors.
  void Justified(double x, double top, double rightEdge, std::string_view text) {
    t.SetCurrentX(x * xf());
    t.SetCurrentY(top * yf());
    printing::PrintJustifiedLine(t, rightEdge * xf(), text);
  }
  // Takes unscaled design positions and hands the factors on. Column comes before row, as in the
  // grid's own GetText.
  void Amount(ui::Grid& grid, int col, int row, double right, double lowerEdge) {
    printing::PrintBoldGridCellRight(t, right, lowerEdge, xf(), yf(), grid, col, row);
  }
  // An amount that reads "NONE" when its cell is empty and the dialog asks for it.
  void AmountOrNone(ui::Grid& grid, int col, int row, double right, double lowerEdge) {
    // Just an empty string counts as empty: a cell holding "0" prints as it stands. With
    // printWithoutNone set, an empty cell goes through Amount like a filled one.
    if (grid.GetText(col, row).empty() && !printWithoutNone) {
      printing::PrintBoldRightAligned(t, right, lowerEdge, xf(), yf(), kNone);
      return;
    }
    Amount(grid, col, row, right, lowerEdge);
  }
};

// ---- heading

void PrintFormBox(Form4B4CPage& p) {
  p.t.SetDrawWidth(8);
  p.Box(175, 1, 208, 21.5);
  // Raised after the box is drawn, so the rule under the year is heavier than the box around it.
  p.t.SetDrawWidth(10);
  p.Font(20, true);
  p.CentredAt(175, 208, 1, YearText());
  p.Line(179, 9.5, 204, 9.5);
  p.t.SetDrawWidth(1);
  p.Font(12, true);
  p.CentredAt(175, 208, 12.5, "Form 4B & 4C");
}

void PrintForm4BHeading(Form4B4CPage& p) {
  p.Font(22, true);
  p.TextAt(50, 3.5, "Depreciation Schedule");
  p.Font(8, true);
  p.TextAt(14, 5.5, "Varevava Form 4B");
  p.Font(8.5, true);
  // Ends at 98.5, a little short of the date's line, which starts at 102.
  p.Justified(50, 17.5, 98.5, "PROPERTY IN VAREVAVA AS OF");
  p.t.SetFontBold(false);
  p.t.SetDrawWidth(2);
  // The two slashes rise from 118.8 and 136.5, which are also the edges between the month, day and
  // year bands passed to PrintDateParts below.
  p.Line(118.8, 20, 120, 16);
  p.Line(136.5, 20, 138, 16);
  p.Line(102, 20, 154.5, 20);
  PrintDateParts(p, p.form.mskDepreciationDate, {Band{102, 118.8}, {118.8, 136.5}, {136.5, 154.5}}, 20, 9 * p.ff());
}

// ---- Form 4B table

void PrintForm4BFrame(Form4B4CPage& p) {
  p.Font(7.6, false);
  p.t.SetDrawWidth(2);
  p.Box(14, 28.6, 194.6, 94.5);
  // Covers the third and fourth grid columns of the Land line, for which Form4BLines lists just
  // columns 2 and 5.
  p.Panel(107, 36.5, 165.5, 42.3);
  p.Line(14, 94.2, 14, 129.2);
  for (double x : {77.8, 107.0}) p.Line(x, 28.6, x, 110);
  for (double x : {136.1, 165.5}) p.Line(x, 28.6, x, 94.5);
  p.Line(194.6, 110, 194.6, 129.2);
  // Short sides for the "EXEMPTION CLAIMED" caption; PrintExemptionLines draws the rule that joins
  // them at 113.9.
  for (double x : {86.8, 126.2}) p.Line(x, 110, x, 114);
  // In Windows GDI a dashed pen shows dashes only at width 1, so the width drops before the style
  // changes. Both are put back afterwards, since later sections draw with them.
  p.t.SetDrawWidth(1);
  p.t.SetDrawStyle(pp::vbDash);
  p.Line(107, 113.9, 107, 129.2);
  p.t.SetDrawStyle(pp::vbSolid);
  p.t.SetDrawWidth(2);
  p.Line(14, 36.5, 194.6, 36.5);
}

// Columns of Form 4B: grid column and the x its amount ends against.
constexpr double kForm4BRights[] = {107, 136, 165.5, 194.6};  // grid columns 2 to 5

// One printed line: where its label goes, which grid row feeds it, which grid columns hold an
// amount and where its lower rule lies.
struct Form4BLine {
  const char* number;  // null: the label is the grid's own caption
  double top;
  const char* text;
  int gridRow;
  std::vector<int> cols;
  double lowerEdge;
};

const std::vector<Form4BLine>& Form4BLines() {
  static const std::vector<Form4BLine> lines = {
      {"1.", 38, "Land", 2, {2, 5}, 42.3},
      {"2.", 44, "Building", 3, {2, 3, 4, 5}, 48.5},
      {"3.", 49.5, "Leasehold Improvements", 4, {2, 3, 4, 5}, 54.7},
      {"4.", 56, "Transportation Equipment", 5, {2, 3, 4, 5}, 63.5},
      {"5.", 64.5, "Transportation Equipment", 6, {2, 3, 4, 5}, 71.1},
      {"6.", 72.5, "Furniture & Fixtures", 7, {2, 3, 4, 5}, 77},
      {"7.", 78.5, "Machinery & Equipment", 8, {2, 3, 4, 5}, 82.8},
      {nullptr, 84.5, nullptr, frm4B4C::k4BLastLineRow, {2, 3, 4, 5}, 88.5},
  };
  return lines;
}

void PrintForm4BLabel(Form4B4CPage& p, const Form4BLine& line) {
  p.Font(7.6, false);
  // Column 1 of the grid supplies the whole label, printed from 16.5, where the other lines put
  // their number.
  if (line.number == nullptr) {
    p.TextAt(16.5, line.top, p.form.grdForm4B.GetText(1, line.gridRow));
    return;
  }
  // Keeps the line open, so the text from x 20 lands at the same height as its number.
  p.TextAt(16.5, line.top, line.number, pp::LineEnd::Stay);
  p.PrintFrom(20, line.text);
  // Grid rows 5 and 6 carry the same text, and the second label line tells them apart. Its
  // position is fixed here and not in the table, so moving either line means changing both places.
  if (line.gridRow == 5) {
    p.TextAt(20, 59.5, "(Registered) ", pp::LineEnd::Stay);
    p.NoteLetter("A");
  } else if (line.gridRow == 6) {
    p.Font(7, false);
    p.TextAt(17, 68, "(Not Registered and Interchangeable Registrations)");
  }
}

void PrintForm4BLines(Form4B4CPage& p) {
  ui::Grid& grid = p.form.grdForm4B;
  for (const Form4BLine& line : Form4BLines()) {
    PrintForm4BLabel(p, line);
    // Set in each round, after the label, so the rule's width does not depend on what printing the
    // label or the previous amounts left behind.
    p.t.SetDrawWidth(2);
    p.Line(14, line.lowerEdge, 194.6, line.lowerEdge);
    // The column less 2 is the index of the right edge: Land's columns 2 and 5 end at 107 and
    // 194.6.
    for (int col : line.cols) p.Amount(grid, col, line.gridRow, kForm4BRights[col - 2], line.lowerEdge);
  }
  // Line 9, the totals.
  p.Font(7.6, false);
  p.TextAt(16.5, 89.5, "9.", pp::LineEnd::Stay);
  p.Font(8, false);
  p.OnLine(20, "Totals: ");
  p.NoteLetter("B");
  // Of the totals just this column can read "NONE"; the other three are handed to Amount even when
  // empty.
  p.AmountOrNone(grid, 2, frm4B4C::k4BTotalRow, 107, 94.2);
  for (int col = 3; col <= 5; ++col) p.Amount(grid, col, frm4B4C::k4BTotalRow, kForm4BRights[col - 2], 94.2);
}

void PrintExpensedAndExempt(Form4B4CPage& p) {
  ui::Grid& grid = p.form.grdForm4B;
  p.Line(14, 103, 107, 103);
  p.AmountOrNone(grid, 2, 12, 107, 103);
  // Amounts are printed bold, so the label font is chosen again after each one.
  p.Font(7.6, false);
  p.TextAt(15, 95, "10.", pp::LineEnd::Stay);
  p.OnLine(20, "Expensed Property");
  p.PrintFrom(45, "(Not Reported on");
  p.TextAt(45, 98.5, "Depreciation Schedule) ", pp::LineEnd::Stay);
  p.NoteLetter("C");
  p.Line(77.8, 110, 194.6, 110);
  p.AmountOrNone(grid, 2, 13, 107, 110);
  p.Font(7.6, false);
  p.TextAt(15, 103.5, "11.", pp::LineEnd::Stay);
  p.OnLine(20, "Exempt Personal Property ");
  // The line stays open here: the words that follow continue after the raised letter in the font
  // NoteLetter has restored.
  p.NoteLetter("D", pp::LineEnd::Stay);
  p.t.Print(" (included in line 9");
  p.TextAt(20, 106, "above and not reported on the return.)");
}

// ---- exemption claimed

void PrintExemptionLines(Form4B4CPage& p) {
  // Rules under the three captions that PrintForm4BColumnHeadings prints later; the outer two
  // share their end positions with the justified texts there.
  p.Line(37.5, 113.9, 63, 113.9);
  p.Line(86.8, 113.9, 126.2, 113.9);
  p.Line(145, 113.9, 165.5, 113.9);
  p.Line(36.7, 127, 103.5, 127);
  p.Font(7.6, true);
  // The chosen entry is centred on the rule drawn just before, with the same ends and height.
  printing::PrintCenteredFitted(p.t, 36.7, 103.5, 127, p.xf(), p.yf(), p.form.cboSpecifyTypeOfOrganization.Text());
  p.Line(156, 127, 192.5, 127);
  // Smaller than the organization's text because this band is 36.5 mm wide against 66.8.
  p.Font(6, true);
  printing::PrintCenteredFitted(p.t, 156, 192.5, 127, p.xf(), p.yf(), p.form.cboSpecifyTypeOfProperty.Text());
  p.t.SetFontBold(false);
  // The foot of the exemption area, where the side lines from PrintForm4BFrame end.
  p.Line(14, 129.2, 194.6, 129.2);
  p.t.SetDrawWidth(1);
}

// Also prints the three captions of the exemption area, whose rules are already in place.
void PrintForm4BColumnHeadings(Form4B4CPage& p) {
  p.Font(8, false);
  // Both lines of a heading have their own x, which is how words of different length are centred
  // over one column.
  struct Heading {
    double x1;
    const char* first;
    double x2;
    const char* second;
  };
  const Heading headings[] = {{87.5, "TOTAL", 88, "COST"},
                              {111, "DEPRECIATION", 114, "THIS YEAR"},
                              {140, "ACCUMULATED", 140, "DEPRECIATION"},
                              {176, "BOOK", 175.2, "VALUE"}};
  for (const Heading& h : headings) {
    p.TextAt(h.x1, 29.5, h.first);
    p.TextAt(h.x2, 32, h.second);
  }
  p.Font(7.6, false);
  p.Justified(37.5, 111, 63, "Type of Organization");
  p.Font(8, false);
  p.TextAt(92, 111, "EXEMPTION CLAIMED");
  p.Font(7.6, false);
  p.Justified(145, 111, 165.5, "Type of Property");
}

// Caption and box are placed separately, and the control is named by a pointer to member, so the
// table needs no open window. A null noteLetter means that no note belongs to the caption.
struct ExemptionBox {
  const char* caption;
  double captionX, captionTop;
  double x1, y1, x2, y2;
  ui::CheckBox frm4B4C::*box;
  const char* noteLetter = nullptr;
};
const ExemptionBox kExemptionBoxes[] = {
    {"Charitable", 25, 117, 20, 116.5, 23, 119, &frm4B4C::cboCharitable},
    {"Educational", 25, 121, 20, 120.2, 23, 122.8, &frm4B4C::cboEducational},
    {"Other", 25, 125, 20, 124, 23, 126.5, &frm4B4C::cboOther},
    {"Religious", 63, 117, 58, 116.5, 61, 119, &frm4B4C::cboReligious},
    {"Veterans", 63, 121, 58, 120.2, 61, 122.8, &frm4B4C::cboVeterans},
    {"Vehicles (Registered)", 113.5, 117, 109.5, 116.5, 112.5, 119, &frm4B4C::cboVehiclesRegistered},
    {"Aircraft", 113.5, 121, 109.5, 120.2, 112.5, 122.8, &frm4B4C::cboAircraft},
    {"Rental Heavy Equipment", 113.5, 125, 109.5, 124, 112.5, 126.5, &frm4B4C::cboRentalHeavyEquipment, "E"},
    {"Other", 149, 125, 145.5, 125, 148.5, 127.5, &frm4B4C::cboOther2},
    {"Farming Implements (Farmers Only)", 130.5, 121, 126, 120.2, 129, 122.8, &frm4B4C::cboFarming},
    {"Vessels (under 100 ft)", 147, 117, 143, 116.5, 146, 119, &frm4B4C::cboVessels},
};

void PrintExemptionBoxes(Form4B4CPage& p) {
  for (const ExemptionBox& box : kExemptionBoxes) {
    p.Font(7.6, false);
    // With a note the caption keeps the line open so that the letter can follow it; otherwise the
    // caption ends its line itself.
    if (box.noteLetter != nullptr) {
      p.TextAt(box.captionX, box.captionTop, box.caption, pp::LineEnd::Stay);
      p.NoteLetter(box.noteLetter);
    } else {
      p.TextAt(box.captionX, box.captionTop, box.caption);
    }
    // Just vbChecked marks the box; a greyed check box prints like an empty one.
    p.AnswerBox(box.x1, box.y1, box.x2, box.y2, (p.form.*box.box).Value() == ui::vbChecked);
  }
  // Small print directly beneath the two rules at 127 that carry the type of organization and the
  // type of property.
  p.Font(5, false);
  p.TextAt(66.5, 127.1, "SPECIFY");
  p.TextAt(170, 127.1, "SPECIFY");
}

// ---- notes A to E

void PrintForm4BNotes(Form4B4CPage& p) {
  // The notes are broken into lines by hand, 3 mm apart from 132 to 156, so a longer wording needs
  // its break moved and the lines below it shifted.
  p.Font(7, false);
  p.TextAt(14, 132, "A.");
  p.Justified(18, 132, 203.2,
              "Vehicles with Interchangeable Registrations (dealer, recycler, finance company, special mobile "
              "equipment, and transporter plates) are to be reported on line 5.");
  // Where PrintFrom follows, the letter must keep the line open. After "A." and "D." it need not,
  // because Justified sets its own position.
  p.TextAt(14, 135, "B.", pp::LineEnd::Stay);
  p.PrintFrom(18, "Total line must equal Line 10 on the Balance Sheet Form 4A.");
  p.TextAt(14, 138, "C.", pp::LineEnd::Stay);
  p.PrintFrom(18,
              "Include all expensed property located in Varevava not reported on the Depreciation Schedule Form 4B.");
  p.TextAt(14, 141, "D.");
  p.Justified(18, 141, 196,
              "If exempt property is owned check the appropriate boxes under line 11. Exempt organizations need to "
              "provide written justification for the");
  p.TextAt(18, 144,
           "claimed exemption with the return. Organizations required to file IRS Form 990 should also submit a copy "
           "of the latest available filing.");
  p.TextAt(14, 147, "E.", pp::LineEnd::Stay);
  p.OnLine(18, "For Rental Heavy Equipment Only - An entity must meet ");
  // Underlines the one word: the line is printed in three pieces, and the underline is switched
  // off before the last.
  p.t.SetFontUnderline(true);
  p.t.Print("all", pp::LineEnd::Stay);
  p.t.SetFontUnderline(false);
  printing::PrintFittedToSheet(p.t,
                               " of the following provisions: 1) largest segment of its total receipts is from the "
                               "short-term lease or rental of");
  p.TextAt(18, 150,
           "heavy equipment at retail without operators; 2) it must be defined under Code 532412 of the North "
           "American Industry Classification System; 3) the property must");
  p.TextAt(18, 153,
           "meet the definition of heavy equipment property in \u00a7 9-609(D)(5) of the Political Subdivisions "
           "Article and 4) the lease or rental of the heavy equipment property");
  p.TextAt(18, 156, "is for a period of 365 days or less.");
  // A heavier rule that parts Form 4B and its notes from Form 4C below.
  p.t.SetDrawWidth(3);
  p.Line(14, 159, 203.4, 159);
}

// ---- Form 4C

constexpr double kForm4CRights[] = {86.5, 116, 145, 174.3, 203.4};  // grid columns 2 to 6

// A label may take several lines, each with its own top; the number goes beside the first, so
// texts must not be empty.
struct Form4CLine {
  const char* number;
  std::vector<std::pair<double, const char*>> texts;  // label lines: top and text at x 20
  int gridRow;
  double lowerEdge;
};

const std::vector<Form4CLine>& Form4CLines() {
  static const std::vector<Form4CLine> lines = {
      {"1.", {{181.5, "Furniture, Fixtures, Tools"}, {185, "Machinery and"}, {189, "Equipment"}}, 2, 192.5},
      {"2.", {{194.1, "Motor Vehicles"}}, 3, 198.5},
      {"3.", {{200, "Manufacturing/R&D Equip."}}, 4, 204.1},
      {"4.", {{205.5, "Leased Property"}}, 6, 210},
      {"5.", {{211.5, "Totals"}}, frm4B4C::k4CTotalRow, 215.8},
  };
  return lines;
}

void PrintForm4CFrame(Form4B4CPage& p) {
  p.Font(8, false);
  p.TextAt(14, 160.5, "Varevava Form 4C");
  p.Font(13, true);
  p.CentredAt(30, 189, 160.5, "DISPOSAL AND TRANSFER RECONCILIATION");
  p.t.SetFontBold(false);
  p.t.SetDrawWidth(2);
  p.Box(14, 167.5, 203.4, 215.8);
  // The last four rules are also the right edges of amount columns 2 to 5, while the frame itself
  // closes column 6 at 203.4.
  for (double x : {55.9, 86.5, 116.0, 145.0, 174.3}) p.Line(x, 167.5, x, 215.8);
  p.Line(14, 180.5, 203.4, 180.5);
}

void PrintForm4CLines(Form4B4CPage& p) {
  ui::Grid& grid = p.form.grdDisposal;
  for (const Form4CLine& line : Form4CLines()) {
    p.Font(7.6, false);
    // Printed at the top of the first label line; the loop then sets that same y again for the
    // text.
    p.TextAt(16.5, line.texts.front().first, line.number, pp::LineEnd::Stay);
    for (const auto& [top, text] : line.texts) p.TextAt(20, top, text);
    const bool totals = line.gridRow == frm4B4C::k4CTotalRow;
    // The totals need no rule of their own: their lower edge, 215.8, is the bottom of the frame.
    if (!totals) p.Line(14, line.lowerEdge, 203.4, line.lowerEdge);
    for (int col = 2; col <= 6; ++col) {
      // "NONE" can appear in one cell of this table, the totals row's balance column; elsewhere an
      // empty cell goes straight to Amount.
      if (totals && col == frm4B4C::k4CBalanceCol) {
        p.AmountOrNone(grid, col, line.gridRow, kForm4CRights[col - 2], line.lowerEdge);
      } else {
        p.Amount(grid, col, line.gridRow, kForm4CRights[col - 2], line.lowerEdge);
      }
    }
  }
}

// A year printed as a number: with the blank of its sign before it.
std::string AsNumber(const std::string& year) { return " " + year; }

void PrintForm4CColumnHeadings(Form4B4CPage& p) {
  p.t.SetDrawWidth(1);
  p.Font(8, false);
  // Used for the opening balance and the three movement columns; the closing balance at the right
  // takes the tax year itself.
  const std::string prior = AsNumber(PriorYearText());
  p.TextAt(64.5, 168.5, "BALANCE");
  p.TextAt(64.5, 171.6, "January1,");
  p.TextAt(66, 175.6, prior);
  p.TextAt(91, 168.5, "ACQUISITIONS");
  p.TextAt(97, 171.6, "during");
  p.TextAt(97, 175.6, prior);
  p.TextAt(120, 168.5, "TRANSFERS IN");
  p.TextAt(125, 171.6, "during ");
  p.TextAt(125, 175.6, prior);
  p.Font(5, false);
  // The small asterisk refers to the note that PrintForm4CInstructions prints beneath the table.
  p.TextAt(147, 168.5, "*", pp::LineEnd::Stay);
  p.Font(8, false);
  p.t.Print("TRANSFERS OUT");
  p.TextAt(149, 171.6, "& DISPOSALS");
  p.Font(7, false);
  // No y is given here: "during" and the year below it follow from the line before, at the spacing
  // of the text just printed.
  p.PrintFrom(154, "during");
  p.PrintFrom(153.5, prior);
  p.Font(8, false);
  p.TextAt(182, 168.5, "BALANCE");
  p.TextAt(182, 171.6, "January 1,");
  p.TextAt(183.5, 175.6, AsNumber(YearText()));
}

void PrintForm4CInstructions(Form4B4CPage& p) {
  p.Font(7.6, false);
  p.TextAt(14, 220.5,
           "This section must be completed by those businesses which transferred or disposed of personal property "
           "located in Varevava during the prior year.");
  p.Justified(14, 224, 203.4,
              "Property \"Transferred In\" from locations outside Varevava, property acquired and property \"Disposed "
              "Of\" or \"Transferred Out\" during the prior year ");
  p.TextAt(14, 227, "must be reported above and reconciled with the totals from last year's return.");
  p.Font(5, false);
  p.TextAt(14, 232, "*", pp::LineEnd::Stay);
  p.Font(7.6, false);
  // Called directly and not through Justified, because the text has to begin where the asterisk
  // ended.
  printing::PrintJustifiedLine(p.t, 203.4 * p.xf(),
                               "If transfers out and disposals made during the prior year are more than $200,000 or "
                               "greater than 50% of the total property reported as of");
  p.PrintFrom(14, "January 1st of the prior year, complete the information below.");
}

void PrintTransfersAndDisposals(Form4B4CPage& p) {
  frm4B4C& w = p.form;
  p.t.SetDrawWidth(2);
  p.Box(14, 240, 205, 259);
  p.Line(70, 240, 70, 259);
  // Divides just the lower row, manner of disposal from buyer; the city in the row above may
  // therefore reach to 142.
  p.Line(137.5, 249.5, 137.5, 259);
  // Prints one entry centred between x1 and x2 on the lower edge y. Weight and size are set on
  // every call, so a size changed to fit a long entry does not affect the next.
  const auto detail = [&](double x1, double x2, double y, std::string_view text) {
    p.t.SetFontBold(true);
    p.t.SetFontSize(9 * p.ff());
    printing::PrintCenteredFitted(p.t, x1, x2, y, p.xf(), p.yf(), text);
  };
  // ClipText leaves out the mask's literal characters, so it shows whether a date was typed; the
  // formatted text could carry separators even for a blank date.
  if (!w.mskDateOfDisposal.ClipText().empty()) detail(40, 70, 259, w.mskDateOfDisposal.FormattedText());
  detail(70, 137.5, 259, w.txtMannerDisposal.Text());
  detail(137.5, 205, 259, w.txtNameOfBuyer.Text());
  if (!w.mskDateOfTransfer.ClipText().empty()) detail(40, 70, 249.5, w.mskDateOfTransfer.FormattedText());
  detail(78, 142, 249.5, w.txtCity.Text());
  detail(153, 205, 249.5, w.txtState.Text());
  // Must come before the row rule and the two captions, which would vanish under the grey. The
  // entries printed earlier start at 40 or further right, clear of its edge at 38. BoxFilled takes
  // scaled positions.
  p.t.BoxFilled(14 * p.xf(), 240 * p.yf(), 38 * p.xf(), 259 * p.yf(), kPanelGrey);
  p.Line(14, 249.5, 205, 249.5);
  p.Font(9, true);
  p.TextAt(16, 243.7, "TRANSFERS");
  p.TextAt(16, 253, "DISPOSALS");
  p.Font(7.6, false);
  p.t.SetDrawWidth(1);
  // Keeps the line open so that the question at 71.5 shares its height; the other captions of this
  // block are paired the same way.
  p.TextAt(40, 241, "Date of transfer:", pp::LineEnd::Stay);
  p.PrintFrom(71.5, "Location where transferred?");
  p.TextAt(71.5, 246.5, "City:", pp::LineEnd::Stay);
  p.PrintFrom(144, "State:");
  p.TextAt(40, 250.5, "Date of disposal:", pp::LineEnd::Stay);
  p.PrintFrom(71.5, "Manner of disposal? (sale, junked, donation, etc.)", pp::LineEnd::Stay);
  p.PrintFrom(139, "Name of buyer? (For Sales Only)");
}

// Draws from top to bottom, except that captions and boxes of the exemption area follow its rules.
// PrintExpensedAndExempt, for one, sets no draw width and uses the one PrintForm4BLines left.
void DrawForm4B4C(Form4B4CPage& p) {
  p.t.SetCurrentX(0);
  p.t.SetCurrentY(0);
  p.t.SetFontName("Arial");
  p.t.SetDrawWidth(8);
  // Lets rules and the grey panels show through behind the text printed over them.
  printing::MakeTextTransparent(p.t);
  PrintFormBox(p);
  PrintForm4BHeading(p);
  PrintForm4BFrame(p);
  PrintForm4BLines(p);
  PrintExpensedAndExempt(p);
  PrintExemptionLines(p);
  PrintForm4BColumnHeadings(p);
  PrintExemptionBoxes(p);
  PrintForm4BNotes(p);
  PrintForm4CFrame(p);
  PrintForm4CLines(p);
  PrintForm4CColumnHeadings(p);
  PrintForm4CInstructions(p);
  PrintTransfersAndDisposals(p);
  PrintKpwMark(p.t, 6.2 * p.ff());
}

}  // namespace

void PrintForm4B4C(Program& program, PrintTarget& target) {
  // Needed before the measuring below, since the page size is read in the target's current unit.
  target.SetScaleMode(pp::vbMillimeters);
  const printing::FormPage start{
      printing::ComputeFactors(target.ScaleWidth() - kSlack, target.ScaleHeight() - kSlack, kForm4B4CFrame), {}};
  // Any state other than unchecked, greyed included, suppresses the word "NONE".
  const bool printWithoutNone = printing::frmVARNO::Of(program).chkblankform.Value() != ui::vbUnchecked;
  Form4B4CPage page{
      {{target, start}, start.factors.y}, program.Windows().WindowAs<frm4B4C>("frm4B4C"), printWithoutNone};
  printing::DrawReportingErrors(program.ui(), kForm4B4CErrorWhat, [&] { DrawForm4B4C(page); });
}

}  // namespace varno::superseded
