// The individual edition's older return-file readers, one reader by layout and mode, on fixtures
// written from the layouts' own item tables (support/older_layouts.h), never from this year's
// writer: every item of both layouts where its table puts it, loading keeps every item where this
// year's reader puts it, importing rolls the year on and leaves the controls it drops alone, a
// damaged file leaves a cleared return, and the range skipper.
#include "superseded/individual_older_readers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "individual/file/field_order.h"
#include "individual/file/reading.h"
#include "platform/basic/itemfile.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid.h"
#include "returnfile/decoys.h"
#include "returnfile/field_index.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "support/older_layouts.h"
#include "support/older_return_files.h"
#include "support/return_file_fixture.h"
#include "support/test_mirest.h"

namespace varno::superseded {
namespace {

using individual::FieldItem;
using individual::ItemSource;
using platform::Value;

class IndividualOlderReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { m.Start(); }
  void TearDown() override { EXPECT_TRUE(m.dialogs().Unexpected().empty()); }
  Program& p() { return m.program(); }

  platform::ui::Grid& GridOf(const FieldItem& f) {
    return dynamic_cast<platform::ui::Grid&>(ResolveField(p(), f.window, f.control));
  }
  // Every control and grid-cell item of the field order, by number, as the pages show it.
  std::map<int, std::string> ItemValues() {
    std::map<int, std::string> values;
    for (const FieldItem& f : individual::FieldOrder()) {
      if (f.IsDecoy()) continue;
      if (f.source == ItemSource::kControl)
        values[f.item] = filetest::FieldText(p(), std::string(f.window) + "." + f.control);
      if (f.source == ItemSource::kGridCell) values[f.item] = GridOf(f).GetText(f.col, f.row);
    }
    return values;
  }
  // A distinct value in every control and grid cell that the file saves.
  void Fill() {
    FieldIndex fields(p());
    for (const FieldItem& f : individual::FieldOrder()) {
      if (f.IsDecoy()) continue;
      if (f.source == ItemSource::kControl) {
        if (platform::ui::Control* c = fields.Find(f.window, f.control)) filetest::FillControl(*c, f.item);
      }
      if (f.source == ItemSource::kGridCell) GridOf(f).SetText(f.col, f.row, std::to_string(f.item * 10));
    }
    filetest::SetField(p(), "frmPage1.optDomesticStock", Value(true));
  }
  void Set(const char* dotted, const char* text) { filetest::SetField(p(), dotted, Value(text)); }
  std::string Get(const char* dotted) { return filetest::FieldText(p(), dotted); }
  std::string CellText(const char* window, const char* grid, int c, int r) {
    return dynamic_cast<platform::ui::Grid&>(ResolveField(p(), window, grid)).GetText(c, r);
  }

  // Clears the return as an open does and reads `bytes` after their first item.
  bool Read(const std::string& bytes, OlderLayout layout, ReadMode mode) {
    p().ClearReturn(false);
    cleared = ItemValues();
    platform::ItemReader in{std::string(bytes)};
    in.ReadText();
    const bool read = ReadOlderIndividualFile(p(), in, layout, mode);
    atEnd = in.AtEnd();
    return read;
  }

