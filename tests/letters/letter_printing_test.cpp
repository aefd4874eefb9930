// Letters on paper: the line width from the margins, pages broken where the layout breaks them,
// margins measured from the sheet's edge whatever the printer's unprintable offsets, and the print
// job's letter items in both of its page modes, into a recording printer and into a PDF file.
#include "letters/letter_printing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "letters/frmedit.h"
#include "letters/letter_test_support.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/richtext.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/print_status.h"
#include "shell/main_window.h"
#include "support/pdf_tools.h"
#include "support/program_test.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
namespace pp = platform::print;
using platform::ui::vbChecked;
using testing::RunTool;

using testing::Letter;

// A letter of numbered one-line paragraphs, "Line 1" to "Line n".
std::string NumberedLines(int n) {
  std::string body;
  for (int i = 1; i <= n; ++i) body += "Line " + std::to_string(i) + (i < n ? "\\par " : "");
  return Letter(body);
}

// One paragraph without a \par, so its line breaks come from wrapping alone.
const std::string kParagraph =
    "We have prepared your business personal property return for the coming year. Please review every page, "
    "sign where the form asks for a signature and mail the return before the due date. Call our office with any "
    "question about the figures or the schedules that we attached.";

// The texts a page shows, without the blanks that start each letter page.
std::vector<const pp::DrawOp*> Texts(const pp::RecordedPage& page) {
  // The pointers refer into page.ops, so the page must outlive the returned list. Only a text of
  // exactly one blank is skipped; blanks inside or after other texts stay.
  std::vector<const pp::DrawOp*> texts;
  for (const pp::DrawOp& op : page.ops) {
    if (op.kind == pp::OpKind::Text && op.text != " ") texts.push_back(&op);
  }
  return texts;
}

class LetterPrintingTest : public testing::ProgramTest {
 protected:
  LetterPrintingTest() : testing::ProgramTest(testing::LeftoverAnswers::kAllowed) {}
  void SetUp() override {
    t.Start();
    // These two values fill the letters' name and ID fields in the tests below, and the name is
    // also the name of the PDF file.
    corporate::frmPage1::Of(p()).txtNameOfBusiness.SetText("Acme Widgets");
    corporate::frmPage1::Of(p()).txtDepartmentIDNumber.SetText("D07654321");
  }
  Taborn& p() { return t.program(); }
  frmedit& editor() { return frmedit::Of(p()); }
  platform::ui::RichTextBox& box() { return editor().RichTextBox1; }
  printing::frmVARNO& OpenDialog() {
    p().MainWindow().mnuPrint.UserClick();
    return printing::frmVARNO::Of(p());
  }
  // The two client letters with fields, the preparer letter with a left margin of 1.5 inches.
  void SetLetters() {
    // The letters are stored in the editor's own fields, not loaded into its text box. Margins are
    // in inches: 1.5 and 2 on the left must show up as 108 and 144 points on paper.
    editor().PreparerLetter = Letter("Dear <Business's Name>, your <Tax Year> return is ready.");
    editor().PreparerLeftMargin = 1.5f;
    editor().PreparerRightMargin = editor().PreparerTopMargin = editor().PreparerBottomMargin = 1;
    editor().BillingLetter = Letter("Charges for <Department ID Number>: <Charge Total>");
    editor().BillingLeftMargin = 2;
    editor().BillingRightMargin = editor().BillingTopMargin = 1;
    editor().BillingBottomMargin = 1.25f;
  }
  std::string Job(pp::RecordingTarget& target) {
    std::string log;
    printing::frmPrintMsg::Of(p()).Unload.connect([&](bool&) {
      log = printing::frmPrintMsg::Of(p()).RichTextBox1.Text();
    });
    // The handler has to be connected before this call, because the log is read from the status
    // window as it unloads during the job. With no unload the log stays empty.
    printing::RunPrintJob(p(), target);
    return log;
  }
};

