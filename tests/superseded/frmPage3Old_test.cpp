// The older page-3 window: loaded only on request, never taken for location page 1 by the print
// job's current page or by the clearing, its grid totals and walks, its fields' change marking and
// its preparer button.
#include "superseded/frmPage3Old.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace varno::superseded
