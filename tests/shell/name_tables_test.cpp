// Every table of either edition that names windows or controls by text (clearing rows, field
// orders, hidden fields, print items, ...) names only windows and controls the program built: a
// misspelt name, which the table's reader would pass over, fails here.
#include "shell/name_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editions/edition_name_tables.h"
#include "shell/page_window.h"
#include "shell/program.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno {
namespace {

using testing::TestMirest;
using testing::TestProgram;

std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += "\n  " + name;
  return list;
}

bool Holds(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Each table's unknown names are exactly those it lacks on purpose.
void ExpectEveryNameKnown(Program& program, const std::vector<NameTable>& tables) {
  EXPECT_FALSE(tables.empty());
  for (const NameTable& table : tables) {
    const std::vector<std::string> unknown = table.unknownNames(program);
    std::vector<std::string> misspelt;
    for (const std::string& name : unknown) {
      if (!Holds(table.absentOnPurpose, name)) misspelt.push_back(name);
    }
    EXPECT_TRUE(misspelt.empty()) << table.what << " names what the program does not have:" << Listed(misspelt);
    for (const std::string& name : table.absentOnPurpose)
      EXPECT_TRUE(Holds(unknown, name)) << table.what << ": " << name << " is no longer absent";
  }
}

TEST(NameTables, EveryNameOfTheCorporateTablesIsABuiltWindowOrControl) {
  TestProgram t;
  t.Start();
  ExpectEveryNameKnown(t.program(), TabornNameTables());
}

TEST(NameTables, EveryNameOfTheIndividualTablesIsABuiltWindowOrControl) {
  TestMirest t;
  t.Start();
  ExpectEveryNameKnown(t.program(), MirestNameTables());
}

// The check itself: a window, a control or an element of a control array the program lacks is
// named, each once, as the table spells it.
TEST(NameTables, UnknownNamesListsWhatTheProgramLacks) {
  TestProgram t;
  t.Start();
  const std::vector<ControlName> names = {
      {"frmPage1", ""},
      {"frmPage1", "txtNameOfBusiness"},
      {"frmPage1X", ""},
      {"frmPage1X", "txtNameOfBusiness"},
      {"frmPage1", "txtNameOfBusinessX"},
      {"frmPage1", "txtNameOfBusinessX"},
      {"frmPage1", "txtNameOfBusiness", 7},
  };
  EXPECT_EQ(UnknownNames(t.program(), names),
            (std::vector<std::string>{"frmPage1X", "frmPage1X.txtNameOfBusiness", "frmPage1.txtNameOfBusinessX",
                                      "frmPage1.txtNameOfBusiness(7)"}));
  const std::vector<std::string> tags = {t->Windows().Window("frmPage1").Tag(), "no such tag"};
  EXPECT_EQ(UnknownTags(t.program(), tags), std::vector<std::string>{"no such tag"});
}

}  // namespace
}  // namespace varno
