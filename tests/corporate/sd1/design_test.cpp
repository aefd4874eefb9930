// What the SD-1 page shows as it starts: the grid's captions and property lines, its column widths
// and entry range, the title texts, and the windows' tags and hidden parts.
#include <string>

#include "corporate/sd1/sd1_fixture.h"
#include "shell/tax_year.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

using DesignTest = Sd1Test;

TEST_F(DesignTest, GridCaptionsAndPropertyLines) {
  struct Cell {
    int col;
    int row;
    const char* text;
  };
  // Cell 1,1 holds this caption only until the tab is selected while page 1 has a department ID,
  // which then replaces it.
  const Cell cells[] = {
      {1, 1, "Department ID# (required)"},
      {1, 2, ""},
      {2, 1, "Within"},
      {2, 2, "Varevava"},
      {3, 1, "Total"},
      {3, 2, ""},
      {10, 1, "Within"},
      {10, 2, "Varevava"},
      {11, 1, "Total"},
      {1, 3, "1. Inventory"},
      {1, 7, "5. Furniture & Fixtures"},
      {1, 8, "6. Tools, Machinery & Equipment for Manufacturing or Research & Development (Exempt)"},
      {1, 11, "9. Transportation Equipment (Not Registered and Interchangeable Registrations)"},
      {1, 12, "10.  Leased Property"},
      {1, 13, "11.  Other (ex. Fully depreciated or Expensed)"},
      {1, 14, "12.  Exempt Personal Property *See Below"},
  };
  for (const Cell& c : cells) EXPECT_EQ(grid().GetText(c.col, c.row), c.text) << c.col << "," << c.row;
  // Column 1 holds labels, 2 to 9 entries, 10 and 11 end balances; rows 1 and 2 are headers above
  // the twelve property lines.
  EXPECT_EQ(grid().MaxCols(), 11);
  EXPECT_EQ(grid().MaxRows(), 14);
  // Indexed from 0 while grid columns count from 1, hence col - 1 below.
  const double widths[] = {19.75, 9, 9, 9, 9, 9, 9, 9, 9, 11.5, 11.5};
  for (int col = 1; col <= 11; ++col) EXPECT_EQ(grid().ColWidth(col), widths[col - 1]) << col;
}

// Entry cells take whole amounts up to 99,999,999 with separators; labels and end balances take
// nothing from the keyboard.
TEST_F(DesignTest, EntryCellsTakeAmountsUpTo99999999) {
  struct Case {
    int col;
    int row;
    const char* typed;
    const char* shown;
  };
  // The ninth digit of 123456789 is dropped, and 12.5 loses its point and becomes 125. No case
  // types into an entry cell of row 5, since an amount there would fill its end balances.
  const Case cases[] = {
      {2, 3, "99999999", "99,999,999"},
      {9, 14, "1234", "1,234"},
      {5, 9, "123456789", "12,345,678"},
      {4, 4, "12.5", "125"},
      {10, 5, "5", ""},
      {11, 5, "5", ""},
      {3, 1, "5", "Total"},
      {1, 6, "5", "4. Leasehold Improvements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    // True even for locked cells such as 3,1, so only the text compared below tells whether the
    // typing was taken.
    ASSERT_TRUE(grid().UserTypeIntoCell(c.col, c.row, c.typed));
    // Moves to another column than the case's own, so that the edit has ended before the text is
    // read.
    ASSERT_TRUE(grid().UserClickCell(c.col == 2 ? 3 : 2, 3));
    EXPECT_EQ(grid().GetText(c.col, c.row), c.shown);
  }
}

TEST_F(DesignTest, TitlesTagsAndHiddenParts) {
  EXPECT_EQ(page().Tag(), "page5");
  EXPECT_EQ(older().Tag(), "page6");
  EXPECT_EQ(older().Caption(), "frmSD1");
  EXPECT_EQ(page().RichTextBoxLeftTop.Text(),
            "Varevava" + kCrLf + "State Department of" + kCrLf + "Assessments & Taxation");
  EXPECT_EQ(page().RichTextBoxCenterTop.Text(),
            kCrLf + "BUSINESS PERSONAL PROPERTY RETURN SUPPLEMENTAL DETAILS (SECTION VIII)" + kCrLf + kCrLf);
  // The grid key tests expect this same value as the scroll position when the grid takes the
  // focus.
  EXPECT_EQ(page().RichTextBoxLeftTop.Top(), 1080);
  // In a caption a doubled ampersand shows as one; a single one would mark an access key.
  EXPECT_EQ(page().lblTransfersOutAndDisposals.Caption(), "Transfers OUT && DISPOSALS During Period");
  EXPECT_FALSE(page().lblFormSD1.Visible());
  EXPECT_FALSE(page().Frame14.Visible());
  EXPECT_TRUE(older().lblTransfersNote.Visible());
  // The scroll tests count on this size: a window 20000 by 25000 exceeds it and leaves both bars
  // at 0.
  EXPECT_EQ(page().Picture1.Width(), 14700);
  EXPECT_EQ(page().Picture1.Height(), 19300);
  EXPECT_EQ(older().Picture1.Height(), 19300);
  // The cursor starts on the first entry cell.
  EXPECT_EQ(Cursor(), "2,3");
}

}  // namespace
}  // namespace varno::corporate
