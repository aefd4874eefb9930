/*
 * Checks how the contents of a note box are laid out on paper: title, optional date lines, wrapped
 * note lines and a page footer. A test fills the text box of one of two forms, prints it through
 * the fixture's Print helper into a recording target, and reads the text operations back page by
 * page. Expected positions are in twips and built from one line height, that of Arial 16, which
 * holds only while the box is half as wide as the printed line. The target keeps its recordings
 * between prints, so loops clear it before each case.
 */
#include "printing/note_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/basic/clock.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/textwrap.h"
#include "printing/printer_test_support.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

constexpr double kPrintableWidthTwips = 11520;  // US Letter less 0.25 in each side
constexpr double kPrintableHeightTwips = 15120;
// The width a printed note line has: the printable width less the 0.75 in left margin.
constexpr double kLineWidthTwips = kPrintableWidthTwips - 0.75 * 1440;

// Holds the controls that note printing reads. The two forms of the fixture differ only in their
// tag, and the date lines are expected for "general notes" alone.
struct NoteForm : ui::Form {
  NoteForm(ui::Application& app, std::string tag) : Form(app, "frmNote") {
    SetTag(std::move(tag));
    txtNote.SetMultiLine(true);
    txtNote.SetFontName("MS Sans Serif");
    txtNote.SetFontSize(8);
    // The printed size is the box's font size times line width over box width: 8 x 10440 / 5220 =
    // 16. Another width here would invalidate the positions built on LineHeight.
    txtNote.SetWidth(kLineWidthTwips / 2);  // prints at twice the box's font size
    for (ui::MaskEdBox* box : {&mskDateReturnCompleted, &mskDateReturnFiled, &mskDateOfExtensionRequest}) {
      box->SetMask("##/##/####");
    }
  }
  ui::TextBox txtNote{*this, "txtNote"};
  ui::MaskEdBox mskDateReturnCompleted{*this, "mskDateReturnCompleted"};
  ui::MaskEdBox mskDateReturnFiled{*this, "mskDateReturnFiled"};
  ui::MaskEdBox mskDateOfExtensionRequest{*this, "mskDateOfExtensionRequest"};
};

// Puts CR LF between the lines and none after the last, so no empty display line follows. The
// number in each line lets a test tell which one opens a page.
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "\r\n" : "") + ("note line " + std::to_string(i));
  return text;
}

class NotePagesTest : public ::testing::Test {
 protected:
  // The expected positions are in twips, so a caller's mode of millimetres shows whether printing
  // puts the mode back.
  NotePagesTest() { t.SetScaleMode(pp::vbMillimeters); }
  void TearDown() override { EXPECT_TRUE(dialogs.Unexpected().empty()); }

  // The printed line height in twips, and the lines a page holds, at the box's printed size.
  double LineHeight() const {
    // Must match the font name that Print passes and the size that follows from the form's box
    // width. Points times 20 give twips.
    pp::FontSpec f;
    f.name = "Arial";
    f.size = 16;
    return pp::LineHeightPoints(f) * 20;
  }
  int LinesPerPage() const { return static_cast<int>(std::floor(kPrintableHeightTwips / LineHeight())); }

  void Print(NoteForm& form, std::string_view title = "Title of notes") {
    PrintTextBoxPages(t, form.txtNote, "Arial", 0.75f, 0.75f, title, "ACME CORP 123");
  }
  // Keeps drawing order, so a title comes first and the footer last. The pointers lead into the
  // target's own records and must be used before t is cleared.
  std::vector<const pp::DrawOp*> TextsOnPage(size_t page) const {
    std::vector<const pp::DrawOp*> texts;
    for (const pp::DrawOp& op : t.Pages().at(page).ops) {
      if (op.kind == pp::OpKind::Text) texts.push_back(&op);
    }
    return texts;
  }

  // Declaration order matters: the application takes the addresses of the dialogs and the clock,
  // and the forms take the application, so each must be built before its users.
  ui::ScriptedDialogs dialogs;
  platform::ManualClock clock;
  ui::Application app{&dialogs, &clock};
  NoteForm notes{app, "question5SupportingDocumentation"};
  NoteForm general{app, "general notes"};
  pp::RecordingTarget t;
};

