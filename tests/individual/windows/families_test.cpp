// The handler families of the individual page windows: the table each window connects its controls
// by, checked row by row against the page's own table, and each family's behaviour on a member.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "individual/windows/frmPage4.h"
#include "individual/windows/frmPage5.h"
#include "individual/windows/frmSD1.h"
#include "platform/ui/controls.h"
#include "shell/data_entry.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"
#include "windows_fixture.h"

namespace varno::individual {
namespace {

using platform::Value;
using windowstest::WindowsTest;

// One expected row: keys, change family, the events that run it, focus, pair box, date check and
// the location property (empty: the control's own name).
struct Expected {
  // The control's name, which is the key the rows are matched by. It has to be unique within one
  // table, and the window must have a control of that name.
  const char* control;
  KeyFamily keys;
  ChangeFamily change;
  // Which event runs the change family. Check boxes and option buttons react to a click, masked
  // boxes to a change, and some text boxes and lists to both.
  ChangeOn on;
  // Whether the control takes part in the focus highlighting. The one row that turns it off is
  // chkLocationChange on page 4.
  bool focus = true;
  // The caption box that is coloured together with the field, as lblMailingAddressCity is with
  // txtMailingAddressCity; empty when the field has none.
  const char* pair = "";
  // Whether the date is checked when the box loses the focus. The date boxes of pages 2, 3 and 4
  // have it, while those of page 1 and SD-1 do not.
  bool dateCheck = false;
  // Lets a control store under another name: mskDollarAmountAverageCostSupplies on page 4 stores
  // as DollarAmountAverageCostSupplies. The row itself holds the empty text when the names are the
  // same, and that is what the comparison expects.
  const char* property = "";
};

constexpr KeyFamily kText = KeyFamily::kText;
constexpr KeyFamily kEnter = KeyFamily::kEnter;
constexpr KeyFamily kDigits = KeyFamily::kDigits;
constexpr KeyFamily kYesNo = KeyFamily::kYesNo;
constexpr KeyFamily kCheck = KeyFamily::kCheck;
constexpr ChangeFamily kMark = ChangeFamily::kMark;
// Marks the return changed and also puts the value into the location now shown, whereas kMark does
// the first part alone. Neither happens while tracking is off.
constexpr ChangeFamily kStore = ChangeFamily::kMarkAndStore;
constexpr ChangeOn kChange = ChangeOn::kChange;
constexpr ChangeOn kClick = ChangeOn::kClick;
constexpr ChangeOn kBoth = ChangeOn::kChangeAndClick;

// Page 1. The Yes/No answers, the workers question and the fiscal-year dates also mark the return
// changed when typing changes them (every saved field does).
const std::vector<Expected> kPage1 = {
    {"optSoleProprietorship", kEnter, kMark, kClick},
    {"optGeneralPartnership", kEnter, kMark, kClick},
    {"chkAmendedReturn", kCheck, kMark, kClick},
    {"chkChangeOfAddress", kCheck, kMark, kClick},
    {"chkLocationChange", kCheck, kMark, kClick},
    {"txtNameOfBusiness", kText, kMark, kChange},
    {"txtAddress1", kText, kMark, kChange},
    {"txtAddress2", kText, kMark, kChange},
    {"txtDepartmentIDNumber", kText, kMark, kChange},
    {"txtFedEmpIDNo", kText, kMark, kChange},
    {"txtNatureOfBusinessPage1", kText, kMark, kChange},
    {"txtEmailAddress", kText, kMark, kChange},
    {"txtMailingAddressCity", kText, kMark, kChange, true, "lblMailingAddressCity"},
    {"txtMailingAddressState", kText, kMark, kChange, true, "lblMailingAddressState"},
    {"txtMailingAddressZipCode", kText, kMark, kChange, true, "lblMailingAddressZipCode"},
    {"mskTotalGrossSalesPage1", KeyFamily::kNone, kMark, kChange},
    {"txtWorkersAssociatedWithThisBusiness", kText, kMark, kBoth},
    {"txtPhysicalPropertyAddress1", kText, kMark, kChange},
    {"txtPhysicalPropertyAddress2", kText, kMark, kChange},
    {"txtPhysicalPropertyCity", kText, kMark, kChange, true, "lblPhysicalPropertyCity"},
    {"txtPhysicalPropertyState", kText, kMark, kChange, true, "lblPhysicalPropertyState"},
    {"txtPhysicalPropertyZipcode", kText, kMark, kChange, true, "lblPhysicalPropertyZipcode"},
    {"cboCounty", kText, kStore, kChange},
    {"cboIncorpTown", kText, kStore, kChange},
    {"cboYesNoF_BusinessConductedVarevava", kYesNo, kMark, kBoth},
    {"cboYesNoD_OwnLeaseUsePropertyInVarevava", kYesNo, kMark, kBoth},
    {"cboYesNoC_TotalOriginalCostProperty", kYesNo, kMark, kBoth},
    {"cboYesNoH_FullyDepreciatedExpensedPropertyVarevava", kYesNo, kMark, kBoth},
    {"cboYesNoPart2H_PropertyReportedReturn", kYesNo, kMark, kBoth},
    {"cboYesNoI_DisposedTransferredAssets", kYesNo, kMark, kBoth},
    {"mskStartDate", kEnter, kMark, kChange},
    {"mskEndDate", kEnter, kMark, kChange},
};

// Page 2 marks but does not store. Several of its control names, such as
// mskDollarAmountAverageCostSupplies, come back on page 4 with kStore, so a row is right only
// together with its window.
const std::vector<Expected> kPage2 = {
    {"txtRemarks1", kText, kMark, kBoth},
    {"txtRemarks2", kText, kMark, kBoth},
    {"txtRemarks3", kText, kMark, kBoth},
    {"txtRemarks4", kText, kMark, kBoth},
    {"txtRemarks5", kText, kMark, kBoth},
    {"txtDescribeBGProp1", kText, kMark, kChange},
    {"txtDescribeBGProp2", kText, kMark, kChange},
    {"mskDateOpeningCommercialInventory", kEnter, kMark, kChange, true, "", true},
    {"mskDateClosingCommercialInventory", kEnter, kMark, kChange, true, "", true},
    {"mskDollarAmountOpeningCommercialInventory", kDigits, kMark, kChange},
    {"mskDollarAmountClosingCommercialInventory", kDigits, kMark, kChange},
    {"mskDollarAmountAverageCommercialInventory", kDigits, kMark, kChange},
    {"mskDollarAmountAverageCostSupplies", kDigits, kMark, kChange},
    {"mskDollarAmountAverageManfacturingRandD", kDigits, kMark, kChange},
};

// Page 3. The signature blocks' names, addresses and e-mail addresses mark on a click and, as
// every saved field, on typing.
const std::vector<Expected> kPage3 = {
    {"txtCorpOfficerName", kText, kMark, kBoth},
    {"txtCorpOfficerAddress1", kText, kMark, kBoth},
    {"txtCorpOfficerAddress2", kText, kMark, kBoth},
    {"txtCorpOfficerEmailAddress", kText, kMark, kBoth},
    {"txtPreparerName", kText, kMark, kBoth},
    {"txtPreparerAddress1", kText, kMark, kBoth},
    {"txtPreparerAddress2", kText, kMark, kBoth},
    {"txtPreparerEmailAddress2", kText, kMark, kBoth},
    {"txtCorpOfficerCity", kText, kMark, kChange, true, "lblCorpOfficerCity"},
    {"txtCorpOfficerState", kText, kMark, kChange, true, "lblCorpOfficerState"},
    {"txtCorpOfficerZipcode", kText, kMark, kChange, true, "lblCorpOfficerZipcode"},
    {"txtPreparerMailingAddressCity", kText, kMark, kChange, true, "lblPreparerMailingAddressCity"},
    {"txtPreparerMailingAddressState", kText, kMark, kChange, true, "lblPreparerMailingAddressState"},
    {"txtPreparerMailingAddressZipCode", kText, kMark, kChange, true, "lblPreparerMailingAddressZipCode"},
    {"mskCorpOfficerDate", kEnter, kMark, kChange, true, "", true},
    {"mskPreparerDate", kEnter, kMark, kChange, true, "", true},
    {"mskCorpOfficerPhoneNumber", kEnter, kMark, kChange},
    {"mskPreparerPhoneNo", kEnter, kMark, kChange},
    {"mskBookValueNonFarmingLivestock", kDigits, kMark, kChange},
    {"mskMarketValueNonFarmingLivestock", kDigits, kMark, kChange},
    {"mskTotalOtherPersonalProperty", kDigits, kMark, kChange},
    {"mskTotalCostPropertyOwnedByOthers", kDigits, kMark, kChange},
    {"mskTotalCostPropertyOwnedByBusiness", kDigits, kMark, kChange},
};

// Every row of page 4 stores into the shown location. The masked boxes drop their "msk" prefix for
// the stored name and the other controls keep their own name. The spelling differs between the
// date rows and the amount rows and has to stay as the controls have it, because the names are
// looked up as text.
const std::vector<Expected> kPage4 = {
    {"txtPhysicalPropertyAddress1", kText, kStore, kChange},
    {"txtPhysicalPropertyAddress2", kText, kStore, kChange},
    {"txtDescribeBGProp1", kText, kStore, kChange},
    {"txtDescribeBGProp2", kText, kStore, kChange},
    {"txtPhysicalPropertyCity", kText, kStore, kChange, true, "lblPhysicalPropertyCity"},
    {"txtPhysicalPropertyState", kText, kStore, kChange, true, "lblPhysicalPropertyState"},
    {"txtPhysicalPropertyZipcode", kText, kStore, kChange, true, "lblPhysicalPropertyZipcode"},
    {"cboCounty", kText, kStore, kChange},
    {"cboIncorpTown", kText, kStore, kChange},
    {"cboYesNoPropertyInIncorporatedTown", kYesNo, kStore, kClick},
    {"chkLocationChange", KeyFamily::kNone, kStore, kClick, false},
    {"mskDateOpeningCommercialInventory", kEnter, kStore, kChange, true, "", true, "DateOpeningCommercialInventory"},
    {"mskDateClosingCommercialInventory", kEnter, kStore, kChange, true, "", true, "DateClosingCommercialInventory"},
    {"mskDateOpeningManufacturingRandD", kEnter, kStore, kChange, true, "", true, "DateOpeningManufacturingRandD"},
    {"mskDateClosingManufacturingRandD", kEnter, kStore, kChange, true, "", true, "DateClosingManufacturingRandD"},
    {"mskDollarAmountOpeningCommercialInventory", kDigits, kStore, kChange, true, "", false,
     "DollarAmountOpeningCommercialInventory"},
    {"mskDollarAmountClosingCommercialInventory", kDigits, kStore, kChange, true, "", false,
     "DollarAmountClosingCommercialInventory"},
    {"mskDollarAmountAverageCommercialInventory", kDigits, kStore, kChange, true, "", false,
     "DollarAmountAverageCommercialInventory"},
    {"mskDollarAmountAverageCostSupplies", kDigits, kStore, kChange, true, "", false,
     "DollarAmountAverageCostSupplies"},
    {"mskDollarAmountOpeningManfacturingRandD", kDigits, kStore, kChange, true, "", false,
     "DollarAmountOpeningManfacturingRandD"},
    {"mskDollarAmountClosingManfacturingRandD", kDigits, kStore, kChange, true, "", false,
     "DollarAmountClosingManfacturingRandD"},
    {"mskDollarAmountAverageManfacturingRandD", kDigits, kStore, kChange, true, "", false,
     "DollarAmountAverageManfacturingRandD"},
};

// Page 5 stores as page 4 does, but under the controls' own names, masked boxes included. Its text
// boxes use the kEnter keys, unlike the text boxes of the other pages, which use kText.
const std::vector<Expected> kPage5 = {
    {"mskBookValueNonFarmingLivestock", kDigits, kStore, kChange},
    {"mskMarketValueNonFarmingLivestock", kDigits, kStore, kChange},
    {"txtOtherPersonalProperty", kEnter, kStore, kChange},
    {"txtPropertyOwnedByOthersUsedByBusiness", kEnter, kStore, kChange},
    {"txtPropertyOwnedByBusinessUsedByOthers", kEnter, kStore, kChange},
    {"cboYesNoOwnFullyDeprecatedPropery", kYesNo, kStore, kBoth},
    {"cboYesNoReportedInSectionVII", kYesNo, kStore, kBoth},
    {"cboYesNoDisposedOrTransferedAssets", kYesNo, kStore, kBoth},
};

// SD-1 belongs to the return and not to a location, so every row marks and none stores. Its boxes
// for dates have no date check.
const std::vector<Expected> kSd1 = {
    {"chkCharitableSD1", kCheck, kMark, kClick},
    {"chkReligiousSD1", kCheck, kMark, kClick},
    {"chkVeteransSD1", kCheck, kMark, kClick},
    {"chkOtherTypeOfOrganizationSD1", kCheck, kMark, kClick},
    {"chkRegisteredVehiclesSD1", kCheck, kMark, kClick},
    {"chkAircraftSD1", kCheck, kMark, kClick},
    {"chkRentalHeavyEquipment", kCheck, kMark, kClick},
    {"chkOtherTypeOfPropertySD1", kCheck, kMark, kClick},
    {"chkVesselsSD1", kCheck, kMark, kClick},
    {"chkFarmingImplementsSD1", kCheck, kMark, kClick},
    {"txtSpecifyTypeOfOrganizationSD1", kText, kMark, kChange},
    {"txtOtherSpecifyTypeOfProperty", kText, kMark, kChange},
    {"txtAddressTransfersSD1", kText, kMark, kChange},
    {"txtCityTransfersSD1", kText, kMark, kChange},
    {"txtStateTransfersSD1", kText, kMark, kChange},
    {"txtMannerDisposalsSD1", kText, kMark, kChange},
    {"txtNameOfBuyerDisposalsSD1", kText, kMark, kChange},
    {"mskBeginningPeriodDate", kEnter, kMark, kChange},
    {"mskEndingPeriodDate", kEnter, kMark, kChange},
    {"mskDateOfTransfersSD1", kEnter, kMark, kChange},
    {"mskDateOfDisposalsSD1", kEnter, kMark, kChange},
};

// Adds two helpers to the windows fixture: the comparison of a window's own table with an expected
// one, and access to the location whose values the pages show.
class FamiliesTest : public WindowsTest {
 protected:
  // Compares in both directions. Every expected row has to be found, and the sizes have to agree,
  // so a control connected in the window but not listed here fails as well. Whoever connects a new
  // control has to add its row to the table above.
  void CheckTable(const IndividualPage& window, const std::vector<Expected>& expected) {
    SCOPED_TRACE(window.Name());
    std::map<std::string, FamilyRow> actual;
    // The rows are keyed by name so that their order does not matter. emplace keeps the first row
    // of a name, so the size compared next is the number of different controls.
    for (const FamilyRow& row : window.Families()) actual.emplace(std::string(row.control), row);
    EXPECT_EQ(actual.size(), expected.size());
    for (const Expected& e : expected) {
      SCOPED_TRACE(e.control);
      auto it = actual.find(e.control);
      // ASSERT leaves CheckTable at the first missing control, since there is no row to look at.
      // The caller goes on with the next window.
      ASSERT_NE(it, actual.end());
      const FamilyRow& row = it->second;
      EXPECT_EQ(row.keys, e.keys);
      EXPECT_EQ(row.change, e.change);
      EXPECT_EQ(row.on, e.on);
      EXPECT_EQ(row.focus, e.focus);
      // Both sides are compared as string views, so the characters are compared and not the
      // addresses of the literals.
      EXPECT_EQ(row.pair, std::string_view(e.pair));
      EXPECT_EQ(row.dateCheck, e.dateCheck);
      EXPECT_EQ(row.property, std::string_view(e.property));
      // A row whose control does not exist would still match the table, so the name is also looked
      // up in the window itself, and the pair's name after it.
      EXPECT_NE(window.FindControl(e.control), nullptr);
      if (*e.pair != '\0') {
        EXPECT_NE(window.FindControl(e.pair), nullptr);
      }
    }
  }
  // Fetched anew on each call, so a test reads the location that is shown at that moment.
  clsLocation& shown() { return p().Return().ShownLocation(); }
};

TEST_F(FamiliesTest, EveryWindowConnectsItsControlsByThePagesTable) {
  CheckTable(frmPage1::Of(p()), kPage1);
  CheckTable(frmPage2::Of(p()), kPage2);
  CheckTable(frmPage3::Of(p()), kPage3);
  CheckTable(frmPage4::Of(p()), kPage4);
  CheckTable(frmPage5::Of(p()), kPage5);
  CheckTable(frmSD1::Of(p()), kSd1);
}

// The tag is a separate text from the window's name, such as "pageSD1" for frmSD1. The picture is
// the whole page inside the window, and its size sets how far the scroll bars can go.
TEST_F(FamiliesTest, WindowsCarryTheirTagsAndPictureSizes) {
  struct Frame {
    const char* window;
    const char* tag;
    double width, height;
  };
  const Frame frames[] = {{"frmPage1", "page1", 11500, 21000}, {"frmPage2", "page2", 11500, 19000},
                          {"frmPage3", "page3", 11500, 30000}, {"frmSD1", "pageSD1", 14700, 19300},
                          {"frmPage4", "page4", 9285, 21000},  {"frmPage5", "page5", 11345, 21000}};
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.window);
    // Looked up by name and used as a PageWindow, the base that all six windows share, so one loop
    // can read the tag and picture of each.
    PageWindow& window = p().Windows().Window(f.window);
    EXPECT_EQ(window.Tag(), f.tag);
    EXPECT_EQ(window.Picture1.Width(), f.width);
    EXPECT_EQ(window.Picture1.Height(), f.height);
  }
}