  testing::TestMirest m;
  std::map<int, std::string> cleared;
  bool atEnd = false;
};

// Loading: every item as this year's reader sets it; the page-1 date began and nature of business
// from their later page-3 copies; the date and state of incorporation emptied; what the layout
// does not hold as clearing left it.
void ExpectLoaded(const std::map<int, std::string>& before, const std::map<int, std::string>& cleared,
                  const std::map<int, std::string>& after, bool older) {
  for (const auto& [n, value] : after) {
    const bool absent = n == 90 || n >= 447 || (older && n >= 258 && n <= 283);
    std::string expected = before.at(n);
    if (absent || n == 23 || n == 24) expected = cleared.at(n);
    if (n == 31) expected = before.at(243);
    if (n == 32) expected = before.at(244);
    EXPECT_EQ(value, expected) << "item " << n << " " << individual::DescribeItem(individual::ItemAt(n));
  }
}

// Each item of the file carries a value told apart by its place; after loading, every control
// and grid cell that the layout's table names holds the value written at its place.
TEST_F(IndividualOlderReaderTest, EveryItemOfBothLayoutsLoadsWhereTheLayoutPutsIt) {
  for (const bool olderLayout : {false, true}) {
    SCOPED_TRACE(olderLayout ? "older layout" : "last year's layout");
    p().ClearReturn(false);
    const testing::older::LayoutFile file =
        testing::older::WriteLayout(olderLayout ? testing::older::IndividualOlderLayout()
                                                : testing::older::IndividualLastYearLayout(),
                                    0, testing::older::KnownValues(p(), {"frmPage1.optForeignLimLiabPart"}));
    ASSERT_TRUE(Read(file.bytes, olderLayout ? OlderLayout::kOlder : OlderLayout::kLastYear, ReadMode::kLoad));
    EXPECT_TRUE(atEnd);
    int checked = 0;
    for (const testing::older::Written& w : file.items) {
      std::vector<std::string> targets = w.item->also;
      targets.push_back(w.item->target);
      for (const std::string& target : targets) {
        EXPECT_EQ(testing::older::ShownValue(p(), target, 0), w.value.ToText()) << target << ", item " << w.position;
        ++checked;
      }
    }
    EXPECT_GT(checked, 400);
  }
}

TEST_F(IndividualOlderReaderTest, BothLayoutsLoadEveryItemWhereThisYearsReaderPutsIt) {
  for (const bool older : {false, true}) {
    Fill();
    Set("frmPage1.chkAmendedReturn", "1");
    const std::map<int, std::string> before = ItemValues();
    const std::string bytes = older ? testing::IndividualOlderLayoutFile(p())
                                    : testing::IndividualLastYearLayoutFile(p());
    ASSERT_TRUE(Read(bytes, older ? OlderLayout::kOlder : OlderLayout::kLastYear, ReadMode::kLoad)) << older;
    EXPECT_TRUE(atEnd) << older;
    ExpectLoaded(before, cleared, ItemValues(), older);
    EXPECT_EQ(p().MainWindow().Caption(), Program::UnchangedCaption(""));
    EXPECT_FALSE(p().Return().ReturnChanged);
    EXPECT_TRUE(p().Return().ReturnSavedOrLoaded);
    EXPECT_TRUE(p().Return().TrackingEnabled);
    EXPECT_EQ(p().MainWindow().SSTab1.Tab(), 0);
    p().ClearReturn(false);
    EXPECT_FALSE(p().Return().ReturnSavedOrLoaded) << "a cleared return was neither saved nor loaded";
  }
}

TEST_F(IndividualOlderReaderTest, TheCopiesReadAsTheirOriginals) {
  Fill();
  const std::map<int, std::string> before = ItemValues();
  const std::string bytes = testing::IndividualLastYearLayoutFile(p());
  for (auto* reader : {&ReadLastYearReturnFile, &ReadLastYearReturnFileCopy}) {
    p().ClearReturn(false);
    platform::ItemReader in{std::string(bytes)};
    in.ReadText();
    ASSERT_TRUE(reader(p(), in));
    EXPECT_EQ(ItemValues().at(18), before.at(18));
  }
}

TEST_F(IndividualOlderReaderTest, ImportRollsTheYearOnAndLeavesWhatItDropsAlone) {
  for (const bool older : {false, true}) {
    Fill();
    Set("frmPage1.mskStartDate", "01/01/2024");
    Set("frmPage1.mskEndDate", "12/31/2024");
    Set("frmPage1.chkAmendedReturn", "1");
    Set("frmPage2.mskDateOpeningCommercialInventory", "03/15/2024");
    Set("frmPage2.mskDollarAmountClosingCommercialInventory", "1200");
    Set("frmSD1.mskEndingPeriodDate", "12/31/2024");
    const std::map<int, std::string> before = ItemValues();
    const std::string bytes = older ? testing::IndividualOlderLayoutFile(p())
                                    : testing::IndividualLastYearLayoutFile(p());
    ASSERT_TRUE(Read(bytes, older ? OlderLayout::kOlder : OlderLayout::kLastYear, ReadMode::kImport)) << older;
    const std::map<int, std::string> after = ItemValues();
    EXPECT_EQ(Get("frmPage1.mskStartDate"), "01/01/2025");
    EXPECT_EQ(Get("frmPage1.mskEndDate"), "12/31/2025");
    EXPECT_EQ(Get("frmPage1.chkAmendedReturn"), "0");
    EXPECT_EQ(Get("frmPage2.mskDateOpeningCommercialInventory"), "03/15/2025");
    EXPECT_EQ(Get("frmPage2.mskDollarAmountOpeningCommercialInventory"), "1200");
    EXPECT_EQ(Get("frmSD1.mskEndingPeriodDate"), "12/31/2025");
    EXPECT_EQ(Get("frmSD1.mskBeginningPeriodDate"), "01/01/2025");
    // Dropped items: the remarks, Section II H and I, the gross sales, the averages, the closing
    // amount, the livestock, the officer's and preparer's dates, the disposals and status dates.
    for (int n : {85, 86, 87, 89, 91, 95, 98, 101, 103, 104, 210, 211, 221, 230, 296, 302, 427, 429}) {
      EXPECT_EQ(after.at(n), cleared.at(n)) << "item " << n << " " << individual::DescribeItem(individual::ItemAt(n));
    }
    EXPECT_EQ(after.at(18), before.at(18));
    // Original cost: one row down, the two oldest rows added, the new year's row empty.
    EXPECT_EQ(CellText("frmPage2", "grdOriginalCost", 2, 2), "");
    EXPECT_EQ(CellText("frmPage2", "grdOriginalCost", 2, 3), before.at(individual::CellItem("grdOriginalCost", 2, 2)));
    EXPECT_EQ(CellText("frmPage2", "grdOriginalCost", 9, 2), "0");
    // SD-1: last year's closing balances open the year.
    EXPECT_EQ(CellText("frmSD1", "grdSD1", 2, 5), before.at(individual::CellItem("grdSD1", 10, 5)));
    EXPECT_EQ(CellText("frmSD1", "grdSD1", 5, 5), "");
    EXPECT_FALSE(p().Return().PriorYearImported);
    EXPECT_TRUE(p().Return().TrackingEnabled);
  }
}

TEST_F(IndividualOlderReaderTest, ADamagedFileIsReportedAndLeavesAClearedReturn) {
  Fill();
  const std::string bytes = testing::IndividualOlderLayoutFile(p());
  const std::string cases[] = {bytes.substr(0, bytes.size() / 3), bytes.substr(0, 40), "\"marker only\"\r\n"};
  for (const std::string& damaged : cases) {
    m.dialogs().AnswerMsgBox(platform::ui::vbOK);
    EXPECT_FALSE(Read(damaged, OlderLayout::kOlder, ReadMode::kImport));
    EXPECT_EQ(m.dialogs().LastBox().title, "Incorrect or Corrupted File ");
    EXPECT_EQ(ItemValues(), cleared) << "no half-filled return";
    EXPECT_TRUE(p().Return().TrackingEnabled);
  }
}

TEST_F(IndividualOlderReaderTest, APathIsReadThroughTheFileGuards) {
  Fill();
  const std::string folder = m.programFolder().Str();
  const std::string good = folder + "/older.i23";
  filetest::WriteBytes(good, testing::IndividualOlderLayoutFile(p()));
  EXPECT_TRUE(ReadOlderIndividualPath(p(), good, OlderLayout::kOlder, ReadMode::kLoad));
  EXPECT_EQ(p().Return().CurrentReturnPath, good);
  m.dialogs().AnswerMsgBox(platform::ui::vbOK);
  EXPECT_FALSE(ReadOlderIndividualPath(p(), folder, OlderLayout::kOlder, ReadMode::kLoad));
  EXPECT_EQ(m.dialogs().LastBox().title, "File NOT Opened");
  EXPECT_TRUE(p().Return().CurrentReturnPath.empty());
}

TEST(SkipDecoyItemRangeTest, ReadsOneItemForEachNumberBetweenTheTwoDigits) {
  struct Case {
    int first;
    int second;
    int skipped;
  };
  // Key 213574869: digit 1 is 2, digit 4 is 5, digit 5 is 7, digit 7 is 8, digit 2 is 1.
  const Case cases[] = {{5, 1, 6}, {1, 4, 0}, {4, 1, 4}, {2, 2, 1}, {7, 2, 8}};
  for (const Case& c : cases) {
    std::string bytes;
    for (int k = 0; k < 12; ++k) bytes += std::to_string(k) + "\r\n";
    platform::ItemReader in{bytes};
    SkipDecoyItemRange(in, 213574869, c.first, c.second);
    EXPECT_EQ(in.ReadValue().ToNumber(), c.skipped) << c.first << "," << c.second;
  }
}

}  // namespace
}  // namespace varno::superseded
