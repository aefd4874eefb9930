// Page 2 as a user meets it: the instruction texts its load writes, the Yes/No answers and the
// director counts with their keys, the scrolling of fields into view, the diversity addendum's
// button, and answers that come back from a saved return without marking it changed.
#include <algorithm>
#include <string>
#include <vector>

#include "page2_fixture.h"
#include "platform/ui/controls.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// Whole text of a rich-text box: selects it, so its attributes can be read.
void SelectAll(RichTextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(box.Document().Length());
}

// Every character but the line breaks is bold 8-point "MS Sans Serif".
void ExpectBoldLabelText(RichTextBox& box) {
  const long length = box.Document().Length();
  ASSERT_GT(length, 0);
  for (long i = 0; i < length; ++i) {
    const char32_t c = box.Document().CharAt(i);
    if (c == U'\r' || c == U'\n') continue;
    box.SetSelStart(i);
    box.SetSelLength(1);
    ASSERT_EQ(box.SelBold(), true) << "at " << i;
    ASSERT_EQ(box.SelFontName(), "MS Sans Serif") << "at " << i;
    ASSERT_EQ(box.SelFontSize(), 8) << "at " << i;
  }
}

// Each fragment occurs in the text, after the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& fragments) {
  std::size_t from = 0;
  for (const std::string& f : fragments) {
    const std::size_t at = text.find(f, from);
    ASSERT_NE(at, std::string::npos) << "missing or out of order: " << f;
    from = at + f.size();
  }
}

TEST_F(Page2Test, LoadWritesTheHeadingCentred) {
  RichTextBox& header = page().RichTextBoxPage2Header;
  EXPECT_EQ(header.Text(), "SECTION III - Completion Required Pursuant to MD Code, Tax Property Article \u00a711-101 ");
  SelectAll(header);
  EXPECT_EQ(header.SelAlignment(), rtfCenter);
}

TEST_F(Page2Test, InstructionBoxesHoldTheirTextsInBoldLabelFont) {
  const std::string forms = t->Deployment.stateFormsUrl;
  struct Box {
    RichTextBox* box;
    std::vector<std::string> fragments;
  };
  // A fragment written over two lines stands in parentheses, so it reads as one text, not a missing comma.
  const Box boxes[] = {
      {&page().RichTextBox7,
       {"\r\nA [State benefit] means (1) a state capital grant",
        ("(2) State tax credits totaling $1.00 million or in a "
         "single fiscal year;"),
        "A [State contract] means a contact that (a) resulted",
        ("any way.\r\n\r\nIf you answered \u201cYes\u201d to "
         "Question B, C or D, please proceed to Question E."),
        ("instructions for filing additional information.\r\n\r\nIf you answered \u201cNo\u201d to Question B, C or D, "
         "you are legally obligated"),
        "required by COMAR 24.01.07.", "may be found at " + forms + " Failure to complete and return the Addendum",
        "Please see instructions for additional information.\r\n\r\n"}},
      {&page().RichTextBox5,
       {("\r\nA. Does the business own, lease, or use personal property, including inventory, located in Varevava with "
         "a total original cost of $20,000 or more\r\n\r\n\r\n"),
        ("If you answered \u201cYes\u201d, you must complete and include Section IV through Section 8 with this Annual "
         "Report\r\n\r\n\r\n"),
        ("B. Did the entity dispose, sell or transfer ANY of its business personal property prior to January "
         "1?\r\n\r\n\r\n"),
        ("in 2024. *Note : Any disposal, sale or transfer of ANY business personal property will require completion "
         "of the SD-1.\r\n\r\n"),
        "on January 1, 2025.\r\n\r\n\r\nINITIAL OR SIGN HERE ___",
        ("___\r\n*Failure to initial or sign here may result in the rejection of your Form 1 and/or an estimated "
         "assessment.")}},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.box->Name());
    ExpectInOrder(b.box->Text(), b.fragments);
    ExpectBoldLabelText(*b.box);
    SelectAll(*b.box);
    EXPECT_EQ(b.box->SelAlignment(), rtfLeft);
  }
  // The text ends where the page's last sentence ends: nothing is appended after it.
  EXPECT_TRUE(page().RichTextBox5.Text().ends_with("an estimated assessment."));
}

// Every text of the page is shown whole in its box, and the boxes do not overlap what follows.
TEST_F(Page2Test, EveryShownTextFitsItsBox) {
  frmPage2& p = page();
  for (RichTextBox* box : {&p.RichTextBoxPage2Header, &p.RichTextBoxSectionIIIA, &p.RichTextBox7, &p.RichTextBox5}) {
    SCOPED_TRACE(box->Name());
    EXPECT_EQ(box->FormatRange(box->Width(), box->Height(), 0), box->Document().Length());
  }
  EXPECT_LE(p.RichTextBox7.Top() + p.RichTextBox7.Height(), p.cmdDiversityAddendum.Top());
  EXPECT_LE(p.cmdDiversityAddendum.Top() + p.cmdDiversityAddendum.Height(), p.FrameSectionIIIE.Top());
  EXPECT_LE(p.FrameSectionIIIE.Top() + p.FrameSectionIIIE.Height(), p.FrameSectionIV.Top());
  EXPECT_LE(p.FrameSectionIV.Top() + p.FrameSectionIV.Height(), p.Picture1.Height());
  EXPECT_EQ(p.cmdDiversityAddendum.Caption(), t->Deployment.stateFormsUrl);
}

