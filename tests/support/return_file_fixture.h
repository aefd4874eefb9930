#pragma once
// Shared pieces of the return-file tests: a started corporate program with a temporary folder, a
// return filled in every saved field, and a walker that labels every item of a saved file (header,
// block items, location items, decoy items) from the field-order tables and the decoy counts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "corporate/file/corporate_return_file.h"
#include "platform/basic/value.h"
#include "returnfile/decoys.h"
#include "support/program_test.h"

namespace platform::ui {
class Control;
}

namespace varno::filetest {

// One item of a file as it stands in the bytes (delimiter included) and its label:
// "H1".."H11", "B2.<n>", "B3.begin", "B3.count", "L<i>.<n>", "B3.end", "P6.<n>", "SI.<n>",
// "P5.<n>", "G.<col>.<row>", "N<n>", "B6.<n>"; decoy items are labelled "D".
struct LabelledItem {
  std::string label;
  std::string raw;
};

// Splits bytes into raw items as the item reader reads them.
std::vector<std::string> RawItems(const std::string& bytes);
// Labels every item of this year's file. Fails the test (and returns what it has) when the file
// is shorter than its tables.
std::vector<LabelledItem> LabelItems(const std::string& bytes, const DecoyScheme& scheme = CorporateDecoyScheme());
// The real items by label (decoys left out).
std::map<std::string, std::string> RealItems(const std::string& bytes);
// The text of a raw item: without its quotes and its delimiter.
std::string ItemText(const std::string& raw);
// The file with the item of that label replaced by `raw` (delimiter included).
std::string ReplaceItem(const std::string& bytes, const std::string& label, const std::string& raw);
// The labels in file order, decoys included.
std::vector<std::string> Labels(const std::vector<LabelledItem>& items);

// Turns this year's file into last year's layout: last year's marker, two items in place of H11
// and block 2 items 1 to 4, last year's entity-type options, no block 6.
std::string ToPriorYearFile(const std::string& bytes);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// Fills every field that the return file saves with distinct values, and three locations (every
// property and saved grid cell), the notes, the letters, their margins and the billing clock.
void FillReturn(Program& program);

// Puts a value that the control accepts into it, told apart by n: "V<n>" in a text box, digits
// from n in a masked box, list entry n (modulo the list) or "V<n>" in a combo box; a check box
// gets checkValue.
void FillControl(platform::ui::Control& control, int n, int checkValue = 1);

// The value a control shows, by "window.control".
std::string FieldText(Program& program, const std::string& dotted);
void SetField(Program& program, const std::string& dotted, const platform::Value& value);

// A started corporate program and a folder for its files.
class FileTest : public testing::ProgramTest {
 protected:
  FileTest() : testing::ProgramTest(testing::LeftoverAnswers::kAllowed) {}
  Program& p() { return t.program(); }
  std::string PathOf(const std::string& name) { return t.programFolder().Str() + "/" + name; }
  // Saves the open return under `name` (expecting success) and returns the file's bytes.
  std::string Save(const std::string& name);
};

}  // namespace varno::filetest
