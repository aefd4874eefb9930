// The developer sample data behind "Generate Data": the location question, the return-level pages,
// the locations with their grids and totals, the SD-1 page and Forms 4A, 4B and 4C, spot-checked
// against the numbers the sample data is built from.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "corporate/developer/developer_fixture.h"
#include "corporate/locations_menu.h"
#include "corporate/windows/frm4A.h"
#include "corporate/windows/frmPage3.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "shell/main_window.h"

namespace varno::corporate {
namespace {

using developertest::DeveloperTest;
using platform::ui::Grid;

// Takes its argument by value, so the caller's text stays whole. Used where a total is read as
// text with thousands commas and has to match the plain digits of std::to_string.
std::string WithoutSeparators(std::string text) {
  std::erase(text, ',');
  return text;
}

// The numbers the location grids are filled with: base + location + 10 * row + step * (col - 1).
std::int64_t Cell(std::int64_t base, int location, int col, int row, std::int64_t step) {
  // The row term is widened before it is multiplied, so the whole sum is 64-bit. Location 1,
  // column 8, row 9 of the original-cost grid gives 2000000 + 1 + 90 + 700 = 2000791. Neighbouring
  // locations differ by 1, neighbouring rows by 10.
  return base + location + std::int64_t{10} * row + step * (col - 1);
}

// LocationNames reads the return and DisplayMenu reads the menu, so a test that compares both with
// one list also shows that the two agree.
class SampleDataTest : public DeveloperTest {
 protected:
  // Locations count from 1, and the names come back in the order of the return.
  std::vector<std::string> LocationNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= p().Return().locations().Count(); ++i) names.push_back(Location(i).Name());
    return names;
  }
  // The captions of the Display/Change menu and the one checked entry.
  std::vector<std::string> DisplayMenu(int& checked) {
    // The argument is written only when a checked entry is found, so callers set it to 0 first; a
    // menu without a check mark then fails the comparison. With several checked entries the last
    // would win.
    std::vector<std::string> captions;
    auto& entries = p().MainWindow().mnudisplayadditionallocations;
    for (int i = 1; i <= entries.Count(); ++i) {
      captions.push_back(entries(i).Caption());
      if (entries(i).Checked()) checked = i;
    }
    return captions;
  }
};

// ---- The location question ----

TEST_F(SampleDataTest, CancelOrAnAnswerThatIsNoWholeNumberChangesNothing) {
  // The empty optional stands for Cancel. Blanks alone are refused although blanks around a number
  // are accepted, and 99999 is refused although it is whole. The answers run against the same
  // return, so a change made by one would also show in those after it.
  const std::optional<std::string> answers[] = {std::nullopt, "", "  ", "abc", "2.5", "-1", "+2", "1e2", "99999"};
  for (const auto& answer : answers) {
    // The quotes keep the empty answer and the two blanks apart in a failure message.
    SCOPED_TRACE(answer ? "'" + *answer + "'" : std::string("Cancel"));
    Generate(answer);
    const auto& box = t.dialogs().LastBox();
    EXPECT_EQ(box.prompt, "How many locations");
    EXPECT_EQ(box.title, "Locations");
    EXPECT_EQ(box.defaultText, "1");
    // A refused answer must neither mark the return as changed nor leave change tracking switched
    // off.
    EXPECT_FALSE(p().Return().ReturnChanged);
    EXPECT_TRUE(p().Return().TrackingEnabled);
    EXPECT_EQ(ValueOf("frmPage1", "txtNameOfBusiness"), "");
    EXPECT_EQ(ValueOf("frmSupplemental", "NoOfWorkersOption3"), "False");
    EXPECT_EQ(LocationNames(), std::vector<std::string>{"Original Location"});
    // Column 2, row 2 is the first cell a filled location would hold, so an empty one shows that
    // no grid was started.
    EXPECT_TRUE(Location(1).GetCell("grdOriginalCost", 2, 2).IsEmpty());
  }
}

