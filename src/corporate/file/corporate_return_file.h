#pragma once
// The corporate edition's return file: writer, this year's reader and last year's import, and the
// pieces they share. Used by return_file.cpp; tests may build the format with another decoy scheme.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "corporate/file/field_order.h"
#include "platform/basic/value.h"
#include "returnfile/return_file.h"

namespace platform::ui {
class Control;
class Grid;
}  // namespace platform::ui

namespace varno {

class clsLocation;

class CorporateReturnFileFormat : public ReturnFileFormat {
 public:
  explicit CorporateReturnFileFormat(const DecoyScheme& decoys = CorporateDecoyScheme()) : decoys_(decoys) {}

  std::string ThisYearMarker() const override;
  std::string PriorYearMarker() const override;
  std::string EditionWord() const override { return "Pelvar"; }

  void WriteItems(Program& program, platform::ItemWriter& out, platform::Random& rnd,
                  const std::optional<LayoutNumbers>& numbers) const override;
  bool ReadItems(Program& program, platform::ItemReader& in) const override;
  bool ImportItems(Program& program, platform::ItemReader& in) const override;

  const DecoyScheme& decoys() const { return decoys_; }

 private:
  const DecoyScheme& decoys_;
};

// The corporate edition's return file.
const ReturnFileFormat& CorporateReturnFile();

namespace returnfile_detail {

// The reading state of one file.
struct Reading {
  Program& program;
  platform::ItemReader& in;
  const DecoyScheme& decoys;
  FieldIndex fields{program};
  LayoutKeys keys{};

  void Skip(const DecoyGroup& group) { decoys.SkipGroup(in, keys, group); }
  // An item in the form the table gives.
  platform::Value Read(ItemForm form);
  // An item of any form, dropped by the caller.
  platform::Value ReadAny() { return in.ReadValue(); }
};

// A control set after the file is read.
struct PendingSet {
  platform::ui::Control* control;
  platform::Value value;
};

// The controls set after the file is read: those that go in before location 1 is shown (page 2's)
// and those that go in after it.
struct PendingSets {
  std::vector<PendingSet> beforeLocation1;
  std::vector<PendingSet> afterLocation1;
};

// What block 5 keeps until the file is read.
struct KeptNotes {
  double clockTime = 0;
  std::string preparerLetter;
  std::string billingLetter;
  std::array<float, 4> preparerMargins{};
  std::array<float, 4> billingMargins{};
};

// The values of one location group by item number (1 .. 302; index 0 unused).
using LocationItems = std::vector<platform::Value>;

// The SD-1 page of block 4 as read: its controls and their items, and its grid with the cells.
struct Sd1Page {
  std::span<const OrderRow> rows;
  std::vector<platform::ui::Control*> controls;
  std::vector<platform::Value> values;
  platform::ui::Grid* grid = nullptr;
  std::vector<std::vector<std::string>> cells;  // [col][row]
  std::string& Cell(int col, int row) { return cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]; }
};

// Last year's block 2 by this year's item number (index 0 unused).
inline constexpr int kBlock2Items = 117;
using PriorBlock2 = std::array<platform::Value, kBlock2Items + 1>;
// Last year's block 2, from its first entity-type decoy group on, into holding values by this
// year's item number; the items this year's import ignores are read and dropped. Stops before the
// first item after `lastItem`. `anyForm`: every item is taken in the form the file gives it (the
// older layouts convert an item only when it is set into its control).
PriorBlock2 ReadPriorBlock2(Reading& r, int lastItem = kBlock2Items, bool anyForm = false);

// The header items after the marker up to the layout keys (H2 to H10); takes the keys.
void ReadHeaderUpToKeys(Reading& r);
// Block 3. Locations and the location menus are brought back to one location (as clearing the
// return leaves them), then each location group makes location i of the file, named in the menus;
// `store` takes the location, i and the group's items. Returns the file's count of locations.
// `order`: the group's items and decoy groups as the file holds them (an older layout holds fewer).
// A count below `fewest` is a damaged file (an older layout may count no location at all).
int ReadLocations(Reading& r, const std::function<void(clsLocation&, int, const LocationItems&)>& store,
                  const std::vector<LocationItem>& order = LocationGroupOrder(), int fewest = 1);
// The rates of items 300 to 302 into the run's rate state and the location.
void StoreRates(Program& program, clsLocation& loc, const LocationItems& items);

// Block 4's older SD-1 window and the diversity and extension window: read and set, window by
// window.
void ReadAndSetWindow(Reading& r, std::span<const OrderRow> rows);
// Block 4's SD-1 page and grid, read and not set yet.
Sd1Page ReadSd1Page(Reading& r);
// The cells into the SD-1 grid.
void SetSd1Cells(Sd1Page& page);
// Block 5. `dropStatusDates`: N3 to N5 are read and dropped (last year's status dates).
KeptNotes ReadNotes(Reading& r, bool dropStatusDates);

// With the file read: page 1 in front on the first tab, then the letters, margins and billing
// clock kept from block 5, the pending values around ShowLocation(1), and the tabs, caption and
// flags of a loaded return. `pending` finds its controls when it runs. A failure after page 1 is
// shown is reported ("File Data Not Successfully Loaded") and gives false.
bool SetValuesAfterReading(Program& program, const ReturnFileFormat& format, const KeptNotes& kept,
                           const std::function<PendingSets()>& pending);

}  // namespace returnfile_detail
}  // namespace varno
