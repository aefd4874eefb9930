// The fields of the Form 4 windows: typing marks the return changed only while tracking is on,
// Enter moves on, a double quote becomes an apostrophe, the rubber stamp switches its text, the
// type of organization is one at most, and focus scrolls the page as each field asks.
#include <string>

#include "forms4_fixture.h"
#include "shell/data_entry.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// Drives the Form 4 fields as a user would, by typing, clicking, pressing Enter and moving the
// focus, and then reads what the windows and the return show. The edit table names for each field
// one of three ways to change it, and one test runs it with tracking on and off. The other tests
// follow single behaviours on the fixture's a4 and b4 windows and the started program around them.
// Several first put the state somewhere else on purpose, so that the expected result can only come
// from the action under test.
enum class Input { Type, Click, Cell };

// One edit that must count as a change of the return. A new data field on these windows needs a
// row here to be covered.
struct Forms4Edit {
  const char* window;
  const char* control;
  Input input;
  const char* text;  // typed text; for grids the cell "col,row" is in `col`, `row`
  // Used by grid rows only; the others leave them at 0, which is no cell of a grid.
  int col = 0, row = 0;
};

// The dates are real ones, so no date message gets in the way. A "0" typed into an empty amount
// cell must count as a change too. txtStamp has no row, because typing there marks nothing.
const Forms4Edit kForms4Edits[] = {
    {"frm4A", "mskBeginningPeriod", Input::Type, "01012024"},
    {"frm4A", "mskEndingPeriod", Input::Type, "12312024"},
    {"frm4A", "chkUseRubberStamp", Input::Click, ""},
    {"frm4A", "grdBalanceSheet", Input::Cell, "0", 2, 3},
    {"frm4A", "grdBalanceSheet", Input::Cell, "0", 4, 25},
    {"frm4B4C", "mskDepreciationDate", Input::Type, "01312025"},
    {"frm4B4C", "grdForm4B", Input::Cell, "0", 3, 4},
    {"frm4B4C", "grdForm4B", Input::Cell, "Boats", 1, 10},
    {"frm4B4C", "cboCharitable", Input::Click, ""},
    {"frm4B4C", "cboEducational", Input::Click, ""},
    {"frm4B4C", "cboReligious", Input::Click, ""},
    {"frm4B4C", "cboVeterans", Input::Click, ""},
    {"frm4B4C", "cboOther", Input::Click, ""},
    {"frm4B4C", "cboSpecifyTypeOfOrganization", Input::Type, "Lodge"},
    {"frm4B4C", "cboVehiclesRegistered", Input::Click, ""},
    {"frm4B4C", "cboAircraft", Input::Click, ""},
    {"frm4B4C", "cboRentalHeavyEquipment", Input::Click, ""},
    {"frm4B4C", "cboOther2", Input::Click, ""},
    {"frm4B4C", "cboVessels", Input::Click, ""},
    {"frm4B4C", "cboFarming", Input::Click, ""},
    {"frm4B4C", "cboSpecifyTypeOfProperty", Input::Type, "Cranes"},
    {"frm4B4C", "grdDisposal", Input::Cell, "0", 3, 4},
    {"frm4B4C", "mskDateOfTransfer", Input::Type, "04042024"},
    {"frm4B4C", "txtCity", Input::Type, "Dover"},
    {"frm4B4C", "txtState", Input::Type, "DE"},
    {"frm4B4C", "mskDateOfDisposal", Input::Type, "03032024"},
    {"frm4B4C", "txtMannerDisposal", Input::Type, "Junked"},
    {"frm4B4C", "txtNameOfBuyer", Input::Type, "Bob"},
};

TEST_F(Forms4Test, EditsMarkTheReturnChangedOnlyWhileTrackingIsOn) {
  for (bool tracking : {true, false}) {
    for (const Forms4Edit& e : kForms4Edits) {
      SCOPED_TRACE(std::string(e.window) + "." + e.control + (tracking ? " tracking" : " not tracking"));
      // Fresh windows for each edit, so an earlier one cannot have set the flag. Rebuild also
      // turns tracking on and destroys the old windows, so the tracking value and the control
      // pointer must both be set after it.
      Rebuild();
      t->Return().TrackingEnabled = tracking;
      Control* c = Window(e.window).FindControl(e.control);
      ASSERT_NE(c, nullptr);
      switch (e.input) {
        case Input::Type: ASSERT_TRUE(c->TypeText(e.text)); break;
        case Input::Click: c->UserClick(); break;
        case Input::Cell: TypeInto(dynamic_cast<Grid&>(*c), e.col, e.row, e.text); break;
      }
      // The expected value is the tracking flag itself: changed with tracking on, still unchanged
      // with it off.
      EXPECT_EQ(t->Return().ReturnChanged, tracking);
    }
  }
}

