#pragma once
// Helpers shared by the text front end's source files (not part of its interface).
#include <optional>
#include <string>

namespace platform::ui {
class Application;
class Control;
class Form;
}  // namespace platform::ui

namespace platform::console {

// A value on one line: line breaks written as "\n".
std::string OneLine(const std::string& text);

// NAME or NAME(INDEX).
std::string NameOf(const platform::ui::Control& c);

// The control and every container visible.
bool Shown(const platform::ui::Control& c);
// The control and every container enabled.
bool EnabledAll(const platform::ui::Control& c);

// The window is loaded and visible.
bool WindowOnScreen(const platform::ui::Form& window);
// Why a control takes no click or focus, for the refusal: its window is not on the screen (which
// window to show), or the control or one of its containers is hidden or disabled.
std::string WhyUnreachable(const platform::ui::Control& c);

// A control is used after a user action only while its window is still loaded and still holds
// it: the action's handlers may have unloaded the window (it is destroyed when the action ends).
bool ControlAlive(platform::ui::Application& app, const platform::ui::Form* form, const platform::ui::Control* c);

// The value `get` prints: what the control shows as its value. A rich-text box shows its plain
// text and a password box its masking characters, where the default value they keep would be
// RTF or the secret.
std::string ValueOf(const platform::ui::Control& c);

// The text of the control's default value; nothing for kinds without one.
std::optional<std::string> DefaultValueText(const platform::ui::Control& c);

}  // namespace platform::console
