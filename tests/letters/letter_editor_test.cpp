// The letter editor driven through its controls, menus and toolbar as a user drives it: the
// templates it loads, showing a letter, formatting, the two views, the plain-text clipboard and
// undo, New, Save As, Assign and Open, printing, and closing, which only hides the window.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "letters/frmedit.h"
#include "letters/letter_template.h"
#include "letters/letter_test_support.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/controls.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"
#include "support/program_test.h"
#include "support/test_cupsd.h"

namespace varno {
namespace {

using namespace platform::ui;
namespace fs = std::filesystem;

// Sizes in RTF are half-points, so \fs24 is 12 points. The field in angle brackets is what the
// resolved view replaces.
const std::string kPreparerTemplate =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Dear client, your <Tax Year> return.\\par}";
// Names no font and holds another field, so the two letters cannot be mistaken for each other.
const std::string kBillingTemplate = "{\\rtf1\\ansi Your bill: <Charge Total>\\par}";

using testing::ReadBytes;

// Each test starts the program with two small known templates and then works the editor through
// its controls. Answers to dialogs are queued before the action that opens them.
class LetterEditor : public testing::ProgramTest {
 protected:
  // Both files are written before the start, because the editor reads them then. Four margin lines
  // come first, the left and the right one leading, and the letter follows. ".75" also covers a
  // number without a leading zero.
  void SetUp() override {
    const Edition& e = t->edition();
    t.programFolder().Write(e.preparerTemplate, "1\r\n1\r\n1\r\n1\r\n" + kPreparerTemplate + "\r\n");
    t.programFolder().Write(e.billingTemplate, "1.5\r\n.75\r\n1\r\n1\r\n" + kBillingTemplate + "\r\n");
    t.Start();
  }

