// This year's individual return file read back: every item returns to the control that wrote it
// except the reader's exceptions, a second save writes the same items, and a file that cannot be
// read leaves a cleared return.
#include <gtest/gtest.h>

#include <set>

#include "individual/file/individual_file_fixture.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage3.h"
#include "letters/frmedit.h"
#include "platform/ui/dialogs.h"
#include "returnfile/field_index.h"
#include "shell/main_window.h"

namespace varno::individual::filetest {
namespace {

using platform::Value;

// Items the reader does not give back to the control that wrote them.
const std::set<int> kNotRestored = {1,   23,  24,  181, 431, 432, 433, 434, 435, 436,
                                    437, 438, 439, 440, 441, 442, 443, 444, 445, 446};

// The file with field item `n` (or header item "H<n>") replaced by `raw`.
std::string ReplaceItem(const std::string& bytes, const std::string& label, const std::string& raw) {
  std::string out;
  for (const LabelledItem& i : LabelItems(bytes)) out += i.label == label ? raw : i.raw;
  return out;
}

class ReadBack : public IndividualFileTest {
 protected:
  // Fills and saves the return, clears it and opens the file again.
  std::string SaveClearOpen() {
    FillReturn(p());
    filled = ControlValues(p());
    std::string bytes = Save("a.I25");
    p().ClearReturn(false);
    fresh = ControlValues(p());
    EXPECT_TRUE(Open("a.I25"));
    return bytes;
  }
  std::map<int, std::string> filled;
  std::map<int, std::string> fresh;
};

TEST_F(ReadBack, EveryControlComesBackExceptTheDateAndStateOfIncorporation) {
  SaveClearOpen();
  const std::map<int, std::string> read = ControlValues(p());
  for (const auto& [n, value] : read) {
    if (n == 23 || n == 24) continue;
    EXPECT_EQ(value, filled.at(n)) << "item " << n << " " << DescribeItem(ItemAt(n));
  }
  EXPECT_EQ(read.at(23), fresh.at(23));
  EXPECT_EQ(read.at(24), "");
  EXPECT_NE(filled.at(23), fresh.at(23));
  EXPECT_EQ(ResolveField(p(), "frmPage1", "mskDateOfIncorp").DefaultValue().ToText(), "__/__/____");
}

TEST_F(ReadBack, WriteReadWriteGivesTheSameItems) {
  const std::string first = SaveClearOpen();
  const std::string second = Save("b.I25");
  const std::map<int, std::string> a = FieldItems(first);
  const std::map<int, std::string> b = FieldItems(second);
  for (int n = 1; n <= kFieldItems; ++n) {
    if (n == 23 || n == 24 || n == 431 || n == 432) continue;
    EXPECT_EQ(b.at(n), a.at(n)) << "item " << n;
  }
}

TEST_F(ReadBack, LetterMarginsAndClockGoToTheEditorAndBothClockTimes) {
  SaveClearOpen();
  frmedit& editor = frmedit::Of(p());
  EXPECT_EQ(editor.PreparerLetter, "{\\rtf1 Dear <Business's Name>}");
  EXPECT_EQ(editor.BillingLetter, "{\\rtf1 Bill}");
  EXPECT_FLOAT_EQ(editor.PreparerLeftMargin, 1.25f);
  EXPECT_FLOAT_EQ(editor.PreparerBottomMargin, 2.0f);
  EXPECT_FLOAT_EQ(editor.BillingRightMargin, 1.5f);
  EXPECT_FLOAT_EQ(editor.BillingBottomMargin, 0.5f);
  mdiMain& main = p().MainWindow();
  EXPECT_DOUBLE_EQ(main.ClockElapsed, 0.125);
  EXPECT_DOUBLE_EQ(main.ClockAccumulated, 0.125);
  EXPECT_EQ(main.chkTime.Value(), 0);
}

TEST_F(ReadBack, LettersWithLastYearsPlaceholdersShowThisYearsAfterTheLoad) {
  FillReturn(p());
  frmedit::Of(p()).PreparerLetter = "{\\rtf1 Dear <Business Name>}";
  frmedit::Of(p()).BillingLetter = "{\\rtf1 To <Business Name>}";
  Save("a.I25");
  p().ClearReturn(false);
  ASSERT_TRUE(Open("a.I25"));
  EXPECT_EQ(frmedit::Of(p()).PreparerLetter, "{\\rtf1 Dear <Business's Name>}");
  EXPECT_EQ(frmedit::Of(p()).BillingLetter, "{\\rtf1 To <Business's Name>}");
}

TEST_F(ReadBack, LoadedReturnIsUnchangedTrackedAndOnPageOne) {
  p().Return().PriorYearImported = true;
  SaveClearOpen();
  EXPECT_FALSE(p().Return().ReturnChanged);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_FALSE(p().Return().PriorYearImported);
  EXPECT_EQ(p().MainWindow().Caption(), "VARNO25 using " + PathOf("a.I25") + " (Unchanged)");
  EXPECT_EQ(p().MainWindow().SSTab1.Tab(), 0);
  EXPECT_TRUE(frmPage1::Of(p()).Visible());
  EXPECT_EQ(frmPage1::Of(p()).VScroll1.Value(), 0);
}

TEST_F(ReadBack, PageThreeGridTotalsAreRecomputedAndPageTwoTotalsReadAsSaved) {
  SaveClearOpen();
  frmPage3& page3 = frmPage3::Of(p());
  auto digits = [](const std::string& s) {
    std::string d;
    for (char c : s) {
      if (c >= '0' && c <= '9') d += c;
    }
    return d;
  };
  long long tools = 0;
  for (int n = 182; n <= 205; ++n) tools += std::stoll(digits(filled.at(n)));
  long long vehicles = 0;
  for (int n = 206; n <= 209; ++n) vehicles += std::stoll(digits(filled.at(n)));
  EXPECT_EQ(digits(ResolveField(p(), "frmPage3", "txtTotalCostToolsMachineryEquipment").DefaultValue().ToText()),
            std::to_string(tools));
  EXPECT_EQ(
      digits(ResolveField(p(), "frmPage3", "txtTotalVehiclesWithInterchangeableRegistration").DefaultValue().ToText()),
      std::to_string(vehicles));
  (void)page3;
  // The original-cost totals row holds what the file held, not a sum of the cells above it.
  EXPECT_EQ(ItemValue(p(), ItemAt(113)), filled.at(113));
}

TEST_F(ReadBack, OptionItemsSelectTheirButtons) {
  SaveClearOpen();
  EXPECT_EQ(ItemValue(p(), ItemAt(69)), "True");
  EXPECT_EQ(ItemValue(p(), ItemAt(68)), "False");
  EXPECT_EQ(ItemValue(p(), ItemAt(449)), "True");
  EXPECT_EQ(ItemValue(p(), ItemAt(456)), "True");
}

// The order in which the reader sets its items: the groups set while the file is read (the B-G
// note, the special instructions, the SD-1 page, the notes, the supplemental questions), then pages
// 3, 2 and 1. A few text boxes of each step record when they change.
TEST_F(ReadBack, SetsTheEarlyGroupsThenPagesThreeTwoAndOne) {
  FillReturn(p());
  Save("a.I25");
  p().ClearReturn(false);
  const std::vector<int> watched = {257, 258, 284, 430, 460, 215, 179, 91, 18, 88};
  std::vector<int> order;
  for (int n : watched) {
    const FieldItem& f = ItemAt(n);
    platform::ui::Control& box = ResolveField(p(), f.window, f.control);
    box.SetDefaultValue(Value(""));  // so that reading it changes it
    box.Change.replace([&order, n] { order.push_back(n); });
  }
  p().Return().ReturnChanged = false;
  ASSERT_TRUE(Open("a.I25"));
  EXPECT_EQ(order, watched);
}

// Items the reader reads and drops: whatever the file holds there, the return reads the same.
struct DroppedCase {
  const char* label;
  const char* raw;
};

class DroppedItems : public ReadBack, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(DroppedItems, DoNotChangeWhatIsRead) {
  FillReturn(p());
  const std::string bytes = Save("a.I25");
  WriteBytes(PathOf("b.I25"), ReplaceItem(bytes, GetParam().label, GetParam().raw));
  EXPECT_TRUE(Open("a.I25"));
  const std::map<int, std::string> a = ControlValues(p());
  const std::string captionA = p().MainWindow().lblClockTime.Caption();
  p().ClearReturn(false);
  EXPECT_TRUE(Open("b.I25"));
  EXPECT_EQ(ControlValues(p()), a);
  EXPECT_EQ(p().MainWindow().lblClockTime.Caption(), captionA);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, DroppedItems,
    ::testing::Values(DroppedCase{"H11", "\"Another Field Order\"\r\n"}, DroppedCase{"1", "\"first copy\"\r\n"},
                      DroppedCase{"23", "\"12/12/2012\"\r\n"}, DroppedCase{"24", "\"Delaware\"\r\n"},
                      DroppedCase{"181", "\"Something Else\"\r\n"}, DroppedCase{"431", "\"99:99\"\r\n"},
                      DroppedCase{"432", "\"$1,000\"\r\n"}, DroppedCase{"444", "\"{\\rtf1 other}\"\r\n"},
                      DroppedCase{"445", "\"plain\"\r\n"}, DroppedCase{"446", "\"plain\"\r\n"}));

// Items that do not convert to their kind, or a clock no clock can have run: the file is refused
// and the return left cleared.
class UnreadableItems : public ReadBack, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(UnreadableItems, LeaveAClearedReturn) {
  const std::string bytes = SaveClearOpen();
  // What clearing the loaded return gives (New keeps some hidden fields), then the file again.
  p().ClearReturn(false);
  const std::map<int, std::string> cleared = ControlValues(p());
  ASSERT_TRUE(Open("a.I25"));
  WriteBytes(PathOf("bad.I25"), ReplaceItem(bytes, GetParam().label, GetParam().raw));
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  p().Return().CurrentReturnPath = PathOf("bad.I25");
  EXPECT_FALSE(p().OpenReturnFile(PathOf("bad.I25")));
  EXPECT_EQ(t.dialogs().LastBox().title, "Incorrect or Corrupted File ");
  EXPECT_EQ(ControlValues(p()), cleared);
  EXPECT_EQ(p().Return().CurrentReturnPath, "");
  EXPECT_TRUE(p().Return().TrackingEnabled);
}

INSTANTIATE_TEST_SUITE_P(Reader, UnreadableItems,
                         ::testing::Values(DroppedCase{"2", "\"not an option\"\r\n"},
                                           DroppedCase{"19", "\"not a check\"\r\n"}, DroppedCase{"433", "-5\r\n"},
                                           DroppedCase{"433", "\"never\"\r\n"}, DroppedCase{"435", "\"wide\"\r\n"},
                                           DroppedCase{"H7", "\"key\"\r\n"}));

}  // namespace
}  // namespace varno::individual::filetest
