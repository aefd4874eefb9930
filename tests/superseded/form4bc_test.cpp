// Forms 4B and 4C as printed: their own factors (a 209 x 260 mm frame with 1.5 mm of slack), the
// rows printed and the research-and-development rows left out, line 8's label from the grid, the
// "NONE" rule of the four totals and the dialog's "Print without "NONE"", the exemption boxes and
// their crosses, the justified lines ending at their edges, the transfer and disposal details,
// the " KPW " mark, and the "Print Error" report of a date that is no date.
#include "superseded/form4bc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "corporate/windows/frm4B4C.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "printing/printer_test_support.h"
#include "superseded_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;
using corporate::frm4B4C;
using printing::Arial;
using printing::HeightMm;
using printing::WidthMm;

// The x factor takes the slack off the width first. It also serves as the common factor for the "
// KPW " mark and the disposal details.
constexpr double kFx4BC = (kPrintableWidth - 1.5) / 209;
constexpr double kFy4BC = 1;  // the printable area is higher than the frame
constexpr double kF4BC = kFx4BC;
// The trailing blanks belong to the printed text. They count in its width, so the word itself ends
// well to the left of its column's edge, and a search without them would find nothing.
constexpr const char* kNone = "NONE            ";

// Fills the frm4B4C window, prints both schedules on one recorded page and checks places, rows and
// marks. The tests differ mainly in what they put into the window first. Those that print more
// than once clear the target before each new print, because counts such as the number of "NONE"
// texts cover the whole recording.
class Form4B4CTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  // A dialog without an expected answer or an answer left over fails the test, so each print must
  // raise exactly the reports the test prepared for.
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }
  frm4B4C& form() { return t.program().Windows().WindowAs<frm4B4C>("frm4B4C"); }
  void Print() { PrintForm4B4C(t.program(), target); }
  Recorded drawn() const { return {target}; }
  // An amount drawn bold, ending the width of "i" before design x on the line that ends at y.
  bool AmountAt(const std::string& text, double right, double lower) const {
    const auto font = Arial(7.75 * kFy4BC, true);
    const auto ops = target.FindAllText(text);
    return std::any_of(ops.begin(), ops.end(), [&](const pp::DrawOp* op) {
      return op->font.bold && Near(op->font.size, font.size) &&
             Near(op->x, (right - WidthMm(font, text) - WidthMm(font, "i")) * kFx4BC) &&
             Near(op->y, (lower - HeightMm(font)) * kFy4BC);
    });
  }

  varno::testing::TestProgram t;
  pp::RecordingTarget target;
};

