// The developer-mode prompt behind page 1's "FORM 1" box: the access word from the program
// folder's settings, compared without regard to case, typed into a masked box, and never written
// into a return, the preferences file or any box.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "corporate/developer/developer_fixture.h"
#include "platform/basic/runtime.h"
#include "shell/main_window.h"

namespace varno::corporate {
namespace {

using developertest::DeveloperSettingsText;
using developertest::DeveloperTest;
using developertest::kTestWord;

struct PromptCase {
  const char* what;
  bool shownBefore;
  std::optional<std::string> answer;  // nothing: Cancel
  bool shownAfter;
};

const PromptCase kPromptCases[] = {
    {"the word as set", false, "marigold", true},
    {"the word in capitals", false, "MARIGOLD", true},
    {"the word in mixed case", false, "mARiGoLd", true},
    {"the word again while shown", true, "Marigold", true},
    {"another word hides the button", true, "tulip", false},
    {"the word with a blank after it", true, "marigold ", false},
    {"the start of the word", true, "marig", false},
    {"the word and more", true, "marigolds", false},
    {"an empty answer", true, "", false},
    {"Cancel while shown", true, std::nullopt, false},
    {"Cancel while hidden", false, std::nullopt, false},
    {"a wrong word while hidden", false, "rose", false},
};

TEST_F(DeveloperTest, PromptShowsTheButtonOnlyForTheAccessWordInAnyCase) {
  for (const PromptCase& c : kPromptCases) {
    SCOPED_TRACE(c.what);
    page1().cmdGenerateData.SetVisible(c.shownBefore);
    const int before = t.dialogs().BoxCount();
    Prompt(c.answer);
    ASSERT_EQ(t.dialogs().BoxCount(), before + 1);
    const auto& box = t.dialogs().LastBox();
    EXPECT_EQ(box.prompt, "How old are you:");
    EXPECT_EQ(box.title, "Input Required");
    EXPECT_EQ(box.defaultText, "");
    EXPECT_TRUE(box.masked);
    EXPECT_EQ(ButtonShown(), c.shownAfter);
  }
  // Neither answering nor showing the button is a change of the return.
  EXPECT_FALSE(p().Return().ReturnChanged);
}

// The accepted word opens the developer mode for the rest of the run: a later wrong answer hides
// the button again but does not close the mode.
TEST_F(DeveloperTest, AcceptedWordOpensTheDeveloperModeForTheRun) {
  struct Step {
    std::optional<std::string> answer;  // nothing: Cancel
    bool open;
  };
  const Step steps[] = {
      {std::nullopt, false},       {std::string("rose"), false}, {std::string("MARIGOLD"), true},
      {std::string("rose"), true}, {std::nullopt, true},
  };
  EXPECT_FALSE(p().DeveloperModeAccepted);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.answer.value_or("Cancel"));
    Prompt(s.answer);
    EXPECT_EQ(p().DeveloperModeAccepted, s.open);
  }
}

TEST_F(DeveloperTest, HiddenButtonCannotBeClickedAndNewReturnLeavesItAsItIs) {
  // Hidden, the button takes no click: no question about locations comes.
  page1().cmdGenerateData.UserClick();
  EXPECT_EQ(t.dialogs().BoxCount(), 0);

  Prompt(std::string("MariGold"));
  ASSERT_TRUE(ButtonShown());
  p().MainWindow().mnuNew_Click();
  EXPECT_TRUE(ButtonShown());
}

// Without a settings file there is no word, and nothing opens the mode: not the empty answer a
// missing word would equal, not a Cancel, not any word.
TEST(DeveloperPromptWithoutSettings, NoAnswerOpensTheMode) {
  varno::testing::TestProgram t;
  t.Start();
  frmPage1& page = frmPage1::Of(t.program());
  EXPECT_TRUE(t->Developer.accessWord.empty());
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>(""), std::optional<std::string>(), std::optional<std::string>(kTestWord)}) {
    if (answer) {
      t.dialogs().AnswerInputBox(*answer);
    } else {
      t.dialogs().CancelInputBox();
    }
    page.form1.frame.UserDblClick();
    EXPECT_FALSE(page.cmdGenerateData.Visible());
  }
  EXPECT_TRUE(t.dialogs().Unexpected().empty());
  EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
}

TEST(DeveloperSettingsTest, AcceptsTheWordWithoutRegardToCaseAndNothingWithoutAWord) {
  struct Case {
    const char* word;
    const char* answer;
    bool accepted;
  };
  const Case cases[] = {
      {"marigold", "marigold", true},
      {"marigold", "MARIGOLD", true},
      {"MariGold", "marigOLD", true},
      {"marigold", "marigol", false},
      {"marigold", " marigold", false},
      {"marigold", "", false},
      {"", "", false},
      {"", "marigold", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " / " + c.answer);
    EXPECT_EQ(DeveloperSettings{c.word}.Accepts(c.answer), c.accepted);
  }
}

TEST(DeveloperSettingsTest, ReadsTheWordFromTheProgramFolder) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nothing: no file
    const char* word;
  };
  const Case cases[] = {
      {"no file", std::nullopt, ""},
      {"the word", DeveloperSettingsText("Lavender"), "Lavender"},
      {"blanks around the word", std::string("[DEVELOPER]\nACCESSWORD=  lavender  \n"), "lavender"},
      {"another section", std::string("[PELVAR2025]\nACCESSWORD=lavender\n"), ""},
      {"no value", std::string("[DEVELOPER]\nACCESSWORD=\n"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    varno::testing::TempFolder folder;
    if (c.file) folder.Write(kDeveloperSettingsFile, *c.file);
    EXPECT_EQ(ReadDeveloperSettings(folder.Str() + "/").accessWord, c.word);
  }
}

// The delivered settings file holds a word of eight letters.
TEST(DeveloperSettingsTest, DeliveredFileHoldsAnEightLetterWord) {
  const std::string word = ReadDeveloperSettings(std::string(VARNO_SOURCE_DIR) + "/data/").accessWord;
  ASSERT_EQ(word.size(), 8u);
  for (char ch : word) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch))) << word;
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The word is neither shown in a box nor written into the return file or the preferences file.
TEST_F(DeveloperTest, AccessWordIsWrittenNowhere) {
  Generate(std::string("1"));
  const std::string path = (t.programFolder().Path() / "sample.C25").string();
  ASSERT_TRUE(t->SaveReturn(path));
  p().AddRecentFile(path);
  const std::string word = platform::vb::UCase(kTestWord);
  for (const std::string& text : {FileText(path), t.PreferencesText()}) {
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(platform::vb::UCase(text).find(word), std::string::npos);
  }
  for (const auto& box : t.dialogs().Boxes()) {
    for (const std::string& shown : {box.prompt, box.title, box.defaultText}) {
      EXPECT_EQ(platform::vb::UCase(shown).find(word), std::string::npos) << shown;
    }
  }
  for (const auto* control : page1().Controls()) {
    EXPECT_EQ(platform::vb::UCase(control->DisplayText()).find(word), std::string::npos) << control->Name();
  }
}

}  // namespace
}  // namespace varno::corporate
