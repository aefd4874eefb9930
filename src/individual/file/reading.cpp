#include "individual/file/reading.h"

#include <exception>

#include "individual/file/field_order.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage3.h"
#include "letters/frmedit.h"
#include "platform/basic/errors.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "returnfile/field_index.h"
#include "returnfile/file_frame.h"
#include "returnfile/file_helpers.h"
#include "returnfile/return_file.h"
#include "shell/main_window.h"
#include "shell/program.h"

namespace varno::individual {

using platform::ItemReader;
using platform::Value;
using platform::ui::Control;
using platform::ui::Grid;

namespace {

// Groups that are set as soon as their last item is read.
struct EarlyGroup {
  int first;
  int last;
};
constexpr EarlyGroup kEarlyGroups[] = {{257, 257}, {258, 283}, {284, 424}, {425, 430}, {447, 460}};
// The billing clock's total goes into the clock as it is read.
constexpr int kClockItem = 433;
// The date mask that an emptied date box gets back.
constexpr const char* kDateMask = "##/##/####";

const EarlyGroup* EarlyGroupEndingAt(int n) {
  for (const EarlyGroup& g : kEarlyGroups) {
    if (g.last == n) return &g;
  }
  return nullptr;
}

Grid& GridOf(Control& control) {
  auto* grid = dynamic_cast<Grid*>(&control);
  if (grid == nullptr) throw platform::RuntimeError(platform::kErrTypeMismatch);
  return *grid;
}

// One item in the form its source gives it.
Value ReadOne(ItemReader& in, const FieldItem& f) {
  switch (f.source) {
    case ItemSource::kControl: return ReadItemOfForm(in, f.form);
    case ItemSource::kGridCell: return Value(in.ReadText());
    case ItemSource::kClockTime: return Value(ReadClockTime(in));
    case ItemSource::kPreparerLetter:
    case ItemSource::kBillingLetter: return Value(UpgradeLetterPlaceholders(in.ReadText()));
    case ItemSource::kPreparerMargin:
    case ItemSource::kBillingMargin: return Value(static_cast<double>(in.ReadSingle()));
    default: return in.ReadValue();  // read and dropped
  }
}

// The stored time goes into both of the clock's times, and the labels show it.
void SetClock(Program& program, double days) {
  mdiMain& main = program.MainWindow();
  main.ClockElapsed = days;
  main.ClockAccumulated = days;
  main.ShowClockTime(days);
}

// A date box is emptied with its mask taken off and put back; any other box gets the empty text.
void EmptyControl(Control& control) {
  if (auto* box = dynamic_cast<platform::ui::MaskEdBox*>(&control)) {
    box->SetMask("");
    box->SetText("");
    box->SetMask(kDateMask);
    return;
  }
  control.SetDefaultValue(Value(""));
}

// Sets items into their controls and grid cells.
class Setter {
 public:
  explicit Setter(Program& program) : fields_(program) {}
  void ApplyRange(const FileItems& items, int first, int last) {
    for (int n = first; n <= last; ++n) Apply(items.set[static_cast<std::size_t>(n)], ItemAt(n));
  }

