#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/ui/dialogs.h"
#include "rates/tax_rates.h"

namespace varno {
namespace {

using platform::ui::CommonDialogState;

// Records every message box; any other dialog is unexpected here.
class RecordingDialogs : public platform::ui::Dialogs {
 public:
  struct Box {
    std::string prompt;
    int buttons;
    std::string title;
  };
  std::vector<Box> boxes;

  // Answers at once with OK, so the code under test runs on without waiting for a user.
  int MsgBox(const std::string& prompt, int buttons, const std::string& title) override {
    boxes.push_back({prompt, buttons, title});
    return platform::ui::vbOK;
  }
  // ADD_FAILURE marks the test failed but does not stop it, so a value must still be returned.
  std::string InputBox(const std::string& prompt, const std::string&, const std::string&, bool) override {
    ADD_FAILURE() << "unexpected input box: " << prompt;
    return "";
  }
  void ShowOpen(CommonDialogState&) override { ADD_FAILURE() << "unexpected open dialog"; }
  void ShowSave(CommonDialogState&) override { ADD_FAILURE() << "unexpected save dialog"; }
  void ShowPrinter(CommonDialogState&) override { ADD_FAILURE() << "unexpected printer dialog"; }
  void ShowPrinterSetup(CommonDialogState&) override { ADD_FAILURE() << "unexpected printer set-up"; }
  void ShowColor(CommonDialogState&) override { ADD_FAILURE() << "unexpected colour dialog"; }
};

// googletest makes a new fixture object for each test, so names and rates left by one test do not
// reach the next. Within a test they persist from one loop pass to the next.
class TaxRatesTest : public ::testing::Test {
 protected:
  void SetUp() override { table.Generate(); }

  // Leaves non-zero rates behind, so that a failed lookup is seen to clear them.
  void SeedRates() {
    // This pair is chosen because both of its rates are non-zero, 0.02062 and 0.02648. Many rows
    // would not serve: KENT, Betterton has a county rate of 0. A failed ASSERT returns from this
    // helper only, not from the test that called it.
    ASSERT_TRUE(table.CheckIfCityExists("ALLEGANY", "Cumberland"));
    ASSERT_NE(table.CountyRate(), 0);
    ASSERT_NE(table.CityRate(), 0);
  }