// Follows the last location through everything that depends on it: the names, the menu's check
// mark, the tab caption and the controls of the location page.
TEST_F(SampleDataTest, ThreeLocationsOnANewReturnAreNumberedAndTheLastIsShown) {
  Generate(std::string(" 3 "));
  EXPECT_EQ(LocationNames(), (std::vector<std::string>{"Location 1", "Location 2", "Location 3"}));
  EXPECT_EQ(p().Return().ShownLocationIndex(), 3);
  int checked = 0;
  EXPECT_EQ(DisplayMenu(checked), (std::vector<std::string>{"Location 1", "Location 2", "Location 3"}));
  EXPECT_EQ(checked, 3);
  EXPECT_EQ(p().MainWindow().SSTab1.TabCaptionAt(4), "Location 3 Pg 5");
  // Written out instead of calling Cell, which checks the formula separately from the helper.
  // Location 2 holds 2000122 here, and location 3, read from the page below, 2000123.
  EXPECT_EQ(LocationCell(2, "grdOriginalCost", 2, 2), 2000000 + 2 + 20 + 100);
  // The location pages show location 3.
  frmPage3& page3 = frmPage3::Of(p());
  EXPECT_TRUE(page3.Frame8.Visible());
  EXPECT_EQ(page3.txtPhysicalPropertyCity.Text(), "City3");
  EXPECT_EQ(page3.grdOriginalCost.GetValue(2, 2), 2000000 + 3 + 20 + 100);
  EXPECT_EQ(page3.txtDescribeBGProp2.Text(), "B and G Property 3 Line 2");
  EXPECT_TRUE(p().Return().ReturnChanged);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_EQ(p().MainWindow().Caption(), Program::ChangedNewCaption());
}

// The location a new return starts with is reused: it takes the name "Location 1" and the sample
// values, and the count stays at one.
TEST_F(SampleDataTest, OneLocationRenamesTheFirstAndAddsNone) {
  Generate(std::string("1"));
  EXPECT_EQ(LocationNames(), std::vector<std::string>{"Location 1"});
  int checked = 0;
  EXPECT_EQ(DisplayMenu(checked), std::vector<std::string>{"Location 1"});
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(p().Return().ShownLocationIndex(), 1);
  // Column 8, row 9 is the last entry cell, since column 9 and row 10 hold the totals. Reaching it
  // shows that the fill loops run to their ends.
  EXPECT_EQ(LocationCell(1, "grdOriginalCost", 8, 9), Cell(2000000, 1, 8, 9, 100));
}

// Zero is a valid answer, unlike an empty one: the return-level pages are filled and the return
// counts as changed, but the existing location keeps its name and its empty cells.
TEST_F(SampleDataTest, NoLocationFillsEveryPageAndNoLocation) {
  // Hidden beforehand so that the check for visibility below can pass only if the generation shows
  // the frame again.
  frmPage3::Of(p()).Frame8.SetVisible(false);
  Generate(std::string("0"));
  EXPECT_EQ(ValueOf("frmPage1", "txtNameOfBusiness"), "Sample Widget Company");
  EXPECT_EQ(ValueOf("frmNoteGeneral", "mskDateReturnFiled"), "04/10/2025");
  EXPECT_EQ(LocationNames(), std::vector<std::string>{"Original Location"});
  EXPECT_TRUE(Location(1).GetCell("grdOriginalCost", 2, 2).IsEmpty());
  EXPECT_EQ(LocationText(1, "txtPhysicalPropertyCity"), "");
  EXPECT_TRUE(frmPage3::Of(p()).Frame8.Visible());
  EXPECT_TRUE(p().Return().ReturnChanged);
  EXPECT_TRUE(p().Return().TrackingEnabled);
}

