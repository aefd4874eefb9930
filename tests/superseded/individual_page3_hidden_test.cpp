// The controls that the individual page 3 keeps from the older corporate page-3 window: the yes/no
// keys of its seven hidden combos, the business e-mail box scrolled as if it lay in the signature
// frame, and the hidden preparer button.
#include <gtest/gtest.h>

#include <string>

#include "individual/windows/frmPage3.h"
#include "platform/ui/dialogs.h"
#include "shell/frmPreparer.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"
#include "support/test_mirest.h"

namespace varno::individual {
namespace {

class OlderPage3ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    p().MainWindow().SSTab1.SetTab(2);
  }
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }
  Program& p() { return t.program(); }
  frmPage3& page() { return frmPage3::Of(p()); }

  testing::TestMirest t;
};

TEST_F(OlderPage3ControlsTest, TheControlsAreHidden) {
  for (platform::ui::Control* c :
       std::initializer_list<platform::ui::Control*>{&page().cmdUsePreparers, &page().txtBusinessEmailAddress}) {
    EXPECT_FALSE(c->Visible()) << c->Name();
  }
  EXPECT_FALSE(page().FrameHidden.Visible());
}

TEST_F(OlderPage3ControlsTest, ThePreparerButtonFillsFirmEmailAndPhone) {
  struct Case {
    const char* phone;
    const char* shown;
  };
  frmPreparer& settings = p().Preparer();
  settings.txtSetup(1).SetText("Harbor Tax Co");
  settings.txtSetup(6).SetText("desk@harbor.example");
  for (const Case& c : {Case{"4105551234", "(410) 555-1234"}, Case{"", "(___) ___-____"}}) {
    settings.txtSetup(5).SetText(c.phone);
    page().cmdUsePreparers_Click();
    EXPECT_EQ(page().txtNameOfFirmPreparingReturn.Text(), "Harbor Tax Co");
    EXPECT_EQ(page().txtPreparerEmailAddress.Text(), "desk@harbor.example");
    EXPECT_EQ(page().mskPreparerPhoneNumber.Text(), c.shown) << c.phone;
  }
}

// Each of the seven refuses a key other than the yes/no keys with the usual message; "n" picks "No"
// where the page filled the list. The hidden frame is revealed so that they can take keys.
TEST_F(OlderPage3ControlsTest, TheSevenCombosTakeTheYesNoKeys) {
  page().FrameHidden.SetVisible(true);
  for (platform::ui::ComboBox* box :
       {&page().cboYesNoFirstPersonalPropertyTaxReturn, &page().cboYesNoSucceedEstablishedBusiness,
        &page().cboYesNoBusinessConductedInVarevava, &page().cboYesNoReported, &page().cboYesNoTransferAssets,
        &page().cboYesNoOutSideVarevava, &page().cboYesNoFullyDepreciated}) {
    SCOPED_TRACE(box->Name());
    ASSERT_TRUE(box->UserFocus());
    t.dialogs().Reset();
    t.dialogs().AnswerMsgBox(platform::ui::vbOK);
    box->TypeChar('q');
    p().ui().DeliverPendingKeys();
    ASSERT_EQ(t.dialogs().BoxCount(), 1);
    EXPECT_EQ(t.dialogs().LastBox().prompt.rfind("Please enter:", 0), 0u);
    EXPECT_EQ(box->Text(), "");
    box->TypeChar('n');
    p().ui().DeliverPendingKeys();
    EXPECT_EQ(box->Text(), box->ListCount() > 1 ? "No" : "");
  }
}

TEST_F(OlderPage3ControlsTest, TheEmailBoxIsHighlightedWhenItGetsTheFocus) {
  page().txtBusinessEmailAddress.SetVisible(true);
  ASSERT_TRUE(page().txtBusinessEmailAddress.UserFocus());
  EXPECT_EQ(page().txtBusinessEmailAddress.BackColor(), kHighlightColor);
}

}  // namespace
}  // namespace varno::individual
