// The older page-3 window: loaded only on request, never taken for location page 1 by the print
// job's current page or by the clearing, its grid totals and walks, its fields' change marking and
// its preparer button.
#include "superseded/frmPage3Old.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "corporate/windows/frmPage3.h"
#include "platform/ui/controls.h"
#include "printing/edition_printing.h"
#include "printing/job_runner.h"
#include "shell/frmPreparer.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno::superseded {
namespace {

using platform::ui::vbKeyDown;
using platform::ui::vbKeyReturn;
using platform::ui::vbKeySpace;
using platform::ui::vbKeyUp;
using printing::PrintItem;

class OldPage3Test : public testing::ProgramTest {
 protected:
  Program& p() { return t.program(); }
  frmPage3Old& page() { return frmPage3Old::Of(p()); }

  // The window in front with the given hidden controls revealed, as a developer would.
  void ShowWith(std::initializer_list<platform::ui::Control*> revealed) {
    for (platform::ui::Control* c : revealed) c->SetVisible(true);
    page().Show();
  }

  std::optional<PrintItem> CurrentPage() { return printing::CurrentPageItem(p(), *p().Printing().job); }
};

TEST_F(OldPage3Test, IsLoadedOnlyWhenAskedForAndFillsItsListsAndYears) {
  EXPECT_FALSE(p().Windows().IsWindowLoaded(frmPage3Old::kName));
  EXPECT_EQ(page().Caption(), "frmPage3Old");
  EXPECT_EQ(page().Tag(), "page3");
  page().LoadForm();
  ASSERT_EQ(page().cboYesNoReported.ListCount(), 3);
  EXPECT_EQ(page().cboYesNoReported.List(0), "Yes");
  EXPECT_EQ(page().cboYesNoFirstPersonalPropertyTaxReturn.List(1), "No");
  const char* years[][2] = {{"2024", "2020"}, {"2023", "2019"}, {"2022", "2018"}, {"2021", "2017 and prior"}};
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(page().grdTools.GetText(1, row), years[row - 1][0]);
    EXPECT_EQ(page().grdTools.GetText(3, row), years[row - 1][1]);
  }
  EXPECT_EQ(page().RichTextBoxStop.Text().rfind("NOTE:  BEFORE FILLING OUT", 0), 0u);
  EXPECT_EQ(page().lblTotalTools.Caption(), "0");
  // What a shown window would display, and what it keeps out of sight.
  EXPECT_TRUE(page().txtRemarks5.Visible());
  EXPECT_TRUE(page().mskDateBegan.Visible());
  for (platform::ui::Control* hidden : std::initializer_list<platform::ui::Control*>{
           &page().grdTools, &page().cmdUsePreparers, &page().txtFormerBusinessName, &page().mskLiveStockBookValue,
           &page().cboYesNoFullyDepreciated}) {
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  }
}

// The print job's current page goes by the active window's Tag: the live location page 1 prints
// its page, the older window with the same Tag prints nothing.
TEST_F(OldPage3Test, ThePrintJobsCurrentPageNeverTakesItForLocationPage1) {
  p().MainWindow().SSTab1.SetTab(4);
  ASSERT_EQ(p().MainWindow().ActiveForm(), &corporate::frmPage3::Of(p()));
  EXPECT_EQ(CurrentPage(), PrintItem::Page5);
  page().Show();
  ASSERT_EQ(p().MainWindow().ActiveForm(), &page());
  EXPECT_EQ(CurrentPage(), std::nullopt);
}

// A new return empties the live location page; the older window is no page of the return.
TEST_F(OldPage3Test, ClearingEmptiesTheLivePageAndLeavesTheOlderWindowAlone) {
  corporate::frmPage3& live = corporate::frmPage3::Of(p());
  live.txtPhysicalPropertyAddress1.SetText("12 Dock Road");
  page().Show();
  page().txtRemarks1.SetText("older remark");
  page().txtNameOfFirmPreparingReturn.SetText("Old Firm");
  ASSERT_TRUE(p().ClearReturn(false));
  EXPECT_EQ(live.txtPhysicalPropertyAddress1.Text(), "");
  EXPECT_EQ(page().txtRemarks1.Text(), "older remark");
  EXPECT_EQ(page().txtNameOfFirmPreparingReturn.Text(), "Old Firm");
}