  frmedit& editor() { return frmedit::Of(t.program()); }
  RichTextBox& box() { return editor().RichTextBox1; }
  // The main window's Letters > Preparer... as the user chooses it.
  frmedit& ShowPreparer() {
    // Goes through the main window's menu, because it is this command that puts the preparer
    // letter into the box.
    t->MainWindow().mnuPreparerLetter.UserClick();
    return editor();
  }
  // Selects the first occurrence of a word of the box.
  void SelectWord(const std::string& word) {
    // The search only finds the place and leaves the selection alone, so the selection is set by
    // hand. The click at the end lets the editor's buttons and lists take up its state.
    const long at = box().Find(word, 0, -1, rtfMatchCase + rtfNoHighlight);
    // A word that is not found gives a negative position. The fatal check leaves only this helper,
    // and the test goes on after it.
    ASSERT_GE(at, 0) << word;
    box().SetSelStart(at);
    box().SetSelLength(static_cast<long>(word.size()));
    box().UserClick();
  }
};

// ---- Start-up and the templates ----

TEST_F(LetterEditor, StartUpLoadsBothTemplatesIntoAHiddenEditor) {
  EXPECT_TRUE(t->Windows().IsWindowLoaded("frmedit"));
  EXPECT_FALSE(editor().Visible());
  // After the start the caption belongs to the billing letter, although both letters are held.
  EXPECT_EQ(editor().Caption(), "Billing Letter - " + t->edition().billingTemplate);
  // The line end after the last brace is part of the letter as it is held, which is why later
  // comparisons add it too.
  EXPECT_EQ(editor().PreparerLetter, kPreparerTemplate + "\r\n");
  EXPECT_EQ(editor().BillingLetter, kBillingTemplate + "\r\n");
  EXPECT_EQ(editor().BillingLeftMargin, 1.5f);
  EXPECT_EQ(editor().BillingRightMargin, 0.75f);
  EXPECT_EQ(editor().PreparerFileName, t->edition().preparerTemplate);
  EXPECT_EQ(fs::path(editor().PreparerDirectory), fs::path(t.programFolder().Str()));
  // Loading the templates counts neither as an edit of the letter nor as a change of the return.
  EXPECT_FALSE(editor().editchanged);
  EXPECT_FALSE(t->Return().ReturnChanged);
}

// Each case spoils only the preparer template. The billing letter must load all the same.
TEST_F(LetterEditor, TemplatesThatDoNotLoadGiveTheirMessageAndAnEmptyLetter) {
  const Edition& e = t->edition();
  struct Case {
    const char* name;
    std::string bytes;  // "-": no file
    std::string text;
    std::string title;
  };
  // The messages quote the full path, so the expected texts are built from it.
  const std::string path = (t.programFolder().Path() / e.preparerTemplate).string();
  // A missing file fails at opening with error 53. A first line that is no number fails at reading
  // with error 13, and a file that ends after two of its four margins with error 62.
  const Case cases[] = {
      {"missing", "-",
       "Error 53 occurred opening file " + path +
           "\nFile not found\n\nThis error occurred while opening the file containing the form letter.\n\n"
           "As a result of this error, no form letter could be loaded.",
       "Open Failure"},
      {"first line not a number", "one inch\r\n1\r\n1\r\n1\r\n{\\rtf1 x}\r\n",
       "Error 13 occurred reading file " + path +
           "\nType mismatch\n\nThis error occurred while reading the form letter from disk.\n\n"
           "As a result of this error, the form letter could not be loaded.",
       "Read Failure"},
      {"two lines", "1\r\n1\r\n",
       "Error 62 occurred reading file " + path +
           "\nInput past end of file\n\nThis error occurred while reading the form letter from disk.\n\n"
           "As a result of this error, the form letter could not be loaded.",
       "Read Failure"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file of the case before is removed, so that the "-" case really finds none.
    fs::remove(path);
    if (c.bytes != "-") t.programFolder().Write(e.preparerTemplate, c.bytes);
    // Forgets the earlier boxes, so that the count of one below belongs to this case.
    t.dialogs().Reset();
    t.dialogs().AnswerMsgBox(vbOK);
    // A new return reads the templates again, which spares a restart for each case.
    ASSERT_TRUE(t->MakeNew());
    ASSERT_EQ(t.dialogs().BoxCount(), 1);
    EXPECT_EQ(t.dialogs().LastBox().prompt, c.text);
    EXPECT_EQ(t.dialogs().LastBox().title, c.title);
    EXPECT_EQ(t.dialogs().LastBox().buttons, vbOKOnly);
    EXPECT_EQ(editor().PreparerLetter, "");
    EXPECT_EQ(editor().PreparerFileName, "");  // no template was read
    EXPECT_EQ(editor().BillingLetter, kBillingTemplate + "\r\n");
  }
  // Shown, the preparer letter's caption names no file.
  t.dialogs().Reset();
  ShowPreparer();
  EXPECT_EQ(editor().Caption(), "Preparer Letter - ");
}

// ---- Showing a letter ----

TEST_F(LetterEditor, LettersMenuShowsTheKindsLetterLaidOutToItsLineWidth) {
  frmedit& e = ShowPreparer();
  EXPECT_TRUE(e.Visible());
  EXPECT_EQ(e.Caption(), "Preparer Letter - " + t->edition().preparerTemplate);
  EXPECT_EQ(box().Text(), "Dear client, your <Tax Year> return.\r\n");
  // One-inch margins on an 8.5-inch page.
  EXPECT_EQ(box().Width(), 9360);
  // The window is 350 twips wider than the box. The billing letter below keeps the same
  // difference: 9350 - 9000 = 350.
  EXPECT_EQ(e.Width(), 9710);
  EXPECT_EQ(box().Left(), 100);
  EXPECT_EQ(e.PicRuler.Width(), box().Width());

  // The billing letter, 1.5 and 0.75 inches: 6.25 inches wide.
  t->MainWindow().mnuBillingLetter.UserClick();
  EXPECT_EQ(e.Caption(), "Billing Letter - " + t->edition().billingTemplate);
  EXPECT_EQ(box().Text(), "Your bill: <Charge Total>\r\n");
  // 6.25 inches at 1440 twips each are 9000. The preparer letter's 9360 are 6.5 inches.
  EXPECT_EQ(box().Width(), 9000);
  EXPECT_EQ(e.Width(), 9350);
  EXPECT_FALSE(e.editchanged);
  EXPECT_FALSE(t->Return().ReturnChanged);
}

// What is typed stays in the box until it is assigned or saved, so showing the other letter
// replaces it and the stored billing letter is untouched.
TEST_F(LetterEditor, ShowingTheOtherKindDropsUnassignedEditsWithoutAQuestion) {
  t->MainWindow().mnuBillingLetter.UserClick();
  box().SetSelStart(0);
  box().TypeText("Dear client. ");
  EXPECT_TRUE(editor().editchanged);
  ShowPreparer();
  EXPECT_EQ(box().Text(), "Dear client, your <Tax Year> return.\r\n");
  EXPECT_EQ(editor().BillingLetter, kBillingTemplate + "\r\n");
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

// ---- Formatting ----

TEST_F(LetterEditor, BoldItalicAndUnderlineSetTheSelectionAndShowTheirState) {
  // Pointers to members let one loop check the menu item, the toolbar button and the box's
  // attribute of each format.
  struct Case {
    Menu frmedit::*item;
    const char* button;
    std::optional<bool> (RichTextBox::*attribute)() const;
  };
  const Case cases[] = {
      {&frmedit::mnuFormatBold, "Bold", &RichTextBox::SelBold},
      {&frmedit::mnuFormatItalic, "Italic", &RichTextBox::SelItalic},
      {&frmedit::mnuFormatUnderline, "Underline", &RichTextBox::SelUnderline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    frmedit& e = ShowPreparer();
    SelectWord("client");
    (e.*c.item).UserClick();
    // The attribute is an optional value, and an empty one would fail this comparison too.
    EXPECT_EQ((box().*c.attribute)(), true);
    EXPECT_TRUE((e.*c.item).Checked());
    EXPECT_EQ(e.Toolbar1.Button(c.button).Value, 1);
    EXPECT_TRUE(e.editchanged);
    EXPECT_TRUE(t->Return().ReturnChanged);
    // The toolbar button runs the same command: off again.
    e.Toolbar1.UserClickButton(c.button);
    EXPECT_EQ((box().*c.attribute)(), false);
    EXPECT_FALSE((e.*c.item).Checked());
    EXPECT_EQ(e.Toolbar1.Button(c.button).Value, 0);
  }
}

TEST_F(LetterEditor, ABoldWordIsKeptInTheAssignedLetter) {
  frmedit& e = ShowPreparer();
  SelectWord("client");
  e.Toolbar1.UserClickButton("Bold");
  // Assign puts the box's text into the letter that is kept, without writing through a dialog
  // here, since the letter has a file name.
  e.mnuFileAssign.UserClick();
  EXPECT_NE(e.PreparerLetter.find("\\b client"), std::string::npos) << e.PreparerLetter;
  // CancelLetter is brought level with the assigned letter.
  EXPECT_EQ(e.CancelLetter, e.PreparerLetter);
  // A click into the box shows the selection's state.
  box().SetSelStart(1);
  box().UserClick();
  EXPECT_EQ(e.Toolbar1.Button("Bold").Value, 0);
  SelectWord("client");
  box().UserClick();
  EXPECT_EQ(e.Toolbar1.Button("Bold").Value, 1);
  EXPECT_TRUE(e.mnuFormatBold.Checked());
  EXPECT_EQ(e.cbofonts.Text(), "Arial");
  // The 12 points come from \fs24 in the template.
  EXPECT_EQ(e.cboFontSize.Text(), "12");
}

// Alignment belongs to the paragraph, so selecting one word is enough to change it.
TEST_F(LetterEditor, AlignmentAndBulletsApplyToTheParagraph) {
  frmedit& e = ShowPreparer();
  SelectWord("client");
  const struct {
    const char* key;
    int alignment;
  } aligns[] = {{"Center", rtfCenter}, {"Right", rtfRight}, {"Left", rtfLeft}};
  // Left comes last, so that it is a change back from Right and not merely the state at the start.
  for (const auto& a : aligns) {
    e.Toolbar1.UserClickButton(a.key);
    EXPECT_EQ(box().SelAlignment(), a.alignment) << a.key;
  }
  e.Toolbar1.UserClickButton("Bullets");
  EXPECT_EQ(box().SelBullet(), true);
  e.Toolbar1.UserClickButton("Bullets");
  EXPECT_EQ(box().SelBullet(), false);
  // Switching the bullets off also leaves no indent behind.
  EXPECT_EQ(box().SelIndent(), 0);
}

TEST_F(LetterEditor, FontListsApplyToTheSelection) {
  frmedit& e = ShowPreparer();
  ASSERT_GT(e.cboFontSize.ListCount(), 0);
  EXPECT_EQ(e.cboFontSize.List(0), "5");
  EXPECT_EQ(e.cboFontSize.List(e.cboFontSize.ListCount() - 1), "72");
  SelectWord("client");
  // The pick is made by list position, so the entry is looked up by its text first.
  e.cboFontSize.UserPick(e.cboFontSize.FindExact("18"));
  EXPECT_EQ(box().SelFontSize(), 18.0);
  // The list depends on the fonts of the machine, so this part runs only where Courier New is
  // offered.
  const int courier = e.cbofonts.FindExact("Courier New");
  if (courier >= 0) {
    e.cbofonts.UserPick(courier);
    EXPECT_EQ(box().SelFontName(), "Courier New");
  }
}

// The font lists show the font of the text at the caret, however the caret got there.
TEST_F(LetterEditor, TheFontListsFollowTheCaret) {
  frmedit& e = ShowPreparer();
  EXPECT_EQ(e.cbofonts.Text(), "Arial") << "the letter's own font, not the box's";
  EXPECT_EQ(e.cboFontSize.Text(), "12");
  // Three paragraphs, each with its own font and size: \fs24, \fs20 and \fs28 are 12, 10 and 14
  // points.
  box().SetTextRTF(
      "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}{\\f2 Courier New;}}"
      "\\f0\\fs24 first\\par\\f1\\fs20 second\\par\\f2\\fs28 third\\par}");
  const struct {
    const char* what;
    std::function<void()> move;
    const char* font;
    const char* size;
  } cases[] = {
      {"Down", [this] { box().PressKey(vbKeyDown); }, "Times New Roman", "10"},
      {"Down again", [this] { box().PressKey(vbKeyDown); }, "Courier New", "14"},
      {"Ctrl+Home", [this] { box().PressKey(vbKeyHome, vbCtrlMask); }, "Arial", "12"},
      {"a press in the second line", [this] { box().UserPressAt(9, false); }, "Times New Roman", "10"},
  };
  // Key presses need the focus in the box.
  box().UserFocus();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.move();
    EXPECT_EQ(e.cbofonts.Text(), c.font);
    EXPECT_EQ(e.cboFontSize.Text(), c.size);
  }
}

// The text front end's keys reach the letter as the desktop's do: typing lands on the fourth line.
TEST_F(LetterEditor, KeysMoveTheCaretBeforeTyping) {
  ShowPreparer();
  box().SetText("one\r\ntwo\r\nthree\r\nfour");
  box().UserFocus();
  // Three steps down from the first line reach the start of the fourth, so the typed text comes
  // before "four".
  for (int i = 0; i < 3; ++i) box().PressKey(vbKeyDown);
  box().TypeText("QQQ");
  EXPECT_EQ(box().Text(), "one\r\ntwo\r\nthree\r\nQQQfour");
}

// The ruler shows inches over the printer's line width and the caret paragraph's indents.
TEST_F(LetterEditor, TheRulerShowsItsScaleAndTheParagraphsIndents) {
  frmedit& e = ShowPreparer();
  const auto& surface = e.PicRuler.Surface();
  std::vector<std::string> figures;
  for (const auto* op : surface.TextOps()) figures.push_back(op->text);
  // Only whole inches get a figure: a line of 9360 twips, 6.5 inches, would show 1 to 6.
  const int inches = static_cast<int>(box().TargetLineWidth() / 1440);
  ASSERT_GT(inches, 0);
  ASSERT_EQ(figures.size(), static_cast<std::size_t>(inches));
  for (int i = 0; i < inches; ++i) EXPECT_EQ(figures[static_cast<std::size_t>(i)], std::to_string(i + 1));
  // Reads the ruler's boxes afresh on each call, because the marks must be compared before and
  // after the indent changes.
  auto markLefts = [&] {
    std::vector<double> lefts;
    for (const auto* op : e.PicRuler.Surface().OpsOfKind(platform::print::OpKind::Box)) lefts.push_back(op->x);
    return lefts;
  };
  const std::vector<double> before = markLefts();
  ASSERT_EQ(before.size(), 3u) << "first line, left and right indent";
  box().SetSelStart(0);
  // 720 twips are half an inch. The ruler must follow a change made directly on the box, without a
  // click.
  box().SetSelIndent(720);
  const std::vector<double> after = markLefts();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_DOUBLE_EQ(after[0] - before[0], 720) << "the first line moves with the left indent";
  EXPECT_DOUBLE_EQ(after[1] - before[1], 720);
  EXPECT_DOUBLE_EQ(after[2], before[2]) << "the right indent stays";
}

TEST_F(LetterEditor, ATypedDoubleQuoteBecomesAnApostrophe) {
  frmedit& e = ShowPreparer();
  box().SetSelStart(0);
  // Both quotes are typed under this one answer.
  t.dialogs().AnswerMsgBox(vbOK);  // the warning, once a run
  box().TypeText("\"A\"");
  EXPECT_EQ(box().Text().substr(0, 3), "'A'");
  EXPECT_TRUE(e.editchanged);
  EXPECT_TRUE(t->Return().ReturnChanged);
}

// ---- The two views ----

TEST_F(LetterEditor, ViewShowsTheResolvedLetterAndBringsTheTemplateBackExactly) {
  frmedit& e = ShowPreparer();
  // An unassigned format change makes the box differ from the stored letter. The way back from the
  // resolved view must bring back this state and not the stored one.
  SelectWord("client");
  e.mnuFormatItalic.UserClick();
  const std::string templateRtf = box().TextRTF();
  const bool changed = e.editchanged;

  // The same menu item switches in both directions.
  e.mnuEditorView.UserClick();
  EXPECT_TRUE(e.resolved);
  // The tax year takes the place of its field, while the template is kept aside for the way back.
  EXPECT_EQ(box().Text(), "Dear client, your 2025 return.\r\n");
  // Inserting and assigning are off in this view, so that resolved text cannot take the place of
  // the fields.
  EXPECT_FALSE(e.mnuEditorInsert.Enabled());
  EXPECT_FALSE(e.mnuFileAssign.Enabled());
  EXPECT_FALSE(e.Toolbar1.Button("Save").Enabled);
  EXPECT_NE(box().BackColor(), 0x80000005);
  // Switching the view is not an edit.
  EXPECT_EQ(e.editchanged, changed);

  e.mnuEditorView.UserClick();
  EXPECT_FALSE(e.resolved);
  EXPECT_EQ(box().TextRTF(), templateRtf);
  EXPECT_TRUE(e.mnuEditorInsert.Enabled());
  EXPECT_TRUE(e.mnuFileAssign.Enabled());
  EXPECT_TRUE(e.Toolbar1.Button("Save").Enabled);
  EXPECT_EQ(box().BackColor(), 0x80000005);
  // The letter kept with the return still holds its fields.
  EXPECT_NE(e.PreparerLetter.find("<Tax Year>"), std::string::npos);
}

TEST_F(LetterEditor, ShowingALetterFromTheResolvedViewShowsItsTemplateView) {
  frmedit& e = ShowPreparer();
  e.mnuEditorView.UserClick();
  // The billing letter is chosen while the preparer letter is still resolved. The editor must
  // leave that view first, or the new letter would appear with its commands disabled.
  t->MainWindow().mnuBillingLetter.UserClick();
  EXPECT_FALSE(e.resolved);
  EXPECT_TRUE(e.mnuEditorInsert.Enabled());
  EXPECT_EQ(box().Text(), "Your bill: <Charge Total>\r\n");
  // Going there and back must return the billing template, and not the preparer template kept from
  // the earlier switch.
  e.mnuEditorView.UserClick();
  e.mnuEditorView.UserClick();
  EXPECT_EQ(box().Text(), "Your bill: <Charge Total>\r\n");
}

TEST_F(LetterEditor, InsertFieldsMenuHoldsTheFieldsAndInsertsOnlyInTheTemplateView) {
  frmedit& e = ShowPreparer();
  // The menu's items are counted from 1, with the first field at index 1.
  ASSERT_EQ(e.mnuEditorInsertField.Count(), 26);
  EXPECT_EQ(e.mnuEditorInsertField(1).Caption(), "Business's Name");
  EXPECT_EQ(e.mnuEditorInsertField(22).Caption(), "Tax Due Date");
  box().SetSelStart(0);
  e.mnuEditorInsertField(1).UserClick();
  // Searching backwards from position 0 finds the text only at the very start, so this tests how
  // the letter begins.
  EXPECT_EQ(box().Text().rfind("<Business's Name>Dear", 0), 0u) << box().Text();
  e.mnuEditorView.UserClick();
  const std::string shown = box().Text();
  box().SetSelStart(0);
  // The click is sent although the menu is disabled in this view, and the text must stay as it
  // was.
  e.mnuEditorInsertField(22).UserClick();
  EXPECT_EQ(box().Text(), shown);
}

// The margins window can be reached by two menu items, so it appears in two of the cases.
TEST_F(LetterEditor, PageSetupMarginsAndFontsOpenTheirWindows) {
  struct Case {
    Menu frmedit::*item;
    const char* window;
  };
  const Case cases[] = {{&frmedit::mnuFilePageSetup, "frmMargins"},
                        {&frmedit::mnuFormatMargins, "frmMargins"},
                        {&frmedit::mnuFormatFonts, "frmFont"}};
  for (const Case& c : cases) {
    frmedit& e = ShowPreparer();
    (e.*c.item).UserClick();
    Form* window = t->Windows().FormByName(c.window);
    ASSERT_NE(window, nullptr) << c.window;
    EXPECT_TRUE(window->Visible()) << c.window;
    // Unloaded after each case, so that the next one cannot pass on a window left open.
    window->UnloadForm();
  }
}

// ---- Clipboard and undo ----

TEST_F(LetterEditor, CutCopyAndPasteUsePlainText) {
  frmedit& e = ShowPreparer();
  SelectWord("client");
  e.mnuFormatBold.UserClick();
  e.mnuEditCopy.UserClick();
  EXPECT_EQ(t->ui().Clipboard().GetText(), "client");
  SelectWord("client");
  // Cut runs from the toolbar and Copy from the menu, which covers both ways to the clipboard.
  e.Toolbar1.UserClickButton("Cut");
  EXPECT_EQ(t->ui().Clipboard().GetText(), "client");
  EXPECT_EQ(box().Text(), "Dear , your <Tax Year> return.\r\n");
  box().SetSelStart(0);
  e.mnuEditPaste.UserClick();
  EXPECT_EQ(box().Text(), "clientDear , your <Tax Year> return.\r\n");
  // The pasted word now stands first, so it is the one found. It takes the plain style of its new
  // place.
  SelectWord("client");
  EXPECT_EQ(box().SelBold(), false);
}

// Before a paste the editor keeps the letter's plain text, and Undo puts that text back. The
// wording returns but its formats do not.
TEST_F(LetterEditor, UndoAfterAPasteRestoresThePlainTextBeforeIt) {
  frmedit& e = ShowPreparer();
  SelectWord("client");
  e.mnuFormatBold.UserClick();
  t->ui().Clipboard().SetText("friend");
  // The paste replaces the selected "Dear", while the bold word stands elsewhere and would keep
  // its format if only the paste were taken back.
  SelectWord("Dear");
  e.Toolbar1.UserClickButton("Paste");
  EXPECT_EQ(box().Text(), "friend client, your <Tax Year> return.\r\n");
  e.mnuEditUndo.UserClick();
  EXPECT_EQ(box().Text(), "Dear client, your <Tax Year> return.\r\n");
  SelectWord("client");
  EXPECT_EQ(box().SelBold(), false);  // its formatting is gone with it
}

// With no cut or paste before it, there is no kept text to restore, so Undo takes back the last
// step, here the bold, and leaves the wording alone.
TEST_F(LetterEditor, UndoBeforeAnyCutOrPasteIsTheBoxsOwnUndo) {
  frmedit& e = ShowPreparer();
  SelectWord("client");
  e.mnuFormatBold.UserClick();
  e.mnuEditUndo.UserClick();
  SelectWord("client");
  EXPECT_EQ(box().SelBold(), false);
  EXPECT_EQ(box().Text(), "Dear client, your <Tax Year> return.\r\n");
}

TEST_F(LetterEditor, SelectAllSelectsTheWholeText) {
  frmedit& e = ShowPreparer();
  e.mnuEditSelectAll.UserClick();
  EXPECT_EQ(box().SelStart(), 0);
  // Compared with the whole text, so the final line end has to be selected too.
  EXPECT_EQ(box().SelText(), box().Text());
}

// ---- Closing ----

TEST_F(LetterEditor, ClosingOnlyHides) {
  frmedit& e = ShowPreparer();
  // False means that the close was not carried out: the window stays loaded and keeps its letters.
  EXPECT_FALSE(e.UserClose());
  EXPECT_FALSE(e.Visible());
  EXPECT_TRUE(t->Windows().IsWindowLoaded("frmedit"));
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
  // The same window shows again.
  EXPECT_EQ(&ShowPreparer(), &e);
}

// Runs for both letters, since each has its own menu item and its own stored text.
TEST_F(LetterEditor, ClosingAfterAnEditAnsweredNoRestoresTheLetterAsShown) {
  struct Case {
    Menu mdiMain::*letters;
    std::string frmedit::*letter;
    std::string kept;
  };
  const Case cases[] = {{&mdiMain::mnuPreparerLetter, &frmedit::PreparerLetter, kPreparerTemplate + "\r\n"},
                        {&mdiMain::mnuBillingLetter, &frmedit::BillingLetter, kBillingTemplate + "\r\n"}};
  for (const Case& c : cases) {
    (t->MainWindow().*c.letters).UserClick();
    frmedit& e = editor();
    box().SetSelStart(0);
    box().TypeText("Edited. ");
    // Closes from the resolved view on purpose: the question must still come, and the editor must
    // be back in the template view afterwards.
    e.mnuEditorView.UserClick();
    // No means that the typed text is given up and the letter stays as it was when shown.
    t.dialogs().AnswerMsgBox(vbNo);
    e.mnuFileClose.UserClick();
    EXPECT_EQ(t.dialogs().LastBox().prompt, "Letter has changed, do you want to save it as a Template?");
    EXPECT_EQ(t.dialogs().LastBox().title, "Letter Changed");
    EXPECT_EQ(t.dialogs().LastBox().buttons, vbYesNo);
    EXPECT_EQ(t.dialogs().LastBox().defaultButton, 1);
    EXPECT_FALSE(e.Visible());
    EXPECT_FALSE(e.resolved);
    EXPECT_FALSE(e.editchanged);
    // The stored letter still has its fields and nothing of the typed or the resolved text.
    EXPECT_EQ(e.*c.letter, c.kept);
  }
}

// ---- New, Save As, Assign, Open ----

TEST_F(LetterEditor, NewEmptiesTheLetterAndAssignThenAsksWhereToSave) {
  frmedit& e = ShowPreparer();
  // Nothing was edited, so New asks no question and empties the text and the file name together.
  e.mnuFileNew.UserClick();
  EXPECT_EQ(e.PreparerLetter, "");
  EXPECT_EQ(e.PreparerFileName, "");
  EXPECT_EQ(box().Text(), "");
  EXPECT_EQ(e.Caption(), "Preparer Letter - ");
  EXPECT_FALSE(e.editchanged);
  t.dialogs().CancelSave();
  // Without a file name the Save button cannot simply assign the letter, so it opens the save
  // dialog. Cancelling that leaves the stored letter empty.
  e.Toolbar1.UserClickButton("Save");
  EXPECT_EQ(t.dialogs().LastBox().kind, BoxKind::Save);
  EXPECT_EQ(t.dialogs().LastBox().state.Filter, "Template Files (*.ctp)|*.ctp");
  EXPECT_EQ(t.dialogs().LastBox().state.Flags, 34822);
  EXPECT_EQ(e.PreparerLetter, "");
}

// Yes leads on to the save dialog, which is cancelled here. New must then give up too, or the
// typed text would be lost.
TEST_F(LetterEditor, NewAfterAnEditAnsweredYesSavesAndKeepsTheLetter) {
  frmedit& e = ShowPreparer();
  box().SetSelStart(0);
  box().TypeText("Hello. ");
  // The answers are used in the order in which the boxes appear: first the question, then the save
  // dialog.
  t.dialogs().AnswerMsgBox(vbYes);
  t.dialogs().CancelSave();
  e.mnuFileNew.UserClick();
  // The question is the first box recorded, because the save dialog comes after it.
  EXPECT_EQ(t.dialogs().Boxes()[0].prompt, "Letter has changed, do you want to save it?");
  EXPECT_EQ(box().Text().rfind("Hello. Dear", 0), 0u);
}

TEST_F(LetterEditor, SaveAsWritesTheTemplateAndTheEditorFollowsTheFile) {
  frmedit& e = ShowPreparer();
  SelectWord("client");
  e.mnuFormatBold.UserClick();
  // Set directly on the editor, so that the file's first line differs from the other three.
  e.PreparerLeftMargin = 1.25f;
  const fs::path saved = t.programFolder().Path() / "bold.ctp";
  t.dialogs().AnswerSave(saved.string());
  e.mnuFileSaveAs.UserClick();
  const std::string rtf = box().TextRTF();
  // The file is the four margins, one to a line, and then the box's RTF with a line end.
  EXPECT_EQ(ReadBytes(saved), "1.25\r\n1\r\n1\r\n1\r\n" + rtf + "\r\n");
  EXPECT_EQ(e.PreparerFileName, "bold.ctp");
  EXPECT_EQ(e.PreparerDirectory, t.programFolder().Str());
  EXPECT_EQ(e.Caption(), "Preparer Letter - bold.ctp");
  // The stored letter matches what reading the file back would give, line end included.
  EXPECT_EQ(e.PreparerLetter, rtf + "\r\n");
  EXPECT_EQ(e.CancelLetter, e.PreparerLetter);
  // Saving settles the edit, so the New below asks nothing.
  EXPECT_FALSE(e.editchanged);

  // Opened again after New: the bold word is back.
  e.mnuFileNew.UserClick();
  t.dialogs().AnswerOpen(saved.string());
  e.mnuFileOpen.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().state.Filter, "Template Files (*.ctp)|*.ctp");
  EXPECT_EQ(t.dialogs().LastBox().state.Flags, 4);
  EXPECT_EQ(e.Caption(), "Preparer Letter - bold.ctp");
  SelectWord("client");
  EXPECT_EQ(box().SelBold(), true);
  // New and Open in turn show that the margin travels with the file.
  EXPECT_EQ(e.PreparerLeftMargin, 1.25f);
}

// A template cut off before its letter's groups close (a copy broken off, a disk that filled up) is
// said as a read failure, and the editor keeps the letter it had: its text, margins, file name,
// caption and edited state. The caption names a template only once one was read.
TEST_F(LetterEditor, ACutTemplateIsSaidAndTheEditorKeepsItsLetter) {
  frmedit& e = ShowPreparer();
  box().SetSelStart(0);
  box().TypeText("Edited. ");
  // Taken after the edit, so that the comparison below covers the unsaved typing as well.
  const std::string boxRtf = box().TextRTF();
  // Margins of 2 differ from the current ones, so a margin taken over from the cut file would
  // show.
  const std::string whole = "2\r\n2\r\n2\r\n2\r\n{\\rtf1\\ansi {\\b Dear client,}\\par The second half.\\par}\r\n";
  // The cut falls after the bold group has closed but before the outer one does, so the text looks
  // whole up to that point and only the missing brace gives it away.
  const fs::path cut = t.programFolder().Write("cut.ctp", whole.substr(0, whole.find("The second")));
  // Three boxes in their order: the question about the edit, the open dialog and the failure
  // message.
  t.dialogs().AnswerMsgBox(vbNo);  // "Letter has changed, do you want to save it?"
  t.dialogs().AnswerOpen(cut.string());
  t.dialogs().AnswerMsgBox(vbOK);
  e.mnuFileOpen.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().title, "Read Failure");
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "Error 62 occurred reading file " + cut.string() +
                "\nThe letter ends before its rich text does: the template is damaged or cut off.\n\nThis error "
                "occurred while reading the form letter from disk.\n\nAs a result of this error, the form letter "
                "could not be loaded.");
  // The answer No did not drop the edit, because no new letter could take its place.
  EXPECT_EQ(box().TextRTF(), boxRtf);
  EXPECT_EQ(e.PreparerLetter, kPreparerTemplate + "\r\n");
  EXPECT_EQ(e.PreparerFileName, t->edition().preparerTemplate);
  EXPECT_EQ(e.Caption(), "Preparer Letter - " + t->edition().preparerTemplate);
  EXPECT_EQ(e.PreparerLeftMargin, 1.0f);
  EXPECT_TRUE(e.editchanged);
  // The whole template opens.
  t.programFolder().Write("whole.ctp", whole);
  // The letter still counts as edited after the failure, so the question comes a second time.
  t.dialogs().AnswerMsgBox(vbNo);
  t.dialogs().AnswerOpen((t.programFolder().Path() / "whole.ctp").string());
  e.mnuFileOpen.UserClick();
  EXPECT_EQ(e.Caption(), "Preparer Letter - whole.ctp");
  EXPECT_EQ(e.PreparerLeftMargin, 2.0f);
  EXPECT_EQ(box().Text().rfind("Dear client,", 0), 0u);
}