TEST_F(Form4B4CTest, FixedTextsSitAtTheirPlacesInTheirSizes) {
  const testing::PrintedRow rows[] = {
      {"Depreciation Schedule", 50 * kFx4BC, 3.5 * kFy4BC, 22 * kFy4BC, true},
      {"Varevava Form 4B", 14 * kFx4BC, 5.5 * kFy4BC, 8 * kFy4BC, true},
      {"PROPERTY ", 50 * kFx4BC, 17.5 * kFy4BC, 8.5 * kFy4BC, true},
      {"1.", 16.5 * kFx4BC, 38 * kFy4BC, 7.6 * kFy4BC, false},
      {"Leasehold Improvements", 20 * kFx4BC, 49.5 * kFy4BC, 7.6 * kFy4BC, false},
      {"(Not Registered and Interchangeable Registrations)", 17 * kFx4BC, 68 * kFy4BC, 7 * kFy4BC, false},
      {"10.", 15 * kFx4BC, 95 * kFy4BC, 7.6 * kFy4BC, false},
      {"above and not reported on the return.)", 20 * kFx4BC, 106 * kFy4BC, 7.6 * kFy4BC, false},
      {"EXEMPTION CLAIMED", 92 * kFx4BC, 111 * kFy4BC, 8 * kFy4BC, false},
      {"Charitable", 25 * kFx4BC, 117 * kFy4BC, 7.6 * kFy4BC, false},
      {"Farming Implements (Farmers Only)", 130.5 * kFx4BC, 121 * kFy4BC, 7.6 * kFy4BC, false},
      {"SPECIFY", 66.5 * kFx4BC, 127.1 * kFy4BC, 5 * kFy4BC, false},
      {"B.", 14 * kFx4BC, 135 * kFy4BC, 7 * kFy4BC, false},
      {"Total line must equal Line 10 on the Balance Sheet Form 4A.", 18 * kFx4BC, 135 * kFy4BC, 7 * kFy4BC, false},
      {"is for a period of 365 days or less.", 18 * kFx4BC, 156 * kFy4BC, 7 * kFy4BC, false},
      {"Varevava Form 4C", 14 * kFx4BC, 160.5 * kFy4BC, 8 * kFy4BC, false},
      {"Furniture, Fixtures, Tools", 20 * kFx4BC, 181.5 * kFy4BC, 7.6 * kFy4BC, false},
      {"Leased Property", 20 * kFx4BC, 205.5 * kFy4BC, 7.6 * kFy4BC, false},
      {"ACQUISITIONS", 91 * kFx4BC, 168.5 * kFy4BC, 8 * kFy4BC, false},
      {"TRANSFERS", 16 * kFx4BC, 243.7 * kFy4BC, 9 * kFy4BC, true},
      {"Date of disposal:", 40 * kFx4BC, 250.5 * kFy4BC, 7.6 * kFy4BC, false},
  };
  Print();
  testing::ExpectPrintedRows(target, rows);
  // The years of Form 4C's headings are printed as numbers, with a blank before them.
  EXPECT_EQ(target.FindAllText(" 2024").size(), 4u);
  EXPECT_NE(target.FindText(" 2025"), nullptr);
  const pp::DrawOp& title = drawn().Text("Form 4B & 4C");
  // The form's name is centred on 191.5, with its width measured in the font that was recorded for
  // it.
  EXPECT_NEAR(title.x, (191.5 - WidthMm(title.font, "Form 4B & 4C") / 2) * kFx4BC, kTol);
  // Note letters are small and bold, right after their text.
  const pp::DrawOp& a = drawn().Text("A");
  EXPECT_TRUE(a.font.bold);
  EXPECT_NEAR(a.font.size, 4.5 * kFy4BC, kTol);
  // The letter starts where "(Registered) " ends. That width is measured at the size of the text
  // before it, not at the letter's own 4.5.
  EXPECT_NEAR(a.x, 20 * kFx4BC + WidthMm(Arial(7.6 * kFy4BC), "(Registered) "), kTol);
}

TEST_F(Form4B4CTest, JustifiedLinesEndAtTheirRightEdges) {
  struct Row {
    const char* last;
    double edge, top;
  };
  // Only the last word of each line is measured. "OF" ends the line at 17.5 that starts with
  // "PROPERTY " at 50, and its right end must meet 98.5.
  const Row rows[] = {{"OF", 98.5, 17.5}, {"5.", 203.2, 132}, {"the", 196, 141}, {"Property", 165.5, 111}};
  Print();
  for (const Row& row : rows) {
    const auto ops = target.FindAllText(row.last);
    // Words such as "the" occur in several lines, so one that has both the right top and the right
    // end is looked for.
    const bool ends = std::any_of(ops.begin(), ops.end(), [&](const pp::DrawOp* op) {
      return Near(op->y, row.top * kFy4BC) && Near(op->x + WidthMm(op->font, row.last), row.edge * kFx4BC);
    });
    EXPECT_TRUE(ends) << row.last;
  }
}