TEST_F(OldPage3Test, GridTotalsSumTheAmountColumnsInWholeDollars) {
  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, std::string>> cells;
    const char* tools;
  };
  const Case cases[] = {
      {"empty", {}, "0"},
      {"thousands", {{2, 1, "1500"}, {4, 4, "2500000"}}, "2,501,500"},
      {"fractions summed, then rounded", {{2, 2, "10.4"}, {4, 3, "0.4"}}, "11"},
      {"year cells not added", {{1, 1, "2024"}, {2, 1, "7"}}, "7"},
  };
  page().LoadForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page().grdTools.ClearRange(2, 1, 2, 4);
    page().grdTools.ClearRange(4, 1, 4, 4);
    page().grdTools.SetText(1, 1, "2024");
    for (const auto& [col, row, text] : c.cells) page().grdTools.SetText(col, row, text);
    page().grdTools_Change(2, 1);
    EXPECT_EQ(page().lblTotalTools.Caption(), c.tools);
  }
}

TEST_F(OldPage3Test, TypedAmountsUpdateTheTotalsAndTheVehiclesGridMarksTheReturn) {
  ShowWith({&page().grdTools, &page().grdVehicles});
  p().Return().ReturnChanged = false;
  ASSERT_TRUE(page().grdTools.UserTypeIntoCell(2, 1, "1200"));
  page().grdTools.PressKey(vbKeyReturn);
  ASSERT_TRUE(page().grdTools.UserTypeIntoCell(4, 2, "800"));
  page().grdTools.PressKey(vbKeyReturn);
  EXPECT_EQ(page().lblTotalTools.Caption(), "2,000");
  EXPECT_FALSE(p().Return().ReturnChanged);
  ASSERT_TRUE(page().grdVehicles.UserTypeIntoCell(2, 2, "3000"));
  page().grdVehicles.PressKey(vbKeyReturn);
  EXPECT_EQ(page().lblTotalVehicles.Caption(), "3,000");
  EXPECT_TRUE(p().Return().ReturnChanged);
}

// Enter on the bottom row goes to the top of the next amount column; on the last entry cell the
// focus goes to the next field. The next fields are hidden: the keystroke must not fail then.
TEST_F(OldPage3Test, EnterWalksDownTheAmountColumnsAndOnToTheNextField) {
  ShowWith({&page().grdTools, &page().grdVehicles, &page().mskLiveStockBookValue});
  auto& tools = page().grdTools;
  ASSERT_TRUE(tools.UserClickCell(2, 4));
  tools.PressKey(vbKeyReturn);
  EXPECT_EQ(tools.ActiveCol(), 4);
  EXPECT_EQ(tools.ActiveRow(), 1);
  EXPECT_EQ(tools.CellBackColor(4, 1), kHighlightColor);
  EXPECT_EQ(tools.CellBackColor(2, 4), kWhite);
  tools.SetActiveCell(4, 4);
  tools.PressKey(vbKeyDown);
  EXPECT_EQ(page().ActiveControl(), &page().grdVehicles);
  page().grdVehicles.SetActiveCell(4, 2);
  page().grdVehicles.PressKey(vbKeyReturn);
  EXPECT_EQ(page().ActiveControl(), &page().mskLiveStockBookValue);

  page().grdVehicles.SetVisible(false);
  tools.UserFocus();
  tools.SetActiveCell(4, 4);
  EXPECT_NO_THROW(tools.PressKey(vbKeyReturn));
  EXPECT_EQ(page().ActiveControl(), &tools);
}

TEST_F(OldPage3Test, UpFromTheTopOfTheSecondColumnGoesToTheBottomOfTheFirst) {
  ShowWith({&page().grdTools});
  auto& tools = page().grdTools;
  ASSERT_TRUE(tools.UserClickCell(4, 1));
  tools.PressKey(vbKeyUp);
  EXPECT_EQ(tools.ActiveCol(), 2);
  EXPECT_EQ(tools.ActiveRow(), 4);
}

TEST_F(OldPage3Test, TheSpaceBarEmptiesAnAmountCellAndLeavesAYearCell) {
  ShowWith({&page().grdTools});
  auto& tools = page().grdTools;
  tools.SetText(2, 3, "450");
  tools.SetText(4, 1, "50");
  page().grdTools_Change(2, 3);
  ASSERT_EQ(page().lblTotalTools.Caption(), "500");
  ASSERT_TRUE(tools.UserClickCell(1, 3));
  tools.TypeChar(vbKeySpace);
  EXPECT_EQ(tools.GetText(1, 3), "2022");
  ASSERT_TRUE(tools.UserClickCell(2, 3));
  tools.TypeChar(vbKeySpace);
  EXPECT_EQ(tools.GetText(2, 3), "");
  EXPECT_EQ(page().lblTotalTools.Caption(), "50");
}