// A letter sheet is 12240 by 15840 twips, at 1440 to the inch. Margins of 0.5 and 1.25 take 720 +
// 1800 off the width and leave 9720; 0.75 and 2 take 1080 + 2880 off the height and leave 11880.
TEST_F(LetterPrintingTest, TheLineWidthIsThePageLessTheSideMargins) {
  struct Case {
    float left, right, top, bottom;
    long lineWidth, pageHeight;
  };
  // The order matters: the 9720 case must follow the full-width one, whose line count it is
  // compared with. In the last case 1.0001 inches is 1440.144 twips, which has to come out as a
  // whole 1440.
  const Case cases[] = {{1, 1, 1, 1, 9360, 12960},
                        {0, 0, 0, 0, 12240, 15840},
                        {0.5f, 1.25f, 0.75f, 2, 9720, 11880},
                        {1.0001f, 1, 1, 1, 9360, 12960}};
  box().SetTextRTF(Letter(kParagraph));
  int previousLines = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lineWidth);
    long lineWidth = 0, pageHeight = 0;
    FitRichTextToPrinter(box(), MarginTwips(c.left), MarginTwips(c.right), MarginTwips(c.top), MarginTwips(c.bottom),
                         lineWidth, pageHeight);
    EXPECT_EQ(lineWidth, c.lineWidth);
    EXPECT_EQ(pageHeight, c.pageHeight);
    EXPECT_EQ(box().TargetLineWidth(), c.lineWidth);
    const auto page = box().LayoutRange(lineWidth, pageHeight, 0);
    // At least two lines, or the width checks below would say nothing about wrapping.
    EXPECT_GT(page.lines.size(), 1u);
    for (const auto& line : page.lines) {
      // The end of the last piece is the end of the line. Its trailing blanks are cut before
      // measuring, since blanks at a wrap may reach past the margin without showing.
      const auto& last = line.pieces.back();
      std::string text = last.text;
      while (!text.empty() && text.back() == ' ') text.pop_back();
      // Piece positions are in twips while the text width comes in points, hence the factor 20.
      // The 0.01 absorbs floating-point rounding.
      EXPECT_LE(last.x + pp::TextWidthPoints(platform::ui::FontOf(last.format), text) * 20, lineWidth + 0.01);
    }
    // The case before was 12240 wide, so the same paragraph must need more lines here.
    if (c.lineWidth == 9720) {
      EXPECT_GT(static_cast<int>(page.lines.size()), previousLines);
    }
    previousLines = static_cast<int>(page.lines.size());
  }
}

// A margin comes from a template or a return file as any Single. One beyond any sheet leaves no
// room for text, yet the letter lays out and prints, a line to a page, and nothing overflows.
TEST_F(LetterPrintingTest, MarginsBeyondAnySheetStillLayOutAndPrint) {
  // The ends of the 32-bit range, which are the limits MarginTwips is expected to hold its result
  // to.
  const long kMost = 2147483647L, kLeast = -2147483647L - 1;
  struct Case {
    float inches;
    long twips;
  };
  // Plain values convert at 1440 to the inch, negative ones included. 2e6 inches would be 2.88e9
  // twips and stops at the upper limit, as do 3e38 and infinity; NaN gives 0.
  const Case cases[] = {{1, 1440},        {0.75f, 1080}, {-0.5f, -720},      {3e38f, kMost},
                        {-3e38f, kLeast}, {2e6f, kMost}, {std::nanf(""), 0}, {INFINITY, kMost}};
  for (const Case& c : cases) EXPECT_EQ(MarginTwips(c.inches), c.twips) << c.inches;

  box().SetTextRTF(Letter("Dear client,\\par Thanks."));
  long lineWidth = 0, pageHeight = 0;
  FitRichTextToPrinter(box(), kMost, kMost, kMost, kMost, lineWidth, pageHeight);
  // The width may go far below zero: 12240 - 4294967294 = -4294955054. It is passed on as it is,
  // neither wrapped round nor raised to zero.
  EXPECT_EQ(lineWidth, 12240 - 2 * kMost);
  EXPECT_EQ(pageHeight, 15840 - 2 * kMost);
  pp::RecordingTarget target;
  PrintRichText(target, box(), kMost, kMost, kMost, kMost);
  // Two paragraphs cannot share a page that has no room, so there are at least two. No more pages
  // than characters means that each page takes some text, so the loop over the pages comes to an
  // end.
  EXPECT_GE(target.Pages().size(), 2u);
  EXPECT_LE(target.Pages().size(), static_cast<std::size_t>(box().Document().Length()));
}

