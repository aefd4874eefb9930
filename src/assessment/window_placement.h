#pragma once
// Placing the assessment's dialogs: centred on the screen or on the window that owns them.
namespace platform::ui {
class Form;
}

namespace varno {

void CentreOnScreen(platform::ui::Form& form);
// Centred on `owner`; on the screen when there is no owner. Never above or left of the screen.
void CentreOnOwner(platform::ui::Form& form, const platform::ui::Form* owner);

}  // namespace varno