// Each Section IV answer stands on the line of its question in the frame's text.
TEST_F(Page2Test, SectionIVAnswersStandBesideTheirQuestions) {
  RichTextBox& text = page().RichTextBox5;
  const RichLayoutPage layout = text.LayoutRange(text.Width(), text.Height(), 0);
  struct Row {
    ComboBox* answer;
    std::string question;
  };
  const Row rows[] = {{&page().cboSectionIVA20000, "A. Does the business"},
                      {&page().cboSectionIVBJanuary1, "B. Did the entity"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.question);
    const auto line = std::find_if(layout.lines.begin(), layout.lines.end(), [&](const RichLayoutLine& l) {
      return !l.pieces.empty() && l.pieces.front().text.starts_with(r.question);
    });
    ASSERT_NE(line, layout.lines.end());
    const double lineTop = text.Top() + line->top;
    EXPECT_LE(r.answer->Top(), lineTop);
    EXPECT_GE(r.answer->Top() + r.answer->Height(), lineTop + line->height);
    EXPECT_GE(r.answer->Left(), text.Left() + text.Width());
  }
}

TEST_F(Page2Test, YesNoAnswersTakeTheirKeysAndMarkTheReturn) {
  frmPage2& p = page();
  struct Key {
    int key;
    std::string shown;
    bool explains;
  };
  const Key keys[] = {{'y', "Yes", false}, {'N', "No", false}, {' ', "", false}, {'Y', "Yes", false},
                      {8, "", false},      {'n', "No", false}, {'q', "", true}};
  for (ComboBox* box : {&p.cboSectionIIIABusiness, &p.cboSectionIIIBLLC, &p.cboSectionIIIC75,
                        &p.cboSectionIIIDStateBenefit, &p.cboSectionIVA20000, &p.cboSectionIVBJanuary1}) {
    ASSERT_TRUE(box->UserFocus()) << box->Name();
    for (const Key& k : keys) {
      SCOPED_TRACE(box->Name() + " key " + std::to_string(k.key));
      t->Return().ReturnChanged = false;
      if (k.explains) t.dialogs().AnswerMsgBox(vbOK);
      box->TypeChar(k.key);
      EXPECT_EQ(box->Text(), k.shown);
      // A key that changes the answer marks the return; "q" after "No" blanks it, so it does too.
      EXPECT_TRUE(t->Return().ReturnChanged);
      if (k.explains) {
        EXPECT_NE(t.dialogs().LastBox().prompt.find("Y or N or Press Space Bar"), std::string::npos);
      }
    }
  }
}

TEST_F(Page2Test, EnterWalksTheQuestionsInOrderWithoutChangingThem) {
  frmPage2& p = page();
  Control* order[] = {&p.cboSectionIIIABusiness,     &p.cboSectionIIIBLLC,         &p.cboSectionIIIC75,
                      &p.cboSectionIIIDStateBenefit, &p.mskTotalNumberOfDirectors, &p.mskTotalNumberOfFemaleDirectors,
                      &p.cboSectionIVA20000,         &p.cboSectionIVBJanuary1,     &p.cmdDiversityAddendum};
  ASSERT_TRUE(order[0]->UserFocus());
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    SCOPED_TRACE(order[i]->Name());
    const platform::Value before = order[i]->DefaultValue();
    order[i]->PressKey(vbKeyReturn);
    t->ui().DoEvents();
    EXPECT_TRUE(order[i + 1]->HasFocus());
    EXPECT_EQ(order[i]->DefaultValue(), before);
  }
  EXPECT_FALSE(t->Return().ReturnChanged);
}

// A focused field is painted, and the page scrolls so that the field is in view: the Section IV
// answers and the director counts count the Top of their frame.
TEST_F(Page2Test, FocusedFieldIsHighlightedAndScrolledIntoView) {
  frmPage2& p = page();
  ASSERT_GT(p.VScroll1.Max(), 4000);
  struct Row {
    Control* field;
    Control* frame;
    bool fromBottom;  // start scrolled to the end, else at the top
  };
  const Row rows[] = {
      {&p.cboSectionIVBJanuary1, &p.FrameSectionIV, false},
      {&p.cboSectionIVA20000, &p.FrameSectionIV, false},
      {&p.mskTotalNumberOfFemaleDirectors, &p.FrameSectionIIIE, false},
      {&p.cboSectionIIIABusiness, nullptr, true},
      {&p.cboSectionIIIDStateBenefit, nullptr, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.field->Name());
    p.VScroll1.SetValue(r.fromBottom ? p.VScroll1.Max() : 0);
    const double pageTop = r.field->Top() + (r.frame != nullptr ? r.frame->Top() : 0);
    // Out of view before the focus comes.
    ASSERT_TRUE(pageTop < p.VScroll1.Value() || pageTop + r.field->Height() > p.VScroll1.Value() + p.HScroll1.Top());
    ASSERT_TRUE(r.field->UserFocus());
    EXPECT_GE(pageTop, p.VScroll1.Value());
    EXPECT_LE(pageTop + r.field->Height(), p.VScroll1.Value() + p.HScroll1.Top());
    EXPECT_EQ(p.Picture1.Top(), -p.VScroll1.Value());
    EXPECT_EQ(r.field->BackColor(), kHighlightColor);
  }
  // The field left is white again.
  p.cboSectionIIIBLLC.UserFocus();
  EXPECT_EQ(p.cboSectionIIIDStateBenefit.BackColor(), kWhite);
}

