/*
 * Saves a corporate return as one ordered run of items and reads this year's files back into the
 * program. An item is written without its field's name, so the order tables shared by both
 * directions decide where it belongs, and the blocks in WriteItems and ReadItems must follow the
 * same sequence. The header comes first because it yields the layout keys that later decoy groups
 * need. Locations, block 4 and the main controls of block 6 are filled while reading. Block 2, the
 * letters, the margins and the clock are held back and applied around ShowLocation once the last
 * item has been read.
 */
#include "corporate/file/corporate_return_file.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>

#include "corporate/show_location.h"
#include "corporate/windows/frmPage1.h"
#include "letters/frmedit.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "returnfile/file_helpers.h"
#include "shell/frmPreparer.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "shell/program.h"

namespace varno {

namespace vb = platform::vb;
using platform::ItemReader;
using platform::ItemWriter;
using platform::Random;
using platform::Value;
using platform::ui::Control;
using platform::ui::Grid;

// The one format object is built on the first call and shared afterwards. It keeps nothing about a
// particular file; that state lives in Reading and Writing.
const ReturnFileFormat& CorporateReturnFile() {
  static const CorporateReturnFileFormat format;
  return format;
}

namespace returnfile_detail {

namespace {

// The pointer cast gives null for a control that is not a grid, which turns a wrong table entry
// into a type mismatch error instead of a bad reference.
Grid& GridOf(Control& control) {
  auto* grid = dynamic_cast<Grid*>(&control);
  if (grid == nullptr) throw platform::RuntimeError(platform::kErrTypeMismatch);
  return *grid;
}

// Index 0 is left, 1 right, 2 top and 3 bottom; there is no range check, so callers keep to 0
// through 3. The result refers to the editor's own member, not to the local arrays, so the same
// lookup serves for saving and for assigning.
float& MarginOf(frmedit& editor, bool preparer, int margin) {
  float* p[4] = {&editor.PreparerLeftMargin, &editor.PreparerRightMargin, &editor.PreparerTopMargin,
                 &editor.PreparerBottomMargin};
  float* b[4] = {&editor.BillingLeftMargin, &editor.BillingRightMargin, &editor.BillingTopMargin,
                 &editor.BillingBottomMargin};
  return preparer ? *p[margin] : *b[margin];
}

// Makes Locations hold only its first location and the location menus their first entry, as the
// readers expect (the state that clearing the return leaves).
void PrepareLocations(Program& program) {
  // Called on its own line so that the menu entries are removed in every case; inside the
  // condition, after the count test, it could be skipped. A count of 0 also leads to
  // ClearLocations, not only a count above 1.
  const bool extraEntries = program.MainWindow().RemoveLocationMenuEntries();
  if (extraEntries || program.Return().locations().Count() != 1) program.ClearLocations();
}

// One location group, its decoy groups skipped.
LocationItems ReadLocationGroup(Reading& r, const std::vector<LocationItem>& order) {
  // Item numbers start at 1, hence the extra slot. Values are filed by item number and not by
  // position, so an order table with fewer items leaves default values at the numbers it lacks.
  LocationItems items(kLocationGroupItems + 1);
  for (const LocationItem& it : order) {
    // A decoy group fills no slot but still has to be consumed, or every later item of the group
    // would be taken from the wrong place.
    if (it.kind == LocationItemKind::kDecoy) {
      r.Skip(it.decoy);
    } else {
      items[static_cast<std::size_t>(it.item)] = r.ReadAny();
    }
  }
  return items;
}

// Location i of the file: location 1 is the one already there; any other is appended with its
// totals zeroed. Its name goes into `Name` and into entry i of the three location menus.
clsLocation& LocationForGroup(Program& program, int i, const std::string& name) {
  Locations& locations = program.Return().locations();
  clsLocation* loc = nullptr;
  // PrepareLocations has left exactly one location, so group 1 reuses it; adding here would put
  // each group one place too far down.
  if (i == 1) {
    loc = &locations(1);
  } else {
    loc = &locations.Add();
    loc->setGrdOriginalCostZeros();
    ZeroLocationPageTotals(program);
  }
  loc->SetName(name);
  program.MainWindow().SetLocationMenuEntry(i, name, i == 1);
  return *loc;
}

// The letters, margins and billing clock kept from block 5; unticks the clock box.
void ApplyKeptNotes(Program& program, const KeptNotes& notes) {
  frmedit& editor = frmedit::Of(program);
  editor.PreparerLetter = notes.preparerLetter;
  editor.BillingLetter = notes.billingLetter;
  for (int m = 0; m < 4; ++m) {
    MarginOf(editor, true, m) = notes.preparerMargins[static_cast<std::size_t>(m)];
    MarginOf(editor, false, m) = notes.billingMargins[static_cast<std::size_t>(m)];
  }
  // The stored time goes into both of the clock's times, and the labels show it.
  mdiMain& main = program.MainWindow();
  // WriteNotes saves the larger of these two times, so giving both the same value makes a save
  // right after loading store the same number again.
  main.ClockElapsed = notes.clockTime;
  main.ClockAccumulated = notes.clockTime;
  main.ShowClockTime(notes.clockTime);
  main.chkTime.SetValue(0);
}

// Sets run in list order, so when a control appears twice the later value stays.
void ApplyPending(const std::vector<PendingSet>& sets) {
  for (const PendingSet& s : sets) s.control->SetDefaultValue(s.value);
}

// Names the tabs, sets the caption and the flags of a loaded return and calls the missing-town
// check with nothing missing.
void FinishLoad(Program& program, const ReturnFileFormat& format) {
  SetLocationTabs(program, 1);
  program.SetMainCaption(Program::UnchangedCaption(program.Return().CurrentReturnPath));
  // Cleared after the values are in, so a changed mark raised during loading does not remain on a
  // freshly opened return.
  program.Return().ReturnChanged = false;
  program.Return().TrackingEnabled = true;
  program.Return().PriorYearImported = false;
  bool batchImport = program.Return().BatchImportActive;
  program.TaxRateTable.ShowMissingCityMessage(false, "", batchImport, format.EditionWord(), program.dialogs());
}

}  // namespace

Value Reading::Read(ItemForm form) { return ReadItemOfForm(in, form); }

// The qualified name calls the outer function and not this one again. Its keys stay in the reading
// state for Skip, so this must run before the first decoy group is passed.
void ReadHeaderUpToKeys(Reading& r) { r.keys = varno::ReadHeaderUpToKeys(r.in, r.decoys); }

int ReadLocations(Reading& r, const std::function<void(clsLocation&, int, const LocationItems&)>& store,
                  const std::vector<LocationItem>& order, int fewest) {
  PrepareLocations(r.program);
  r.ReadAny();  // "Begin Additional Locations"
  const std::int16_t n = r.in.ReadInt16();
  // The count is tested before it is stored or used. With the default minimum of 1, a count of 0
  // throws; with a minimum of 0 it passes, the loop does not run and the one prepared location
  // remains.
  if (n < fewest) throw platform::RuntimeError(platform::kErrInvalidCall);
  r.program.Return().LocationMenuCount = n;
  // Starts at 0, so the first location reserves nothing ahead. If that one ends up with 1000
  // bytes, the second reserves 1000 + 125 = 1125.
  std::size_t valueBytes = 0;
  for (int i = 1; i <= n; ++i) {
    // The whole group is read before its location is made, so a read that fails midway does not
    // append a location for that group. Item 2 is the name.
    const LocationItems items = ReadLocationGroup(r, order);
    clsLocation& loc = LocationForGroup(r.program, i, items[2].ToText());
    // Each location gets room for values of the size of the one before, and a little more.
    loc.ReserveValueBytes(valueBytes + valueBytes / 8);
    store(loc, i, items);
    valueBytes = loc.ValueBytes();
  }
  r.ReadAny();  // "End Additional Locations"
  return n;
}

// Runs once for each location group, so the run's current rates end up being those of the last
// group stored. Item 302 is a flag: 0 gives false and any other number true.
void StoreRates(Program& program, clsLocation& loc, const LocationItems& items) {
  program.Return().CurrentCountyRate = items[300].ToNumber();
  program.Return().CurrentCityRate = items[301].ToNumber();
  program.Return().CustomTaxRateInUse = items[302].ToInt16() != 0;
  loc.Let(LocationField::CountyRate, Value(program.Return().CurrentCountyRate));
  loc.Let(LocationField::CityRate, Value(program.Return().CurrentCityRate));
  loc.Let(LocationField::CustomTaxRate, Value(CustomTaxRateValue(program.Return().CustomTaxRateInUse)));
}

// All items of the window are read before its first control is set, so a failed read leaves these
// controls as they were. Each row takes one item, so the table passed in must hold no decoy rows.
void ReadAndSetWindow(Reading& r, std::span<const OrderRow> rows) {
  const std::vector<Control*> controls = RowControls(r.fields, rows);
  std::vector<Value> values;
  values.reserve(rows.size());
  for (const OrderRow& row : rows) values.push_back(r.Read(row.form));
  for (std::size_t i = 0; i < rows.size(); ++i) controls[i]->SetDefaultValue(values[i]);
}

Sd1Page ReadSd1Page(Reading& r) {
  const GridOrder& g = Sd1GridOrder();
  Sd1Page page;
  page.rows = Page5Order();
  page.controls = RowControls(r.fields, page.rows);
  page.grid = &GridOf(r.fields.Resolve(g.window, g.grid));
  for (const OrderRow& row : page.rows) page.values.push_back(r.Read(row.form));
  // One more than the last column and row, so that Cell takes the grid's own numbers without an
  // offset; places before the first column or row stay empty.
  page.cells.assign(static_cast<std::size_t>(g.lastCol) + 1,
                    std::vector<std::string>(static_cast<std::size_t>(g.lastRow) + 1));
  // Columns form the outer loop, as in WriteSd1Grid. Swapping the loops on one side only would
  // transpose the cells.
  for (int c = g.firstCol; c <= g.lastCol; ++c) {
    for (int row = g.firstRow; row <= g.lastRow; ++row) page.Cell(c, row) = r.in.ReadText();
  }
  return page;
}

void SetSd1Cells(Sd1Page& page) {
  const GridOrder& g = Sd1GridOrder();
  for (int c = g.firstCol; c <= g.lastCol; ++c) {
    for (int row = g.firstRow; row <= g.lastRow; ++row) page.grid->SetText(c, row, page.Cell(c, row));
  }
}

// Takes one item for each row of NotesOrder. Some go straight into their controls; the letters,
// margins and clock time are returned for ApplyKeptNotes.
KeptNotes ReadNotes(Reading& r, bool dropStatusDates) {
  KeptNotes kept;
  for (const NotesRow& n : NotesOrder()) {
    switch (n.load) {
      case NotesLoad::kRestore: {
        // Read before the date test, so a dropped status date still uses up its item and the
        // following rows stay in step.
        Value v(r.in.ReadText());
        const std::string item = n.item;
        const bool statusDate = item == "N3" || item == "N4" || item == "N5";
        if (!(dropStatusDates && statusDate)) r.fields.Resolve(n.window, n.control).SetDefaultValue(v);
        break;
      }
      case NotesLoad::kDropped: r.ReadAny(); break;
      case NotesLoad::kClock: kept.clockTime = ReadClockTime(r.in); break;
      case NotesLoad::kLetter: {
        // Placeholders are upgraded as the letter is read, so the editor later receives only the
        // upgraded text.
        std::string letter = UpgradeLetterPlaceholders(r.in.ReadText());
        (n.source == NotesSource::kPreparerLetter ? kept.preparerLetter : kept.billingLetter) = std::move(letter);
        break;
      }
      case NotesLoad::kMargin: {
        const float m = r.in.ReadSingle();
        (n.source == NotesSource::kPreparerMargin ? kept.preparerMargins
                                                  : kept.billingMargins)[static_cast<std::size_t>(n.margin)] = m;
        break;
      }
    }
  }
  return kept;
}

bool SetValuesAfterReading(Program& program, const ReturnFileFormat& format, const KeptNotes& kept,
                           const std::function<PendingSets()>& pending) {
  // These two steps stand outside the try block, so an error in them reaches the caller instead of
  // being reported here.
  corporate::frmPage1::Of(program).Show();
  program.MainWindow().SSTab1.SetTab(0);
  try {
    ApplyKeptNotes(program, kept);
    // Both lists are complete before the first value is applied. Page 2's values go in ahead of
    // ShowLocation and the others after it, so the order of the next three steps matters.
    const PendingSets sets = pending();
    ApplyPending(sets.beforeLocation1);
    ShowLocation(program, 1);
    ApplyPending(sets.afterLocation1);
    FinishLoad(program, format);
  } catch (const std::exception& e) {
    // The failure is reported and becomes false. Values set while the file was being read are not
    // rolled back.
    ReportNotLoaded(program, e);
    return false;
  }
  return true;
}

}  // namespace returnfile_detail

using namespace returnfile_detail;

namespace {

// The marker of a tax year's files: "Pelvar2025v01.31.2025".
std::string Marker(int year) {
  const std::string y = std::to_string(year);
  return "Pelvar" + y + "v01.31." + y;
}

// The writing state of one file.
struct Writing {
  Program& program;
  ItemWriter& out;
  Random& rnd;
  const DecoyScheme& decoys;
  // Built from the program member, so it has to be declared after it; members are initialised in
  // the order of their declaration.
  FieldIndex fields{program};
  LayoutKeys keys{};