TEST_F(NotePagesTest, AnEmptyBoxPrintsOnePageWithTitleAndFooter) {
  Print(notes);
  ASSERT_EQ(t.Pages().size(), 1u);
  const auto texts = TextsOnPage(0);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, "Title of notes");
  // The title is centred over the whole printable width, not over the note line that begins at the
  // left margin.
  EXPECT_NEAR(texts[0]->x, (kPrintableWidthTwips - pp::TextWidthPoints(texts[0]->font, "Title of notes") * 20) / 2,
              kTol);
  EXPECT_NEAR(texts[0]->y, 0, kTol);
  EXPECT_EQ(texts[1]->text, "Page 1  --  ACME CORP 123");
  // The footer's top stays two line heights above the bottom edge, even with no note line on the
  // page.
  EXPECT_NEAR(texts[1]->y, kPrintableHeightTwips - 2 * LineHeight(), kTol);
  EXPECT_NEAR(texts[1]->x, (kPrintableWidthTwips - texts[1]->widthPt * 20) / 2, kTol);
  EXPECT_EQ(t.ScaleMode(), pp::vbMillimeters) << "the caller's scale mode is restored";
  EXPECT_FALSE(t.FontBold());
}

TEST_F(NotePagesTest, PageBreakComesWhenTheCounterReachesLinesPerPageLessFour) {
  // The note lines a titled page takes before it breaks. The cases lie on both sides of that
  // limit: fill lines need one page, one more opens a second.
  const int fill = LinesPerPage() - kFooterReserveLines - kTitleBlockLines;
  struct Case {
    int lines;
    size_t pages;
  };
  const Case cases[] = {{fill, 1}, {fill + 1, 2}, {2 * fill + 1, 3}};
  for (const Case& c : cases) {
    t.Clear();
    notes.txtNote.SetText(Lines(c.lines));
    Print(notes);
    ASSERT_EQ(t.Pages().size(), c.pages) << c.lines;
    for (size_t page = 0; page < c.pages; ++page) {
      const auto texts = TextsOnPage(page);
      EXPECT_EQ(texts.front()->text, "Title of notes") << "page " << page + 1;
      EXPECT_EQ(texts.back()->text, "Page " + std::to_string(page + 1) + "  --  ACME CORP 123");
      const size_t noteLines = texts.size() - 2;
      // Pages before the last are full and the last takes the rest: with 2 x fill + 1 lines, page
      // index 2 holds one.
      EXPECT_EQ(noteLines, page + 1 < c.pages ? static_cast<size_t>(fill) : c.lines - page * fill) << page;
      // The first note line of every page sits below the title block, at the left margin.
      EXPECT_EQ(texts[1]->text, "note line " + std::to_string(page * fill));
      EXPECT_NEAR(texts[1]->y, 3 * LineHeight(), kTol);
      EXPECT_NEAR(texts[1]->x, 0.75 * 1440, 1e-3);
      EXPECT_DOUBLE_EQ(texts[1]->font.size, 16);
    }
  }
}

TEST_F(NotePagesTest, WithoutTitleTheFirstPageStartsAtTheTopAndLaterPagesKeepThreeEmptyLines) {
  const int fill = LinesPerPage() - kFooterReserveLines;  // no title block on page 1
  // One line more than page 1 can take, so exactly one note line and the footer land on page 2.
  notes.txtNote.SetText(Lines(fill + 1));
  Print(notes, "");
  ASSERT_EQ(t.Pages().size(), 2u);
  const auto first = TextsOnPage(0);
  EXPECT_EQ(first.front()->text, "note line 0");
  EXPECT_NEAR(first.front()->y, 0, kTol);
  EXPECT_EQ(first.size(), static_cast<size_t>(fill) + 1);
  const auto second = TextsOnPage(1);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0]->text, "note line " + std::to_string(fill));
  EXPECT_NEAR(second[0]->y, 3 * LineHeight(), kTol);
}

TEST_F(NotePagesTest, PrintedLinesAreTheBoxsDisplayLinesWhole) {
  notes.txtNote.SetWidth(1500);  // a narrow box wraps the paragraph
  notes.txtNote.SetText(
      "The property at the second location was moved to the warehouse in March "
      "and the older machines were sold.\r\n" +
      std::string(300, 'x'));
  const long count = ui::DisplayLineCount(notes.txtNote);
  // The text has two paragraphs, so more than three display lines prove that the box wrapped it.
  ASSERT_GT(count, 3);
  Print(notes, "");
  const auto texts = t.TextOps();
  std::vector<std::string> printed;
  for (const pp::DrawOp* op : texts) {
    // Footers stand between the note lines of two pages and would break up the run of x's once the
    // lines are joined.
    if (op->text.rfind("Page ", 0) != 0) printed.push_back(op->text);
  }
  std::string joined;
  for (const std::string& line : printed) joined += line;
  EXPECT_NE(joined.find(std::string(300, 'x')), std::string::npos) << "no line is cut";
  for (long i = 0; i < count; ++i) EXPECT_EQ(GetTextBoxLine(notes.txtNote, i), ui::DisplayLineWhole(notes.txtNote, i));
  notes.txtNote.SetScrollBars(ui::vbBoth);  // no wrapping: one line of 300 characters
  // Display lines count from 0, so index 1 is the second paragraph.
  EXPECT_EQ(GetTextBoxLine(notes.txtNote, 1), std::string(300, 'x'));
}

