/*
 * Checks the text made from a kernel release string, first with fixed releases and then against
 * what uname reports on the running machine.
 */
#include "platform/os/version.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

namespace platform::os {
namespace {

TEST(OsVersionTextTest, MajorAndMinorInStrForm) {
  struct Case {
    const char* release;
    const char* expected;
  };
  // Each number gets a leading blank, so 6.2 becomes " 6. 2". A missing or unreadable minor counts
  // as 0, but a major that is unreadable or too large gives a bare "0".
  const Case cases[] = {
      {"6.2.0-39-generic", " 6. 2"},
      {"5.15.167.4-generic-standard", " 5. 15"},
      {"10.0", " 10. 0"},
      {"4.19-rc1", " 4. 19"},
      {"6", " 6. 0"},
      {"6.x", " 6. 0"},
      {"", "0"},
      {"unknown", "0"},
      {"99999999999.1", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OsVersionTextFromRelease(c.release), c.expected) << c.release;
  }
}

TEST(OsVersionTextTest, RunningSystem) {
  utsname names{};
  ASSERT_EQ(::uname(&names), 0);
  const std::string text = OsVersionText();
  EXPECT_EQ(text, OsVersionTextFromRelease(names.release));
  // " <digits>. <digits>"
  const size_t point = text.find(". ");
  ASSERT_NE(point, std::string::npos) << "'" << text << "'";
  EXPECT_EQ(text.front(), ' ');
  // Past index 1 means that at least one character stands between the leading blank and the point.
  EXPECT_GT(point, 1u);
  EXPECT_LT(point + 2, text.size());
  EXPECT_EQ(text.find_first_not_of("0123456789", 1), point);
  EXPECT_EQ(text.find_first_not_of("0123456789", point + 2), std::string::npos);
}

}  // namespace
}  // namespace platform::os
