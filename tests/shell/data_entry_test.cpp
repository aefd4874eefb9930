// The data-entry helpers and the page windows' scroll layout.
#include "shell/data_entry.h"

#include <gtest/gtest.h>

#include "corporate/windows/frmPage1.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/main_window.h"
#include "support/test_program.h"

namespace varno {
namespace {

using testing::TestProgram;
using namespace platform::ui;

// GoogleTest builds a new fixture for each test, so each one starts with its own program, and
// message boxes or beeps counted in one test do not reach another.
class DataEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  TestProgram t;
  DataEntry& entry() { return t->entry(); }
};

TEST_F(DataEntryTest, DoubleQuoteWarnsOnceThenJustReplaces) {
  EXPECT_FALSE(entry().FilterDoubleQuote('a'));
  // The answer is set up before the key is filtered, because the message box opens inside that
  // call. The tests below keep the same order.
  t.dialogs().AnswerMsgBox(vbOK);
  EXPECT_TRUE(entry().FilterDoubleQuote(34));
  EXPECT_EQ(t.dialogs().Beeps(), 1);
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "Sorry we cannot allow double quotes.\r\nTo simulate double quotes, type in two single quotes.\r\n"
            "This message will appear only once.\r\nAfter this, typing a double quote will produce a single quote.");
  // The second quote is still refused as typed, but the counts of boxes and beeps stay at 1, which
  // shows that the warning is remembered between calls.
  EXPECT_TRUE(entry().FilterDoubleQuote(34));
  EXPECT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_EQ(t.dialogs().Beeps(), 1);
}

TEST_F(DataEntryTest, DigitAndDecimalFilters) {
  struct Case {
    int key;
    bool digitRefuses;
    bool decimalRefuses;
  };
  // The two filters differ only for the decimal point. The control codes, those below 32, pass
  // both, so editing keys are not taken for wrong characters; a letter, a space and a minus sign
  // are refused by both.
  const Case cases[] = {{'0', false, false}, {'9', false, false}, {'.', true, false}, {'a', true, true},
                        {0, false, false},   {13, false, false},  {8, false, false},  {3, false, false},
                        {22, false, false},  {24, false, false},  {' ', true, true},  {'-', true, true}};
  for (const Case& c : cases) {
    // BoxCount runs on through the whole test, so each check compares it with the count taken just
    // before the call.
    int before = t.dialogs().BoxCount();
    if (c.digitRefuses) t.dialogs().AnswerMsgBox(vbOK);
    entry().FilterDigitKey(c.key);
    EXPECT_EQ(t.dialogs().BoxCount() - before, c.digitRefuses ? 1 : 0) << c.key;
    if (c.digitRefuses) {
      EXPECT_EQ(t.dialogs().LastBox().prompt, "Please enter:\r\n\r\n A number between 0 and 9 ");
    }
    before = t.dialogs().BoxCount();
    if (c.decimalRefuses) t.dialogs().AnswerMsgBox(vbOK);
    entry().FilterDecimalKey(c.key);
    EXPECT_EQ(t.dialogs().BoxCount() - before, c.decimalRefuses ? 1 : 0) << c.key;
    if (c.decimalRefuses) {
      EXPECT_EQ(t.dialogs().LastBox().prompt, "Please enter:\r\n\r\n A number between 0 and 9 or a decimal point");
    }
    // Pending events run here, before the next case takes its own count of boxes.
    t->ui().DoEvents();
  }
}

