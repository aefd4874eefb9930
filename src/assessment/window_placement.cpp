/*
 * Centres a form by moving its top left corner, keeping its size and never using a negative
 * coordinate.
 */
#include "assessment/window_placement.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace varno {

void CentreOnScreen(platform::ui::Form& form) {
  const platform::ui::ScreenModel& screen = form.App().Screen();
  // On a screen 12000 wide, a form 7785 wide starts at 2107.5; one wider than the screen starts at
  // 0.
  form.Move(std::max(0.0, (screen.Width() - form.Width()) / 2), std::max(0.0, (screen.Height() - form.Height()) / 2));
}

void CentreOnOwner(platform::ui::Form& form, const platform::ui::Form* owner) {
  if (owner == nullptr) {
    CentreOnScreen(form);
    return;
  }
  form.Move(std::max(0.0, owner->Left() + (owner->Width() - form.Width()) / 2),
            std::max(0.0, owner->Top() + (owner->Height() - form.Height()) / 2));
}

}  // namespace varno