// Checks where each container starts, measured from the top of the page. The scrolling of a field
// inside a frame rests on these figures. Names such as Frame1 occur on several windows with
// different positions, so each row names its window too.
TEST_F(FamiliesTest, ContainersLieAtTheirPagePositions) {
  struct Place {
    const char* window;
    const char* control;
    double pageTop;
  };
  const Place places[] = {{"frmPage1", "Frame1", 10800},
                          {"frmPage1", "Frame2", 13920},
                          {"frmPage1", "Frame8", 7350},
                          {"frmPage1", "frmTypeOfCorp", 1620},
                          {"frmPage2", "Frame1", 8280},
                          {"frmPage3", "Frame1", 480},
                          {"frmPage3", "Frame3", 10230},
                          {"frmPage3", "Frame4", 12000},
                          {"frmPage3", "Frame6", 13920},
                          {"frmPage3", "Frame7", 16560},
                          {"frmSD1", "picExemptionClaimed", 8040},
                          {"frmSD1", "Frame7", 915},
                          {"frmSD1", "Frame8", 915},
                          {"frmSD1", "Frame9", 11160},
                          {"frmSD1", "Frame10", 12045},
                          {"frmSD1", "Frame11", 12045},
                          {"frmSD1", "Frame12", 11160},
                          {"frmSD1", "Frame13", 12045}};
  for (const Place& pl : places) {
    SCOPED_TRACE(std::string(pl.window) + "." + pl.control);
    // PagePosition belongs to IndividualPage, so the general window is cast first; the cast throws
    // if the window is of another kind.
    auto& window = dynamic_cast<IndividualPage&>(p().Windows().Window(pl.window));
    EXPECT_EQ(window.PagePosition(window.ControlByName(pl.control)), pl.pageTop);
  }
}

