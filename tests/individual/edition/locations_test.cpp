// The individual edition's one location: reset, shown on the hidden location windows, and listed
// as text in the location-data window.
#include "individual/locations.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "edition_fixture.h"
#include "individual/location_data_window.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage4.h"
#include "individual/windows/frmPage5.h"
#include "platform/basic/value.h"
#include "shell/location.h"
#include "shell/main_window.h"

namespace varno {
namespace {

using platform::Value;
using testing::MirestTest;

// These grids hold their data in row 2, with input in columns 2 to 9 and the total in column 10.
// The order counts: ExpectedDataLines walks the array to build the expected text. The totals test
// fills the grids named here but checks those that page 5 returns from Grids(), so a page-5 grid
// left out of this list would miss its input and fail the sum of 1350.
constexpr const char* kOneRowGrids[] = {"grdToolsMachinery", "grdVehicles", "grdOtherPersonalProperty",
                                        "grdPropertyOwnedByOthersUsedByBusiness",
                                        "grdPropertyOwnedByBusinessUsedByOthers"};

class LocationsTest : public MirestTest {
 protected:
  // Looks up location 1 again at each call instead of keeping a reference, so a test that clears
  // the list in between reads the location that stands first afterwards.
  clsLocation& L() { return p().Return().locations()(1); }
};

// Dirties the name, a grid cell, the number of locations, the shown index and the menu count
// before clearing, so that the later checks on them cannot pass merely because the return started
// out that way.
TEST_F(LocationsTest, ClearingLeavesOneEmptyOriginalLocation) {
  L().SetName("Renamed");
  L().LetCell("grdOriginalCost", 2, 2, Value("5"));
  p().Return().locations().Add().SetName("Second");
  p().Return().SetShownLocationIndex(2);
  p().Return().LocationMenuCount = 2;
  p().ClearLocations();
  // Stops the test when the count is wrong, because L() below needs a location at index 1.
  ASSERT_EQ(p().Return().locations().Count(), 1);
  EXPECT_EQ(L().Name(), "Original Location");
  // Empty, not "0" as the corporate edition's totals start.
  for (int col = 2; col <= 9; ++col) {
    // On failure the column and row are printed without a gap, so 210 means column 2, row 10.
    for (int row = 2; row <= 10; ++row) EXPECT_EQ(L().GetCell("grdOriginalCost", col, row).ToText(), "") << col << row;
  }
  EXPECT_EQ(L().Get("txtTotalCostToolsMachineryEquipment").ToText(), "");
  EXPECT_EQ(p().Return().ShownLocationIndex(), 1);
  EXPECT_EQ(p().Return().LocationMenuCount, 1);
  // The three location menus are arrays indexed from 1 that list the same locations, so the one
  // left after clearing has to be captioned and ticked in all three.
  mdiMain& main = p().MainWindow();
  for (auto* menu :
       {&main.mnudisplayadditionallocations, &main.mnudeleteadditionallocations, &main.mnurenameadditionallocations}) {
    EXPECT_EQ((*menu)(1).Caption(), "Original Location");
    EXPECT_TRUE((*menu)(1).Checked());
  }
}

// The values go into the location by control name, ShowLocation(1) carries them over, and the
// windows are then read through their typed members. A name that the location and the window spell
// differently would show up here as a control without its value.
TEST_F(LocationsTest, ShowLocationWritesTheLocationWindows) {
  L().Let("txtPhysicalPropertyAddress1", Value("12 Mill Lane"));
  L().Let("txtPhysicalPropertyCity", Value("Cumberland"));
  L().Let("txtPhysicalPropertyZipcode", Value("21502"));
  // The check box is stored as the number 1 and read back from the window as a number, not as a
  // bool.
  L().Let("chkLocationChange", Value(1));
  L().Let("cboYesNoPropertyInIncorporatedTown", Value("Yes"));
  L().Let("cboCounty", Value("ALLEGANY"));
  L().Let("cboIncorpTown", Value("Cumberland"));
  L().Let("mskBookValueNonFarmingLivestock", Value("300"));
  L().Let("txtOtherPersonalProperty", Value("Ovens"));
  L().Let("cboYesNoDisposedOrTransferedAssets", Value("No"));
  p().ShowLocation(1);
  individual::frmPage4& page4 = individual::frmPage4::Of(p());
  EXPECT_EQ(page4.txtPhysicalPropertyAddress1.Text(), "12 Mill Lane");
  EXPECT_EQ(page4.txtPhysicalPropertyCity.Text(), "Cumberland");
  EXPECT_EQ(page4.txtPhysicalPropertyZipcode.Text(), "21502");
  EXPECT_EQ(page4.chkLocationChange.Value(), 1);
  EXPECT_EQ(page4.cboYesNoPropertyInIncorporatedTown.Text(), "Yes");
  EXPECT_EQ(page4.cboCounty.Text(), "ALLEGANY");
  EXPECT_EQ(page4.cboIncorpTown.Text(), "Cumberland");
  individual::frmPage5& page5 = individual::frmPage5::Of(p());
  EXPECT_EQ(page5.mskBookValueNonFarmingLivestock.Text(), "300");
  EXPECT_EQ(page5.txtOtherPersonalProperty.Text(), "Ovens");
  EXPECT_EQ(page5.cboYesNoDisposedOrTransferedAssets.Text(), "No");
}

TEST_F(LocationsTest, ShowLocationFillsEmptyInventoryDatesAndLeavesTrackingOff) {
  // One of the four dates has a value, which shows that the blank pattern goes into empty dates
  // and does not overwrite a filled one.
  L().Let("DateClosingCommercialInventory", Value("12/31/2024"));
  p().ShowLocation(1);
  // The pattern is read from the location, not from a window: showing a location also writes to
  // it.
  EXPECT_EQ(L().Get("DateOpeningCommercialInventory").ToText(), "__/__/____");
  EXPECT_EQ(L().Get("DateOpeningManufacturingRandD").ToText(), "__/__/____");
  EXPECT_EQ(L().Get("DateClosingManufacturingRandD").ToText(), "__/__/____");
  EXPECT_EQ(L().Get("DateClosingCommercialInventory").ToText(), "12/31/2024");
  // Although ShowLocation has written dates into the location, the return does not count as
  // changed. Tracking stays off afterwards, so a caller that wants later edits recorded has to
  // turn it on again.
  EXPECT_FALSE(p().Return().TrackingEnabled);
  EXPECT_FALSE(p().Return().ReturnChanged);
}

TEST_F(LocationsTest, ShowLocationLoadsTheLocationsRates) {
  // The flag is stored as -1, which is True in Basic, and has to arrive in the return as a C++
  // true.
  L().Let("CustomTaxRate", Value(-1));
  L().Let("CountyRate", Value(0.0125));
  L().Let("CityRate", Value(0.005));
  p().ShowLocation(1);
  EXPECT_TRUE(p().Return().CustomTaxRateInUse);
  EXPECT_DOUBLE_EQ(p().Return().CurrentCountyRate, 0.0125);
  EXPECT_DOUBLE_EQ(p().Return().CurrentCityRate, 0.005);
}

// One case of the totals test. The cells are read as cells[col - 2] for columns 2 to 9, so the
// vector needs eight entries; a shorter one would be read past its end.
struct GridCase {
  const char* name;
  std::vector<const char*> cells;  // columns 2 to 9 of row 2
  const char* total;
};

// The total of a one-row grid: empty for an empty row, 0 for a row of zeros, else the sum; it goes
// back into the location.
TEST_F(LocationsTest, ShowLocationTotalsTheOneRowGridsIntoTheLocation) {
  // The first two cases differ in what a zero means: a row without entries totals to empty text,
  // while two typed zeros among blanks total to "0". In the third, 100 + 250 + 1000 gives 1350,
  // with the blanks adding nothing.
  const GridCase cases[] = {
      {"empty row", {"", "", "", "", "", "", "", ""}, ""},
      {"zeros", {"0", "", "0", "", "", "", "", ""}, "0"},
      {"values", {"100", "", "250", "", "", "", "", "1000"}, "1350"},
  };
  // The cases share one location and one window, so each writes the blanks too; otherwise a value
  // from the case before would stay in the sum.
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* grid : kOneRowGrids) {
      for (int col = 2; col <= 9; ++col) L().LetCell(grid, col, 2, Value(std::string(c.cells[col - 2])));
      // The total starts out wrong on purpose. Without this, the empty row could pass even if
      // ShowLocation wrote no total, since an untouched cell might be empty as well.
      L().LetCell(grid, 10, 2, Value("stale"));
    }
    p().ShowLocation(1);
    individual::frmPage5& page5 = individual::frmPage5::Of(p());
    for (platform::ui::Grid* grid : page5.Grids()) {
      // Column 3 is cells[1], which is blank in the three cases, so this checks that a blank
      // between filled cells is not shown as 0.
      EXPECT_EQ(grid->GetText(3, 2), c.cells[1]) << grid->Name();
      EXPECT_EQ(grid->GetText(10, 2), c.total) << grid->Name();
      // The window and the location must agree on the total, because the location is what the data
      // text reads later.
      EXPECT_EQ(L().GetCell(grid->Name(), 10, 2).ToText(), c.total) << grid->Name();
    }
  }
}