// The billing letter has its own file pattern, *.ctb where the preparer letter has *.ctp.
TEST_F(LetterEditor, CancelledOpenChangesNothing) {
  t->MainWindow().mnuBillingLetter.UserClick();
  frmedit& e = editor();
  t.dialogs().CancelOpen();
  e.Toolbar1.UserClickButton("Open");
  EXPECT_EQ(t.dialogs().LastBox().state.Filter, "Template Files (*.ctb)|*.ctb");
  EXPECT_EQ(e.BillingLetter, kBillingTemplate + "\r\n");
  EXPECT_EQ(e.Caption(), "Billing Letter - " + t->edition().billingTemplate);
}

TEST_F(LetterEditor, AFailedSaveKeepsTheLetterInTheBox) {
  frmedit& e = ShowPreparer();
  box().SetSelStart(0);
  box().TypeText("Kept. ");
  // The folder does not exist, which gives error 76, path not found, and not an error about the
  // file itself.
  const std::string path = (t.programFolder().Path() / "no such folder" / "x.ctp").string();
  t.dialogs().AnswerSave(path);
  t.dialogs().AnswerMsgBox(vbOK);
  e.mnuFileSaveAs.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error Saving Letter\nError = 76\nPath not found: " + path +
                                              "\n\nBecause of this error, the letter was not saved; the file keeps "
                                              "what it held.");
  EXPECT_EQ(t.dialogs().LastBox().title, "Personal Property Tax - 2025");
  EXPECT_EQ(box().Text().rfind("Kept. Dear", 0), 0u);
  // Still marked as edited and still under its old file name, so a later close asks again and
  // nothing typed is lost.
  EXPECT_TRUE(e.editchanged);
  EXPECT_EQ(e.PreparerFileName, t->edition().preparerTemplate);
}