// ---- The key families ----

TEST_F(FamiliesTest, TextFamilyMovesOnWithEnterAndTurnsADoubleQuoteIntoAnApostrophe) {
  frmPage1& page = frmPage1::Of(p());
  ASSERT_TRUE(page.txtNameOfBusiness.UserFocus());
  page.txtNameOfBusiness.TypeText("Ann");
  // Key 13 is Enter. It has to move the focus on and leave the text as it was, which the two
  // checks below look at separately.
  page.txtNameOfBusiness.PressKey(13);
  EXPECT_EQ(page.txtNameOfBusiness.Text(), "Ann");
  EXPECT_NE(page.ActiveControl(), &page.txtNameOfBusiness);
  ASSERT_TRUE(page.txtNameOfBusiness.UserFocus());
  // The answer is given before the typing because the message for the double quote comes up while
  // the key is being handled.
  dialogs().AnswerMsgBox(platform::ui::vbOK);
  page.txtNameOfBusiness.TypeText("\"B\"");
  // The second typing is added to the "Ann" left from the first, and both double quotes have
  // become apostrophes.
  EXPECT_EQ(page.txtNameOfBusiness.Text(), "Ann'B'");
  EXPECT_TRUE(p().Return().ReturnChanged);
}

TEST_F(FamiliesTest, DigitsFamilyRefusesAnythingButDigits) {
  // Tabs count from 0, so 1 brings up page 2. The page has to be shown before one of its boxes can
  // take the focus.
  ClickTab(1);
  frmPage2& page = frmPage2::Of(p());
  ASSERT_TRUE(page.mskDollarAmountAverageCostSupplies.UserFocus());
  page.mskDollarAmountAverageCostSupplies.TypeText("12");
  dialogs().AnswerMsgBox(platform::ui::vbOK);
  // The letter has to be dropped and reported while the "12" already typed stays.
  page.mskDollarAmountAverageCostSupplies.TypeText("a");
  EXPECT_EQ(page.mskDollarAmountAverageCostSupplies.Text(), "12");
  ASSERT_FALSE(dialogs().Boxes().empty());
  EXPECT_NE(dialogs().Boxes().back().prompt.find("A number between 0 and 9"), std::string::npos);
}