// A return that already has a second location: the first is filled, the added one comes after
// the second, which keeps its values.
TEST_F(SampleDataTest, AddedLocationsFollowTheReturnsOwn) {
  // The name must be waiting before the menu command runs, because the command asks for it in an
  // input box.
  t.dialogs().AnswerInputBox("Branch");
  mnuAddLocation_Click(p());
  // Confirms that the added location became the shown one, so that the later check for index 3
  // marks a real move.
  ASSERT_EQ(p().Return().ShownLocationIndex(), 2);
  // Two sample locations are asked for while the return holds two already. The first sample reuses
  // position 1 and the second is appended at position 3.
  Generate(std::string("2"));
  EXPECT_EQ(LocationNames(), (std::vector<std::string>{"Location 1", "Branch", "Location 2"}));
  EXPECT_EQ(LocationCell(1, "grdOriginalCost", 2, 2), Cell(2000000, 1, 2, 2, 100));
  EXPECT_EQ(LocationText(2, "txtPhysicalPropertyCity"), "");
  EXPECT_TRUE(Location(2).GetCell("grdOriginalCost", 2, 2).IsEmpty());
  // Position and sample number part ways here: the third location of the return carries number 2,
  // so its cell is 2000000 + 2 + 20 + 100 = 2000122 and its city is City2.
  EXPECT_EQ(LocationCell(3, "grdOriginalCost", 2, 2), Cell(2000000, 2, 2, 2, 100));
  EXPECT_EQ(LocationText(3, "txtPhysicalPropertyCity"), "City2");
  EXPECT_EQ(p().Return().ShownLocationIndex(), 3);
  int checked = 0;
  EXPECT_EQ(DisplayMenu(checked), (std::vector<std::string>{"Location 1", "Branch", "Location 2"}));
  EXPECT_EQ(checked, 3);
}

// ---- The locations ----

class ThreeLocationsTest : public SampleDataTest {
 protected:
  // The base set-up has to come first, as Generate works on the program of the fixture. GoogleTest
  // makes a new fixture for each test, so the sample data is generated afresh each time.
  void SetUp() override {
    SampleDataTest::SetUp();
    Generate(std::string("3"));
  }
};

// Walks the text properties of each location; most carry the location's number, so values written
// to the wrong location would be noticed.
TEST_F(ThreeLocationsTest, EachLocationHoldsItsNumberedValues) {
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE("location " + std::to_string(i));
    const std::string n = std::to_string(i);
    struct Text {
      const char* property;
      std::string expected;
    };
    // Built anew for each location: for number 2 the zip code is "22345" and the livestock book
    // value "7001202". The three mask totals and the yes/no answers are the same everywhere. Texts
    // are compared exactly, including the double blank before "Location" in some notes.
    const Text texts[] = {
        {"txtPhysicalPropertyAddress1", n + " Quarry Road"},
        {"txtPhysicalPropertyAddress2", "Suite " + n},
        {"txtPhysicalPropertyCity", "City" + n},
        {"txtPhysicalPropertyState", "Varevava" + n},
        {"txtPhysicalPropertyZipcode", n + "2345"},
        {"cboYesNoPropertyInIncorporatedTown", "Yes"},
        {"cboCounty", "MONTGOMERY"},
        {"cboIncorpTown", "Gaithersburg"},
        {"txtDescribeBGProp1", "B and G Property " + n + " Line 1"},
        {"txtDescribeBGProp3", "B and G Property " + n + " Line 3"},
        {"mskBookValueNonFarmingLivestock", std::to_string(7001200 + i)},
        {"mskMarketValueNonFarmingLivestock", std::to_string(7001300 + i)},
        {"mskTotalOtherPersonalProperty", "88888888"},
        {"mskTotalCostPropertyOwnedByOthers", "99999999"},
        {"mskTotalCostPropertyOwnedByBusiness", "1010101010"},
        {"txtOtherPersonalProperty", "Other Personal Property Location " + n},
        {"txtPropertyOwnedByBusinessUsedByOthers", "Used by Others Location " + n},
        {"txtPropertyOwnedByOthersUsedByBusiness", "Used by Business Location " + n},
        {"cboYesNoReportedInSectionVII", "Yes"},
        {"cboYesNoOwnFullyDeprecatedPropery", "No"},
        {"cboYesNoDisposedOrTransferedAssets", "Yes"},
        {"txtNoteToolsMachineryEquipment", "Page 3/4 PPR Question 5 Location " + n},
        {"txtNotePage5I", "Page 3/4 PPR Question 8 Location " + n},
        {"txtNotePage5J", "Page 3/4 PPR Question 9  Location " + n},
        {"txtNotePage5K", "Page 3/4 PPR Question 10  Location " + n},
        {"txtNoteBGPropertyDescription", "Page 4 BG Property Description Location " + n},
    };
    for (const Text& text : texts) EXPECT_EQ(LocationText(i, text.property), text.expected) << text.property;
    EXPECT_EQ(Location(i).Get("chkLocationChange").ToNumber(), 1);
    // Inventory, supplies and R&D amounts begin with the location's number.
    for (const char* amount : {"DollarAmountAverageCommercialInventory", "DollarAmountAverageCostSupplies",
                               "DollarAmountClosingManfacturingRandD"}) {
      const std::string value = LocationText(i, amount);
      // Stops the test on an empty amount, because calling front() on an empty string is
      // undefined.
      ASSERT_FALSE(value.empty()) << amount;
      // One character is enough to compare because the location numbers here have a single digit.
      EXPECT_EQ(value.front(), n.front()) << amount;
    }
  }
}

