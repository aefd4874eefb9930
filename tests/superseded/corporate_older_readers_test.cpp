// The corporate edition's older return-file readers on fixtures written from the layouts' own item
// tables (support/older_layouts.h), never from this year's writer: every item of both layouts
// where its table puts it, the location blocks' sizes, every roll-forward rule, a file without
// locations, the end state of a loaded return, and damaged files and paths that leave a cleared
// return with one message.
#include "superseded/corporate_older_readers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "corporate/show_location.h"
#include "individual/file/individual_return_file.h"
#include "letters/frmedit.h"
#include "platform/basic/itemfile.h"
#include "platform/basic/runtime.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid.h"
#include "returnfile/field_index.h"
#include "returnfile/file_helpers.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "support/older_layouts.h"
#include "support/older_return_files.h"
#include "support/program_test.h"
#include "support/return_file_fixture.h"

namespace varno::superseded {
namespace {

using platform::Value;
using namespace varno::testing;

// Drives both older readers through one program. A test fills the return or takes values from the
// layout's table, turns them into the bytes of an older file, and passes these to Read, which
// clears the return and imports them. The checks then compare the loaded return with what was
// noted or written before. Since Read clears the return, the bytes and any value to compare with
// must be taken before it runs.
class CorporateOlderReaderTest : public testing::ProgramTest {
 protected:
  Program& p() { return t.program(); }
  // Locations are numbered from 1. The lookup is made anew on each call, so after a read it finds
  // the locations that the read built.
  clsLocation& Loc(int i) { return p().Return().locations()(i); }
  std::string Field(const char* dotted) { return filetest::FieldText(p(), dotted); }
  // The column comes before the row, as in GetCell.
  std::string Cell(int loc, const char* grid, int c, int r) { return Loc(loc).GetCell(grid, c, r).ToText(); }

  // A filled return with the values the roll-forward rules are checked on.
  void FillForRolling() {
    // Must come first, as the lines below replace some of the values it fills in.
    filetest::FillReturn(p());
    Loc(1).Let("DateOpeningCommercialInventory", Value("01/01/2024"));
    // A leap day tests both date rules at once: the next opening date becomes 03/01/2024 and the
    // closing date a year on becomes 02/28/2025.
    Loc(1).Let("DateClosingCommercialInventory", Value("02/29/2024"));
    Loc(1).Let("DollarAmountOpeningCommercialInventory", Value("5000"));
    Loc(1).Let("cboIncorpTown", Value("Bethesda"));
    // An old town name with a successor, which the oldest layout's reader turns into "Mount
    // Rainier - Commercial". "Bethesda" above ends up empty there.
    Loc(2).Let("cboIncorpTown", Value("Mt. Rainier"));
    // The empty mask of a date field, which must pass through the date rules unchanged instead of
    // failing as a date.
    Loc(2).Let("DateOpeningCommercialInventory", Value("__/__/____"));
    Loc(2).Let("DateClosingCommercialInventory", Value("__/__/____"));
    // Rows 8 and 9 are the two oldest years, which the roll adds together. One column of each grid
    // has both emptied, to show that two blanks give a blank and not "0"; the neighbouring columns
    // keep their amounts.
    for (int r = 8; r <= 9; ++r) {
      Loc(1).LetCell("grdToolsMachineryEquipmentNew", 3, r, Value(""));
      Loc(1).LetCell("grdOriginalCost", 4, r, Value(""));
      Loc(1).LetCell("grdOtherPersonalPropertyNew", 5, r, Value(""));
    }
    filetest::SetField(p(), "frmPage5.mskEndingPeriodDate", Value("12/31/2024"));
  }

  // Clears the return as an open does and reads `bytes` after their first item.
  bool Read(const std::string& bytes, CorporateOlderLayout layout, bool* atEnd = nullptr) {
    p().ClearReturn(false);
    // The braces matter: with round brackets this line would declare a function taking a parameter
    // named bytes instead of making a reader.
    platform::ItemReader in{std::string(bytes)};
    // The readers start at the second item, so the first one, the marker, is consumed here. A file
    // holding just a marker therefore leaves them nothing to read.
    in.ReadText();
    const bool read = layout == CorporateOlderLayout::kOld ? ImportPriorYearFileOld(p(), in)
                                                           : ImportPriorYearFileOlder(p(), in);
    // Also set after a failed read. True means that the reader used up the items; a reader that
    // takes too few would otherwise go unnoticed.
    if (atEnd != nullptr) *atEnd = in.AtEnd();
    return read;
  }

