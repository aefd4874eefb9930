#pragma once
// The number of the runtime error a step raises, 0 when it raises none. Header-only: it needs
// only the basic platform layer, which every test program links.
#include "platform/basic/errors.h"

namespace testsupport {

int ErrorOf(auto&& step) {
  try {
    step();
  } catch (const platform::RuntimeError& e) {
    return e.number;
  }
  return 0;
}

}  // namespace testsupport