// ---- Printing ----

TEST_F(LetterEditor, PrintWritesTheLetterAndACancelledDialogPrintsNothing) {
  frmedit& e = ShowPreparer();
  testing::TempFolder out;
  t.dialogs().CancelPrinter();
  e.mnuFilePrint.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().state.Flags, 264);
  EXPECT_TRUE(fs::is_empty(out.Path()));

  // With a word selected the dialog opens with other flags, 265 where it had 264.
  SelectWord("client");
  t.dialogs().AnswerPrinter(out.Str());
  e.Toolbar1.UserClickButton("Print");
  EXPECT_EQ(t.dialogs().LastBox().state.Flags, 265);
  // The file is named after the kind of letter and put into the folder that the dialog returned.
  EXPECT_TRUE(fs::exists(out.Path() / "Preparer Letter.pdf"));
}

// The printer dialog proposes the folder the last printer dialog chose (the print job's included),
// else the open return's folder; the folder chosen is remembered. Nothing reads a count of copies,
// so the dialog asks for none.
TEST_F(LetterEditor, PrintProposesTheRememberedPrintFolderAndRemembersTheChoice) {
  // Three separate folders, so that each result can come from one source only.
  testing::TempFolder remembered, returns, chosen;
  const std::string section = "PELVAR" + YearText();
  const std::string client = (returns.Path() / "client.C25").string();
  // The return's file must exist in its folder, because the dialog falls back on that folder.
  ASSERT_TRUE(t->SaveReturn(client));
  t->Return().CurrentReturnPath = client;  // the open return, as File > Open leaves it
  struct Case {
    const char* what;
    std::string rememberedFolder;
    std::string proposed;
  };
  // A remembered folder is proposed only if it still exists. Otherwise, and when none is
  // remembered, the open return's folder is.
  const Case cases[] = {
      {"a remembered folder", remembered.Str(), remembered.Str()},
      {"a remembered folder that is gone", (remembered.Path() / "gone").string(), returns.Str()},
      {"none remembered", "", returns.Str()},
  };
  frmedit& e = ShowPreparer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written again for each case, so that none depends on what an earlier one left.
    t->WriteIniValue(section, "PRINT FOLDER", c.rememberedFolder);
    t.dialogs().CancelPrinter();
    e.mnuFilePrint.UserClick();
    EXPECT_EQ(t.dialogs().LastBox().state.PrinterFolder, c.proposed);
    EXPECT_EQ(t.dialogs().LastBox().state.Copies, 0);
  }
  // Only this last dialog is answered with a folder. It must both receive the PDF and be the one
  // remembered next time.
  t.dialogs().AnswerPrinter(chosen.Str());
  e.mnuFilePrint.UserClick();
  const fs::path pdf = chosen.Path() / "Preparer Letter.pdf";
  EXPECT_TRUE(fs::exists(pdf));
  EXPECT_EQ(e.StatusBar1.SimpleText(), "Printed to " + pdf.string());
  std::string kept;
  t->ReadIniPath(section, "PRINT FOLDER", kept);
  EXPECT_EQ(kept, chosen.Str());
}

