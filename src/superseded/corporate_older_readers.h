#pragma once
// The corporate edition's readers of two older layouts of last year's return file. Like the
// prior-year import they read a client's file into the pages and locations and roll it one year
// on; the old layout stores the question-5 and question-6 grids twice (the older grids and the
// year grids), the oldest only the older grids, from which the reader builds the year grids. No
// marker selects them; they take a file positioned after its first item, as an open leaves it. A
// read that fails is reported and leaves a cleared return.
#include <string>

#include "platform/basic/itemfile.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

enum class CorporateOlderLayout {
  kOld,     // both question-5 and question-6 grids in every location
  kOldest,  // only the older grids; the page-1 signer block from the corporate officer
};

// The two readers: read the file positioned after its first item into the cleared return and
// roll it one year on. True when it was read.
bool ImportPriorYearFileOld(Program& program, platform::ItemReader& in);
bool ImportPriorYearFileOlder(Program& program, platform::ItemReader& in);

// Reads a file at `path` through the guards of every return-file read (regular file, size cap, a
// message naming the file and the reason), drops its first item and hands the rest to the
// reader of `layout`.
bool ImportOlderCorporatePath(Program& program, const std::string& path, CorporateOlderLayout layout);

}  // namespace varno::superseded
