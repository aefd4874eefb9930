#pragma once
// The county as both editions' forms print it.
#include <string>
#include <string_view>

namespace varno::printing {

// The first county name that the text begins with, compared without regard to case, in title
// case with a plain apostrophe, followed by the rest of the text ("PRINCE GEORGE’S" gives
// "Prince George's"); "" for a text that begins with none.
std::string CountyInTitleCase(std::string_view countyText);

}  // namespace varno::printing