TEST_F(LetterEditor, WithoutASchedulerThePrinterDialogOffersOnlyPdfFiles) {
  testing::TempFolder out;
  const std::string nobody = (out.Path() / "cups.sock").string();  // no scheduler listens there
  // A path that begins with a slash is taken by CUPS as a local socket. Nothing listens at this
  // one, so no printers can be found, whatever the machine has.
  cupsSetServer(nobody.c_str());
  frmedit& e = ShowPreparer();
  // A name left from before must not be passed on to a dialog that has no such printer to offer.
  e.CommonDialog1.PrinterName = "Office";  // chosen in an earlier print, gone now
  t.dialogs().AnswerPrinter(out.Str());
  e.mnuFilePrint.UserClick();
  // A null name puts CUPS back to its default server, so that later tests are not tied to this
  // folder. It stands before the checks.
  cupsSetServer(nullptr);
  EXPECT_TRUE(t.dialogs().LastBox().state.Printers.empty());
  EXPECT_EQ(t.dialogs().LastBox().state.PrinterName, "");
  EXPECT_EQ(e.StatusBar1.SimpleText(), "Printed to " + (out.Path() / "Preparer Letter.pdf").string());
}

// The letter printed to a printer of the test's own CUPS scheduler, whose printer writes what it
// receives to a file.
class LetterEditorPrinter : public LetterEditor {
 protected:
  void SetUp() override {
    // A machine that cannot run the scheduler skips the test here, before the program is started.
    if (!scheduler.SkipReason().empty()) GTEST_SKIP() << scheduler.SkipReason();
    // The scheduler's helpers return an error text, and an empty one means success.
    ASSERT_EQ(scheduler.AddPdfPrinter("Office", received), "");
    // Comes after the printer is set up, so the program starts with it in place.
    LetterEditor::SetUp();
    // The printer choice below names no folder, so the PDF goes into this remembered one.
    t->WriteIniValue("PELVAR" + YearText(), "PRINT FOLDER", folder.Str());
  }
  // File > Print of the preparer letter with the printer chosen in the printer dialog, and the
  // message boxes that follow answered OK.
  frmedit& PrintToOffice(int boxes) {
    frmedit& e = ShowPreparer();
    t.dialogs().AnswerPrinterChoice("Office");
    // The caller says how many message boxes it expects. One answer too few or too many would not
    // match the boxes that appear.
    for (int box = 0; box < boxes; ++box) t.dialogs().AnswerMsgBox(vbOK);
    e.mnuFilePrint.UserClick();
    return e;
  }

