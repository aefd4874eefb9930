#pragma once
// Makes a hidden control reachable in a test, as the developer's `reveal` does in the text front
// end: the control and every container up to its window become visible and enabled.
#include "platform/ui/control.h"

namespace varno::testing {

inline void RevealControl(platform::ui::Control& control) {
  for (platform::ui::Control* c = &control; c != nullptr; c = c->Container()) {
    c->SetVisible(true);
    c->SetEnabled(true);
  }
}

}  // namespace varno::testing
