#pragma once
// An older landscape layout of the corporate supplemental details page (Form SD1), which nothing
// calls. It reads every field of the SD-1 window through a window reference that is never set, so
// it draws its fixed upper part (head, shading, frame, headings, the kinds of property) and stops
// with "Object required" at the first field, the beginning of the period.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Turns the page landscape and draws it; throws platform::RuntimeError 424 after the row labels,
// with no handler of its own, leaving the target bold at 12.4 pt times the font factor.
void PrintSupplementalDetailsLandscape(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