  // Must stay declared before the path below it, which is built from the scheduler's folder;
  // members are initialised in the order of their declaration.
  testing::TestScheduler scheduler;
  fs::path received = scheduler.Folder() / "office.out";
  testing::TempFolder folder;
};

TEST_F(LetterEditorPrinter, TheLetterGoesToTheChosenPrinterAndItsPdfIsKept) {
  frmedit& e = PrintToOffice(0);
  // The test's own scheduler has one printer, so the dialog must list that one and none from the
  // machine.
  EXPECT_EQ(t.dialogs().LastBox().state.Printers, std::vector<std::string>{"Office"});
  const fs::path pdf = folder.Path() / "Preparer Letter.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  const std::string status = e.StatusBar1.SimpleText();
  const std::string lead = "Printed to printer Office (job ";
  ASSERT_EQ(status.rfind(lead, 0), 0u) << status;
  EXPECT_NE(status.find("; the PDF file is " + pdf.string()), std::string::npos) << status;
  // The job number is read from the status text right after the lead, and the conversion stops at
  // the first character that is no digit. Waiting for the job comes before reading what the
  // printer received, since printing runs in another process.
  ASSERT_EQ(scheduler.WaitForJob(std::stoi(status.substr(lead.size()))), IPP_JSTATE_COMPLETED) << scheduler.ErrorLog();
  const testing::PdfContent arrived = testing::ReadPdf(received);
  // The printed copy and the kept PDF must agree in their pages, and the text must have arrived as
  // well.
  EXPECT_EQ(arrived.pages, testing::ReadPdf(pdf).pages) << arrived.info;
  EXPECT_NE(arrived.text.find("Dear client"), std::string::npos) << arrived.text;
}

