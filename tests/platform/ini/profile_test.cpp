/*
 * Checks how a ProfileFile reads and rewrites a file of sections and key=value lines, and how
 * ParseIniBoolean judges a text. The fixture gives a test its own folder and a ProfileFile on a
 * path inside it; a test plants raw bytes, calls the class, then compares the value it returns or
 * the exact bytes left on disk. Comparing bytes shows line ends, neighbouring lines and the code
 * page, which a read back through the class would hide. The failure tests look at the disk
 * afterwards as well, for the old content or for anything the write left behind.
 */
#include "platform/ini/profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace platform::ini {
namespace {

using initest::ReadBytes;
using initest::TempFolder;
using initest::WriteBytes;

// GoogleTest builds a new fixture object for each test, so no file carries over from one test to
// the next. The fixture creates no file at path_: a test that needs one has to write it first.
class ProfileFileTest : public ::testing::Test {
 protected:
  // Must stay the first member: members are initialised in this order, and path_ and then file_
  // are built from it.
  TempFolder folder_;
  std::string path_ = folder_.File("VARNOQAX.INI");
  // Made once per test, while tests change the file behind it with WriteBytes or remove. The
  // expected results therefore hold only if a call looks at the disk as it is then.
  ProfileFile file_{path_};
};

// One file with the shapes a hand-edited or damaged preferences file may hold.
const char* const kMixedFile =
    "; settings of the program\r\n"
    "LOOSE=before any section\r\n"
    "[PelVar2025]\r\n"
    "Preparer=  Ann Smith  \r\n"
    "  COMPANY = Smith & Co\r\n"
    "EMPTY=\r\n"
    "BLANKS=   \r\n"
    "URL=https://x.example/?a=b\r\n"
    "ONE=1\rTWO=2\r\n"  // a lone CR ends a line as well
    ";PHONE=555\r\n"
    "no equals sign here\r\n"
    "=value without key\r\n"
    "\x01\x02\xff\xfe junk\r\n"
    "[BROKEN SECTION\r\n"
    "CITY=Springfield\r\n"
    "Preparer=second copy\r\n"
    "\r\n"
    "[DEFAULTDIRECTORIES2025]\n"  // LF-only lines are read too
    "THISYEAR=/home/ann/returns\n"
    "[pelvar2025]\r\n"  // a second section of the same name is not read
    "STATE=MA\r\n"
    "[]\r\n"
    "ZIPCODE=01101\r\n";

// Within the first PelVar2025 section Preparer stands twice, with the unterminated "[BROKEN
// SECTION" line between. Expecting "Ann Smith" fixes that the first copy wins, and expecting CITY
// shows that the broken line does not close the section.
TEST_F(ProfileFileTest, ReadsValuesAsTheProgramExpects) {
  WriteBytes(path_, kMixedFile);
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"PELVAR2025", "PREPARER", "Ann Smith"},  // names without regard to case, trimmed
      {"pelvar2025", "company", "Smith & Co"},
      {"PELVAR2025", "EMPTY", std::nullopt},  // empty is absent
      {"PELVAR2025", "BLANKS", std::nullopt},
      {"PELVAR2025", "URL", "https://x.example/?a=b"},  // text after the first "="
      {"PELVAR2025", "ONE", "1"},
      {"PELVAR2025", "TWO", "2"},
      {"PELVAR2025", "PHONE", std::nullopt},  // a comment is no key
      {"PELVAR2025", ";PHONE", std::nullopt},
      {"PELVAR2025", "CITY", "Springfield"},  // an unterminated "[" line is skipped
      {"PELVAR2025", "STATE", std::nullopt},
      {"PELVAR2025", "LOOSE", std::nullopt},
      {"DEFAULTDIRECTORIES2025", "THISYEAR", "/home/ann/returns"},
      {"DEFAULTDIRECTORIES2025", "PREPARER", std::nullopt},
      {"FILESOPENED2025", "FILE1", std::nullopt},
      {"PELVAR2025", "ZIPCODE", std::nullopt},  // "[]" ends the section
      {"", "PREPARER", std::nullopt},
      {"PELVAR2025", "", std::nullopt},
  };
  for (const Case& c : cases) {
    // Compares optionals, so an empty string returned for EMPTY or BLANKS would fail: absent has
    // to be nullopt.
    EXPECT_EQ(file_.Read(c.section, c.key), c.expected) << c.section << " / " << c.key;
  }
}