// Checks single cells first, then recomputes the totals from the cell formula instead of reading
// them back from the grid, so a wrong total cannot confirm itself.
TEST_F(ThreeLocationsTest, GridsHoldTheirNumbersAndTheRebuiltTotals) {
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE("location " + std::to_string(i));
    struct Spot {
      const char* grid;
      int col, row;
      std::int64_t expected;
    };
    // Corner cells catch loops that start or stop one off. The vehicle grid steps by 10000 per
    // column: location 1, column 4, row 3 is 1000000 + 1 + 30 + 30000 = 1030031. In the one-row
    // vehicles grid, column 5 of location 1 is 2 + 1 + 2 + 4000 = 4005.
    const Spot spots[] = {
        {"grdOriginalCost", 2, 2, Cell(2000000, i, 2, 2, 100)},
        {"grdOriginalCost", 5, 4, Cell(2000000, i, 5, 4, 100)},
        {"grdOriginalCost", 8, 9, Cell(2000000, i, 8, 9, 100)},
        {"grdToolsMachineryEquipment", 2, 2, Cell(1000000, i, 2, 2, 100)},
        {"grdToolsMachineryEquipment", 8, 5, Cell(1000000, i, 8, 5, 100)},
        {"grdVehiclesWithInterchangeableRegistration", 4, 3, Cell(1000000, i, 4, 3, 10000)},
        {"grdOtherPersonalPropertyNew", 2, 2, Cell(12340000, i, 2, 2, 100)},
        {"grdOtherPersonalPropertyNew", 7, 9, Cell(12340000, i, 7, 9, 100)},
        // The one-row grids: k + location + 2 + 10^(col - 2) * (col - 1).
        {"grdToolsMachinery", 2, 2, 1 + i + 2 + 1},
        {"grdVehicles", 5, 2, 2 + i + 2 + 1000 * 4},
        {"grdOtherPersonalProperty", 9, 2, 5 + i + 2 + 10000000LL * 8},
    };
    for (const Spot& s : spots) {
      // The grid returns a double. These integers are far below 2^53, so the conversion is exact
      // and comparing for equality is sound.
      EXPECT_EQ(LocationCell(i, s.grid, s.col, s.row), static_cast<double>(s.expected))
          << s.grid << " (" << s.col << ", " << s.row << ")";
    }
    // Column 5 of this grid stays blank, which is why the question-5 sum further down passes over
    // it.
    EXPECT_TRUE(Location(i).GetCell("grdToolsMachineryEquipment", 5, 3).IsEmpty());

    // Totals of the original-cost and question-8 grids, rebuilt by their change routines.
    for (const char* grid : {"grdOriginalCost", "grdOtherPersonalPropertyNew"}) {
      // The base is picked by name, with the second grid as the fallback; another grid in the list
      // would need its own case here.
      const std::int64_t base = std::string(grid) == "grdOriginalCost" ? 2000000 : 12340000;
      std::int64_t grand = 0;
      // Entries fill rows 2 to 9 and columns 2 to 8. Row 2 of the original costs for location 1
      // adds up to 7 * 2000000 + 7 + 7 * 20 + 100 * 28 = 14002947 in column 9.
      for (int r = 2; r <= 9; ++r) {
        std::int64_t row = 0;
        for (int c = 2; c <= 8; ++c) row += Cell(base, i, c, r, 100);
        EXPECT_EQ(LocationCell(i, grid, 9, r), static_cast<double>(row)) << grid << " row " << r;
        // Adding the row totals gives the corner cell at column 9, row 10. For location 1 the
        // original costs come to 112025536.
        grand += row;
      }
      // One column stands for the others. For location 1 the original costs of column 3 are 8 *
      // 2000000 + 8 + 440 + 1600 = 16002048.
      std::int64_t column3 = 0;
      for (int r = 2; r <= 9; ++r) column3 += Cell(base, i, 3, r, 100);
      EXPECT_EQ(LocationCell(i, grid, 3, 10), static_cast<double>(column3)) << grid;
      EXPECT_EQ(LocationCell(i, grid, 9, 10), static_cast<double>(grand)) << grid;
    }
    // The question-5 and question-6 totals.
    std::int64_t tools = 0;
    // Six columns by four rows, without the blank column 5. Location 1 gives 24000000 + 24 + 840 +
    // 9600 = 24010464.
    for (int c : {2, 3, 4, 6, 7, 8}) {
      for (int r = 2; r <= 5; ++r) tools += Cell(1000000, i, c, r, 100);
    }
    EXPECT_EQ(WithoutSeparators(LocationText(i, "txtTotalCostToolsMachineryEquipment")), std::to_string(tools));
    // Only columns 2 and 4 of rows 2 and 3 enter this total. For location 1 the cells are 1010021,
    // 1010031, 1030021 and 1030031, together 4080104.
    std::int64_t vehicles = 0;
    for (int c : {2, 4}) {
      for (int r : {2, 3}) vehicles += Cell(1000000, i, c, r, 10000);
    }
    EXPECT_EQ(WithoutSeparators(LocationText(i, "txtTotalVehiclesWithInterchangeableRegistration")),
              std::to_string(vehicles));
  }
}