TEST_F(Form4B4CTest, TheSchedulesPrintTheirRowsAndLeaveOutResearchAndDevelopment) {
  ui::Grid& b = form().grdForm4B;
  // Each cell's text names its row, so a printed text shows at once which grid row it came from.
  for (int row = 2; row <= 13; ++row) b.SetText(2, row, "B" + std::to_string(row));
  // The first row takes an amount in column 2 only; text in its column 3 must not reach the page.
  b.SetText(3, 2, "B3ofLand");
  // This label is read from column 1 of the grid, so a text changed there has to appear on the
  // form.
  b.SetText(1, 10, "8.  Other (Computers)");
  ui::Grid& c = form().grdDisposal;
  for (int row = 2; row <= 7; ++row) c.SetText(4, row, "C" + std::to_string(row));
  Print();
  struct Row {
    std::string text;
    double right, lower;
  };
  // The lower lines follow the rows that are printed. Row 9 of the first grid and row 5 of the
  // second have no line here and are expected to be absent.
  const Row printed[] = {{"B2", 107, 42.3}, {"B5", 107, 63.5}, {"B10", 107, 88.5}, {"B11", 107, 94.2},
                         {"B12", 107, 103}, {"B13", 107, 110}, {"C2", 145, 192.5}, {"C4", 145, 204.1},
                         {"C6", 145, 210},  {"C7", 145, 215.8}};
  for (const Row& row : printed) EXPECT_TRUE(AmountAt(row.text, row.right, row.lower)) << row.text;
  for (const char* left : {"B9", "C5", "B3ofLand"}) EXPECT_EQ(target.FindText(left), nullptr) << left;
  const pp::DrawOp& label = drawn().Text("8.  Other (Computers)");
  EXPECT_NEAR(label.x, 16.5 * kFx4BC, kTol);
  EXPECT_NEAR(label.y, 84.5 * kFy4BC, kTol);
}

TEST_F(Form4B4CTest, EmptyTotalsPrintNoneUnlessThePrintDialogSaysWithoutNone) {
  // Every amount cell of both grids is emptied, so that any "NONE" found later comes from the rule
  // for totals and not from a value.
  ui::Grid& b = form().grdForm4B;
  for (int row = 2; row <= 13; ++row) {
    for (int col = 2; col <= 5; ++col) b.SetText(col, row, "");
  }
  ui::Grid& c = form().grdDisposal;
  for (int row = 2; row <= 7; ++row) {
    for (int col = 2; col <= 6; ++col) c.SetText(col, row, "");
  }
  Print();
  const auto nones = target.FindAllText(kNone);
  // Four for a page full of empty cells: the other empty cells print nothing at all.
  ASSERT_EQ(nones.size(), 4u);
  const auto font = Arial(9 * kFy4BC, true);
  // The first three lines are those of rows 11 to 13 of the first grid, in column 2. The fourth is
  // row 7 of the second grid, in the column that ends at 203.4. The order is that of drawing.
  const double lowers[] = {94.2, 103, 110, 215.8};
  const double rights[] = {107, 107, 107, 203.4};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(nones[i]->x, (rights[i] - WidthMm(font, kNone) - WidthMm(font, "i")) * kFx4BC, kTol);
    EXPECT_NEAR(nones[i]->y, (lowers[i] - HeightMm(font)) * kFy4BC, kTol);
  }
  // A total that holds an amount prints the amount.
  b.SetText(2, 12, "4,500");
  target.Clear();
  Print();
  EXPECT_EQ(target.FindAllText(kNone).size(), 3u);
  EXPECT_TRUE(AmountAt("4,500", 107, 103));
  // "Print without "NONE"" ticked: empty totals stay blank.
  printing::frmVARNO::Of(t.program()).chkblankform.SetValue(ui::vbChecked);
  target.Clear();
  Print();
  EXPECT_TRUE(target.FindAllText(kNone).empty());
}

TEST_F(Form4B4CTest, ExemptionBoxesAreDrawnAndCrossedWhenTicked) {
  struct Row {
    // A pointer to member lets one table name both the window's box and the place where it is
    // drawn.
    ui::CheckBox frm4B4C::*box;
    double x1, y1, x2, y2;
  };
  // One type of organization (the window keeps one ticked) and types of property.
  const Row rows[] = {{&frm4B4C::cboCharitable, 20, 116.5, 23, 119},
                      {&frm4B4C::cboAircraft, 109.5, 120.2, 112.5, 122.8},
                      {&frm4B4C::cboRentalHeavyEquipment, 109.5, 124, 112.5, 126.5},
                      {&frm4B4C::cboOther2, 145.5, 125, 148.5, 127.5},
                      {&frm4B4C::cboVessels, 143, 116.5, 146, 119}};
  Print();
  // Counted before anything is ticked, so that the crosses can be told from diagonals the page has
  // anyway.
  const int baseline = drawn().Diagonals();  // the date field's slashes
  for (const Row& row : rows) {
    EXPECT_TRUE(drawn().HasBox(row.x1 * kFx4BC, row.y1 * kFy4BC, row.x2 * kFx4BC, row.y2 * kFy4BC));
    EXPECT_FALSE(drawn().Crossed(row.x1 * kFx4BC, row.y1 * kFy4BC, row.x2 * kFx4BC, row.y2 * kFy4BC));
  }
  // All five are ticked together for one print, so a box that clears another one would show as a
  // missing cross.
  for (const Row& row : rows) (form().*row.box).SetValue(ui::vbChecked);
  target.Clear();
  Print();
  for (const Row& row : rows)
    EXPECT_TRUE(drawn().Crossed(row.x1 * kFx4BC, row.y1 * kFy4BC, row.x2 * kFx4BC, row.y2 * kFy4BC));
  // Five boxes with two diagonals each make ten more than before.
  EXPECT_EQ(drawn().Diagonals(), baseline + 10);
}

