// The individual return file's writer: its header, the whole order after it, the guard against
// last year's file and the pre-save warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "individual/file/individual_decoys.h"
#include "individual/file/individual_file_fixture.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid.h"
#include "returnfile/field_index.h"
#include "shell/main_window.h"

namespace varno::individual::filetest {
namespace {

using platform::Value;

// The file mode is set before the save, so that the header has a known text to carry. The header
// is eleven items, H1 to H11, at indexes 0 to 10 of the labelled list: the marker is item 0, the
// mode item 4 and the field order tag item 10.
TEST_F(IndividualFileTest, HeaderStartsWithTheMarkerAndEndsWithTheFieldOrderTag) {
  p().Return().FileIoMode = "Mode";
  const std::vector<LabelledItem> items = LabelItems(Save("a.I25"));
  // An ASSERT, because the lines below index up to items[10]; a shorter file has to stop the test
  // here instead of reading past the end of the vector.
  ASSERT_GE(items.size(), 11u);
  // The raw form is compared, so the quotes and the CR LF that end the item are checked along with
  // the text.
  EXPECT_EQ(items[0].raw, "\"Domwick2025v01.31.2025\"\r\n");
  EXPECT_EQ(ItemText(items[4].raw), "Mode");
  EXPECT_EQ(ItemText(items[5].raw).rfind("Operating System: ", 0), 0u);
  EXPECT_EQ(ItemText(items[10].raw), "Variant 5 Field Order");
  EXPECT_EQ(IndividualReturnFile().ThisYearMarker(), "Domwick2025v01.31.2025");
  EXPECT_EQ(IndividualReturnFile().PriorYearMarker(), "Domwick2024v01.31.2024");
}

// Fixed keys are passed in because the keys decide which decoys are written. The expected count is
// 11 header items plus the field items plus the items labelled "D", so the decoys may vary in
// number but nothing else may be added or lost.
TEST_F(IndividualFileTest, FileHoldsTheHeaderThe460ItemsAndTheDecoysTheKeysSelect) {
  const std::string bytes = SaveWithKeys("a.I25", 123456789, 987654321);
  const std::vector<LabelledItem> items = LabelItems(bytes);
  int decoys = 0;
  for (const LabelledItem& i : items) decoys += i.label == "D" ? 1 : 0;
  EXPECT_EQ(items.size(), 11u + kFieldItems + static_cast<std::size_t>(decoys));
  // Splitting the bytes without labels has to give the same number of items, which shows that
  // labelling neither drops nor merges one.
  EXPECT_EQ(RawItems(bytes).size(), items.size());
  EXPECT_EQ(items.back().label, "460");
  EXPECT_EQ(FieldItems(bytes).at(181), "Starting New");
}

// Each item is compared with what its control or grid cell gives now, so the test follows the item
// table and needs no list of values. Items from other sources are passed over in the loop; a few
// of them, the clock total, margins and a letter, are checked by literal value after it.
TEST_F(IndividualFileTest, FieldItemsAreTheControlsValuesInTheirKinds) {
  FillReturn(p());
  const std::map<int, std::string> items = FieldItems(Save("a.I25"));
  for (int n = 1; n <= kFieldItems; ++n) {
    const FieldItem& f = ItemAt(n);
    if (f.source != ItemSource::kControl && f.source != ItemSource::kGridCell) continue;
    std::string expected = ItemValue(p(), f);
    // Check marks and options read as "True" or "False" from the control but stand in the file as
    // #TRUE# or #FALSE#, so the expected text is translated before the comparison.
    if (f.form == ItemForm::kBoolean) expected = expected == "True" ? "#TRUE#" : "#FALSE#";
    EXPECT_EQ(items.at(n), expected) << "item " << n << " " << DescribeItem(f);
  }
  EXPECT_EQ(items.at(433), "0.125");
  EXPECT_EQ(items.at(435), "1.25");
  EXPECT_EQ(items.at(443), "0.5");
  EXPECT_EQ(items.at(439), "{\\rtf1 Bill}");
}

// The two rows put the greater total on either side: 0.5 against 0.25 gives 0.5, and 0.25 against
// 0.75 gives 0.75. A writer that took one fixed member would fail one of them.
TEST_F(IndividualFileTest, ClockTotalIsTheGreaterOfTheTwoTotals) {
  for (const auto& [elapsed, accumulated, expected] :
       std::vector<std::tuple<double, double, std::string>>{{0.5, 0.25, "0.5"}, {0.25, 0.75, "0.75"}}) {
    p().MainWindow().ClockElapsed = elapsed;
    p().MainWindow().ClockAccumulated = accumulated;
    EXPECT_EQ(FieldItems(Save("a.I25")).at(433), expected);
  }
}

TEST_F(IndividualFileTest, TwoSavesDifferInKeysButNotInTheFieldItems) {
  FillReturn(p());
  const std::string first = Save("a.I25");
  // The clock moves on between the saves so that the second one draws other keys. Header item 7,
  // at index 6, has to differ, while the maps of field items have to be equal.
  t.clock().Advance(3.7);
  const std::string second = Save("b.I25");
  EXPECT_NE(LabelItems(first)[6].raw, LabelItems(second)[6].raw);
  std::map<int, std::string> a = FieldItems(first);
  std::map<int, std::string> b = FieldItems(second);
  EXPECT_EQ(a, b);
}

// Saving has to clear the changed mark yet leave tracking on, or later edits would go unmarked.
// The caption shows the same state as the flag.
TEST_F(IndividualFileTest, SavedReturnIsUnchangedAndTracked) {
  p().Return().ReturnChanged = true;
  Save("a.I25");
  EXPECT_FALSE(p().Return().ReturnChanged);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_EQ(p().MainWindow().Caption(), "VARNO25 using " + PathOf("a.I25") + " (Unchanged)");
}

// ---- The guard against last year's file ----

class LastYearsTarget : public IndividualFileTest, public ::testing::WithParamInterface<std::string> {};

// The target starts with a marker of last year, so the writer has to return false before it
// touches the file; the bytes are compared afterwards to prove it. The message box answer is given
// before the call because the box comes up inside it. Tracking has to be on after a refusal too.
TEST_P(LastYearsTarget, IsNeitherOverwrittenNorTouched) {
  const std::string old = "\"" + GetParam() + "\"\r\n\"old\"\r\n";
  WriteBytes(PathOf("old.I24"), old);
  p().Return().CurrentReturnPath = PathOf("old.I24");
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  EXPECT_FALSE(WriteReturnFile(p(), IndividualReturnFile(), PathOf("old.I24")));
  EXPECT_EQ(ReadBytes(PathOf("old.I24")), old);
  const auto& box = t.dialogs().LastBox();
  EXPECT_EQ(box.prompt,
            "Please rename your file so that you do not write over last year's data.\r\n"
            "Select <Save As ...> from the File menu to rename your data file.\r\n"
            "Last year's file was called " +
                PathOf("old.I24") +
                ".\r\n"
                "We suggest you use the same filename but with a .I25 file extension.\r\n");
  EXPECT_TRUE(p().Return().TrackingEnabled);
}

// The second marker has a letter after the text that PriorYearMarker returns, so a comparison for
// plain equality with that text would let such a file be overwritten.
INSTANTIATE_TEST_SUITE_P(Markers, LastYearsTarget,
                         ::testing::Values("Domwick2024v01.31.2024", "Domwick2024v01.31.2024A"));

// The guard must not stop a first save or a save over something else: no file, a file with no
// items, and a file whose marker carries last year's date but another program name are all written
// through to item 460.
TEST_F(IndividualFileTest, AnEmptyOrMissingTargetOrAnotherFileIsWrittenWhole) {
  WriteBytes(PathOf("empty.I25"), "");
  WriteBytes(PathOf("other.I25"), "\"Pelvar2024v01.31.2024\"\r\n");
  for (const char* name : {"missing.I25", "empty.I25", "other.I25"}) {
    const std::string bytes = Save(name);
    EXPECT_EQ(LabelItems(bytes).back().label, "460") << name;
  }
}

// ---- The pre-save warning ----

void SetToolsCellAndSales(Program& program, const std::string& cell, const std::string& sales) {
  // Both controls are found by window and control name. The cast to a Grid reference throws if the
  // name belongs to another kind of control, so a renamed grid fails the test at once.
  FieldIndex fields(program);
  dynamic_cast<platform::ui::Grid&>(fields.Resolve("frmPage3", "grdTools")).SetText(2, 1, cell);
  fields.Resolve("frmPage3", "mskTotalGrossSales").SetDefaultValue(Value(sales));
}

// In the first save the cell and the sales are both blank, and in the second only the sales are
// filled. An empty cell must not count as a match in either case.
TEST_F(IndividualFileTest, NoWarningWhileTheOlderToolsGridIsEmpty) {
  SetToolsCellAndSales(p(), "", "");
  Save("a.I25");
  SetToolsCellAndSales(p(), "", "5000");
  Save("a.I25");
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

TEST_F(IndividualFileTest, WarningWhenTheFirstToolsCellEqualsTheGrossSalesAndTheSaveGoesOn) {
  SetToolsCellAndSales(p(), "", "5000");
  // The sales are set first and read back, so that the cell gets exactly the text the control
  // holds for 5000, whatever form the control gives it.
  const std::string sales = ResolveField(p(), "frmPage3", "mskTotalGrossSales").DefaultValue().ToText();
  SetToolsCellAndSales(p(), sales, "5000");
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  const std::string bytes = Save("a.I25");
  EXPECT_EQ(LabelItems(bytes).back().label, "460");
  const auto& box = t.dialogs().LastBox();
  EXPECT_EQ(box.prompt,
            "Warning - A potential problem has occurred on this return. \n\r\n\rPlease check Page 3, Tools, machinery "
            "and equipment used for manufacturing or research and development - question 5;  There is a value (" +
                sales +
                ") in the first cell of the grid that equals the value in Page 3, Section III A, Total Gross "
                "Sales (" +
                sales + ").\n\r\n\rThis may be an error but please review for accuracy. \n\r");
  // The box offers OK alone, so the user is warned but has no way to stop the save from it.
  EXPECT_EQ(box.buttons, platform::ui::vbOKOnly);
}

// ---- The individual decoy copies ----

TEST(IndividualDecoys, DateCopiesWriteAsManyItemsAsTheSkipperReadsForEveryDigit) {
  IndividualTestProgram t;
  platform::ManualClock clock;
  // Every digit from 0 to 9 is tried because the reader skips FieldCopyCount(d) items. If the
  // writer wrote one more or one fewer for some digit, every item after the copies would be read
  // into the wrong place.
  for (int d = 0; d <= 9; ++d) {
    platform::ItemWriter out;
    platform::Random rnd(clock);
    IndividualDecoys().WriteDateCopies(t.program(), out, rnd, d);
    EXPECT_EQ(static_cast<int>(RawItems(out.Buffer()).size()), DecoyScheme::FieldCopyCount(d)) << "digit " << d;
  }
}

TEST(IndividualDecoys, CopiesTakeTheIndividualControls) {
  IndividualTestProgram t;
  Program& p = t.program();
  // The two director boxes get different texts, so that the check further down can tell which of
  // them the copies came from.
  ResolveField(p, "frmPage1", "txtDirectorsName3").SetDefaultValue(Value("Third"));
  ResolveField(p, "frmPage1", "txtDirectorNames1").SetDefaultValue(Value("First"));
  ResolveField(p, "frmPage1", "mskDateBegan").SetDefaultValue(Value("03/04/2020"));
  platform::ManualClock clock;
  platform::ItemWriter out;
  platform::Random rnd(clock);
  IndividualDecoys().WriteDateCopies(p, out, rnd, 1);
  EXPECT_EQ(ItemText(RawItems(out.Buffer())[0]), "03/04/2020");
  // A drawn address item is the marker text or the third director name, never the first.
  std::set<std::string> seen;
  // The texts are drawn at random, so many rounds are collected into one set. It has to equal the
  // expected pair exactly: a text that is never drawn fails the test, and so does "First" if it
  // turns up once.
  for (int i = 0; i < 40; ++i) {
    platform::ItemWriter o;
    IndividualDecoys().WriteAddressCopies(p, o, rnd, 0);
    for (const std::string& raw : RawItems(o.Buffer())) seen.insert(ItemText(raw));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"N/A", "Third"}));
}

}  // namespace
}  // namespace varno::individual::filetest
