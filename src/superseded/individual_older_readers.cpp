#include "superseded/individual_older_readers.h"

#include <optional>

#include "individual/file/field_order.h"
#include "individual/file/individual_return_file.h"
#include "individual/file/reading.h"
#include "individual/windows/frmPage1.h"
#include "returnfile/decoys.h"
#include "returnfile/return_file.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/return_state.h"

namespace varno::superseded {

using individual::FileItems;
using individual::ItemSet;
using individual::LayoutShape;

namespace {

// The layouts by this year's item numbers: the workers count (90), the diversity page (258 to 283)
// and the employer questions (447 to 460) are missing; the older layout has a Section II answer of
// its own after the town (79), after the use question (81) and after the business question (82).
const LayoutShape& ShapeOf(OlderLayout layout) {
  static const LayoutShape older{{{90, 90}, {258, 283}, {447, individual::kFieldItems}}, {{79, 1}, {81, 1}, {82, 1}}};
  static const LayoutShape lastYear{{{90, 90}, {447, individual::kFieldItems}}, {}};
  return layout == OlderLayout::kOlder ? older : lastYear;
}

// Page 1's date began and nature of business (31, 32) take the later page-3 copies (243, 244).
constexpr int kPage1Copies[][2] = {{31, 243}, {32, 244}};

individual::ItemRule RuleOf(ReadMode mode) {
  return [mode](FileItems& items, int first, int last) {
    if (mode == ReadMode::kImport) individual::PriorYearRule(items, first, last);
    else individual::ThisYearRule(items, first, last);
    for (const auto& [page1, page3] : kPage1Copies) {
      if (page1 < first || page1 > last) continue;
      items.set[static_cast<std::size_t>(page1)] = {ItemSet::kSet, items.read[static_cast<std::size_t>(page3)]};
    }
  };
}

// With several locations the tab strip is walked over the SD-1 page, the assessment, the
// extensions page and page 1, so that each builds itself for them.
void CycleTabsForLocations(Program& program) {
  if (program.Return().locations().Count() <= 1) return;
  platform::ui::SSTab& tabs = program.MainWindow().SSTab1;
  tabs.SetEnabled(false);
  for (int tab : {6, 4, 3, 0}) tabs.SetTab(tab);
  tabs.SetEnabled(true);
}

// The individual file format with its reader replaced by the older one, so that the frame's
// failure handling (the report, the cleared return) serves it as it serves the live readers.
class OlderFormat : public individual::IndividualReturnFileFormat {
 public:
  OlderFormat(OlderLayout layout, ReadMode mode, bool dropFirstItem = false)
      : layout_(layout), mode_(mode), dropFirstItem_(dropFirstItem) {}
  bool ReadItems(Program& program, platform::ItemReader& in) const override {
    if (dropFirstItem_) in.ReadValue();  // the marker, whatever it is
    individual::EmptyPage2TownList(program);
    return individual::ReadIndividualFile(program, in, decoys(), ShapeOf(layout_), RuleOf(mode_), [&] {
      CycleTabsForLocations(program);
      individual::FinishRead(program, *this, false);
    });
  }
  bool ImportItems(Program& program, platform::ItemReader& in) const override { return ReadItems(program, in); }

 private:
  OlderLayout layout_;
  ReadMode mode_;
  bool dropFirstItem_;
};

}  // namespace

bool ReadOlderIndividualFile(Program& program, platform::ItemReader& in, OlderLayout layout, ReadMode mode) {
  const OlderFormat format(layout, mode);
  return ReadReturnFile(program, format, in);
}

bool ReadOlderReturnFile(Program& program, platform::ItemReader& in) {
  return ReadOlderIndividualFile(program, in, OlderLayout::kOlder, ReadMode::kLoad);
}
bool ReadLastYearReturnFile(Program& program, platform::ItemReader& in) {
  return ReadOlderIndividualFile(program, in, OlderLayout::kLastYear, ReadMode::kLoad);
}
bool ReadLastYearReturnFileCopy(Program& program, platform::ItemReader& in) {
  return ReadLastYearReturnFile(program, in);
}
bool ImportOlderReturnFile(Program& program, platform::ItemReader& in) {
  return ReadOlderIndividualFile(program, in, OlderLayout::kOlder, ReadMode::kImport);
}
bool ImportPriorYearFileCopy(Program& program, platform::ItemReader& in) {
  return ReadOlderIndividualFile(program, in, OlderLayout::kLastYear, ReadMode::kImport);
}

bool ReadOlderIndividualPath(Program& program, const std::string& path, OlderLayout layout, ReadMode mode) {
  TrackingScope trackingOff(program.Return());
  std::optional<std::string> bytes = ReturnFileBytes(program, path);
  if (!bytes) return false;
  platform::ItemReader in(std::move(*bytes));
  // A failed read empties the path again with the rest of the return.
  program.Return().CurrentReturnPath = path;
  const OlderFormat format(layout, mode, true);
  return ReadReturnFile(program, format, in);
}

void SkipDecoyItemRange(platform::ItemReader& in, std::int32_t key, int first, int second) {
  const int high = DecoyScheme::KeyDigit(key, first);
  for (int k = DecoyScheme::KeyDigit(key, second); k <= high; ++k) in.ReadValue();
}

void SaveLocationValues(int /*locationIndex*/) {}

}  // namespace varno::superseded
