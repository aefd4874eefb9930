// The extension request and diversity addendum window as a user works it: the extension page in the
// browser, the identification taken from page 1, today's date, the department ID shown after a
// resize, the check boxes' keys, the tab order and the paragraphs its load writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corporate/sections/sections_fixture.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmSpecialInstructions.h"
#include "platform/ui/controls.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;
using platform::os::LaunchRecord;

// Keeps page 1 and the extension window at hand together, because several tests type on the first
// and look for the result in the second.
class ExtensionTest : public ShownSectionsTest {
 protected:
  void SetUp() override {
    ShownSectionsTest::SetUp();
    page1 = &frmPage1::Of(t.program());
    w = &Show<frmSpecialInstructions>(kExtensionsTab);
  }
  // Types page 1's identification as the user does there.
  void TypeOnPage1(const std::string& name, const std::string& fein, const std::string& id) {
    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper, not
    // the test that called it.
    t->MainWindow().SSTab1.UserSelectTab(0);
    for (auto [box, text] : {std::pair{&page1->txtNameOfBusiness, name}, std::pair{&page1->txtFedEmpIDNo, fein},
                             std::pair{&page1->txtDepartmentIDNumber, id}}) {
      // Emptied first so that the typed text replaces the old. With an empty argument the box
      // simply stays empty, which the second case of the page 1 test relies on.
      box->SetText("");
      ASSERT_TRUE(box->TypeText(text));
    }
    // Brings the extension tab back to the front, so the caller can go on working with w at once.
    w = &Show<frmSpecialInstructions>(kExtensionsTab);
  }

  // Neither pointer owns its window; SetUp fills both before a test body runs.
  frmPage1* page1 = nullptr;
  frmSpecialInstructions* w = nullptr;
};

TEST_F(ExtensionTest, ExtensionButtonOpensTheRequestPageOrReportsTheFailure) {
  const std::string address = t->Deployment.extensionRequestUrl;
  EXPECT_EQ(w->txtExtensionWebAddress.Text(), address);
  // The same click is tried with a launcher that succeeds and one that fails.
  for (bool opens : {true, false}) {
    SCOPED_TRACE(opens ? "opens" : "fails");
    // Forgets the launches of the previous round, so the count of one below belongs to this click
    // alone.
    t.launcher().Clear();
    t.launcher().SetResult(opens);
    // An answer is queued only for the failing round, the one in which a message box is due.
    if (!opens) t.dialogs().AnswerMsgBox(vbOK);
    const int boxes = t.dialogs().BoxCount();
    w->cmdHyperLinkToExtensionPage.UserClick();
    // Must hold before the first launch is read, since indexing an empty list is undefined.
    ASSERT_EQ(t.launcher().Launches().size(), 1u);
    EXPECT_EQ(t.launcher().Launches()[0].kind, LaunchRecord::Kind::kUrl);
    EXPECT_EQ(t.launcher().Launches()[0].target, address);
    // The count is compared with the one taken before the click: unchanged when the page opens,
    // one higher when it does not.
    ASSERT_EQ(t.dialogs().BoxCount(), boxes + (opens ? 0 : 1));
    if (!opens) {
      const auto& box = t.dialogs().LastBox();
      EXPECT_EQ(box.prompt, "Error accessing the internet, cut and paste URL to your favorate browser.");
      EXPECT_EQ(box.buttons, vbOKOnly);
      EXPECT_EQ(box.title, "Personal Property Tax - 2025");
    }
    // Opening the web page is no edit, whether it works or not.
    EXPECT_FALSE(t->Return().ReturnChanged);
  }
}

TEST_F(ExtensionTest, GetDataFromPage1CopiesTheIdentificationEmptyOrNot) {
  struct Case {
    std::string name, fein, id;
  };
  const Case cases[] = {{"Acme Widgets LLC", "521234567", "D12345678"}, {"", "", ""}};
  // Gives the first case something to overwrite. The second case then has to replace the copied
  // values with empty ones, so a copy that skipped empty fields would fail.
  ASSERT_TRUE(w->txtNameOfBusinessDiversity.TypeText("Typed before"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.empty() ? "empty page 1" : c.name);
    TypeOnPage1(c.name, c.fein, c.id);
    w->cmdGetDataFromPage1.UserClick();
    EXPECT_EQ(w->txtNameOfBusinessDiversity.Text(), c.name);
    EXPECT_EQ(w->txtFedEmpIDNoDiversity.Text(), c.fein);
    EXPECT_EQ(w->txtDepartmentIDNumberDiversity.Text(), c.id);
    EXPECT_TRUE(t->Return().ReturnChanged);
  }
}