TEST_F(FamiliesTest, YesNoFamilyPicksAndBlanksByKey) {
  frmPage1& page = frmPage1::Of(p());
  auto& box = page.cboYesNoF_BusinessConductedVarevava;
  ASSERT_TRUE(box.UserFocus());
  struct Step {
    const char* key;
    const char* expected;
    bool message;
  };
  // The steps run on the same box, so each starts from the text the one before it left. That is
  // why the space comes after "No" and "q" after "Yes": in both places there is an answer to
  // blank. The two kinds of blanking differ in that the space is accepted silently and "q" brings
  // a message.
  const Step steps[] = {
      {"y", "Yes", false}, {"N", "No", false}, {" ", "", false}, {"Y", "Yes", false}, {"q", "", true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    // Cleared before every key, so that each step has to mark the return by itself, including
    // those that leave the box blank.
    p().Return().ReturnChanged = false;
    if (s.message) dialogs().AnswerMsgBox(platform::ui::vbOK);
    box.TypeText(s.key);
    EXPECT_EQ(box.Text(), s.expected);
    EXPECT_TRUE(p().Return().ReturnChanged);
  }
}

TEST_F(FamiliesTest, CheckFamilyTicksWithX) {
  frmPage1& page = frmPage1::Of(p());
  // The key goes to the control that has the focus, so the check box has to get it first. Typing x
  // has to act like a click: it ticks the box and also marks the return.
  ASSERT_TRUE(page.chkAmendedReturn.UserFocus());
  page.chkAmendedReturn.TypeText("x");
  EXPECT_EQ(page.chkAmendedReturn.Value(), 1);
  EXPECT_TRUE(p().Return().ReturnChanged);
}

// ---- Change families ----

TEST_F(FamiliesTest, MarkAndStoreKeepsTheTypedCountyInTheShownLocation) {
  // The county is typed on page 1 yet has to arrive in the shown location under the control's own
  // name, since its row gives no other property.
  frmPage1& page = frmPage1::Of(p());
  ASSERT_TRUE(page.cboCounty.UserFocus());
  page.cboCounty.TypeText("KENT");
  EXPECT_EQ(shown().Get("cboCounty"), Value("KENT"));
  EXPECT_TRUE(p().Return().ReturnChanged);
  // With tracking off nothing is marked or stored.
  p().Return().ReturnChanged = false;
  // With tracking off, setting CECIL changes what the box shows but nothing behind it: the
  // location still holds KENT and the changed mark stays clear.
  p().Return().TrackingEnabled = false;
  page.cboCounty.SetText("CECIL");
  EXPECT_EQ(shown().Get("cboCounty"), Value("KENT"));
  EXPECT_FALSE(p().Return().ReturnChanged);
  p().Return().TrackingEnabled = true;
}

TEST_F(FamiliesTest, LocationPageStoresUnderItsPropertyNamesOnlyWhileTracking) {
  // The texts are set directly, without showing the page or moving the focus, because the change
  // event alone has to do the storing.
  frmPage4& page = frmPage4::Of(p());
  page.mskDollarAmountAverageCostSupplies.SetText("500");
  // Read back without the "msk" prefix, as the row's property says; the city below has no property
  // and is read under its full control name.
  EXPECT_EQ(shown().Get("DollarAmountAverageCostSupplies"), Value("500"));
  page.txtPhysicalPropertyCity.SetText("Elkton");
  EXPECT_EQ(shown().Get("txtPhysicalPropertyCity"), Value("Elkton"));
  p().Return().TrackingEnabled = false;
  page.txtPhysicalPropertyCity.SetText("Easton");
  // The box now shows Easton while the location keeps Elkton. Values put into the boxes with
  // tracking off must not overwrite the stored ones.
  EXPECT_EQ(shown().Get("txtPhysicalPropertyCity"), Value("Elkton"));
  p().Return().TrackingEnabled = true;
}

TEST_F(FamiliesTest, AClickOnlyFieldMarksOnClickAndOnTyping) {
  ClickTab(2);
  frmPage3& page = frmPage3::Of(p());
  page.txtCorpOfficerName.UserClick();
  EXPECT_TRUE(p().Return().ReturnChanged);
  // The mark is cleared between the two parts, otherwise the one left by the click would make the
  // check after the typing pass on its own.
  p().Return().ReturnChanged = false;
  page.txtCorpOfficerName.SetText("Ann Owner");
  EXPECT_TRUE(p().Return().ReturnChanged);
}

// ---- Focus families ----

TEST_F(FamiliesTest, FocusHighlightsTheFieldAndItsCaptionBoxAndLostFocusPaintsThemWhite) {
  // The city box is used because it has a caption box as its pair, and both have to change colour
  // together.
  frmPage1& page = frmPage1::Of(p());
  ASSERT_TRUE(page.txtMailingAddressCity.UserFocus());
  EXPECT_EQ(page.txtMailingAddressCity.BackColor(), kHighlightColor);
  EXPECT_EQ(page.lblMailingAddressCity.BackColor(), kHighlightColor);
  // Moving to a field without a pair shows both halves of the change: the field left and its
  // caption go white, and the new field alone is highlighted.
  ASSERT_TRUE(page.txtNameOfBusiness.UserFocus());
  EXPECT_EQ(page.txtMailingAddressCity.BackColor(), kWhite);
  EXPECT_EQ(page.lblMailingAddressCity.BackColor(), kWhite);
  EXPECT_EQ(page.txtNameOfBusiness.BackColor(), kHighlightColor);
}

TEST_F(FamiliesTest, AFieldInAFrameScrollsIntoViewByItsPagePosition) {
  frmPage1& page = frmPage1::Of(p());
  // The test needs a view that starts at the top and a page taller than the window; without both,
  // the scrolling below would prove nothing.
  ASSERT_EQ(page.VScroll1.Value(), 0);
  ASSERT_GT(page.VScroll1.Max(), 0);
  // The first Yes/No question lies in Frame2, far below the visible part.
  ASSERT_TRUE(page.cboYesNoF_BusinessConductedVarevava.UserFocus());
  const int down = page.VScroll1.Value();
  EXPECT_GT(down, 0);
  const double pageTop = page.PagePosition(page.cboYesNoF_BusinessConductedVarevava);
  // Top() counts from the frame, while the page position adds where the frame starts. Frame2
  // starts at 13920, so the two differ by more than 10000. Scrolling by Top() alone would leave
  // the field out of sight.
  EXPECT_GT(pageTop, page.cboYesNoF_BusinessConductedVarevava.Top() + 10000);
  // The view has to land where the data entry code puts it for this position, starting from a bar
  // at 0. Its arguments are 16-bit, which holds for page 1 because its picture is 21000 high and
  // the limit is 32767.
  EXPECT_EQ(down, p().entry().OffScreenScrollValue(
                      static_cast<std::int16_t>(pageTop),
                      static_cast<std::int16_t>(page.cboYesNoF_BusinessConductedVarevava.Height()), 0,
                      static_cast<std::int16_t>(page.VScroll1.Max())));
  // Back up at the top of the page the view follows; a visible field leaves it where it is.
  ASSERT_TRUE(page.txtNameOfBusiness.UserFocus());
  // Kept so that the next move, to a field that is already visible, can be shown to leave the bar
  // exactly where it was.
  const int up = page.VScroll1.Value();
  EXPECT_LT(up, down);
  ASSERT_TRUE(page.txtAddress1.UserFocus());
  EXPECT_EQ(page.VScroll1.Value(), up);
}

TEST_F(FamiliesTest, DateCheckRunsWhenADateBoxLosesTheFocus) {
  ClickTab(1);
  frmPage2& page = frmPage2::Of(p());
  ASSERT_TRUE(page.mskDateOpeningCommercialInventory.UserFocus());
  // The text fits the date mask, since every place has a digit, but there is no month 13 and no
  // day 45. Setting it raises no complaint yet; the check waits until the focus leaves.
  page.mskDateOpeningCommercialInventory.SetText("13/45/2024");
  // Given before the focus moves, because the message comes up inside that move.
  dialogs().AnswerMsgBox(platform::ui::vbOK);
  page.txtDescribeBGProp1.UserFocus();
  // The bad date is not kept: the box goes back to the empty mask.
  EXPECT_EQ(page.mskDateOpeningCommercialInventory.Text(), "__/__/____");
}

}  // namespace
}  // namespace varno::individual

