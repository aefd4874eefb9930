// The spreadsheet control: cells, blocks, the cursor, user edits and their events.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/basic/runtime.h"
#include "widgets_fixture.h"

namespace platform::ui::widgets_test {
namespace {

// Drives a spreadsheet grid from two sides, as code calling its setters and as a user clicking,
// typing and pressing keys, then compares the cells, the cursor and the event log. User typing
// first moves the cursor to the cell and opens an edit there; Enter, a cursor key, loss of focus
// or code switching off the edit mode closes it, and Change is raised if the text differs. Writes
// by code raise no Change. WatchGrid feeds the events into the fixture's log, which tests clear
// after their setup so that whole sequences can be compared. Addresses give the column first, then
// the row.
class GridTest : public WidgetTest {
 protected:
  GridTest() { WatchGrid(grd); }
  Grid& grd = form.grd;
};

TEST_F(GridTest, UserEditsRaiseChangeAndCodeWritesNothing) {
  struct Case {
    const char* what;
    std::function<void(Grid&)> act;
    EventLog expected;
    std::string text22;  // cell (2, 2) afterwards
  };
  const std::vector<Case> cases = {
      {"code writes a cell", [](Grid& g) { g.SetText(2, 2, "100"); }, {}, "100"},
      {"code writes through Col and Row",
       [](Grid& g) {
         // Col and Row choose the cell for the setters that take no address. They do not move the
         // cursor, so no LeaveCell is expected, and the later SetValue wins with 8.
         g.SetCol(2);
         g.SetRow(2);
         g.SetText("7");
         g.SetValue(8);
       },
       {},
       "8"},
      {"code clears a block",
       [](Grid& g) {
         g.SetText(2, 2, "5");
         g.ClearRange(2, 2, 3, 3);
       },
       {},
       ""},
      {"user types and presses Enter",
       [](Grid& g) {
         g.UserTypeIntoCell(2, 2, "100");
         // Enter closes the edit before it moves down, so Change(2,2) stands ahead of the
         // LeaveCell to (2,3).
         g.PressKey(vbKeyReturn);
       },
       {"LeaveCell(1,1->2,2)", "Click(2,2)", "Change(2,2)", "LeaveCell(2,2->2,3)"},
       "100"},
      {"user types the same text again",
       [](Grid& g) {
         g.SetText(2, 2, "100");
         // An edit that ends with the text it started from is no change, so the log goes straight
         // from Click to LeaveCell.
         g.UserTypeIntoCell(2, 2, "100");
         g.PressKey(vbKeyDown);
       },
       {"LeaveCell(1,1->2,2)", "Click(2,2)", "LeaveCell(2,2->2,3)"},
       "100"},
      {"user types, then Esc",
       [](Grid& g) {
         g.SetText(2, 2, "5");
         g.UserTypeIntoCell(2, 2, "9");
         // Esc drops the typed 9 and brings back 5; the move that follows has nothing left to
         // report but LeaveCell.
         g.PressKey(vbKeyEscape);
         g.PressKey(vbKeyRight);
       },
       {"LeaveCell(1,1->2,2)", "Click(2,2)", "LeaveCell(2,2->3,2)"},
       "5"},
      {"user empties a cell with Delete",
       [](Grid& g) {
         g.SetText(2, 2, "5");
         g.UserClickCell(2, 2);
         g.PressKey(vbKeyDelete);
         g.PressKey(vbKeyUp);
       },
       {"LeaveCell(1,1->2,2)", "Click(2,2)", "Change(2,2)", "LeaveCell(2,2->2,1)"},
       ""},
      {"code ends the edit mode",
       [](Grid& g) {
         g.UserTypeIntoCell(2, 2, "42");
         // Code closes the edit, yet the text is the user's, so Change is raised. The cursor
         // stays, hence no LeaveCell.
         g.SetEditMode(false);
       },
       {"LeaveCell(1,1->2,2)", "Click(2,2)", "Change(2,2)"},
       "42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own window, so the cursor starts at (1,1) with empty cells. The log is
    // cleared after Show to keep the window's opening out of the expected events.
    WidgetForm f(app);
    f.Show();
    log.clear();
    WatchGrid(f.grd);
    c.act(f.grd);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(f.grd.GetText(2, 2), c.text22);
  }
}

TEST_F(GridTest, TextShowsSeparatorsAndValueIsTheNumber) {
  struct Case {
    const char* how;
    std::function<void(Grid&)> put;
    const char* text;
    double value;
  };
  const std::vector<Case> cases = {
      {"typed with a separator",
       [](Grid& g) {
         g.UserTypeIntoCell(2, 2, "1,000");
         g.PressKey(vbKeyReturn);
       },
       "1,000", 1000},
      {"typed without",
       [](Grid& g) {
         g.UserTypeIntoCell(2, 2, "1234567");
         g.PressKey(vbKeyReturn);
       },
       "1,234,567", 1234567},
      {"written by code", [](Grid& g) { g.SetText(2, 2, "1000"); }, "1,000", 1000},
      {"written as money", [](Grid& g) { g.SetText(2, 2, "$2,500"); }, "2,500", 2500},
      {"written as a value", [](Grid& g) { g.SetValue(2, 2, 99999999999.0); }, "99,999,999,999", 99999999999.0},
      {"emptied", [](Grid& g) { g.SetText(2, 2, ""); }, "", 0},
      {"a label in a text cell",
       [](Grid& g) {
         g.SetText(1, 2, "2017 & prior");
         // A number cell keeps a text that is no number as it stands, while its value is the
         // leading number: "2017 & prior" reads as 2017.
         g.SetText(2, 2, g.GetText(1, 2));
       },
       "2017 & prior", 2017},
      // Code writing the text it wrote before: the cell shows it again, whatever came between.
      {"written again after a user edit",
       [](Grid& g) {
         // This case and the four after it guard against skipping a write because its text equals
         // the last one code wrote. Here such a shortcut would leave the user's 5 in the cell.
         g.SetText(2, 2, "1000");
         g.UserTypeIntoCell(2, 2, "5");
         g.PressKey(vbKeyReturn);
         g.SetText(2, 2, "1000");
       },
       "1,000", 1000},
      {"written again during a user edit",
       [](Grid& g) {
         g.SetText(2, 2, "1000");
         g.UserTypeIntoCell(2, 2, "5");
         // The edit is still open here; the text written by code must replace the 5 the user has
         // typed so far.
         g.SetText(2, 2, "1000");
       },
       "1,000", 1000},
      {"written again after a value",
       [](Grid& g) {
         g.SetText(2, 2, "1000");
         g.SetValue(2, 2, 7);
         g.SetText(2, 2, "1000");
       },
       "1,000", 1000},
      {"written again after a clear",
       [](Grid& g) {
         g.SetText(2, 2, "1000");
         g.ClearRange(2, 2, 2, 2);
         g.SetText(2, 2, "1000");
       },
       "1,000", 1000},
      {"written again after the cell became a text cell",
       [](Grid& g) {
         g.SetText(2, 2, "1000");
         // The cell's type changes between two equal writes, so the same "1000" must now show
         // without its separator.
         g.SetTextCells(2, 2, 2, 2);
         g.SetText(2, 2, "1000");
       },
       "1000", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    WidgetForm f(app);
    f.Show();
    c.put(f.grd);
    EXPECT_EQ(f.grd.GetText(2, 2), c.text);
    EXPECT_EQ(f.grd.GetValue(2, 2), c.value);
  }
  grd.SetText(1, 3, "1,000 units");  // a text cell: its leading number, separators ignored
  EXPECT_EQ(grd.GetText(1, 3), "1,000 units");
  EXPECT_EQ(grd.GetValue(1, 3), 1000);
}

// A number cell shows its number as Format would with the cell's pattern, for every kind of
// number a return holds: whole and with decimals, negative, halves, grouped or not, and beyond the
// range where digits are exact.
TEST_F(GridTest, NumberCellsShowTheirNumberAsFormatWould) {
  // Several of these have no exact binary form: 1.005 is held slightly below its written value and
  // 0.1 + 0.2 slightly above 0.3. They show whether the cell rounds at its last decimal just as
  // Format does.
  const std::vector<double> numbers = {
      0,      -0.0, 1,     -1,    7.5,    -7.5,    0.004,       -0.004,       0.005,         -0.005,
      12.345, 999,  1000,  -1000, 999999, 1000000, 1234567.891, -987654321.5, 99999999999.0, 123456789012345.0,
      4.5e15, 1e20, -3e17, 0.285, 1.005,  2.675,   -0.0005,     1234.5678,    0.1 + 0.2};
  // The fields are minimum, maximum, separators and decimals. The range is far wider than any
  // number above, so only the formatting is under test.
  const std::vector<NumberCellType> types = {
      {-1e300, 1e300, true, 0}, {-1e300, 1e300, false, 0}, {-1e300, 1e300, true, 2}, {-1e300, 1e300, false, 3}};
  for (const NumberCellType& type : types) {
    grd.SetNumberCells(1, 1, 1, 1, type);
    // The pattern is built from the cell type: separators with two decimals give "#,##0.00", no
    // separators with three give "0.000".
    std::string pattern = type.separator ? "#,##0" : "0";
    if (type.decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(type.decimals), '0');
    for (double n : numbers) {
      SCOPED_TRACE(pattern + " " + std::to_string(n));
      grd.SetValue(1, 1, n);
      // Format is given the value read back from the cell, not n, so the comparison concerns the
      // display alone.
      EXPECT_EQ(grd.GetText(1, 1), vb::Format(grd.GetValue(1, 1), pattern));
    }
  }
}

// Code that writes a text into a number cell gets the number the general reader finds in it,
// whatever shape the text has.
TEST_F(GridTest, NumberCellsReadWrittenTextsAsTheGeneralReaderDoes) {
  const std::vector<std::string> texts = {"0",
                                          "7",
                                          "007",
                                          "-56",
                                          "1,234",
                                          "-1,234,567",
                                          "12,34",
                                          "1234,567",
                                          ",123",
                                          "1,23",
                                          "123,",
                                          "1,234.50",
                                          "$1,000",
                                          "(5)",
                                          "5-",
                                          " 42 ",
                                          "1e3",
                                          "-",
                                          "--5",
                                          "12a",
                                          "9999999999999999",
                                          "123456789012345",
                                          "-0",
                                          "1,000,000,000,000,000"};
  // Two neighbouring cells share one type: (1,1) receives the text, and (2,1) the number the
  // reader found in it, so both pass through the same formatting.
  grd.SetNumberCells(1, 1, 2, 1, NumberCellType{-1e300, 1e300, true, 0});
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    grd.SetText(1, 1, text);
    double n = 0;
    // A text the reader refuses has no number to compare with; the cell must show it unaltered.
    if (!vb::TryParseNumber(text, n)) {
      EXPECT_EQ(grd.GetText(1, 1), text);
      continue;
    }
    grd.SetValue(2, 1, n);
    EXPECT_EQ(grd.GetText(1, 1), grd.GetText(2, 1));
    EXPECT_EQ(grd.GetValue(1, 1), grd.GetValue(2, 1));
  }
}

// Typed characters are refused one by one while the rest of the entry goes on, so a refused key
// does not spoil the others. A minimum above zero cannot be judged that early, since a typed 5 may
// be the start of 50; it is checked when Enter closes the edit, and a failing entry gives the old
// text back.
TEST_F(GridTest, TheRangeRefusesUserEntryButNotCodeWrites) {
  struct Case {
    const char* what;
    NumberCellType type;
    const char* typed;
    const char* text;  // after Enter; the cell held "50" before
  };
  // In the second case the maximum has eleven digits, so the twelfth key is dropped and
  // 12,345,678,901 stays. In the fourth, the tenth digit would pass -999,999,999, so the entry
  // stops at -123,456,789. Where decimals are off the point is dropped, and 12.5 becomes 125.
  const std::vector<Case> cases = {
      {"no negatives in 0 to 99,999,999,999", {0, 99999999999.0, true, 0}, "-5", "5"},
      {"a twelfth digit", {0, 99999999999.0, true, 0}, "123456789012", "12,345,678,901"},
      {"letters", {0, 99999999999.0, true, 0}, "1x2", "12"},
      {"negatives in +-999,999,999", {-999999999.0, 999999999.0, true, 0}, "-1234567890", "-123,456,789"},
      {"a minus sign inside", {-999999999.0, 999999999.0, true, 0}, "12-3", "123"},
      {"no decimals", {0, 99999999.0, true, 0}, "12.5", "125"},
      {"below a minimum: the cell stays", {10, 100, true, 0}, "5", "50"},
      {"a lone minus: the cell stays", {-100, 100, true, 0}, "-", "50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetForm f(app);
    f.Show();
    f.grd.SetNumberCells(2, 2, 2, 2, c.type);
    f.grd.SetText(2, 2, "50");
    log.clear();
    WatchGrid(f.grd);
    f.grd.UserTypeIntoCell(2, 2, c.typed);
    f.grd.PressKey(vbKeyReturn);
    EXPECT_EQ(f.grd.GetText(2, 2), c.text);
    // Falling back to the old 50 must raise no Change; any other result must raise exactly one.
    const bool changed = std::string(c.text) != "50";
    EXPECT_EQ(std::count(log.begin(), log.end(), "Change(2,2)"), changed ? 1 : 0);
  }
  // Code writes totals beyond any entry limit.
  grd.SetNumberCells(9, 10, 9, 10, NumberCellType{0, 99999999.0, true, 0});
  grd.SetValue(9, 10, 5e11);
  EXPECT_EQ(grd.GetText(9, 10), "500,000,000,000");
  // The cell's minimum is 0, yet a negative number written by code is stored.
  grd.SetText(9, 10, "-7");
  EXPECT_EQ(grd.GetValue(9, 10), -7);
}

TEST_F(GridTest, LockedCellsRefuseTypingAndClearingByTheUser) {
  grd.SetLocked(2, 2, 2, 2, true);
  grd.SetText(2, 2, "75");
  log.clear();
  // Typing at a locked cell still clicks it and moves the cursor there; only the text is refused.
  // Enter then moves on as usual, and no Change appears in the log.
  grd.UserTypeIntoCell(2, 2, "12");
  grd.PressKey(vbKeyBack);
  grd.PressKey(vbKeyDelete);
  grd.PressKey(vbKeyReturn);
  EXPECT_EQ(grd.GetText(2, 2), "75");
  EXPECT_EQ(log, (EventLog{"LeaveCell(1,1->2,2)", "Click(2,2)", "LeaveCell(2,2->2,3)"}));
  EXPECT_TRUE(grd.Locked(1, 1)) << "the heading row of the window";
  grd.SetText(2, 2, "80");  // code is not refused
  EXPECT_EQ(grd.GetText(2, 2), "80");
}

TEST_F(GridTest, ABlockPaintsItsCellsAndOneCellWithoutBlockMode) {
  // Red is the lowest byte of these colors and blue the highest, so 0xFFFF00 is blue plus green,
  // which is cyan and not yellow.
  const long white = 0xFFFFFF, cyan = 0xFFFF00, grey = 0xC0C0C0;
  grd.SetCol(2);
  grd.SetRow(3);
  grd.SetCol2(4);
  grd.SetRow2(5);
  // Block mode stretches the paint from (Col, Row) to (Col2, Row2): columns 2 to 4 and rows 3 to
  // 5, nine cells.
  grd.SetBlockMode(true);
  grd.SetBackColor(grey);
  grd.SetBlockMode(false);
  // Col2 and Row2 still hold 4 and 5 from the block. With block mode off they must not count, or
  // cells up to (4,5) would turn cyan.
  grd.SetCol(3);
  grd.SetRow(4);
  grd.SetBackColor(cyan);  // block mode off: only (Col, Row)
  grd.SetCol(6);
  grd.SetRow(6);
  grd.SetCol2(6);
  grd.SetRow2(6);
  grd.SetBlockMode(true);
  grd.SetBackColor(white);
  grd.SetBlockMode(false);
  for (int r = 1; r <= 10; ++r) {
    for (int c = 1; c <= 9; ++c) {
      SCOPED_TRACE(Cell(c, r));
      // The expectation starts from the color of an unpainted cell, then applies the paints in the
      // order they were made, so cyan at (3,4) overrides the grey around it.
      long expected = 0x80000005;
      if (c >= 2 && c <= 4 && r >= 3 && r <= 5) expected = grey;
      if (c == 3 && r == 4) expected = cyan;
      if (c == 6 && r == 6) expected = white;
      EXPECT_EQ(grd.CellBackColor(c, r), expected);
    }
  }
  grd.SetCol(3);
  grd.SetRow(4);
  EXPECT_EQ(grd.BackColor(), cyan);
}

TEST_F(GridTest, ClearingTheActiveCellAsTheDataEntryHelperDoes) {
  grd.SetText(3, 4, "1,234");
  grd.UserTypeIntoCell(3, 4, "99");  // an edit is running
  log.clear();
  // Both corners are set to the active cell, so the block is that one cell and the clear touches
  // no neighbour.
  grd.SetCol(grd.ActiveCol());
  grd.SetRow(grd.ActiveRow());
  grd.SetCol2(grd.ActiveCol());
  grd.SetRow2(grd.ActiveRow());
  grd.SetBlockMode(true);
  // The running edit is closed before the clear. This commits the 99 first, with its Change, and
  // leaves the clear the last word on the cell.
  grd.SetEditMode(false);
  grd.SetAction(ActionClear);
  grd.SetBlockMode(false);
  EXPECT_EQ(grd.GetText(3, 4), "");
  EXPECT_EQ(grd.GetValue(3, 4), 0);
  EXPECT_EQ(log, (EventLog{"Change(3,4)"})) << "ending the user's edit reports it; the clear itself is silent";
}

TEST_F(GridTest, EnterAndDownMoveOneRowFromWhereKeyDownLeftTheCursor) {
  // The handler of a page grid: at the last entry row it puts the cursor on row 1 of the next
  // column, so that the grid's own move lands on row 2 there.
  grd.KeyDown.connect([this](int& key, int) {
    if ((key == vbKeyReturn || key == vbKeyDown) && grd.ActiveRow() == 9) grd.SetActiveCell(grd.ActiveCol() + 1, 1);
  });
  struct Step {
    int key;
    int col, row;
  };
  grd.UserClickCell(2, 8);
  // From (2,8) Enter reaches (2,9). Down is pressed there, so the handler sets (3,1) first and the
  // grid's own step then ends on (3,2), not (2,10).
  const std::vector<Step> steps = {{vbKeyReturn, 2, 9}, {vbKeyDown, 3, 2},  {vbKeyReturn, 3, 3},
                                   {vbKeyUp, 3, 2},     {vbKeyRight, 4, 2}, {vbKeyLeft, 3, 2}};
  for (const Step& s : steps) {
    grd.PressKey(s.key);
    EXPECT_EQ(grd.ActiveCol(), s.col) << "key " << s.key;
    EXPECT_EQ(grd.ActiveRow(), s.row) << "key " << s.key;
  }
  // Row 10 is the last one. Enter cannot go further down, so the cursor stays, no LeaveCell is
  // raised, and the grid reports Advance instead.
  grd.SetActiveCell(5, 10);
  log.clear();
  grd.PressKey(vbKeyReturn);
  EXPECT_EQ(grd.ActiveRow(), 10);
  EXPECT_EQ(log, (EventLog{"Advance(next)"}));
}

TEST_F(GridTest, LeaveCellCanKeepTheCursor) {
  bool refuse = true;
  // This handler takes the place of the one WatchGrid connected, so each move is logged once. It
  // holds refuse by reference, so changing the variable later is enough to let the cursor go.
  grd.LeaveCell.replace([&](int c, int r, int nc, int nr, bool& cancel) {
    Log("LeaveCell(" + Cell(c, r) + "->" + Cell(nc, nr) + ")");
    cancel = refuse;
  });
  grd.SetActiveCell(2, 2);
  log.clear();
  // The cancelled move makes the call return false before any Click or typing. The 5 must not land
  // in (2,2) either, where the cursor stayed.
  EXPECT_FALSE(grd.UserTypeIntoCell(3, 3, "5"));
  EXPECT_EQ(log, (EventLog{"LeaveCell(2,2->3,3)"}));
  EXPECT_EQ(grd.ActiveCol(), 2);
  EXPECT_EQ(grd.ActiveRow(), 2);
  EXPECT_EQ(grd.GetText(3, 3), "");
  EXPECT_EQ(grd.GetText(2, 2), "") << "nothing was typed";
  refuse = false;
  grd.PressKey(vbKeyDown);
  EXPECT_EQ(grd.ActiveRow(), 3);
}

TEST_F(GridTest, KeyPressCanSwallowOrReplaceTheKey) {
  // A text cell is needed because a number cell refuses letters and quotes.
  grd.SetTextCells(5, 5, 5, 5);
  // The key comes by reference: 0 swallows it, and another code is typed in its place. So a,
  // blank, quote, b, quote ends as a'b'.
  grd.KeyPress.connect([](int& key) {
    if (key == ' ') key = 0;
    if (key == '"') key = '\'';
  });
  grd.UserTypeIntoCell(5, 5, "a \"b\"");
  grd.PressKey(vbKeyReturn);
  EXPECT_EQ(grd.GetText(5, 5), "a'b'");
}

TEST_F(GridTest, LeavingTheGridEndsTheEditBeforeLostFocus) {
  grd.UserTypeIntoCell(4, 4, "250");
  EXPECT_EQ(grd.GetText(4, 4), "250") << "the text typed so far";
  EXPECT_EQ(grd.GetValue(4, 4), 250);
  log.clear();
  // Moving the focus away closes the edit first, so a LostFocus handler already finds the new text
  // committed. The cursor keeps its cell, hence no LeaveCell.
  form.txtLast.UserFocus();
  EXPECT_EQ(log, (EventLog{"Change(4,4)", "LostFocus"}));
  EXPECT_EQ(grd.GetText(4, 4), "250");
}

TEST_F(GridTest, CursorAddressesAndSize) {
  grd.SetActiveCell(3, 0);
  EXPECT_EQ(grd.ActiveRow(), 1) << "a row below 1 reads as 1";
  grd.SetActiveCell(-4, 2);
  EXPECT_EQ(grd.ActiveCol(), 1);
  EXPECT_EQ(grd.GetText(3, 11), "") << "a row beyond the count reads empty";
  grd.SetText(3, 11, "1");  // ignored
  // After the grid grows, row 11 exists but is still empty: the earlier write was dropped, not
  // kept for later.
  grd.SetMaxRows(12);
  EXPECT_EQ(grd.GetText(3, 11), "");
  grd.SetText(3, 12, "7");
  EXPECT_EQ(grd.GetText(3, 12), "7");
  EXPECT_EQ(grd.GetText(1, 1), "Year Aquired") << "cells keep their contents when the grid grows";
  // Column 0 can hold text although the cursor cannot stand there.
  grd.SetText(0, 1, "row header");
  EXPECT_EQ(grd.GetText(0, 1), "row header");
  grd.SetColWidth(3, 12.5);
  EXPECT_EQ(grd.ColWidth(3), 12.5);
  grd.SetCol(2);
  grd.SetRow(5);
  // SetCol and SetRow only choose an address; this action is what moves the cursor to it.
  grd.SetAction(ActionActiveCell);
  EXPECT_EQ(grd.ActiveCol(), 2);
  EXPECT_EQ(grd.ActiveRow(), 5);
  EXPECT_THROW(grd.SetAction(99), RuntimeError);
}

// PLATFORM.md: "a row below 1 is read as 1 or 2" - the page grids' key handlers take a row below 1
// as 2 when the grid reports one. This grid never reports one: row 0 is the hidden heading row,
// which cannot hold the cursor, so a cursor that code puts below row 1 (or column 1) reads as row 1
// (column 1) and acts as the cursor there does. Typing lands in row 1, and Enter or Down moves on
// from row 1 to row 2, as from any cursor on row 1; a handler sees row 1.
TEST_F(GridTest, AnActiveRowSetBelowOneReadsAsRowOne) {
  // Row 1 is the locked heading row of this window, so without unlocking it the typing below would
  // be refused.
  grd.SetLocked(1, 1, 9, 1, false);
  grd.SetFocus();
  int rowSeenByKeyPress = 0;
  // The row is noted inside the handler because that is what a page's own key handler would see
  // while the key is being handled.
  grd.KeyPress.connect([&](int&) { rowSeenByKeyPress = grd.ActiveRow(); });
  for (int row : {0, -1, -32768}) {
    SCOPED_TRACE(row);
    // The previous round left Qtr in the cell. Without emptying it, typing the same text again
    // would raise no Change and the log would not match.
    grd.SetText(3, 1, "");
    grd.SetActiveCell(3, row);
    EXPECT_EQ(grd.ActiveRow(), 1);
    EXPECT_EQ(grd.ActiveCol(), 3);
    log.clear();
    grd.TypeText("Qtr");
    EXPECT_EQ(rowSeenByKeyPress, 1);
    grd.PressKey(vbKeyReturn);
    EXPECT_EQ(grd.GetText(3, 1), "Qtr");
    EXPECT_EQ(log, (EventLog{"Change(3,1)", "LeaveCell(3,1->3,2)"}));
    EXPECT_EQ(grd.ActiveRow(), 2);
  }
  grd.SetActiveCell(-5, 4);
  EXPECT_EQ(grd.ActiveCol(), 1) << "a column below 1 reads as 1";
  EXPECT_EQ(grd.ActiveRow(), 4);
}

TEST_F(GridTest, TotalsAreSummedIn64Bits) {
  grd.SetMaxRows(60);
  grd.SetNumberCells(2, 1, 2, 60, NumberCellType{0, 99999999999.0, true, 0});
  std::int64_t expected = 0;
  for (int r = 1; r <= 60; ++r) {
    // Each row holds a different number, 99,999,999,999 less its row, so the 60 rows add up to
    // 5,999,999,998,110.
    grd.SetValue(2, r, 99999999999.0 - r);
    expected += 99999999999LL - r;
  }
  // Makes sure the data itself passes 32 bits; otherwise the test would prove nothing about the
  // width of the sum.
  EXPECT_GT(expected, static_cast<std::int64_t>(1) << 32);
  EXPECT_EQ(grd.SumValues(2, 1, 2, 60), expected);
  EXPECT_EQ(grd.SumValues(2, 60, 2, 1), expected) << "corners in any order";
  grd.SetText(3, 1, "1,500");
  grd.SetTextCells(4, 1, 4, 1);
  grd.SetText(4, 1, "2,500 dollars");
  // 1,500 from the number cell and 2,500 from the start of the text cell make 4,000; rows 61 to 99
  // do not exist and add nothing.
  EXPECT_EQ(grd.SumValues(3, 1, 4, 99), 4000) << "separators ignored; beyond the grid nothing";
  // Each value fits into 64 bits, whose limit is about 9.22e18, but their sum of 1.84e19 does not.
  grd.SetValue(5, 1, 9.2e18);
  grd.SetValue(5, 2, 9.2e18);
  EXPECT_EQ(grd.SumValues(5, 1, 5, 2), INT64_MAX) << "saturates instead of overflowing";
}

}  // namespace
}  // namespace platform::ui::widgets_test