TEST_F(ExtensionTest, GetTodaysDateFillsTheAffidavitDate) {
  // Leaves a half-filled date in the box, which the button must replace as a whole.
  ASSERT_TRUE(w->mskAffidavitDate.TypeText("0101"));
  // Typing has already marked the return as changed; clearing the mark makes the check below speak
  // for the button.
  t->Return().ReturnChanged = false;
  w->cmdGetTodaysDate.UserClick();
  EXPECT_EQ(w->mskAffidavitDate.Text(), "03/07/2025");
  EXPECT_TRUE(t->Return().ReturnChanged);
  // The affidavit's date is not checked: a date that is none stays as typed.
  w->mskAffidavitDate.SetText("");
  // Eight digits fill the mask with a month and a day that do not exist. Tab then leaves the box,
  // the moment at which a date check would step in.
  ASSERT_TRUE(w->mskAffidavitDate.TypeText("13452025"));
  ASSERT_TRUE(w->mskAffidavitDate.PressKey(vbKeyTab));
  EXPECT_EQ(w->mskAffidavitDate.Text(), "13/45/2025");
}

TEST_F(ExtensionTest, DepartmentIdFollowsPage1AtTheNextResize) {
  TypeOnPage1("Acme", "", "D00000001");
  // Remembered so that the next check can show that a change on page 1 alone does not reach this
  // window.
  const std::string before = w->txtDepartmentID.Text();
  page1->txtDepartmentIDNumber.SetText("D99999999");
  EXPECT_EQ(w->txtDepartmentID.Text(), before);
  // Scrolls away from the top first; otherwise the final check on the picture's position would
  // prove nothing.
  w->VScroll1.SetValue(3000);
  mdiMain& main = t->MainWindow();
  // Changes width and height while the corner stays put, so the resize is what refreshes the
  // department ID.
  main.Move(main.Left(), main.Top(), main.Width() + 300, main.Height() + 300);
  EXPECT_EQ(w->txtDepartmentID.Text(), "D99999999");
  // The resize shows the top of the page again.
  EXPECT_EQ(w->Picture1.Top(), 0);
}

TEST_F(ExtensionTest, CheckBoxesTickOnXAndToggleOnSpace) {
  struct Case {
    CheckBox* box;
    std::string keys;
    int value;
  };
  // The order matters, as the boxes keep their state between cases: chk12 is ticked by "xx" and
  // cleared by the space after it, and "q" leaves chkAlaska ticked by the space before it.
  const Case cases[] = {{&w->chkNone, "x", 1}, {&w->chkNone, "X", 1},   {&w->chk12, "xx", 1},
                        {&w->chk12, " ", 0},   {&w->chkAlaska, " ", 1}, {&w->chkAlaska, "q", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->Name() + " '" + c.keys + "'");
    t->Return().ReturnChanged = false;
    const int before = c.box->Value();
    ASSERT_TRUE(c.box->TypeText(c.keys));
    EXPECT_EQ(c.box->Value(), c.value);
    // The return counts as changed only if the value moved. "X" on the ticked chkNone leaves both
    // the value and the mark alone.
    EXPECT_EQ(t->Return().ReturnChanged, before != c.value);
  }
  // "None of the above" beside other communities is accepted.
  EXPECT_EQ(w->chkNone.Value(), 1);
  EXPECT_EQ(w->chkAlaska.Value(), 1);
}

TEST_F(ExtensionTest, DoubleQuoteInTheAffidavitDateIsFilteredLikeText) {
  // Queued before the key is typed, because the message box opens while the key is being handled.
  t.dialogs().AnswerMsgBox(vbOK);
  ASSERT_TRUE(w->mskAffidavitDate.TypeText("\""));
  EXPECT_EQ(t.dialogs().BoxCount(), 1);
  // rfind with position 0 can match only at the start, so this tests the beginning of the message
  // and leaves the rest open.
  EXPECT_EQ(t.dialogs().LastBox().prompt.rfind("Sorry we cannot allow double quotes.", 0), 0u);
  // The empty mask shows that the quote was dropped and no position was used up.
  EXPECT_EQ(w->mskAffidavitDate.Text(), "__/__/____");
}