// Some boxes mark the return changed on a click into them, others on typing.
TEST_F(OldPage3Test, ClickGroupMarksOnAClickAndTheOthersOnTyping) {
  ShowWith({});
  struct Case {
    platform::ui::TextBox* box;
    bool clickMarks;
    bool typingMarks;
  };
  const Case cases[] = {
      {&page().txtNatureOfBusiness, true, false},
      {&page().txtOtherBusinessName, true, false},
      {&page().txtRemarks3, false, true},
      {&page().txtOtherBusinessCity, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->Name());
    p().Return().ReturnChanged = false;
    c.box->UserClick();
    EXPECT_EQ(p().Return().ReturnChanged, c.clickMarks);
    p().Return().ReturnChanged = false;
    c.box->TypeText("ab");
    EXPECT_EQ(p().Return().ReturnChanged, c.typingMarks);
  }
}

TEST_F(OldPage3Test, EnterInTheBusinessEmailBoxSelectsTab4) {
  ShowWith({&page().txtBusinessEmailAddress});
  page().txtBusinessEmailAddress.UserFocus();
  EXPECT_NO_THROW(page().txtBusinessEmailAddress.TypeChar(vbKeyReturn));
  EXPECT_EQ(p().MainWindow().SSTab1.Tab(), 4);
  // Tab 4's click hides the tab windows, Form 4A among them, and shows location page 1.
  EXPECT_TRUE(corporate::frmPage3::Of(p()).Visible());
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);  // the one-time double-quote warning
  page().txtBusinessEmailAddress.TypeText("a\"b");
  EXPECT_EQ(page().txtBusinessEmailAddress.Text(), "a'b");
}

TEST_F(OldPage3Test, ThePreparerButtonCopiesFirmEmailAndPhone) {
  struct Case {
    const char* phone;
    const char* shown;
  };
  const Case cases[] = {{"4105551234", "(410) 555-1234"}, {"", "(___) ___-____"}, {"12", "(___) ___-____"}};
  frmPreparer& settings = p().Preparer();
  settings.txtSetup(1).SetText("Harbor Tax Co");
  settings.txtSetup(6).SetText("desk@harbor.example");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phone);
    settings.txtSetup(5).SetText(c.phone);
    page().cmdUsePreparers_Click();
    EXPECT_EQ(page().txtNameOfFirmPreparingReturn.Text(), "Harbor Tax Co");
    EXPECT_EQ(page().txtPreparerEmailAddress.Text(), "desk@harbor.example");
    EXPECT_EQ(page().mskPreparerPhoneNumber.Text(), c.shown);
  }
}

TEST_F(OldPage3Test, ScheduleButtonsShowTheirNoteWindows) {
  ShowWith({&page().cmdNote8, &page().cmdNote10, &page().cmdNote11});
  const std::pair<platform::ui::CommandButton*, const char*> buttons[] = {{&page().cmdNote8, "frmNoteQuestion8"},
                                                                          {&page().cmdNote10, "frmNoteQuestion9"},
                                                                          {&page().cmdNote11, "frmNoteQuestion10"}};
  for (const auto& [button, window] : buttons) {
    SCOPED_TRACE(window);
    button->UserClick();
    EXPECT_TRUE(p().Windows().Window(window).Visible());
    EXPECT_EQ(p().Windows().Window(window).Top(), 0);
  }
}

// The two business blocks name their rows; the former business's block is kept out of sight.
TEST_F(OldPage3Test, TheBusinessBlocksNameTheirRows) {
  struct Case {
    platform::ui::Label* label;
    const char* caption;
    bool visible;
  };
  const Case cases[] = {
      {&page().lblFormerBusinessName, "Name of Former Business", false},
      {&page().lblFormerBusinessMDDeptID, "MD Dept. ID of Former Business", false},
      {&page().lblFormerBusinessLocation, "Former Business Location", false},
      {&page().lblOtherBusinessName, "Name of Other Business", true},
      {&page().lblOtherBusinessMDDeptID, "MD Dept. ID of Other Business", true},
      {&page().lblOtherBusinessLocation, "Location of the Other Business", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.label->Caption(), c.caption);
    EXPECT_EQ(c.label->Visible(), c.visible);
  }
  // Each caption on its row: the name, the department ID and the first address line.
  EXPECT_EQ(page().lblOtherBusinessName.Top(), page().txtOtherBusinessName.Top());
  EXPECT_EQ(page().lblOtherBusinessMDDeptID.Top(), page().txtOtherBusinessMDDeptID.Top());
  EXPECT_EQ(page().lblOtherBusinessLocation.Top(), page().txtOtherBusinessAddress1.Top());
}

