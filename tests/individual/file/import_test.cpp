// Last year's individual return file imported: the keep, drop and roll table item by item, the
// dates and the grids rolled forward, and the town names mapped.
#include <gtest/gtest.h>

#include <set>

#include "individual/file/individual_file_fixture.h"
#include "letters/frmedit.h"
#include "platform/ui/dialogs.h"
#include "shell/main_window.h"

namespace varno::individual::filetest {
namespace {

using platform::Value;

// The number a grid cell shows ("1,105" is 1105).
long long Amount(const std::string& text) {
  // Commas are dropped and a minus sign stays. std::stoll throws on text without a number, so a
  // blank cell has to be compared as text and not passed in here.
  std::string digits;
  for (char c : text) {
    if (c != ',') digits += c;
  }
  return std::stoll(digits);
}

// Finds the item number of a grid cell by walking the field order, so tests can name cells by
// grid, column and row while the snapshots are keyed by item. A cell that is not in the order
// gives 0; ControlValues numbers its items from 1, so looking up 0 with at() throws instead of
// comparing the wrong item.
int Cell(const char* grid, int col, int row) {
  for (const FieldItem& f : FieldOrder()) {
    if (f.source == ItemSource::kGridCell && std::string(f.control) == grid && f.col == col && f.row == row) {
      return f.item;
    }
  }
  return 0;
}

// Holds three snapshots keyed by item number: `fresh` is the cleared return, `last` the filled
// return as it was saved, and `now` the return after the import. A test calls FillAndImport first
// and then compares `now` with the other two.
class Import : public IndividualFileTest {
 protected:
  // Fills the return (with `adjust` run over it), saves it as last year's file, clears it and
  // imports the file.
  void FillAndImport(
      const std::function<void()>& adjust = [] {},
      const std::function<std::string(const std::string&)>& edit = nullptr) {
    p().ClearReturn(false);
    fresh = ControlValues(p());
    FillReturn(p());
    adjust();
    // Taken before `edit` runs, so a text that `edit` puts into the file is not in `last`.
    last = ControlValues(p());
    const std::string bytes = Save("this.I25");
    // `edit` gets this year's layout because WithItem labels the bytes with LabelItems, which
    // follows this year's order. The conversion to last year's layout therefore has to come after
    // it.
    WriteBytes(PathOf("old.I24"), ToPriorYearFile(edit ? edit(bytes) : bytes));
    // Without this second clearing the filled values would still stand in the controls, and an
    // item the import failed to bring over would look kept.
    p().ClearReturn(false);
    t.dialogs().AnswerMsgBox(platform::ui::vbYes);
    p().Return().CurrentReturnPath = PathOf("old.I24");
    // A failed ASSERT leaves only this helper, not the test; `now` is then still empty and the
    // first now.at() throws.
    ASSERT_TRUE(p().OpenReturnFile(PathOf("old.I24")));
    now = ControlValues(p());
  }
  void Set(int n, const std::string& text) { SetItem(p(), ItemAt(n), Value(text)); }
  std::map<int, std::string> fresh, last, now;
};

// What the import does with each item whose control it keeps or leaves as New left it.
enum class Expect { kKept, kAsNew };
// Both ends of the range are included.
struct Rule {
  int first;
  int last;
  Expect expect;
};
// The numbers listed must be controls or grid cells, as the snapshots hold no other items and at()
// would throw. Items 89 to 95 come out as New left them because last year's file has six
// placeholder texts in their place, and 447 to 460 because that file has no field item after 446.
// Items with a rule of their own, such as 23, 51, 79 and 83, are left out here and tested further
// down.
const Rule kRules[] = {
    {2, 18, Expect::kKept},    {19, 19, Expect::kAsNew},   {20, 22, Expect::kKept},   {25, 50, Expect::kKept},
    {52, 71, Expect::kKept},   {72, 72, Expect::kAsNew},   {73, 78, Expect::kKept},   {80, 82, Expect::kKept},
    {85, 87, Expect::kAsNew},  {88, 88, Expect::kKept},    {89, 95, Expect::kAsNew},  {96, 97, Expect::kKept},
    {98, 98, Expect::kAsNew},  {103, 104, Expect::kAsNew}, {177, 180, Expect::kKept}, {210, 211, Expect::kAsNew},
    {212, 220, Expect::kKept}, {221, 221, Expect::kAsNew}, {222, 229, Expect::kKept}, {230, 230, Expect::kAsNew},
    {231, 295, Expect::kKept}, {296, 302, Expect::kAsNew}, {425, 426, Expect::kKept}, {427, 429, Expect::kAsNew},
    {430, 430, Expect::kKept}, {447, 460, Expect::kAsNew},
};

TEST_F(Import, KeepsOrLeavesEachItemAsItsRuleSays) {
  FillAndImport();
  for (const Rule& r : kRules) {
    for (int n = r.first; n <= r.last; ++n) {
      const std::string& expected = r.expect == Expect::kKept ? last.at(n) : fresh.at(n);
      EXPECT_EQ(now.at(n), expected) << "item " << n << " " << DescribeItem(ItemAt(n));
    }
  }
  // Items whose kept and New values differ, so that the table above can fail.
  for (int n : {18, 19, 51, 88, 98, 212, 230, 296, 430}) EXPECT_NE(last.at(n), fresh.at(n)) << "item " << n;
}

TEST_F(Import, EmptiesIncorporationAndUnchecksTheAmendedReturn) {
  FillAndImport();
  // A date control without a date reads as its mask, not as empty text.
  EXPECT_EQ(now.at(23), "__/__/____");
  EXPECT_EQ(now.at(24), "");
  // The fill gives odd-numbered check boxes the value 2, so 51 is saved greyed and has to come
  // back as 0.
  EXPECT_EQ(now.at(51), "0");
}

TEST_F(Import, ClosingAmountBecomesTheOpeningAmount) {
  FillAndImport();
  EXPECT_EQ(now.at(100), last.at(101));
  // The closing amount must start over as well; checking only item 100 would miss an import that
  // copies the amount and leaves the old one standing.
  EXPECT_EQ(now.at(101), fresh.at(101));
}

struct DateCase {
  int item;
  const char* lastYear;
  const char* thisYear;
};

class ImportDates : public Import, public ::testing::WithParamInterface<DateCase> {};

TEST_P(ImportDates, RollOneYearOn) {
  const DateCase c = GetParam();
  // The date is set in the control before the save, so it reaches the import by way of the file.
  FillAndImport([&] { Set(c.item, c.lastYear); });
  EXPECT_EQ(now.at(c.item), c.thisYear);
}

// A blank date stays blank, and 02/29/2024 becomes 02/28/2025 because 2025 has no February 29.
INSTANTIATE_TEST_SUITE_P(YearMode, ImportDates,
                         ::testing::Values(DateCase{83, "01/01/2024", "01/01/2025"},
                                           DateCase{84, "12/31/2024", "12/31/2025"},
                                           DateCase{83, "__/__/____", "__/__/____"},
                                           DateCase{84, "02/29/2024", "02/28/2025"},
                                           DateCase{102, "12/31/2024", "12/31/2025"}));

// The file with field item `label` replaced by the text `text`.
std::function<std::string(const std::string&)> WithItem(const std::string& label, const std::string& text) {
  // Captures by value, since the returned function outlives both parameters. A raw item includes
  // its line end, so the replacement brings its own. `text` goes between the quotes as it is and
  // must not hold a quote itself.
  return [=](const std::string& bytes) {
    std::string out;
    for (const LabelledItem& i : LabelItems(bytes)) out += i.label == label ? "\"" + text + "\"\r\n" : i.raw;
    return out;
  };
}

TEST_F(Import, OpeningDateIsTheDayAfterTheClosingAmountWhenThatIsADate) {
  // The two sources disagree on purpose: item 101 gives 06/30/2024 plus one day, 07/01/2024, while
  // rolling item 99 would give 01/01/2025. The result shows which one wins.
  FillAndImport([&] { Set(99, "01/01/2024"); }, WithItem("101", "06/30/2024"));
  EXPECT_EQ(now.at(99), "07/01/2024");
}

TEST_F(Import, OpeningDateFallsBackToBlankWhenNeitherIsADate) {
  // 5000 is an amount and no date, so the closing item cannot supply the day, and the blank item
  // 99 has nothing to roll.
  FillAndImport([&] {
    Set(99, "__/__/____");
    Set(101, "5000");
  });
  EXPECT_EQ(now.at(99), "__/__/____");
}

TEST_F(Import, OpeningDateOneYearOnWhenTheClosingAmountIsNoDate) {
  FillAndImport([&] {
    Set(99, "01/01/2024");
    Set(101, "5000");
  });
  EXPECT_EQ(now.at(99), "01/01/2025");
}

struct PeriodCase {
  const char* end;
  const char* newBeginning;
  const char* newEnd;
};
class ImportPeriod : public Import, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(ImportPeriod, BeginsTheDayAfterLastYearsEnd) {
  // Only the end date is set, and both new dates are expected from it: 06/30/2024 gives a
  // beginning of 07/01/2024, one day on, and an end of 06/30/2025, one year on.
  FillAndImport([&] { Set(304, GetParam().end); });
  EXPECT_EQ(now.at(303), GetParam().newBeginning);
  EXPECT_EQ(now.at(304), GetParam().newEnd);
}

INSTANTIATE_TEST_SUITE_P(Sd1, ImportPeriod,
                         ::testing::Values(PeriodCase{"12/31/2024", "01/01/2025", "12/31/2025"},
                                           PeriodCase{"__/__/____", "__/__/____", "__/__/____"},
                                           PeriodCase{"06/30/2024", "07/01/2024", "06/30/2025"}));

TEST_F(Import, OriginalCostMovesOneYearDown) {
  FillAndImport([&] {
    // Two edge cases for the sum in row 9: column 3 adds two blanks, and column 4 adds 5 and -5.
    // Both must show a blank cell, not a zero.
    SetItem(p(), ItemAt(Cell("grdOriginalCost", 3, 8)), Value(""));
    SetItem(p(), ItemAt(Cell("grdOriginalCost", 3, 9)), Value(""));
    SetItem(p(), ItemAt(Cell("grdOriginalCost", 4, 8)), Value("5"));
    SetItem(p(), ItemAt(Cell("grdOriginalCost", 4, 9)), Value("-5"));
  });
  const auto was = [&](int c, int r) { return last.at(Cell("grdOriginalCost", c, r)); };
  const auto is = [&](int c, int r) { return now.at(Cell("grdOriginalCost", c, r)); };
  for (int c = 2; c <= 9; ++c) {
    SCOPED_TRACE("column " + std::to_string(c));
    EXPECT_EQ(is(c, 2), c == 9 ? "0" : "");
    // Rows 3 to 8 take the row above them, so last year's row 2 lands in row 3 and row 7 in row 8.
    // Row 10 takes no part in the move.
    for (int r = 3; r <= 8; ++r) EXPECT_EQ(is(c, r), was(c, r - 1));
    EXPECT_EQ(is(c, 10), was(c, 10));
    if (c == 3 || c == 4) {
      EXPECT_EQ(is(c, 9), "");
    } else {
      // Row 9 collects the oldest costs: its own amount plus the one pushed out of row 8. Amounts
      // are compared as numbers because the sum may be shown with commas.
      EXPECT_EQ(Amount(is(c, 9)), Amount(was(c, 8)) + Amount(was(c, 9)));
    }
  }
  // Guards against a fill that left the grid blank, which would let the moves above pass without
  // proving anything.
  EXPECT_NE(was(5, 8), "");
}

TEST_F(Import, ToolsAndVehiclesMoveOneYearOnAndAreTotalled) {
  FillAndImport();
  const char* g = "grdToolsMachineryEquipment";
  for (int c = 2; c <= 4; ++c) {
    // One run of eight cells goes down rows 2 to 5 of column c and continues in rows 2 to 5 of
    // column c + 4. Cell 0 empties, cells 1 to 6 take the one before, and cell 7 adds last year's
    // cells 6 and 7.
    std::vector<int> seq;
    for (int r = 2; r <= 5; ++r) seq.push_back(Cell(g, c, r));
    for (int r = 2; r <= 5; ++r) seq.push_back(Cell(g, c + 4, r));
    EXPECT_EQ(now.at(seq[0]), "");
    for (std::size_t i = 1; i + 1 < seq.size(); ++i) EXPECT_EQ(now.at(seq[i]), last.at(seq[i - 1]));
    EXPECT_EQ(Amount(now.at(seq[7])), Amount(last.at(seq[6])) + Amount(last.at(seq[7])));
  }
  // The same move over four cells, in the order (2,2), (2,3), (4,2), (4,3), with the last one
  // adding up.
  const char* v = "grdVehiclesWithInterchangeableRegistration";
  EXPECT_EQ(now.at(Cell(v, 2, 2)), "");
  EXPECT_EQ(now.at(Cell(v, 2, 3)), last.at(Cell(v, 2, 2)));
  EXPECT_EQ(now.at(Cell(v, 4, 2)), last.at(Cell(v, 2, 3)));
  EXPECT_EQ(Amount(now.at(Cell(v, 4, 3))), Amount(last.at(Cell(v, 4, 2))) + Amount(last.at(Cell(v, 4, 3))));
  // The total is read by window and control name. The check shows that a total was written, not
  // that its amount is right.
  const std::string total =
      ResolveField(p(), "frmPage3", "txtTotalVehiclesWithInterchangeableRegistration").DefaultValue().ToText();
  EXPECT_NE(total, "");
}

TEST_F(Import, Sd1EndingBalancesBecomeTheBeginningBalances) {
  FillAndImport();
  for (int r = 3; r <= 14; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(now.at(Cell("grdSD1", 2, r)), last.at(Cell("grdSD1", 10, r)));
    EXPECT_EQ(now.at(Cell("grdSD1", 3, r)), last.at(Cell("grdSD1", 11, r)));
    // The movement columns between the beginning and ending balances start the year empty, while
    // the ending columns 10 and 11 keep last year's figures.
    for (int c = 4; c <= 9; ++c) EXPECT_EQ(now.at(Cell("grdSD1", c, r)), "");
    EXPECT_EQ(now.at(Cell("grdSD1", 10, r)), last.at(Cell("grdSD1", 10, r)));
    EXPECT_EQ(now.at(Cell("grdSD1", 11, r)), last.at(Cell("grdSD1", 11, r)));
  }
}

TEST_F(Import, LettersAndClockAreKeptAndTheReturnAwaitsSaveAs) {
  FillAndImport();
  // The letter, margin and clock values here repeat the literals in FillReturn and must change
  // together with them.
  EXPECT_EQ(frmedit::Of(p()).PreparerLetter, "{\\rtf1 Dear <Business's Name>}");
  EXPECT_FLOAT_EQ(frmedit::Of(p()).BillingTopMargin, 1.0f);
  EXPECT_DOUBLE_EQ(p().MainWindow().ClockElapsed, 0.125);
  EXPECT_TRUE(p().Return().PriorYearImported);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_EQ(p().MainWindow().Caption(), "VARNO25 using " + PathOf("old.I24") + " (Unchanged)");
}

TEST_F(Import, LastYearsMarkerFollowedByAIsNotImported) {
  FillReturn(p());
  std::string bytes = ToPriorYearFile(Save("this.I25"));
  // Replaces the marker up to its carriage return, so the line end and the rest of the file stay
  // intact.
  bytes.replace(0, bytes.find('\r'), "\"Domwick2024v01.31.2024A\"");
  WriteBytes(PathOf("old.I24"), bytes);
  p().ClearReturn(false);
  const std::map<int, std::string> cleared = ControlValues(p());
  // Only an OK is queued, so the file has to be turned down without the import question; TearDown
  // reports unexpected boxes.
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  EXPECT_FALSE(p().OpenReturnFile(PathOf("old.I24")));
  EXPECT_EQ(t.dialogs().LastBox().prompt.rfind("Sorry, Unrecognizable File Format:", 0), 0u);
  EXPECT_EQ(ControlValues(p()), cleared);
}

struct ImportedTown {
  const char* stored;
  const char* shown;
};
class ImportTown : public Import, public ::testing::WithParamInterface<ImportedTown> {};

TEST_P(ImportTown, IsMappedBeforeItIsStored) {
  // The old name is written into the file's text directly, without passing through the town
  // control.
  FillAndImport([] {}, WithItem("79", GetParam().stored));
  EXPECT_EQ(now.at(79), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Import, ImportTown,
                         ::testing::Values(ImportedTown{"Bethesda", ""},
                                           ImportedTown{"Mt. Rainier", "Mount Rainier - Commercial"},
                                           ImportedTown{"Cumberland", "Cumberland"}));

// ---- Town names ----

struct TownCase {
  const char* stored;
  const char* result;
};
// Calls the mapping function directly and needs no started program, unlike ImportTown, which
// checks that the import uses it.
class TownNames : public ::testing::TestWithParam<TownCase> {};

TEST_P(TownNames, MapAsTheTableSays) { EXPECT_EQ(MapObsoleteTownName(GetParam().stored), GetParam().result); }

// Names are matched whole and by case: "bethesda" and "City of Rockville - Class 2" come back
// unchanged, although "Bethesda" and Class 1, 4, 5 and 50 are mapped.
INSTANTIATE_TEST_SUITE_P(Import, TownNames,
                         ::testing::Values(TownCase{"Battery Park", ""}, TownCase{"Bethesda", ""},
                                           TownCase{"Drummond", ""}, TownCase{"Friendship Heights", ""},
                                           TownCase{"Kingsview Village Center", ""}, TownCase{"Oakmont", ""},
                                           TownCase{"Silver Spring", ""}, TownCase{"West Germantown", ""},
                                           TownCase{"Wheaton", ""}, TownCase{"White Flint", ""},
                                           TownCase{"City of Rockville - Class 1", "City of Rockville"},
                                           TownCase{"City of Rockville - Class 4", "City of Rockville"},
                                           TownCase{"City of Rockville - Class 5", "City of Rockville"},
                                           TownCase{"City of Rockville - Class 50", "City of Rockville"},
                                           TownCase{"Mt. Rainier", "Mount Rainier - Commercial"},
                                           TownCase{"Cumberland", "Cumberland"}, TownCase{"bethesda", "bethesda"},
                                           TownCase{"City of Rockville - Class 2", "City of Rockville - Class 2"},
                                           TownCase{"", ""}));

}  // namespace
}  // namespace varno::individual::filetest