// Page 2 and the note windows hold the return's own values in this edition; showing the location
// does not replace them with the location's older copies.
TEST_F(LocationsTest, ShowLocationLeavesPageTwoAndTheNotes) {
  // The windows get their values first and the location gets different ones for the same names, so
  // a copy in the wrong direction would show.
  individual::frmPage2& page2 = individual::frmPage2::Of(p());
  page2.txtDescribeBGProp1.SetText("Display cases");
  page2.grdOriginalCost.SetText(2, 2, "4000");
  PageWindow& note = p().Windows().Window("frmNotePage5I");
  // The note is held in the control's default value, so that is what is set here and compared at
  // the end.
  note.ControlByName("txtNotePage5I").SetDefaultValue(Value("Schedule note"));
  L().Let("txtDescribeBGProp1", Value("older"));
  L().LetCell("grdOriginalCost", 2, 2, Value("1"));
  L().Let("txtNotePage5I", Value("older note"));
  p().ShowLocation(1);
  EXPECT_EQ(page2.txtDescribeBGProp1.Text(), "Display cases");
  // The grid shows the 4000 entered above with a thousands separator. The location's 1 would show
  // as "1".
  EXPECT_EQ(page2.grdOriginalCost.GetText(2, 2), "4,000");
  EXPECT_EQ(note.ControlByName("txtNotePage5I").DefaultValue().ToText(), "Schedule note");
}

