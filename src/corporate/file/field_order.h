#pragma once
// The field order of the corporate return file, as tables: the header H1 to H11, block 2 (pages 1
// and 2), block 3 (one group per location), block 4 (the SD-1 windows and the diversity and
// extension window), block 5 (notes, billing clock and letters, N1 to N22) and block 6 (Sections
// III to IX and the supplemental employer questions). Writer, reader and prior-year import walk
// these tables; nothing else knows the order.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "returnfile/decoys.h"
#include "returnfile/field_index.h"
#include "returnfile/file_frame.h"
#include "shell/location.h"

namespace platform::ui {
class Control;
}

namespace varno {

class Program;

// What the reader does with an item of a page window's control.
enum class OnLoad {
  kRestore,         // into the control that wrote it (and into the `also` controls)
  kNotRestored,     // read and dropped: the control keeps what clearing gave it
  kDropped,         // read and dropped: the control takes another item
  kDroppedEmptied,  // read and dropped: the control is emptied
};

// One row of a block: a field (item > 0) or a decoy group (item 0).
struct OrderRow {
  int item = 0;
  const char* window = nullptr;
  const char* control = nullptr;
  int index = -1;  // the control's Index in a control array, -1 for none
  ItemForm form = ItemForm::kText;
  OnLoad load = OnLoad::kRestore;
  // Further controls ("window.control") that take the same item after the file is read.
  std::array<const char*, 2> also{};
  DecoyGroup decoy{};
  bool IsDecoy() const { return item == 0; }
};

std::span<const OrderRow> Block2Order();
std::span<const OrderRow> Block6Order();
// Block 4, window by window.
std::span<const OrderRow> Page6Order();                // the older SD-1 block, 19 items
std::span<const OrderRow> SpecialInstructionsOrder();  // the diversity addendum and extension page, 26
std::span<const OrderRow> Page5Order();                // the SD-1 page, 21 items

// A block of grid cells written column by column (the column is the outer loop).
struct GridOrder {
  const char* window;
  const char* grid;
  int firstCol, lastCol, firstRow, lastRow;
  int Count() const { return (lastCol - firstCol + 1) * (lastRow - firstRow + 1); }
};
const GridOrder& Sd1GridOrder();  // frmPage5.grdSD1, columns 2 to 11, rows 3 to 14

// ---- Block 1, the header: HeaderOrder() of returnfile/file_frame.h ----

// ---- Block 5, notes, billing clock and letters ----
enum class NotesSource {
  kControl,          // window.control
  kClockCaption,     // mdiMain.lblClockTime
  kBillingsCaption,  // mdiMain.lblBillings
  kClockTime,        // the billing clock's time (days)
  kPreparerLetter,   // frmedit.PreparerLetter
  kPreparerMargin,   // frmedit.Preparer*Margin (margin: 0 left, 1 right, 2 top, 3 bottom)
  kBillingLetter,    // frmedit.BillingLetter
  kBillingMargin,    // frmedit.Billing*Margin
  kEditorRtf,        // frmedit.RichTextBox1's rich text
  kLegacyLetter,     // a plain-text letter window that no longer exists: written empty
};
enum class NotesLoad { kRestore, kDropped, kClock, kLetter, kMargin };
struct NotesRow {
  const char* item;  // "N1" .. "N22"
  ItemForm form;
  NotesSource source;
  const char* window;  // where the value lives (for reading the table)
  const char* control;
  int margin;  // 0 to 3 for margins
  NotesLoad load;
};
std::span<const NotesRow> NotesOrder();

// ---- Block 3, one location group ----
enum class LocationItemKind {
  kLabel,       // "Begining Location i of n"
  kName,        // Name
  kProperty,    // a property of clsLocation
  kCell,        // a cell (col, row) of a grid property
  kGrandTotal,  // grdOriginalCost (9, 10) a second time
  kRate,        // CountyRate, CityRate, CustomTaxRate (numbers)
  kDecoy,
};
struct LocationItem {
  int item;  // 1 .. 302; 0 for a decoy group
  LocationItemKind kind;
  const char* property;
  int col = 0;
  int row = 0;
  DecoyGroup decoy{};
  PropertySlot slot{};  // where `property` lives in the location record, found when the table is built
};
const std::vector<LocationItem>& LocationGroupOrder();
inline constexpr int kLocationGroupItems = 302;

// ---- The controls of a table ----
// The controls of a table's field rows in row order (nullptr for decoy rows).
std::vector<platform::ui::Control*> RowControls(FieldIndex& fields, std::span<const OrderRow> rows);
// The `also` controls of each row (nullptr where there is none).
std::vector<std::array<platform::ui::Control*, 2>> AlsoControls(FieldIndex& fields, std::span<const OrderRow> rows);

// Every control that the tables and the decoy copies name and that does not exist, as
// "window.control".
std::vector<std::string> MissingControls(Program& program);

}  // namespace varno
