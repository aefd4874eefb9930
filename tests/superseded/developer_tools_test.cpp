// The developers' tools: the test buttons' save-clear-reopen passes (numbered copies only in the
// chosen folder, never over a file without asking, stopping at the first failed write), the read
// trace and its window, the location dump, and the two procedures nothing calls.
#include "superseded/developer_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "individual/windows/frmPage1.h"
#include "platform/basic/value.h"
#include "platform/ui/dialogs.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "superseded/developer_pages.h"
#include "superseded/developer_viewers.h"
#include "support/program_test.h"
#include "support/test_mirest.h"

namespace varno::superseded {
namespace {

using platform::Value;
using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;
using testing::TempFolder;

// The names of the files in a folder.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  // The names go into a set because a directory iterator gives no fixed order. Subfolders are
  // listed like files, which the failed-write test relies on.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Runs a corporate program with scripted dialogs. The answers for a click must be queued before
// it, in the order in which the boxes come up. The tests of the read trace, the location dump and
// the uncalled procedures use this fixture too.
class TestButtonsTest : public testing::ProgramTest {
 protected:
  Program& p() { return t.program(); }
  // The cast is to a reference, so it throws std::bad_cast if the program built its page 1 from
  // any class but the developers' one.
  DeveloperCorporatePage1& page1() { return dynamic_cast<DeveloperCorporatePage1&>(corporate::frmPage1::Of(p())); }
  platform::ui::CommandButton& button(int index) { return page1().cmdTestIO(index); }
  // A developer reveals the button and clicks it.
  void Click(int index) {
    // Both buttons start hidden, so the click has to be preceded by showing the button.
    button(index).SetVisible(true);
    button(index).UserClick();
  }

  // A return with a name, so that a file read back can be told from a cleared return.
  void FillReturn() { corporate::frmPage1::Of(p()).txtNameOfBusiness.SetText("Harbor Tools"); }

  // Answers the two boxes of Create Files in their order, the count first and then the save
  // dialog. They are therefore Boxes()[0] and Boxes()[1], and a question about replacing a file
  // comes at index 2.
  void CreateFiles(const std::string& count, const std::filesystem::path& chosen) {
    t.dialogs().AnswerInputBox(count);
    t.dialogs().AnswerSave(chosen.string());
    Click(kCreateFilesButton);
  }

  TempFolder folder;
};

TEST_F(TestButtonsTest, TheButtonsAreOnPage1AndHidden) {
  EXPECT_EQ(button(kTestIoButton).Caption(), "TestIO");
  EXPECT_EQ(button(kCreateFilesButton).Caption(), "Create Files");
  EXPECT_FALSE(button(kTestIoButton).Visible());
  EXPECT_FALSE(button(kCreateFilesButton).Visible());
  EXPECT_FALSE(page1().cmdSeeReadData.Visible());
  EXPECT_FALSE(page1().cmdSeeReadData.Enabled());
}

TEST_F(TestButtonsTest, CreateFilesWritesNumberedCopiesBesideTheChosenFileAndReopensTheLast) {
  FillReturn();
  CreateFiles("3", folder.Path() / "base.C25");
  // The numbers pile up because each pass names its copy after the file of the pass before: pass 1
  // turns base into base1, pass 2 turns base1 into base12, and pass 3 turns base12 into base123.
  EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{"base1.C25", "base12.C25", "base123.C25"}));
  EXPECT_EQ(button(kCreateFilesButton).Caption(), "Create Files 3");
  // The path is that of the last copy, and the name typed before the passes is back in its box.
  // Since each pass clears the return, the name can only have come from reading the file.
  EXPECT_EQ(p().Return().CurrentReturnPath, (folder.Path() / "base123.C25").string());
  EXPECT_EQ(corporate::frmPage1::Of(p()).txtNameOfBusiness.Text(), "Harbor Tools");
  EXPECT_FALSE(p().Return().ReturnChanged);
  EXPECT_EQ(p().MainWindow().CMDialog1.FileName, "");
  const platform::ui::RecordedBox& save = t.dialogs().Boxes()[1];
  EXPECT_EQ(save.state.DefaultExt, "C25");
  EXPECT_EQ(save.state.Filter, "Company Files (C25)|*.C25|All Files (*.*)|*.*");
  EXPECT_EQ(save.state.Flags, 34822);
}

TEST_F(TestButtonsTest, CreateFilesMakesAtMostTenFiles) {
  // The count is cut to 10 rather than refused. The caption carries the last pass made, so it ends
  // in 10 and not in the 25 that was asked for.
  CreateFiles("25", folder.Path() / "b.C25");
  EXPECT_EQ(FilesIn(folder.Path()).size(), 10u);
  EXPECT_EQ(button(kCreateFilesButton).Caption(), "Create Files 10");
}

