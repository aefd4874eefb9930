#pragma once
// The note windows' common frame lives in the shell, where both editions' note windows use it.
#include "shell/note_page.h"

namespace varno::corporate {
using ::varno::NotePage;
}  // namespace varno::corporate