TEST_F(LetterPrintingTest, MarginsCountFromTheSheetEdgeWhateverThePrinterOffsets) {
  box().SetTextRTF(Letter(kParagraph));
  for (double offset : {0.0, 0.25, 0.5}) {
    SCOPED_TRACE(offset);
    pp::VirtualPrinter printer;
    printer.offsetXInches = printer.offsetYInches = offset;
    pp::RecordingTarget target(printer);
    // The margins go in as left, right, top, bottom. In points these are 72, 108, 54 and 72, and
    // all four differ from the offsets being tried.
    PrintRichText(target, box(), 1440, 2160, 1080, 1440);
    ASSERT_EQ(target.Pages().size(), 1u);
    const auto texts = Texts(target.Pages()[0]);
    ASSERT_FALSE(texts.empty());
    // The same position is expected for every offset; a printer offset added to or left in the
    // margin would move it by 18 or 36 points.
    EXPECT_NEAR(texts.front()->xPt, 72, 0.01);
    EXPECT_NEAR(texts.front()->yPt, 54, 0.01);
    for (const pp::DrawOp* op : texts) {
      std::string text = op->text;
      while (!text.empty() && text.back() == ' ') text.pop_back();
      // The sheet is 612 points wide, so with a right margin of 108 no visible text may end beyond
      // 504.
      EXPECT_LE(op->xPt + pp::TextWidthPoints(op->font, text), 612 - 108 + 0.01) << op->text;
    }
    EXPECT_TRUE(target.DocumentStarted()) << "the caller ends the document";
  }
}

TEST_F(LetterPrintingTest, TheLetterFormatsReachThePaper) {
  // Each group in braces ends its own format, so one run's bold or colour must not reach the next.
  // \fs counts half points: 24 is 12 points, 36 is 18. The colour table starts with an empty
  // entry, so \cf1 is the red one.
  box().SetTextRTF(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}{\\colortbl ;\\red255\\green0\\blue0;}"
      "\\f0\\fs24 plain {\\b bold} {\\i\\cf1 red} {\\f1\\fs36 big} {\\strike gone}\\par}");
  pp::RecordingTarget target;
  PrintRichText(target, box(), 1440, 1440, 1440, 1440);
  const pp::DrawOp* plain = target.FindTextContaining("plain");
  const pp::DrawOp* bold = target.FindText("bold");
  const pp::DrawOp* red = target.FindText("red");
  const pp::DrawOp* big = target.FindText("big");
  const pp::DrawOp* gone = target.FindText("gone");
  // All five must be found before any is read through its pointer.
  ASSERT_TRUE(plain && bold && red && big && gone);
  EXPECT_FALSE(plain->font.bold);
  EXPECT_TRUE(bold->font.bold);
  EXPECT_TRUE(red->font.italic);
  // Colours keep red in the low byte, so the RTF's red 255 is 0x0000FF.
  EXPECT_EQ(red->color, 0x0000FF);
  EXPECT_EQ(big->font.name, "Times New Roman");
  EXPECT_EQ(big->font.size, 18);
  // One baseline: the larger font's top stands higher by the difference of the ascents.
  EXPECT_NEAR(plain->yPt - big->yPt, pp::AscentPoints(big->font) - pp::AscentPoints(plain->font), 0.01);
  // The strike-through is drawn as a line of its own, the only one on the page. It runs the width
  // of "gone" and lies between the top of the text and its baseline.
  const auto lines = target.OpsOfKind(pp::OpKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0]->xPt, gone->xPt, 0.01);
  EXPECT_NEAR(lines[0]->x2Pt, gone->xPt + pp::TextWidthPoints(gone->font, "gone"), 0.01);
  EXPECT_GT(lines[0]->yPt, gone->yPt);
  EXPECT_LT(lines[0]->yPt, gone->yPt + pp::AscentPoints(gone->font));
}