namespace varno::individual {
namespace {

// ---- The frame: resize and scrolling ----

TEST_F(FamiliesTest, ResizeLaysTheBarsAlongTheEdgesOrOutOfSight) {
  frmPage4& page = frmPage4::Of(p());  // picture 9285 x 21000
  // Smaller than the picture in both directions, so both bars are needed and lie inside the
  // window.
  page.Move(0, 0, 8000, 6000);
  EXPECT_EQ(page.VScroll1.Left(), page.ScaleWidth() - page.VScroll1.Width());
  EXPECT_EQ(page.HScroll1.Top(), page.ScaleHeight() - page.HScroll1.Height());
  // The range is the part of the picture that does not fit above the horizontal bar. If that bar
  // started at 5500, Max would be 21000 - 5500 = 15500.
  EXPECT_EQ(page.VScroll1.Max(), static_cast<int>(21000 - page.HScroll1.Top()));
  // The steps are fractions of the range in whole numbers: a Max of 15500 gives 15500 / 16 + 1 =
  // 969 for the small step and 15500 / 4 + 1 = 3876 for the large one. The added 1 keeps a step
  // from being zero when the range is very short.
  EXPECT_EQ(page.VScroll1.SmallChange(), page.VScroll1.Max() / 16 + 1);
  EXPECT_EQ(page.VScroll1.LargeChange(), page.VScroll1.Max() / 4 + 1);
  // Taller and wider than the picture: both bars lie just outside the visible part.
  page.Move(0, 0, 12000, 24000);
  EXPECT_EQ(page.VScroll1.Left(), page.ScaleWidth());
  EXPECT_EQ(page.HScroll1.Top(), page.ScaleHeight());
  // With the horizontal bar out of sight, the whole inner height counts as visible. The result
  // goes below zero once the window is taller than the picture: an inner height of 23000 would
  // give -2000.
  EXPECT_EQ(page.VScroll1.Max(), static_cast<int>(21000 - page.ScaleHeight()));
}

// The picture moves against the bar, so its position is the bar's value with the sign turned
// round: 1200 on the vertical bar puts the top of the picture at -1200.
TEST_F(FamiliesTest, TheScrollBarsMoveThePicture) {
  frmPage1& page = frmPage1::Of(p());
  page.VScroll1.SetValue(1200);
  EXPECT_EQ(page.Picture1.Top(), -1200);
  page.HScroll1.SetValue(page.HScroll1.Max());
  EXPECT_EQ(page.Picture1.Left(), -page.HScroll1.Max());
  // The SD-1 page goes back to its top left corner after a resize.
  frmSD1& sd1 = frmSD1::Of(p());
  // Scrolled away from the corner first, so that the zero positions after the resize come from the
  // resize and not from the starting state.
  sd1.VScroll1.SetValue(500);
  // A small change of width is enough to set off the resize; the height stays as it was.
  sd1.Move(0, 0, sd1.Width() - 15, sd1.Height());
  EXPECT_EQ(sd1.Picture1.Top(), 0);
  EXPECT_EQ(sd1.Picture1.Left(), 0);
}

}  // namespace
}  // namespace varno::individual