TEST_F(ExtensionTest, TabPassesOverTheParagraphsToTheAffidavitButtons) {
  ASSERT_TRUE(w->mskAffidavitDate.UserFocus());
  ASSERT_TRUE(w->mskAffidavitDate.PressKey(vbKeyTab));
  EXPECT_TRUE(w->cmdGetDataFromPage1.HasFocus());
  // Moving the focus also scrolls the page to the affidavit part, where the button is.
  EXPECT_EQ(w->VScroll1.Value(), frmSpecialInstructions::kAffidavitScroll);
  ASSERT_TRUE(w->cmdGetDataFromPage1.PressKey(vbKeyTab));
  EXPECT_TRUE(w->cmdGetTodaysDate.HasFocus());
  ASSERT_TRUE(w->cmdGetTodaysDate.PressKey(vbKeyTab));
  EXPECT_TRUE(w->txtExtensionWebAddress.HasFocus());
  // From the last button Tab goes round to the web address, and the page scrolls back to its top.
  EXPECT_EQ(w->VScroll1.Value(), 0);
}

TEST_F(ExtensionTest, ParagraphsCarryTheirTextsAndLooks) {
  struct Case {
    RichTextBox* box;
    std::string text;
    double size;
    bool underline;
  };
  // Addresses and phone numbers are taken from the program's settings, so the expected texts
  // follow when those change.
  const DeploymentSettings& d = t->Deployment;
  // Every run is bold and left-aligned, in 8 points but for the three headings.
  const Case cases[] = {
      {&w->RichTextBoxSpecialInstructionsParagraph1, "Instructions:", 8, true},
      {&w->RichTextBoxSpecialInstructionsParagraph1, "  If you are required to attach a Corporate Diversity Addendum",
       8, false},
      {&w->RichTextBoxSpecialInstructionsParagraph1, ".07.\r\n\r\nI.  A response to Item I is required.", 8, false},
      {&w->RichTextBoxSpecialInstructionsParagraph2,
       "Note that references to underrepresented communities refers to communities listed in Item I above.", 8, true},
      {&w->RichTextBoxSpecialInstructionsParagraph2, "  Select all that apply.", 8, false},
      {&w->RichTextBoxSpecialInstructionsParagraph3, "Only entities that meet at least 33% (4)", 8, false},
      {&w->RichTextBoxSpecialInstructionsParagraph4,
       "UNDER PENALTIES OF PERJURY,  I declare that I have examined this Corporate Diversity Addendum", 8, false},
      {&w->RichTextBoxSpecialInstructionsParagraph5, "Penalties for Submitting False Information.", 10, true},
      {&w->RichTextBoxSpecialInstructionsParagraph5,
       "\r\nIf information provided by the entity in this form or by other means is materially false", 8, false},
      {&w->RichTextBoxSpecialInstructionsParagraph5, "See COMAR 24.01.07.\r\n\r\n", 8, false},
      {&w->RichTextBoxSpecialInstructionsParagraph5, "Submission Instructions.", 10, true},
      {&w->RichTextBoxSpecialInstructionsParagraph5, "Taxation, " + d.agencyPostalBoxAddress + ". The Addendum ", 8,
       false},
      {&w->RichTextBoxSpecialInstructionsParagraph5, "must", 8, true},
      {&w->RichTextBoxSpecialInstructionsParagraph5, "Additional Resources.", 10, true},
      {&w->RichTextBoxSpecialInstructionsParagraph5, "*  Varevava Department of Commerce:  ", 8, false},
      {&w->RichTextBoxSpecialInstructionsParagraph5, d.commerceEmail, 8, true},
      {&w->RichTextBoxSpecialInstructionsParagraph5, "*  General Questions: " + d.agencyGeneralPhone + " | ", 8, false},
      {&w->RichTextBoxSpecialInstructionsParagraph5, d.agencyCustomerServiceEmail, 8, true},
      {&w->RichTextBoxSpecialInstructionsParagraph5,
       "*  Personal Property Return Questions: " + d.agencyPersonalPropertyPhone + " | ", 8, false},
  };
  // Each case describes one run, a stretch of text with a single look. That is why "must" stands
  // alone: its underline sets it off from the sentence around it.
  for (const Case& c : cases) ExpectRun(*c.box, {c.text, rtfLeft, c.size, c.underline});
  // The last line ends with the personal-property e-mail address.
  EXPECT_TRUE(EndsWith(w->RichTextBoxSpecialInstructionsParagraph5.Text(), " | " + d.agencyEmailAddress));
}

}  // namespace
}  // namespace varno::corporate