// The folder's name has a dot and the file none: the number goes into the file's own name.
TEST_F(TestButtonsTest, NumberedCopiesStayInTheChosenFolder) {
  struct Case {
    std::string path;
    int pass;
    std::string copy;
  };
  // The number goes before the last dot of the file's own name, as x.y.C25 becomes x.y4.C25. A dot
  // in a folder's name does not count: in returns.2025/base the name has no extension, so the
  // number goes at the end.
  const Case cases[] = {
      {"/tmp/returns.2025/base.C25", 1, "/tmp/returns.2025/base1.C25"},
      {"/tmp/returns.2025/base1.C25", 2, "/tmp/returns.2025/base12.C25"},
      {"/tmp/returns.2025/base", 3, "/tmp/returns.2025/base3"},
      {"/tmp/a.b.c/x.y.C25", 4, "/tmp/a.b.c/x.y4.C25"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberedCopyName(c.path, c.pass), c.copy) << c.path;
}

TEST_F(TestButtonsTest, AnExistingCopyIsReplacedOnlyAfterYes) {
  const std::filesystem::path kept = folder.Write("base1.C25", "keep me");
  // No has to come before Yes. It leaves "keep me" in the file for the second round, while Yes
  // overwrites it.
  for (int answer : {vbNo, vbYes}) {
    SCOPED_TRACE(answer == vbYes ? "Yes" : "No");
    // Reset drops the boxes of the previous round, so that index 2 is again the question after the
    // count and the save dialog.
    t.dialogs().Reset();
    // Two passes are asked for but one answer to the question is enough. After No there is no
    // second pass, and after Yes the second copy is base12.C25, which does not exist yet.
    t.dialogs().AnswerInputBox("2");
    t.dialogs().AnswerSave((folder.Path() / "base.C25").string());
    t.dialogs().AnswerMsgBox(answer);
    Click(kCreateFilesButton);
    const platform::ui::RecordedBox& question = t.dialogs().Boxes().at(2);
    EXPECT_EQ(question.prompt, kept.string() + " already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(question.title, "Create Files");
    // The second button, No, is the default, so pressing Enter without reading keeps the file.
    EXPECT_EQ(question.defaultButton, 2);
    std::ifstream in(kept);
    std::stringstream text;
    text << in.rdbuf();
    if (answer == vbNo) {
      EXPECT_EQ(text.str(), "keep me");
      EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"base1.C25"});
      // No pass was completed, so the caption gets no number.
      EXPECT_EQ(button(kCreateFilesButton).Caption(), "Create Files");
    } else {
      EXPECT_NE(text.str(), "keep me");
      EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{"base1.C25", "base12.C25"}));
    }
  }
}

// A copy that cannot be written ends the passes after the writer's own message.
TEST_F(TestButtonsTest, AFailedWriteStopsThePasses) {
  // A folder bearing the first copy's name counts as existing, so the question is asked, yet it
  // cannot be written as a file even after Yes. This makes the write fail without touching
  // permissions.
  std::filesystem::create_directory(folder.Path() / "base1.C25");
  t.dialogs().AnswerInputBox("3");
  t.dialogs().AnswerSave((folder.Path() / "base.C25").string());
  t.dialogs().AnswerMsgBox(vbYes);  // replace it
  t.dialogs().AnswerMsgBox(vbOK);   // the writer's failure
  Click(kCreateFilesButton);
  // The one name left is the folder itself. Had the passes gone on after the failure, a second
  // copy would stand beside it.
  EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"base1.C25"});
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "base1.C25"));
  EXPECT_EQ(button(kCreateFilesButton).Caption(), "Create Files");
}

