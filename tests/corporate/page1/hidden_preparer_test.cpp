// The hidden preparer block of page 1 as a user would work it if it were shown: the preparer
// button fills it from the preparer's settings and keeps what it held for Undo, "<- Today" puts
// today's date, and the hidden fields' focus and keys behave like their visible neighbours.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "support/colors.h"
#include "support/program_test.h"
#include "support/reveal.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;
using varno::testing::RevealControl;
using varno::testing::TestProgram;

// Works the hidden preparer block through simulated clicks, focus and keys, then checks what the
// program holds. The preferences text is written before the program starts, and hidden controls
// are revealed before the user acts on them. One helper writes an older block and another takes a
// snapshot of all nine fields as an array, so a fill or an Undo is judged by a single comparison.
// Writing fields also marks the return as changed, so the flag is cleared before an action whose
// marking is checked.
constexpr char kSettings[] =
    "[PELVAR2025]\r\nPREPARER=Ann Preparer\r\nCOMPANY=Ledger & Co\r\nADDRESS1=1 Main St\r\nADDRESS2=Suite 4\r\n"
    "CITY=Annapolis\r\nSTATE=VV\r\nZIPCODE=21401\r\nEMAIL=ann@ledger.example\r\n";

// The preparer block's nine fields in the order name, address lines, city, state, ZIP code,
// e-mail, phone, date.
std::array<std::string, 9> Block(frmPage1& p) {
  const SignatureFields& b = p.preparer;
  return {b.txtName.Text(),    b.txtAddress1.Text(),     b.txtAddress2.Text(),    b.txtCity.Text(), b.txtState.Text(),
          b.txtZipCode.Text(), b.txtEmailAddress.Text(), b.mskPhoneNumber.Text(), b.mskDate.Text()};
}

// The fixture does not start the program by itself, so that a test can choose the phone line of
// the preferences first; a test that works on t calls Start before it touches the page.
class HiddenPreparerTest : public ::testing::Test {
 protected:
  void Start(const std::string& phoneLine) {
    t.WritePreferences(kSettings + phoneLine);
    t.Start();
    RevealControl(page().cmdUsePreparers);
  }
  frmPage1& page() { return frmPage1::Of(t.program()); }
  // An earlier block and signer choice, written as the return file writes them.
  void WriteEarlierBlock() {
    // The texts differ from those in kSettings, and the second address line is empty where the
    // settings have "Suite 4", so an Undo that skips a field is noticed.
    SignatureFields& b = page().preparer;
    b.txtName.SetText("Old Name");
    b.txtAddress1.SetText("2 Old Rd");
    b.txtAddress2.SetText("");
    b.txtCity.SetText("Elkton");
    b.txtState.SetText("MD");
    b.txtZipCode.SetText("21921");
    b.txtEmailAddress.SetText("old@example.com");
    b.mskPhoneNumber.SetText("(410) 555-0000");
    b.mskDate.SetText("02/03/2024");
    // The officer is chosen here because a fill chooses the firm; Undo then has a choice to turn
    // back.
    page().optSignedByFirmOrIndividual.SetValue(false);
    page().optSignedByCorporateOfficer.SetValue(true);
  }
  TestProgram t;
};

// Each case needs a program of its own, since the phone line is part of the preferences written
// before the start. Ten digits are laid out in the mask, so "555 123 4567" gives "(555) 123-4567";
// nine digits or no PHONE entry leave the empty mask.
TEST_F(HiddenPreparerTest, FillTakesThePreparersSettingsAndChoosesTheFirm) {
  struct Case {
    const char* phoneLine;
    const char* phone;
  };
  const Case cases[] = {
      {"PHONE=555 123 4567\r\n", "(555) 123-4567"},
      {"PHONE=555-123-456\r\n", "(___) ___-____"},  // nine digits
      {"", "(___) ___-____"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phoneLine);
    TestProgram fresh;
    fresh.WritePreferences(kSettings + std::string(c.phoneLine));
    fresh.Start();
    frmPage1& p = frmPage1::Of(fresh.program());
    RevealControl(p.cmdUsePreparers);
    // A date is put in first to show that the fill empties it to "__/__/____" and does not keep
    // the old one.
    p.preparer.mskDate.SetText("02/03/2024");
    fresh->Return().ReturnChanged = false;
    EXPECT_FALSE(p.cmdUndoPreparerInfo.Visible());
    p.cmdUsePreparers.UserClick();
    const std::array<std::string, 9> want = {"Ann Preparer", "1 Main St",          "Suite 4", "Annapolis", "VV",
                                             "21401",        "ann@ledger.example", c.phone,   "__/__/____"};
    EXPECT_EQ(Block(p), want);
    EXPECT_TRUE(p.optSignedByFirmOrIndividual.Value());
    EXPECT_FALSE(p.optSignedByCorporateOfficer.Value());
    EXPECT_TRUE(p.cmdUndoPreparerInfo.Visible());
    EXPECT_TRUE(fresh->Return().ReturnChanged);
  }
}

TEST_F(HiddenPreparerTest, UndoPutsBackTheEarlierBlockEveryTimeItIsPressed) {
  Start("PHONE=5551234567\r\n");
  WriteEarlierBlock();
  const std::array<std::string, 9> earlier = Block(page());
  page().cmdUsePreparers.UserClick();
  // If the fill changed nothing, the checks below would pass even for an Undo that does nothing.
  ASSERT_NE(Block(page()), earlier);
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    // A press hides the button again, so it is revealed before the second press. No fill happens
    // in between: the kept copy must survive the first Undo.
    RevealControl(page().cmdUndoPreparerInfo);
    page().cmdUndoPreparerInfo.UserClick();
    EXPECT_EQ(Block(page()), earlier);
    EXPECT_TRUE(page().optSignedByCorporateOfficer.Value());
    EXPECT_FALSE(page().optSignedByFirmOrIndividual.Value());
    EXPECT_FALSE(page().cmdUndoPreparerInfo.Visible());
  }
}