// The lines of the location-data text, in the order of the text.
std::vector<std::string> ExpectedDataLines(const clsLocation& L) {
  // With the two lines here the full list comes to 181 lines. Inserting or dropping one shifts the
  // rest, so the order of the pushes below is part of what is tested.
  std::vector<std::string> lines = {L.Name(), "Page 4 Start"};
  // Appends one line per name, even when the value is empty, so an unset value still takes up its
  // line and the later ones keep their places.
  auto values = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) lines.push_back(L.Get(n).ToText());
  };
  values({"txtDescribeBGProp1", "txtDescribeBGProp2", "txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2",
          "txtPhysicalPropertyCity", "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode", "chkLocationChange",
          "cboYesNoPropertyInIncorporatedTown", "cboCounty", "cboIncorpTown"});
  lines.push_back("**********grdOriginalCost Start****************");
  // Goes down the rows of one column before moving to the next, 8 columns of 9 rows or 72 lines.
  // Column 3, row 4 is therefore the 12th cell: nine for column 2, then rows 2, 3 and 4.
  for (int col = 2; col <= 9; ++col) {
    for (int row = 2; row <= 10; ++row) lines.push_back(L.GetCell("grdOriginalCost", col, row).ToText());
  }
  lines.push_back("**********grdOriginalCost End****************");
  lines.push_back("");
  values({"DateOpeningCommercialInventory", "DateClosingCommercialInventory", "DateOpeningManufacturingRandD",
          "DateClosingManufacturingRandD", "DollarAmountOpeningCommercialInventory",
          "DollarAmountClosingCommercialInventory", "DollarAmountAverageCommercialInventory",
          "DollarAmountAverageCostSupplies", "DollarAmountAverageManfacturingRandD",
          "DollarAmountOpeningManfacturingRandD", "DollarAmountClosingManfacturingRandD"});
  for (const char* l : {"Page 4 end", "", "", "Page 5 start"}) lines.push_back(l);
  // Each of these grids gives 11 lines: a heading, a blank and columns 2 to 10. The total in
  // column 10 is listed here, whereas grdOriginalCost above stops at column 9.
  for (const char* grid : kOneRowGrids) {
    lines.push_back(std::string("**********") + grid + " Start****************");
    lines.push_back("");
    for (int col = 2; col <= 10; ++col) lines.push_back(L.GetCell(grid, col, 2).ToText());
  }
  lines.push_back("");
  lines.push_back("********************************");
  values({"mskBookValueNonFarmingLivestock", "mskMarketValueNonFarmingLivestock", "txtOtherPersonalProperty",
          "txtPropertyOwnedByOthersUsedByBusiness", "txtPropertyOwnedByBusinessUsedByOthers",
          "cboYesNoReportedInSectionVII", "cboYesNoOwnFullyDeprecatedPropery", "cboYesNoDisposedOrTransferedAssets"});
  // The notes and rates are written out as literals, so this helper fits a location holding
  // exactly these values. Note K is not set by the caller, which is why its line ends after the
  // dash and space.
  for (const char* l : {"", "**Page 5 Schedules ***", "Schedule I - note i", "Schedule J - note j", "Schedule K - ",
                        "Page BG Property - bg note", "", "**County, city, custom rates***", "0.0125", "0.005", "-1",
                        "", " that is all folks"}) {
    lines.push_back(l);
  }
  return lines;
}

