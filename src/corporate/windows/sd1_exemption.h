#pragma once
// The SD-1 "exemption claimed" box lives in the shell, where both editions' SD-1 windows use it.
#include "shell/sd1_exemption.h"

namespace varno::corporate {
using ::varno::Sd1ExemptionBox;
}  // namespace varno::corporate
