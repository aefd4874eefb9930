// The field-order tables: their numbering, their decoy places, and every control they name
// existing in the running program with the kind that the item's form needs.
#include "corporate/file/field_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/clearing.h"
#include "shell/program.h"
#include "support/return_file_fixture.h"

namespace varno::filetest {
namespace {

// One decoy group as the tests compare it. A decoy row has no item number of its own, so its
// position is told by the number of the next real item. PlacesOf builds such a list from a table,
// and ExpectPlaces holds it against the lists written out below.
struct Place {
  int beforeItem;  // the real item that follows the group
  DecoyKind kind;
  LayoutKey key;
  int digit;
};

// Where the decoy groups of block 2 stand: before which item, of which kind, on which key digit.
// Groups that stand together are listed in file order; 118 means "after the last item".
const std::vector<Place> kBlock2Places = {
    {5, DecoyKind::kEntityTypes, LayoutKey::kA, 4},    {7, DecoyKind::kEntityTypes, LayoutKey::kA, 3},
    {13, DecoyKind::kEntityTypes, LayoutKey::kB, 5},   {19, DecoyKind::kEntityTypes, LayoutKey::kA, 2},
    {22, DecoyKind::kEntityTypes, LayoutKey::kB, 2},   {22, DecoyKind::kAddressCopies, LayoutKey::kB, 3},
    {24, DecoyKind::kAddressCopies, LayoutKey::kB, 1}, {25, DecoyKind::kDigitStrings, LayoutKey::kB, 1},
    {26, DecoyKind::kDigitStrings, LayoutKey::kB, 4},  {26, DecoyKind::kDigitStrings, LayoutKey::kB, 2},
    {27, DecoyKind::kDigitStrings, LayoutKey::kB, 3},  {27, DecoyKind::kDateCopies, LayoutKey::kB, 3},
    {28, DecoyKind::kDateCopies, LayoutKey::kB, 5},    {34, DecoyKind::kYesNo, LayoutKey::kB, 6},
    {34, DecoyKind::kYesNo, LayoutKey::kB, 1},         {34, DecoyKind::kDateCopies, LayoutKey::kB, 2},
    {35, DecoyKind::kDateCopies, LayoutKey::kB, 7},    {36, DecoyKind::kYesNo, LayoutKey::kB, 3},
    {37, DecoyKind::kYesNo, LayoutKey::kB, 1},         {37, DecoyKind::kAddressCopies, LayoutKey::kB, 3},
    {45, DecoyKind::kAddressCopies, LayoutKey::kB, 4}, {118, DecoyKind::kDigitStrings, LayoutKey::kB, 1},
    {118, DecoyKind::kDigitStrings, LayoutKey::kB, 4},
};

// The decoy groups of a location group.
const std::vector<Place> kLocationPlaces = {
    {8, DecoyKind::kCountyNames, LayoutKey::kA, 1}, {9, DecoyKind::kCountyNames, LayoutKey::kA, 2},
    {12, DecoyKind::kAmounts, LayoutKey::kB, 6},    {30, DecoyKind::kAmounts, LayoutKey::kB, 5},
    {84, DecoyKind::kAmounts, LayoutKey::kB, 7},    {88, DecoyKind::kDateCopies, LayoutKey::kB, 8},
    {92, DecoyKind::kDateCopies, LayoutKey::kB, 4}, {176, DecoyKind::kAmounts, LayoutKey::kB, 3},
    {184, DecoyKind::kAmounts, LayoutKey::kB, 3},
};

// Works for both row types, OrderRow and LocationItem, because it needs only their `decoy` member
// and an item number from `itemOf`. `end` is the number given to groups with no real item after
// them, so callers pass one more than the last item.
template <class Rows, class ItemOf>
std::vector<Place> PlacesOf(const Rows& rows, ItemOf itemOf, int end) {
  std::vector<Place> places;
  std::vector<DecoyGroup> waiting;
  for (const auto& row : rows) {
    const int item = itemOf(row);
    // Item number 0 marks a decoy row. Its place is not known until the next real item turns up,
    // so the group waits.
    if (item == 0) {
      waiting.push_back(row.decoy);
      continue;
    }
    // Groups that stand together get the same number and keep their file order. In block 2, an
    // entity-type group on digit 2 and an address group on digit 3 both come out with beforeItem
    // 22, in that order.
    for (const DecoyGroup& g : waiting) places.push_back({item, g.kind, g.key, g.digit});
    // Without this the same groups would be listed again before each later item.
    waiting.clear();
  }
  // Block 2 ends with two digit-string groups after item 117, so they are given 118.
  for (const DecoyGroup& g : waiting) places.push_back({end, g.kind, g.key, g.digit});
  return places;
}

void ExpectPlaces(const std::vector<Place>& got, const std::vector<Place>& want) {
  // A fatal check leaves this function when the lengths differ, which keeps the loop from reading
  // past the end of the shorter list. The calling test goes on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("group " + std::to_string(i + 1));
    EXPECT_EQ(got[i].beforeItem, want[i].beforeItem);
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_EQ(got[i].key, want[i].key);
    EXPECT_EQ(got[i].digit, want[i].digit);
  }
}

// Real items must count 1, 2, 3 and so on in table order, with decoy rows passed over. The tables
// without such a check here are held to their size only.
TEST(FieldOrder, BlocksNumberTheirItemsWithoutGaps) {
  struct Block {
    const char* name;
    std::span<const OrderRow> rows;
    int items;
  };
  const Block blocks[] = {{"block 2", Block2Order(), 117},
                          {"older SD-1", Page6Order(), 19},
                          {"diversity and extension", SpecialInstructionsOrder(), 26},
                          {"SD-1 page", Page5Order(), 21},
                          {"block 6", Block6Order(), 80}};
  for (const Block& b : blocks) {
    SCOPED_TRACE(b.name);
    int expected = 1;
    for (const OrderRow& row : b.rows) {
      if (!row.IsDecoy()) {
        // `expected` moves on even after a mismatch. One misnumbered row therefore fails alone,
        // while a skipped number makes the rows after it fail too: 1, 2, 4, 5 is reported at 4 and
        // at 5.
        EXPECT_EQ(row.item, expected++);
      }
    }
    // `expected` ends one past the last number, 118 for the 117 items of block 2. This catches a
    // table that is cut short but has no gap.
    EXPECT_EQ(expected - 1, b.items);
  }
  EXPECT_EQ(Sd1GridOrder().Count(), 120);
  EXPECT_EQ(HeaderOrder().size(), 11u);
  EXPECT_EQ(NotesOrder().size(), 22u);
}

// A decoy group that is moved, missing, added or swapped with its neighbour fails here, as does a
// change of its kind, key or digit.
TEST(FieldOrder, DecoyGroupsStandAtTheirPlaces) {
  {
    SCOPED_TRACE("block 2");
    ExpectPlaces(PlacesOf(
                     Block2Order(), [](const OrderRow& r) { return r.item; }, 118),
                 kBlock2Places);
  }
  {
    SCOPED_TRACE("location group");
    // 303 would mark groups behind the last item. The expected list has no such entry, so a decoy
    // at the end of a location group fails.
    ExpectPlaces(PlacesOf(
                     LocationGroupOrder(), [](const LocationItem& i) { return i.item; }, 303),
                 kLocationPlaces);
  }
  // These four blocks hold real items only, so a single decoy row in them is an error.
  for (auto rows : {Page6Order(), SpecialInstructionsOrder(), Page5Order(), Block6Order()}) {
    for (const OrderRow& row : rows) {
      EXPECT_FALSE(row.IsDecoy());
    }
  }
}

// First the numbering of the whole group is checked without its decoys, then chosen items are
// looked up by number and compared in full.
TEST(FieldOrder, LocationGroupHoldsItsItemsInOrder) {
  const std::vector<LocationItem>& group = LocationGroupOrder();
  int expected = 1;
  for (const LocationItem& it : group) {
    if (it.kind != LocationItemKind::kDecoy) {
      EXPECT_EQ(it.item, expected++);
    }
  }
  // Ties the constant to the table, so that adding or removing an item means changing both.
  EXPECT_EQ(expected - 1, kLocationGroupItems);

  // `property` is null for an item that names none, and `col` and `row` are 0 for items that are
  // not grid cells.
  struct Expect {
    int item;
    LocationItemKind kind;
    const char* property;
    int col, row;
  };
  // Most grid cases sit at the edge of a grid or column, where a wrong bound shows. Cells run down
  // a column before the next one starts: grdOriginalCost has rows 2 to 10 in columns 2 to 9, so
  // items 12 to 20 are column 2, item 30 opens column 4, and 12 + 72 - 1 = 83 is the last cell. In
  // grdToolsMachineryEquipment column 5 is left out, so item 111 opens column 6.
  const Expect cases[] = {
      {1, LocationItemKind::kLabel, nullptr, 0, 0},
      {2, LocationItemKind::kName, "Name", 0, 0},
      {3, LocationItemKind::kProperty, "txtPhysicalPropertyAddress1", 0, 0},
      {8, LocationItemKind::kProperty, "cboCounty", 0, 0},
      {11, LocationItemKind::kProperty, "cboIncorpTown", 0, 0},
      {12, LocationItemKind::kCell, "grdOriginalCost", 2, 2},
      {20, LocationItemKind::kCell, "grdOriginalCost", 2, 10},
      {30, LocationItemKind::kCell, "grdOriginalCost", 4, 2},
      {83, LocationItemKind::kCell, "grdOriginalCost", 9, 10},
      {84, LocationItemKind::kGrandTotal, "grdOriginalCost", 9, 10},
      {88, LocationItemKind::kProperty, "DateOpeningCommercialInventory", 0, 0},
      {91, LocationItemKind::kProperty, "DateClosingManufacturingRandD", 0, 0},
      {92, LocationItemKind::kProperty, "DollarAmountAverageManfacturingRandD", 0, 0},
      {98, LocationItemKind::kProperty, "DollarAmountClosingManfacturingRandD", 0, 0},
      {99, LocationItemKind::kCell, "grdToolsMachineryEquipment", 2, 2},
      {111, LocationItemKind::kCell, "grdToolsMachineryEquipment", 6, 2},
      {122, LocationItemKind::kCell, "grdToolsMachineryEquipment", 8, 5},
      {123, LocationItemKind::kCell, "grdToolsMachineryEquipmentNew", 2, 2},
      {158, LocationItemKind::kCell, "grdToolsMachineryEquipmentNew", 5, 10},
      {159, LocationItemKind::kProperty, "txtTotalCostToolsMachineryEquipment", 0, 0},
      {162, LocationItemKind::kCell, "grdVehiclesWithInterchangeableRegistration", 2, 2},
      {164, LocationItemKind::kCell, "grdVehiclesWithInterchangeableRegistration", 4, 2},
      {166, LocationItemKind::kCell, "grdVehiclesWithInterchangeableRegistrationNew", 2, 2},
      {170, LocationItemKind::kCell, "grdVehiclesWithInterchangeableRegistrationNew", 2, 6},
      {171, LocationItemKind::kProperty, "txtTotalVehiclesWithInterchangeableRegistration", 0, 0},
      {175, LocationItemKind::kCell, "grdToolsMachinery", 2, 2},
      {190, LocationItemKind::kCell, "grdVehicles", 9, 2},
      {214, LocationItemKind::kCell, "grdOtherPersonalProperty", 9, 2},
      {215, LocationItemKind::kProperty, "mskBookValueNonFarmingLivestock", 0, 0},
      {222, LocationItemKind::kProperty, "cboYesNoDisposedOrTransferedAssets", 0, 0},
      {223, LocationItemKind::kCell, "grdOtherPersonalPropertyNew", 2, 2},
      {294, LocationItemKind::kCell, "grdOtherPersonalPropertyNew", 9, 10},
      {299, LocationItemKind::kProperty, "txtNoteBGPropertyDescription", 0, 0},
      {300, LocationItemKind::kRate, "CountyRate", 0, 0},
      {302, LocationItemKind::kRate, "CustomTaxRate", 0, 0},
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE("item " + std::to_string(e.item));
    const LocationItem* found = nullptr;
    for (const LocationItem& it : group) {
      if (it.item == e.item) found = &it;
    }
    // Fatal, because the checks below dereference `found`.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->kind, e.kind);
    // A std::string must not be built from a null pointer, so null becomes the empty text on both
    // sides. It also makes the comparison one of characters instead of addresses.
    EXPECT_EQ(found->property == nullptr ? std::string() : found->property,
              e.property == nullptr ? std::string() : e.property);
    EXPECT_EQ(found->col, e.col);
    EXPECT_EQ(found->row, e.row);
  }
}

// These tests need the started program of the fixture, since they look up real controls. The tests
// above read the tables alone.
class FieldOrderInProgram : public FileTest {};

// Every name of the tables (and of the decoy copies) is a control of the running program.
TEST_F(FieldOrderInProgram, EveryNamedControlExists) {
  const std::vector<std::string> missing = MissingControls(p());
  std::string list;
  // The names are joined so that one failure shows the whole list.
  for (const std::string& m : missing) list += m + "\n";
  EXPECT_TRUE(missing.empty()) << "missing controls:\n" << list;
}

// A check box gives a number, an option a Boolean, every other control a text.
TEST_F(FieldOrderInProgram, EveryItemHasTheFormOfItsControl) {
  for (auto rows : {Block2Order(), Page6Order(), SpecialInstructionsOrder(), Page5Order(), Block6Order()}) {
    for (const OrderRow& row : rows) {
      if (row.IsDecoy()) continue;
      SCOPED_TRACE(std::string(row.window) + "." + row.control);
      platform::ui::Control* c = FindPageControl(p(), row.window, row.control, row.index);
      if (c == nullptr) continue;  // reported by EveryNamedControlExists
      EXPECT_EQ(row.form, FormOfControl(*c));
      // Unused places of `also` are null and are skipped.
      for (const char* also : row.also) {
        if (also == nullptr) continue;
        const std::string dotted = also;
        // An entry such as "window.control" is cut after its first dot, and the rest must equal
        // the row's own control name. With no dot, find gives npos, npos + 1 wraps to 0, and the
        // whole text is compared.
        EXPECT_EQ(dotted.substr(dotted.find('.') + 1), row.control) << "takes the item of another name";
      }
    }
  }
  // The cast gives null both for a missing control and for one that is not a grid, so this one
  // check covers both.
  EXPECT_NE(dynamic_cast<platform::ui::Grid*>(FindPageControl(p(), "frmPage5", "grdSD1")), nullptr);
  for (const NotesRow& n : NotesOrder()) {
    // Notes rows from other sources name no control to be checked here.
    if (n.source != NotesSource::kControl) continue;
    platform::ui::Control* c = FindPageControl(p(), n.window, n.control);
    // Fatal, unlike the skip in the loop above, because the next line dereferences `c`.
    ASSERT_NE(c, nullptr) << n.window << "." << n.control;
    EXPECT_EQ(FormOfControl(*c), ItemForm::kText);
  }
}

}  // namespace
}  // namespace varno::filetest
