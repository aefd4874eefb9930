// The hidden fields that both editions' page windows carry with the same handlers, run on each
// edition's own window from one table: what the focus paints, what a typed key leaves in the field
// and whether leaving paints it white again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "corporate/windows/frmSpecialInstructions.h"
#include "platform/basic/runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/colors.h"
#include "support/reveal.h"
#include "support/test_mirest.h"

namespace varno {
namespace {

using namespace platform::ui;
using testing::kCyan;
using testing::RevealControl;

constexpr long kWhiteField = 0xFFFFFF;

struct SharedHandlerRow {
  const char* window;
  const char* control;
  const char* typed;
  const char* value;  // the field's value afterwards
  bool paintedOnFocus;
  bool whiteOnLeaving;  // false: leaving leaves the colour the focus gave
};

// clang-format off
const SharedHandlerRow kSharedRows[] = {
    // Page 1.
    {"frmPage1", "txtStateOfIncorporation", "a\"b", "a'b", true, true},
    {"frmPage1", "txtMailingAddressCountry", "U\"S", "U'S", false, false},
    {"frmPage1", "cboLeaseOwn", " ", "", true, true},
    {"frmPage1", "mskDateBegan", "01022024", "01/02/2024", true, true},
    {"frmPage1", "mskDateOfIncorp", "\r", "__/__/____", true, true},
    {"frmPage1", "chkUsePreparer", "x", "1", true, true},
    // Page 2: the older per-location fields.
    {"frmPage2", "txtZipCode", "2\"1", "2'1", true, true},
    {"frmPage2", "txtStreetNumberName", "9 \"Elm\"", "9 'Elm'", true, true},
    {"frmPage2", "cboYesNoInsideIncorpTown", " ", "", true, true},
    {"frmPage2", "mskOpeningDate", "03042024", "03/04/2024", true, true},
    {"frmPage2", "chkLocationChange", "x", "1", false, true},
    // Page 2: the older officer and preparer boxes.
    {"frmPage2", "txtPreparerName", "A \"B\"", "A \"B\"", true, false},
    {"frmPage2", "txtCorpOfficerAddress1", "1 Main", "1 Main", true, false},
    {"frmPage2", "txtPreparerEmailAddress", "a\"b", "a'b", true, true},
    {"frmPage2", "mskPreparerPhoneNumber", "4105551234", "(410) 555-1234", true, true},
    {"frmPage2", "mskCorpOfficerDate", "05062024", "05/06/2024", true, false},
};
// clang-format on

// Each edition's main tab of the window, and a visible field of it that the focus can go to.
struct EditionPage {
  int tab;
  const char* visibleField;
};
EditionPage PageOf(const std::string& window, bool corporate) {
  if (window == "frmPage1") return {0, "txtNameOfBusiness"};
  return {1, corporate ? "mskTotalNumberOfDirectors" : "txtRemarks1"};
}

template <class Test>
void RunSharedRows(Test& t, bool corporate) {
  Program& p = t.program();
  // The first double quote of a run is explained once.
  t.dialogs().AnswerMsgBox(vbOK);
  for (const SharedHandlerRow& row : kSharedRows) {
    SCOPED_TRACE(std::string(row.window) + "." + row.control);
    const EditionPage page = PageOf(row.window, corporate);
    p.MainWindow().SSTab1.UserSelectTab(page.tab);
    Form& window = *p.Windows().FormByName(row.window);
    Control& field = window.ControlByName(row.control);
    RevealControl(field);
    field.SetBackColor(kWhiteField);
    ASSERT_TRUE(field.UserFocus());
    EXPECT_EQ(field.BackColor() == kCyan, row.paintedOnFocus);
    field.TypeText(row.typed);
    EXPECT_EQ(field.DefaultValue().ToText(), row.value);
    ASSERT_TRUE(window.ControlByName(page.visibleField).UserFocus());
    EXPECT_EQ(field.BackColor() == kWhiteField, row.whiteOnLeaving || !row.paintedOnFocus);
  }
  EXPECT_TRUE(t.dialogs().Unexpected().empty());
}

TEST(HiddenFieldsOfBothEditions, TheSharedHandlersActOnEachEditionsOwnWindow) {
  {
    SCOPED_TRACE("corporate");
    testing::TestProgram t;
    t.Start();
    RunSharedRows(t, true);
  }
  {
    SCOPED_TRACE("individual");
    testing::TestMirest t;
    t.Start();
    RunSharedRows(t, false);
  }
}

// "x" on the older location-change box ticks it and, while tracking, stores it into the shown
// location, in both editions.
template <class Test>
void CheckLocationChangeStore(Test& t, bool tracking) {
  Program& p = t.program();
  p.MainWindow().SSTab1.UserSelectTab(1);
  Control& box = p.Windows().FormByName("frmPage2")->ControlByName("chkLocationChange");
  RevealControl(box);
  ASSERT_TRUE(box.UserFocus());
  p.Return().ShownLocation().Let("chkLocationChange", platform::Value(0));
  p.Return().TrackingEnabled = tracking;
  box.TypeChar('x');
  p.Return().TrackingEnabled = true;
  EXPECT_EQ(p.Return().ShownLocation().Get("chkLocationChange").ToText(), tracking ? "1" : "0");
}

TEST(HiddenFieldsOfBothEditions, TheLocationChangeBoxStoresItsTickWhileTracking) {
  for (bool tracking : {true, false}) {
    SCOPED_TRACE(tracking ? "tracking" : "not tracking");
    testing::TestProgram corporate;
    corporate.Start();
    CheckLocationChangeStore(corporate, tracking);
    testing::TestMirest individual;
    individual.Start();
    CheckLocationChangeStore(individual, tracking);
  }
}

// Command1 and Command2 of the extensions window show the same eleven lines of layout positions.
template <class Test>
void CheckLayoutMessage(Test& t) {
  auto& w = t.program().Windows().template WindowAs<corporate::frmSpecialInstructions>("frmSpecialInstructions");
  w.Show();
  for (CommandButton* button : {&w.Command1, &w.Command2}) {
    SCOPED_TRACE(button->Name());
    RevealControl(*button);
    t.dialogs().AnswerMsgBox(vbOK);
    button->UserClick();
    const auto& box = t.dialogs().LastBox();
    const std::string want = "Current Scroll value is = " + platform::vb::Str(w.VScroll1.Value()) +
                             "\r\nFrame2.top = " + platform::vb::Str(w.FrameItemII.Top()) +
                             "\r\nFrame2.bottom = " + platform::vb::Str(w.FrameItemII.Top() + w.FrameItemII.Height()) +
                             "\r\nchk12.top = " + platform::vb::Str(w.chk12.Top()) +
                             "\r\nchk12.height = " + platform::vb::Str(w.chk12.Height()) +
                             "\r\nFrame2.top + chk12.top = " + platform::vb::Str(w.FrameItemII.Top() + w.chk12.Top()) +
                             "\r\nExtensions top = " + platform::vb::Str(w.lblExtensionsTitle.Top()) +
                             "\r\nScroll Max = " + platform::vb::Str(w.VScroll1.Max()) +
                             "\r\nPicture 1 Top = " + platform::vb::Str(w.Picture1.Top()) +
                             "\r\nPicture 1 Height = " + platform::vb::Str(w.Picture1.Height()) +
                             "\r\nSpecial Form Height = " + platform::vb::Str(w.Height());
    EXPECT_EQ(box.prompt, want);
    EXPECT_EQ(box.buttons, vbOKOnly);
    EXPECT_EQ(box.prompt.rfind("Current Scroll value is =  ", 0), 0u);
  }
}

TEST(HiddenFieldsOfBothEditions, TheExtensionsWindowsDiagnosticButtonsShowItsLayout) {
  testing::TestProgram corporate;
  corporate.Start();
  CheckLayoutMessage(corporate);
  testing::TestMirest individual;
  individual.Start();
  CheckLayoutMessage(individual);
}

}  // namespace
}  // namespace varno
