/*
 * Draws one portrait page with questions 5 to 10 of Form 1, taking its values from several
 * corporate windows. PrintSD1Page sets up the page, then runs the helpers from top to bottom on
 * one shared Sd1Page, which carries the target, the scale factors and the source window. Most
 * positions are fixed design coordinates that the writer scales. Font and current position live in
 * the target and pass from one helper to the next, so the order of calls matters, above all where
 * text is continued on an open line or a total is placed beside it.
 */
#include "superseded/sd1_page_printer.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage4.h"
#include "corporate/windows/note_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "printing/page_drawing.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;

// Ladder steps of the page.
constexpr int kHeadingSize = 18;  // 11.16 pt
// A ladder step is worth 0.62 pt, so 15 steps give 9.3 pt.
constexpr int kTitleSize = 15;    // 9.3 pt: question titles and labels
constexpr int kColumnSize = 13;   // 8.06 pt: question-5 headings, question-8 year labels
constexpr int kNarrowSize = 10;   // 6.2 pt: question-8 column headings
constexpr double kCellSize = 9;   // grid cells and the question 9 and 10 totals, whatever the factors
constexpr double kFooterSize = 8.5;
constexpr int kRulePen = 4;

// The page writer plus what the questions read. It holds references, so it is meant to live only
// as long as one drawing run.
struct Sd1Page : printing::FormPageWriter {
  Program& program;
  corporate::frmPage4& page4;
  bool printWithoutNone;

  // Turns bold off again but leaves the title size set, so text that needs another size must call
  // Font first.
  void Title(double y, std::string_view text) {
    Font(kTitleSize, true);
    TextAt(9, y, text);
    t.SetFontBold(false);
  }
  void Cell(platform::ui::Grid& grid, int col, int row, double x1, double x2, double lineY) {
    printing::PrintGridCell(t, "RIGHT", kCellSize, true, x1, x2, lineY, xf(), yf(), grid, col, row);
  }
  // The fill works on the window's own box and has to come before FormattedText, so that the
  // printed text reflects it.
  std::string Amount(platform::ui::MaskEdBox& box) {
    printing::ZeroFillIfEmpty(box, printWithoutNone);
    return box.FormattedText();
  }
};

// The year labels: the seven years before the tax year, then the eighth.
std::string YearBefore(int years) { return std::to_string(kTaxYear - years); }

// ---- heading

void PrintHeading(Sd1Page& p) {
  // Stay keeps the line open, so that AfterText can give the x where the label ended; the rule and
  // the ID then start 1 past it, however wide the font runs.
  p.TextAt(17, 9, "Varevava Dept# ", pp::LineEnd::Stay);
  const double idLeft = p.AfterText(1);
  p.Line(idLeft, 12.5, 100, 12.5);
  printing::PrintBoldLabel(p.t, idLeft, 12.5, p.xf(), p.yf(),
                           corporate::frmPage1::Of(p.program).txtDepartmentIDNumber.Text());
  p.Font(kHeadingSize, true);
  p.TextAt(160, 7, "Year", pp::LineEnd::Stay);
  p.t.SetFontUnderline(true);
  // No y is passed: the year follows on the line that "Year" left open.
  printing::PrintCenteredBetween(p.t, 170, 190, p.xf(), std::to_string(kTaxYear));
  p.t.SetFontBold(false);
  p.t.SetFontUnderline(false);
  printing::PrintCenteredBetween(p.t, 170, 190, p.xf(), "Form 1");
}

// ---- question 5: the hidden tools grid and its description

constexpr std::array<double, 5> kQuestion5Columns{29.5, 51, 72.5, 94, 115.5};