  // Uses the keys that WriteHeader stores, so no decoy group may be written before the header.
  void Decoy(const DecoyGroup& group) { decoys.WriteGroup(program, out, rnd, keys, group); }

  void Item(ItemForm form, const Value& v) { WriteItemOfForm(out, form, v); }

  // The control list runs parallel to the rows, and a decoy row's entry in it is left unused. What
  // is saved is the control's default value, the same property the readers set.
  void Rows(std::span<const OrderRow> rows) {
    const std::vector<Control*> controls = RowControls(fields, rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].IsDecoy()) Decoy(rows[i].decoy);
      else Item(rows[i].form, controls[i]->DefaultValue());
    }
  }
};

void WriteHeader(Writing& w, const std::string& marker, const LayoutNumbers& numbers) {
  w.keys = WriteFileHeader(w.program, w.out, w.decoys, marker, numbers);
}

void WriteLocations(Writing& w) {
  Locations& locations = w.program.Return().locations();
  // Taken once, so the stored count, the labels and the number of groups agree. ReadLocations
  // takes the count back as a 16-bit integer, which limits it to 32767.
  const int n = locations.Count();
  w.out.WriteText("Begin Additional Locations");
  w.out.WriteNumber(n);
  for (int i = 1; i <= n; ++i) {
    const clsLocation& loc = locations(i);
    for (const LocationItem& it : LocationGroupOrder()) {
      switch (it.kind) {
        case LocationItemKind::kLabel:
          w.out.WriteText("Begining Location " + std::to_string(i) + " of " + std::to_string(n));
          break;
        case LocationItemKind::kName:
        case LocationItemKind::kProperty: w.out.WriteValue(loc.Get(it.slot.field())); break;
        case LocationItemKind::kCell:
        case LocationItemKind::kGrandTotal: w.out.WriteValue(loc.GetCell(it.slot.grid(), it.col, it.row)); break;
        // Rates are written as plain numbers, whereas properties and cells keep the form of their
        // value. StoreRates takes them back under items 300 to 302.
        case LocationItemKind::kRate: w.out.WriteNumber(loc.Get(it.slot.field()).ToNumber()); break;
        case LocationItemKind::kDecoy: w.Decoy(it.decoy); break;
      }
    }
  }
  w.out.WriteText("End Additional Locations");
}

