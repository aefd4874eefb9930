#pragma once
// The field order of the individual return file: items 1 to 460 after the header, with the decoy
// groups between them, as one table. Writer, reader and prior-year import walk this table; nothing
// else knows the order.
#include <span>
#include <string>
#include <vector>

#include "returnfile/decoys.h"
#include "returnfile/field_index.h"

namespace varno {
class Program;
}

namespace varno::individual {

// Where an item's value lives.
enum class ItemSource {
  kControl,          // window.control
  kGridCell,         // cell (col, row) of the grid window.control
  kStartingNew,      // the literal "Starting New"
  kClockCaption,     // mdiMain.lblClockTime
  kBillingsCaption,  // mdiMain.lblBillings
  kClockTime,        // the billing clock's total (a Double)
  kPreparerLetter,   // frmedit.PreparerLetter
  kPreparerMargin,   // frmedit.Preparer*Margin (margin: 0 left, 1 right, 2 top, 3 bottom)
  kBillingLetter,    // frmedit.BillingLetter
  kBillingMargin,    // frmedit.Billing*Margin
  kEditorRtf,        // the rich text of frmedit.RichTextBox1
  kPlainLetter,      // txtSetupBody1 of a plain-text letter window
};

// One entry of the field order: an item (item > 0) or a decoy group (item 0).
struct FieldItem {
  int item = 0;
  ItemSource source = ItemSource::kControl;
  const char* window = nullptr;
  const char* control = nullptr;
  ItemForm form = ItemForm::kText;
  int col = 0;  // grid cells
  int row = 0;
  int margin = 0;  // margins
  DecoyGroup decoy{};
  bool IsDecoy() const { return item == 0; }
};

inline constexpr int kFieldItems = 460;

// The whole order, decoy groups in their places.
const std::vector<FieldItem>& FieldOrder();
// Item n (1 to 460) of the order.
const FieldItem& ItemAt(int n);
// "window.control" of an item, with "(col,row)" for a grid cell; the source's name otherwise.
std::string DescribeItem(const FieldItem& item);

// Every control that the order and the individual decoy copies name and that does not exist in
// the program's windows, as "window.control".
std::vector<std::string> MissingControls(Program& program);

}  // namespace varno::individual