// ---- The return-level pages ----

TEST_F(ThreeLocationsTest, ReturnPagesHoldTheSampleAnswers) {
  // The expected values are texts because ValueOf returns text: option buttons read "True" or
  // "False", check boxes "1" or "0".
  struct Field {
    const char* window;
    const char* control;
    const char* expected;
  };
  // Where options exclude each other, both a chosen and an unchosen one are listed, so a group
  // with the wrong button set is noticed. Two of the cbo controls on frm4B4C read "1" and one "0",
  // like check boxes, not "Yes" or "No".
  const Field fields[] = {
      {"frmPage1", "cboAnnualReportFilingFee", "Yes"},
      {"frmPage1", "optDomesticStock", "True"},
      {"frmPage1", "optInitialReturn", "True"},
      {"frmPage1", "optAmendedReturn", "False"},
      {"frmPage1", "chkWaiverVarevavaSaves", "1"},
      {"frmPage1", "chkUsePreparer", "1"},
      {"frmPage1", "cboPage1SectionIIIC", "Yes"},
      {"frmPage1", "cboPage1SectionIIID", "No"},
      {"frmPage1", "cboLeaseOwn", "No"},
      {"frmPage1", "txtDepartmentIDNumber", "D12345678"},
      {"frmPage1", "txtDirectorNames1", "Director 1"},
      {"frmPage1", "txtDirectorsName6", "Director 6"},
      {"frmPage1", "txtDirectorsName7", "Director 7"},
      {"frmPage1", "txtVP", "Vice-President Name"},
      {"frmPage1", "txtTreasurerState", "New Jersey"},
      {"frmPage1", "optSignedByCorporateOfficer", "True"},
      {"frmPage1", "txtPreparerName", "Preparer Name"},
      {"frmPage2", "cboSectionIIIABusiness", "Yes"},
      {"frmPage2", "cboSectionIVBJanuary1", "No"},
      {"frmPage2", "cboIncorpTownPage2", "Gaithersburg"},
      {"frmPage2", "cboYesNoDisposeSellTransferALLOfProperty", "Yes"},
      {"frmPage2", "txtCorpOfficerName", "Officer Name"},
      {"frmSectionV", "txtPreparerMailingAddressCity", "Preparer City"},
      {"frmSectionV", "mskCorpOfficerDate", "04/01/2025"},
      {"frmSectionVI", "cboYesNoOwnFullyDeprecatedPropertyPage6", "No"},
      {"frmSectionVI", "txtRemarks3", "Remarks line 3"},
      {"frmSectionIX", "mskCorpOfficerDate", "04/10/2025"},
      {"frmSectionIX", "mskPreparerPhoneNumber", "(555) 010-4400"},
      {"frmSupplemental", "NoOfWorkersOption3", "True"},
      {"frmSupplemental", "NoOfWorkersOption1", "False"},
      {"frmSupplemental", "EmployerObligationsOption2", "True"},
      {"frmSupplemental", "EmployerObligationsOption1", "False"},
      {"frmSpecialInstructions", "chk12", "1"},
      {"frmSpecialInstructions", "chkNone", "1"},
      {"frmSpecialInstructions", "txtNameOfBusinessDiversity", "Sample Widget Company"},
      {"frmPage6", "chkFarmingImplementsSD1", "1"},
      {"frmPage6", "txtNameOfBuyerDisposalsSD1", "Buyer Name"},
      {"frmPage5", "chkCharitableSD1", "1"},
      {"frmPage5", "chkReligiousSD1", "0"},
      {"frmPage5", "mskEndingPeriodDate", "12/31/2024"},
      {"frm4A", "lblPg4ANameOfCorp", "Sample Widget Company"},
      {"frm4A", "lblPg4ACorpID", "D12345678"},
      {"frm4A", "chkUseRubberStamp", "0"},
      {"frm4B4C", "cboCharitable", "1"},
      {"frm4B4C", "cboEducational", "0"},
      {"frm4B4C", "cboVehiclesRegistered", "1"},
      {"frm4B4C", "txtNameOfBuyer", "Buyer Name"},
      {"frmNoteGeneral", "mskDateOfExtensionRequest", "03/15/2025"},
  };
  // Adds the window and control to the message, since the loop sets no trace of its own.
  for (const Field& f : fields) EXPECT_EQ(ValueOf(f.window, f.control), f.expected) << f.window << "." << f.control;
  // Section VI keeps page 1's gross sales; the director counts are typed into their "###" boxes.
  EXPECT_EQ(ValueOf("frmSectionVI", "mskTotalGrossSales"), ValueOf("frmPage1", "mskTotalGrossSales"));
  // Pins the amount itself; the comparison above would also hold if both boxes were empty.
  EXPECT_EQ(ValueOf("frmPage1", "mskTotalGrossSales"), "54321");
  struct Count {
    const char* window;
    const char* box;
    const char* digits;
  };
  // A masked box that is not full shows prompt characters in its text, so the counts are compared
  // through ClipText, which holds just what was entered.
  for (const Count& c : {Count{"frmPage1", "mskNoOfDirectors", "12"}, Count{"frmPage1", "mskNoOfFemaleDirectors", "5"},
                         Count{"frmPage2", "mskTotalNumberOfDirectors", "13"},
                         Count{"frmPage2", "mskTotalNumberOfFemaleDirectors", "8"}}) {
    // The cast to a reference throws std::bad_cast if the control is of another type, which fails
    // the test at once.
    EXPECT_EQ(dynamic_cast<platform::ui::MaskEdBox&>(ResolveField(p(), c.window, c.box)).ClipText(), c.digits) << c.box;
  }
  // Each entry is a window and a control joined by a dot. The notes need only hold some text;
  // their wording is not fixed here.
  for (const char* note :
       {"frmNotePage5VIIIB.txtNotePage5VIIIB", "frmNotePage5VIIIC.txtNotePage5VIIIC", "frmDispo.txtNotesDisposals",
        "Line14BalanceSheet.txtLine14BalanceSheet", "frmNoteGeneral.txtGeneralNotes"}) {
    EXPECT_FALSE(ResolveDotted(p(), note).DefaultValue().ToText().empty()) << note;
  }
}