TEST_F(Form4B4CTest, TransferAndDisposalDetailsPrintWhileAnEmptyDateLeavesItsPlaceBlank) {
  frm4B4C& w = form();
  w.txtCity.SetText("Wilmington");
  w.txtState.SetText("DE");
  w.txtMannerDisposal.SetText("junked");
  w.txtNameOfBuyer.SetText("Scrap & Co");
  // Unlike the dates of Form 4A, this one is printed whole and keeps its zeros.
  w.mskDateOfDisposal.SetText("03/04/2024");
  w.cboSpecifyTypeOfOrganization.SetText("Museum");
  Print();
  struct Row {
    std::string text;
    double x1, x2, y;
  };
  // Each detail is centred between x1 and x2 and ends on its line: the disposal's at 259, the
  // transfer's at 249.5.
  const Row rows[] = {{"03/04/2024", 40, 70, 259},    {"junked", 70, 137.5, 259}, {"Scrap & Co", 137.5, 205, 259},
                      {"Wilmington", 78, 142, 249.5}, {"DE", 153, 205, 249.5},    {"Museum", 36.7, 103.5, 127}};
  for (const Row& row : rows) {
    const pp::DrawOp& op = drawn().Text(row.text);
    EXPECT_TRUE(op.font.bold) << row.text;
    EXPECT_NEAR(op.x, ((row.x1 + row.x2) / 2 - WidthMm(op.font, row.text) / 2) * kFx4BC, kTol) << row.text;
    EXPECT_NEAR(op.y, (row.y - HeightMm(op.font)) * kFy4BC, kTol) << row.text;
  }
  // Two details of the same window scale differently: the disposal text by the common factor, the
  // organization by the y factor.
  EXPECT_NEAR(drawn().Text("junked").font.size, 9 * kF4BC, kTol);
  EXPECT_NEAR(drawn().Text("Museum").font.size, 7.6 * kFy4BC, kTol);
  // The empty transfer date prints nothing between 40 and 70 on its line.
  for (const pp::DrawOp* op : target.TextOps()) {
    EXPECT_FALSE(op->font.bold && Near(op->y, (249.5 - HeightMm(op->font)) * kFy4BC) && op->x < 70 * kFx4BC)
        << op->text;
  }
  const pp::DrawOp& mark = drawn().Text(" KPW ");
  EXPECT_NEAR(mark.font.size, 6.2 * kF4BC, kTol);
  EXPECT_NEAR(mark.y, kPrintableHeight - 1.5 * HeightMm(mark.font), kTol);
}

TEST_F(Form4B4CTest, ADateThatIsNoDateEndsThePageWithPrintError) {
  // Month 13 and day 45 make no date, so reading the field raises error 13 while the page is being
  // drawn.
  form().mskDepreciationDate.SetText("13/45/2024");
  t.dialogs().AnswerMsgBox(ui::vbOK);
  Print();
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  const std::string prompt = t.dialogs().LastBox().prompt;
  EXPECT_EQ(prompt.rfind("Error 13\n", 0), 0u) << prompt;
  EXPECT_NE(prompt.find("\n\nThe error occurred while printing form 4B/4C page."), std::string::npos) << prompt;
  // The heading precedes the date and stays on the page; the schedule's first label would come
  // after it and is never drawn.
  EXPECT_NE(target.FindText("Depreciation Schedule"), nullptr);
  EXPECT_EQ(target.FindText("Land"), nullptr);
}

}  // namespace
}  // namespace varno::superseded
