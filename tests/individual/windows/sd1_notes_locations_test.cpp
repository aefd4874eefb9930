// The SD-1 page's end balances and keys, the note windows, the supplemental questions' hidden first
// field and the two location windows that no tab shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "corporate/windows/frmSupplemental.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "individual/windows/frmPage4.h"
#include "individual/windows/frmPage5.h"
#include "individual/windows/frmSD1.h"
#include "individual/windows/note_windows.h"
#include "individual/windows/supplemental_hidden_field.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/location.h"
#include "shell/tax_year.h"
#include "windows_fixture.h"

namespace varno::individual {
namespace {

using platform::Value;
using platform::ui::Grid;
using platform::ui::vbKeyReturn;
using windowstest::WindowsTest;

// ---- SD-1 ----

class Sd1Test : public WindowsTest {
 protected:
  // The base class constructor has already started the program, so selecting tab 6 is all that
  // brings up the SD-1 page. The fatal check keeps a test body from running against a page that is
  // not shown.
  void SetUp() override {
    ClickTab(6);
    ASSERT_TRUE(page().Visible());
  }
  // Fetched anew from the running program on each call, so no test holds a page pointer of its
  // own.
  frmSD1& page() { return frmSD1::Of(p()); }
  Grid& grid() { return page().grdSD1; }
};

// Grid coordinates are column first, then row: (1, 3) is the caption of the first entry row and
// (1, 14) that of the last.
TEST_F(Sd1Test, LoadLabelsTheGridAndStartsOnTheFirstEntryCell) {
  EXPECT_EQ(grid().GetText(1, 1), "Department ID# (required)");
  // Columns 2 to 11 form five pairs, the even column "Within" and the odd one "Total": 2 and 3 are
  // the first pair, 10 and 11 the end balances.
  for (int c = 2; c <= 11; ++c) EXPECT_EQ(grid().GetText(c, 1), c % 2 == 0 ? "Within" : "Total");
  // Only the even column of each pair is checked for the heading in row 2.
  for (int c = 2; c <= 10; c += 2) EXPECT_EQ(grid().GetText(c, 2), "Varevava");
  EXPECT_EQ(grid().GetText(1, 3), "1. Inventory");
  EXPECT_EQ(grid().GetText(1, 14), "12.  Exempt Personal Property *See Below");
}

// Within and total are summed apart: columns 2, 4, 6 and 8 give column 10, and columns 3, 5, 7 and
// 9 give column 11.
TEST_F(Sd1Test, EndBalancesAddBeginningAcquisitionsAndTransfersInLessTransfersOut) {
  struct Case {
    const char* name;
    const char *c2, *c4, *c6, *c8;
    const char* within;
  };
  // The first case is 100 + 50 + 20 - 30 = 140. The other two part a sum of zero, shown as "0",
  // from a row without entries, shown as empty text.
  const Case cases[] = {{"the edge case", "100", "50", "20", "30", "140"},
                        {"cancelling to zero", "100", "", "", "100", "0"},
                        {"all four empty", "", "", "", "", ""}};
  // All cases use row 3 and overwrite its four entry cells, so the last one also shows that the
  // "0" left by the case before it is cleared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid().SetText(2, 3, c.c2);
    grid().SetText(4, 3, c.c4);
    grid().SetText(6, 3, c.c6);
    grid().SetText(8, 3, c.c8);
    // One call that names column 4 is enough, since the balance is drawn from all four entry
    // columns of the row.
    page().grdSD1_Change(4, 3);
    EXPECT_EQ(grid().GetText(10, 3), c.within);
    // The total columns 3, 5, 7 and 9 are empty: so is their end balance.
    EXPECT_EQ(grid().GetText(11, 3), "");
  }
  // Header rows, the caption column and the end-balance columns are left alone.
  grid().SetText(10, 4, "keep");
  // Row 4 got no entries here, so a recalculation would empty column 10. That "keep" survives
  // shows that changes in columns 10 and 1 start none.
  page().grdSD1_Change(10, 4);
  page().grdSD1_Change(1, 4);
  EXPECT_EQ(grid().GetText(10, 4), "keep");
}

// Entry cells run from row 3 to row 14. Enter on the last row goes to the top of the next column,
// and after column 9 it leaves the grid, because columns 10 and 11 are calculated.
TEST_F(Sd1Test, SpaceClearsAnEntryCellAndEnterRunsDownTheColumns) {
  grid().SetText(3, 5, "70");
  page().grdSD1_Change(3, 5);
  ASSERT_EQ(grid().GetText(11, 5), "70");
  // The keys below are sent to the grid as the user's, so it takes the focus first.
  ASSERT_TRUE(grid().UserFocus());
  grid().SetActiveCell(3, 5);
  // The space is not kept as text: it empties the cell, and the end balance in column 11 follows
  // without a call to the change handler here.
  grid().TypeText(" ");
  EXPECT_EQ(grid().GetText(3, 5), "");
  EXPECT_EQ(grid().GetText(11, 5), "");
  grid().SetActiveCell(2, 14);
  grid().PressKey(vbKeyReturn);
  EXPECT_EQ(grid().ActiveCol(), 3);
  EXPECT_EQ(grid().ActiveRow(), 3);
  // Column 9 is the last entry column, so there is no next column to walk to and the focus moves
  // to another control.
  grid().SetActiveCell(9, 14);
  grid().PressKey(vbKeyReturn);
  EXPECT_NE(page().ActiveControl(), &grid());
}

// The arguments are the column and row being left, then those being entered. The cell left gets
// its resting colour back and the entered one is highlighted.
TEST_F(Sd1Test, LeaveCellPaintsWithinColumnsGreyAndTotalColumnsWhite) {
  page().grdSD1_LeaveCell(1, 1, 2, 3);
  EXPECT_EQ(grid().CellBackColor(2, 3), kHighlightColor);
  page().grdSD1_LeaveCell(2, 3, 3, 3);
  EXPECT_EQ(grid().CellBackColor(2, 3), kPageGrey);
  EXPECT_EQ(grid().CellBackColor(3, 3), kHighlightColor);
  // Going to a heading cell still restores the cell left, here an odd column and therefore white.
  page().grdSD1_LeaveCell(3, 3, 1, 1);
  EXPECT_EQ(grid().CellBackColor(3, 3), kWhite);
}

TEST_F(Sd1Test, TheBeginningDateBringsThePageToItsLeftEdge) {
  // The page starts from the far right, so that a scroll value of 0 can only come from the date
  // field taking the focus.
  page().HScroll1.SetValue(page().HScroll1.Max());
  // Another field takes the focus first, which makes the focus on the date a real change.
  ASSERT_TRUE(page().txtMannerDisposalsSD1.UserFocus());
  ASSERT_TRUE(page().mskBeginningPeriodDate.UserFocus());
  EXPECT_EQ(page().HScroll1.Value(), 0);
  EXPECT_EQ(page().mskBeginningPeriodDate.BackColor(), kHighlightColor);
}

// ---- Note windows ----

class NotesTest : public WindowsTest {
 protected:
  // The location into which a note window stores its text when Finished is clicked.
  clsLocation& shown() { return p().Return().ShownLocation(); }
  // Opens a note the way the user does, by the button on page 3, and returns its window. The
  // visibility check is not a fatal one, because fatal checks cannot be used in a function that
  // returns a value.
  NoteWindow& Open(const char* button, const char* window) {
    ClickTab(2);
    frmPage3::Of(p()).ControlByName(button).UserClick();
    NoteWindow& note = NoteWindow::Of(p(), window);
    EXPECT_TRUE(note.Visible());
    return note;
  }
};

TEST_F(NotesTest, EachNoteWindowCarriesItsTagTitleAndBox) {
  struct Design {
    const char* window;
    const char* tag;
    const char* title;
    const char* box;
  };
  const Design designs[] = {
      {"frmNoteBGPropertyDescription", "bgproperty", "Supporting Documentation for B-G Property",
       "txtNoteBGPropertyDescription"},
      {"frmNoteToolsMachineryEquipment", "question5SupportingDocumentation",
       "Page 3 Question 5 -- Supporting Documentation", "txtNoteToolsMachineryEquipment"},
      {"frmNotePage5I", "schedule8", "Page 3 Schedule 8 - Supporting Documentation", "txtNotePage5I"},
      {"frmNotePage5J", "schedule9", "Page 3 Schedule 9 - Supporting Documentation", "txtNotePage5J"},
      {"frmNotePage5K", "schedule10", "Page 3 Schedule 10 - Supporting Documentation", "txtNotePage5K"}};
  for (const Design& d : designs) {
    SCOPED_TRACE(d.window);
    NoteWindow& note = NoteWindow::Of(p(), d.window);
    EXPECT_EQ(note.Tag(), d.tag);
    EXPECT_EQ(note.Label1.Caption(), d.title);
    EXPECT_EQ(note.Label1.FontSize(), 12);
    EXPECT_TRUE(note.Label1.FontBold());
    // The box is the same member in each window but has its own control name, and that name is the
    // key under which a stored note is read from the location.
    EXPECT_EQ(note.txtNote.Name(), d.box);
    EXPECT_TRUE(note.txtNote.MultiLine());
    EXPECT_EQ(note.Command1.Caption(), "Finished");
  }
}

TEST_F(NotesTest, TypingADoubleQuoteGivesAnApostropheAndEditingMarksTheReturn) {
  for (const auto& [button, window] :
       {std::pair{"cmdToolsMachineryEquipmentSupportingSchedule", "frmNoteToolsMachineryEquipment"},
        std::pair{"cmdSchedule8", "frmNotePage5I"}}) {
    SCOPED_TRACE(window);
    NoteWindow& note = Open(button, window);
    ASSERT_TRUE(note.txtNote.UserFocus());
    // Cleared after the window is open and focused, so that only the typing can set it again.
    p().Return().ReturnChanged = false;
    // The warning comes once a session. An answer queued when no box is due would stay pending and
    // fail the check in TearDown.
    if (!p().Session.doubleQuoteWarningShown) dialogs().AnswerMsgBox(platform::ui::vbOK);
    note.txtNote.TypeText("a \"b\"");
    EXPECT_EQ(note.txtNote.Text(), "a 'b'");
    EXPECT_TRUE(p().Return().ReturnChanged);
  }
}

TEST_F(NotesTest, FinishedStoresTheNoteAndReturnsToItsTotal) {
  NoteWindow& note = Open("cmdSchedule9", "frmNotePage5J");
  ASSERT_TRUE(note.txtNote.UserFocus());
  note.txtNote.TypeText("Leased copier");
  p().Return().TrackingEnabled = false;  // the store does not depend on tracking
  note.Command1.UserClick();
  p().Return().TrackingEnabled = true;
  EXPECT_EQ(shown().Get("txtNotePage5J"), Value("Leased copier"));
  frmPage3& page3 = frmPage3::Of(p());
  EXPECT_TRUE(page3.Visible());
  // Each note goes back to the field it documents, here the total cost that belongs to Schedule 9.
  EXPECT_EQ(page3.ActiveControl(), &page3.mskTotalCostPropertyOwnedByOthers);
}

// Finished closes this note like the others and returns to its grid, but the location has no text
// under the box's name afterwards.
TEST_F(NotesTest, TheQuestion5NoteIsNotStoredIntoTheLocation) {
  NoteWindow& note = Open("cmdToolsMachineryEquipmentSupportingSchedule", "frmNoteToolsMachineryEquipment");
  ASSERT_TRUE(note.txtNote.UserFocus());
  note.txtNote.TypeText("Lathe");
  note.Command1.UserClick();
  EXPECT_EQ(shown().Get("txtNoteToolsMachineryEquipment").ToText(), "");
  EXPECT_EQ(frmPage3::Of(p()).ActiveControl(), &frmPage3::Of(p()).grdToolsMachineryEquipment);
}

TEST_F(NotesTest, BGNoteFinishedEnablesTheLocationDescriptionAndReturnsToPage2) {
  ClickTab(1);
  frmPage2::Of(p()).cmdFrmNoteBGPropertyDescription.UserClick();
  NoteWindow& note = NoteWindow::Of(p(), "frmNoteBGPropertyDescription");
  ASSERT_TRUE(note.Visible());
  // Disabled beforehand, so that the enabled state found below must come from Finished.
  frmPage4::Of(p()).txtDescribeBGProp1.SetEnabled(false);
  ASSERT_TRUE(note.txtNote.UserFocus());
  note.txtNote.TypeText("Forklift");
  note.Command1.UserClick();
  EXPECT_EQ(shown().Get("txtNoteBGPropertyDescription"), Value("Forklift"));
  EXPECT_TRUE(frmPage4::Of(p()).txtDescribeBGProp1.Enabled());
  frmPage2& page2 = frmPage2::Of(p());
  EXPECT_TRUE(page2.Visible());
  EXPECT_EQ(page2.ActiveControl(), &page2.txtDescribeBGProp1);
}

TEST_F(NotesTest, ATabClickHidesAnOpenNote) {
  NoteWindow& note = Open("cmdSchedule10", "frmNotePage5K");
  ClickTab(0);
  EXPECT_FALSE(note.Visible());
}

// ---- The hidden first field of the supplemental questions ----

TEST_F(NotesTest, TheSupplementalHiddenFirstFieldStaysGreyWithTheFocus) {
  // The shared window with the individual edition's extra field, built as the edition builds it.
  using Supplemental = WithHiddenFirstField<corporate::frmSupplemental>;
  // Registered under a name of its own, so the program's window list builds this combination
  // through the factory and leaves its other windows alone.
  p().Windows().RegisterWindow<Supplemental>("frmSupplementalOfTheTest",
                                             [this] { return std::make_unique<Supplemental>(p()); });
  auto& window = p().Windows().WindowAs<Supplemental>("frmSupplementalOfTheTest");
  window.Show();
  auto& field = window.TxtHiddenFirstField;
  EXPECT_EQ(window.FindControl("TxtHiddenFirstField"), &field);
  EXPECT_TRUE(field.Locked());
  EXPECT_EQ(field.BorderStyle(), 0);
  EXPECT_EQ(field.TabIndex(), 0);
  // The focus starts elsewhere, so that the hidden field really receives it. The field must then
  // keep the page's grey and not take the highlight colour.
  ASSERT_TRUE(window.txtEmailNeedMoreInfo.UserFocus());
  ASSERT_TRUE(field.UserFocus());
  EXPECT_EQ(field.BackColor(), kPageGrey);
  EXPECT_EQ(window.ActiveControl(), &field);
}

// ---- The location windows ----

class LocationWindowsTest : public WindowsTest {
 protected:
  frmPage5& page5() { return frmPage5::Of(p()); }
};

TEST_F(LocationWindowsTest, AnEmptyRowHasNoTotalWhileARowOfZerosShowsZero) {
  for (Grid* g : page5().Grids()) {
    SCOPED_TRACE(g->Name());
    EXPECT_EQ(g->GetText(2, 1), "2024");
    EXPECT_EQ(g->GetText(8, 1), "2018");
    EXPECT_EQ(g->GetText(9, 1), "2017 & Prior");
    EXPECT_EQ(g->GetText(10, 1), "Total Cost");
    // A leftover total must go when rows 2 to 9 are empty.
    g->SetText(10, 2, "stale");
    page5().grdTwoRowsChange(*g, 2, 2);
    EXPECT_EQ(g->GetText(10, 2), "");
    // A typed zero counts as an entry, so the total becomes "0". With 1250 added below it becomes
    // 0 + 1250 = 1250.
    g->SetText(3, 2, "0");
    page5().grdTwoRowsChange(*g, 3, 2);
    EXPECT_EQ(g->GetText(10, 2), "0");
    g->SetText(4, 2, "1250");
    page5().grdTwoRowsChange(*g, 4, 2);
    EXPECT_EQ(g->GetText(10, 2), "1250");
  }
}

TEST_F(LocationWindowsTest, GridTotalsAreStoredIntoTheLocationOnlyWhileTracking) {
  clsLocation& shown = p().Return().locations()(1);
  Grid& g = page5().grdVehicles;
  g.SetText(5, 2, "300");
  // The grid is recalculated either way. With tracking off, nothing reaches the location.
  p().Return().TrackingEnabled = false;
  page5().grdTwoRowsChange(g, 5, 2);
  EXPECT_EQ(shown.GetCell("grdVehicles", 10, 2).ToText(), "");
  p().Return().TrackingEnabled = true;
  page5().grdTwoRowsChange(g, 5, 2);
  // With tracking on, one call stores both the changed cell and the total it leads to.
  EXPECT_EQ(shown.GetCell("grdVehicles", 5, 2).ToText(), g.GetText(5, 2));
  EXPECT_EQ(shown.GetCell("grdVehicles", 10, 2).ToText(), "300");
}

TEST_F(LocationWindowsTest, Page4GridTotalsRowsAndGrandTotalWithoutColumnTotals) {
  frmPage4& page4 = frmPage4::Of(p());
  Grid& g = page4.grdOriginalCost;
  EXPECT_EQ(g.GetText(8, 10), "Total:");
  EXPECT_EQ(g.GetText(1, 9), "2017 & prior");
  g.SetText(2, 3, "100");
  g.SetText(5, 3, "20");
  // The row total is 100 + 20 = 120 in column 9, and the grand total in row 10 is the same because
  // no other row is filled. Column 5 has no total of its own.
  page4.grdOriginalCost_Change(5, 3);
  EXPECT_EQ(g.GetText(9, 3), "120");
  EXPECT_EQ(g.GetText(9, 10), "120");
  EXPECT_EQ(g.GetText(5, 10), "");
  g.SetText(2, 3, "");
  g.SetText(5, 3, "");
  page4.grdOriginalCost_Change(5, 3);
  EXPECT_EQ(g.GetText(9, 3), "");
}

TEST_F(LocationWindowsTest, LoadFillsTheQuestionsAndTheYearLabelIsLbl1996) {
  for (const platform::ui::ComboBox* c :
       {&page5().cboYesNoOwnFullyDeprecatedPropery, &page5().cboYesNoReportedInSectionVII,
        &page5().cboYesNoDisposedOrTransferedAssets, &frmPage4::Of(p()).cboYesNoPropertyInIncorporatedTown}) {
    ASSERT_EQ(c->ListCount(), 3);
    EXPECT_EQ(c->List(0), "Yes");
  }
  EXPECT_NE(page5().FindControl("lbl1996"), nullptr);
  EXPECT_NE(frmPage4::Of(p()).FindControl("lbl1996"), nullptr);
  // Reaching the windows through Of fills the Yes/No lists but neither shows them nor fills the
  // county list.
  EXPECT_EQ(frmPage4::Of(p()).cboCounty.ListCount(), 0);
  EXPECT_FALSE(frmPage4::Of(p()).Visible());
  EXPECT_FALSE(page5().Visible());
}

}  // namespace
}  // namespace varno::individual
