#include "printing/county_name.h"

#include <cctype>

namespace varno::printing {
namespace {

struct County {
  const char* capitals;
  const char* titleCase;
};

// Prince George's, Queen Anne's and St. Mary's come in three forms each: with the rate table's
// typographic apostrophe, with a plain one and without the final apostrophe and S.
constexpr County kCounties[] = {
    {"ALLEGANY", "Allegany"},
    {"ANNE ARUNDEL", "Anne Arundel"},
    {"BALTIMORE CITY", "Baltimore City"},
    {"BALTIMORE COUNTY", "Baltimore County"},
    {"CALVERT", "Calvert"},
    {"CAROLINE", "Caroline"},
    {"CARROLL", "Carroll"},
    {"CECIL", "Cecil"},
    {"CHARLES", "Charles"},
    {"DORCHESTER", "Dorchester"},
    {"FREDERICK", "Frederick"},
    {"GARRETT", "Garrett"},
    {"HARFORD", "Harford"},
    {"HOWARD", "Howard"},
    {"KENT", "Kent"},
    {"MONTGOMERY", "Montgomery"},
    {"PRINCE GEORGE\xE2\x80\x99S", "Prince George's"},
    {"PRINCE GEORGE'S", "Prince George's"},
    {"PRINCE GEORGE", "Prince George's"},
    {"QUEEN ANNE\xE2\x80\x99S", "Queen Anne's"},
    {"QUEEN ANNE'S", "Queen Anne's"},
    {"QUEEN ANNE", "Queen Anne's"},
    {"ST. MARY\xE2\x80\x99S", "St. Mary's"},
    {"ST. MARY'S", "St. Mary's"},
    {"ST. MARY", "St. Mary's"},
    {"SOMERSET", "Somerset"},
    {"TALBOT", "Talbot"},
    {"WASHINGTON", "Washington"},
    {"WICOMICO", "Wicomico"},
    {"WORCESTER", "Worcester"},
};

// The names' letters are ASCII; the typographic apostrophe's bytes compare as they stand.
bool BeginsWithIgnoringCase(std::string_view text, std::string_view capitals) {
  if (text.size() < capitals.size()) return false;
  for (size_t i = 0; i < capitals.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(capitals[i])) return false;
  }
  return true;
}

}  // namespace

std::string CountyInTitleCase(std::string_view countyText) {
  for (const County& county : kCounties) {
    const std::string_view capitals = county.capitals;
    if (BeginsWithIgnoringCase(countyText, capitals)) {
      return county.titleCase + std::string(countyText.substr(capitals.size()));
    }
  }
  return {};
}

}  // namespace varno::printing
