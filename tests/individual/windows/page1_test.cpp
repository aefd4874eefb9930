// Form 2 page 1: its load, the county and town pick, "Copy Address from Above", the gross-sales
// key filter, the option group with the hidden business types and the developer trigger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "individual/windows/frmPage1.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "shell/location.h"
#include "windows_fixture.h"

namespace varno::individual {
namespace {

using platform::Value;
using windowstest::WindowsTest;

// Each helper goes through p() on every call and returns references to the live page and location,
// so what a test sets through them is what the page's own handlers read and write.
class Page1Test : public WindowsTest {
 protected:
  frmPage1& page() { return frmPage1::Of(p()); }
  clsLocation& shown() { return p().Return().ShownLocation(); }
  // Turns a county name into the list position UserPick wants, so the tests don't depend on where
  // a county stands in the list.
  int CountyIndex(const std::string& county) { return page().cboCounty.FindExact(county); }
  // Copies the entries into plain strings, so a list taken before a pick can still be compared
  // after the combo box has been rebuilt.
  std::vector<std::string> TownList() {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(page().cboIncorpTown.ListCount()));
    for (int i = 0; i < page().cboIncorpTown.ListCount(); ++i) out.push_back(page().cboIncorpTown.List(i));
    return out;
  }
  // The custom rate lives in two places, the location's field (-1 is Basic's True) and the
  // return's flag. Both are set here so that a test can see whether a pick resets them.
  void SetCustomRate() {
    shown().Let("CustomTaxRate", Value(-1));
    p().Return().CustomTaxRateInUse = true;
  }
};

TEST_F(Page1Test, LoadFillsTheYesNoAnswersAndTheCountyList) {
  const platform::ui::ComboBox* answers[] = {
      &page().cboYesNoF_BusinessConductedVarevava,   &page().cboYesNoD_OwnLeaseUsePropertyInVarevava,
      &page().cboYesNoC_TotalOriginalCostProperty,   &page().cboYesNoH_FullyDepreciatedExpensedPropertyVarevava,
      &page().cboYesNoPart2H_PropertyReportedReturn, &page().cboYesNoI_DisposedTransferredAssets};
  // The third entry is blank, which lets an answer be taken back. The count is asserted first
  // because the List calls below rely on three entries.
  for (const auto* box : answers) {
    SCOPED_TRACE(box->Name());
    ASSERT_EQ(box->ListCount(), 3);
    EXPECT_EQ(box->List(0), "Yes");
    EXPECT_EQ(box->List(1), "No");
    EXPECT_EQ(box->List(2), "");
  }
  // The county list must match the tax rate table in number and order. The town list stays empty
  // until a county is chosen.
  const std::vector<std::string>& counties = p().TaxRateTable.Counties();
  ASSERT_EQ(page().cboCounty.ListCount(), static_cast<int>(counties.size()));
  for (std::size_t i = 0; i < counties.size(); ++i) EXPECT_EQ(page().cboCounty.List(static_cast<int>(i)), counties[i]);
  EXPECT_EQ(page().cboIncorpTown.ListCount(), 0);
  EXPECT_FALSE(page().cmdGenerateData.Visible());
  EXPECT_EQ(page().mskTotalGrossSalesPage1.Format(), "$#,##0");
}

TEST_F(Page1Test, ChoosingACountyRebuildsTheTownsAndDropsTheCustomRate) {
  SetCustomRate();
  page().cboCounty.UserPick(CountyIndex("ALLEGANY"));
  // Seven towns and a closing blank entry, compared in order. The town test below relies on these
  // positions: 1 is Cumberland, 4 is Luke and 7 is the blank.
  const std::vector<std::string> expected = {"Barton", "Cumberland", "Frostburg",   "Lonaconing",
                                             "Luke",   "Midland",    "Westernport", ""};
  EXPECT_EQ(TownList(), expected);
  EXPECT_FALSE(p().Return().CustomTaxRateInUse);
  EXPECT_EQ(shown().Get("CustomTaxRate"), Value(0));
  EXPECT_EQ(shown().Get("cboCounty"), Value("ALLEGANY"));
  EXPECT_EQ(page().cboCounty.Tag(), "ALLEGANY");
  EXPECT_EQ(p().TaxRateTable.CountyName(), "ALLEGANY");
  EXPECT_TRUE(p().Return().ReturnChanged);
}

TEST_F(Page1Test, ChoosingTheSameCountyKeepsTheTownsAndCustomRateButMarksAndStores) {
  page().cboCounty.UserPick(CountyIndex("CAROLINE"));
  page().cboIncorpTown.UserPick(1);
  const std::vector<std::string> towns = TownList();
  SetCustomRate();
  // The first pick already set the flag and stored the county. Both are reset here, otherwise the
  // checks at the end would pass even if the second pick did nothing.
  p().Return().ReturnChanged = false;
  shown().Let("cboCounty", Value(""));
  page().cboCounty.UserPick(CountyIndex("CAROLINE"));
  EXPECT_EQ(TownList(), towns);
  EXPECT_TRUE(p().Return().CustomTaxRateInUse);
  EXPECT_EQ(shown().Get("CustomTaxRate"), Value(-1));
  EXPECT_TRUE(p().Return().ReturnChanged);
  EXPECT_EQ(shown().Get("cboCounty"), Value("CAROLINE"));
}

// The Tag keeps the last town picked, and only a pick that differs from the one before resets the
// custom rate.
TEST_F(Page1Test, ChoosingATownDropsTheCustomRateOnlyWhenItChanges) {
  page().cboCounty.UserPick(CountyIndex("ALLEGANY"));
  struct Step {
    int pick;
    const char* town;
    bool drops;
  };
  // Picking Cumberland twice covers the unchanged case between two real changes. The last step
  // shows that going from Luke to the blank entry also counts as a change.
  const Step steps[] = {{1, "Cumberland", true}, {1, "Cumberland", false}, {4, "Luke", true}, {7, "", true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.town);
    // Set again before each pick, because a step that drops the rate would leave nothing for the
    // next one to drop.
    SetCustomRate();
    page().cboIncorpTown.UserPick(s.pick);
    EXPECT_EQ(shown().Get("cboIncorpTown"), Value(s.town));
    EXPECT_EQ(page().cboIncorpTown.Tag(), s.town);
    EXPECT_EQ(p().Return().CustomTaxRateInUse, !s.drops);
  }
}

// Typed text reaches the location at once, but the work tied to a pick does not run: the towns,
// the custom rate and the Tag still belong to ALLEGANY.
TEST_F(Page1Test, TypingACountyOnlyMarksAndStores) {
  page().cboCounty.UserPick(CountyIndex("ALLEGANY"));
  const std::vector<std::string> towns = TownList();
  SetCustomRate();
  // Emptied first so that the typed letters alone make up the text, and focused because typing
  // goes to the control as a user's keys would.
  page().cboCounty.SetText("");
  ASSERT_TRUE(page().cboCounty.UserFocus());
  page().cboCounty.TypeText("KENT");
  EXPECT_EQ(shown().Get("cboCounty"), Value("KENT"));
  EXPECT_EQ(TownList(), towns);
  EXPECT_TRUE(p().Return().CustomTaxRateInUse);
  EXPECT_EQ(page().cboCounty.Tag(), "ALLEGANY");
}

TEST_F(Page1Test, CopyAddressFromAboveCopiesTheMailingAddressButNotCountyOrTown) {
  page().txtAddress1.SetText("1 Main Street");
  page().txtAddress2.SetText("Rear");
  page().txtMailingAddressCity.SetText("Elkton");
  page().txtMailingAddressState.SetText("VV");
  page().txtMailingAddressZipCode.SetText("21921");
  // Filled beforehand so that a copy which also touched the county would show up as a changed
  // text.
  page().cboCounty.SetText("CECIL");
  page().cmdCopyAddress.UserClick();
  EXPECT_EQ(page().txtPhysicalPropertyAddress1.Text(), "1 Main Street");
  EXPECT_EQ(page().txtPhysicalPropertyAddress2.Text(), "Rear");
  EXPECT_EQ(page().txtPhysicalPropertyCity.Text(), "Elkton");
  EXPECT_EQ(page().txtPhysicalPropertyState.Text(), "VV");
  EXPECT_EQ(page().txtPhysicalPropertyZipcode.Text(), "21921");
  EXPECT_EQ(page().cboCounty.Text(), "CECIL");
  // The physical address is the return's, not the location's.
  EXPECT_FALSE(shown().Get("txtPhysicalPropertyAddress1") == Value("1 Main Street"));
}

// Blank mailing boxes are copied like filled ones and not skipped, so the old physical address
// does not survive.
TEST_F(Page1Test, CopyAddressWithAnEmptyMailingAddressEmptiesThePhysicalAddress) {
  page().txtPhysicalPropertyAddress1.SetText("Old");
  page().txtPhysicalPropertyZipcode.SetText("99999");
  page().cmdCopyAddress.UserClick();
  EXPECT_EQ(page().txtPhysicalPropertyAddress1.Text(), "");
  EXPECT_EQ(page().txtPhysicalPropertyZipcode.Text(), "");
}

TEST_F(Page1Test, GrossSalesTakeDigitsOnlyAndEnterMovesOn) {
  auto& box = page().mskTotalGrossSalesPage1;
  ASSERT_TRUE(box.UserFocus());
  // The letter, the minus sign and the decimal point are dropped and 1, 2 and 3 remain. Amounts
  // are therefore whole and never negative when typed here.
  box.TypeText("12a-.3");
  box.PressKey(8);  // Backspace is dropped as well
  EXPECT_EQ(box.Text(), "123");
  // Enter (13) moves the focus away. Only leaving this box is checked, not which control comes
  // next.
  box.PressKey(13);
  EXPECT_NE(page().ActiveControl(), &box);
  EXPECT_TRUE(p().Return().ReturnChanged);
}

// Hidden and visible business types form one option group, so a click on a visible option also
// clears a hidden one that was set before, for example by a loaded value.
TEST_F(Page1Test, TheVisibleOptionsClearAHiddenBusinessType) {
  page().optDomesticStock.SetValue(true);
  EXPECT_FALSE(page().optSoleProprietorship.Value());
  EXPECT_FALSE(page().optGeneralPartnership.Value());
  page().optGeneralPartnership.UserClick();
  EXPECT_TRUE(page().optGeneralPartnership.Value());
  EXPECT_FALSE(page().optDomesticStock.Value());
  EXPECT_TRUE(p().Return().ReturnChanged);
}

TEST_F(Page1Test, DeveloperTriggerShowsTheButtonOnlyForTheAccessWord) {
  struct Step {
    const char* answer;
    bool shown;
  };
  // Right and wrong answers alternate, so each wrong one must hide a button that was showing. The
  // third step shows that letter case does not matter, the last that an empty answer hides it too.
  const Step steps[] = {{"MARIGOLD", true}, {"wrong", false}, {"marigold", true}, {"", false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.answer);
    // The answer has to be waiting before the double click, because the input box opens while the
    // click is being handled.
    dialogs().AnswerInputBox(s.answer);
    page().FrmForm1Page1.UserDblClick();
    EXPECT_EQ(page().cmdGenerateData.Visible(), s.shown);
    ASSERT_FALSE(dialogs().Boxes().empty());
    EXPECT_EQ(dialogs().Boxes().back().prompt, "How old are you:");
    EXPECT_TRUE(dialogs().Boxes().back().masked);
  }
}

}  // namespace
}  // namespace varno::individual
