// What the return-level windows do with their fields: typing marks the return changed only while
// tracking is on, the notes take line breaks and no double quotes, the date boxes are checked or
// not, the fixed scroll positions of the diversity addendum, and the pages that go back to their
// top-left corner after a resize.
#include <functional>
#include <string>

#include "returnwindows_fixture.h"
#include "shell/data_entry.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// ---- Change marking, one case per family ----

struct EditCase {
  // Label for the failure trace; the edit itself does not use it.
  const char* what;
  const char* window;
  // Performs one edit as a user would, on a window that is already shown.
  std::function<void(PageWindow&)> edit;
};

// The assertion leaves this helper only. The calling test goes on and still restores the tracking
// flag.
void TypeInto(PageWindow& w, const char* name, const char* text) {
  Control& c = w.ControlByName(name);
  ASSERT_TRUE(c.TypeText(text)) << name;
}

// Covers the different ways an edit can arrive: typed text, masked dates, a check box set by
// typing x or by a click, notes and a grid cell. The note labelled unsaved is expected to mark the
// return like the others.
const EditCase kEdits[] = {
    {"text box", "frmPage5", [](PageWindow& w) { TypeInto(w, "txtSpecifyTypeOfOrganizationSD1", "Museum"); }},
    {"text box of the older block", "frmPage6", [](PageWindow& w) { TypeInto(w, "txtMannerDisposalsSD1", "sale"); }},
    {"affidavit text box", "frmSpecialInstructions", [](PageWindow& w) { TypeInto(w, "txtAffidavitName", "Ann"); }},
    {"date box", "frmPage5", [](PageWindow& w) { TypeInto(w, "mskBeginningPeriodDate", "01"); }},
    {"status date box", "frmNoteGeneral", [](PageWindow& w) { TypeInto(w, "mskDateReturnFiled", "0315"); }},
    {"check box by x", "frmSpecialInstructions", [](PageWindow& w) { TypeInto(w, "chkNone", "x"); }},
    {"check box by click", "frmPage6", [](PageWindow& w) { w.ControlByName("chkAircraftSD1").UserClick(); }},
    {"note", "frmNotePage5VIIIC", [](PageWindow& w) { TypeInto(w, "txtNotePage5VIIIC", "see file"); }},
    {"unsaved note", "frmDispo", [](PageWindow& w) { TypeInto(w, "txtNotesDisposals", "scrapped"); }},
    {"grid entry cell", "frmPage5",
     [](PageWindow& w) {
       // Column 2, row 3 is the first amount cell of the grid. Enter ends the cell's editing, so
       // the text is checked after that key.
       auto& g = dynamic_cast<Grid&>(w.ControlByName("grdSD1"));
       ASSERT_TRUE(g.UserTypeIntoCell(2, 3, "500"));
       g.PressKey(vbKeyReturn);
       ASSERT_EQ(g.GetText(2, 3), "500");
     }},
};

TEST_F(ReturnWindowsTest, TypingIntoASavedFieldMarksTheReturnOnlyWhileTracking) {
  for (const EditCase& e : kEdits) {
    for (bool tracking : {true, false}) {
      SCOPED_TRACE(std::string(e.what) + (tracking ? ", tracking" : ", not tracking"));
      // A new window for each pass, so the second pass starts from empty fields and an unchecked
      // box, not from what the first one left.
      auto w = Make(e.window);
      ShowAt(*w);
      t->Return().TrackingEnabled = tracking;
      // Reset after the window is shown, so that only the edit can set the flag.
      t->Return().ReturnChanged = false;
      e.edit(*w);
      EXPECT_EQ(t->Return().ReturnChanged, tracking);
      t->Return().TrackingEnabled = true;
    }
  }
}

