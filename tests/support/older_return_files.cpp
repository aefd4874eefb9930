/*
 * Writes the open return as a file in one of four older layouts; the public functions differ only
 * in the layout table they hand to one shared helper.
 */
#include "support/older_return_files.h"

#include "shell/location.h"
#include "shell/program.h"
#include "support/older_layouts.h"

namespace varno::testing {

namespace {

// `firstBlockItems` may be null, as the individual edition's two functions pass it; otherwise it
// receives the count that the layout writer took while writing.
std::string FileOfReturn(Program& program, const older::Layout& layout, int* firstBlockItems) {
  const older::LayoutFile file =
      older::WriteLayout(layout, program.Return().locations().Count(), older::ValuesOfReturn(program));
  if (firstBlockItems != nullptr) *firstBlockItems = file.firstBlockItems;
  return file.bytes;
}

}  // namespace

LayoutNumbers OlderFixtureNumbers() { return older::FixtureNumbers(); }

std::string CorporateOldLayoutFile(Program& program, int* firstBlockItems) {
  return FileOfReturn(program, older::CorporateOldLayout(), firstBlockItems);
}

std::string CorporateOldestLayoutFile(Program& program, int* firstBlockItems) {
  return FileOfReturn(program, older::CorporateOldestLayout(), firstBlockItems);
}

std::string IndividualLastYearLayoutFile(Program& program) {
  return FileOfReturn(program, older::IndividualLastYearLayout(), nullptr);
}

std::string IndividualOlderLayoutFile(Program& program) {
  return FileOfReturn(program, older::IndividualOlderLayout(), nullptr);
}

}  // namespace varno::testing
