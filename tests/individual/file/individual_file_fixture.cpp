/*
 * Takes saved return files apart into labelled items and moves values between tests and the
 * program's controls. LabelItems is the base: it reads the heading, works out from it how many
 * decoy items lie between the fields, and FieldItems and ToPriorYearFile build on its labels. On
 * the control side, ItemValue and SetItem reach a control or grid cell through its field item, and
 * ControlValues and FillReturn apply this across the field order. All of it follows this year's
 * order, so a file already turned into last year's layout cannot be labelled again.
 */
#include "individual/file/individual_file_fixture.h"

#include "individual/file/individual_decoys.h"
#include "letters/frmedit.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "returnfile/field_index.h"
#include "returnfile/return_file.h"
#include "shell/main_window.h"

namespace varno::individual::filetest {

using platform::Value;
using namespace platform::ui;

// ---- Labelling a file ----

std::vector<LabelledItem> LabelItems(const std::string& bytes) {
  const std::vector<std::string> raw = RawItems(bytes);
  std::vector<LabelledItem> out;
  std::size_t at = 0;
  // Moves through the raw items one at a time and throws when the file runs out, so a file that is
  // too short stops the test instead of getting wrong labels.
  const auto take = [&](const std::string& label) {
    if (at >= raw.size()) throw std::runtime_error("file shorter than its order");
    out.push_back({label, raw[at]});
    return raw[at++];
  };
  LayoutNumbers numbers{};
  // Heading items 7 to 10 hold the layout numbers and fill indexes 0 to 3. They must be read
  // before the fields, because the keys made from them set the decoy counts.
  for (int h = 1; h <= 11; ++h) {
    const std::string item = take("H" + std::to_string(h));
    if (h >= 7 && h <= 10) numbers[static_cast<std::size_t>(h - 7)] = std::stoi(ItemText(item));
  }
  const LayoutKeys keys = DecoyScheme::KeysFromNumbers(numbers);
  const DecoyScheme& scheme = IndividualDecoys();
  for (const FieldItem& f : FieldOrder()) {
    if (!f.IsDecoy()) {
      take(std::to_string(f.item));
      continue;
    }
    // A decoy entry stands for a varying number of items, decided by its kind and one digit of its
    // key. A wrong count would shift the labels of the fields after it.
    const int count = scheme.ItemCount(f.decoy.kind, DecoyScheme::KeyDigit(keys.Of(f.decoy.key), f.decoy.digit));
    for (int k = 0; k < count; ++k) take("D");
  }
  // Leftover items fail the test but the labels are still returned, so the caller's own checks run
  // too.
  if (at != raw.size()) ADD_FAILURE() << (raw.size() - at) << " items after the last one of the order";
  return out;
}

std::map<int, std::string> FieldItems(const std::string& bytes) {
  std::map<int, std::string> out;
  for (const LabelledItem& i : LabelItems(bytes)) {
    if (i.label != "D" && i.label[0] != 'H') out[std::stoi(i.label)] = ItemText(i.raw);
  }
  return out;
}

std::string ToPriorYearFile(const std::string& bytes) {
  std::string out;
  for (const LabelledItem& i : LabelItems(bytes)) {
    const std::string& l = i.label;
    if (l == "H1") {
      out += "\"Domwick2024v01.31.2024\"\r\n";
      continue;
    }
    if (l == "D" || l[0] == 'H') {
      out += i.raw;
      continue;
    }
    const int n = std::stoi(l);
    // The six placeholders are written once, on reaching item 89, and items 89 to 95 are then
    // skipped: seven items go out and six come in.
    if (n == 89) {
      for (int k = 1; k <= 6; ++k) out += "\"last year's item " + std::to_string(k) + "\"\r\n";
    }
    if ((n >= 89 && n <= 95) || n > 446) continue;
    out += i.raw;
  }
  return out;
}

// ---- Reading and setting items ----

namespace {

Grid& GridNamed(Program& program, const FieldItem& f) {
  // The reference cast throws std::bad_cast when the named control is not a grid.
  return dynamic_cast<Grid&>(ResolveField(program, f.window, f.control));
}

}  // namespace

std::string ItemValue(Program& program, const FieldItem& f) {
  if (f.source == ItemSource::kGridCell) return GridNamed(program, f).GetText(f.col, f.row);
  return ResolveField(program, f.window, f.control).DefaultValue().ToText();
}

std::map<int, std::string> ControlValues(Program& program) {
  std::map<int, std::string> values;
  for (int n = 1; n <= kFieldItems; ++n) {
    const FieldItem& f = ItemAt(n);
    // Items from other sources get no entry, so at() on their numbers throws.
    if (f.source == ItemSource::kControl || f.source == ItemSource::kGridCell) values[n] = ItemValue(program, f);
  }
  return values;
}

void SetItem(Program& program, const FieldItem& f, const Value& value) {
  if (f.source == ItemSource::kGridCell) return GridNamed(program, f).SetText(f.col, f.row, value.ToText());
  ResolveField(program, f.window, f.control).SetDefaultValue(value);
}

void FillReturn(Program& program) {
  // Tracking is off while the controls are filled, and the caller's setting is put back at the
  // end.
  const bool tracking = program.Return().TrackingEnabled;
  program.Return().TrackingEnabled = false;
  for (const FieldItem& f : FieldOrder()) {
    if (f.IsDecoy()) continue;
    if (f.source == ItemSource::kGridCell) {
      // The item number makes the cells distinct, so a value that lands in the wrong cell is
      // noticed: item 105 would get 1105.
      GridNamed(program, f).SetText(f.col, f.row, std::to_string(1000 + f.item));
    } else if (f.source == ItemSource::kControl && f.form != ItemForm::kBoolean) {
      // Check boxes alternate between checked and greyed.
      varno::filetest::FillControl(ResolveField(program, f.window, f.control), f.item, f.item % 2 == 0 ? 1 : 2);
    }
  }
  // One option of each group: the general partnership and the third answers of the supplement.
  SetItem(program, ItemAt(69), Value(true));
  // The loop skips Boolean items, since the options of a group exclude each other; one per group
  // is chosen here by number.
  SetItem(program, ItemAt(449), Value(true));
  SetItem(program, ItemAt(456), Value(true));
  frmedit& editor = frmedit::Of(program);
  editor.PreparerLetter = "{\\rtf1 Dear <Business's Name>}";
  editor.BillingLetter = "{\\rtf1 Bill}";
  // The margins and clock values are binary fractions, so they are held exactly as floating-point
  // numbers.
  editor.PreparerLeftMargin = 1.25f;
  editor.PreparerRightMargin = 0.5f;
  editor.PreparerTopMargin = 0.75f;
  editor.PreparerBottomMargin = 2.0f;
  editor.BillingLeftMargin = 0.25f;
  editor.BillingRightMargin = 1.5f;
  editor.BillingTopMargin = 1.0f;
  editor.BillingBottomMargin = 0.5f;
  mdiMain& main = program.MainWindow();
  main.ClockElapsed = 0.125;
  main.ClockAccumulated = 0.125;
  program.Return().TrackingEnabled = tracking;
}

// ---- The test ----

std::string IndividualFileTest::Save(const std::string& name) {
  // EXPECT is used because ASSERT cannot leave a function that returns a value.
  EXPECT_TRUE(WriteReturnFile(p(), IndividualReturnFile(), PathOf(name)));
  return ReadBytes(PathOf(name));
}

std::string IndividualFileTest::SaveWithKeys(const std::string& name, std::int32_t keyA, std::int32_t keyB) {
  // Fixed keys give the same decoy layout on each run, so byte positions in the file can be
  // repeated.
  EXPECT_TRUE(WriteReturnFile(p(), IndividualReturnFile(), PathOf(name), DecoyScheme::NumbersForKeys(keyA, keyB)));
  return ReadBytes(PathOf(name));
}

bool IndividualFileTest::Open(const std::string& name) {
  p().Return().CurrentReturnPath = PathOf(name);
  return p().OpenReturnFile(PathOf(name));
}

}  // namespace varno::individual::filetest