TEST_F(LetterPrintingTest, ALongLetterBreaksPagesWhereTheLayoutDoes) {
  const int kLines = 150;
  box().SetTextRTF(NumberedLines(kLines));
  long lineWidth = 0, pageHeight = 0;
  FitRichTextToPrinter(box(), 1440, 1440, 1440, 1440, lineWidth, pageHeight);
  // The pages of the layout, by the line each starts with.
  std::vector<std::string> firstLines;
  // Each pass starts where the previous page stopped, so the loop ends only because page.next
  // moves on every time.
  for (long start = 0; start < box().Document().Length();) {
    const auto page = box().LayoutRange(lineWidth, pageHeight, start);
    firstLines.push_back(page.lines.front().pieces.front().text);
    start = page.next;
  }
  // Points times 20 gives twips, the unit of pageHeight. The count below holds as long as Letter
  // sets its text in Arial 12 and each paragraph fits on one line.
  const double lineHeight = pp::LineHeightPoints(pp::FontSpec{"Arial", 12}) * 20;
  const int perPage = static_cast<int>(std::floor(pageHeight / lineHeight));
  // Division rounded up: if 46 lines fit a page, (150 + 45) / 46 gives 4 pages, the last one
  // partly filled.
  ASSERT_EQ(static_cast<int>(firstLines.size()), (kLines + perPage - 1) / perPage);
  ASSERT_GT(firstLines.size(), 2u);

  pp::RecordingTarget target;
  PrintRichText(target, box(), 1440, 1440, 1440, 1440);
  // The sizes must agree before the loop indexes both lists.
  ASSERT_EQ(target.Pages().size(), firstLines.size());
  for (std::size_t i = 0; i < firstLines.size(); ++i) {
    const auto texts = Texts(target.Pages()[i]);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->text, firstLines[i]) << "page " << i + 1;
    EXPECT_EQ(texts.front()->text, "Line " + std::to_string(static_cast<int>(i) * perPage + 1));
    // The sheet is 792 points high, so above a bottom margin of 72 the last line must end by 720.
    EXPECT_LE(texts.back()->yPt + texts.back()->heightPt, 792 - 72 + 0.01);
  }
  EXPECT_EQ(Texts(target.Pages().back()).back()->text, "Line " + std::to_string(kLines));

  // The edge case: exactly a full page of lines must not push out a second, empty sheet.
  box().SetTextRTF(NumberedLines(perPage));
  pp::RecordingTarget oneSheet;
  PrintRichText(oneSheet, box(), 1440, 1440, 1440, 1440);
  EXPECT_EQ(oneSheet.Pages().size(), 1u) << "a letter that fits prints on one page";
}

TEST_F(LetterPrintingTest, AllPagesPrintsTheCheckedLettersResolved) {
  SetLetters();
  // The editor is open on the preparer letter with an edit not yet assigned.
  p().MainWindow().mnuPreparerLetter.UserClick();
  // The text goes in at the start of the box only. The stored PreparerLetter does not have it,
  // which lets the checks below tell the two apart.
  box().SetSelStart(0);
  box().SetSelText("Edited: ");
  const std::string onScreen = box().TextRTF();
  ASSERT_TRUE(editor().editchanged);
  printing::frmVARNO& d = OpenDialog();
  d.chkIncludePreparerLetter.UserClick();
  d.chkIncludeBillingLetter.UserClick();
  pp::RecordingTarget target;
  const std::string log = Job(target);
  EXPECT_NE(log.find("Printing Form Letter\r\nPrinting Billing Letter\r\n"), std::string::npos) << log;
  // The expected text is the stored letter with its fields filled in, without the "Edited: " that
  // the open editor shows.
  const pp::DrawOp* preparer = target.FindText("Dear Acme Widgets, your 2025 return is ready.");
  const pp::DrawOp* billing = target.FindText("Charges for D07654321: $0.00");
  ASSERT_NE(preparer, nullptr);
  ASSERT_NE(billing, nullptr);
  EXPECT_NEAR(preparer->xPt, 108, 0.01);
  EXPECT_NEAR(billing->xPt, 144, 0.01);
  EXPECT_EQ(billing->page, preparer->page + 1);
  // With pages counted from 0, a billing letter on page 5 means 7 pages in all: the letter is
  // followed by a single summary page.
  EXPECT_EQ(static_cast<std::size_t>(billing->page) + 2, target.Pages().size()) << "the summary follows the letters";
  // The stored letters keep their fields; the open editor keeps what it showed, edit included.
  EXPECT_NE(editor().PreparerLetter.find("<Business's Name>"), std::string::npos);
  EXPECT_NE(editor().BillingLetter.find("<Charge Total>"), std::string::npos);
  // Comparing the RTF and not just the text also catches a change of format left behind by the
  // job.
  EXPECT_EQ(box().TextRTF(), onScreen);
  EXPECT_TRUE(editor().Visible());
  EXPECT_EQ(d.chkIncludePreparerLetter.Value(), vbChecked) << "the include boxes are checked again";
}