TEST_F(Forms4Test, TheStampTextMarksNothing) {
  // The stamp text is disabled until the box is ticked. The tick is itself a change of the return,
  // so the flag is put back before the typing.
  a4->chkUseRubberStamp.UserClick();
  t->Return().ReturnChanged = false;
  ASSERT_TRUE(a4->txtStamp.TypeText("Here: "));
  // Looks for the typed part only, as the design text is in the box already and the test does not
  // fix where the typing lands in it.
  EXPECT_NE(a4->txtStamp.Text().find("Here: "), std::string::npos);
  EXPECT_FALSE(t->Return().ReturnChanged);
  // It paints itself while it has the focus.
  EXPECT_EQ(a4->txtStamp.BackColor(), kHighlightColor);
  a4->mskEndingPeriod.UserFocus();
  EXPECT_EQ(a4->txtStamp.BackColor(), kWhite);
}

TEST_F(Forms4Test, TheRubberStampSwitchesTheStampText) {
  struct Step {
    int value;
    bool enabled;
    long colour;
  };
  // Starts from the unticked design state, so each step is a real change of value; the third shows
  // that ticking works again after an untick.
  const Step steps[] = {{1, true, kWhite}, {0, false, kForm4Grey}, {1, true, kWhite}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.value);
    // Sets the value from code, without a click, so the stamp text must follow that path too.
    a4->chkUseRubberStamp.SetValue(s.value);
    EXPECT_EQ(a4->txtStamp.Enabled(), s.enabled);
    EXPECT_EQ(a4->txtStamp.BackColor(), s.colour);
  }
}

// The fixture has marked the one-time quote warning as shown, so no message box interrupts the
// typing of a double quote.
TEST_F(Forms4Test, EnterMovesOnAndADoubleQuoteBecomesAnApostrophe) {
  struct Row {
    const char* window;
    const char* field;
    const char* typed;  // "" for date boxes (left empty, so that no date check speaks)
    const char* shown;
    const char* next;
  };
  const Row rows[] = {
      {"frm4A", "mskBeginningPeriod", "", "__/__/____", "mskEndingPeriod"},
      {"frm4A", "mskEndingPeriod", "", "__/__/____", "chkUseRubberStamp"},
      {"frm4B4C", "mskDepreciationDate", "", "__/__/____", "grdForm4B"},
      {"frm4B4C", "cboSpecifyTypeOfOrganization", "6\" pipe", "6' pipe", "cboVehiclesRegistered"},
      {"frm4B4C", "cboSpecifyTypeOfProperty", "\"A\"", "'A'", "grdDisposal"},
      {"frm4B4C", "txtCity", "Big \"D\"", "Big 'D'", "txtState"},
      {"frm4B4C", "txtState", "DE", "DE", "cmdTransferDetails"},
      {"frm4B4C", "txtMannerDisposal", "Sold \"as is\"", "Sold 'as is'", "txtNameOfBuyer"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.window) + "." + r.field);
    PageWindow& w = Window(r.window);
    Control* field = w.FindControl(r.field);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->UserFocus());
    ASSERT_TRUE(field->TypeText(r.typed));
    ASSERT_TRUE(field->PressKey(vbKeyReturn));
    // Reads the field through its default value, so one line serves date and text boxes alike. For
    // the input 6" pipe it must give 6' pipe.
    EXPECT_EQ(field->DefaultValue().ToText(), r.shown);
    EXPECT_TRUE(w.FindControl(r.next)->HasFocus());
  }
}

TEST_F(Forms4Test, EnterOnTheBuyerGoesBackToTheTopAndOnToTheAssessment) {
  mdiMain& main = t->MainWindow();
  // Starts on another tab, so that finding tab 6 at the end proves the Enter key switched it.
  main.SSTab1.SetTab(0);
  ASSERT_TRUE(b4->txtNameOfBuyer.TypeText("Ann \"Lee\""));
  EXPECT_EQ(b4->txtNameOfBuyer.Text(), "Ann 'Lee'");
  // The page must be scrolled down at this point, or the zero checked after Enter would prove
  // nothing.
  ASSERT_GT(b4->VScroll1.Value(), 0);
  ASSERT_TRUE(b4->txtNameOfBuyer.PressKey(vbKeyReturn));
  EXPECT_EQ(b4->txtNameOfBuyer.Text(), "Ann 'Lee'");
  // The focus went back to the date; the assessment and the tab's page then came to the front.
  EXPECT_EQ(b4->ActiveControl(), &b4->mskDepreciationDate);
  EXPECT_EQ(b4->VScroll1.Value(), 0);
  EXPECT_EQ(main.SSTab1.Tab(), 6);
}

