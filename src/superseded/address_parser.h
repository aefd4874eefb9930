#pragma once
// Splits free-typed one-line United States addresses into street, city, state and ZIP code and
// writes the pieces into the page windows: an officer's address, the last lines of the business's
// mailing address, and (individual edition) a street followed by a city into the first location.
// Nothing calls the splitters; the three word tests serve them.
#include <string>
#include <string_view>

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// The text is a state of the state list (two-letter codes, names, two-word names written without
// their blank), bare or followed by ".", without regard to case.
bool IsStateName(std::string_view text);
// The word is a street type or its abbreviation, bare or followed by ".", without regard to case.
bool IsStreetSuffix(std::string_view word);
// The text holds any of the characters "0" to "9".
bool ContainsDigit(std::string_view text);

// The pieces of a one-line address; `split` false when no street, city and state were told apart
// (the street then holds the whole text).
struct AddressPieces {
  std::string street;
  std::string city;
  std::string state;
  std::string zip;
  bool split = false;
};

// Blanks and hyphens tidied, commas removed, trimmed: the form the two splitters of both editions
// parse.
std::string NormaliseAddress(std::string_view text);
// The officer's split of a normalised address.
AddressPieces SplitAddressPieces(const std::string& normalised);

// Splits the officer's address (normalised in place) into the street, city, state and ZIP fields
// of "President", "Vice-President", "Secretary" or "Treasurer" on page 1; any other title, or an
// address shorter than five characters, writes nothing.
void SplitOfficerAddress(Program& program, std::string& address, const std::string& title);

// Splits the last lines of the business's mailing address into page 1's second address line,
// city, state and ZIP code; the line that is parsed is normalised in place.
void SplitMailingAddressLines(Program& program, std::string& secondLine, std::string& lastLine);

// Splits a street followed by a city (normalised in place) into the first location's street and
// city.
void SplitStreetAndCity(Program& program, std::string& address);

}  // namespace varno::superseded