TEST_F(TestButtonsTest, TestIoRewritesTheChosenFileAndPausesAtItsInterval) {
  struct Case {
    const char* pauseEvery;
    std::vector<std::string> pauses;
  };
  // Five passes are made in each case, with a pause after each multiple of the interval: 2 pauses
  // at passes 2 and 4, and 9 is never reached. An interval of 0 means no pauses and must not be
  // used as a divisor.
  const Case cases[] = {
      {"2", {"Interval Pause 2", "Interval Pause 4"}},
      {"0", {}},
      {"9", {}},
  };
  // The return is filled once for the three cases. The name lasts through 15 passes of saving,
  // clearing and reopening.
  FillReturn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pauseEvery);
    t.dialogs().Reset();
    t.dialogs().AnswerInputBox("5");
    t.dialogs().AnswerInputBox(c.pauseEvery);
    t.dialogs().AnswerSave((folder.Path() / "cycle.C25").string());
    for (std::size_t i = 0; i < c.pauses.size(); ++i) t.dialogs().AnswerMsgBox(vbOK);
    Click(kTestIoButton);
    std::vector<std::string> shown;
    // The input and save dialogs are recorded as well, so the message boxes are picked out. From
    // the second case on cycle.C25 already exists, and the exact match shows that this button
    // rewrites it without a question.
    for (const platform::ui::RecordedBox& box : t.dialogs().Boxes()) {
      if (box.kind == platform::ui::BoxKind::MsgBox) shown.push_back(box.prompt);
    }
    EXPECT_EQ(shown, c.pauses);
    EXPECT_EQ(button(kTestIoButton).Caption(), "TestIO 5");
    EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"cycle.C25"});
    EXPECT_EQ(corporate::frmPage1::Of(p()).txtNameOfBusiness.Text(), "Harbor Tools");
  }
}

TEST_F(TestButtonsTest, AnswersThatAreNoNumberOrACancelledDialogEndTheClick) {
  // The count is no number although the interval is a good one. TestIO tells of it in its caption,
  // whereas Create Files below ends with its caption unchanged.
  t.dialogs().AnswerInputBox("many");
  t.dialogs().AnswerInputBox("2");
  Click(kTestIoButton);
  EXPECT_EQ(button(kTestIoButton).Caption(), "TestIO Aborted");

  // An empty text is also what an input box gives when it is cancelled.
  t.dialogs().AnswerInputBox("");
  Click(kCreateFilesButton);
  EXPECT_EQ(button(kCreateFilesButton).Caption(), "Create Files");

  t.dialogs().AnswerInputBox("2");
  t.dialogs().CancelSave();
  Click(kCreateFilesButton);
  EXPECT_EQ(button(kCreateFilesButton).Caption(), "Create Files");
  EXPECT_TRUE(FilesIn(folder.Path()).empty());
}

// The individual edition's page 1 carries the same buttons; its files are individual returns.
TEST(IndividualTestButtons, CreateFilesWritesIndividualReturns) {
  // This test starts a program of its own instead of using the fixture, and so checks at its end
  // that no unscripted box came up.
  testing::TestMirest t;
  t.Start();
  TempFolder folder;
  auto& page1 = dynamic_cast<DeveloperIndividualPage1&>(individual::frmPage1::Of(t.program()));
  EXPECT_FALSE(page1.cmdTestIO(kCreateFilesButton).Visible());
  page1.cmdTestIO(kCreateFilesButton).SetVisible(true);
  t.dialogs().AnswerInputBox("2");
  t.dialogs().AnswerSave((folder.Path() / "person.I25").string());
  page1.cmdTestIO(kCreateFilesButton).UserClick();
  EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{"person1.I25", "person12.I25"}));
  EXPECT_EQ(t.dialogs().Boxes()[1].state.Filter, "Individual Files (I25)|*.I25|All Files (*.*)|*.*");
  EXPECT_TRUE(t.dialogs().Unexpected().empty());
}

// ---- The read trace ----

TEST_F(TestButtonsTest, TheReadTraceCollectsLinesShowsThemAndANewReturnEmptiesIt) {
  // An entry becomes "name = value" and a line break. An empty name adds a bare line break and
  // drops the value, which is why "ignored" is missing and a blank line stands before Rate.
  AppendReadTrace(p(), "txtNameOfBusiness", Value(std::string("Harbor Tools")));
  AppendReadTrace(p(), "", Value(std::string("ignored")));
  AppendReadTrace(p(), "Rate", Value(std::string("0.5")));
  EXPECT_EQ(p().Return().ReadTraceText, "txtNameOfBusiness = Harbor Tools\r\n\r\nRate = 0.5\r\n");
  // The button starts both hidden and disabled, so a click needs both states changed.
  page1().cmdSeeReadData.SetVisible(true);
  page1().cmdSeeReadData.SetEnabled(true);
  corporate::frmPage1::Of(p()).Show();
  page1().cmdSeeReadData.UserClick();
  frmReadData& window = frmReadData::Of(p());
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.Caption(), "Form for showing read data");
  EXPECT_EQ(window.RichTextBox1.Text(), p().Return().ReadTraceText);
  // Clearing the return empties the trace along with it. The call has to succeed first, or the
  // check after it would say nothing.
  ASSERT_TRUE(p().ClearReturn(false));
  EXPECT_EQ(p().Return().ReadTraceText, "");
}