TEST_F(Page2Test, DirectorCountsTakeThreeDigitsFromTheFirstPlace) {
  frmPage2& p = page();
  struct Row {
    MaskEdBox* box;
    std::string typed;
    std::string shown;
  };
  const Row rows[] = {{&p.mskTotalNumberOfDirectors, "12", "12_"},
                      {&p.mskTotalNumberOfFemaleDirectors, "a7", "7__"},
                      {&p.mskTotalNumberOfDirectors, "1234", "123"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box->Name() + " " + r.typed);
    r.box->SetText("");
    r.box->SetSelStart(2);
    t->Return().ReturnChanged = false;
    p.cboSectionIIIABusiness.UserFocus();
    ASSERT_TRUE(r.box->UserFocus());
    EXPECT_EQ(r.box->SelStart(), 0);
    r.box->TypeText(r.typed);
    EXPECT_EQ(r.box->Text(), r.shown);
    EXPECT_TRUE(t->Return().ReturnChanged);
  }
  // A box that holds a count keeps the caret where it was.
  p.mskTotalNumberOfDirectors.SetSelStart(2);
  p.cboSectionIIIABusiness.UserFocus();
  ASSERT_TRUE(p.mskTotalNumberOfDirectors.UserFocus());
  EXPECT_EQ(p.mskTotalNumberOfDirectors.SelStart(), 2);
}

TEST_F(Page2Test, AddendumButtonOpensTheFormsPageOrExplains) {
  for (bool browser : {true, false}) {
    SCOPED_TRACE(browser ? "browser" : "no browser");
    t.launcher().Clear();
    t.launcher().SetResult(browser);
    if (!browser) t.dialogs().AnswerMsgBox(vbOK);
    const std::size_t boxes = t.dialogs().Boxes().size();
    page().cmdDiversityAddendum.UserClick();
    ASSERT_EQ(t.launcher().Launches().size(), 1u);
    EXPECT_EQ(t.launcher().Launches()[0].target, t->Deployment.stateFormsUrl);
    ASSERT_EQ(t.dialogs().Boxes().size(), boxes + (browser ? 0 : 1));
    if (!browser) {
      const auto& box = t.dialogs().LastBox();
      EXPECT_EQ(box.prompt, "Error accessing the internet, cut and paste URL to your favorate browser.");
      EXPECT_EQ(box.buttons, vbOKOnly);
      EXPECT_EQ(box.title, "Personal Property Tax - 2025");
    }
    EXPECT_FALSE(t->Return().ReturnChanged);
  }
}

// The answers and counts typed on the page come back from the saved return, and opening it does
// not mark it changed.
TEST_F(Page2Test, SavedAnswersComeBackUnchanged) {
  frmPage2& p = page();
  struct Row {
    Control* field;
    std::string typed;
    std::string shown;
  };
  const Row rows[] = {
      {&p.cboSectionIIIABusiness, "y", "Yes"},    {&p.cboSectionIIIBLLC, "n", "No"},
      {&p.cboSectionIIIC75, "y", "Yes"},          {&p.cboSectionIIIDStateBenefit, "n", "No"},
      {&p.mskTotalNumberOfDirectors, "9", "9__"}, {&p.mskTotalNumberOfFemaleDirectors, "4", "4__"},
      {&p.cboSectionIVA20000, "y", "Yes"},        {&p.cboSectionIVBJanuary1, "n", "No"},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(r.field->UserFocus());
    r.field->TypeText(r.typed);
  }
  ASSERT_TRUE(t->Return().ReturnChanged);
  const std::string path = PathOf("page2.C25");
  ASSERT_TRUE(t->SaveReturn(path));
  ASSERT_TRUE(t->MakeNew());
  for (const Row& r : rows) ASSERT_NE(r.field->DefaultValue().ToText(), r.shown) << r.field->Name();

  ASSERT_TRUE(t->OpenReturnFile(path));
  for (const Row& r : rows) EXPECT_EQ(r.field->DefaultValue().ToText(), r.shown) << r.field->Name();
  EXPECT_FALSE(t->Return().ReturnChanged);
}

}  // namespace
}  // namespace varno::corporate