void WriteSd1Grid(Writing& w) {
  const GridOrder& g = Sd1GridOrder();
  Grid& grid = GridOf(w.fields.Resolve(g.window, g.grid));
  for (int c = g.firstCol; c <= g.lastCol; ++c) {
    for (int r = g.firstRow; r <= g.lastRow; ++r) w.out.WriteText(grid.GetText(c, r));
  }
}

// Walks the same table as ReadNotes, but chooses by source where the reader chooses by load. A
// row's two settings must therefore agree on the item's form, such as a single for a margin.
void WriteNotes(Writing& w) {
  mdiMain& main = w.program.MainWindow();
  frmedit& editor = frmedit::Of(w.program);
  for (const NotesRow& n : NotesOrder()) {
    switch (n.source) {
      case NotesSource::kControl: w.out.WriteText(w.fields.Resolve(n.window, n.control).DefaultValue().ToText()); break;
      case NotesSource::kClockCaption: w.out.WriteText(main.lblClockTime.Caption()); break;
      case NotesSource::kBillingsCaption: w.out.WriteText(main.lblBillings.Caption()); break;
      // The two clock times can differ; with 40 and 90, 90 is saved and both become 90 on loading.
      case NotesSource::kClockTime: w.out.WriteNumber(std::max(main.ClockElapsed, main.ClockAccumulated)); break;
      case NotesSource::kPreparerLetter: w.out.WriteText(RtfItem(editor.PreparerLetter)); break;
      case NotesSource::kBillingLetter: w.out.WriteText(RtfItem(editor.BillingLetter)); break;
      case NotesSource::kPreparerMargin: w.out.WriteSingle(MarginOf(editor, true, n.margin)); break;
      case NotesSource::kBillingMargin: w.out.WriteSingle(MarginOf(editor, false, n.margin)); break;
      case NotesSource::kEditorRtf: w.out.WriteText(RtfItem(editor.RichTextBox1.TextRTF())); break;
      case NotesSource::kLegacyLetter:
        w.out.WriteText(w.program.Windows()
                            .WindowAs<platform::ui::Form>(n.window)
                            .ControlByName(n.control)
                            .DefaultValue()
                            .ToText());
        break;
    }
  }
}