TEST_F(DataEntryTest, YesNoComboKeys) {
  auto& page = corporate::frmPage1::Of(t.program());
  ComboBox& box = page.cboAnnualReportFilingFee;
  struct Case {
    int key;
    std::string before;
    std::string after;
    bool message;
  };
  // One key replaces the whole text: y or Y gives Yes whatever stood there, n gives No, and a
  // space or code 8 empties the box. Another character such as x empties it too, but with a
  // message.
  const Case cases[] = {{'y', "", "Yes", false}, {'Y', "No", "Yes", false}, {'n', "", "No", false},
                        {' ', "Yes", "", false}, {8, "No", "", false},      {'x', "Yes", "", true}};
  for (const Case& c : cases) {
    box.SetText(c.before);
    box.UserFocus();
    if (c.message) t.dialogs().AnswerMsgBox(vbOK);
    int before = t.dialogs().BoxCount();
    box.TypeChar(c.key);
    EXPECT_EQ(box.Text(), c.after) << c.key;
    EXPECT_EQ(t.dialogs().BoxCount() - before, c.message ? 1 : 0) << c.key;
  }
  // Enter moves on without changing the box.
  box.SetText("No");
  box.UserFocus();
  box.PressKey(vbKeyReturn);
  EXPECT_EQ(box.Text(), "No");
  // The text alone would not show that Enter was handled, so the focus must also have left the
  // box.
  EXPECT_NE(page.ActiveControl(), &box);
}

TEST_F(DataEntryTest, HighlightPaintsAndUnpaintsTheLastControl) {
  auto& page = corporate::frmPage1::Of(t.program());
  entry().HighlightActiveControl(&page.txtNameOfBusiness, Highlight::kOn);
  EXPECT_EQ(page.txtNameOfBusiness.BackColor(), 0xFFFF00);
  // The control given here is not the one repainted: the call takes the colour off the business
  // name, painted by the call before, and then remembers the address as the last control.
  entry().HighlightActiveControl(&page.txtAddress1, Highlight::kOff);
  EXPECT_EQ(page.txtNameOfBusiness.BackColor(), 0xFFFFFF);
  EXPECT_EQ(entry().LastHighlightedControl(), &page.txtAddress1);
}

