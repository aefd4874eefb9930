#pragma once
// The corporate return file's layout as the golden test reads it: the items of a file, each with a
// label naming its place and, for a decoy item that the writer draws at random, the rule its value
// must follow. Labels: "H1" to "H11" the header; "B2.1" to "B2.117" pages 1 and 2; "B3.begin",
// "B3.count", "L<i>.1" to "L<i>.302" location i and "B3.end"; "P6.<n>", "SI.<n>", "P5.<n>" and
// "SD1.<col>.<row>" the SD-1 windows and the diversity and extension page; "N1" to "N22" the notes,
// clock and letters; "B6.1" to "B6.80" Sections III to IX and the supplemental questions. Decoy
// items are labelled by their group ("B2 decoy group 6 (address copies, key B digit 3) item 2").
//
// This description is typed apart from the program's own field-order and decoy tables on purpose:
// the golden test compares the program against it, so it must not share their mistakes. Only the
// constants that the decoy scheme leaves to us (the two count tables and what the drawn items look
// like) are the program's, since a file of this program cannot be read without them.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varno::golden {

// What a drawn decoy item may hold.
enum class Drawn {
  kNone,          // not drawn: the item is compared exactly
  kYesNo,         // "Yes", "No" or ""
  kDigitString,   // the first character of a sample item, then decimal digits to the sample's length
  kCountyName,    // a county name in capitals
  kAmount,        // "", "__/__/__", a four-digit number or one to three digits, a comma and three digits
  kEntityOption,  // #TRUE# or #FALSE#
  kAddressCopy,   // a text (a marker or a copy of a director's name)
  kDateCopy,      // "__/__/____" or a date
};

struct FileItem {
  std::string label;
  std::string raw;  // as in the file, line end included
  Drawn drawn = Drawn::kNone;
  std::string sample;  // kDigitString: the label of the sample item
};

// Splits a file into its items, one a line as the writer puts them: a quoted text (which may hold
// commas and line breaks) or an unquoted item, each ended by CR LF.
std::vector<std::string> SplitItems(const std::string& bytes);

// The text of an item without its quotes and its line end.
std::string ItemText(const std::string& raw);

// The four layout-key numbers (H7 to H10) of a file's items.
std::array<std::int32_t, 4> LayoutNumbersOf(const std::vector<std::string>& raw);

// Labels every item of a file by walking the layout with the layout keys the file carries. `error`
// says where the file and the layout part (empty when every item was labelled and none is left).
std::vector<FileItem> LabelFile(const std::vector<std::string>& raw, std::string& error);

// The items by label.
std::map<std::string, const FileItem*> ByLabel(const std::vector<FileItem>& items);

// Whether `raw` is an item that a drawn decoy of that kind can be; `sample` is the sample item's
// text for digit strings.
bool CanBeDrawn(Drawn drawn, const std::string& raw, const std::string& sample);

}  // namespace varno::golden