TEST_F(ProfileFileTest, ReadIniValueGivesLengthAndTrimmedValue) {
  WriteBytes(path_, kMixedFile);
  struct Case {
    const char* key;
    int length;
    const char* value;
  };
  // The file holds "Ann Smith" with two blanks on each side; the length is that of the trimmed
  // value, 3 + 1 + 5 = 9.
  const Case cases[] = {
      {"PREPARER", 9, "Ann Smith"},
      {"EMPTY", 0, ""},
      {"MISSING", 0, ""},
  };
  for (const Case& c : cases) {
    // Starts filled so that a call which returns 0 but leaves the old text in place fails: an
    // absent key must clear the output.
    std::string out = "previous";
    EXPECT_EQ(file_.ReadIniValue("PELVAR2025", c.key, out), c.length) << c.key;
    EXPECT_EQ(out, c.value) << c.key;
  }
}

TEST_F(ProfileFileTest, MissingFileReadsAsAllKeysAbsent) {
  std::string out = "x";
  EXPECT_EQ(file_.Read("PELVAR2025", "PREPARER"), std::nullopt);
  EXPECT_EQ(file_.ReadIniValue("PELVAR2025", "PREPARER", out), 0);
  EXPECT_EQ(out, "");
  // Reading must not create the file as a side effect.
  EXPECT_FALSE(std::filesystem::exists(path_));
}

// Lengths up to 100000 would expose a fixed buffer or a 16-bit length on either the write or the
// read path.
TEST_F(ProfileFileTest, ValuesOfAnyLengthRoundTripWhole) {
  for (size_t length : {143u, 144u, 200u, 5000u, 100000u}) {
    std::string value;
    // The letters follow the position (0 is 'a', 25 is 'z', 26 is 'a' again), so a shifted or
    // dropped piece shows up in the comparison as well as a cut end.
    for (size_t i = 0; i < length; ++i) value += static_cast<char>('a' + i % 26);
    ASSERT_TRUE(file_.Write("FILESOPENED2025", "FILE1", value));
    std::string out;
    EXPECT_EQ(file_.ReadIniValue("FILESOPENED2025", "FILE1", out), static_cast<int>(length));
    EXPECT_EQ(out, value);
  }
}

