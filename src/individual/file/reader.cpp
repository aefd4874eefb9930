// This year's individual return file into the page windows: every item goes back where the writer
// took it from, except the items below.
#include "individual/file/field_order.h"
#include "individual/file/individual_return_file.h"
#include "individual/file/reading.h"
#include "platform/ui/lists.h"
#include "returnfile/field_index.h"
#include "shell/program.h"

namespace varno::individual {

namespace {

// Read and dropped: page 3's first copy of the nature of business (the box takes item 244), the
// "Starting New" literal, the two billing captions, the clock total (set as it is read), the
// letters and margins (set apart), the editor box's rich text and the two plain-text letters.
bool DroppedByReader(int n) { return n == 1 || n == 181 || (n >= 431 && n <= 446); }

// The page-1 date and state of incorporation are emptied, whatever the file holds.
bool EmptiedByReader(int n) { return n == 23 || n == 24; }

}  // namespace

void ThisYearRule(FileItems& items, int first, int last) {
  for (int n = first; n <= last; ++n) {
    ItemSet& s = items.set[static_cast<std::size_t>(n)];
    if (DroppedByReader(n)) s = {};
    else if (EmptiedByReader(n)) s = {ItemSet::kEmpty, {}};
    else s = {ItemSet::kSet, items.read[static_cast<std::size_t>(n)]};
  }
}

// The individual edition empties page 2's hidden town list before a file is read.
void EmptyPage2TownList(Program& program) {
  FieldIndex fields(program);
  if (auto* town = dynamic_cast<platform::ui::ComboBox*>(fields.Find("frmPage2", "cboIncorpTown"))) town->Clear();
}

bool IndividualReturnFileFormat::ReadItems(Program& program, platform::ItemReader& in) const {
  EmptyPage2TownList(program);
  return ReadIndividualFile(program, in, decoys_, FileLayout::kThisYear, ThisYearRule,
                            [&] { FinishRead(program, *this, false); });
}

}  // namespace varno::individual