TEST_F(Forms4Test, OneTypeOfOrganizationAtMostAndPropertyTypesAlike) {
  // This order fixes the digits in the steps: Charitable is the first and Veterans the fourth, so
  // "00010" means that only Veterans is ticked.
  CheckBox* organization[] = {&b4->cboCharitable, &b4->cboEducational, &b4->cboReligious, &b4->cboVeterans,
                              &b4->cboOther};
  struct Step {
    CheckBox* clicked;
    const char* ticked;  // one character per organization box
  };
  // The steps build on each other. Veterans must clear the Charitable tick left by the first step,
  // and the second click on Other leaves no box ticked, so having none is allowed.
  const Step steps[] = {
      {&b4->cboCharitable, "10000"},  {&b4->cboVeterans, "00010"},
      {&b4->cboOther, "00001"},       {&b4->cboOther, "00000"},  // unticking unticks nothing else
      {&b4->cboEducational, "01000"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.clicked->Name() + " -> " + s.ticked);
    s.clicked->UserClick();
    std::string shown;
    for (CheckBox* box : organization) shown += box->Value() == 1 ? '1' : '0';
    EXPECT_EQ(shown, s.ticked);
  }
  // The property boxes are independent; "x" ticks a box.
  b4->cboAircraft.UserClick();
  ASSERT_TRUE(b4->cboVessels.TypeChar('x'));
  ASSERT_TRUE(b4->cboFarming.TypeChar('X'));
  EXPECT_EQ(b4->cboAircraft.Value(), 1);
  EXPECT_EQ(b4->cboVessels.Value(), 1);
  EXPECT_EQ(b4->cboFarming.Value(), 1);
  // Educational is still ticked from the last step, so ticking property types does not clear the
  // type of organization.
  EXPECT_EQ(b4->cboEducational.Value(), 1);
}

TEST_F(Forms4Test, FocusScrollsThePageAsEachFieldAsks) {
  // A short window, so that the page scrolls.
  b4->Move(0, 0, 12000, 4000);
  a4->Move(0, 0, 12000, 4000);
  DataEntry& entry = t->entry();
  // Takes the expected position from the program's own helper, so the test pins which control is
  // brought into view and not the arithmetic. It reads the scroll range of b4 when called, so it
  // must come after the resize and serves that window only.
  auto intoView = [&](double top, double height) {
    return entry.OffScreenScrollValue(static_cast<std::int16_t>(top), static_cast<std::int16_t>(height), 0,
                                      static_cast<std::int16_t>(b4->VScroll1.Max()));
  };
  const int exemption = intoView(b4->picExemptionClaimed.Top(), b4->picExemptionClaimed.Height());
  // A position of 0 could not be told from a page that never scrolled.
  ASSERT_GT(exemption, 0);
  struct Row {
    PageWindow* window;
    Control* field;
    int expected;
  };
  const Row rows[] = {
      {b4.get(), &b4->mskDateOfDisposal, b4->VScroll1.Max()},
      {b4.get(), &b4->mskDepreciationDate, 0},
      {b4.get(), &b4->txtCity, b4->VScroll1.Max()},
      {b4.get(), &b4->cboCharitable, exemption},
      {b4.get(), &b4->txtMannerDisposal, b4->VScroll1.Max()},
      // A property box brings the organization box into view, as its own box does.
      {b4.get(), &b4->cboFarming, exemption},
      {b4.get(), &b4->mskDateOfTransfer, b4->VScroll1.Max()},
      {b4.get(), &b4->cboSpecifyTypeOfProperty, exemption},
      {a4.get(), &a4->mskEndingPeriod, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.field->Name());
    r.window->VScroll1.SetValue(0);
    // Each row starts away from its expected position: a field that should scroll to the top
    // starts at the bottom, the others start at the top.
    if (r.expected == 0) r.window->VScroll1.SetValue(r.window->VScroll1.Max());
    ASSERT_TRUE(r.field->UserFocus());
    EXPECT_EQ(r.window->VScroll1.Value(), r.expected);
    EXPECT_EQ(r.field->BackColor(), kHighlightColor);
  }
}

TEST_F(Forms4Test, AnImpossiblePeriodDateIsReportedWhenItsBoxIsLeft) {
  ASSERT_TRUE(a4->mskBeginningPeriod.TypeText("13452024"));
  // The answer is set up beforehand, because the message comes up while the focus is moving.
  t.dialogs().AnswerMsgBox(vbOK);
  a4->mskEndingPeriod.UserFocus();
  EXPECT_NE(t.dialogs().LastBox().prompt.find("13/45/2024"), std::string::npos);
  // The bad date is taken out, not left for the user to correct: 13/45/2024 has no such month or
  // day, and the box goes back to its blank mask.
  EXPECT_EQ(a4->mskBeginningPeriod.Text(), "__/__/____");
}

TEST_F(Forms4Test, TheDetailButtonsBringTheirNoteOverTheClientArea) {
  struct Row {
    CommandButton* button;
    const char* note;
  };
  const Row rows[] = {{&b4->cmdDisposalDetails, "frmDispo"}, {&b4->cmdTransferDetails, "frmNotePage5VIIIB"}};
  mdiMain& main = t->MainWindow();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.note);
    // The notes are windows of the started program, found by name; the fixture does not build
    // them.
    PageWindow* note = t->Windows().PageWindowByName(r.note);
    ASSERT_NE(note, nullptr);
    note->Hide();
    // Hidden and put at an odd place and size first, so that being visible and filling the client
    // area can only come from the click.
    note->Move(500, 500, 1000, 1000);
    r.button->UserClick();
    EXPECT_TRUE(note->Visible());
    EXPECT_EQ(note->Left(), 0);
    EXPECT_EQ(note->Top(), 0);
    EXPECT_EQ(note->Width(), main.ScaleWidth());
    EXPECT_EQ(note->Height(), main.ScaleHeight());
  }
}

}  // namespace
}  // namespace varno::corporate