TEST_F(ProfileFileTest, WriteKeepsTheRestOfTheFile) {
  struct Case {
    const char* name;
    const char* before;  // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  };
  // A new key goes below the section's last line that is not blank: Z=3 lands under "; note" and
  // above the empty line, so the gap before [T] stays. A rewritten key keeps its spelling but
  // loses the blanks around it. With two [S] sections the write goes to the first although K
  // stands in the second, which agrees with reading, where only the first counts.
  const Case cases[] = {
      {"creates the file", nullptr, "PELVAR2025", "PREPARER", "Ann", "[PELVAR2025]\r\nPREPARER=Ann\r\n"},
      {"adds a section at the end", "[A]\r\nX=1\r\n", "PELVAR2025", "PHONE", "555",
       "[A]\r\nX=1\r\n[PELVAR2025]\r\nPHONE=555\r\n"},
      {"adds a key after the section's last line", "[S]\r\nX=1\r\n; note\r\n\r\n[T]\r\nY=2\r\n", "s", "Z", "3",
       "[S]\r\nX=1\r\n; note\r\nZ=3\r\n\r\n[T]\r\nY=2\r\n"},
      {"rewrites a key in its own spelling", "[PelVar2025]\r\n  Preparer = old \r\nNEXT=1\r\n", "PELVAR2025",
       "PREPARER", "new", "[PelVar2025]\r\nPreparer=new\r\nNEXT=1\r\n"},
      {"writes an empty value", "[S]\r\nK=v\r\n", "S", "K", "", "[S]\r\nK=\r\n"},
      {"keeps damaged lines and turns LF into CR LF", "junk\n[S\n[S]\nK=1\n\x01\x02\n", "S", "K", "2",
       "junk\r\n[S\r\n[S]\r\nK=2\r\n\x01\x02\r\n"},
      {"writes the first of two sections", "[S]\r\nA=1\r\n[S]\r\nK=1\r\n", "S", "K", "2",
       "[S]\r\nA=1\r\nK=2\r\n[S]\r\nK=1\r\n"},
      {"ends an unended last line", "[S]\r\nA=1", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
  };
  for (const Case& c : cases) {
    // Clears the previous case's file, so that the nullptr case really starts without one;
    // removing a missing file is no error.
    std::filesystem::remove(path_);
    if (c.before) WriteBytes(path_, c.before);
    EXPECT_TRUE(file_.Write(c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(ReadBytes(path_), c.after) << c.name;
  }
}

// Several keys in one rewrite leave the bytes that writing them one by one leaves; one key the
// format cannot hold writes none of them.
TEST_F(ProfileFileTest, WriteKeysEqualsWritingEachKeyInTurn) {
  WriteBytes(path_, kMixedFile);
  // Starts from the same bytes as path_, so any difference at the end comes from one rewrite
  // against four.
  const std::string oneByOne = folder_.File("ONEBYONE.INI");
  WriteBytes(oneByOne, kMixedFile);
  // Covers a key that is already there in another spelling, new keys, an empty value and a
  // repeated key. FILE1 comes twice, so the later pair must replace the earlier one inside the
  // same batch, leaving /r/b.C25.
  const std::vector<ProfileFile::KeyValue> keys{
      {"preparer", "Bo Lee"}, {"FILE1", "/r/a.C25"}, {"FILE2", ""}, {"FILE1", "/r/b.C25"}};
  ASSERT_TRUE(file_.WriteKeys("PELVAR2025", keys));
  for (const auto& [key, value] : keys) ASSERT_TRUE(ProfileFile(oneByOne).Write("PELVAR2025", key, value));
  EXPECT_EQ(ReadBytes(path_), ReadBytes(oneByOne));
  EXPECT_EQ(file_.Read("PelVar2025", "FILE1"), "/r/b.C25");

  const std::string before = ReadBytes(path_);
  // The good key comes first on purpose of order: if pairs were saved one after another, FILE3
  // would already be in the file when FILE4 is refused.
  const std::vector<ProfileFile::KeyValue> bad{{"FILE3", "fine"}, {"FILE4", "two\nlines"}};
  EXPECT_FALSE(file_.WriteKeys("PELVAR2025", bad));
  EXPECT_EQ(ReadBytes(path_), before);
}

TEST_F(ProfileFileTest, WriteOfAnEmptyValueReadsAsAbsent) {
  ASSERT_TRUE(file_.Write("DEFAULTDIRECTORIES2025", "LASTYEAR", "/old"));
  // WriteIniValue answers 1 for success, not the length written, so an empty value gives 1 too.
  // The line stays as "LASTYEAR=", and it is the reading side that treats it as absent.
  ASSERT_EQ(file_.WriteIniValue("DEFAULTDIRECTORIES2025", "LASTYEAR", ""), 1);
  std::string out;
  EXPECT_EQ(file_.ReadIniValue("DEFAULTDIRECTORIES2025", "LASTYEAR", out), 0);
  EXPECT_EQ(ReadBytes(path_), "[DEFAULTDIRECTORIES2025]\r\nLASTYEAR=\r\n");
}

TEST_F(ProfileFileTest, RefusesWhatTheFormatCannotHold) {
  const std::string before = "[S]\r\nK=1\r\n";
  WriteBytes(path_, before);
  struct Case {
    const char* section;
    const char* key;
    // A std::string, since one case holds a NUL byte and a plain C string would end there, leaving
    // the harmless value "a".
    std::string value;
  };
  // The names are refused because they would read back as something else: key "K=1" with value "v"
  // gives the line K=1=v, which is key K with value "1=v". A leading "[" or ";" would turn the
  // line into a header or a comment, and a name of blanks trims to nothing.
  const Case cases[] = {
      {"S", "K", "two\r\n[S]\r\nK=lines"},  // would plant keys
      {"S", "K", "a\nb"},
      {"S", "K", std::string("a\0b", 3)},
      {"S]", "K", "v"},
      {"S\n", "K", "v"},
      {"S", "K=1", "v"},
      {"S", "[K", "v"},
      {"S", ";K", "v"},
      {"  ", "K", "v"},
      {"S", "", "v"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(file_.Write(c.section, c.key, c.value)) << c.section << " / " << c.key;
    EXPECT_EQ(file_.WriteIniValue(c.section, c.key, c.value), 0);
  }
  EXPECT_EQ(ReadBytes(path_), before);
}

TEST_F(ProfileFileTest, WindowsCodePageOnDiskUtf8InMemory) {
  ASSERT_TRUE(file_.Write("PELVAR2025", "COMPANY", "O\u2019Brien \u00e9t\u00e9"));
  // The literal is split after \x92 because a hex escape takes in every hex digit that follows,
  // and the "B" of "Brien" is one.
  EXPECT_EQ(ReadBytes(path_),
            "[PELVAR2025]\r\nCOMPANY=O\x92"
            "Brien \xe9t\xe9\r\n");
  EXPECT_EQ(file_.Read("PELVAR2025", "COMPANY"), "O\u2019Brien \u00e9t\u00e9");
  std::string out;
  // Seven characters for the name, one blank and three for the last word make 11; in UTF-8 the
  // same text takes 15 bytes.
  EXPECT_EQ(file_.ReadIniValue("PELVAR2025", "COMPANY", out), 11);  // characters, not UTF-8 bytes
}

TEST_F(ProfileFileTest, BytesOfOtherLinesSurviveARewrite) {
  // Bytes that are no Windows-1252 letter (0x81) or not UTF-8 must not be changed by a rewrite.
  const std::string other = "[X]\r\nRAW=\x81\x8d\x8f\x90\x9d\xff\r\n";
  WriteBytes(path_, other);
  // Writes to another section, so the RAW line is only carried through the rewrite.
  ASSERT_TRUE(file_.Write("S", "K", "v"));
  EXPECT_EQ(ReadBytes(path_), other + "[S]\r\nK=v\r\n");
}

TEST_F(ProfileFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const std::string before = "[PELVAR2025]\r\nPREPARER=Ann\r\n";
  WriteBytes(path_, before);
  // Carry the results out of the block, so that the checks and any failure text they print come
  // after the limit has gone out of scope.
  bool written = false;
  int numeric = 0;
  {
    // A file-size limit makes the temporary file's write fail, whoever runs the test.
    initest::FileSizeLimit limit(4096);
    written = file_.Write("PELVAR2025", "PREPARER", std::string(10000, 'x'));
    numeric = file_.WriteIniValue("PELVAR2025", "COMPANY", std::string(10000, 'y'));
  }

  EXPECT_FALSE(written);
  EXPECT_EQ(numeric, 0);
  EXPECT_EQ(ReadBytes(path_), before);
  // The one entry is the preferences file itself; a second would be a leftover temporary file.
  EXPECT_EQ(initest::EntryCount(folder_.Path()), 1u);
}

TEST_F(ProfileFileTest, WriteIntoAnUnwritableFolderFails) {
  if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the super-user";
  const std::string before = "[S]\r\nK=1\r\n";
  WriteBytes(path_, before);
  // Files in the folder can still be opened but none can be created, and VARNOQAX.INI itself stays
  // writable. The write has to fail all the same, since it goes through a new temporary file.
  std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_EQ(file_.WriteIniValue("S", "K", "2"), 0);
  // Needed before the folder can be emptied and removed. The check above is an EXPECT, so this
  // line runs even when it fails.
  std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadBytes(path_), before);
}

TEST_F(ProfileFileTest, WriteIntoAMissingFolderFails) {
  ProfileFile nowhere(folder_.File("missing/VARNOQAX.INI"));
  // Write does not create missing parent folders; it fails and leaves the disk as it was.
  EXPECT_FALSE(nowhere.Write("S", "K", "v"));
  EXPECT_FALSE(std::filesystem::exists(folder_.File("missing")));
}

TEST_F(ProfileFileTest, AFolderInPlaceOfTheFileIsNeitherReadNorReplaced) {
  std::filesystem::create_directory(path_);
  EXPECT_EQ(file_.Read("S", "K"), std::nullopt);
  EXPECT_FALSE(file_.Write("S", "K", "v"));
  EXPECT_TRUE(std::filesystem::is_directory(path_));
  EXPECT_EQ(initest::EntryCount(folder_.Path()), 1u);
}

// A rewrite replaces the file, and replacing path_ itself would turn the link into a plain file
// and leave real.ini with K=1. The new content must land on the link's target.
TEST_F(ProfileFileTest, AWriteThroughALinkKeepsTheLink) {
  const std::string real = folder_.File("real.ini");
  WriteBytes(real, "[S]\r\nK=1\r\n");
  std::filesystem::create_symlink(real, path_);
  ASSERT_TRUE(file_.Write("S", "K", "2"));
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  EXPECT_EQ(ReadBytes(real), "[S]\r\nK=2\r\n");
}

TEST(ParseIniBooleanTest, WordsAndNumbers) {
  struct Case {
    const char* text;
    std::optional<bool> expected;
  };
  // The words match in any case after trimming; otherwise the whole text must be one number, and
  // anything but zero is true. So "0e5" is false, while "1x", "1 2" and "1e" (an exponent without
  // digits) are no numbers. nullopt means neither true nor false, which lets a caller tell "yes"
  // or an empty text from a real false.
  const Case cases[] = {
      {"True", true},        {"FALSE", false},     {"tRuE", true},
      {" false ", false},    {"0", false},         {"-1", true},
      {"1", true},           {"0.0", false},       {"2.5", true},
      {".5", true},          {"+0", false},        {"1e3", true},
      {"0e5", false},        {"", std::nullopt},   {"yes", std::nullopt},
      {"T", std::nullopt},   {"1x", std::nullopt}, {"-", std::nullopt},
      {".", std::nullopt},   {"1e", std::nullopt}, {"Truex", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseIniBoolean(c.text), c.expected) << "'" << c.text << "'";
  }
}

}  // namespace
}  // namespace platform::ini
