// The client's letters travel in the return file: what the editor assigned is saved with the
// return and read back; the plain-text letter boxes of older versions keep their two items.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "letters/frmedit.h"
#include "letters/letter_test_support.h"
#include "letters/plain_letter_windows.h"
#include "platform/ui/controls.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno {
namespace {

using namespace platform::ui;
namespace fs = std::filesystem;

using testing::ReadBytes;

class LettersInReturnFile : public testing::ProgramTest {
 protected:
  void SetUp() override {
    const Edition& e = t->edition();
    t.programFolder().Write(e.preparerTemplate, "1\r\n1\r\n1\r\n1\r\n{\\rtf1\\ansi Dear client,\\par}\r\n");
    t.programFolder().Write(e.billingTemplate, "1\r\n1\r\n1\r\n1\r\n{\\rtf1\\ansi Amount due\\par}\r\n");
    t.Start();
  }
  frmedit& editor() { return frmedit::Of(t.program()); }

  // Types at the start of the shown letter, makes its first word bold and assigns it.
  void EditAndAssign(Menu mdiMain::*letters, const std::string& text) {
    (t->MainWindow().*letters).UserClick();
    RichTextBox& box = editor().RichTextBox1;
    box.SetSelStart(0);
    box.TypeText(text);
    box.SetSelStart(0);
    box.SetSelLength(static_cast<long>(text.find(' ')));
    box.UserClick();
    editor().mnuFormatBold.UserClick();
    editor().mnuFileAssign.UserClick();
    // Assigning keeps the edit mark, so closing asks; No keeps the assigned letter.
    t.dialogs().AnswerMsgBox(vbNo);
    editor().mnuFileClose.UserClick();
  }

  std::string SaveAs(const std::string& name) {
    std::string path = (t.programFolder().Path() / name).string();
    t.dialogs().AnswerSave(path);
    std::string chosen;
    EXPECT_TRUE(t->SaveReturnAs(chosen));
    return chosen;
  }
};

TEST_F(LettersInReturnFile, AssignedLettersAndMarginsAreSavedAndReadBack) {
  EditAndAssign(&mdiMain::mnuPreparerLetter, "Greetings from the office. ");
  editor().PreparerTopMargin = 1.25f;
  EditAndAssign(&mdiMain::mnuBillingLetter, "Statement enclosed. ");
  editor().BillingBottomMargin = 0.75f;
  EXPECT_TRUE(t->Return().ReturnChanged);
  const std::string preparer = editor().PreparerLetter;
  const std::string billing = editor().BillingLetter;
  ASSERT_NE(preparer.find("\\b Greetings"), std::string::npos) << preparer;
  ASSERT_NE(billing.find("\\b Statement"), std::string::npos) << billing;

  const std::string path = SaveAs("client.C25");
  ASSERT_TRUE(t->MakeNew());
  EXPECT_NE(editor().PreparerLetter, preparer);
  ASSERT_TRUE(t->OpenReturnFile(path));

  EXPECT_EQ(editor().PreparerLetter, preparer);
  EXPECT_EQ(editor().BillingLetter, billing);
  EXPECT_EQ(editor().PreparerTopMargin, 1.25f);
  EXPECT_EQ(editor().BillingBottomMargin, 0.75f);
  // Shown again, the preparer letter has its bold word.
  t->MainWindow().mnuPreparerLetter.UserClick();
  RichTextBox& box = editor().RichTextBox1;
  box.SetSelStart(0);
  box.SetSelLength(9);
  EXPECT_EQ(box.SelText(), "Greetings");
  EXPECT_EQ(box.SelBold(), true);
}

TEST_F(LettersInReturnFile, ThePlainTextLetterBoxesAreTheLastTwoLetterItems) {
  auto& preparerBox = t->Windows().WindowAs<frmPreparerLetter>("frmPreparerLetter").txtSetupBody1;
  auto& billingBox = t->Windows().WindowAs<frmBillingLetter>("frmBillingLetter").txtSetupBody1;
  EXPECT_EQ(preparerBox.Text(), "");
  const std::string empty = ReadBytes(SaveAs("empty.C25"));
  const std::string editorRtf = editor().RichTextBox1.TextRTF();
  EXPECT_NE(empty.find("\"" + editorRtf + "\"\r\n\"\"\r\n\"\"\r\n"), std::string::npos);

  preparerBox.SetText("An older preparer letter");
  billingBox.SetText("An older bill");
  const std::string filled = ReadBytes(SaveAs("filled.C25"));
  EXPECT_NE(filled.find("\"" + editorRtf + "\"\r\n\"An older preparer letter\"\r\n\"An older bill\"\r\n"),
            std::string::npos);
  // Clearing the return leaves them as they are.
  ASSERT_TRUE(t->MakeNew());
  EXPECT_EQ(t->Windows().WindowAs<frmPreparerLetter>("frmPreparerLetter").txtSetupBody1.Text(),
            "An older preparer letter");
}

}  // namespace
}  // namespace varno
