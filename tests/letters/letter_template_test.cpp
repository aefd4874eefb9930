// The letter template file: its bytes, reading them back, the four failures and their messages,
// and the splitting of a chosen path.
#include "letters/letter_template.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "letters/letter_test_support.h"
#include "platform/basic/errors.h"
#include "support/test_program.h"

namespace varno {
namespace {

using testing::ReadBytes;

// Checks the letter template on disk: four margin lines, then the rich text, then a closing line
// break. Well-formed letters go out through WriteLetterTemplate and back through
// ReadLetterTemplate in a temporary folder, while malformed ones are handed to ParseLetterTemplate
// in memory. A failed read carries the step, the number and a description, and the message tests
// turn such a failure into the text and title shown to the user. The last test splits a path into
// its folder and its file name.
TEST(LetterTemplateFile, IsWrittenByteForByteAndReadsBackWithOneMoreLineBreak) {
  struct Case {
    LetterMargins margins;
    std::string rtf;
    std::string bytes;
  };
  // The second letter holds é as two UTF-8 bytes in memory and as the single byte E9 in the file.
  // Margins are written in their shortest form: 2 gives "2", and 0.8f gives "0.8" with no float
  // digits trailing.
  const Case cases[] = {
      {{1, 1, 1, 1}, "{\\rtf1 Dear <Business's Name>}", "1\r\n1\r\n1\r\n1\r\n{\\rtf1 Dear <Business's Name>}\r\n"},
      {{1.25f, 0.75f, 0.5f, 2},
       "{\\rtf1\\ansi\r\n\\par Caf\xC3\xA9}\r\n",
       "1.25\r\n0.75\r\n0.5\r\n2\r\n{\\rtf1\\ansi\r\n\\par Caf\xE9}\r\n\r\n"},
      {{0, 0.8f, 1.1f, 0}, "", "0\r\n0.8\r\n1.1\r\n0\r\n\r\n"},
  };
  testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    // The cases share one path, so a write must replace what was there. The third file is shorter
    // than the second, and leftover bytes would show.
    const std::filesystem::path path = folder.Path() / "letter.ctp";
    WriteLetterTemplate(path, c.margins, c.rtf);
    EXPECT_EQ(ReadBytes(path), c.bytes);
    EXPECT_EQ(LetterTemplateBytes(c.margins, c.rtf), c.bytes);

    const TemplateRead read = ReadLetterTemplate(path);
    EXPECT_FALSE(read.failure.has_value());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(read.margins[i], c.margins[i]) << i;
    // The break written after the text is read back as part of it, so even an empty letter returns
    // as one line break.
    EXPECT_EQ(read.rtf, c.rtf + "\r\n");
  }
}

TEST(LetterTemplateFile, ReadsMarginsWithAndWithoutLeadingZeroAndAnyLineEnd) {
  // The margin lines end in LF, CR and CRLF in turn. CRLF must count as one break, or an empty
  // line would be taken for the fourth margin. Spaces around the 2 are ignored. Inside the text a
  // lone LF comes back as CRLF, and the last line gains a break it did not have.
  const TemplateRead read = ParseLetterTemplate(".75\n0.75\r1.5\r\n 2 \r\n{\\rtf1 a\nb}");
  ASSERT_FALSE(read.failure.has_value());
  EXPECT_EQ(read.margins[0], 0.75f);
  EXPECT_EQ(read.margins[1], 0.75f);
  EXPECT_EQ(read.margins[2], 1.5f);
  EXPECT_EQ(read.margins[3], 2.0f);
  EXPECT_EQ(read.rtf, "{\\rtf1 a\r\nb}\r\n");
}

TEST(LetterTemplateFile, ReadFailuresEmptyTheTextAndKeepTheMarginsReadBefore) {
  struct Case {
    const char* name;
    std::string bytes;
    // How many margins, from the first on, hold a value afterwards. Reading stops at the first bad
    // line: with 1, 1, x, 1 the count is 2, and the fourth margin stays empty although its line is
    // a number.
    int marginsRead;
    int number;  // 0: no failure
  };
  // A file that ends right after its margins is a valid letter without text. The cut letters have
  // four good margins but more opening than closing braces: the first opens two groups and closes
  // one.
  const Case cases[] = {
      {"four margin lines only", "1\r\n2\r\n3\r\n4\r\n", 4, 0},
      {"first line not a number", "wide\r\n1\r\n1\r\n1\r\n{\\rtf1 x}\r\n", 0, platform::kErrTypeMismatch},
      {"third line not a number", "1\r\n1\r\nx\r\n1\r\n{\\rtf1 x}\r\n", 2, platform::kErrTypeMismatch},
      {"fewer than four lines", "1\r\n2\r\n", 2, platform::kErrInputPastEnd},
      {"empty file", "", 0, platform::kErrInputPastEnd},
      // A letter whose rich text ends before its groups close was cut off: not half a letter.
      {"groups that do not close", "1\r\n1\r\n1\r\n1\r\n{\\rtf1 {\\b Dear client,}\\par\r\n", 4,
       platform::kErrInputPastEnd},
      {"a group cut inside a word", "1\r\n1\r\n1\r\n1\r\n{\\rtf1 Dear cli", 4, platform::kErrInputPastEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TemplateRead read = ParseLetterTemplate(c.bytes);
    EXPECT_EQ(read.rtf, "");
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(read.margins[static_cast<std::size_t>(i)].has_value(), i < c.marginsRead) << i;
    }
    if (c.number == 0) {
      EXPECT_FALSE(read.failure.has_value());
    } else {
      ASSERT_TRUE(read.failure.has_value());
      EXPECT_EQ(read.failure->step, TemplateStep::kRead);
      EXPECT_EQ(read.failure->number, c.number);
    }
  }
}

TEST(LetterTemplateFile, FileErrorsAreOpenAndReadFailures) {
  testing::TempFolder folder;
  struct Case {
    std::filesystem::path path;
    TemplateStep step;
    int number;
    std::string description;
  };
  // A folder is refused when it is opened, with a text that names it and says why.
  const Case cases[] = {
      {folder.Path() / "missing.ctp", TemplateStep::kOpen, platform::kErrFileNotFound,
       platform::ErrorText(platform::kErrFileNotFound)},
      {folder.Path() / "no folder" / "missing.ctp", TemplateStep::kOpen, platform::kErrPathNotFound,
       platform::ErrorText(platform::kErrPathNotFound)},
      {folder.Path(), TemplateStep::kOpen, platform::kErrPathFileAccess,
       folder.Path().string() + " is not a regular file (a folder, a device or a pipe)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    const TemplateRead read = ReadLetterTemplate(c.path);
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.failure->step, c.step);
    EXPECT_EQ(read.failure->number, c.number);
    EXPECT_EQ(read.failure->description, c.description);
    EXPECT_EQ(read.rtf, "");
  }
}

// A process out of file handles has, in the terms of the message, no free file number.
TEST(LetterTemplateFile, NoFileHandleLeftIsNoFreeFileNumber) {
  testing::TempFolder folder;
  // Written before the handles run out, since creating the file needs one itself.
  const std::filesystem::path path = folder.Write("letter.ctp", "1\r\n1\r\n1\r\n1\r\n{\\rtf1 x}\r\n");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  std::vector<int> held;
  // Just the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again afterwards.
  rlimit low = saved;
  low.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  // Opens until the system refuses. The limit of 64 keeps this loop short.
  for (int fd = open("/dev/null", O_RDONLY); fd >= 0; fd = open("/dev/null", O_RDONLY)) held.push_back(fd);
  const TemplateRead read = ReadLetterTemplate(path);
  // The handles are closed and the limit is restored before the result is checked: a failed ASSERT
  // leaves the test at once, and later tests in this process would find no handle.
  for (int fd : held) close(fd);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
  ASSERT_TRUE(read.failure.has_value());
  EXPECT_EQ(read.failure->step, TemplateStep::kNoFreeFile);
  EXPECT_EQ(read.failure->number, platform::kErrTooManyFiles);
}

TEST(LetterTemplateFile, EachFailureHasItsMessageAndTitle) {
  const std::string path = "/letters/FORMLET1.ctp";
  struct Case {
    TemplateStep step;
    int number;
    const char* text;
    const char* title;
  };
  // The first three steps report that no letter was loaded. A failure on closing comes after the
  // text has been read, so its message is a warning and says the letter is there.
  const Case cases[] = {
      {TemplateStep::kNoFreeFile, 67,
       "Error 67 occurred preparing to open file /letters/FORMLET1.ctp\nToo many files\n\n"
       "This error occurred while preparing to open the file containing the form letter. Possibly not enough files "
       "specified in the CONFIG.SYS \"Files=\" entry.\n\nAs a result of this error, no form letter was loaded.",
       "No Free File Numbers Available in the System"},
      {TemplateStep::kOpen, 53,
       "Error 53 occurred opening file /letters/FORMLET1.ctp\nFile not found\n\n"
       "This error occurred while opening the file containing the form letter.\n\n"
       "As a result of this error, no form letter could be loaded.",
       "Open Failure"},
      {TemplateStep::kRead, 13,
       "Error 13 occurred reading file /letters/FORMLET1.ctp\nType mismatch\n\n"
       "This error occurred while reading the form letter from disk.\n\n"
       "As a result of this error, the form letter could not be loaded.",
       "Read Failure"},
      {TemplateStep::kClose, 57,
       "Error 57 occurred closing file /letters/FORMLET1.ctp\nDevice I/O error\n\n"
       "This error occurred while closing the file containing the form letter.\n\n"
       "The form letter WAS successfully loaded, though, so this is definitely a strange error.",
       "Close Failure (Warning)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The system's text comes trimmed.
    const TemplateFailure failure{c.step, c.number, " " + platform::ErrorText(c.number) + " "};
    EXPECT_EQ(TemplateFailureText(failure, path), c.text);
    EXPECT_EQ(TemplateFailureTitle(c.step), c.title);
  }
}

TEST(LetterTemplateFile, PathsSplitAtTheirLastSeparator) {
  struct Case {
    const char* path;
    const char* function;
    const char* result;
  };
  // A path that ends in a separator has an empty file name, and its folder comes back without that
  // separator. A function name other than the two known here, or an empty one, gives an empty
  // result instead of an error.
  const Case cases[] = {
      {"/home/preparer/letters/mine.ctp", "Directory", "/home/preparer/letters"},
      {"/home/preparer/letters/mine.ctp", "FileName", "mine.ctp"},
      {"/home/preparer/letters/", "FileName", ""},
      {"/home/preparer/letters/", "Directory", "/home/preparer/letters"},
      {"/home/preparer/letters/mine.ctp", "Extension", ""},
      {"/home/preparer/letters/mine.ctp", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParsePathWithFileName(c.path, c.function), c.result) << c.path << " " << c.function;
  }
}

}  // namespace
}  // namespace varno