// ---- The location dump ----

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  // Text after the last line break is not returned: "a\r\nb" gives just "a". The dump must
  // therefore end its closing line with a break for that line to be found.
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

TEST_F(TestButtonsTest, TheLocationDumpWritesEveryHeadingAndOneLinePerCell) {
  clsLocation& location = p().Return().ShownLocation();
  // The lines are copies, so the changes made to the location further down do not reach them. An
  // empty location already gives the full 325 lines, since blank cells are written too.
  const std::vector<std::string> empty = Lines(LocationDumpText(location));
  // Name and heading 3, page-1 values 12, cost grid 75, inventories 11, page break 4, question 5
  // 47, vehicles 16, livestock 7, question-8 grid 75, one-row grids 5 x 11, questions 6, schedules
  // 7, rates 7.
  EXPECT_EQ(empty.size(), 3u + 12 + 75 + 11 + 4 + 47 + 16 + 7 + 75 + 55 + 6 + 7 + 7);
  EXPECT_EQ(empty[0], "Original Location");
  EXPECT_EQ(empty[2], "Page 2 of 4 PPR Start ***********************");
  EXPECT_EQ(empty.back(), " that is all folks");

  location.LetCell("grdOriginalCost", 2, 2, Value(std::string("1,500")));
  location.LetCell("grdToolsMachineryEquipment", 1, 1, Value(std::string("Lathe")));
  location.LetCell("grdToolsMachinery", 3, 2, Value(std::string("700")));
  location.Let("txtNotePage5I", Value(std::string("see list")));
  const std::vector<std::string> lines = Lines(LocationDumpText(location));
  // Three heading lines and twelve page-1 values fill indexes 0 to 14, so the cost grid starts at
  // 15 and this is its second line.
  EXPECT_EQ(lines[16], "1,500");
  // The remaining lines are looked up wherever they stand, because their form is the point: a cell
  // with its position in front, a value followed by its row, and a note behind its schedule's
  // name.
  const std::set<std::string> all(lines.begin(), lines.end());
  for (const char* line : {"(1, 1) Lathe", "700, 3", "Schedule I - see list"}) EXPECT_TRUE(all.count(line)) << line;
}

TEST_F(TestButtonsTest, SeeLocationDataShowsTheShownLocationInTheBlankPage) {
  p().Return().ShownLocation().Let("txtPhysicalPropertyCity", Value(std::string("Port Ivel")));
  // The developers' page is registered under the name frmPage4, and the cast throws if another
  // class is found there.
  auto& page4 = dynamic_cast<DeveloperLocationPage2&>(p().Windows().Window("frmPage4"));
  page4.cmdSeeLocationData.SetVisible(true);
  page4.Show();
  page4.cmdSeeLocationData.UserClick();
  BlankPage& window = BlankPage::Of(p());
  EXPECT_EQ(window.Caption(), "Blank Page");
  EXPECT_EQ(window.WindowState(), platform::ui::vbMaximized);
  EXPECT_EQ(window.RichTextBox1.Text(), LocationDumpText(p().Return().ShownLocation()));
  EXPECT_NE(window.RichTextBox1.Text().find("Port Ivel"), std::string::npos);
}

// ---- Procedures nothing calls ----

TEST_F(TestButtonsTest, KoolAndTheOlderYesNoFilter) {
  t.dialogs().AnswerMsgBox(vbOK);
  ShowKool(p());
  EXPECT_EQ(t.dialogs().LastBox().prompt, "kool");
  struct Case {
    int key;
    const char* result;
    bool message;
  };
  // Y and q both give an empty result and are told apart by the message box alone. Space (32) and
  // Back Space (8) give three blanks, not an empty text.
  const Case cases[] = {{'Y', "", false}, {'n', "No", false}, {32, "   ", false}, {8, "   ", false}, {'q', "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    t.dialogs().Reset();
    // An answer is queued just for the key that brings up the message.
    if (c.message) t.dialogs().AnswerMsgBox(vbOK);
    EXPECT_EQ(FilterYesNoKeyOld(p(), c.key).ToText(), c.result);
    EXPECT_EQ(t.dialogs().BoxCount(), c.message ? 1 : 0);
    if (c.message) {
      EXPECT_EQ(t.dialogs().LastBox().prompt, "Please enter:\r\n\r\n Y or N or Press Space Bar or Back Space to Blank");
    }
  }
  p().ui().DeliverPendingKeys();
}

}  // namespace
}  // namespace varno::superseded