// ---- The SD-1 page and Forms 4A, 4B and 4C ----

TEST_F(ThreeLocationsTest, Sd1GridHoldsItsNumbersAndEndBalances) {
  Grid& grid = GridOf("frmPage5", "grdSD1");
  // Three rows spread over the grid stand for the rest.
  for (int r : {3, 8, 14}) {
    SCOPED_TRACE("row " + std::to_string(r));
    // The entry cells hold 3000000 plus column times row, so column 5 of row 8 is 3000040.
    for (int c : {2, 5, 9}) EXPECT_EQ(grid.GetValue(c, r), 3000000 + c * r) << c;
    // Beginning + acquisitions + transfers in - transfers out, within Varevava and in total.
    EXPECT_EQ(grid.GetValue(10, r), 3000000.0 * 2 + (2 + 4 + 6 - 8) * r);
    // Columns 3, 5, 7 and 9 feed column 11 as 2, 4, 6 and 8 feed column 10. Three bases added and
    // one taken away leave two, so row 3 shows 6000012 in column 10 and 6000018 in column 11.
    EXPECT_EQ(grid.GetValue(11, r), 3000000.0 * 2 + (3 + 5 + 7 - 9) * r);
  }
}

// An entry cell holds its row plus 100 times its column, except in row 30, which takes up the
// difference between the two halves of the sheet.
TEST_F(ThreeLocationsTest, Form4ABalanceSheetBalances) {
  Grid& grid = GridOf("frm4A", "grdBalanceSheet");
  EXPECT_EQ(grid.GetValue(2, 3), 3 + 100 * 2);
  EXPECT_EQ(grid.GetValue(4, 29), 29 + 100 * 4);
  for (int c = 2; c <= 5; ++c) {
    SCOPED_TRACE("column " + std::to_string(c));
    // With plain values column 2 would have assets of 2088 against liabilities and equity of 1810.
    // The extra 78 + 200 = 278 in row 30 closes that gap, giving 508. The gap grows by 200 per
    // column, so a change to another entry value must be matched here.
    EXPECT_EQ(grid.GetValue(c, 30), 78 + 200 * (c - 1) + 30 + 100 * c);
    // Total assets and total liabilities and equity agree.
    EXPECT_NE(grid.GetText(c, frm4A::kTotalAssetsRow), "");
    // The check for text just above matters: two blank totals could otherwise agree with each
    // other.
    EXPECT_EQ(grid.GetValue(c, frm4A::kTotalAssetsRow), grid.GetValue(c, frm4A::kTotalLiabilitiesRow));
  }
}