// Where a control set after the file is read belongs: page 2 before ShowLocation(1), everything
// else after it.
bool IsPage2(const char* window) { return std::string(window) == "frmPage2"; }
// A match at position 0 means the text starts with the window name. The dot belongs to the test,
// so a name such as "frmPage20.x" would not count as page 2.
bool IsPage2Dotted(const char* dotted) { return std::string(dotted).rfind("frmPage2.", 0) == 0; }

// The further controls of a row that take its item after the file is read.
void AddAlso(PendingSets& sets, const OrderRow& row, const std::array<Control*, 2>& also, const Value& v) {
  for (std::size_t k = 0; k < 2; ++k) {
    // A null entry means that the row has no further control in that slot. Each further control is
    // sorted by its own window, which may differ from the window of the row's main control.
    if (also[k] == nullptr) continue;
    (IsPage2Dotted(row.also[k]) ? sets.beforeLocation1 : sets.afterLocation1).push_back({also[k], v});
  }
}

void Append(PendingSets& to, const PendingSets& more) {
  to.beforeLocation1.insert(to.beforeLocation1.end(), more.beforeLocation1.begin(), more.beforeLocation1.end());
  to.afterLocation1.insert(to.afterLocation1.end(), more.afterLocation1.begin(), more.afterLocation1.end());
}