  // The part of the loaded state that holds whatever the number of locations, for a file that has
  // none. PriorYearImported stays false although these readers roll last year's values on.
  void ExpectLoadedFlags() {
    EXPECT_FALSE(p().Return().ReturnChanged);
    EXPECT_TRUE(p().Return().ReturnSavedOrLoaded);
    EXPECT_TRUE(p().Return().TrackingEnabled);
    EXPECT_FALSE(p().Return().PriorYearImported);
  }

  // Fits a file made from the filled return, which has three locations, the last named "Site 3".
  // The caption is the one for an empty path, because Read works on bytes and no path is known.
  void ExpectLoadedState() {
    EXPECT_FALSE(p().Return().ReturnChanged);
    EXPECT_TRUE(p().Return().ReturnSavedOrLoaded);
    EXPECT_TRUE(p().Return().TrackingEnabled);
    EXPECT_FALSE(p().Return().PriorYearImported);
    EXPECT_EQ(p().MainWindow().Caption(), Program::UnchangedCaption(""));
    EXPECT_EQ(p().Return().locations().Count(), 3);
    EXPECT_EQ(p().Return().LocationMenuCount, 3);
    EXPECT_EQ(Loc(3).Name(), "Site 3");
  }

  // The value written for a target of a location block (0: outside the blocks); the later one
  // when the layout holds the target twice.
  static std::string WrittenFor(const older::LayoutFile& file, const std::string& target, int location) {
    // Stays empty when no item matches, so a misspelt target would be compared with an empty text.
    std::string value;
    for (const older::Written& w : file.items) {
      // Runs on after a match, so a later item replaces an earlier one, as it would when the file
      // is read in order.
      if (w.item->target == target && w.location == location) value = w.value.ToText();
    }
    return value;
  }
  // Spells a cell as the layout tables do, column first: column 2, row 3 of grdOriginalCost is
  // "grdOriginalCost(2,3)".
  static std::string CellName(const char* grid, int c, int r) {
    return std::string(grid) + "(" + std::to_string(c) + "," + std::to_string(r) + ")";
  }
  // Adds two amounts and writes the result as Basic does, so "7" and "8" give "15" without
  // decimals. std::stod throws on an empty text, so both amounts must be numbers.
  static std::string Sum(const std::string& a, const std::string& b) {
    return platform::vb::CStr(std::stod(a) + std::stod(b));
  }

