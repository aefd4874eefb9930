#include "platform/os/environment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os_test_support.h"

namespace platform::os {
namespace {

TEST(GetEnvironmentValueTest, ScansTheStringsInOrder) {
  const std::vector<std::string> environment = {
      "PATH=/usr/bin:/bin",
      "VARNOQAX.INIX=longer name",
      "VARNOQAX.IN=shorter name",
      "varnoqax.ini=/home/ann/Prefs.ini",
      "VARNOQAX.INI=second, not used",
      "EQUALS=a=b=c",
      "EMPTYVALUE=",
      "",
      "AFTER=behind the empty string",
  };
  struct Case {
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"VARNOQAX.INI", "/home/ann/Prefs.ini"},     // without regard to case, first one wins
      {"  VarnoQax.Ini ", "/home/ann/Prefs.ini"},  // the name is trimmed
      {"VARNOQAX.INIX", "longer name"},
      {"VARNOQAX", ""},     // a name is matched whole
      {"EQUALS", "a=b=c"},  // text after the first "="
      {"EMPTYVALUE", ""},
      {"AFTER", ""},  // the scan stops at the first empty string
      {"path", "/usr/bin:/bin"},
      {"", ""},
      {"   ", ""},
      {"MISSING", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetEnvironmentValue(c.name, environment), c.expected) << "'" << c.name << "'";
  }
}

TEST(GetEnvironmentValueTest, ReadsTheProcessEnvironment) {
  ostest::ScopedEnv variable("VARNO97I.INI", " /tmp/prefs=x.ini ");
  EXPECT_EQ(GetEnvironmentValue("varno97i.ini"), " /tmp/prefs=x.ini ");
  ostest::ScopedEnv gone("VARNO_NOT_SET_ANYWHERE", std::nullopt);
  EXPECT_EQ(GetEnvironmentValue("VARNO_NOT_SET_ANYWHERE"), "");
}

}  // namespace
}  // namespace platform::os