// Block 2 into holding values, one a row; the items the reader does not restore are dropped.
std::vector<Value> ReadBlock2(Reading& r) {
  const std::span<const OrderRow> block2 = Block2Order();
  // Kept the same length as the table, so index i means the same row here and in Block2Pending.
  // Rows that are decoys or not restored keep a default value.
  std::vector<Value> held(block2.size());
  for (std::size_t i = 0; i < block2.size(); ++i) {
    const OrderRow& row = block2[i];
    // All three branches consume input: a whole decoy group, an item in the table's form, or one
    // item of any form that is dropped.
    if (row.IsDecoy()) r.Skip(row.decoy);
    else if (row.load == OnLoad::kRestore) held[i] = r.Read(row.form);
    else r.ReadAny();
  }
  return held;
}

// Block 2's held values into the controls that take them once the file is read (and the controls
// that are emptied instead).
PendingSets Block2Pending(Reading& r, const std::vector<Value>& held) {
  const std::span<const OrderRow> block2 = Block2Order();
  const std::vector<Control*> controls = RowControls(r.fields, block2);
  const auto also = AlsoControls(r.fields, block2);
  PendingSets sets;
  for (std::size_t i = 0; i < block2.size(); ++i) {
    const OrderRow& row = block2[i];
    if (row.IsDecoy()) continue;
    std::vector<PendingSet>& list = IsPage2(row.window) ? sets.beforeLocation1 : sets.afterLocation1;
    // An item the reader drops may still require its control to be blanked, so an empty value is
    // queued in its place. The next test then ends the row, because there is no held value to pass
    // on.
    if (row.load == OnLoad::kDroppedEmptied) list.push_back({controls[i], Value("")});
    if (row.load != OnLoad::kRestore) continue;
    list.push_back({controls[i], held[i]});
    AddAlso(sets, row, also[i], held[i]);
  }
  return sets;
}