// The heading band runs from 20 to 30, followed by nine rows of 6: rules at 30 to 78 and the box
// foot at 84. Labels and cells repeat this pitch in their own formulas, so a change of row height
// must be made in all of them.
void PrintQuestion5(Sd1Page& p) {
  p.Title(15.5, "5. Tools, machinery, and/or equipment used for manufacturing or research & development");
  p.Box(8, 20, 115.5, 84);
  for (double y = 30; y <= 78; y += 6) p.Line(8, y, 115.5, y);
  // Stops at the fourth edge, because the fifth, 115.5, is the right side of the box.
  for (int i = 0; i < 4; ++i) p.Line(kQuestion5Columns[i], 20, kQuestion5Columns[i], 84);
  p.Font(kColumnSize, false);
  p.CentredFitted(8, 29.5, 24, "Year");
  p.CentredFitted(8, 29.5, 27, "Acquired");
  const char* headings[] = {"Category A", "Category C", "Category D", "Total Cost"};
  for (int i = 0; i < 4; ++i) p.CentredFitted(kQuestion5Columns[i], kQuestion5Columns[i + 1], 24, headings[i]);
  for (int row = 0; row < 9; ++row) {
    // With a tax year of 2000, rows 0 to 6 read 1999 to 1993, row 7 reads "1992 & Prior" and row 8
    // "Total".
    const std::string label = row < 7 ? YearBefore(row + 1) : row == 7 ? YearBefore(8) + " & Prior" : "Total";
    p.Font(kColumnSize, false);
    p.CentredFitted(8, 29.5, 34 + 6 * row, label);
  }
  // Row 1 and column 1 of the grid are not read, as the labels are drawn above. Grid row 2 stands
  // on y 36 and row 10 on 84, the box foot.
  for (int col = 2; col <= 5; ++col) {
    for (int row = 2; row <= 10; ++row) {
      p.Cell(p.page4.grdToolsMachineryEquipmentNew, col, row, kQuestion5Columns[col - 2], kQuestion5Columns[col - 1],
             36 + 6 * (row - 2));
    }
  }
}

void PrintQuestion5Description(Sd1Page& p) {
  p.Font(kTitleSize, true);
  p.TextAt(9, 85, "Describe C-D property here:", pp::LineEnd::Stay);
  // Must be taken before the next text moves the position; the first answer line starts right
  // after the label, the second at the left margin.
  const double labelEnd = p.AfterText(0);
  p.t.SetFontBold(false);
  p.Line(labelEnd + 1, 90, 200, 90);
  printing::PrintBoldFitted(p.t, labelEnd + 2, 200, 90, p.xf(), p.yf(), p.page4.txtDescribeQuestion5Line1.Text());
  p.Line(8, 94, 200, 94);
  printing::PrintBoldFitted(p.t, 8, 200, 94, p.xf(), p.yf(), p.page4.txtDescribeQuestion5Line2.Text());
}

// ---- questions 6 and 7

constexpr std::array<double, 6> kQuestion6Columns{36, 56, 76, 96, 116, 136};

void PrintQuestion6(Sd1Page& p) {
  p.Title(100, "6. Vehicles with interchangeable Registration and/or Unregistered vehicles");
  p.Box(8, 105, 136, 117);
  p.Line(8, 111, 136, 111);
  for (int i = 0; i < 5; ++i) p.Line(kQuestion6Columns[i], 105, kQuestion6Columns[i], 117);
  p.Font(kTitleSize, false);
  const std::string headings[] = {YearBefore(1), YearBefore(2), YearBefore(3), YearBefore(4) + " & Prior",
                                  "Total Cost"};
  p.CentredFitted(8, 36, 109.5, "Year Acquired");
  for (int i = 0; i < 5; ++i) p.CentredFitted(kQuestion6Columns[i], kQuestion6Columns[i + 1], 109.5, headings[i]);
  p.CentredFitted(8, 36, 115.5, "Original Cost");
  // The grid's rows are laid out across the page: row 2 fills 36 to 56, and row 6, the total,
  // fills 116 to 136.
  for (int row = 2; row <= 6; ++row) {
    p.Cell(p.page4.grdVehiclesWithInterchangeableRegistrationNew, 2, row, kQuestion6Columns[row - 2],
           kQuestion6Columns[row - 1], 115.5);
  }
}