// The counterpart of the officer case: the firm is chosen both before and after the fill, so an
// Undo that simply switched to the officer would fail here.
TEST_F(HiddenPreparerTest, UndoRestoresTheFirmChoiceItSaved) {
  Start("");
  page().optSignedByFirmOrIndividual.SetValue(true);
  page().cmdUsePreparers.UserClick();
  page().cmdUndoPreparerInfo.UserClick();
  EXPECT_TRUE(page().optSignedByFirmOrIndividual.Value());
  EXPECT_FALSE(page().optSignedByCorporateOfficer.Value());
}

TEST_F(HiddenPreparerTest, ClearingTheReturnHidesUndoAgain) {
  Start("");
  page().cmdUsePreparers.UserClick();
  ASSERT_TRUE(page().cmdUndoPreparerInfo.Visible());
  t->Return().ReturnChanged = false;
  t->MakeNew();
  EXPECT_FALSE(page().cmdUndoPreparerInfo.Visible());
}

TEST_F(HiddenPreparerTest, TodayReplacesAnyEarlierDate) {
  Start("");
  t.clock().SetDateTime(2025, 3, 7, 10, 30);
  for (const char* earlier : {"02/03/2024", "__/__/____"}) {
    SCOPED_TRACE(earlier);
    page().preparer.mskDate.SetText(earlier);
    RevealControl(page().Command1);
    page().Command1.UserClick();
    EXPECT_EQ(page().preparer.mskDate.Text(), "03/07/2025");
  }
}

// Unlike the other text boxes tried on this page, the preparer's name keeps a typed double quote
// instead of turning it into an apostrophe.
TEST_F(HiddenPreparerTest, PreparerBoxesKeepADoubleQuoteAndClickMarksTheReturn) {
  Start("");
  TextBox& name = page().preparer.txtName;
  RevealControl(name);
  ASSERT_TRUE(name.UserFocus());
  EXPECT_EQ(name.BackColor(), testing::kCyan);
  ASSERT_TRUE(name.TypeText("A \"B\""));
  EXPECT_EQ(name.Text(), "A \"B\"");
  t->Return().ReturnChanged = false;
  name.UserClick();
  EXPECT_TRUE(t->Return().ReturnChanged);
}

TEST_F(HiddenPreparerTest, HiddenFieldKeysFollowTheirKind) {
  Start("");
  frmPage1& p = page();
  struct Case {
    Control* field;
    const char* typed;
    std::string want;
  };
  const Case cases[] = {
      {&p.txtStateOfIncorporation, "a\"b", "a'b"},
      {&p.txtMailingAddressCountry, "U\"S", "U'S"},
      {&p.cboLeaseOwn, "n", "No"},
      {&p.cboPage1SectionIIIA, "y", "Yes"},
  };
  // The first double quote of the run is explained once.
  t.dialogs().AnswerMsgBox(vbOK);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field->Name());
    RevealControl(*c.field);
    ASSERT_TRUE(c.field->UserFocus());
    c.field->TypeText(c.typed);
    EXPECT_EQ(c.field->DefaultValue().ToText(), c.want);
  }
  // "x" ticks the preparer box, and leaving it paints it white.
  RevealControl(p.chkUsePreparer);
  ASSERT_TRUE(p.chkUsePreparer.UserFocus());
  p.chkUsePreparer.TypeChar('x');
  EXPECT_EQ(p.chkUsePreparer.Value(), 1);
  RevealControl(p.cboLeaseOwn);
  ASSERT_TRUE(p.cboLeaseOwn.UserFocus());
  EXPECT_EQ(p.chkUsePreparer.BackColor(), 0xFFFFFF);
  // The waiver box takes no "x".
  RevealControl(p.chkWaiverVarevavaSaves);
  ASSERT_TRUE(p.chkWaiverVarevavaSaves.UserFocus());
  p.chkWaiverVarevavaSaves.TypeChar('x');
  EXPECT_EQ(p.chkWaiverVarevavaSaves.Value(), 0);
}

TEST_F(HiddenPreparerTest, TheDirectorCountScrolls50TwipsFurtherThanItsNeighbour) {
  Start("");
  frmPage1& p = page();
  RevealControl(p.mskNoOfDirectors);
  p.VScroll1.SetValue(0);
  ASSERT_TRUE(p.mskNoOfFemaleDirectors.UserFocus());
  const int neighbour = p.VScroll1.Value();
  // A position of 0 would mean that the neighbour did not scroll at all, and the comparison below
  // would say little.
  ASSERT_GT(neighbour, 0);
  p.VScroll1.SetValue(0);
  ASSERT_TRUE(p.mskNoOfDirectors.UserFocus());
  // The extra 50 twips are cut off at the end of the scroll range: a neighbour at 3000 gives 3050,
  // or the maximum if that is smaller.
  EXPECT_EQ(p.VScroll1.Value(), std::min(neighbour + 50, p.VScroll1.Max()));
  EXPECT_EQ(p.mskNoOfDirectors.BackColor(), testing::kCyan);
}

}  // namespace
}  // namespace varno::corporate