// A location group of this year's file into its location, property by property and cell by cell.
void RestoreLocation(Program& program, clsLocation& loc, const LocationItems& items) {
  for (const LocationItem& it : LocationGroupOrder()) {
    // A row without a positive item number points at the unused slot 0, which keeps the index
    // valid; the cases below decide whether the value is used at all.
    const Value& v = it.item > 0 ? items[static_cast<std::size_t>(it.item)] : items[0];
    switch (it.kind) {
      case LocationItemKind::kProperty: loc.Let(it.slot.field(), v); break;
      case LocationItemKind::kCell:
      case LocationItemKind::kGrandTotal: loc.LetCell(it.slot.grid(), it.col, it.row, v); break;
      // Labels and decoys carry nothing to restore. The name was already set by LocationForGroup,
      // and the rates follow through StoreRates.
      default: break;
    }
  }
  StoreRates(program, loc, items);
}

// Block 4: the older SD-1 window, the diversity and extension window and the SD-1 page as saved.
void ReadBlock4(Reading& r) {
  // The sequence here is that of WriteItems: page 6, special instructions, page 5, then the SD-1
  // cells.
  ReadAndSetWindow(r, Page6Order());
  ReadAndSetWindow(r, SpecialInstructionsOrder());
  Sd1Page page = ReadSd1Page(r);
  for (std::size_t i = 0; i < page.rows.size(); ++i) page.controls[i]->SetDefaultValue(page.values[i]);
  // The cells go in after the page's controls, so the saved texts are the last thing this block
  // writes to the grid.
  SetSd1Cells(page);
}

// Block 6: each item goes into its control as it is read; the further controls that take the same
// item wait for pages 1 and 2.
PendingSets ReadBlock6(Reading& r) {
  const std::span<const OrderRow> block6 = Block6Order();
  const std::vector<Control*> controls = RowControls(r.fields, block6);
  const auto also = AlsoControls(r.fields, block6);
  PendingSets later;
  for (std::size_t i = 0; i < block6.size(); ++i) {
    const Value v = r.Read(block6[i].form);
    // Set at once, unlike block 2. Only the further controls wait, since they may lie on pages
    // that are filled around ShowLocation.
    controls[i]->SetDefaultValue(v);
    AddAlso(later, block6[i], also[i], v);
  }
  return later;
}

}  // namespace

std::string CorporateReturnFileFormat::ThisYearMarker() const { return Marker(kTaxYear); }
std::string CorporateReturnFileFormat::PriorYearMarker() const { return Marker(kPriorTaxYear); }

void CorporateReturnFileFormat::WriteItems(Program& program, ItemWriter& out, Random& rnd,
                                           const std::optional<LayoutNumbers>& numbers) const {
  Writing w{program, out, rnd, decoys_};
  // Numbers passed in fix the layout of the file; without them, new ones are drawn from the random
  // source.
  const LayoutNumbers keyNumbers = numbers ? *numbers : decoys_.DrawLayoutNumbers(rnd);
  WriteHeader(w, ThisYearMarker(), keyNumbers);
  w.Rows(Block2Order());
  WriteLocations(w);
  w.Rows(Page6Order());
  w.Rows(SpecialInstructionsOrder());
  w.Rows(Page5Order());
  WriteSd1Grid(w);
  WriteNotes(w);
  w.Rows(Block6Order());
}

// An error while the items are being read, such as a location count of 0, leaves as an exception.
// False is returned only for a failure while the held values are being applied.
bool CorporateReturnFileFormat::ReadItems(Program& program, ItemReader& in) const {
  Reading r{program, in, decoys_};
  ReadHeaderUpToKeys(r);
  // Consumes the one header item that follows the keys, so that block 2 starts at its own first
  // item.
  r.ReadAny();  // H11
  const std::vector<Value> block2 = ReadBlock2(r);
  ReadLocations(r, [&](clsLocation& loc, int, const LocationItems& items) { RestoreLocation(program, loc, items); });
  ReadBlock4(r);
  const KeptNotes kept = ReadNotes(r, false);
  const PendingSets block6 = ReadBlock6(r);
  // The lambda refers to locals of this function, which is sound because it is called before
  // SetValuesAfterReading returns.
  return SetValuesAfterReading(program, *this, kept, [&] {
    // Block 2's values go in before block 6's further controls, page by page.
    PendingSets sets = Block2Pending(r, block2);
    // Appending keeps block 2 in front within both lists, so where the two blocks share a control,
    // block 6's value stays.
    Append(sets, block6);
    return sets;
  });
}

}  // namespace varno