void PrintQuestion7(Sd1Page& p) {
  p.Title(120, "7. Non-farming livestock:");
  p.Box(8, 125, 112, 132);
  p.Line(60, 125, 60, 132);
  p.Font(kTitleSize, false);
  p.TextAt(9.5, 127, "Book Value $");
  p.TextAt(61.5, 127, "Market Value $");
  printing::PrintBoldRightAligned(p.t, 60, 131, p.xf(), p.yf(), p.Amount(p.page4.mskBookValueNonFarmingLivestock));
  printing::PrintBoldRightAligned(p.t, 112, 131, p.xf(), p.yf(), p.Amount(p.page4.mskMarketValueNonFarmingLivestock));
}

// ---- question 8: the grid of the question-8 window and its note reference

constexpr std::array<double, 10> kQuestion8Columns{7, 29, 50.5, 72, 94, 115, 137, 158, 179, 202};

// The heading band is 7 high, from 139 to 146, and nine rows of 8 follow down to 218. The last
// year shares its row with "& Prior": its label stands at 206, the addition at 210, and "Totals"
// follows at 214 in the row below.
void PrintQuestion8Frame(Sd1Page& p) {
  p.Title(135, "8. Other personal property: ");
  p.Box(7, 139, 202, 218);
  for (double y = 146; y <= 210; y += 8) p.Line(7, y, 202, y);
  for (int i = 1; i <= 8; ++i) p.Line(kQuestion8Columns[i], 139, kQuestion8Columns[i], 218);
  const char* headings[] = {"Year Acquired", "A", "B", "C", "D", "E", "F", "G", "Total Cost"};
  for (int i = 0; i < 9; ++i) {
    p.Font(kNarrowSize, false);
    p.CentredFitted(kQuestion8Columns[i], kQuestion8Columns[i + 1], 146, headings[i]);
  }
  for (int year = 1; year <= 8; ++year) {
    p.Font(kColumnSize, false);
    p.CentredFitted(7, 29, 142 + 8 * year, YearBefore(year));
  }
  p.Font(kColumnSize, false);
  p.CentredFitted(7, 29, 210, "& Prior");
  p.Font(kColumnSize, false);
  p.CentredFitted(7, 29, 214, "Totals");
}

void PrintQuestion8(Sd1Page& p) {
  PrintQuestion8Frame(p);
  auto& grid = corporate::frmOtherPersonalPropertyGrid::Of(p.program).grdOtherPersonalPropertyNew;
  // Grid column 2 falls under "A", from 29 to 50.5, and column 9 under "Total Cost", from 179 to
  // 202. Row 10 stands on 218, the foot of the box.
  for (int col = 2; col <= 9; ++col) {
    for (int row = 2; row <= 10; ++row) {
      p.Cell(grid, col, row, kQuestion8Columns[col - 1], kQuestion8Columns[col], 154 + 8 * (row - 2));
    }
  }
  p.Font(kTitleSize, false);
  p.TextAt(9, 221, "Describe property identified in B - G above:", pp::LineEnd::Stay);
  const double noteLeft = p.AfterText(1);
  p.Line(noteLeft, 224.5, 200, 224.5);
  p.Line(9, 230, 200, 230);
  const auto& note = p.program.Windows().WindowAs<corporate::NoteWindow>("frmNoteQuestion8").txtNote;
  // Both rules are already drawn, so an empty note leaves them blank. Otherwise a fixed reference
  // is printed, not the note's own text.
  if (note.Text().empty()) return;
  printing::PrintBoldFitted(p.t, noteLeft, 200, 224.5, p.xf(), p.yf(),
                            "See Attached Question 8 Supporting Documentation");
}

// ---- questions 9 and 10: the schedule texts and the totals standing on their lines

