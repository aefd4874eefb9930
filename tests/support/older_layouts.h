#pragma once
// The older return-file layouts item by item, in the order each layout holds its items, and a
// small writer of files from them. The tables are written from the layouts' own item lists and
// share nothing with the readers' tables (nor with this year's writer), so that a reader that
// takes an item from the wrong place reads a value that a test can tell apart.
//
// Each table names, for every real item, the control (or location property, grid cell or letter
// field) whose value it carries and that the reader puts it into; dropped items and decoy groups
// stand where the layout has them. Every decoy group is written with layout keys whose digits are
// all the same, so a group's size depends on its kind and its key only.
#include <functional>
#include <string>
#include <vector>

#include "platform/basic/value.h"
#include "returnfile/decoys.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::testing::older {

// The kind of value an item holds, for the values a test puts there.
enum class Form {
  kText,    // a quoted text
  kOption,  // an option button's Boolean
  kCheck,   // a check box's number
  kDate,    // a date box's text, "MM/DD/YYYY"
  kPhone,   // a phone box's text, "(###) ###-####"
  kDigits,  // a masked box of three digits
  kAmount,  // a number (amounts, grid cells)
  kRate,    // a tax rate
  kFlag,    // the custom-rate flag
  kClock,   // the billing clock's time
  kMargin,  // a letter margin in inches
};

// What a reader does with an item's value.
enum class Lands {
  kAsWritten,  // the target shows the value written
  kMoved,      // the reader rolls it one year on (or maps or replaces it): tests check it apart
};

struct Item {
  enum class Kind {
    kValue,    // a real item
    kDropped,  // `count` items that the reader reads and does not use
    kDecoys,   // one decoy group
    kKeys,     // the four layout-key numbers
  };
  Kind kind = Kind::kValue;
  // A real item's target: "window.control", "window.grid(col,row)"; in a location block a
  // property or "grid(col,row)"; or a field of its own: "@Name" (the location's name),
  // "@CountyRate", "@CityRate", "@CustomTaxRate", "@Clock", "@PreparerLetter", "@BillingLetter",
  // "@PreparerLeftMargin" ... "@BillingBottomMargin".
  std::string target;
  Form form = Form::kText;
  std::vector<std::string> also;  // further controls that take the same value
  Lands lands = Lands::kAsWritten;
  int count = 1;
  DecoyKind decoy = DecoyKind::kYesNo;
  LayoutKey key = LayoutKey::kA;
};

// A layout: the items up to the count of locations, one location block, the items after the last
// block. A layout without location blocks holds all its items in `head`.
struct Layout {
  std::string marker;
  std::vector<Item> head;
  bool hasLocations = false;
  std::vector<Item> location;
  std::vector<Item> tail;
  const DecoyScheme* decoys = nullptr;
};

// The corporate edition's old layout (both question-5 and question-6 grids in every location) and
// its oldest (the older grids only).
const Layout& CorporateOldLayout();
const Layout& CorporateOldestLayout();
// The individual edition's last-year layout and the layout before it.
const Layout& IndividualLastYearLayout();
const Layout& IndividualOlderLayout();

// The keys every file of these layouts is written with: each digit of key A is 7, of key B 4.
LayoutNumbers FixtureNumbers();

// One real item as written: its table entry, the location block it stands in (0: none), its
// place among the file's real items (the marker not counted) and its value.
struct Written {
  const Item* item;
  int location;
  int position;
  platform::Value value;
};

struct LayoutFile {
  std::string bytes;
  std::vector<Written> items;
  int firstBlockItems = 0;  // the real items of the first location block
};

// The value of a real item: from the item, its location block and its place.
using ValueSource = std::function<platform::Value(const Item& item, int location, int position)>;

// Writes a file of the layout with `locations` location blocks (ignored without blocks). Dropped
// items are texts that name their place; decoy items are the text "decoy".
LayoutFile WriteLayout(const Layout& layout, int locations, const ValueSource& values);

// The values the open return holds: each target's current value.
ValueSource ValuesOfReturn(Program& program);
// Known values: each target first receives a value told apart by its place (a text "v<place>", a
// date, a phone or a number made from the place, list entry place modulo the list, a check box
// place modulo 2; an option is set only when it is one of `chosenOptions`), which is then the
// value written.
ValueSource KnownValues(Program& program, std::vector<std::string> chosenOptions);

// What a target shows after a read, as text; for a location-block target, of location `location`.
std::string ShownValue(Program& program, const std::string& target, int location);

}  // namespace varno::testing::older
