// The individual edition's new return: every window it clears, the values it sets, what it leaves
// alone, the save question and the state it leaves behind.
#include "individual/new_return.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "corporate/windows/frmSupplemental.h"
#include "edition_fixture.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "individual/windows/frmPage4.h"
#include "individual/windows/frmPage5.h"
#include "individual/windows/supplemental_hidden_field.h"
#include "letters/frmedit.h"
#include "platform/basic/runtime.h"
#include "platform/ui/grid.h"
#include "shell/location.h"
#include "shell/main_window.h"

namespace varno {
namespace {

using platform::ui::Grid;
using testing::FillControl;
using testing::IsEmptyControl;
using testing::MirestTest;

// One window and the names of its controls. The same rows drive the filling and the checking, so a
// control added to the table is covered by both.
struct WindowControls {
  const char* window;
  std::vector<const char*> controls;
};

// The controls a new return empties, window by window, as the clearing's table lists them.
const std::vector<WindowControls>& Emptied() {
  // clang-format off
  static const std::vector<WindowControls> table = {
      {"frmPage1",
       {"optSoleProprietorship", "optGeneralPartnership", "chkLocationChange", "chkUsePreparer", "chkAmendedReturn",
        "chkChangeOfAddress", "txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity",
        "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode", "txtNatureOfBusinessPage1",
        "txtWorkersAssociatedWithThisBusiness", "txtNameOfBusiness", "txtAddress1", "txtAddress2", "txtEmailAddress",
        "txtTradeName", "txtFedPrincBusinessCode", "txtFedEmpIDNo", "txtNatureOfBusiness", "txtDepartmentIDNumber",
        "txtMailingAddressCity", "txtMailingAddressCountry", "txtMailingAddressState", "txtMailingAddressZipCode",
        "txtPresidentCity", "txtVicePresidentCity", "txtSecretaryCity", "txtTreasurerCity", "txtPresidentState",
        "txtVicePresidentState", "txtSecretaryState", "txtTreasurerState", "txtPresidentZipCode",
        "txtVicePresidentzipcode", "txtSecretaryZipcode", "txtTreasurerZipcode", "cboCounty", "cboIncorpTown",
        "cboYesNoC_TotalOriginalCostProperty", "cboYesNoD_OwnLeaseUsePropertyInVarevava",
        "cboYesNoF_BusinessConductedVarevava", "cboYesNoH_FullyDepreciatedExpensedPropertyVarevava",
        "cboYesNoPart2H_PropertyReportedReturn", "cboYesNoI_DisposedTransferredAssets", "cboYesNoInVarevavaBusi",
        "cboLeaseOwn", "mskTotalGrossSalesPage1", "mskStartDate", "mskEndDate", "mskDateBegan", "mskDateOfIncorp"}},
      {"frmPage2",
       {"txtRemarks1", "txtRemarks2", "txtRemarks3", "txtRemarks4", "txtRemarks5", "txtDescribeBGProp1",
        "txtDescribeBGProp2", "mskDollarAmountOpeningCommercialInventory", "mskDollarAmountClosingCommercialInventory",
        "mskDollarAmountAverageCommercialInventory", "mskDollarAmountAverageCostSupplies",
        "mskDollarAmountAverageManfacturingRandD", "mskDateOpeningCommercialInventory",
        "mskDateClosingCommercialInventory", "txtCorpOfficerName", "txtCorpOfficerAddress1", "txtCorpOfficerAddress2",
        "txtCorpOfficerCity", "txtCorpOfficerState", "txtCorpOfficerZipcode", "mskCorpOfficerDate",
        "mskCorpOfficerPhoneNumber", "txtPreparerName", "txtPreparerAddress1", "txtPreparerAddress2",
        "txtPreparerMailingAddressCity", "txtPreparerMailingAddressState", "txtPreparerMailingAddressZipCode",
        "mskPreparerDate", "cboYesNoInVarevavaBusi", "cboYesNoTradersLicense", "txtCorpOfficerEmailAddress",
        "txtPreparerEmailAddress", "mskPreparerPhoneNumber"}},
      {"frmPage3",
       {"mskBookValueNonFarmingLivestock", "mskMarketValueNonFarmingLivestock", "txtCorpOfficerName",
        "txtCorpOfficerAddress1", "txtCorpOfficerAddress2", "txtCorpOfficerZipcode", "txtCorpOfficerCity",
        "txtCorpOfficerState", "txtCorpOfficerEmailAddress", "mskCorpOfficerDate", "mskCorpOfficerPhoneNumber",
        "txtPreparerName", "txtPreparerAddress1", "txtPreparerAddress2", "txtPreparerMailingAddressCity",
        "txtPreparerMailingAddressState", "txtPreparerMailingAddressZipCode", "txtPreparerEmailAddress2",
        "mskPreparerDate", "mskPreparerPhoneNo"}},
      {"frmNoteToolsMachineryEquipment", {"txtNoteToolsMachineryEquipment"}},
      {"frmNotePage5I", {"txtNotePage5I"}},
      {"frmNotePage5J", {"txtNotePage5J"}},
      {"frmNotePage5K", {"txtNotePage5K"}},
      {"frmNoteBGPropertyDescription", {"txtNoteBGPropertyDescription"}},
      {"frmNotePage5VIIIB", {"txtNotePage5VIIIB"}},
      {"frmNotePage5VIIIC", {"txtNotePage5VIIIC"}},
      {"frmDispo", {"txtNotesDisposals"}},
      {"Line14BalanceSheet", {"txtLine14BalanceSheet"}},
      {"frmPage4",
       {"txtDescribeBGProp1", "txtDescribeBGProp2", "txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2",
        "txtPhysicalPropertyCity", "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode", "chkLocationChange",
        "cboYesNoPropertyInIncorporatedTown", "cboCounty", "cboIncorpTown", "mskDateOpeningCommercialInventory",
        "mskDateClosingCommercialInventory", "mskDateOpeningManufacturingRandD", "mskDateClosingManufacturingRandD",
        "mskDollarAmountOpeningCommercialInventory", "mskDollarAmountClosingCommercialInventory",
        "mskDollarAmountAverageCommercialInventory", "mskDollarAmountAverageCostSupplies",
        "mskDollarAmountOpeningManfacturingRandD", "mskDollarAmountClosingManfacturingRandD",
        "mskDollarAmountAverageManfacturingRandD"}},
      {"frmPage5",
       {"mskBookValueNonFarmingLivestock", "mskMarketValueNonFarmingLivestock", "txtOtherPersonalProperty",
        "txtPropertyOwnedByBusinessUsedByOthers", "txtPropertyOwnedByOthersUsedByBusiness",
        "cboYesNoReportedInSectionVII", "cboYesNoOwnFullyDeprecatedPropery", "cboYesNoDisposedOrTransferedAssets"}},
      {"frmSpecialInstructions",
       {"txtAffidavitName", "txtAffidavitTitle", "txtDepartmentIDNumberDiversity", "txtFedEmpIDNoDiversity",
        "txtNameOfBusinessDiversity", "mskAffidavitDate", "chk1", "chk6", "chk12", "chkAlaska", "chkAsianPacific",
        "chkBlack", "chkHispanic", "chkNativeAmerican", "chkNativeHawaiian", "chkNone", "chkOneOrMore"}},
      {"frmSD1",
       {"txtOtherSpecifyTypeOfProperty", "txtSpecifyTypeOfOrganizationSD1", "txtMannerDisposalsSD1",
        "txtNameOfBuyerDisposalsSD1", "txtAddressTransfersSD1", "txtCityTransfersSD1", "txtStateTransfersSD1",
        "chkRegisteredVehiclesSD1", "chkAircraftSD1", "chkOtherTypeOfPropertySD1", "chkVesselsSD1",
        "chkFarmingImplementsSD1", "chkRentalHeavyEquipment", "chkCharitableSD1", "chkOtherTypeOfOrganizationSD1",
        "chkReligiousSD1", "chkVeteransSD1", "mskDateOfDisposalsSD1", "mskDateOfTransfersSD1",
        "mskBeginningPeriodDate", "mskEndingPeriodDate"}},
      {"frmSupplemental", {"NoOfWorkersOption3", "EmployerObligationsOption5", "txtEmailNeedMoreInfo"}},
      {"frm4A", {"chkUseRubberStamp", "mskEndingPeriod", "mskBeginningPeriod", "lblPg4ANameOfCorp", "lblPg4ACorpID"}},
      {"frm4B4C",
       {"mskDepreciationDate", "cboCharitable", "cboEducational", "cboOther", "cboReligious", "cboVeterans",
        "cboVehiclesRegistered", "cboAircraft", "cboOther2", "cboVessels", "cboFarming", "cboRentalHeavyEquipment",
        "cboSpecifyTypeOfOrganization", "cboSpecifyTypeOfProperty", "txtMannerDisposal", "txtNameOfBuyer", "txtCity",
        "txtState", "mskDateOfDisposal", "mskDateOfTransfer"}},
      {"frmNoteGeneral",
       {"mskDateReturnCompleted", "mskDateReturnFiled", "mskDateOfExtensionRequest", "txtGeneralNotes"}},
  };
  // clang-format on
  return table;
}

// Hidden older controls that the return file saves: a new return empties them too, so that no
// value of the previous client is written into the next client's file.
constexpr std::pair<const char*, const char*> kHiddenSaved[] = {
    {"frmPage1", "txtStateOfIncorporation"},
    {"frmPage1", "txtPresident"},
    {"frmPage3", "txtFormerBusinessName"},
    {"frmPage3", "mskTotalGrossSales"},
};

// A rectangle of grid cells from (col1, row1) to (col2, row2), both corners included; a single
// cell repeats its column and row.
struct Block {
  const char* window;
  const char* grid;
  int col1, row1, col2, row2;
};

// Where a grid has two blocks, the gap is deliberate: in grdToolsMachineryEquipment column 5 lies
// between the blocks, and in grdVehiclesWithInterchangeableRegistration column 3 does. On page 2
// the block ends at column 8 and row 9, because the totals in column 9 are expected to be 0 and
// not empty. On page 4 the cell at column 9, row 10 is listed on its own and has to be empty.
constexpr Block kEmptiedCells[] = {
    {"frmPage2", "grdOriginalCost", 2, 2, 8, 9},
    {"frmPage3", "grdToolsMachineryEquipment", 2, 2, 4, 5},
    {"frmPage3", "grdToolsMachineryEquipment", 6, 2, 8, 5},
    {"frmPage3", "grdVehiclesWithInterchangeableRegistration", 2, 2, 2, 3},
    {"frmPage3", "grdVehiclesWithInterchangeableRegistration", 4, 2, 4, 3},
    {"frmPage4", "grdOriginalCost", 2, 2, 9, 9},
    {"frmPage4", "grdOriginalCost", 9, 10, 9, 10},
    {"frmPage5", "grdToolsMachinery", 2, 2, 10, 2},
    {"frmPage5", "grdVehicles", 2, 2, 10, 2},
    {"frmPage5", "grdOtherPersonalProperty", 2, 2, 10, 2},
    {"frmPage5", "grdPropertyOwnedByOthersUsedByBusiness", 2, 2, 10, 2},
    {"frmPage5", "grdPropertyOwnedByBusinessUsedByOthers", 2, 2, 10, 2},
    {"frmSD1", "grdSD1", 2, 3, 11, 14},
    {"frm4A", "grdBalanceSheet", 2, 2, 5, 31},
    {"frm4B4C", "grdForm4B", 2, 2, 5, 13},
    {"frm4B4C", "grdDisposal", 2, 2, 6, 7},
};

class NewReturnTest : public MirestTest {
 protected:
  // The cast to a reference throws when the named control is not a grid, so a wrong name in the
  // block table fails the test at once.
  Grid& GridOf(const char* window, const char* grid) { return dynamic_cast<Grid&>(ControlOf(window, grid)); }
  // Fills every emptied control, every emptied cell and the hidden saved controls.
  void FillEverything() {
    // Fills through the same table that the test later checks, so that an empty control afterwards
    // has really been emptied.
    for (const WindowControls& w : Emptied()) {
      for (const char* name : w.controls) {
        // An exception from the lookup or the filling would not say which control was at fault.
        // The handler records the window and control name first.
        try {
          FillControl(ControlOf(w.window, name));
        } catch (...) {
          ADD_FAILURE() << "cannot fill " << w.window << "." << name;
          // Thrown on, because a test with a control left unfilled could pass its emptiness check
          // for the wrong reason.
          throw;
        }
      }
    }
    for (const Block& b : kEmptiedCells) {
      Grid& grid = GridOf(b.window, b.grid);
      for (int col = b.col1; col <= b.col2; ++col) {
        // The value itself does not matter as long as it is not empty; the checks look for empty
        // text in the same cells.
        for (int row = b.row1; row <= b.row2; ++row) grid.SetText(col, row, "7");
      }
    }
    // These controls are kept apart from the main table but go through the same cycle of filling,
    // clearing and checking.
    for (const auto& [window, name] : kHiddenSaved) FillControl(ControlOf(window, name));
  }
  // A new return of a changed return, answering No to the save question.
  bool MakeNewWithoutSaving() {
    // The No is queued only when the return has changed, since MakeNew asks nothing about an
    // unchanged one and the answer would then wait unused. The call returns what MakeNew returns:
    // false would mean that the clearing was called off.
    if (p().Return().ReturnChanged) t.dialogs().AnswerMsgBox(platform::ui::vbNo);
    return p().MakeNew();
  }
};

// Runs fill, clear and check over the three tables. The checks do not stop at the first failure,
// so one run names each control and cell that kept its value.
TEST_F(NewReturnTest, EmptiesEveryControlAndCellOfTheTable) {
  FillEverything();
  // Stops here if the clearing did not take place, which would otherwise report a failure for
  // nearly each table row.
  ASSERT_TRUE(MakeNewWithoutSaving());
  for (const WindowControls& w : Emptied()) {
    for (const char* name : w.controls)
      EXPECT_TRUE(IsEmptyControl(ControlOf(w.window, name))) << w.window << "." << name;
  }
  for (const Block& b : kEmptiedCells) {
    Grid& grid = GridOf(b.window, b.grid);
    for (int col = b.col1; col <= b.col2; ++col) {
      for (int row = b.row1; row <= b.row2; ++row) {
        EXPECT_EQ(grid.GetText(col, row), "") << b.window << "." << b.grid << " " << col << "," << row;
      }
    }
  }
  // A value left in one of these would not be noticed on screen, yet it would be saved with the
  // next return.
  for (const auto& [window, name] : kHiddenSaved)
    EXPECT_TRUE(IsEmptyControl(ControlOf(window, name))) << window << name;
}

// Dates and phones lose their value but keep their mask.
TEST_F(NewReturnTest, DateAndPhoneBoxesShowTheirEmptyPattern) {
  // The boxes are filled first, so the blank pattern seen below is the result of clearing and not
  // the state after start-up.
  FillEverything();
  ASSERT_TRUE(MakeNewWithoutSaving());
  auto& date = dynamic_cast<platform::ui::MaskEdBox&>(ControlOf("frmPage1", "mskStartDate"));
  EXPECT_EQ(date.Mask(), "##/##/####");
  // An emptied date box does not return empty text: the mask ##/##/#### shows an underscore for
  // each of its eight digits and keeps the slashes.
  EXPECT_EQ(date.Text(), "__/__/____");
  auto& phone = dynamic_cast<platform::ui::MaskEdBox&>(ControlOf("frmPage3", "mskCorpOfficerPhoneNumber"));
  EXPECT_EQ(phone.Mask(), "(###) ###-####");
  // The displayed text still contains the brackets and the dash of the mask. ClipText leaves such
  // literals out, so it is the one that can be tested for emptiness.
  EXPECT_TRUE(phone.ClipText().empty());
}

// Covers what clearing sets to a value instead of emptying. These controls are therefore not in
// the table of emptied ones, where the check for emptiness would reject them.
TEST_F(NewReturnTest, SetsTheFixedValuesAndRecomputesTheTotals) {
  FillEverything();
  ASSERT_TRUE(MakeNewWithoutSaving());
  // These three totals must read "0" as text; an empty box would fail.
  for (const char* total :
       {"mskTotalCostPropertyOwnedByBusiness", "mskTotalCostPropertyOwnedByOthers", "mskTotalOtherPersonalProperty"}) {
    EXPECT_EQ(dynamic_cast<platform::ui::MaskEdBox&>(ControlOf("frmPage3", total)).Text(), "0") << total;
  }
  // The stamp gets its standing wording back together with its background colour, so both are
  // checked.
  auto& stamp = dynamic_cast<platform::ui::TextBox&>(ControlOf("frm4A", "txtStamp"));
  EXPECT_EQ(stamp.Text(), "See Attached Balance Sheet");
  EXPECT_EQ(stamp.BackColor(), 0xC0C0C0);
  // A row label in column 1. The emptied block of this grid begins at column 2, so the label has
  // to be there after the clearing.
  EXPECT_EQ(GridOf("frm4B4C", "grdForm4B").GetText(1, 10), "8.  Other (Specify)");
  EXPECT_EQ(individual::frmPage1::Of(p()).chkUsePreparer.BackColor(), 0xFFFF00);
  // The totals show what the pages' own handlers give for empty grids.
  individual::frmPage2& page2 = individual::frmPage2::Of(p());
  // Column 9 holds the row totals for rows 2 to 9, and row 10 of that column their overall total.
  // They are compared as numbers, so the way a zero is displayed does not matter.
  for (int row = 2; row <= 9; ++row) EXPECT_EQ(page2.grdOriginalCost.GetValue(9, row), 0) << row;
  EXPECT_EQ(page2.grdOriginalCost.GetValue(9, 10), 0);
  individual::frmPage3& page3 = individual::frmPage3::Of(p());
  // Val reads the number at the start of a text and gives 0 for empty text, so this accepts "",
  // "0" and "0.00" alike.
  EXPECT_EQ(platform::vb::Val(page3.txtTotalCostToolsMachineryEquipment.Text()), 0);
  EXPECT_EQ(platform::vb::Val(page3.txtTotalVehiclesWithInterchangeableRegistration.Text()), 0);
}

// Adds a second location, its menu entry and a custom rate. The list, the menus and the rate flag
// are separate pieces of state, and the clearing has to reset them together.
TEST_F(NewReturnTest, LeavesOneEmptyLocationAndTheTableRates) {
  p().Return().locations().Add().SetName("Second");
  p().MainWindow().SetLocationMenuEntry(2, "Second", false);
  p().Return().CustomTaxRateInUse = true;
  // Called without a queued answer: the steps above are not expected to mark the return as
  // changed.
  ASSERT_TRUE(p().MakeNew());
  ASSERT_EQ(p().Return().locations().Count(), 1);
  // Fetched after the clearing, so that it refers to the location now in the list and not to one
  // from before.
  const clsLocation& location = p().Return().locations()(1);
  EXPECT_EQ(location.Name(), "Original Location");
  EXPECT_EQ(location.GetCell("grdOriginalCost", 9, 10).ToText(), "");
  // The rate flag is kept in the location as well as in the return. Were one of the two left set,
  // showing the location could bring the custom rates back.
  EXPECT_EQ(location.Get("CustomTaxRate").ToInt16(), 0);
  EXPECT_FALSE(p().Return().CustomTaxRateInUse);
  EXPECT_FALSE(p().MainWindow().mnudisplayadditionallocations.Exists(2));
  EXPECT_EQ(p().MainWindow().mnudisplayadditionallocations(1).Caption(), "Original Location");
}

// Moves the tab, the clock and the accumulated time away from their starting values first, so that
// the zeros at the end have to come from MakeNew.
TEST_F(NewReturnTest, EndsOnPageOneWithNothingChangedAndTheClockAtZero) {
  mdiMain& main = p().MainWindow();
  main.SSTab1.SetTab(3);
  main.chkTime.SetValue(1);
  main.lblClockTime.SetCaption("01:30");
  main.ClockAccumulated = 0.5;
  individual::frmPage1::Of(p()).txtNameOfBusiness.SetText("Corner Bakery");
  // Makes sure that the edit was tracked. If it were not, no question would come up and the answer
  // queued next would go unused.
  ASSERT_TRUE(p().Return().ReturnChanged);
  t.dialogs().AnswerMsgBox(platform::ui::vbNo);
  ASSERT_TRUE(p().MakeNew());
  EXPECT_FALSE(p().Return().ReturnChanged);
  // Clearing writes to many controls, yet the return must end up unchanged and with tracking on,
  // so that the user's first edit is recorded.
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_EQ(p().Return().FileIoMode, "Regular IO - after MakeNew");
  EXPECT_EQ(main.chkTime.Value(), 0);
  EXPECT_EQ(main.lblClockTime.Caption(), "00:00");
  EXPECT_EQ(main.lblBillings.Caption(), "$0.00");
  EXPECT_EQ(main.ClockAccumulated, 0);
  EXPECT_EQ(main.ClockElapsed, 0);
  EXPECT_EQ(main.SSTab1.Tab(), 0);
  individual::frmPage1& page1 = individual::frmPage1::Of(p());
  // Compares addresses: the active form must be this very page 1 window, not just one that looks
  // the same.
  EXPECT_EQ(main.ActiveForm(), &page1);
  EXPECT_TRUE(page1.Visible());
  for (const char* hidden : {"frmPage2", "frmPage3", "frmPage4", "frmPage5", "frmSD1", "frmNoteGeneral",
                             "frmSupplemental", "frm4A", "frm4B4C", "frmSpecialInstructions"}) {
    EXPECT_FALSE(p().Windows().Window(hidden).Visible()) << hidden;
  }
  // The focus goes to the first option button, but focus alone can select such a button. The next
  // check makes sure that it stays unselected, so no form of business is filled in for the user.
  EXPECT_EQ(page1.ActiveControl(), &page1.optSoleProprietorship);
  EXPECT_FALSE(page1.optSoleProprietorship.Value());
}

// The counterpart of the save question tests: with nothing changed, the clearing goes ahead
// without a message box.
TEST_F(NewReturnTest, AnUnchangedReturnIsClearedWithoutAQuestion) {
  ASSERT_TRUE(p().MakeNew());
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

TEST_F(NewReturnTest, CancelAtTheSaveQuestionLeavesEverything) {
  individual::frmPage1::Of(p()).txtNameOfBusiness.SetText("Corner Bakery");
  // Besides the business name, a letter is altered as well, so the test would notice if some part
  // of the clearing ran before the question was answered.
  frmedit::Of(p()).PreparerLetter = "{\\rtf1 my own letter}";
  t.dialogs().AnswerMsgBox(platform::ui::vbCancel);
  EXPECT_FALSE(p().MakeNew());
  // LastBox below needs a box to return, so the count has to be right first.
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  const auto& box = t.dialogs().LastBox();
  EXPECT_EQ(box.prompt, "Tax Forms Changed -- Do you wish to Save before clearing to start again?");
  EXPECT_EQ(box.title, "Save Modifications?");
  EXPECT_EQ(box.buttons, platform::ui::vbYesNoCancel);
  EXPECT_EQ(box.icon, platform::ui::vbQuestion);
  // In a Yes, No, Cancel box the third button is Cancel, so pressing Enter by habit neither saves
  // nor clears.
  EXPECT_EQ(box.defaultButton, 3);
  EXPECT_EQ(individual::frmPage1::Of(p()).txtNameOfBusiness.Text(), "Corner Bakery");
  EXPECT_EQ(frmedit::Of(p()).PreparerLetter, "{\\rtf1 my own letter}");
  // The return still counts as changed, so the next attempt asks again.
  EXPECT_TRUE(p().Return().ReturnChanged);
}

TEST_F(NewReturnTest, NoQuestionWhileABatchRuns) {
  individual::frmPage1::Of(p()).txtNameOfBusiness.SetText("Corner Bakery");
  // The return has been changed, yet the batch flag suppresses the question and the entries are
  // cleared without being saved. A batch thus does not wait for an answer.
  p().Return().BatchRunActive = true;
  ASSERT_TRUE(p().MakeNew());
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
  EXPECT_EQ(individual::frmPage1::Of(p()).txtNameOfBusiness.Text(), "");
}

// Yes saves first; a Save As that is cancelled stops the clearing as Cancel would.
TEST_F(NewReturnTest, YesWhoseSaveAsIsCancelledClearsNothing) {
  // No path is set for the return, so Yes leads to the Save As dialog, for which a cancel is
  // queued below.
  individual::frmPage1::Of(p()).txtNameOfBusiness.SetText("Corner Bakery");
  t.dialogs().AnswerMsgBox(platform::ui::vbYes);
  t.dialogs().CancelSave();
  // False tells the caller that nothing was cleared; the name checked next confirms it.
  EXPECT_FALSE(p().MakeNew());
  EXPECT_EQ(individual::frmPage1::Of(p()).txtNameOfBusiness.Text(), "Corner Bakery");
}

TEST_F(NewReturnTest, YesWithAPathSavesThenClears) {
  const std::string path = t.programFolder().Str() + "/bakery.I25";
  // With a path already known, Yes saves straight to it and no answer for a Save As dialog is
  // needed.
  p().Return().CurrentReturnPath = path;
  individual::frmPage1::Of(p()).txtNameOfBusiness.SetText("Corner Bakery");
  t.dialogs().AnswerMsgBox(platform::ui::vbYes);
  ASSERT_TRUE(p().MakeNew());
  // The file shows that saving took place and the empty name that clearing followed. Its contents
  // are not examined here.
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(individual::frmPage1::Of(p()).txtNameOfBusiness.Text(), "");
}

TEST_F(NewReturnTest, BothLettersAreTheDefaultTemplatesAgain) {
  frmedit& before = frmedit::Of(p());
  // A copy of the text, taken before the letter is overwritten, to compare with after the
  // clearing.
  const std::string preparer = before.PreparerLetter;
  before.PreparerLetter = "{\\rtf1 my own letter}";
  before.BillingLetter = "{\\rtf1 my own bill}";
  ASSERT_TRUE(p().MakeNew());
  const frmedit& after = frmedit::Of(p());
  EXPECT_EQ(after.PreparerLetter, preparer);
  // For the billing letter the test asks merely that the altered text is gone, while the
  // preparer's letter must match its earlier text exactly.
  EXPECT_NE(after.BillingLetter, "{\\rtf1 my own bill}");
  EXPECT_FALSE(after.Visible());
}

// Every control the clearing names is there, the hidden page-2 e-mail and phone boxes included.
TEST_F(NewReturnTest, TheWindowsHoldTheControlsTheClearingNames) {
  // Compared with an empty list instead of testing for emptiness, so that a failure prints the
  // names of the controls concerned.
  EXPECT_EQ(individual::ClearingMissingControls(p()), std::vector<std::string>{});
}

// The supplemental questions window is the edition's own, with its hidden first field; a new
// return leaves the focus there, so that no answer of the page looks chosen.
TEST_F(NewReturnTest, TheSupplementalQuestionsWaitOnTheirHiddenFirstField) {
  using Supplemental = individual::WithHiddenFirstField<corporate::frmSupplemental>;
  // The cast succeeds only for the window type with the hidden field added; the plain corporate
  // window would give null and stop the test at the next line.
  auto* window = dynamic_cast<Supplemental*>(p().Windows().PageWindowByName("frmSupplemental"));
  ASSERT_NE(window, nullptr);
  window->Show();
  // Puts the focus on another field first, so that finding it on the hidden one afterwards proves
  // that the clearing moved it.
  window->txtEmailNeedMoreInfo.SetFocus();
  ASSERT_TRUE(p().MakeNew());
  EXPECT_EQ(window->ActiveControl(), &window->TxtHiddenFirstField);
  // The window was shown above and has to be hidden again, but it remembers its active control, so
  // the focus is right when it is next opened.
  EXPECT_FALSE(window->Visible());
}

}  // namespace
}  // namespace varno