TEST_F(ReturnWindowsTest, CodeWritesIntoHiddenOlderBlockMarkTheReturn) {
  // The older SD-1 window is never shown; the sample data and the readers write it by code.
  frmPage6 w(t.program());
  // Guards the premise: the writes below have to mark the return although no user could reach the
  // fields.
  ASSERT_FALSE(w.Visible());
  w.exemption.chkVeteransSD1.SetValue(1);
  EXPECT_TRUE(t->Return().ReturnChanged);
  t->Return().ReturnChanged = false;
  t->Return().TrackingEnabled = false;
  w.txtStateTransfersSD1.SetText("VV");
  EXPECT_FALSE(t->Return().ReturnChanged);
}

TEST_F(ReturnWindowsTest, Sd1GridChangeMarksOnlyForEntryCells) {
  // The amounts a user enters lie in columns 2 to 9 and rows 3 to 14. Column 1 holds captions,
  // columns 10 and 11 the end balances, and rows 1 and 2 the headings, so (9, 14) is the last cell
  // that marks while (10, 5) and (4, 2) do not.
  frmPage5 w(t.program());
  struct Row {
    int col;
    int row;
    bool marks;
  };
  const Row rows[] = {{2, 3, true},   {9, 14, true},   {5, 8, true},  {1, 5, false},
                      {10, 5, false}, {11, 14, false}, {4, 1, false}, {4, 2, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.col) + "," + std::to_string(r.row));
    t->Return().ReturnChanged = false;
    // The handler is called directly with a position, so the rule is tested without changing a
    // cell or depending on its lock.
    w.grdSD1_Change(r.col, r.row);
    EXPECT_EQ(t->Return().ReturnChanged, r.marks);
  }
}

// ---- Keys ----

TEST_F(ReturnWindowsTest, NotesTakeLineBreaksAndTurnDoubleQuotesIntoApostrophes) {
  t->Session.doubleQuoteWarningShown = true;  // the one-time warning is not what this shows
  struct Row {
    const char* window;
    const char* box;
  };
  const Row rows[] = {{"frmNoteGeneral", "txtGeneralNotes"},
                      {"frmNotePage5VIIIB", "txtNotePage5VIIIB"},
                      {"frmNotePage5VIIIC", "txtNotePage5VIIIC"},
                      {"frmDispo", "txtNotesDisposals"},
                      {"Line14BalanceSheet", "txtLine14BalanceSheet"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.window);
    auto w = Make(r.window);
    ShowAt(*w);
    auto& box = dynamic_cast<TextBox&>(w->ControlByName(r.box));
    ASSERT_TRUE(box.TypeText("a\"b"));
    // In a note Enter is text: it adds "\r\n" and leaves the focus in the box, so the "c" typed
    // next lands on the second line.
    box.PressKey(vbKeyReturn);
    box.TypeText("c");
    EXPECT_EQ(box.Text(), "a'b\r\nc");
    EXPECT_TRUE(box.HasFocus());
  }
}

