#pragma once
// What this year's reader and last year's import share: the walk over the field order that reads
// every item (skipping the decoy groups), the groups that are set as soon as they are read, and the
// setting of the other items page by page once the file is read. The two differ only in the
// layout they read and in what each item becomes (ItemRule).
#include <functional>
#include <string>
#include <vector>

#include "platform/basic/itemfile.h"
#include "platform/basic/value.h"
#include "returnfile/decoys.h"

namespace varno {
class Program;
class ReturnFileFormat;
}  // namespace varno

namespace varno::individual {

// What an item's control (or grid cell) gets: nothing (it keeps what New left), a value, or an
// emptied box.
struct ItemSet {
  enum Kind { kNone, kSet, kEmpty } kind = kNone;
  platform::Value value;
};

// The items as read, by number (1 to 460; index 0 unused), and what each is set to.
struct FileItems {
  std::vector<platform::Value> read = std::vector<platform::Value>(461);
  std::vector<ItemSet> set = std::vector<ItemSet>(461);
};

enum class FileLayout {
  kThisYear,  // items 1 to 460
  kPriorYear  // six items in place of 89 to 95, nothing after 446
};

// A layout by how it differs from this year's: the item ranges it does not hold (their controls
// are not touched) and items of its own, read and dropped, that stand after a given item.
struct LayoutShape {
  struct Range {
    int first;
    int last;
  };
  struct Extra {
    int after;
    int count;
  };
  std::vector<Range> absent;
  std::vector<Extra> extra;
  bool Holds(int item) const;
  int ExtraAfter(int item) const;
};
const LayoutShape& ShapeOf(FileLayout layout);

// Decides `set` for the items first..last from `read`; runs once per range, a range read whole.
using ItemRule = std::function<void(FileItems& items, int first, int last)>;

// Reads a file positioned after its marker and sets its items in the order of the reader: the
// early groups as they are read, then page 1 in front on the first tab, the letters, margins and
// the clock box, the tools and vehicles grids with their change handlers, pages 3, 2 and 1, and
// `finish` (caption and flags). Read failures raise; a failure after page 1 is in front is
// reported ("File Data Not Successfully Loaded") and gives false.
bool ReadIndividualFile(Program& program, platform::ItemReader& in, const DecoyScheme& decoys, FileLayout layout,
                        const ItemRule& rule, const std::function<void()>& finish);
// The same on a layout of any shape.
bool ReadIndividualFile(Program& program, platform::ItemReader& in, const DecoyScheme& decoys, const LayoutShape& shape,
                        const ItemRule& rule, const std::function<void()>& finish);

// What this year's reader makes of the items, and what last year's import makes of them.
void ThisYearRule(FileItems& items, int first, int last);
void PriorYearRule(FileItems& items, int first, int last);

// The item of a grid cell (col, row) of "grid" in the field order; 0 when the file holds none.
int CellItem(const std::string& grid, int col, int row);

// Empties the list of page 2's hidden town box, as an open does before a reader runs.
void EmptyPage2TownList(Program& program);

// The caption, flags and missing-town call of a completed read. `keepImportFlag`: the import
// leaves PriorYearImported as the open set it.
void FinishRead(Program& program, const ReturnFileFormat& format, bool keepImportFlag);

}  // namespace varno::individual
