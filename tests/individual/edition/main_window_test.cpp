// The individual main window: its eight tabs and the windows behind them, the department ID the
// tabs copy, the refit of every page window on a resize, and the return files the status report
// picks.
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assessment/frmAssess.h"
#include "batch/frmReturnsCompleted.h"
#include "edition_fixture.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmSD1.h"
#include "shell/default_directories.h"

namespace varno {
namespace {

using testing::MirestTest;

struct TabRow {
  int tab;
  const char* caption;
  const char* window;
};

constexpr TabRow kTabs[] = {
    {0, "Page 1", "frmPage1"},      {1, "Page 2", "frmPage2"},
    {2, "Page 3", "frmPage3"},      {3, "Extensions", "frmSpecialInstructions"},
    {4, "Assessment", "frmAssess"}, {5, "Status and  Notes", "frmNoteGeneral"},
    {6, "Page 4", "frmSD1"},        {7, "Sup Emp Quest", "frmSupplemental"},
};

// Every page and note window a tab click hides.
// clang-format off
constexpr const char* kPageAndNoteWindows[] = {
    "frmPage1",          "frmPage2",          "frmPage3",         "frmPage4",
    "frmPage5",          "frmSpecialInstructions", "frm4A",       "frm4B4C",
    "frmAssess",         "frmNoteGeneral",    "frmSD1",           "frmNotePage5I",
    "frmNotePage5J",     "frmNotePage5K",     "frmNoteBGPropertyDescription",
    "frmNotePage5VIIIB", "frmNotePage5VIIIC", "frmNoteToolsMachineryEquipment",
    "frmSupplemental"};
// clang-format on

// The twenty windows a resize refits.
// clang-format off
constexpr const char* kFittedWindows[] = {
    "frmNoteBGPropertyDescription", "frmNoteToolsMachineryEquipment", "Line14BalanceSheet", "frmSupplemental",
    "frmNotePage5VIIIB", "frmNotePage5VIIIC", "frmNotePage5I", "frmNotePage5J", "frmNotePage5K", "frmSD1",
    "frmNoteGeneral", "frmAssess", "frm4A", "frm4B4C", "frmSpecialInstructions", "frmPage5", "frmPage4",
    "frmPage3", "frmPage2", "frmPage1"};
// clang-format on

TEST_F(MirestTest, TheTabStripHasEightTabsInOrder) {
  platform::ui::SSTab& tabs = p().MainWindow().SSTab1;
  ASSERT_EQ(tabs.Tabs(), 8);
  for (const TabRow& row : kTabs) EXPECT_EQ(tabs.TabCaptionAt(row.tab), row.caption) << row.tab;
}

// Each tab shows its window alone: the other page windows and every note window, opened or not,
// are hidden.
TEST_F(MirestTest, EachTabShowsItsWindowAndHidesEveryOther) {
  for (const TabRow& row : kTabs) {
    SCOPED_TRACE(row.caption);
    p().Windows().Window("frmNotePage5J").Show();
    p().Windows().Window("frmPage5").Show();
    p().MainWindow().SSTab1.SetTab(row.tab == 0 ? 1 : 0);
    p().MainWindow().SSTab1.SetTab(row.tab);
    for (const char* name : kPageAndNoteWindows) {
      EXPECT_EQ(p().Windows().Window(name).Visible(), std::string(name) == row.window) << name;
    }
  }
}

TEST_F(MirestTest, PagesTwoThreeAndFourShowPageOnesDepartmentId) {
  individual::frmPage1& page1 = individual::frmPage1::Of(p());
  page1.txtDepartmentIDNumber.SetText("P01234567");
  page1.txtNameOfBusiness.SetText("Corner Bakery");
  platform::ui::SSTab& tabs = p().MainWindow().SSTab1;
  tabs.SetTab(1);
  EXPECT_EQ(individual::frmPage2::Of(p()).lblDepartmentIDNumberPage2.Caption(), "P01234567");
  tabs.SetTab(6);
  EXPECT_EQ(individual::frmSD1::Of(p()).lblDepartmentIDNumberPage2.Caption(), "P01234567");
  tabs.SetTab(2);
  PageWindow& page3 = p().Windows().Window("frmPage3");
  // Page 3's department label, under the name the window gives it; its business-name label when
  // it has one.
  auto* id = page3.FindChild<platform::ui::Label>("lblDepartmentIDNumberPage3");
  if (id == nullptr) id = page3.FindChild<platform::ui::Label>("lblDepartmentIDNumberPage2");
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->Caption(), "P01234567");
  if (auto* name = page3.FindChild<platform::ui::Label>("lblNameOfBusinessPage3")) {
    EXPECT_EQ(name->Caption(), "Corner Bakery");
  }
}

TEST_F(MirestTest, TheAssessmentTabComputesTheAssessmentEachTime) {
  individual::frmPage1& page1 = individual::frmPage1::Of(p());
  page1.cboCounty.SetText("ALLEGANY");
  platform::ui::SSTab& tabs = p().MainWindow().SSTab1;
  tabs.SetTab(4);
  EXPECT_EQ(frmAssess::Of(p()).lblCountyTax.Caption(), "ALLEGANY");
  tabs.SetTab(0);
  page1.cboCounty.SetText("CALVERT");
  tabs.SetTab(4);
  EXPECT_EQ(frmAssess::Of(p()).lblCountyTax.Caption(), "CALVERT");
}

// A resize after start-up refits all twenty windows, loading those not loaded yet, and widens the
// tab strip.
TEST_F(MirestTest, AResizeAfterStartUpRefitsEveryPageWindow) {
  EXPECT_FALSE(p().FirstResizePending);
  mdiMain& main = p().MainWindow();
  main.Move(0, 0, 900 * 15, 700 * 15);
  for (const char* name : kFittedWindows) {
    ASSERT_TRUE(p().Windows().IsWindowLoaded(name)) << name;
    PageWindow& w = p().Windows().Window(name);
    EXPECT_EQ(w.Left(), 0) << name;
    EXPECT_EQ(w.Top(), 0) << name;
    EXPECT_EQ(w.Width(), main.ScaleWidth()) << name;
    EXPECT_EQ(w.Height(), main.ScaleHeight()) << name;
  }
  EXPECT_EQ(main.SSTab1.Width(), main.ScaleWidth());
}

TEST_F(MirestTest, TheExtensionButtonSelectsTheExtensionsTab) {
  p().MainWindow().Toolbar1.UserClickButton("Extension");
  EXPECT_EQ(p().MainWindow().SSTab1.Tab(), 3);
  EXPECT_TRUE(p().Windows().Window("frmSpecialInstructions").Visible());
  EXPECT_FALSE(p().Windows().Window("frmPage1").Visible());
}

TEST_F(MirestTest, StatusOfReturnsListsThisYearsIndividualFiles) {
  testing::TempFolder returns;
  returns.Write("a.I25", "x");
  returns.Write("b.C25", "x");
  returns.Write("c.I24", "x");
  p().DefaultDirectories().txtThisYear.SetText(returns.Str());
  p().MainWindow().mnuStatusOfReturns.UserClick();
  auto& picker = p().Windows().WindowAs<batch::frmReturnsCompleted>("frmReturnsCompleted");
  EXPECT_EQ(picker.flsFileList.Pattern(), "*.I25");
  const std::vector<std::string> listed = picker.ListedFiles();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(std::filesystem::path(listed[0]).filename(), "a.I25");
}

}  // namespace
}  // namespace varno