// Both grids hold row + 10000 - 100 * column in their entry cells, so values fall from left to
// right and subtracting a later column leaves a positive result.
TEST_F(ThreeLocationsTest, Forms4BAnd4CHoldTheirNumbersAndTotals) {
  Grid& form4B = GridOf("frm4B4C", "grdForm4B");
  EXPECT_EQ(form4B.GetValue(2, 2), 2 + 10000 - 200);
  EXPECT_EQ(form4B.GetText(3, 2), "");
  EXPECT_EQ(form4B.GetText(4, 12), "");
  EXPECT_EQ(form4B.GetValue(2, 12), 12 + 10000 - 200);
  std::int64_t cost = 0;
  // Rows 2 to 10 add up to 54 + 9 * 9800 = 88254 in row 11. Row 12 has an entry of its own below
  // the total and is not part of it.
  for (int r = 2; r <= 10; ++r) cost += r + 10000 - 200;
  EXPECT_EQ(form4B.GetValue(2, 11), cost);
  // Book value of line 2: cost less accumulated depreciation.
  EXPECT_EQ(form4B.GetValue(5, 3), (3 + 10000 - 200) - (3 + 10000 - 400));

  Grid& form4C = GridOf("frm4B4C", "grdDisposal");
  // Row 5 has no entry in this column, which is why the column sum below leaves it out.
  EXPECT_EQ(form4C.GetText(3, 5), "");
  std::int64_t balance2 = 0;
  for (int c : {2, 3, 4}) balance2 += 2 + 10000 - 100 * c;
  // The whole right side is subtracted, that is the 9502 of column 5. Row 2 then gives 9802 + 9702
  // + 9602 - 9502 = 19604.
  balance2 -= 2 + 10000 - 500;
  EXPECT_EQ(form4C.GetValue(6, 2), balance2);
  std::int64_t column2 = 0;
  // The four rows give 15 + 4 * 9800 = 39215, shown in row 7.
  for (int r : {2, 3, 4, 6}) column2 += r + 10000 - 200;
  EXPECT_EQ(form4C.GetValue(2, 7), column2);
}