// Splits at CR LF pairs and drops them: "a\r\nb\r\n" gives "a" and "b" and leaves start at 6, the
// size of the text. A tail without a line break is not returned but fails the check after the
// loop.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The condition assigns end before the body uses it, and the step moves past both characters of
  // the break.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the text ends with a line break";
  return lines;
}

TEST_F(LocationsTest, TheLocationDataTextListsEveryStoredValueUnderItsHeading) {
  L().Let("txtDescribeBGProp1", Value("Shelving"));
  L().Let("txtPhysicalPropertyCity", Value("Cumberland"));
  L().Let("cboCounty", Value("ALLEGANY"));
  L().LetCell("grdOriginalCost", 3, 4, Value("1200"));
  L().Let("DateOpeningCommercialInventory", Value("01/01/2024"));
  L().LetCell("grdVehicles", 5, 2, Value("800"));
  L().Let("txtOtherPersonalProperty", Value("Ovens"));
  L().Let("txtNotePage5I", Value("note i"));
  L().Let("txtNotePage5J", Value("note j"));
  L().Let("txtNoteBGPropertyDescription", Value("bg note"));
  L().Let("CountyRate", Value(0.0125));
  L().Let("CityRate", Value(0.005));
  L().Let("CustomTaxRate", Value(-1));
  const std::vector<std::string> lines = SplitLines(individual::LocationDataText(L()));
  // Built from the same location, so stored values are compared with the text as the location
  // itself returns them.
  const std::vector<std::string> expected = ExpectedDataLines(L());
  // The loop below indexes both vectors with the length of one, so unequal lengths have to stop
  // the test here.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // These two lines are checked against literals, independently of the helper. Index 2 follows the
  // location's name and the page 4 heading.
  EXPECT_EQ(lines[0], "Original Location");
  EXPECT_EQ(lines[2], "Shelving");
}

TEST_F(LocationsTest, SeeDataShowsTheTextInTheLocationDataWindow) {
  L().Let("txtPhysicalPropertyCity", Value("Cumberland"));
  individual::SeeData(p(), L());
  individual::ZZZ& window = individual::ZZZ::Of(p());
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.Caption(), "Form1");
  EXPECT_EQ(window.RichTextBox1.Text(), individual::LocationDataText(L()));
}

// Page 1's county and town are the location's: they store into it while tracking is on.
TEST_F(LocationsTest, PageOnesCountyAndTownStoreIntoTheLocation) {
  // UserPick stands for a choice made by the user, and FindExact supplies the list position it
  // needs. Storing depends on tracking being on, which is the state this test starts in.
  individual::frmPage1& page1 = individual::frmPage1::Of(p());
  page1.cboCounty.UserPick(page1.cboCounty.FindExact("ALLEGANY"));
  EXPECT_EQ(L().Get("cboCounty").ToText(), "ALLEGANY");
}

}  // namespace
}  // namespace varno
