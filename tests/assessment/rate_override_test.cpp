// "Modify Tax Rates": custom rates for the shown location, the table's rates again, Cancel, and
// custom rates that stay with their location.
#include <string>

#include "assessment/frmModTaxRates.h"
#include "assessment_fixture.h"
#include "corporate/locations_menu.h"
#include "platform/basic/value.h"

namespace varno {
namespace {

using namespace testing;
using platform::ui::vbOK;

// Each test starts from a finished assessment at the table's rates, with taxes of $206 and $265.
// The helpers go through the window's own boxes and buttons, so the tests cover the whole path
// from typed text to the labels and the stored location.
class RateOverrideTest : public AssessmentTest {
 protected:
  // An assessed value of 10,000 in ALLEGANY / Cumberland, on the assessment tab.
  void SetUp() override {
    // The base set-up must run first, because it provides the program that the following lines
    // fill.
    AssessmentTest::SetUp();
    SetPlace("ALLEGANY", "Cumberland");
    SetOriginalCost(kCatF, 1, "20000");
    // Selecting the tab computes the assessment, so the place and the cost have to be entered
    // before it.
    SelectAssessmentTab();
  }
  frmModTaxRates& OpenRateWindow() {
    assess().cmdModTaxRates.UserClick();
    // A fatal ASSERT is not possible in a function that returns a value, so a window that failed
    // to load is only recorded here. The returned reference holds until a button unloads the
    // window.
    EXPECT_TRUE(p().Windows().IsWindowLoaded("frmModTaxRates"));
    return p().Windows().WindowAs<frmModTaxRates>("frmModTaxRates");
  }
  void ApplyCustom(const std::string& county, const std::string& town) {
    frmModTaxRates& w = OpenRateWindow();
    w.mskCountyTaxRate.SetText(county);
    w.mskTownShipTaxRate.SetText(town);
    // Apply closes the window, so w must not be used after this click.
    w.cmdApply.UserClick();
  }
  void ExpectTaxes(const std::string& county, const std::string& city, const std::string& total) {
    EXPECT_EQ(assess().lblCountyTaxesDue.Caption(), county);
    EXPECT_EQ(assess().lblCityTaxesDue.Caption(), city);
    EXPECT_EQ(assess().lblTotalTaxesDue.Caption(), total);
  }
};

TEST_F(RateOverrideTest, TheWindowShowsTheRatesInUseAndTheirCountyAndTown) {
  frmModTaxRates& w = OpenRateWindow();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "Modify Tax Rate Form");
  EXPECT_EQ(w.mskCountyTaxRate.Text(), "0.02062");
  EXPECT_EQ(w.mskTownShipTaxRate.Text(), "0.02648");
  EXPECT_EQ(w.lblCountyName.Caption(), "ALLEGANY");
  // The town keeps the spelling of the location page here, while the assessment window shows it in
  // capitals.
  EXPECT_EQ(w.lblTownShipName.Caption(), "Cumberland");
  EXPECT_EQ(w.txtModTaxRateForm.Text().rfind(
                "Note:  You may change the default tax rates here.  The new tax rates will not be permanent but will ",
                0),
            0u);
  w.cmdCancel.UserClick();
}

TEST_F(RateOverrideTest, CustomRatesApplyAndStayWithTheLocationWhenItIsShownAgain) {
  // On 10,000 these rates give 100 and 50, well away from the table's 206 and 265.
  ApplyCustom("0.01", "0.005");
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmModTaxRates"));
  ExpectTaxes("$100", "$50", "$150");
  EXPECT_TRUE(p().Return().CustomTaxRateInUse);
  EXPECT_EQ(shown().Get("CustomTaxRate").ToInt16(), -1);
  EXPECT_DOUBLE_EQ(shown().Get("CountyRate").ToNumber(), 0.01);
  EXPECT_DOUBLE_EQ(shown().Get("CityRate").ToNumber(), 0.005);

  // Another location with the table's rates, then back to the first.
  t.dialogs().AnswerInputBox("Warehouse");
  mnuAddLocation_Click(p());
  // Picked from the lists, because a pick ends custom rates and the second location has to be
  // taxed at the table's rates.
  PickPlace("ALLEGANY", "Cumberland");
  SetOriginalCost(kCatF, 1, "20000");
  SelectAssessmentTab();
  ExpectTaxes("$206", "$265", "$471");
  // Index 1 is the first location, the one with the custom rates.
  mnuDisplayLocation_Click(p(), 1);
  // The labels are written by the computation, so the tab is selected again before they are read.
  SelectAssessmentTab();
  EXPECT_EQ(assess().lblCountyRate.Caption(), "0.01");
  EXPECT_EQ(assess().lblCityRate.Caption(), "0.005");
  ExpectTaxes("$100", "$50", "$150");
}

TEST_F(RateOverrideTest, DefaultRatesBringBackTheTable) {
  ApplyCustom("0.01", "0.005");
  // The custom rates have to be in use first, or the return to the table would prove nothing.
  OpenRateWindow().cmdApplyDefaultRates.UserClick();
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmModTaxRates"));
  EXPECT_FALSE(p().Return().CustomTaxRateInUse);
  EXPECT_EQ(shown().Get("CustomTaxRate").ToInt16(), 0);
  EXPECT_EQ(assess().lblCountyRate.Caption(), "0.02062");
  ExpectTaxes("$206", "$265", "$471");
  EXPECT_DOUBLE_EQ(shown().Get("CityRate").ToNumber(), 0.02648);
}

TEST_F(RateOverrideTest, CancelChangesNothingButTheOpeningMarksTheReturnChanged) {
  ApplyCustom("0.01", "0.005");
  // Cleared after the custom rates are applied, so that a true value at the end can only come from
  // opening the window.
  p().Return().ReturnChanged = false;
  frmModTaxRates& w = OpenRateWindow();
  // This rate is typed but never applied; 0.01 must remain in the return and in the location.
  w.mskCountyTaxRate.SetText("0.9");
  w.cmdCancel.UserClick();
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmModTaxRates"));
  EXPECT_TRUE(p().Return().CustomTaxRateInUse);
  EXPECT_DOUBLE_EQ(p().Return().CurrentCountyRate, 0.01);
  EXPECT_DOUBLE_EQ(p().Return().CurrentCityRate, 0.005);
  EXPECT_DOUBLE_EQ(shown().Get("CountyRate").ToNumber(), 0.01);
  EXPECT_TRUE(p().Return().ReturnChanged);

  // Without tracking the same opening marks nothing.
  p().Return().ReturnChanged = false;
  p().Return().TrackingEnabled = false;
  OpenRateWindow().cmdCancel.UserClick();
  EXPECT_FALSE(p().Return().ReturnChanged);
  p().Return().TrackingEnabled = true;
}

// An empty box and one with letters both count as a rate of 0. The rates are custom all the same,
// so the table's rates do not come back.
TEST_F(RateOverrideTest, BoxesWithoutANumberGiveZero) {
  ApplyCustom("", "abc");
  EXPECT_EQ(assess().lblCountyRate.Caption(), "0");
  EXPECT_EQ(assess().lblCityRate.Caption(), "0");
  ExpectTaxes("$", "$", "$");
  EXPECT_TRUE(p().Return().CustomTaxRateInUse);
}

TEST_F(RateOverrideTest, RateBoxesTakeDigitsAndAPointEnterMovesOn) {
  frmModTaxRates& w = OpenRateWindow();
  // The box opens with the rate in use, which has to go before a new one is typed.
  w.mskCountyTaxRate.SetText("");
  w.mskCountyTaxRate.TypeText("0.03");
  EXPECT_EQ(w.mskCountyTaxRate.Text(), "0.03");
  // The answer is prepared before the wrong key is typed, because the message appears during that
  // key press.
  t.dialogs().AnswerMsgBox(vbOK);
  w.mskCountyTaxRate.TypeChar('x');
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Please enter:\r\n\r\n A number between 0 and 9 or a decimal point");
  EXPECT_EQ(w.mskCountyTaxRate.Text(), "0.03");
  w.mskCountyTaxRate.PressKey(platform::ui::vbKeyReturn);
  EXPECT_EQ(w.ActiveControl(), &w.mskTownShipTaxRate);
  // The note takes no keys.
  const std::string note = w.txtModTaxRateForm.Text();
  w.txtModTaxRateForm.TypeText("zz");
  EXPECT_EQ(w.txtModTaxRateForm.Text(), note);
  w.cmdApply.UserClick();
  // The rate typed key by key is the one applied: 10,000 at 0.03 is $300.
  EXPECT_EQ(assess().lblCountyTaxesDue.Caption(), "$300");
}

}  // namespace
}  // namespace varno
