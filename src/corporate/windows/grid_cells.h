#pragma once
// The grid cell helpers live in the shell, where both editions' windows use them.
#include "shell/grid_cells.h"

namespace varno::corporate {
namespace grid_cells = ::varno::grid_cells;
}  // namespace varno::corporate
