#pragma once
// The individual edition's readers of two older layouts of its return file, as one reader driven
// by a layout and a mode: the older layout (three more Section II answers, no diversity page, no
// workers count, no employer questions) and last year's layout, each loaded unchanged or imported
// one year on. No marker selects them; they take a file positioned after its first item, as an
// open leaves it. A read that fails is reported and leaves a cleared return.
#include <cstdint>
#include <string>

#include "platform/basic/itemfile.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

enum class OlderLayout {
  kOlder,     // the layout before last year's
  kLastYear,  // the layout of files that bear last year's marker
};

enum class ReadMode {
  kLoad,    // every item as it was stored, as this year's reader does
  kImport,  // rolled forward one year, as last year's import does
};

// The one reader: reads a file of `layout` positioned after its first item into the cleared
// return. True when it was read; a failure is reported and leaves a cleared return.
bool ReadOlderIndividualFile(Program& program, platform::ItemReader& in, OlderLayout layout, ReadMode mode);

// The five readers by their layout and mode.
bool ReadOlderReturnFile(Program& program, platform::ItemReader& in);
bool ReadLastYearReturnFile(Program& program, platform::ItemReader& in);
bool ReadLastYearReturnFileCopy(Program& program, platform::ItemReader& in);
bool ImportOlderReturnFile(Program& program, platform::ItemReader& in);
bool ImportPriorYearFileCopy(Program& program, platform::ItemReader& in);

// Reads a file at `path` through the guards of every return-file read (regular file, size cap,
// a message naming the file and the reason), drops its first item and hands the rest to the
// reader. The open's path becomes the return's path when the read succeeded.
bool ReadOlderIndividualPath(Program& program, const std::string& path, OlderLayout layout, ReadMode mode);

// Reads and drops one item for each whole number from the key's digit at `second` up to its digit
// at `first` (positions 1-based from the left of the key's nine digits); nothing when the digit at
// `first` is the smaller.
void SkipDecoyItemRange(platform::ItemReader& in, std::int32_t key, int first, int second);

// Nothing to save: a location's values live in the location record already.
void SaveLocationValues(int locationIndex);

}  // namespace varno::superseded