// ---- The procedures that no event runs, called directly ----

TEST_F(OldPage3Test, TheComparersAnswerWhetherTheActiveCellIsTheRememberedOne) {
  using Cell = frmPage3Old::RememberedCell;
  page().activeCell = Cell{2, 4, 3, 10};
  EXPECT_EQ(page().CompareWithFirstSlot(), "NO");
  EXPECT_EQ(page().firstSlot.col, 4);
  EXPECT_EQ(page().firstSlot.row, 10);
  EXPECT_EQ(page().firstSlot.previousCol, 2);
  EXPECT_EQ(page().firstSlot.previousRow, 3);
  EXPECT_EQ(page().CompareWithFirstSlot(), "YES");
  // The second slot remembers on its own.
  EXPECT_EQ(page().CompareWithSecondSlot(), "NO");
  EXPECT_EQ(page().CompareWithSecondSlot(), "YES");
  page().activeCell.row = 1;
  EXPECT_EQ(page().CompareWithFirstSlot(), "NO");
  struct RowCase {
    std::int16_t row;
    const char* is10;
    const char* is1;
  };
  for (const RowCase& c : {RowCase{10, "YES", "NO"}, RowCase{1, "NO", "YES"}, RowCase{4, "NO", "NO"}}) {
    page().activeCell.row = c.row;
    EXPECT_EQ(page().ActiveRowIs10(), c.is10) << c.row;
    EXPECT_EQ(page().ActiveRowIs1(), c.is1) << c.row;
  }
}

TEST_F(OldPage3Test, TheOlderLeaveCellAndFocusRememberTheCellAndMoveTheHighlight) {
  page().LoadForm();
  auto& tools = page().grdTools;
  page().grdTools_LeaveCellOld(2, 1, 4, 3);
  EXPECT_EQ(page().activeCell.previousCol, 2);
  EXPECT_EQ(page().activeCell.previousRow, 1);
  EXPECT_EQ(page().activeCell.col, 4);
  EXPECT_EQ(page().activeCell.row, 3);
  EXPECT_EQ(tools.CellBackColor(4, 3), kHighlightColor);
  EXPECT_EQ(tools.CellBackColor(2, 1), kWhite);
  // A year column is never painted.
  page().grdTools_LeaveCellOld(4, 3, 3, 2);
  EXPECT_EQ(tools.CellBackColor(4, 3), kWhite);
  EXPECT_NE(tools.CellBackColor(3, 2), kHighlightColor);

  // The cursor leaves the year columns; an amount column keeps it.
  for (auto [col, row, wantCol, wantRow] : {std::tuple{3, 3, 2, 1}, std::tuple{1, 4, 2, 1}, std::tuple{4, 3, 4, 3}}) {
    tools.SetActiveCell(col, row);
    page().MoveToolsCursorOffYears();
    EXPECT_EQ(tools.ActiveCol(), wantCol) << col << "," << row;
    EXPECT_EQ(tools.ActiveRow(), wantRow) << col << "," << row;
  }

  // Remembering takes the active cell, the one before becoming the previous, into both slots.
  page().activeCell = {1, 2, 1, 2};
  tools.SetActiveCell(4, 2);
  page().RememberToolsCell();
  EXPECT_EQ(page().activeCell.previousCol, 2);
  EXPECT_EQ(page().activeCell.col, 4);
  EXPECT_EQ(page().activeCell.row, 2);
  EXPECT_EQ(page().firstSlot.col, 4);
  EXPECT_EQ(page().secondSlot.row, 2);

  // The older focus handler: off the year column, remembered, painted.
  tools.SetActiveCell(3, 4);
  page().grdTools_GotFocusOld();
  EXPECT_EQ(tools.ActiveCol(), 2);
  EXPECT_EQ(tools.ActiveRow(), 1);
  EXPECT_EQ(page().firstSlot.col, 2);
  EXPECT_EQ(page().secondSlot.row, 1);
  EXPECT_EQ(tools.CellBackColor(2, 1), kHighlightColor);
}

TEST_F(OldPage3Test, TheOlderKeyPressEmptiesAnAmountCellOnTheSpaceBarOnly) {
  page().LoadForm();
  auto& tools = page().grdTools;
  tools.SetText(2, 3, "450");
  tools.SetText(4, 1, "50");
  struct Case {
    int col, row, key;
    int keyAfter;
    const char* cell;
    const char* total;
  };
  const Case cases[] = {
      {2, 3, 'a', 'a', "450", "0"},                 // another key passes; nothing is totalled
      {1, 3, vbKeySpace, vbKeySpace, "2022", "0"},  // a year cell keeps its year
      {2, 3, vbKeySpace, 0, "", "50"},              // emptied, the total refreshed, the key swallowed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row) + " key " + std::to_string(c.key));
    tools.SetActiveCell(c.col, c.row);
    int key = c.key;
    page().grdTools_KeyPressOld(key);
    EXPECT_EQ(key, c.keyAfter);
    EXPECT_EQ(tools.GetText(c.col, c.row), c.cell);
    EXPECT_EQ(page().lblTotalTools.Caption(), c.total);
  }
}