TEST_F(LetterEditorPrinter, APrinterThatRefusesTheLetterSaysWhyAndThePdfIsKept) {
  // The printer stays listed and can be chosen, but it turns the job away, so the failure comes
  // only after the PDF has been written.
  ASSERT_EQ(scheduler.RejectJobs("Office"), "");
  frmedit& e = PrintToOffice(1);  // the refusal
  const fs::path pdf = folder.Path() / "Preparer Letter.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  // No output file shows that nothing reached the printer.
  EXPECT_FALSE(fs::exists(received));
  const RecordedBox& refusal = t.dialogs().LastBox();
  EXPECT_EQ(refusal.prompt.rfind("The printer Office refused the job: ", 0), 0u) << refusal.prompt;
  EXPECT_NE(refusal.prompt.find("not accepting jobs"), std::string::npos) << refusal.prompt;
  // The message says where the pages are, so that the letter can still be printed from the file.
  EXPECT_NE(refusal.prompt.find("\r\nThe pages were kept in " + pdf.string()), std::string::npos) << refusal.prompt;
  EXPECT_EQ(refusal.icon, vbExclamation);
  EXPECT_EQ(refusal.title, "Client Preparation Letter");
  // After a refusal the status line names only the PDF file and no printer or job.
  EXPECT_EQ(e.StatusBar1.SimpleText(), "Printed to " + pdf.string());
}

}  // namespace
}  // namespace varno
