// The shared helpers that nothing calls: the document opener and its message, the first-occurrence
// mark, the two printing variants, the row of zeros and Enter's focus move.
#include "superseded/unused_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "corporate/windows/frmPage1.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/textbox.h"
#include "support/program_test.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;

// The mark goes in right after the first match, so "abab" with "ab" becomes "ab*?ab"; a text
// without the match, an empty text and an empty search text come back as they were.
TEST(MarkFirstOccurrence, MarksTheFirstOccurrenceOnly) {
  struct Case {
    const char* text;
    const char* find;
    const char* marked;
  };
  const Case cases[] = {
      {"tax and tax", "tax", "tax*? and tax"},
      {"tax and tax", "fee", "tax and tax"},
      {"tax and tax", "", "tax and tax"},
      {"", "tax", ""},
      {"abab", "ab", "ab*?ab"},
  };
  for (const Case& c : cases) {
    // The helper changes its argument as well as returning the result, so each case works on a
    // copy and both are compared.
    std::string text = c.text;
    EXPECT_EQ(MarkFirstOccurrence(text, c.find), c.marked) << c.text << " / " << c.find;
    EXPECT_EQ(text, c.marked);
  }
}

class UnusedHelpersTest : public testing::ProgramTest {};

TEST_F(UnusedHelpersTest, OpenHelpDocumentOpensAProgramFolderFileAndReportsAMissingOne) {
  t.programFolder().Write("guide.html", "<html></html>");
  OpenHelpDocument(t.program(), "guide.html", "");
  ASSERT_EQ(t.launcher().Launches().size(), 1u);
  EXPECT_EQ(t.launcher().Launches()[0].target, t.program().ProgramFolderSlash() + "guide.html");

  // The answer has to be queued before the call, because the message box comes up inside it. The
  // launch count staying at 1 shows that the missing file did not reach the launcher.
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  OpenHelpDocument(t.program(), "missing.html", "");
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Help not Opened");
  EXPECT_EQ(t.launcher().Launches().size(), 1u);
}

TEST_F(UnusedHelpersTest, PrintCenteredBetweenAtSitsOnTheLineThatEndsAtY) {
  pp::RecordingTarget target;
  target.SetFontSize(10);
  const double width = target.TextWidth("Total");
  const double height = target.TextHeight("M");
  // The middle of 1000 and 3000 is 2000, so the text starts half its width to the left of that,
  // with its top one line height above 2000. Scaling comes last: x by 0.5, y by 2.
  PrintCenteredBetweenAt(target, 1000, 3000, 2000, 0.5, 2, "Total");
  const auto texts = target.TextOps();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0]->x, (2000 - width / 2) * 0.5, 1e-6);
  EXPECT_NEAR(texts[0]->y, (2000 - height) * 2, 1e-6);
}

// A window of its own holding the grid the helpers work on.
class HelperGridTest : public UnusedHelpersTest {
 protected:
  // The window comes first because the grid and the box are built on it; members are destroyed in
  // reverse order, so it also outlives them.
  platform::ui::Form window{t.program().ui(), "frmHelperGrid"};
  platform::ui::Grid grid{window, "grdHelper"};
  platform::ui::TextBox box{window, "txtHelper"};
};

TEST_F(HelperGridTest, PrintLargeBoldGridCellRightEndsAnIBeforeX) {
  grid.SetMaxCols(3);
  grid.SetMaxRows(3);
  grid.SetText(2, 3, "1,250");
  pp::RecordingTarget target;
  PrintLargeBoldGridCellRight(target, 5000, 3000, 1, 0.8, grid, 2, 3);
  const auto texts = target.TextOps();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "1,250");
  EXPECT_TRUE(texts[0]->font.bold);
  EXPECT_NEAR(texts[0]->font.size, 8, 1e-9);
  // Bold is switched off again after the cell but the size of 8 stays, so only bold has to be set
  // again before measuring.
  EXPECT_FALSE(target.Font().bold);
  EXPECT_NEAR(target.FontSize(), 8, 1e-9);
  // Measured as it was printed: bold.
  target.SetFontBold(true);
  EXPECT_NEAR(texts[0]->x, 5000 - target.TextWidth("1,250") - target.TextWidth("i"), 1e-6);
  EXPECT_NEAR(texts[0]->y, (3000 - 1.25 * target.TextHeight("9")) * 0.8, 1e-6);
}

TEST_F(HelperGridTest, ZeroGridRowWritesTheFirstCellsOfTheRow) {
  grid.SetMaxCols(4);
  grid.SetMaxRows(3);
  // 0 has to be tried first: the grid isn't cleared between the passes, so zeros written for a
  // count of 3 would fail the check for 0.
  for (std::int16_t count : {std::int16_t{0}, std::int16_t{3}}) {
    std::int16_t row = 2;
    std::int16_t n = count;
    ZeroGridRow(grid, n, row);
    for (int col = 1; col <= 4; ++col) EXPECT_EQ(grid.GetText(col, 2), col <= count ? "0" : "") << count << "," << col;
  }
}

TEST_F(HelperGridTest, EnterFocusesTheControlAndLeavesTheKey) {
  window.Show();
  // The other key goes first, since the focus that Enter gives the box would still be there on the
  // next pass.
  for (std::int16_t key : {std::int16_t{65}, std::int16_t{13}}) {
    std::int16_t k = key;
    EnterFocusesControl(k, box);
    EXPECT_EQ(k, key);
    EXPECT_EQ(window.ActiveControl() == &box, key == 13);
  }
}

}  // namespace
}  // namespace varno::superseded