// The question's first line: the bold title, the underlined "File separate schedule", " showing".
void PrintScheduleQuestion(Sd1Page& p, double y, std::string_view title) {
  // The pieces join on one line because all but the last use Stay. The last one ends the line,
  // which lets the callers carry on at the top of the next.
  p.Font(kTitleSize, true);
  p.TextAt(9, y, title, pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.t.SetFontUnderline(true);
  p.t.Print("File separate schedule", pp::LineEnd::Stay);
  p.t.SetFontUnderline(false);
  p.t.Print(" showing");
}

// The total of a question on its line, 3.5 mm below the top of the line of text it follows.
void PrintTotalOnLine(Sd1Page& p, double fromX, double textTop, platform::ui::MaskEdBox& box) {
  // textTop comes from CurrentY and is already scaled, so it is divided back to design units
  // before Line scales it again. With a factor of 1, a top of 241 puts the line at 244.5.
  const double lineY = textTop / p.yf() + 3.5;
  p.Line(fromX, lineY, 205, lineY);
  printing::PrintBoldRightAligned(p.t, 205.5, lineY, p.xf(), 1, p.Amount(box));
}

// Returns where question 9's second line ended (design x), from which question 10's line starts.
double PrintQuestion9(Sd1Page& p) {
  PrintScheduleQuestion(p, 237,
                        "9. Property owned by others and used or held by the business or lessee or otherwise: ");
  // Taken after the first line has ended and before the second is printed, so it is the top of the
  // line that the total shares.
  const double top = p.t.CurrentY();
  p.PrintFrom(9,
              "names and addresses of owners, lease number, description of property, installation date and separate "
              "cost in each case.",
              pp::LineEnd::Stay);
  const double end = p.AfterText(0);
  PrintTotalOnLine(p, end + 1, top, p.page4.mskTotalCostPropertyOwnedByOthers);
  return end;
}

void PrintQuestion10(Sd1Page& p, double question9End) {
  PrintScheduleQuestion(p, 249,
                        "10. Property owned by the business and used or held by others as lessee or otherwise: ");
  p.PrintFrom(9,
              " names and addresses of lessees, lease number, description of property, installation date and "
              "original cost by year of acquisition");
  p.PrintFrom(9,
              "for each location.  Schedule should group leases by county where the property is located.  "
              "Manufacturer lessors should");
  // Two of the three text lines are finished by now, so the total lands beside the third. Its rule
  // starts at question 9's end, which lines up the two totals.
  const double top = p.t.CurrentY();
  p.PrintFrom(9, "submit the retail selling price of the property not the manufacturing cost.");
  PrintTotalOnLine(p, question9End + 1, top, p.page4.mskTotalCostPropertyOwnedByBusiness);
}

// The footer line stands at 270.5 mm unless that would put its foot below the printable area (on
// an office printer's Letter sheet it would): then it stands on the area's last line.
void PrintFooter(Sd1Page& p) {
  p.t.SetFontBold(false);
  p.t.SetFontSize(kFooterSize);
  // TextHeight depends on the current font, so the size is set first. With a factor of 1, a
  // printable height of 266 and a text height of 3, the footer starts at 263 instead of 270.5.
  p.t.SetCurrentY(std::min(270.5 * p.yf(), p.t.ScaleHeight() - p.t.TextHeight("1100")));
  p.PrintFrom(7.5, "1100", pp::LineEnd::Stay);
  p.PrintFrom(207, "2");
}

}  // namespace

void PrintSD1Page(Program& program, pp::PrintTarget& target, bool printWithoutNone) {
  // Stands outside the reporting wrapper, so an error here goes straight to the caller.
  const printing::FormPage page = printing::BeginFormPage(target, printing::PortraitPage());
  printing::DrawReportingBareErrors(program.ui(), [&] {
    printing::MakeTextTransparent(target);
    target.SetDrawWidth(kRulePen);
    // The inner braces fill the base writer, the rest the members in declaration order, so
    // reordering the fields of Sd1Page affects this line.
    Sd1Page p{{target, page}, program, corporate::frmPage4::Of(program), printWithoutNone};
    PrintHeading(p);
    PrintQuestion5(p);
    PrintQuestion5Description(p);
    PrintQuestion6(p);
    PrintQuestion7(p);
    PrintQuestion8(p);
    const double question9End = PrintQuestion9(p);
    PrintQuestion10(p, question9End);
    PrintFooter(p);
  });
}

}  // namespace varno::superseded
