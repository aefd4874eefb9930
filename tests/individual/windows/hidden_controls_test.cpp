// The individual page windows' own hidden controls as a user would work them if they were shown:
// the "in Varevava" answer's jump to the president's box, the director boxes, page 2's preparer
// city, state and ZIP boxes painted with their captions, and page 3's older preparer button.
#include <gtest/gtest.h>

#include <string>

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "shell/frmPreparer.h"
#include "support/colors.h"
#include "support/reveal.h"
#include "windows_fixture.h"

namespace varno::individual::windowstest {
namespace {

using namespace platform::ui;
using varno::testing::kCyan;
using varno::testing::RevealControl;

constexpr long kWhiteBox = 0xFFFFFF;

class HiddenControlsTest : public WindowsTest {
 protected:
  frmPage1& page1() { return frmPage1::Of(p()); }
};

// Leaving the answer with "No" in any case tries the jump to the president's box: while that box
// is hidden the focus goes where the user sent it and nothing fails.
TEST_F(HiddenControlsTest, LeavingTheVarevavaAnswerWithNoTriesTheJumpToThePresident) {
  struct Case {
    const char* answer;
    bool presidentShown;
    bool jumps;
  };
  const Case cases[] = {
      {"No", false, false}, {"no", false, false}, {"no", true, true},
      {"NO", true, true},   {"Yes", true, false}, {"", true, false},
  };
  ClickTab(0);
  frmPage1& p1 = page1();
  RevealControl(p1.cboYesNoInVarevavaBusi);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + (c.presidentShown ? ", president shown" : ""));
    p1.txtPresident.SetVisible(c.presidentShown);
    ASSERT_TRUE(p1.cboYesNoInVarevavaBusi.UserFocus());
    p1.cboYesNoInVarevavaBusi.SetText(c.answer);
    // The user's move reports whether the focus landed where it was sent.
    EXPECT_EQ(p1.txtNameOfBusiness.UserFocus(), !c.jumps);
    EXPECT_EQ(p1.ActiveControl(), c.jumps ? static_cast<Control*>(&p1.txtPresident) : &p1.txtNameOfBusiness);
  }
}

// The two hidden entity types of the individual page carry their own captions, not their names.
TEST_F(HiddenControlsTest, TheTwoHiddenEntityTypesShowTheirCaptions) {
  frmPage1& p1 = page1();
  EXPECT_EQ(p1.optForeignLimLiabPart.Caption(), "Foreign Limited Liability Partnership    (E)   $300");
  EXPECT_EQ(p1.OptForeignStatutoryTrust.Caption(), "Foreign Statutory Trust                       (S)   $300");
  EXPECT_FALSE(p1.optForeignLimLiabPart.Visible());
  EXPECT_FALSE(p1.OptForeignStatutoryTrust.Visible());
}

TEST_F(HiddenControlsTest, DirectorBoxesOfTheirTwoKindsFilterKeysAndPaintOff) {
  ClickTab(0);
  frmPage1& p1 = page1();
  struct Case {
    TextBox* box;
    bool keysAndLeaving;
  };
  const Case cases[] = {{&p1.txtDirectorsName3, true},
                        {&p1.txtDirectorNames9, true},
                        {&p1.txtDirectorNames1, false},
                        {&p1.txtDirectorsName7, false}};
  dialogs().AnswerMsgBox(vbOK);  // the first double quote is explained once
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->Name());
    RevealControl(*c.box);
    c.box->SetText("");
    ASSERT_TRUE(c.box->UserFocus());
    EXPECT_EQ(c.box->BackColor(), kCyan);
    c.box->TypeText("a\"b");
    EXPECT_EQ(c.box->Text(), c.keysAndLeaving ? "a'b" : "a\"b");
    ASSERT_TRUE(p1.txtNameOfBusiness.UserFocus());
    EXPECT_EQ(c.box->BackColor() == kWhiteBox, c.keysAndLeaving);
  }
}

TEST_F(HiddenControlsTest, Page2PreparerCityIsPaintedWithItsCaptionBox) {
  ClickTab(1);
  frmPage2& p2 = frmPage2::Of(p());
  RevealControl(p2.txtPreparerMailingAddressCity);
  ASSERT_TRUE(p2.txtPreparerMailingAddressCity.UserFocus());
  EXPECT_EQ(p2.txtPreparerMailingAddressCity.BackColor(), kCyan);
  EXPECT_EQ(p2.lblPreparerMailingAddressCity.BackColor(), kCyan);
  EXPECT_EQ(p2.lblPreparerMailingAddressCity.Text(), "City");
}

TEST_F(HiddenControlsTest, Page3PreparerButtonFillsTheOlderPreparerFields) {
  ClickTab(2);
  frmPage3& p3 = frmPage3::Of(p());
  frmPreparer& preparer = p().Preparer();
  preparer.txtSetup[0].SetText("Pat Preparer");
  preparer.txtSetup[1].SetText("Ledger Co");
  preparer.txtSetup[6].SetText("p@x.example");
  RevealControl(p3.cmdUsePreparers);
  for (const char* phone : {"", "410-555-0101"}) {
    SCOPED_TRACE(phone);
    preparer.txtSetup[5].SetText(phone);
    p3.cmdUsePreparers.UserClick();
    EXPECT_EQ(p3.txtNameOfFirmPreparingReturn.Text(), "Ledger Co");
    EXPECT_EQ(p3.txtPreparerEmailAddress.Text(), "p@x.example");
    EXPECT_EQ(p3.mskPreparerPhoneNumber.Text(), *phone == '\0' ? "(___) ___-____" : "(410) 555-0101");
  }
  EXPECT_TRUE(p3.txtPreparerName.Text().empty());
}

TEST_F(HiddenControlsTest, Page3OlderYesNoQuestionsTakeTheYesNoKeys) {
  ClickTab(2);
  frmPage3& p3 = frmPage3::Of(p());
  for (ComboBox* box : {&p3.cboYesNoFirstPersonalPropertyTaxReturn, &p3.cboYesNoFullyDepreciated}) {
    SCOPED_TRACE(box->Name());
    RevealControl(*box);
    ASSERT_TRUE(box->UserFocus());
    box->SetText("x");
    box->TypeChar(' ');
    EXPECT_EQ(box->Text(), "");
  }
}

}  // namespace
}  // namespace varno::individual::windowstest
