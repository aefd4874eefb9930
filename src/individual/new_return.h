#pragma once
// Clearing the individual edition's open return for a new one: every Form 2 window, the location
// windows, the SD-1 page, the shared pages and notes back to their empty state (the hidden older
// fields that the return file saves included), one location "Original Location", the billing
// clock at zero, the default letters, page 1 in front with neither business type chosen.
#include <string>
#include <vector>

namespace varno {
class Program;
}

namespace varno::individual {

// Clears the return. With askToSave a changed return gets the save question first (not while a
// batch runs); Cancel, or a Yes whose save was cancelled or failed, clears nothing and returns
// false. Leaves CurrentReturnPath and the caption to the caller.
bool ClearReturn(Program& program, bool askToSave);

// The "window.control" names the clearing reaches that the program's windows lack; the clearing
// skips them.
std::vector<std::string> ClearingMissingControls(Program& program);

}  // namespace varno::individual
