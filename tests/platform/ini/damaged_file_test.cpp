// Random and malformed bytes in the preferences file: reading never fails badly, and a write
// afterwards still stores and returns its value.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/ini/profile.h"
#include "temp_folder.h"

namespace platform::ini {
namespace {

// Random bytes, biased towards the characters the reader looks at.
std::string RandomContent(std::mt19937& random, bool structured) {
  static const char kPieces[][12] = {"[",   "]",  "=",     "\r",    "\n",   "\r\n", ";",  " ",  "\t",
                                     "[S]", "K=", "[s]\n", "k = v", "\x92", "\xff", "[S", "=\n"};
  std::uniform_int_distribution<int> lengthOf(0, 400);
  std::uniform_int_distribution<int> byteOf(0, 255);
  std::uniform_int_distribution<size_t> pieceOf(0, std::size(kPieces) - 1);
  std::string content;
  int length = lengthOf(random);
  for (int i = 0; i < length; ++i) {
    if (structured && random() % 2 == 0) {
      content += kPieces[pieceOf(random)];
    } else {
      content += static_cast<char>(byteOf(random));
    }
  }
  return content;
}

// Lines as the reader counts them: ended by CR LF, LF or a lone CR, the last one maybe unended.
size_t LineCount(const std::string& bytes) {
  size_t count = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    if (bytes[i] == '\r' || bytes[i] == '\n') ++count;
  }
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') ++count;
  return count;
}

TEST(DamagedFileTest, RandomBytesAreReadWithoutHarmAndStillTakeAWrite) {
  initest::TempFolder folder;
  const std::string path = folder.File("fuzz.ini");
  ProfileFile file(path);
  std::mt19937 random(20250101);
  for (int round = 0; round < 600; ++round) {
    const std::string content = RandomContent(random, round % 3 != 0);
    initest::WriteBytes(path, content);
    for (const char* section : {"S", "s", "PELVAR2025", "[S"}) {
      for (const char* key : {"K", "k", "", "=", "\xff"}) {
        std::string out;
        int length = file.ReadIniValue(section, key, out);
        EXPECT_EQ(length == 0, out.empty());
        EXPECT_EQ(out.find_first_of("\r\n"), std::string::npos);
      }
    }
    ASSERT_TRUE(file.Write("S", "K", "first")) << "round " << round;
    ASSERT_TRUE(file.Write("NEW2025", "KEY", "second")) << "round " << round;
    EXPECT_EQ(file.Read("s", "k"), "first") << "round " << round;
    EXPECT_EQ(file.Read("NEW2025", "KEY"), "second") << "round " << round;
    // Every line that was there stays: the two writes replace or add at most four lines.
    const std::string after = initest::ReadBytes(path);
    const size_t linesBefore = LineCount(content);
    const size_t linesAfter = LineCount(after);
    EXPECT_GE(linesAfter, linesBefore) << "round " << round;
    EXPECT_LE(linesAfter, linesBefore + 4) << "round " << round;
    EXPECT_EQ(after.size() >= 2 ? after.substr(after.size() - 2) : after, "\r\n");
  }
}

}  // namespace
}  // namespace platform::ini