 private:
  void Apply(const ItemSet& s, const FieldItem& f) {
    if (s.kind == ItemSet::kNone) return;
    if (f.source == ItemSource::kGridCell) {
      const std::string text = s.kind == ItemSet::kEmpty ? "" : s.value.ToText();
      GridOf(fields_.Resolve(f.window, f.control)).SetText(f.col, f.row, text);
      return;
    }
    if (f.source != ItemSource::kControl) return;
    Control& c = fields_.Resolve(f.window, f.control);
    if (s.kind == ItemSet::kEmpty) EmptyControl(c);
    else c.SetDefaultValue(s.value);
  }
  FieldIndex fields_;
};

// Reads every item of the layout, skipping the decoy groups; the clock and the early groups are
// set as they are read. Items the layout does not hold are never set.
void ReadAll(Program& program, ItemReader& in, const DecoyScheme& decoys, const LayoutShape& shape,
             const ItemRule& rule, FileItems& items, Setter& setter) {
  const LayoutKeys keys = ReadHeaderUpToKeys(in, decoys);
  in.ReadValue();  // the field-order tag, not tested
  for (const FieldItem& f : FieldOrder()) {
    if (f.IsDecoy()) {
      decoys.SkipGroup(in, keys, f.decoy);
      continue;
    }
    const int n = f.item;
    if (shape.Holds(n)) {
      items.read[static_cast<std::size_t>(n)] = ReadOne(in, f);
      if (n == kClockItem) SetClock(program, items.read[kClockItem].ToNumber());
    }
    for (int k = shape.ExtraAfter(n); k > 0; --k) in.ReadValue();
    if (const EarlyGroup* g = EarlyGroupEndingAt(n)) {
      rule(items, g->first, g->last);
      setter.ApplyRange(items, g->first, g->last);
    }
  }
}

// The two letters and their margins into the letter editor.
void SetLetters(Program& program, const FileItems& items) {
  frmedit& editor = frmedit::Of(program);
  const auto at = [&](int n) { return items.read[static_cast<std::size_t>(n)]; };
  const auto margin = [&](int n) { return static_cast<float>(at(n).ToNumber()); };
  editor.PreparerLetter = at(434).ToText();
  editor.PreparerLeftMargin = margin(435);
  editor.PreparerRightMargin = margin(436);
  editor.PreparerTopMargin = margin(437);
  editor.PreparerBottomMargin = margin(438);
  editor.BillingLetter = at(439).ToText();
  editor.BillingLeftMargin = margin(440);
  editor.BillingRightMargin = margin(441);
  editor.BillingTopMargin = margin(442);
  editor.BillingBottomMargin = margin(443);
}

// With the file read: the letters and the clock box, the grids of page 3 with their totals, then
// pages 3, 2 and 1.
void SetPages(Program& program, const FileItems& items, Setter& setter) {
  SetLetters(program, items);
  program.MainWindow().chkTime.SetValue(0);
  frmPage3& page3 = frmPage3::Of(program);
  setter.ApplyRange(items, 182, 205);
  page3.grdToolsMachineryEquipment_Change(2, 2);
  setter.ApplyRange(items, 206, 209);
  page3.grdVehiclesWithInterchangeableRegistration_Change(2, 2);
  setter.ApplyRange(items, 210, 256);
  setter.ApplyRange(items, 177, 180);
  setter.ApplyRange(items, 91, 104);
  setter.ApplyRange(items, 105, 176);
  setter.ApplyRange(items, 2, 90);
  frmPage1::Of(program).VScroll1.SetValue(0);
}

}  // namespace

bool LayoutShape::Holds(int item) const {
  for (const Range& r : absent) {
    if (item >= r.first && item <= r.last) return false;
  }
  return true;
}

int LayoutShape::ExtraAfter(int item) const {
  for (const Extra& e : extra) {
    if (e.after == item) return e.count;
  }
  return 0;
}

const LayoutShape& ShapeOf(FileLayout layout) {
  static const LayoutShape thisYear{};
  // Last year's layout: six items stand where this year's 89 to 95 stand, and nothing follows 446.
  static const LayoutShape priorYear{{{89, 95}, {447, kFieldItems}}, {{88, 6}}};
  return layout == FileLayout::kPriorYear ? priorYear : thisYear;
}

bool ReadIndividualFile(Program& program, ItemReader& in, const DecoyScheme& decoys, FileLayout layout,
                        const ItemRule& rule, const std::function<void()>& finish) {
  return ReadIndividualFile(program, in, decoys, ShapeOf(layout), rule, finish);
}

bool ReadIndividualFile(Program& program, ItemReader& in, const DecoyScheme& decoys, const LayoutShape& shape,
                        const ItemRule& rule, const std::function<void()>& finish) {
  FileItems items;
  Setter setter(program);
  // The rule decides every item; those the layout does not hold stay untouched.
  const ItemRule held = [&](FileItems& all, int first, int last) {
    rule(all, first, last);
    for (int n = first; n <= last; ++n) {
      if (!shape.Holds(n)) all.set[static_cast<std::size_t>(n)] = {};
    }
  };
  ReadAll(program, in, decoys, shape, held, items, setter);
  held(items, 1, 256);
  held(items, 431, 446);
  frmPage1::Of(program).Show();
  program.MainWindow().SSTab1.SetTab(0);
  try {
    SetPages(program, items, setter);
    finish();
  } catch (const std::exception& e) {
    ReportNotLoaded(program, e);
    return false;
  }
  return true;
}

int CellItem(const std::string& grid, int col, int row) {
  for (const FieldItem& f : FieldOrder()) {
    if (f.source == ItemSource::kGridCell && grid == f.control && f.col == col && f.row == row) return f.item;
  }
  return 0;
}

void FinishRead(Program& program, const ReturnFileFormat& format, bool keepImportFlag) {
  program.SetMainCaption(Program::UnchangedCaption(program.Return().CurrentReturnPath));
  program.Return().ReturnChanged = false;
  program.Return().ReturnSavedOrLoaded = true;
  program.Return().TrackingEnabled = true;
  if (!keepImportFlag) program.Return().PriorYearImported = false;
  bool batchImport = program.Return().BatchImportActive;
  program.TaxRateTable.ShowMissingCityMessage(false, "", batchImport, format.EditionWord(), program.dialogs());
}

}  // namespace varno::individual