TEST_F(DataEntryTest, PhoneNumbers) {
  // Ten digits are laid out the same way whatever punctuation came with them, and an empty text
  // stays empty. Seven digits, twelve digits or letters give the refusal as the returned text, not
  // as a message box.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"4105551212", "(410) 555-1212"},
      {"410-555-1212", "(410) 555-1212"},
      {"(410) 555 1212", "(410) 555-1212"},
      {"5551212", "Not a Legal Phone Number"},
      {"141055512120", "Not a Legal Phone Number"},
      {"abc", "Not a Legal Phone Number"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(DataEntry::FormatPhoneNumber(in), out) << in;
}

TEST_F(DataEntryTest, OffScreenScrollValueStaysWithinTheRange) {
  mdiMain& main = t->MainWindow();
  const double H = main.ScaleHeight();
  const double T = main.SSTab1.Height();
  struct Case {
    // These are 16-bit fields, so the tops and maxima in the table must not pass 32767; a larger
    // constant would be a narrowing error in the braces.
    std::int16_t top, height, value, maximum;
    std::int32_t expected;
  };
  // Both helpers work from the space that the tab control leaves in the main window. If H - T were
  // 6000, a control at 20000 below the view would give 20000 - 3000 = 17000. std::nearbyint takes
  // halves to the even number in the default rounding mode.
  const auto below = [&](int top) { return static_cast<std::int32_t>(std::nearbyint(top - 0.5 * (H - T))); };
  // With the same 6000, a control at 3000 above the view gives 3000 - 600 = 2400, so it appears a
  // tenth of the way down.
  const auto above = [&](int top) { return static_cast<std::int32_t>(std::nearbyint(top - 0.1 * (H - T))); };
  const Case cases[] = {
      {100, 285, 0, 20000, 0},                // visible: unchanged
      {20000, 285, 0, 30000, below(20000)},   // below: to the middle
      {20000, 285, 0, 1000, 1000},            // capped at the maximum
      {3000, 285, 4000, 30000, above(3000)},  // above: near the top
      {100, 285, 4000, 30000, 0},             // never below 0
      {100, 285, 0, -500, -500},              // a negative maximum caps first, then 0 does not apply
  };
  for (const Case& c : cases) {
    std::int32_t got = entry().OffScreenScrollValue(c.top, c.height, c.value, c.maximum);
    if (c.maximum >= 0) {
      EXPECT_EQ(got, c.expected) << c.top << " " << c.value;
      EXPECT_LE(got, c.maximum);
      EXPECT_GE(got, 0);
    } else {
      EXPECT_EQ(got, 0);
    }
  }
  // One value above the range, one below it and one inside it, which comes back unchanged.
  EXPECT_EQ(DataEntry::ClampScrollValue(50, 40), 40);
  EXPECT_EQ(DataEntry::ClampScrollValue(-3, 40), 0);
  EXPECT_EQ(DataEntry::ClampScrollValue(7, 40), 7);
}

TEST_F(DataEntryTest, ValidateDateBox) {
  // A date box on a page the user can reach.
  PageWindow& page = t->Windows().Window("frmPage2");
  // The box is local to the test, so it is destroyed before the program in the fixture that owns
  // its page.
  MaskEdBox box(page.Picture1, "mskTestDate");
  box.SetMask("##/##/####");
  // The page's tab must be selected for the focus to be able to return to the box, which the
  // refused dates below depend on.
  t->MainWindow().SSTab1.UserSelectTab(1);
  struct Case {
    std::string text;
    bool message;
    std::string after;
  };
  // An empty box is accepted and shows the blank mask. 2024 is a leap year and 2025 is not, so the
  // two dates of February 29 show that the calendar is checked and not just the form; month 13 and
  // day 45 fail as well.
  const Case cases[] = {{"", false, "__/__/____"},
                        {"02/29/2024", false, "02/29/2024"},
                        {"13/01/2025", true, "__/__/____"},
                        {"01/45/2025", true, "__/__/____"},
                        {"02/29/2025", true, "__/__/____"}};
  for (const Case& c : cases) {
    box.SetText(c.text);
    if (c.message) t.dialogs().AnswerMsgBox(vbOK);
    int before = t.dialogs().BoxCount();
    entry().ValidateDateBox(box);
    EXPECT_EQ(t.dialogs().BoxCount() - before, c.message ? 1 : 0) << c.text;
    EXPECT_EQ(box.Text(), c.after) << c.text;
    // Emptying the box must not cost it its mask, or the next entry would go in unformatted.
    EXPECT_EQ(box.Mask(), "##/##/####");
    if (c.message) {
      // The message quotes the text as it was entered, although the box has been emptied by the
      // time of this check.
      EXPECT_EQ(t.dialogs().LastBox().prompt,
                "The Date " + c.text + " is invalid. \r\n\r\nPlease enter a valid date.\n");
      EXPECT_EQ(page.ActiveControl(), &box);
    }
  }
}

TEST_F(DataEntryTest, InvalidDateKeepsItsTextWhenTheFocusCannotReturn) {
  PageWindow& page = t->Windows().Window("frmPage2");
  MaskEdBox box(page.Picture1, "mskTestDate");
  box.SetMask("##/##/####");
  box.SetText("13/45/2025");
  // On a hidden page the box cannot take the focus. The message still comes, but the wrong date
  // stays in the box, unlike in the test above.
  page.Hide();
  t.dialogs().AnswerMsgBox(vbOK);
  entry().ValidateDateBox(box);
  EXPECT_EQ(box.Text(), "13/45/2025");
}

TEST_F(DataEntryTest, ProtectedGridCells) {
  TestProgram u;
  u.Start();
  PageWindow& page = u->Windows().Window("frmPage2");
  // One grid serves for all the cases, since the rule goes by the name passed in and not by the
  // grid's own.
  Grid grid(page.Picture1, "grdTest");
  grid.SetMaxCols(10);
  grid.SetMaxRows(10);
  struct Case {
    const char* name;
    int col, row;
    bool protectedCell;
  };
  // In the balance sheet cases column 1 and rows 1 and 2 are protected; in those of grdForm4B it
  // is column 1 and row 1. The first cell of grdOriginalCost is open.
  const Case cases[] = {{"grdBalanceSheet", 2, 3, false}, {"grdBalanceSheet", 1, 5, true},
                        {"grdBalanceSheet", 5, 2, true},  {"grdBalanceSheet", 5, 1, true},
                        {"grdForm4B", 2, 2, false},       {"grdForm4B", 1, 4, true},
                        {"grdForm4B", 3, 1, true},        {"grdOriginalCost", 1, 1, false}};
  for (const Case& c : cases) {
    grid.SetActiveCell(c.col, c.row);
    EXPECT_EQ(DataEntry::IsProtectedGridCell(grid, c.name), c.protectedCell) << c.name << c.col << c.row;
  }
  // Clearing the active cell, and the totals of an emptied row or column.
  grid.SetText(4, 4, "12");
  grid.SetActiveCell(4, 4);
  // Cell (4, 4) is not protected under this name, so its text is cleared.
  entry().ClearActiveGridCellIfAllowed(grid, "grdOriginalCost");
  EXPECT_EQ(grid.GetText(4, 4), "");
  grid.SetText(10, 3, "99");
  // Row 3 is looked at from column 2 to 9. All of those cells are empty, so the total in the next
  // column, 10, goes too.
  DataEntry::ClearTotalIfRowEmpty(grid, 3, 2, 9);
  EXPECT_EQ(grid.GetText(10, 3), "");
  grid.SetText(5, 9, "99");
  grid.SetText(5, 2, "1");
  // Column 5 is looked at from row 2 to 8. The 1 in row 2 is enough to keep the total in row 9.
  DataEntry::ClearTotalIfColumnEmpty(grid, 5, 2, 8);
  EXPECT_EQ(grid.GetText(5, 9), "99");
}

TEST(PageLayout, ScrollBarsFollowTheWindowSize) {
  TestProgram t;
  t.Start();
  PageWindow& page = corporate::frmPage1::Of(t.program());  // 13000 x 33000 picture
  struct Case {
    double width, height;
  };
  // The sizes cover a window smaller than the picture, one larger both ways, one just wider than
  // it, and one so low that the vertical range can reach its cap.
  const Case cases[] = {{9000, 6000}, {20000, 40000}, {13500, 2000}, {12000, 300}};
  for (const Case& c : cases) {
    page.Move(0, 0, c.width, c.height);
    // Read after Move, since the inner size and the bars follow the new window size.
    const double W = page.ScaleWidth();
    const double H = page.ScaleHeight();
    const int vMax = page.VScroll1.Max();
    const int hMax = page.HScroll1.Max();
    // The range is the part of the picture that does not fit above the horizontal bar, held at
    // 32767, the largest signed 16-bit number. The cap applies once the bar's top is at 233 or
    // less.
    if (33000 - page.HScroll1.Top() >= 32767) {
      EXPECT_EQ(vMax, 32767);
    } else {
      EXPECT_EQ(vMax, static_cast<int>(std::nearbyint(33000 - page.HScroll1.Top())));
    }
    EXPECT_EQ(hMax, static_cast<int>(std::nearbyint(13000 - page.VScroll1.Left())));
    EXPECT_GE(page.VScroll1.SmallChange(), 1);
    EXPECT_GE(page.HScroll1.LargeChange(), 1);
    // With a Max of 32767 the step is 2047 + 1 = 2048. The absolute value and the added 1 keep
    // both steps at 1 or more, even when Max is zero or negative.
    EXPECT_EQ(page.VScroll1.SmallChange(), std::abs(vMax / 16) + 1);
    EXPECT_EQ(page.HScroll1.LargeChange(), std::abs(hMax / 4) + 1);
    // Only the 20000 by 40000 window passes this test. The picture then fits whole, so both ranges
    // are negative and the bars lie just outside the visible area.
    if (c.width > 13000 + 255 && c.height > 33000 + 255) {
      EXPECT_LT(hMax, 0);
      EXPECT_LT(vMax, 0);
      EXPECT_EQ(page.VScroll1.Left(), W);
      EXPECT_EQ(page.HScroll1.Top(), H);
    }
  }
}

TEST(PageLayout, ScrollingMovesThePicture) {
  TestProgram t;
  t.Start();
  PageWindow& page = corporate::frmPage1::Of(t.program());
  // The picture moves against the bar: a value of 1200 puts its top at -1200.
  page.VScroll1.SetValue(1200);
  EXPECT_EQ(page.Picture1.Top(), -1200);
  page.Move(0, 0, 9000, 5000);
  EXPECT_EQ(page.Picture1.Top(), -1200);  // page 1 keeps its position
}

}  // namespace
}  // namespace varno