  // The rolled items of location 2 and of the SD-1 page, from the values written at their places.
  void ExpectRolledAsTheLayoutSays(const older::LayoutFile& file, bool oldest) {
    // Looks in location 2 unless told otherwise; the cells of a page grid are written outside the
    // location blocks and need location 0.
    const auto written = [&](const char* grid, int c, int r, int loc = 2) {
      return WrittenFor(file, CellName(grid, c, r), loc);
    };
    const char* oc = "grdOriginalCost";
    for (int c = 2; c <= 9; ++c) {
      // Rows 2 to 7 each move one year down, so row 2 of the file is expected in row 3 and row 7
      // in row 8.
      for (int r = 2; r <= 7; ++r) EXPECT_EQ(Cell(2, oc, c, r + 1), written(oc, c, r)) << c << "," << r;
      // Row 9 takes the sum of the file's rows 8 and 9. The sum is made with the program's own
      // helper, so this checks which cells are added rather than the arithmetic.
      EXPECT_EQ(Cell(2, oc, c, 9), SumAmountsAsText(Value(written(oc, c, 8)), Value(written(oc, c, 9)))) << c;
      // Row 10 lies outside the years and keeps its place.
      EXPECT_EQ(Cell(2, oc, c, 10), written(oc, c, 10)) << c;
    }
    const std::string closing = WrittenFor(file, "DateClosingCommercialInventory", 2);
    const std::string rolled = Loc(2).Get("DateClosingCommercialInventory").ToText();
    // The month and day, the first six characters, must stay and the year must grow by one. This
    // comparison would not hold for 29 February, whose day changes.
    EXPECT_EQ(rolled.substr(0, 6), closing.substr(0, 6));
    EXPECT_EQ(std::stoi(rolled.substr(6)), std::stoi(closing.substr(6)) + 1);
    const char* q8 = "grdOtherPersonalPropertyNew";
    for (int c = 2; c <= 9; ++c) {
      for (int r = 2; r <= 7; ++r) EXPECT_EQ(Cell(2, q8, c, r + 1), written(q8, c, r)) << c << "," << r;
      EXPECT_EQ(Cell(2, q8, c, 10), written(q8, c, 10)) << c;
    }
    const char* q5 = "grdToolsMachineryEquipmentNew";
    const char* q6 = "grdVehiclesWithInterchangeableRegistrationNew";
    if (oldest) {
      // Each category's eight years one place on, the two oldest added, into the year grid.
      const char* older5 = "grdToolsMachineryEquipment";
      // The older grid keeps a category's eight years in two columns of four rows: for k = 0 these
      // are column 2, rows 2 to 5, and then column 6, rows 2 to 5. The year grid has them in one
      // column, rows 2 to 9.
      for (int k = 0; k < 3; ++k) {
        std::vector<std::string> years;
        for (int col : {2 + k, 6 + k}) {
          for (int r = 2; r <= 5; ++r) years.push_back(written(older5, col, r));
        }
        // The new year is blank, six years follow in order, and the last place takes the seventh
        // and eighth together. For k = 0 that sum comes from cells (6,4) and (6,5) of the file.
        const std::vector<std::string> expected = {"",       years[0], years[1], years[2],
                                                   years[3], years[4], years[5], Sum(years[6], years[7])};
        for (int y = 0; y < 8; ++y) EXPECT_EQ(Cell(2, q5, 2 + k, 2 + y), expected[static_cast<std::size_t>(y)]) << k;
      }
      const char* older6 = "grdVehiclesWithInterchangeableRegistration";
      // The four vehicle years lie in cells (2,2), (2,3), (4,2) and (4,3), newest first. They
      // become a blank, two moved years and the sum of the last two; the fifth value comes from
      // the separate total field and is not rolled.
      const std::vector<std::string> expected6 = {
          "", written(older6, 2, 2), written(older6, 2, 3), Sum(written(older6, 4, 2), written(older6, 4, 3)),
          WrittenFor(file, "txtTotalVehiclesWithInterchangeableRegistration", 2)};
      for (int k = 0; k < 5; ++k) EXPECT_EQ(Cell(2, q6, 2, 2 + k), expected6[static_cast<std::size_t>(k)]) << k;
      // The expected name goes through the same mapping, so this shows that the reader maps the
      // town, not what a given name becomes. The test of the oldest layout checks two names.
      EXPECT_EQ(Loc(2).Get("cboIncorpTown").ToText(),
                individual::MapObsoleteTownName(WrittenFor(file, "cboIncorpTown", 2)));
    } else {
      for (int c = 2; c <= 5; ++c) {
        for (int r = 2; r <= 7; ++r) EXPECT_EQ(Cell(2, q5, c, r + 1), written(q5, c, r)) << c << "," << r;
        // As in the original cost grid, the two oldest years share row 9.
        EXPECT_EQ(Cell(2, q5, c, 9), Sum(written(q5, c, 8), written(q5, c, 9))) << c;
      }
      EXPECT_EQ(Cell(2, q6, 2, 3), written(q6, 2, 2));
      EXPECT_EQ(Cell(2, q6, 2, 4), written(q6, 2, 3));
      // This column holds four years in rows 2 to 5, so the oldest two meet in row 5 already. Row
      // 6 below is kept as written.
      EXPECT_EQ(Cell(2, q6, 2, 5), Sum(written(q6, 2, 4), written(q6, 2, 5)));
      EXPECT_EQ(Cell(2, q6, 2, 6), written(q6, 2, 6));
    }
    // The cast to a reference throws if the control is not a grid, so the test fails here instead
    // of going on with a wrong control.
    auto& sd1 = dynamic_cast<platform::ui::Grid&>(ResolveField(p(), "frmPage5", "grdSD1"));
    for (int r = 3; r <= 14; ++r) {
      // Last year's closing columns 10 and 11 become the opening columns 2 and 3 of the same row.
      // Column 11 must still hold its amount as well: the balances are copied, not moved.
      EXPECT_EQ(sd1.GetText(2, r), written("frmPage5.grdSD1", 10, r, 0)) << r;
      EXPECT_EQ(sd1.GetText(3, r), written("frmPage5.grdSD1", 11, r, 0)) << r;
      EXPECT_EQ(sd1.GetText(11, r), written("frmPage5.grdSD1", 11, r, 0)) << r;
    }
    const std::string period = WrittenFor(file, "frmPage5.mskEndingPeriodDate", 0);
    // Only the year changes: "12/31/2024" is cut after its sixth character and becomes
    // "12/31/2025".
    EXPECT_EQ(Field("frmPage5.mskEndingPeriodDate"),
              period.substr(0, 6) + std::to_string(std::stoi(period.substr(6)) + 1));
  }