TEST_F(ReturnWindowsTest, EnterInAFieldMovesOnWithoutTypingIt) {
  struct Row {
    const char* window;
    const char* field;
    const char* next;
  };
  // The next field is written out for each row because it need not be the neighbour one would
  // expect: from mskDateReturnCompleted Enter goes to Command1, not to mskDateReturnFiled.
  const Row rows[] = {
      {"frmPage5", "txtAddressTransfersSD1", "txtCityTransfersSD1"},
      {"frmPage6", "chkCharitableSD1", "chkReligiousSD1"},
      {"frmSpecialInstructions", "txtAffidavitName", "txtAffidavitTitle"},
      {"frmNoteGeneral", "mskDateReturnCompleted", "Command1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.window) + "." + r.field);
    auto w = Make(r.window);
    ShowAt(*w);
    Control& field = w->ControlByName(r.field);
    ASSERT_TRUE(field.UserFocus());
    // Cleared once the field has the focus, so the check below is about the Enter key alone.
    t->Return().ReturnChanged = false;
    field.PressKey(vbKeyReturn);
    // Lets the queued events run before asking where the focus is.
    t->ui().DoEvents();
    EXPECT_TRUE(w->ControlByName(r.next).HasFocus());
    EXPECT_FALSE(t->Return().ReturnChanged);
  }
}

// ---- Dates ----

TEST_F(ReturnWindowsTest, OnlyTheStatusDatesAreCheckedWhenLeft) {
  struct Row {
    const char* window;
    const char* box;
    const char* next;
    // True when leaving the box with an impossible date must raise the message and bring the focus
    // back.
    bool checked;
  };
  const Row rows[] = {
      {"frmNoteGeneral", "mskDateReturnCompleted", "mskDateReturnFiled", true},
      {"frmNoteGeneral", "mskDateOfExtensionRequest", "txtGeneralNotes", true},
      {"frmPage5", "mskEndingPeriodDate", "mskBeginningPeriodDate", false},
      {"frmPage6", "mskDateOfDisposalsSD1", "txtMannerDisposalsSD1", false},
      {"frmSpecialInstructions", "mskAffidavitDate", "txtAffidavitTitle", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.window) + "." + r.box);
    auto w = Make(r.window);
    ShowAt(*w);
    auto& box = dynamic_cast<MaskEdBox&>(w->ControlByName(r.box));
    // The mask takes any digits and supplies the slashes, so 13452024 is accepted as month 13, day
    // 45. Refusing it is left to the check made when the box loses the focus.
    ASSERT_TRUE(box.TypeText("13452024"));
    ASSERT_EQ(box.Text(), "13/45/2024");
    const std::size_t before = t.dialogs().Boxes().size();
    // The answer has to be waiting before the focus moves, because the message box comes up during
    // that move.
    if (r.checked) t.dialogs().AnswerMsgBox(vbOK);
    w->ControlByName(r.next).UserFocus();
    if (r.checked) {
      // Exactly one message, after which the box is back to its empty mask and holds the focus, so
      // the user cannot get past the wrong date.
      ASSERT_EQ(t.dialogs().Boxes().size(), before + 1);
      EXPECT_NE(t.dialogs().LastBox().prompt.find("The Date 13/45/2024 is invalid."), std::string::npos);
      EXPECT_EQ(box.Text(), "__/__/____");
      EXPECT_TRUE(box.HasFocus());
    } else {
      // A box without the check raises nothing and keeps the impossible date as typed.
      EXPECT_EQ(t.dialogs().Boxes().size(), before);
      EXPECT_EQ(box.Text(), "13/45/2024");
    }
  }
}

TEST_F(ReturnWindowsTest, LeavingAnEmptyStatusDateRaisesNoMessage) {
  frmNoteGeneral w(t.program());
  ShowAt(w);
  // The first date box has the focus as soon as the window is shown, so moving to the next one
  // really leaves an empty date.
  ASSERT_TRUE(w.mskDateReturnCompleted.HasFocus());
  w.mskDateReturnFiled.UserFocus();
  EXPECT_TRUE(t.dialogs().Boxes().empty());
  EXPECT_TRUE(w.mskDateReturnFiled.HasFocus());
}

// ---- Focus and scrolling ----

TEST_F(ReturnWindowsTest, AddendumFieldsBringTheirGroupToAFixedPosition) {
  frmSpecialInstructions w(t.program());
  ShowAt(w);
  struct Row {
    const char* field;
    int value;
    // True for fields that are painted in the highlight colour while they have the focus; the
    // button scrolls its group into place but is not painted.
    bool highlighted;
  };
  // The rows share one window and their order is deliberate. The bar goes down from 1600 to 10587,
  // jumps back to 0 and then to 1600 again, so a field must set its position whatever the bar
  // showed before. Fields of one group share a value: chk1 and chk9 both give 5108, chk10 and
  // chk12 both 6278.
  const Row rows[] = {
      {"chkAlaska", 1600, true},
      {"chkNone", 1600, true},
      {"chk1", 5108, true},
      {"chk9", 5108, true},
      {"chk10", 6278, true},
      {"chk12", 6278, true},
      {"txtNameOfBusinessDiversity", 10587, true},
      {"mskAffidavitDate", 10587, true},
      {"cmdGetDataFromPage1", 10587, false},
      {"txtExtensionWebAddress", 0, false},
      {"chkAsianPacific", 1600, true},
      {"txtDepartmentID", 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.field);
    Control& c = w.ControlByName(r.field);
    ASSERT_TRUE(c.UserFocus());
    EXPECT_EQ(w.VScroll1.Value(), r.value);
    // The picture moves with the bar (its top in the window's units).
    EXPECT_EQ(w.Picture1.Top(), -r.value);
    EXPECT_EQ(c.BackColor() == kHighlightColor, r.highlighted);
  }
}

