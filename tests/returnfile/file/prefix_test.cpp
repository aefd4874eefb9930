// The reader over prefixes of a saved file: wherever the file is cut, it never crashes, never
// leaves a part of a return, and reports the failure once. A prefix costs a read and a clearing of
// the return, so the file is cut where the reader can stop differently rather than at every byte:
// at every item boundary, at every byte of the last item (only the open notices that such a file
// is cut off), and at one byte inside every few items, a byte that moves along from one such item
// to the next so that the cuts fall into quotes, texts, numbers and line ends alike. The cuts are
// shared out among shards that the test runner can run side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corporate/show_location.h"
#include "platform/basic/itemfile.h"
#include "returnfile/return_file.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "support/return_file_fixture.h"

namespace varno::filetest {
namespace {

using platform::Value;
using namespace platform::ui;

constexpr int kShards = 8;
// One item in this many is also cut inside.
constexpr std::size_t kCutInsideEvery = 4;

// The lengths of the prefixes to try, ascending: every item boundary, one byte inside every
// kCutInsideEvery-th item, every byte of the last item and the whole file.
std::vector<std::size_t> CutPoints(const std::string& full) {
  const std::vector<std::string> items = RawItems(full);
  std::vector<std::size_t> cuts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t size = items[i].size();
    if (i + 1 == items.size()) {
      for (std::size_t k = 0; k <= size; ++k) cuts.push_back(start + k);
    } else {
      cuts.push_back(start);
      if (i % kCutInsideEvery == 0 && size > 1) cuts.push_back(start + 1 + (i / kCutInsideEvery) % (size - 1));
    }
    start += size;
  }
  return cuts;
}

class EveryPrefix : public FileTest, public ::testing::WithParamInterface<int> {
 protected:
  // Something in every block, and two locations. The clock stands still, so every shard saves the
  // same bytes.
  std::string SaveSample() {
    SetField(p(), "frmPage1.txtNameOfBusiness", Value("Prefix Works"));
    SetField(p(), "frmPage6.txtCityTransfersSD1", Value("Dover"));
    SetField(p(), "frmNoteGeneral.txtGeneralNotes", Value("Notes"));
    SetField(p(), "frmSectionIX.txtPreparerName", Value("Pat"));
    SetField(p(), "frmSupplemental.txtEmailNeedMoreInfo", Value("last@item.example"));
    p().Return().locations()(1).SetName("Depot");
    clsLocation& second = p().Return().locations().Add();
    second.setGrdOriginalCostZeros();
    ZeroLocationPageTotals(p());
    second.SetName("Annex");
    second.LetCell("grdOriginalCost", 3, 4, Value("750"));
    return Save("whole.C25");
  }

  void ExpectCleared(const std::string& at) {
    ASSERT_TRUE(p().Return().TrackingEnabled) << at;
    ASSERT_FALSE(p().Return().ReturnChanged) << at;
    ASSERT_EQ(p().Return().locations().Count(), 1) << at;
    ASSERT_EQ(p().Return().locations()(1).Name(), "Original Location") << at;
    ASSERT_EQ(p().MainWindow().mnudisplayadditionallocations(1).Caption(), "Original Location") << at;
    ASSERT_FALSE(p().MainWindow().mnudisplayadditionallocations.Exists(2)) << at;
    ASSERT_EQ(FieldText(p(), "frmPage1.txtNameOfBusiness"), "") << at;
    ASSERT_EQ(FieldText(p(), "frmPage6.txtCityTransfersSD1"), "") << at;
    ASSERT_EQ(FieldText(p(), "frmNoteGeneral.txtGeneralNotes"), "") << at;
    ASSERT_EQ(FieldText(p(), "frmSectionIX.txtPreparerName"), "") << at;
    ASSERT_EQ(FieldText(p(), "frmSupplemental.txtEmailNeedMoreInfo"), "") << at;
    ASSERT_EQ(p().Return().CurrentReturnPath, "") << at;
    ASSERT_EQ(p().MainWindow().Caption(), Program::NewReturnCaption()) << at;
  }
};

TEST_P(EveryPrefix, LeavesAClearedReturn) {
  const std::string full = SaveSample();
  const std::string path = PathOf("prefix.C25");
  const std::size_t lastItem = RawItems(full).back().size();
  const std::vector<std::size_t> cuts = CutPoints(full);
  for (std::size_t c = static_cast<std::size_t>(GetParam()); c < cuts.size(); c += kShards) {
    const std::size_t n = cuts[c];
    const std::string at = "prefix of " + std::to_string(n) + " bytes";
    const std::string prefix = full.substr(0, n);
    p().Return().CurrentReturnPath = path;
    const bool complete = n + 1 >= full.size();  // at most the final line feed missing
    if (!complete) t.dialogs().AnswerMsgBox(vbOK);
    bool loaded = false;
    if (n + lastItem < full.size()) {
      // The reader itself, on the bytes after the marker (or the open, for a cut marker).
      platform::ItemReader in(prefix);
      std::string marker;
      try {
        marker = in.ReadText();
      } catch (const platform::RuntimeError&) {
      }
      if (marker == "Pelvar2025v01.31.2025") {
        loaded = ReadReturnFile(p(), t.program().ReturnFormat(), in);
      } else {
        WriteBytes(path, prefix);
        loaded = p().OpenReturnFile(path);
      }
    } else {
      // Cut inside the last item: only the open sees the missing end.
      WriteBytes(path, prefix);
      loaded = p().OpenReturnFile(path);
    }
    ASSERT_EQ(loaded, complete) << at;
    ASSERT_EQ(t.dialogs().PendingAnswers(), 0) << at;
    if (complete) {
      EXPECT_EQ(p().Return().locations().Count(), 2) << at;
      EXPECT_EQ(FieldText(p(), "frmSupplemental.txtEmailNeedMoreInfo"), "last@item.example") << at;
      continue;
    }
    ExpectCleared(at);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryPrefix, ::testing::Range(0, kShards));

}  // namespace
}  // namespace varno::filetest