  TaxRates table;
};

// The county blocks of this year's table, in table order, with their number of rows.
struct CountyBlock {
  const char* county;
  // Counts the county-only row too, so 1 means a county with no towns listed.
  std::size_t rows;
};
constexpr CountyBlock kBlocks[] = {
    {"ALLEGANY", 8},
    {"ANNE ARUNDEL", 3},
    {"BALTIMORE CITY", 1},
    {"BALTIMORE COUNTY", 1},
    {"CALVERT", 3},
    {"CAROLINE", 11},
    {"CARROLL", 9},
    {"CECIL", 9},
    {"CHARLES", 4},
    {"DORCHESTER", 10},
    {"FREDERICK", 13},
    {"GARRETT", 9},
    {"HARFORD", 4},
    {"HOWARD", 1},
    {"KENT", 6},
    {"MONTGOMERY", 20},
    {"PRINCE GEORGE\u2019S", 42},
    {"QUEEN ANNE\u2019S", 9},
    {"ST. MARY\u2019S", 2},
    {"SOMERSET", 3},
    {"TALBOT", 6},
    {"WASHINGTON", 11},
    {"WICOMICO", 9},
    {"WORCESTER", 6},
};

// Plain TEST, not TEST_F, so the fixture's SetUp() does not build the table. The two queries fail
// differently: the town list raises an error, while the rate lookup returns false and leaves both
// rates at 0.
TEST(TaxRatesEmpty, NothingBeforeGenerate) {
  TaxRates table;
  EXPECT_TRUE(table.Counties().empty());
  table.SetCountyName("ALLEGANY");
  table.SetCityName("");
  EXPECT_THROW(table.CountyCities(), platform::RuntimeError);
  EXPECT_FALSE(table.GetRates());
  EXPECT_EQ(table.CountyRate(), 0);
  EXPECT_EQ(table.CityRate(), 0);
}

TEST_F(TaxRatesTest, CountiesAndTownCountsFollowTheTable) {
  // Building a second time must not duplicate anything.
  for (int build = 0; build < 2; ++build) {
    SCOPED_TRACE(build);
    if (build == 1) table.Generate();
    const auto& counties = table.Counties();
    // ASSERT rather than EXPECT, because the loop below indexes counties by the position in
    // kBlocks.
    ASSERT_EQ(counties.size(), std::size(kBlocks));
    EXPECT_EQ(counties.front(), "ALLEGANY");
    EXPECT_EQ(counties.back(), "WORCESTER");
    std::size_t rows = 0;
    for (std::size_t i = 0; i < std::size(kBlocks); ++i) {
      SCOPED_TRACE(kBlocks[i].county);
      EXPECT_EQ(counties[i], kBlocks[i].county);
      table.SetCountyName(kBlocks[i].county);
      const auto& towns = table.CountyCities();
      ASSERT_EQ(towns.size(), kBlocks[i].rows);
      EXPECT_EQ(towns.front(), "");  // the county-only row
      rows += towns.size();
    }
    EXPECT_EQ(rows, 200u);
  }
}

// Every county and town the lists offer is a key of the table (200 distinct keys).
TEST_F(TaxRatesTest, EveryListedTownHasRates) {
  std::size_t found = 0;
  for (const auto& county : table.Counties()) {
    table.SetCountyName(county);
    // A copy, so the loop does not depend on the table's own list staying untouched while names
    // are set and rates looked up.
    const std::vector<std::string> towns = table.CountyCities();
    for (const auto& town : towns) {
      table.SetCityName(town);
      EXPECT_TRUE(table.GetRates()) << county << ", " << town;
      ++found;
    }
  }
  // Without this count, empty lists would pass, since the loops would then check nothing.
  EXPECT_EQ(found, 200u);
}

TEST_F(TaxRatesTest, TownsOfACountyInTableOrder) {
  struct Case {
    const char* county;
    std::vector<std::string> towns;
  };
  const Case cases[] = {
      {"BALTIMORE CITY", {""}},
      {"howard", {""}},  // the county is found whatever its letter case
      {"CALVERT", {"", "Chesapeake Beach", "North Beach"}},
      {"ST. MARY\u2019S", {"", "Leonardtown"}},
      {"WORCESTER",
       {"", "Berlin", "Ocean City", "Pocomoke City-nonowner occupied", "Pocomoke City-owner occupied", "Snow Hill"}},
      {"TALBOT", {"", "Easton", "Oxford", "Queen Anne (Also in Queen Anne's)", "St. Michaels", "Trappe"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.county);
    table.SetCountyName(c.county);
    // Vector equality covers number, order and exact spelling at once.
    EXPECT_EQ(table.CountyCities(), c.towns);
  }

  table.SetCountyName("PRINCE GEORGE\u2019S");
  const auto& pg = table.CountyCities();
  ASSERT_EQ(pg.size(), 42u);
  EXPECT_EQ(pg[1], "Berwyn Heights");
  EXPECT_EQ(pg[4], "Bowie ");  // the trailing blank belongs to the name
  EXPECT_EQ(pg[41], "Upper Marlboro - Vacant Non Commercial");

  table.SetCountyName("MONTGOMERY");
  const auto& montgomery = table.CountyCities();
  ASSERT_EQ(montgomery.size(), 20u);
  EXPECT_EQ(montgomery[14], "Martin\xE2\x80\x99s Additions");  // typographic apostrophe, UTF-8
}

TEST_F(TaxRatesTest, TypographicApostropheIsKept) {
  EXPECT_EQ(table.Counties()[16], "PRINCE GEORGE\xE2\x80\x99S");
  EXPECT_EQ(table.Counties()[17], "QUEEN ANNE\xE2\x80\x99S");
  EXPECT_EQ(table.Counties()[18], "ST. MARY\xE2\x80\x99S");
}

TEST_F(TaxRatesTest, GetRatesLooksUpCountyAndTown) {
  struct Case {
    const char* county;
    const char* town;
    // Kept apart from the rates because zero rates do not mean a failed lookup: FREDERICK with no
    // town is found, with 0 and 0.
    bool found;
    double countyRate;
    double cityRate;
  };
  const Case cases[] = {
      {"ALLEGANY", "", true, 0.024375, 0},  // county-only row
      {"ALLEGANY", "Barton", true, 0.022794, 0.0075},
      {"ALLEGANY", "Cumberland", true, 0.02062, 0.02648},  // the town row's own county rate
      {"allegany", "CUMBERLAND", true, 0.02062, 0.02648},
      {"Prince George\u2019s", "bowie ", true, 0.02178, 0.01},
      {"PRINCE GEORGE\u2019S", "Bowie", false, 0, 0},
      {"PRINCE GEORGE\u2019S", "Seat Pleasant", true, 0.02206, 0.12},
      {"PRINCE GEORGE\u2019S", "Forest Heights - Commercial", true, 0.02274, 0.0175},
      {"PRINCE GEORGE'S", "Seat Pleasant", false, 0, 0},  // plain apostrophe is another county
      {"MONTGOMERY", "Martin\u2019s Additions", true, 0.01675, 0},
      {"MONTGOMERY", "Martin's Additions", false, 0, 0},
      {"CAROLINE", "Templeville (Also in Queen Anne's Co.)", true, 0.0245, 0.0072},
      {"WASHINGTON", "Williamsport", true, 0.0232, 0.000121},
      {"CECIL", "Cecilton", true, 0.02481, 0.00008},
      {"FREDERICK", "", true, 0, 0},
      {"QUEEN ANNE\u2019S", "Queenstown", true, 0, 0.0058},
      {"ALLEGANY", "Allegany Sanitary District", false, 0, 0},  // a town of an earlier year
      {"NOWHERE", "", false, 0, 0},
      {"", "", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.county) + ", " + c.town);
    SeedRates();
    table.SetCountyName(c.county);
    table.SetCityName(c.town);
    EXPECT_EQ(table.GetRates(), c.found);
    // The rates are compared exactly, without a tolerance, so the table must hand back the very
    // double its literal gives.
    EXPECT_EQ(table.CountyRate(), c.countyRate);
    EXPECT_EQ(table.CityRate(), c.cityRate);
  }
}

TEST_F(TaxRatesTest, CheckIfCityExistsUsesItsArguments) {
  struct Case {
    const char* county;
    const char* town;
    bool result;
    double countyRate;
    double cityRate;
  };
  // Two empty names count as existing here, with both rates 0, whereas GetRates() returns false
  // for the same pair. An empty county with a town still fails.
  const Case cases[] = {
      {"", "", true, 0, 0},           {"KENT", "Betterton", true, 0, 0.008},
      {"kent", "", true, 0, 0},       {"KENT", "Nowhere", false, 0, 0},
      {"", "Betterton", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.county) + ", " + c.town);
    SeedRates();
    // A valid pair that differs from the arguments. If the stored names were used instead, KENT,
    // Nowhere would wrongly give true; the checks on both names below show that the call leaves
    // them alone.
    table.SetCountyName("CALVERT");
    table.SetCityName("North Beach");
    EXPECT_EQ(table.CheckIfCityExists(c.county, c.town), c.result);
    EXPECT_EQ(table.CountyRate(), c.countyRate);
    EXPECT_EQ(table.CityRate(), c.cityRate);
    EXPECT_EQ(table.CountyName(), "CALVERT");
    EXPECT_EQ(table.CityName(), "North Beach");
  }
}

TEST_F(TaxRatesTest, UnknownCountyHasNoTownList) {
  // Letter case is ignored when a county is looked up, but blanks are not trimmed: "ALLEGANY "
  // with its trailing blank is unknown.
  for (const char* county : {"NOWHERE", "", "PRINCE GEORGE'S", "ALLEGANY "}) {
    SCOPED_TRACE(county);
    table.SetCountyName(county);
    try {
      (void)table.CountyCities();
      // Reached only when CountyCities() returns normally, which would otherwise let the test pass
      // unnoticed.
      ADD_FAILURE() << "no error raised";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number, platform::kErrInvalidCall);
      EXPECT_EQ(e.description, "Invalid procedure call or argument");
    }
  }
}

