#pragma once
// The properties the text front end's `prop` command prints, as text.
#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {
class Control;
}

namespace platform::console {

// Whether `prop` knows the name (without regard to case).
bool IsPropertyName(std::string_view name);
// The names `prop` knows, for an error line: "Max, SmallChange, ...".
std::string PropertyNames();
// The name as the property list spells it ("max" gives "Max").
std::string CanonicalPropertyName(std::string_view name);
// The property's value as `prop` prints it (Booleans "True"/"False", colours &HXXXXXXXX); nothing
// when the control has no such property.
std::optional<std::string> PropertyOf(const platform::ui::Control& c, std::string_view name);

}  // namespace platform::console
