#pragma once
// Clearing the open return for a new one: every page, schedule and note window back to its empty
// state, one location "Original Location", the location menus and tabs for one location, the
// billing clock at zero, the default letters, page 1 in front with no entity type chosen.
#include <string>
#include <vector>

#include "shell/clearing.h"

namespace varno {

class Program;

// Clears the return. With askToSave, a changed return gets the save question first (not while a
// batch runs); Cancel, or a Yes whose save was cancelled or failed, clears nothing and returns
// false. Without askToSave nothing is asked (the return file clears a return it could not read).
// Does not touch CurrentReturnPath or the caption: the callers set them.
bool ClearReturn(Program& program, bool askToSave);

// The "window.control" names the clearing reaches that the program's windows do not have. The
// clearing skips them; the check of the name tables fails on any.
std::vector<std::string> ClearingMissingControls(Program& program);

}  // namespace varno