TEST_F(LetterPrintingTest, SelectedPagesPrintsJustTheLetters) {
  SetLetters();
  printing::frmVARNO& d = OpenDialog();
  // In this mode the letters have check boxes of their own, and the exact page counts below show
  // that no summary or form page is added.
  d.OptPrintSelectedPages.UserClick();
  struct Case {
    bool preparer, billing;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {true, true, {"Dear Acme Widgets, your 2025 return is ready.", "Charges for D07654321: $0.00"}},
      {false, true, {"Charges for D07654321: $0.00"}},
      {true, false, {"Dear Acme Widgets, your 2025 return is ready."}},
  };
  for (const Case& c : cases) {
    // The values are set, not clicked, because the dialog stays open between cases and a click
    // would depend on what the last case left.
    d.Chkprintformletter.SetValue(c.preparer ? vbChecked : 0);
    d.chkPrintBillingLetter.SetValue(c.billing ? vbChecked : 0);
    pp::RecordingTarget target;
    Job(target);
    ASSERT_EQ(target.Pages().size(), c.pages.size());
    for (std::size_t i = 0; i < c.pages.size(); ++i) {
      const auto texts = Texts(target.Pages()[i]);
      // Each letter is one short line in one format, so it must reach the page as a single text
      // with its fields already replaced.
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0]->text, c.pages[i]);
      EXPECT_NEAR(texts[0]->yPt, 72, 0.01);
    }
  }
}

TEST_F(LetterPrintingTest, APdfOfAllPagesHoldsTheResolvedLettersBeforeTheSummary) {
  SetLetters();
  editor().PreparerLetter = NumberedLines(3);  // several lines, each a paragraph of its own
  // The greeting goes in just before the first line, behind the RTF header. The margins from
  // SetLetters still apply, as only the text was replaced.
  editor().PreparerLetter.insert(editor().PreparerLetter.find("Line 1"), "Dear <Business's Name>,\\par ");
  printing::frmVARNO& d = OpenDialog();
  d.chkIncludePreparerLetter.UserClick();
  d.chkIncludeBillingLetter.UserClick();
  testing::TempFolder folder;
  // Both answers are queued before the click, because the boxes come up while cmdPrint is being
  // handled. The printer answer carries the folder that receives the PDF.
  t.dialogs().AnswerPrinter(folder.Str());
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  d.cmdPrint.UserClick();
  const fs::path pdf = folder.Path() / "Acme Widgets.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  // The tool's error output is joined to its normal output, so a failed run shows in the test's
  // message.
  const std::string info = RunTool("pdfinfo \"" + pdf.string() + "\" 2>&1");
  const std::size_t at = info.find("Pages:");
  ASSERT_NE(at, std::string::npos) << info;
  // The 6 skips "Pages:", and stoi passes over the blanks before the number.
  const int pages = std::stoi(info.substr(at + 6));
  auto pageText = [&](int page) {
    return RunTool("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " \"" +
                   pdf.string() + "\" - 2>&1");
  };
  // The summary is the last page, so the billing letter is one before it and the preparer letter
  // two before.
  const std::string preparer = pageText(pages - 2);
  const std::string billing = pageText(pages - 1);
  EXPECT_NE(preparer.find("Dear Acme Widgets,"), std::string::npos) << preparer;
  EXPECT_NE(preparer.find("Line 3"), std::string::npos) << preparer;
  // No "<" left on the page means that no field name was printed unresolved.
  EXPECT_EQ(preparer.find('<'), std::string::npos) << preparer;
  EXPECT_NE(billing.find("Charges for D07654321: $0.00"), std::string::npos) << billing;
  // The words' boxes: the left margins (1.5 and 2 inches) and the top margin of 1 inch.
  const std::string bbox = RunTool("pdftotext -bbox -f " + std::to_string(pages - 2) + " -l " +
                                   std::to_string(pages - 1) + " \"" + pdf.string() + "\" - 2>&1");
  for (const auto& [word, x] : {std::pair{"Dear", 108.0}, std::pair{"Charges", 144.0}}) {
    // The search takes the whole word by its closing tag, then goes back to the nearest opening
    // tag, which holds the coordinates.
    const std::size_t w = bbox.find(std::string(">") + word + "</word>");
    ASSERT_NE(w, std::string::npos) << word;
    const std::size_t tag = bbox.rfind("<word ", w);
    double xMin = 0, yMin = 0;
    ASSERT_EQ(std::sscanf(bbox.c_str() + tag, "<word xMin=\"%lf\" yMin=\"%lf\"", &xMin, &yMin), 2);
    EXPECT_NEAR(xMin, x, 0.5) << word;
    // yMin is measured down from the top of the sheet, so 72 is the 1 inch margin. The slack below
    // it is wider, 6 points, as a word's box need not start exactly at the top of its line.
    EXPECT_GE(yMin, 72 - 0.5) << word;
    EXPECT_LE(yMin, 72 + 6) << word;
  }
}

}  // namespace
}  // namespace varno