TEST_F(NotePagesTest, ABoxsWrappingIsKeptOnThePage) {
  notes.txtNote.SetWidth(3000);
  notes.txtNote.SetText("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron");
  const long count = ui::DisplayLineCount(notes.txtNote);
  ASSERT_GT(count, 1);
  Print(notes, "");
  const auto texts = TextsOnPage(0);
  // One text per display line, plus the footer; there is no title.
  ASSERT_EQ(texts.size(), static_cast<size_t>(count) + 1);
  for (long i = 0; i < count; ++i) {
    // Blanks at the end of a wrapped line don't show on paper, so both sides are trimmed before
    // they are compared.
    std::string expected = ui::DisplayLineWhole(notes.txtNote, i);
    while (!expected.empty() && expected.back() == ' ') expected.pop_back();
    std::string got = texts[i]->text;
    while (!got.empty() && got.back() == ' ') got.pop_back();
    EXPECT_EQ(got, expected) << i;
  }
}

TEST_F(NotePagesTest, AWiderBoxPrintsASmallerFont) {
  struct Case {
    double boxWidth;
    double size;
  };
  // The size is 8 x 10440 / box width: 5220 gives 16, 10440 gives 8 and 20880 gives 4.
  const Case cases[] = {{kLineWidthTwips / 2, 16}, {kLineWidthTwips, 8}, {kLineWidthTwips * 2, 4}};
  for (const Case& c : cases) {
    t.Clear();
    notes.txtNote.SetWidth(c.boxWidth);
    notes.txtNote.SetText("one line");
    Print(notes);
    ASSERT_NE(t.FindText("one line"), nullptr);
    EXPECT_NEAR(t.FindText("one line")->font.size, c.size, kTol) << c.boxWidth;
    EXPECT_EQ(t.FindText("one line")->font.name, "Arial");
  }
}

TEST_F(NotePagesTest, GeneralNotesPrintTheirFilledDatesThenAnEmptyLine) {
  struct Case {
    std::string completed, filed, extension;
    std::vector<std::string> dateLines;
  };
  const Case cases[] = {
      {"", "03/15/2025", "", {"Date Return Filed:  03/15/2025"}},
      {"03/01/2025",
       "03/15/2025",
       "02/10/2025",
       {"Date Return Completed:  03/01/2025", "Date Return Filed:  03/15/2025",
        "Date of Extension Request:  02/10/2025"}},
      {"", "", "", {}},
  };
  for (const Case& c : cases) {
    t.Clear();
    general.mskDateReturnCompleted.SetText(c.completed);
    general.mskDateReturnFiled.SetText(c.filed);
    general.mskDateOfExtensionRequest.SetText(c.extension);
    general.txtNote.SetText("first note");
    Print(general);
    const auto texts = TextsOnPage(0);
    // Title, note and footer make the three; the empty line records no text.
    ASSERT_EQ(texts.size(), c.dateLines.size() + 3);
    for (size_t i = 0; i < c.dateLines.size(); ++i) {
      EXPECT_EQ(texts[1 + i]->text, c.dateLines[i]);
      EXPECT_NEAR(texts[1 + i]->y, (3 + i) * LineHeight(), kTol);
      EXPECT_NEAR(texts[1 + i]->x, 0.75 * 1440, 1e-3);
    }
    const pp::DrawOp* note = texts[1 + c.dateLines.size()];
    EXPECT_EQ(note->text, "first note");
    // The empty line comes even without dates: the note then sits 4 line heights down, and 7 with
    // three dates.
    EXPECT_NEAR(note->y, (3 + c.dateLines.size() + 1) * LineHeight(), kTol) << "after one empty line";
  }
}

TEST_F(NotePagesTest, OtherNoteWindowsPrintNoDates) {
  // The date is filled in, so only the form's tag can keep it off the page.
  notes.mskDateReturnFiled.SetText("03/15/2025");
  notes.txtNote.SetText("first note");
  Print(notes);
  EXPECT_EQ(t.FindTextContaining("Date Return Filed"), nullptr);
  ASSERT_NE(t.FindText("first note"), nullptr);
  EXPECT_NEAR(t.FindText("first note")->y, 3 * LineHeight(), kTol);
}

TEST(NotePageFooterTest, FooterText) {
  EXPECT_EQ(NotePageFooter(1, "ACME  D1234567"), "Page 1  --  ACME  D1234567");
  // An empty text still leaves the separator and its blanks in place.
  EXPECT_EQ(NotePageFooter(12, ""), "Page 12  --  ");
}

}  // namespace
}  // namespace varno::printing