TEST_F(TaxRatesTest, MissingTownMessage) {
  const std::string intro =
      "We have detected an incorporated town (Oldtown) that does not exist in the tax tables this year.  "
      "To correct this problem follow these steps. \r\n\r\n"
      "1.  Please reselect the county and incorporated town on the Page 2 tab.  When selecting the county, "
      "pick a different county first and then pick the desired county; this forces a reload of the "
      "incorporated towns.\r\n\r\n"
      "2.  Select the assessment tab to lock in the this year's tax rates.";
  const std::string withThirdStep =
      intro + "\r\n\r\n3.  If this is a multiple location return, please repeat these steps for each location.";

  struct Case {
    bool cityDoesNotExist;
    // Zero means no batch import; the cases use -1, Basic's True, for a running one.
    std::int16_t batchImport;
    const char* programName;
    bool shown;
    std::string prompt;
  };
  // A box needs a missing town and no batch import. The program name then picks the text: exactly
  // "Pelvar" adds the third step, while any other name tried, even an empty one, gives the first
  // two steps only.
  const Case cases[] = {
      {true, 0, "Pelvar", true, withThirdStep},
      {true, 0, "Mirest", true, intro},
      {true, 0, "pelvar", true, intro},  // the edition word is compared exactly
      {true, 0, "", true, intro},
      {true, -1, "Pelvar", false, ""},  // a batch import runs
      {false, 0, "Pelvar", false, ""},
      {false, -1, "Mirest", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.programName) + (c.cityDoesNotExist ? " missing" : " none") +
                 (c.batchImport ? " batch" : ""));
    // New for each case, so the box count below belongs to that case alone.
    RecordingDialogs dialogs;
    // The result is true whether or not a box was shown, so it cannot tell the two apart; the
    // recorded boxes do.
    EXPECT_TRUE(table.ShowMissingCityMessage(c.cityDoesNotExist, "Oldtown", c.batchImport, c.programName, dialogs));
    if (!c.shown) {
      EXPECT_TRUE(dialogs.boxes.empty());
      continue;
    }
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, c.prompt);
    EXPECT_EQ(dialogs.boxes[0].buttons, platform::ui::vbOKOnly);
    EXPECT_EQ(dialogs.boxes[0].title, "");  // the application title
  }
}

// What the return-file readers pass at the end of every read.
TEST_F(TaxRatesTest, ReadersCallShowsNothing) {
  RecordingDialogs dialogs;
  // With these same last values a missing town would bring up the longer message, so the false
  // flag alone keeps the box away.
  EXPECT_TRUE(table.ShowMissingCityMessage(false, "", 0, "Pelvar", dialogs));
  EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
}  // namespace varno
