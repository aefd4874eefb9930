#pragma once
// The individual return-file tests: a started individual program, helpers that label the items
// of a saved file by the field order, and a return filled in every saved field.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "individual/file/field_order.h"
#include "individual/file/individual_return_file.h"
#include "platform/basic/clock.h"
#include "platform/basic/value.h"
#include "platform/ui/scripted_dialogs.h"
#include "shell/program.h"
#include "support/return_file_fixture.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno::individual::filetest {

// The individual program, started, with scripted dialogs, a manual clock and a temporary program
// folder for its files.
class IndividualTestProgram {
 public:
  IndividualTestProgram() { mirest_.Start(); }
  Program& program() { return mirest_.program(); }
  platform::ui::ScriptedDialogs& dialogs() { return mirest_.dialogs(); }
  platform::ManualClock& clock() { return mirest_.clock(); }
  varno::testing::TempFolder& folder() { return mirest_.programFolder(); }

 private:
  varno::testing::TestMirest mirest_;
};

// ---- Helpers (RawItems, ItemText, ReadBytes and WriteBytes come from the corporate file tests)
using varno::filetest::ItemText;
using varno::filetest::RawItems;
using varno::filetest::ReadBytes;
using varno::filetest::WriteBytes;

// One item of a file and its label: "H1".."H11", "<n>" for field item n, "D" for a decoy item.
struct LabelledItem {
  std::string label;
  std::string raw;
};
// Labels every item of this year's file from the field order and the decoy counts.
std::vector<LabelledItem> LabelItems(const std::string& bytes);
// Field items by number (1 to 460) as texts.
std::map<int, std::string> FieldItems(const std::string& bytes);

// The current value of an item's control or cell as text ("True"/"False" for options).
std::string ItemValue(Program& program, const FieldItem& item);
// Every control and grid cell item by number, as ItemValue reads it.
std::map<int, std::string> ControlValues(Program& program);
// Sets an item's control or cell.
void SetItem(Program& program, const FieldItem& item, const platform::Value& value);
// A distinct value for every restorable item (texts, check values, one option per group),
// written into the controls; the letters, margins and clock too.
void FillReturn(Program& program);

// Turns this year's file into last year's layout: last year's marker, six items in place of
// items 89 to 95, nothing after item 446.
std::string ToPriorYearFile(const std::string& bytes);

class IndividualFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& u : t.dialogs().Unexpected()) ADD_FAILURE() << "unexpected box: " << u;
  }
  Program& p() { return t.program(); }
  std::string PathOf(const std::string& name) { return t.folder().Str() + "/" + name; }
  // Saves under `name` with fixed layout keys when given (expecting success); the file's bytes.
  std::string Save(const std::string& name);
  std::string SaveWithKeys(const std::string& name, std::int32_t keyA, std::int32_t keyB);
  // Opens a file (expecting success unless told).
  bool Open(const std::string& name);

  IndividualTestProgram t;
};

}  // namespace varno::individual::filetest