// Down on a cell where the last Down left it (the grid could not move on) wraps to the top of the
// next amount column; Up in the same way to the bottom of the previous column.
TEST_F(OldPage3Test, TheOlderKeyDownWrapsAtTheEdgeOfAColumn) {
  page().LoadForm();
  auto& tools = page().grdTools;
  struct Case {
    int key;
    int col, row;
    int wantCol, wantRow;
  };
  const Case cases[] = {
      {vbKeyDown, 2, 4, 4, 1},  // the bottom of column 2 to the top of column 4
      {vbKeyDown, 1, 4, 2, 1},  // a year column to column 2
      {vbKeyDown, 4, 4, 4, 4},  // the last entry cell: the focus would go to a control never named
      {vbKeyUp, 4, 1, 2, 4},    // the top of column 4 to the bottom of column 2
      {vbKeyUp, 2, 1, 1, 4},    // the top of column 2 to the bottom of column 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " at " + std::to_string(c.col) + "," + std::to_string(c.row));
    page().firstSlot = {};
    page().secondSlot = {};
    tools.SetActiveCell(c.col, c.row);
    page().grdTools_LeaveCellOld(c.col, c.row, c.col, c.row);
    int key = c.key;
    page().grdTools_KeyDownOld(key, 0);  // the first time the slot learns the cell
    EXPECT_EQ(tools.ActiveCol(), c.col);
    EXPECT_EQ(tools.ActiveRow(), c.row);
    page().grdTools_KeyDownOld(key, 0);  // the cell did not change: the wrap
    EXPECT_EQ(tools.ActiveCol(), c.wantCol);
    EXPECT_EQ(tools.ActiveRow(), c.wantRow);
    if (c.wantCol == 2 || c.wantCol == 4) {
      EXPECT_EQ(tools.CellBackColor(c.wantCol, c.wantRow), kHighlightColor);
    }
  }
}

TEST_F(OldPage3Test, TheOlderKeyDownSendsEnterOnAsADownArrow) {
  ShowWith({&page().grdTools});
  auto& tools = page().grdTools;
  ASSERT_TRUE(tools.UserClickCell(2, 1));
  int key = vbKeyReturn;
  page().grdTools_KeyDownOld(key, 0);
  p().ui().DoEvents();
  EXPECT_EQ(tools.ActiveCol(), 2);
  EXPECT_EQ(tools.ActiveRow(), 2);
}

TEST_F(OldPage3Test, TheRepeatedFieldStepsMarkPaintScrollAndFilter) {
  ShowWith({});
  p().Return().ReturnChanged = false;
  page().MarkChangedOld();
  EXPECT_TRUE(p().Return().ReturnChanged);

  ASSERT_TRUE(page().txtRemarks5.UserFocus());
  page().txtRemarks5.SetBackColor(kWhite);
  page().VScroll1.SetValue(0);
  page().TextBoxGotFocusOld();
  EXPECT_EQ(page().txtRemarks5.BackColor(), kHighlightColor);
  EXPECT_GT(page().VScroll1.Value(), 0);
  page().HighlightOffOld();
  EXPECT_EQ(page().txtRemarks5.BackColor(), kWhite);

  struct Case {
    bool amount;
    int key;
    int keyAfter;
  };
  const Case cases[] = {
      {false, vbKeyReturn, 0}, {false, '"', '\''}, {false, 'a', 'a'}, {true, vbKeyReturn, 0}, {true, '7', '7'},
  };
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);  // the one-time double-quote warning
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + (c.amount ? " amount" : " text"));
    int key = c.key;
    if (c.amount) page().AmountKeyPressOld(key);
    else page().TextBoxKeyPressOld(key);
    EXPECT_EQ(key, c.keyAfter);
  }
  // A letter in an amount box is refused with the message; its key code stays for the caller.
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  int letter = 'x';
  page().AmountKeyPressOld(letter);
  EXPECT_EQ(letter, 'x');
  EXPECT_NE(t.dialogs().LastBox().prompt.find("A number between 0 and 9"), std::string::npos);
}

}  // namespace
}  // namespace varno::superseded
