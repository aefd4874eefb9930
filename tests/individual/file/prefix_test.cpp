// The reader and the import over prefixes of a saved file: wherever the file is cut, the open
// fails once with the corrupted-file report and leaves a cleared return, never a half-filled one.
// The file is cut at every item boundary and at one byte inside every fourth item (a byte that
// moves along, so that cuts fall into quotes, texts, numbers and line ends), and at every byte of
// the last item; the cuts are shared out among shards that the test runner can run side by side.
#include <gtest/gtest.h>

#include "individual/file/individual_file_fixture.h"
#include "platform/ui/dialogs.h"

namespace varno::individual::filetest {
namespace {

constexpr int kShards = 6;
constexpr std::size_t kCutInsideEvery = 4;

std::vector<std::size_t> CutPoints(const std::string& full) {
  const std::vector<std::string> items = RawItems(full);
  std::vector<std::size_t> cuts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t size = items[i].size();
    if (i + 1 == items.size()) {
      // A cut before the very last line feed leaves a whole file (the carriage return ends the item).
      for (std::size_t k = 0; k + 1 < size; ++k) cuts.push_back(start + k);
    } else {
      cuts.push_back(start);
      if (i % kCutInsideEvery == 0 && size > 1) cuts.push_back(start + 1 + (i / kCutInsideEvery) % (size - 1));
    }
    start += size;
  }
  return cuts;
}

struct PrefixCase {
  bool priorYear;
  int shard;
};

class EveryPrefix : public IndividualFileTest, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(EveryPrefix, FailsOnceAndLeavesAClearedReturn) {
  FillReturn(p());
  const std::string saved = SaveWithKeys("full.I25", 987654321, 123456789);
  const std::string full = GetParam().priorYear ? ToPriorYearFile(saved) : saved;
  p().ClearReturn(false);
  const std::map<int, std::string> cleared = ControlValues(p());
  const std::vector<std::size_t> cuts = CutPoints(full);
  const std::size_t markerSize = RawItems(full).front().size();
  const std::string path = PathOf(GetParam().priorYear ? "cut.I24" : "cut.I25");
  for (std::size_t k = static_cast<std::size_t>(GetParam().shard); k < cuts.size(); k += kShards) {
    SCOPED_TRACE("cut at byte " + std::to_string(cuts[k]) + " of " + std::to_string(full.size()));
    WriteBytes(path, full.substr(0, cuts[k]));
    // Another file first, so that a cut file cannot leave the previous read's values in place.
    FillReturn(p());
    t.dialogs().Reset();
    // The import question comes once the marker is read whole.
    if (GetParam().priorYear && cuts[k] >= markerSize) t.dialogs().AnswerMsgBox(platform::ui::vbYes);
    t.dialogs().AnswerMsgBox(platform::ui::vbOK);
    p().Return().ReturnChanged = false;
    ASSERT_FALSE(p().OpenReturnFile(path));
    ASSERT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
    ASSERT_EQ(ControlValues(p()), cleared);
    EXPECT_EQ(p().Return().CurrentReturnPath, "");
    EXPECT_TRUE(p().Return().TrackingEnabled);
  }
  // The whole file opens.
  WriteBytes(path, full);
  t.dialogs().Reset();
  if (GetParam().priorYear) t.dialogs().AnswerMsgBox(platform::ui::vbYes);
  EXPECT_TRUE(p().OpenReturnFile(path));
}

std::vector<PrefixCase> AllCases() {
  std::vector<PrefixCase> v;
  for (bool prior : {false, true}) {
    for (int s = 0; s < kShards; ++s) v.push_back({prior, s});
  }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryPrefix, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<PrefixCase>& info) {
                           return std::string(info.param.priorYear ? "LastYear" : "ThisYear") +
                                  std::to_string(info.param.shard);
                         });

}  // namespace
}  // namespace varno::individual::filetest
