#pragma once
// The page design helpers live in the shell, where both editions' windows use them; the corporate
// windows keep calling them as design::...
#include "shell/page_design.h"

namespace varno::corporate {
namespace design = ::varno::design;
}  // namespace varno::corporate
