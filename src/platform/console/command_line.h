#pragma once
// Reading and taking apart the front end's command lines.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::console {

// Reads the next line (a trailing CR is dropped). False at the end of the input.
bool ReadLine(std::istream& in, std::string& line);

// "word rest": leading blanks are skipped, the word ends at the first blank, and exactly one
// blank after it separates the rest (further blanks belong to the rest, as typed).
struct SplitWord {
  std::string word;
  std::string rest;
};
SplitWord SplitFirstWord(std::string_view line);

std::string ToLower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string Trim(std::string_view s);

// A control as the commands name it: [WINDOW.]NAME or [WINDOW.]NAME(INDEX). For a toolbar,
// NAME may be followed by ".KEY" (`Toolbar1.Save` or `mdiMain.Toolbar1.Save`); which of the
// dotted parts is the window is settled when the name is looked up.
struct ControlRef {
  std::vector<std::string> parts;  // the dotted parts, the last one without its "(INDEX)"
  std::optional<int> index;        // the index of the last part
};
// Nothing when the text is not of that form (empty part, bad index, stray parenthesis).
std::optional<ControlRef> ParseControlRef(std::string_view text);
// The ref written back as the commands take it ("frmPage1.txtSetup(3)").
std::string FormatControlRef(const ControlRef& ref);

// Menu paths: items separated by " > ".
std::vector<std::string> SplitMenuPath(std::string_view path);
// True when a typed menu item matches a caption: "&" left out ("&&" is a literal "&"), without
// regard to case, trailing blanks and dots ignored. A caption that carries its key name after a
// run of blanks ("&Undo       Ctrl+Z") also matches by the part before the blanks.
bool MenuCaptionMatches(std::string_view typed, std::string_view caption);
// A caption as the front end shows it: "&" marks removed, "&&" shown as "&".
std::string StripAccessKeys(std::string_view caption);

// Splits a prompt into its lines at CR LF, LF CR, LF or CR.
std::vector<std::string> SplitPromptLines(std::string_view prompt);

// Parses a whole decimal number (optional sign). Nothing when the text is not one.
std::optional<long> ParseInteger(std::string_view text);

}  // namespace platform::console
