#pragma once
// The corporate edition's return file: writer, this year's reader and last year's import, and the
// pieces they share. Used by return_file.cpp; tests may build the format with another decoy scheme.
#include <array>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/basic/value.h"
#include "corporate/file/field_order.h"
#include "returnfile/return_file.h"

namespace platform::ui {
class Control;
}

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

// A control set after the file is read, in one of the phases around ShowLocation(1).
struct PendingSet {
  platform::ui::Control* control;
  platform::Value value;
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

// Makes Locations hold only its first location and the location menus their first entry, as the
// readers expect (the state that clearing the return leaves).
void PrepareLocations(Program& program);
// Reads one location group, skipping its decoy groups.
LocationItems ReadLocationGroup(Reading& r);
// Location i of n: location 1 is the one already there; any other is appended with its totals
// zeroed. Its name goes into `Name` and into entry i of the three location menus.
clsLocation& LocationForGroup(Program& program, int i, const std::string& name);
// The rates of items 300 to 302 into the run's rate state and the location.
void StoreRates(Program& program, clsLocation& loc, const LocationItems& items);

// Block 4's older SD-1 window and the diversity and extension window: read and set, window by
// window.
void ReadAndSetWindow(Reading& r, std::span<const OrderRow> rows);
// Block 5. `dropStatusDates`: N3 to N5 are read and dropped (last year's status dates).
KeptNotes ReadNotes(Reading& r, bool dropStatusDates);
// The letters, margins and billing clock kept from block 5; unticks the clock box.
void ApplyKeptNotes(Program& program, const KeptNotes& notes);
void ApplyPending(const std::vector<PendingSet>& sets);
// Shows page 1 on the first tab.
void ShowFirstPage(Program& program);
// Names the tabs, sets the caption and the flags of a loaded return and calls the missing-town
// check with nothing missing.
void FinishLoad(Program& program, const ReturnFileFormat& format);
// Reports a failure while setting the read values.
void ReportNotLoaded(Program& program, const std::exception& e);

}  // namespace returnfile_detail
}  // namespace varno
