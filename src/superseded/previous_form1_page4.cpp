/*
 * Draws two portrait pages that share the heading, the footer and the sheet setup. The full page
 * builds a Page4 around the live location window and works through questions 5 to 10, putting down
 * frames first and then captions and values from the window's grids and masked boxes. An empty
 * total or amount may first be filled with a zero in the control itself, which is then read back
 * for printing, so that order matters. The second page uses the plain base object, because it
 * takes its years and categories from constant tables and touches no window.
 */
#include "superseded/previous_form1_page4.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "corporate/windows/frmPage4.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"
#include "superseded/previous_edition_page.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
using corporate::frmPage4;
using printing::PrintBoldRightAligned;
using printing::PrintCenteredFitted;

constexpr double kQuestionSize = 9.3;
constexpr double kTableSize = 8.06;
constexpr double kNoteSize = 7.44;
constexpr double kGridValuePoints = 9;

// A text on the line that ends at y.
struct LineText {
  std::string_view text;
  double y;
};

// A value column of a grid: grid column, span, head.
struct GridColumn {
  // The column in the window's grid, not on the page: the printed year column comes from the label
  // tables, and the first value column is grid column 2.
  int gridCol;
  double x1, x2;
  std::string_view head;
};

// ---- question 5

constexpr std::array<GridColumn, 4> kToolsColumns{{
    {2, 49.5, 71, "Category A"},
    {3, 71, 92.5, "Category C"},
    {4, 92.5, 114, "Category D"},
    {5, 114, 135.5, "Total Cost"},
}};
// Grid rows 2 to 10: the years 2024 to 2018, 2017 and prior, the totals.
constexpr std::array<double, 9> kToolsValueLines{80, 92, 104, 116, 128, 140, 152, 164, 174};
// A year row is 12 high and takes two lines, for example 74 and 77 between the rules at 68 and 80;
// the totals row takes one, at 172 between 164 and 176. A new year row shifts these lines,
// kToolsValueLines and the rules in Question5Frame together.
constexpr std::array<LineText, 17> kToolsRowLabels{{
    {"Acquired In", 74},
    {"2024", 77},
    {"Acquired In", 86},
    {"2023", 89},
    {"Acquired In", 98},
    {"2022", 101},
    {"Acquired In", 111},
    {"2021", 114},
    {"Acquired In", 123},
    {"2020", 126},
    {"Acquired In", 135},
    {"2019", 138},
    {"Acquired In", 147},
    {"2018", 150},
    {"Acquired In", 159},
    {"2017 & Prior", 162},
    {"Totals", 172},
}};

// ---- question 6

constexpr double kVehicleLeft = 143.5, kVehicleMiddle = 168.5, kVehicleRight = 199.5;
// Grid rows 2 to 6: the years 2024 to 2022, 2021 and prior, the total.
constexpr std::array<double, 5> kVehicleValueLines{80, 92, 104, 116, 128};
constexpr int kVehicleTotalRow = 6;
constexpr std::array<LineText, 9> kVehicleRowLabels{{
    {"Acquired In", 74},
    {"2024", 77},
    {"Acquired In", 86},
    {"2023", 89},
    {"Acquired In", 98},
    {"2022", 101},
    {"Acquired In", 111},
    {"2021 & Prior", 114},
    {"Total", 123},
}};

struct Page4 : PreviousEditionPage {
  frmPage4& window;
  bool printWithoutNone;

  void CentredLines(double x1, double x2, std::span<const LineText> lines) {
    for (const LineText& l : lines) PrintCenteredFitted(t, x1, x2, l.y, xf(), yf(), l.text);
  }
  // Centred between x1 and x2 on successive lines from the current one.
  void CentredRun(double x1, double x2, std::initializer_list<std::string_view> lines) {
    // Works from the current position, so the caller sets the font and the current y first; the
    // note of question 6 starts at 129 this way and question 7 at 153.
    for (std::string_view line : lines) printing::PrintCenteredBetween(t, x1, x2, xf(), line);
  }
};

// The column rules stop at 176; the open strip from there to 196 holds the description caption and
// its two lines. The inner rules at 49.5, 71, 92.5 and 114 repeat the edges in kToolsColumns and
// must move with them.
void Question5Frame(Page4& p) {
  p.Box(28, 32, 135.5, 196);
  for (double y : {56.0, 68.0, 80.0, 92.0, 104.0, 116.0, 128.0, 140.0, 152.0, 164.0, 176.0}) p.Line(28, y, 135.5, y);
  for (double x : {49.5, 71.0, 92.5, 114.0}) p.Line(x, 56, x, 176);
  p.GreyBox(28, 56, 49.5, 68);
}