TEST_F(ReturnWindowsTest, AFixedPositionBeyondTheRangeStopsAtTheEnd) {
  // A window nearly as tall as the page: the vertical range ends before the affidavit's position.
  frmSpecialInstructions w(t.program());
  // By the scale of this window (8670 high counts as 5130 units), 40000 shows about 23670 of the
  // picture's 25000 units. That leaves a range of little more than 1300, far short of the 10587
  // expected for the affidavit fields.
  ShowAt(w, 12000, 40000);
  // Both limits are asserted first: without a range, or with one that reached the affidavit's
  // position, the test would not show the stop at the end.
  ASSERT_GT(w.VScroll1.Max(), 0);
  ASSERT_LT(w.VScroll1.Max(), frmSpecialInstructions::kAffidavitScroll);
  ASSERT_TRUE(w.txtAffidavitTitle.UserFocus());
  EXPECT_EQ(w.VScroll1.Value(), w.VScroll1.Max());
  EXPECT_EQ(w.txtAffidavitTitle.BackColor(), kHighlightColor);
}

TEST_F(ReturnWindowsTest, Sd1FieldsScrollIntoViewAndHighlight) {
  struct Row {
    const char* window;
    const char* field;
  };
  const Row rows[] = {
      {"frmPage5", "txtNameOfBuyerDisposalsSD1"},
      {"frmPage5", "chkVesselsSD1"},
      {"frmPage6", "txtNameOfBuyerDisposalsSD1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.window) + "." + r.field);
    auto w = Make(r.window);
    // The window is kept low so that the listed fields lie below the visible part and have to be
    // scrolled to. The exact position is not fixed here, only that the bar leaves 0.
    ShowAt(*w, 12000, 4000);
    ASSERT_EQ(w->VScroll1.Value(), 0);
    Control& c = w->ControlByName(r.field);
    ASSERT_TRUE(c.UserFocus());
    EXPECT_GT(w->VScroll1.Value(), 0);
    EXPECT_EQ(c.BackColor(), kHighlightColor);
    // Leaving paints the field white again.
    w->ControlByName(r.window == std::string("frmPage5") ? "mskBeginningPeriodDate" : "chkCharitableSD1").UserFocus();
    EXPECT_EQ(c.BackColor(), kWhite);
  }
}

TEST_F(ReturnWindowsTest, PagesShowTheirTopLeftCornerAfterEveryResize) {
  for (const char* window : {"frmPage5", "frmPage6", "frmSpecialInstructions"}) {
    SCOPED_TRACE(window);
    auto w = Make(window);
    ShowAt(*w, 9000, 6000);
    // Both bars are moved away from 0 first, and the picture's negative offsets prove that it
    // followed. Otherwise the zeros after the resize would say nothing.
    w->VScroll1.SetValue(500);
    w->HScroll1.SetValue(200);
    ASSERT_EQ(w->Picture1.Top(), -500);
    ASSERT_EQ(w->Picture1.Left(), -200);
    // The size differs slightly from the one before, so this is a real resize and not just a move.
    w->Move(0, 0, 9500, 6500);
    EXPECT_EQ(w->Picture1.Top(), 0);
    EXPECT_EQ(w->Picture1.Left(), 0);
  }
}

}  // namespace
}  // namespace varno::corporate