  // A failed read must end like a fresh clear: nothing that was stored before the damage was met
  // may stay, one location is left, no path is remembered and tracking is on.
  void ExpectCleared() {
    EXPECT_EQ(p().Return().locations().Count(), 1);
    EXPECT_TRUE(p().Return().CurrentReturnPath.empty());
    EXPECT_TRUE(p().Return().TrackingEnabled);
    EXPECT_EQ(Field("frmPage1.txtNameOfBusiness"), "");
    EXPECT_EQ(Field("frmPage2.txtCorpOfficerName"), "");
  }
};

// Pins the number of items in one location block of the fixtures. An item added to or lost from a
// layout table shows up here by count, before the reading tests fail on shifted values.
TEST_F(CorporateOlderReaderTest, TheFixturesLocationBlocksHoldTheLayoutsItemCounts) {
  filetest::FillReturn(p());
  int old = 0;
  int oldest = 0;
  CorporateOldLayoutFile(p(), &old);
  CorporateOldestLayoutFile(p(), &oldest);
  EXPECT_EQ(old, 302);
  EXPECT_EQ(oldest, 261);
}

// Each item of the file carries a value told apart by its place; after the read every control,
// location property and cell that the layout's table names holds the value written at its place
// (dropped items are texts, so a dropped check-box or option slot read with a type would fail the
// read). The items that the readers roll one year on are checked by the roll rules below.
TEST_F(CorporateOlderReaderTest, EveryItemOfBothLayoutsLandsWhereTheLayoutPutsIt) {
  for (const CorporateOlderLayout layout : {CorporateOlderLayout::kOld, CorporateOlderLayout::kOldest}) {
    const bool oldest = layout == CorporateOlderLayout::kOldest;
    SCOPED_TRACE(oldest ? "oldest layout" : "old layout");
    p().ClearReturn(false);
    // Read clears the return again, so the two locations counted after it come from the file and
    // not from this call.
    p().Return().locations().Add();
    const older::LayoutFile file =
        older::WriteLayout(oldest ? older::CorporateOldestLayout() : older::CorporateOldLayout(), 2,
                           older::KnownValues(p(), {"frmPage1.OptRealEstateInvTrust",
                                                    "frmPage1.optSignedByFirmOrIndividual"}));
    bool atEnd = false;
    ASSERT_TRUE(Read(file.bytes, layout, &atEnd));
    // A reader that skips an item or takes one too many gets out of step with the file; the check
    // for the end catches items left over.
    EXPECT_TRUE(atEnd);
    ASSERT_EQ(p().Return().locations().Count(), 2);
    int checked = 0;
    for (const older::Written& w : file.items) {
      // Items that the table marks otherwise are dropped or changed by the reader, so their
      // written value is not what the return shows.
      if (w.item->lands != older::Lands::kAsWritten) continue;
      // One item may fill several controls. The further targets are checked against the same
      // written value as the main one.
      std::vector<std::string> targets = w.item->also;
      targets.push_back(w.item->target);
      for (const std::string& target : targets) {
        EXPECT_EQ(older::ShownValue(p(), target, w.location), w.value.ToText())
            << target << " of location " << w.location << ", item " << w.position;
        ++checked;
      }
    }
    // Without this the loop would also pass if nearly every item were skipped. The count starts at
    // 0 for each layout, so both must reach it.
    EXPECT_GT(checked, 250);
    ExpectRolledAsTheLayoutSays(file, oldest);
  }
}

TEST_F(CorporateOlderReaderTest, TheOldLayoutFillsPagesOneAndTwoAndReadsToTheEnd) {
  // The texts are noted from the filled return before Read clears it; read afterwards, they would
  // be compared with themselves.
  filetest::FillReturn(p());
  const std::string nature = Field("frmPage1.txtNatureOfBusiness");
  const std::string name = Field("frmPage1.txtNameOfBusiness");
  const std::string began = Field("frmPage1.mskDateBegan");
  const std::string preparer = Field("frmPage1.txtPreparerName");
  const std::string directors = Field("frmPage1.mskNoOfDirectors");
  const std::string officer = Field("frmPage2.txtCorpOfficerName");
  const std::string street = Field("frmPage2.txtStreetAddressPage2");
  const std::string letter = frmedit::Of(p()).PreparerLetter;
  const std::string bytes = CorporateOldLayoutFile(p());
  bool atEnd = false;
  ASSERT_TRUE(Read(bytes, CorporateOlderLayout::kOld, &atEnd));
  EXPECT_TRUE(atEnd);
  EXPECT_EQ(Field("frmPage1.txtNatureOfBusiness"), nature);
  EXPECT_EQ(Field("frmPage1.txtNameOfBusiness"), name);
  EXPECT_EQ(Field("frmPage1.mskDateBegan"), began);
  EXPECT_EQ(Field("frmPage1.txtPreparerName"), preparer);
  // The file's one preparer name goes to both pages, whereas the number of directors noted from
  // page 1 is expected on page 2.
  EXPECT_EQ(Field("frmPage2.txtPreparerName"), preparer);
  EXPECT_EQ(Field("frmPage2.mskNoOfDirectors"), directors);
  EXPECT_EQ(Field("frmPage2.txtCorpOfficerName"), officer);
  EXPECT_EQ(Field("frmPage2.txtStreetAddressPage2"), street);
  EXPECT_EQ(Field("frmPage1.txtMailingAddressCountry"), "");
  // The reader upgrades the placeholders in the letter, so the stored text is not expected back
  // unchanged but as the upgrade function gives it.
  EXPECT_EQ(frmedit::Of(p()).PreparerLetter, UpgradeLetterPlaceholders(letter));
  ExpectLoadedState();
}

TEST_F(CorporateOlderReaderTest, TheOldLayoutRollsGridsDatesAndTheSd1PageOneYearOn) {
  FillForRolling();
  // Copies, not references: Read clears the return, and the old amounts are still needed for the
  // comparisons after it.
  const clsLocation first = Loc(1);
  const clsLocation second = Loc(2);
  const auto was = [&](const char* grid, int c, int r) { return first.GetCell(grid, c, r).ToText(); };
  ASSERT_TRUE(Read(CorporateOldLayoutFile(p()), CorporateOlderLayout::kOld));
  // Rule 1: the original cost one row down, the two oldest rows added, totals kept.
  const char* oc = "grdOriginalCost";
  EXPECT_EQ(Cell(1, oc, 2, 2), "");
  // The new year's row is blank in column 2 but shows "0" in column 9, so the two must not be
  // checked alike.
  EXPECT_EQ(Cell(1, oc, 9, 2), "0");
  EXPECT_EQ(Cell(1, oc, 2, 3), was(oc, 2, 2));
  EXPECT_EQ(Cell(1, oc, 3, 8), was(oc, 3, 7));
  EXPECT_EQ(Cell(1, oc, 2, 9), SumAmountsAsText(Value(was(oc, 2, 8)), Value(was(oc, 2, 9))));
  // FillForRolling emptied rows 8 and 9 of column 4; their sum must be blank and not "0".
  EXPECT_EQ(Cell(1, oc, 4, 9), "");
  EXPECT_EQ(Cell(1, oc, 6, 10), was(oc, 6, 10));
  // Rule 2: the day after last year's closing date; 29 February a year on is 28 February; blank
  // dates give a blank opening date and keep the closing text.
  EXPECT_EQ(Loc(1).Get("DateOpeningCommercialInventory").ToText(), "03/01/2024");
  EXPECT_EQ(Loc(1).Get("DateClosingCommercialInventory").ToText(), "02/28/2025");
  EXPECT_EQ(Loc(2).Get("DateOpeningCommercialInventory").ToText(), "__/__/____");
  EXPECT_EQ(Loc(2).Get("DateClosingCommercialInventory").ToText(), "__/__/____");
  // The opening amount is kept as read; the roll moves the dates around it but not this value.
  EXPECT_EQ(Loc(1).Get("DollarAmountOpeningCommercialInventory").ToText(), "5000");
  // Rule 3: the question-5 year grid; two empty oldest years stay empty.
  const char* q5 = "grdToolsMachineryEquipmentNew";
  EXPECT_EQ(Cell(1, q5, 2, 2), "");
  EXPECT_EQ(Cell(1, q5, 2, 3), was(q5, 2, 2));
  EXPECT_EQ(Cell(1, q5, 2, 9), platform::vb::CStr(std::stod(was(q5, 2, 8)) + std::stod(was(q5, 2, 9))));
  EXPECT_EQ(Cell(1, q5, 3, 9), "");
  EXPECT_EQ(Cell(1, q5, 4, 10), was(q5, 4, 10));
  // Rule 4: the question-6 year column.
  const char* q6 = "grdVehiclesWithInterchangeableRegistrationNew";
  // The new year is "0" here, whereas the oldest layout leaves the same cell blank.
  EXPECT_EQ(Cell(1, q6, 2, 2), "0");
  EXPECT_EQ(Cell(1, q6, 2, 3), was(q6, 2, 2));
  EXPECT_EQ(Cell(1, q6, 2, 4), was(q6, 2, 3));
  EXPECT_EQ(Cell(1, q6, 2, 5), platform::vb::CStr(std::stod(was(q6, 2, 4)) + std::stod(was(q6, 2, 5))));
  EXPECT_EQ(Cell(1, q6, 2, 6), was(q6, 2, 6));
  // Rule 5: the question-8 year grid.
  const char* q8 = "grdOtherPersonalPropertyNew";
  EXPECT_EQ(Cell(1, q8, 2, 2), "");
  EXPECT_EQ(Cell(1, q8, 2, 8), was(q8, 2, 7));
  EXPECT_EQ(Cell(1, q8, 5, 9), "");
  EXPECT_EQ(Cell(1, q8, 7, 10), was(q8, 7, 10));
  // The one-row grids as read; the livestock values emptied.
  EXPECT_EQ(Cell(2, "grdVehicles", 5, 2), second.GetCell("grdVehicles", 5, 2).ToText());
  EXPECT_EQ(Loc(2).Get("mskBookValueNonFarmingLivestock").ToText(), "");
  // Rules 6 and 7: last year's closing balances open the year; the period one year on.
  EXPECT_EQ(Field("frmPage5.mskEndingPeriodDate"), "12/31/2025");
  // The period begins on the day after last year's ending date, 12/31/2024.
  EXPECT_EQ(Field("frmPage5.mskBeginningPeriodDate"), "01/01/2025");
}

TEST_F(CorporateOlderReaderTest, TheSd1GridOpensWithLastYearsClosingBalances) {
  filetest::FillReturn(p());
  // The grid belongs to the page and not to the return's locations, so this one reference serves
  // before and after the read.
  auto& grid = dynamic_cast<platform::ui::Grid&>(ResolveField(p(), "frmPage5", "grdSD1"));
  // Fifteen rows so that the grid's own row numbers 3 to 14 can be the index; the first three stay
  // unused.
  std::string closing[15][2];
  for (int r = 3; r <= 14; ++r) {
    closing[r][0] = grid.GetText(10, r);
    closing[r][1] = grid.GetText(11, r);
  }
  ASSERT_TRUE(Read(CorporateOldLayoutFile(p()), CorporateOlderLayout::kOld));
  for (int r = 3; r <= 14; ++r) {
    // Guards the comparisons below, which would also pass if the fixture had left the closing
    // balances blank.
    EXPECT_FALSE(closing[r][0].empty());
    EXPECT_EQ(grid.GetText(2, r), closing[r][0]);
    EXPECT_EQ(grid.GetText(3, r), closing[r][1]);
    EXPECT_EQ(grid.GetText(6, r), "");
    EXPECT_EQ(grid.GetText(9, r), "");
    // Columns 10 and 11 keep last year's balances, so opening and closing agree while columns 6
    // and 9 between them are blank.
    EXPECT_EQ(grid.GetText(10, r), closing[r][0]);
    EXPECT_EQ(grid.GetText(11, r), closing[r][1]);
  }
}

TEST_F(CorporateOlderReaderTest, TheOldestLayoutTakesTheSignerFromTheOfficerAndBuildsTheYearGrids) {
  FillForRolling();
  const char* older5 = "grdToolsMachineryEquipment";
  // The column and row of each year in the older grid, newest first: the fifth year, y = 4, starts
  // the second column at (6,2). The amounts written are 1 to 8, so a year in the wrong place can
  // be told by its number.
  const int years[8][2] = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {6, 2}, {6, 3}, {6, 4}, {6, 5}};
  for (int y = 0; y < 8; ++y) Loc(1).LetCell(older5, years[y][0], years[y][1], Value(std::to_string(y + 1)));
  const char* older6 = "grdVehiclesWithInterchangeableRegistration";
  Loc(1).LetCell(older6, 2, 2, Value("10"));
  Loc(1).LetCell(older6, 2, 3, Value("20"));
  Loc(1).LetCell(older6, 4, 2, Value("30"));
  Loc(1).LetCell(older6, 4, 3, Value("40"));
  // Agrees with the four years above, 10 + 20 + 30 + 40, and must still be the total after the
  // roll.
  Loc(1).Let("txtTotalVehiclesWithInterchangeableRegistration", Value("100"));
  const std::string activity = Field("frmPage2.txtDescriptionOfBusinessActivity");
  const std::string began = Field("frmPage1.mskDateBegan");
  const std::string officer = Field("frmPage2.txtCorpOfficerName");
  const std::string officerPhone = Field("frmPage2.mskCorpOfficerPhoneNumber");
  const std::string preparer = Field("frmPage2.txtPreparerName");
  const std::string address1 = Loc(1).Get("txtPhysicalPropertyAddress1").ToText();
  const std::string address2 = Loc(1).Get("txtPhysicalPropertyAddress2").ToText();
  bool atEnd = false;
  ASSERT_TRUE(Read(CorporateOldestLayoutFile(p()), CorporateOlderLayout::kOldest, &atEnd));
  EXPECT_TRUE(atEnd);
  EXPECT_EQ(Field("frmPage2.txtDescriptionOfBusinessActivity"), activity);
  // In this layout the description of the business goes to page 2, so page 1's nature of business
  // stays empty.
  EXPECT_EQ(Field("frmPage1.txtNatureOfBusiness"), "");
  EXPECT_EQ(Field("frmPage1.mskDateBegan"), began);
  // Page 1 takes its signer's name and telephone number from the corporate officer, while page 2
  // keeps the preparer's own name. The option for a signing officer is set to match.
  EXPECT_EQ(Field("frmPage1.txtPreparerName"), officer);
  EXPECT_EQ(Field("frmPage2.txtCorpOfficerName"), officer);
  EXPECT_EQ(Field("frmPage2.txtPreparerName"), preparer);
  EXPECT_EQ(Field("frmPage1.mskPreparerPhoneNumber"), officerPhone);
  EXPECT_EQ(Field("frmPage1.optSignedByCorporateOfficer"), "True");
  EXPECT_EQ(Field("frmPage1.chkChangeOfAddress"), "0");
  // Page 2's street is built from the two address lines of location 1, joined by one blank.
  EXPECT_EQ(Field("frmPage2.txtStreetAddressPage2"), address1 + " " + address2);
  EXPECT_EQ(Field("frmPage2.cboIncorpTownPage2"), "");
  // Retired towns mapped.
  EXPECT_EQ(Loc(1).Get("cboIncorpTown").ToText(), "");
  EXPECT_EQ(Loc(2).Get("cboIncorpTown").ToText(), "Mount Rainier - Commercial");
  // Rule 8: eight years of a category one place on, the two oldest added.
  const char* expected5[8] = {"", "1", "2", "3", "4", "5", "6", "15"};
  for (int y = 0; y < 8; ++y) EXPECT_EQ(Cell(1, older5, years[y][0], years[y][1]), expected5[y]) << y;
  const char* q5 = "grdToolsMachineryEquipmentNew";
  for (int y = 0; y < 8; ++y) EXPECT_EQ(Cell(1, q5, 2, 2 + y), expected5[y]) << y;
  // Rule 9: four vehicle years one place on, and the year column with the total.
  EXPECT_EQ(Cell(1, older6, 4, 3), "70");
  EXPECT_EQ(Cell(1, older6, 4, 2), "20");
  const char* q6 = "grdVehiclesWithInterchangeableRegistrationNew";
  const char* expected6[5] = {"", "10", "20", "70", "100"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Cell(1, q6, 2, 2 + k), expected6[k]) << k;
  ExpectLoadedState();
}

TEST_F(CorporateOlderReaderTest, OneLocationTakesTheFirstMenuEntriesAndLoadsNoOthers) {
  filetest::FillReturn(p());
  // The higher number goes first, so that removing one location does not change the number of the
  // other.
  p().Return().locations().Remove(3);
  p().Return().locations().Remove(2);
  const std::string bytes = CorporateOldLayoutFile(p());
  ASSERT_TRUE(Read(bytes, CorporateOlderLayout::kOld));
  EXPECT_EQ(p().Return().locations().Count(), 1);
  EXPECT_EQ(p().Return().LocationMenuCount, 1);
  mdiMain& main = p().MainWindow();
  // The three menus list the same locations and must stay in step. With one location, the entry
  // that is already there is renamed and ticked, and none is added.
  for (auto* menu :
       {&main.mnudisplayadditionallocations, &main.mnudeleteadditionallocations, &main.mnurenameadditionallocations}) {
    EXPECT_EQ(menu->Count(), 1);
    EXPECT_EQ((*menu)(1).Caption(), "Site 1");
    EXPECT_TRUE((*menu)(1).Checked());
  }
}

// A count of 0 locations: no location block; the items after the count are read as the part
// after the locations, and the return keeps the one location that clearing left.
TEST_F(CorporateOlderReaderTest, AFileWithoutLocationsIsReadToTheEnd) {
  for (const CorporateOlderLayout layout : {CorporateOlderLayout::kOld, CorporateOlderLayout::kOldest}) {
    const bool oldest = layout == CorporateOlderLayout::kOldest;
    SCOPED_TRACE(oldest ? "oldest layout" : "old layout");
    p().ClearReturn(false);
    const older::LayoutFile file =
        older::WriteLayout(oldest ? older::CorporateOldestLayout() : older::CorporateOldLayout(), 0,
                           older::KnownValues(p(), {}));
    bool atEnd = false;
    ASSERT_TRUE(Read(file.bytes, layout, &atEnd));
    EXPECT_TRUE(atEnd);
    // The one location left is that of the clear and not of the file, which is why it still has
    // its default name and not a "Site" name.
    EXPECT_EQ(p().Return().locations().Count(), 1);
    EXPECT_EQ(Loc(1).Name(), "Original Location");
    EXPECT_EQ(p().Return().LocationMenuCount, 1);
    EXPECT_EQ(p().MainWindow().mnudisplayadditionallocations.Count(), 1);
    for (const char* target : {"frmSpecialInstructions.txtAffidavitName", "frmNoteGeneral.txtGeneralNotes",
                               "frmPage1.txtNameOfBusiness", "frmPage2.txtCorpOfficerName"}) {
      // Location 0 stands for items outside the location blocks. A reader that took a block in
      // spite of the count of 0 would show shifted texts here.
      EXPECT_EQ(Field(target), WrittenFor(file, target, 0)) << target;
    }
    // The letter is held by the program and not by a control, so it is written under a name of its
    // own and compared directly.
    EXPECT_EQ(frmedit::Of(p()).BillingLetter, WrittenFor(file, "@BillingLetter", 0));
    // The fuller check does not fit here, because it expects three locations.
    ExpectLoadedFlags();
  }
}

TEST_F(CorporateOlderReaderTest, DamagedFilesAreReportedAndLeaveAClearedReturn) {
  filetest::FillReturn(p());
  // Taken before the amount below is spoilt, so that this file is damaged by its cut alone.
  const std::string old = CorporateOldLayoutFile(p());
  // Cell (6,4) is the seventh year of its category, one of the two that the roll adds, so the
  // reader has to use it as a number.
  Loc(1).LetCell("grdToolsMachineryEquipment", 6, 4, Value("not a number"));
  const std::string oldestBadAmount = CorporateOldestLayoutFile(p());
  struct Case {
    const char* what;
    std::string bytes;
    CorporateOlderLayout layout;
  };
  const Case cases[] = {
      {"only a marker", "\"Pelvar2023v01.31.2023\"\r\n", CorporateOlderLayout::kOld},
      {"cut in its locations", old.substr(0, old.size() / 2), CorporateOlderLayout::kOld},
      {"an amount that is no number", oldestBadAmount, CorporateOlderLayout::kOldest},
  };
  for (const Case& c : cases) {
    // The answer must be waiting before the read, because the reader shows its message while it
    // runs.
    t.dialogs().AnswerMsgBox(platform::ui::vbOK);
    EXPECT_FALSE(Read(c.bytes, c.layout)) << c.what;
    // An assertion that stops the test, since there must be a box before its title can be looked
    // at.
    ASSERT_FALSE(t.dialogs().Boxes().empty());
    // The blank at the end is part of the title.
    EXPECT_EQ(t.dialogs().LastBox().title, "Incorrect or Corrupted File ") << c.what;
    ExpectCleared();
  }
}

TEST_F(CorporateOlderReaderTest, APathGoesThroughTheFileGuardsOfEveryRead) {
  filetest::FillReturn(p());
  const std::string folder = t.programFolder().Str();
  const std::string good = folder + "/old.c23";
  // The bytes come from the filled return, so the file must be written before the return is
  // cleared below.
  filetest::WriteBytes(good, CorporateOldLayoutFile(p()));
  p().ClearReturn(false);
  ASSERT_TRUE(ImportOlderCorporatePath(p(), good, CorporateOlderLayout::kOld));
  // An import by path remembers the file it opened, which Read, working on bytes, cannot show.
  EXPECT_EQ(p().Return().CurrentReturnPath, good);
  // A folder in place of a file, and a name that does not exist. Both are refused under another
  // title than damaged contents get.
  for (const std::string& bad : {folder, folder + "/missing.c23"}) {
    t.dialogs().AnswerMsgBox(platform::ui::vbOK);
    EXPECT_FALSE(ImportOlderCorporatePath(p(), bad, CorporateOlderLayout::kOld)) << bad;
    EXPECT_EQ(t.dialogs().LastBox().title, "File NOT Opened") << bad;
    // The first bad path follows directly on the good load, so this also shows that a refused file
    // does not leave the earlier return or its path in place.
    ExpectCleared();
  }
}

}  // namespace
}  // namespace varno::superseded