void Question5Text(Page4& p) {
  p.Size(kQuestionSize, false);
  p.CentredAt(28, 135.5, 33, "5. For all assets that you have as of JANUARY 1, 2024:");
  // One sentence in two weights: Stay keeps the line open while the weight is switched, to bold
  // before "tools," and back after "research & development", so the line between them is bold as
  // well.
  p.TextAt(39, 37, "Provide the original cost by year of acquisition for any ", pp::LineEnd::Stay);
  p.t.SetFontBold(true);
  p.t.Print("tools,");
  p.TextAt(39, 41, "machinery, and/or equipment used for manufacturing or");
  p.TextAt(43, 45, "research & development", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.t.Print(" that you are actively using.");
  p.CentredAt(28, 135.5, 49, "See instructions for important information.");
}

void Question5HeadsAndLabels(Page4& p) {
  p.Size(kTableSize, false);
  for (const GridColumn& c : kToolsColumns) PrintCenteredFitted(p.t, c.x1, c.x2, 62, p.xf(), p.yf(), c.head);
  p.CentredLines(28, 49.5, kToolsRowLabels);
  p.TextAt(30, 176.5, "Describe property identified in C and D above:");
}

void Question5Values(Page4& p) {
  for (const GridColumn& c : kToolsColumns) {
    for (size_t i = 0; i < kToolsValueLines.size(); ++i) {
      printing::PrintGridCell(p.t, "right", kGridValuePoints, true, c.x1, c.x2, kToolsValueLines[i], p.xf(), p.yf(),
                              p.window.grdToolsMachineryEquipmentNew, c.gridCol, static_cast<int>(i) + 2);
    }
  }
  printing::PrintBoldFitted(p.t, 30, 135.5, 184, p.xf(), p.yf(), p.window.txtDescribeQuestion5Line1.Text());
  printing::PrintBoldFitted(p.t, 30, 135.5, 188, p.xf(), p.yf(), p.window.txtDescribeQuestion5Line2.Text());
}

void Question6Frame(Page4& p) {
  p.Box(kVehicleLeft, 32, kVehicleRight, 140);
  for (double y : {68.0, 80.0, 92.0, 104.0, 116.0, 128.0}) p.Line(kVehicleLeft, y, kVehicleRight, y);
  p.Line(kVehicleMiddle, 68, kVehicleMiddle, 128);
  p.GreyBox(kVehicleLeft, 128, kVehicleRight, 140);
}

void Question6Text(Page4& p) {
  p.Size(kQuestionSize, false);
  p.CentredAt(kVehicleLeft, kVehicleRight, 33, "6. For all assets that you have as");
  p.CentredAt(kVehicleLeft, kVehicleRight, 37, "of JANUARY 1, 2024:");
  p.CentredAt(kVehicleLeft, kVehicleRight, 41, "Provide the original cost by year");
  p.TextAt(150, 45, "of acquisition for any ", pp::LineEnd::Stay);
  p.t.SetFontBold(true);
  p.t.Print("vehicles");
  p.CentredAt(kVehicleLeft, kVehicleRight, 49, "with interchangeable");
  p.CentredAt(kVehicleLeft, kVehicleRight, 53, "registration and/or");
  p.CentredAt(kVehicleLeft, kVehicleRight, 57, "unregistered vehicles");
  p.t.SetFontBold(false);
  p.CentredAt(kVehicleLeft, kVehicleRight, 61, "that you are actively using.");
  p.Size(kTableSize, false);
  p.CentredLines(kVehicleLeft, kVehicleMiddle, kVehicleRowLabels);
  p.Size(kNoteSize, false);
  // The target takes scaled positions, unlike the helpers of p, so the y factor is applied here.
  // 129 puts the note just under the top edge of the grey box at 128, which Question6Frame has to
  // draw beforehand.
  p.t.SetCurrentY(129 * p.yf());
  p.CentredRun(kVehicleLeft, kVehicleRight,
               {"Report all dealer, recycler, finance company,", "special mobile equipment, transporter plates,",
                "and unregistered vehicles."});
}

// The four year cells print as they stand; the total gets the zero rule first.
void Question6Values(Page4& p) {
  platform::ui::Grid& grid = p.window.grdVehiclesWithInterchangeableRegistrationNew;
  for (size_t i = 0; i < kVehicleValueLines.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    if (row == kVehicleTotalRow && !p.printWithoutNone && grid.GetText(2, row).empty()) grid.SetText(2, row, "0");
    printing::PrintGridCell(p.t, "right", kGridValuePoints, true, kVehicleMiddle, kVehicleRight, kVehicleValueLines[i],
                            p.xf(), p.yf(), grid, 2, row);
  }
}

void Question7(Page4& p) {
  p.Box(kVehicleLeft, 152, kVehicleRight, 196);
  p.Line(kVehicleLeft, 176, kVehicleRight, 176);
  p.Line(kVehicleLeft, 186, kVehicleRight, 186);
  p.Line(kVehicleMiddle, 176, kVehicleMiddle, 196);
  p.Size(kQuestionSize, false);
  p.t.SetCurrentY(153 * p.yf());
  p.CentredRun(kVehicleLeft, kVehicleRight,
               {"7. For non-farming livestock that", "you have as of", "JANUARY 1, 2024:"});
  p.Size(kTableSize, false);
  PrintCenteredFitted(p.t, kVehicleLeft, kVehicleMiddle, 183, p.xf(), p.yf(), "Book Value");
  p.TextAt(170, 180, "$");
  PrintCenteredFitted(p.t, kVehicleLeft, kVehicleMiddle, 193, p.xf(), p.yf(), "Market Value");
  p.TextAt(170, 190, "$");
  // A pair holds a pointer to the live box, so the copy made by the loop still fills and reads the
  // form's own control. Both pairs must have the same type for the list to compile; 184.0 beside a
  // plain 194 would not.
  for (auto [box, y] : {std::pair{&p.window.mskBookValueNonFarmingLivestock, 184.0},
                        std::pair{&p.window.mskMarketValueNonFarmingLivestock, 194.0}}) {
    printing::ZeroFillIfEmpty(*box, p.printWithoutNone);
    PrintBoldRightAligned(p.t, kVehicleRight, y, p.xf(), p.yf(), box->FormattedText());
  }
}

// Questions 8 to 10: the bold question, its explanation, "Total Cost:" and "$" in the right column.
struct CostQuestion {
  double top;
  std::string_view question;
  // Refers to a temporary array that lasts for the CostQuestionText call it is built for; a copy
  // stored for later would dangle.
  std::initializer_list<std::string_view> explanation;
};

// The explanation has no coordinates of its own: its lines follow the question from the current
// position, so a longer list grows down towards the next rule.
void CostQuestionText(Page4& p, const CostQuestion& q) {
  p.Size(kQuestionSize, true);
  p.TextAt(30, q.top, q.question);
  p.Size(kTableSize, false);
  for (std::string_view line : q.explanation) p.PrintFrom(30, line);
}

void TotalCostCaption(Page4& p, double top) {
  p.TextAt(180, top, "Total Cost:");
  p.PrintFrom(180, "$");
}

// The rows run from 201 to 212, 212 to 227 and 227 to 248, and each amount ends on the lower edge
// of its row, against the right edge at 199.5. The zero fill has to precede the read of
// FormattedText(), which would otherwise miss the zero.
void Questions8To10(Page4& p) {
  p.Box(28, 201, kVehicleRight, 248);
  p.Line(28, 212, kVehicleRight, 212);
  p.Line(28, 227, kVehicleRight, 227);
  p.Line(178, 201, 178, 248);
  frmPage4& w = p.window;
  CostQuestionText(p, {203,
                       "8. Other personal property:",
                       {"File a separate schedule giving a description of the property, the original cost, and the "
                        "date of acquisition."}});
  TotalCostCaption(p, 202);
  printing::ZeroFillIfEmpty(w.mskTotalOtherPersonalProperty, p.printWithoutNone);
  printing::PrintBoldFittedRight(p.t, 178, kVehicleRight, 212, p.xf(), p.yf(),
                                 w.mskTotalOtherPersonalProperty.FormattedText());
  CostQuestionText(p, {214,
                       "9. Property owned by others and used or held by the business as lessee or otherwise:",
                       {"File separate schedule showing names and addresses of owners, lease number, description of "
                        "property installation",
                        "date, and separate cost in each case"}});
  TotalCostCaption(p, 214);
  printing::ZeroFillIfEmpty(w.mskTotalCostPropertyOwnedByOthers, p.printWithoutNone);
  PrintBoldRightAligned(p.t, kVehicleRight, 227, p.xf(), p.yf(), w.mskTotalCostPropertyOwnedByOthers.FormattedText());
  CostQuestionText(
      p, {229,
          "10. Property owned by the business, used by others as lessee or otherwise:",
          {"File separate schedule showing names and addresses of lessees, lease number, description of property, "
           "installation",
           "date and original cost by year of acquisition for each location. The schedule should group leases by "
           "county where",
           "the property is located. Manufacturer lessors should submit the retail selling price of the property, "
           "not the",
           "manufacturing cost."}});
  TotalCostCaption(p, 229);
  printing::ZeroFillIfEmpty(w.mskTotalCostPropertyOwnedByBusiness, p.printWithoutNone);
  PrintBoldRightAligned(p.t, kVehicleRight, 248, p.xf(), p.yf(), w.mskTotalCostPropertyOwnedByBusiness.FormattedText());
}

void DrawPage4(Page4& p) {
  const PreviousEditionFrame& frame = PreviousPortraitFrame();
  PreviousEditionHeading(p, frame.heading, "Page 4");
  Question5Frame(p);
  Question5Text(p);
  Question5HeadsAndLabels(p);
  Question5Values(p);
  Question6Frame(p);
  Question6Text(p);
  Question6Values(p);
  Question7(p);
  Questions8To10(p);
  PreviousEditionFooter(p, frame.footer);
}

// ---- the unfinished page

// Two blocks of four columns: the year column and the categories A, C and D.
constexpr std::array<double, 2> kReportBlockLefts{8, 94};
// Four columns of 21.5 make a block of 86, so the first block runs from 8 to 94, where the second
// starts, and the second ends at 180, the right edge of the box. The column rules in ReportGrid
// are written out from the same sums and need changing with this width.
constexpr double kReportColumnWidth = 21.5;
constexpr std::array<std::array<std::string_view, 4>, 2> kReportYears{{
    {"2024", "2023", "2022", "2021"},
    {"2020", "2019", "2018", "2017 & Prior"},
}};
constexpr std::array<double, 4> kReportYearLines{62, 69, 76, 83};

void ReportGrid(PreviousEditionPage& p) {
  p.Box(8, 51, 180, 86);
  for (double y : {58.0, 65.0, 72.0, 79.0}) p.Line(8, y, 180, y);
  for (double x : {29.5, 51.0, 72.5, 94.0, 115.5, 137.0, 158.5}) p.Line(x, 51, x, 86);
}

void ReportHeadsAndYears(PreviousEditionPage& p) {
  for (size_t b = 0; b < kReportBlockLefts.size(); ++b) {
    const double left = kReportBlockLefts[b], yearRight = left + kReportColumnWidth;
    PrintCenteredFitted(p.t, left, yearRight, 55, p.xf(), p.yf(), "Year");
    PrintCenteredFitted(p.t, left, yearRight, 58, p.xf(), p.yf(), "Acquired");
    const std::array<std::string_view, 3> categories{"A", "C", "D"};
    for (size_t c = 0; c < categories.size(); ++c) {
      // The categories count from the year column's right edge: in the second block that edge is
      // 115.5, so D, index 2, runs from 158.5 to 180.
      const double x1 = yearRight + kReportColumnWidth * static_cast<double>(c);
      PrintCenteredFitted(p.t, x1, x1 + kReportColumnWidth, 56, p.xf(), p.yf(), categories[c]);
    }
  }
  for (size_t b = 0; b < kReportBlockLefts.size(); ++b) {
    const double left = kReportBlockLefts[b];
    for (size_t i = 0; i < kReportYearLines.size(); ++i) {
      PrintCenteredFitted(p.t, left, left + kReportColumnWidth, kReportYearLines[i], p.xf(), p.yf(),
                          kReportYears[b][i]);
    }
  }
}

}  // namespace

void PrintForm1Page4Old(Program& program, pp::PrintTarget& target) {
  const printing::FormPage page = BeginPreviousEditionPage(target, PreviousPortraitFrame());
  printing::DrawReportingBareErrors(program.ui(), [&] {
    Page4 p{{{target, page}, program.Deployment}, frmPage4::Of(program), PrintWithoutNoneTicked(program)};
    DrawPage4(p);
  });
}

void PrintForm1Page4OldReport(Program& program, pp::PrintTarget& target) {
  const printing::FormPage page = BeginPreviousEditionPage(target, PreviousPortraitFrame());
  printing::DrawReportingBareErrors(program.ui(), [&] {
    const PreviousEditionFrame& frame = PreviousPortraitFrame();
    // The base object is enough here, since neither grid step reads a control.
    PreviousEditionPage p{{target, page}, program.Deployment};
    PreviousEditionHeading(p, frame.heading, "Page 4");
    ReportGrid(p);
    ReportHeadsAndYears(p);
    PreviousEditionFooter(p, frame.footer);
  });
}

}  // namespace varno::superseded