// ---- A sample return is a return ----

TEST_F(ThreeLocationsTest, SampleReturnSavesAndOpensAgain) {
  const std::string path = (t.programFolder().Path() / "sample.C25").string();
  ASSERT_TRUE(t->SaveReturn(path));

  // A second program opens the file, so the values checked below come from disk and not from the
  // memory of the program that saved them.
  varno::testing::TestProgram other;
  other.Start();
  ASSERT_TRUE(other->OpenReturnFile(path));
  Locations& locations = other->Return().locations();
  // Stops here on a wrong count, before the loop asks for locations that may not exist.
  ASSERT_EQ(locations.Count(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(locations(i).Name(), "Location " + std::to_string(i));
    // An inner cell, away from the corners checked elsewhere: 2000361 for location 1.
    EXPECT_EQ(locations(i).GetCell("grdOriginalCost", 4, 6).ToNumber(), Cell(2000000, i, 4, 6, 100));
    EXPECT_EQ(locations(i).Get("txtNotePage5K").ToText(), "Page 3/4 PPR Question 10  Location " + std::to_string(i));
  }
  EXPECT_EQ(ResolveField(other.program(), "frmPage1", "txtNameOfBusiness").DefaultValue().ToText(),
            "Sample Widget Company");
  // Column 10 is a computed balance, so this shows that the totals survive the round trip as well
  // as the entries. Comparing texts covers their format too.
  EXPECT_EQ(GridOf("frmPage5", "grdSD1").GetText(10, 14),
            dynamic_cast<Grid&>(ResolveField(other.program(), "frmPage5", "grdSD1")).GetText(10, 14));
  // Checked last so that it covers the opening and the reads before it: none may have raised a
  // dialog the test did not prepare for.
  EXPECT_TRUE(other.dialogs().Unexpected().empty());
}

}  // namespace
}  // namespace varno::corporate
