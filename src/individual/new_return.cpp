/*
 * Brings the open return back to an empty state by working through tables of windows, controls and
 * grid blocks. ClearReturn asks about saving if told to and then runs EmptyReturn, which resets
 * the location, empties fields and grids, has pages 2 and 3 recompute their totals and ends with
 * page 1 in front. Tracking is off during the emptying, so the handlers that run on the way do not
 * mark the return. Many steps run under RunIgnoringErrors, so an error in one window does not stop
 * the rest. ClearingMissingControls checks the names in the tables against the windows.
 */
#include "individual/new_return.h"

#include <string>
#include <vector>

#include "assessment/frmGrandTotalAssessment.h"
#include "individual/file/field_order.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "letters/default_letters.h"
#include "platform/basic/errors.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/clearing.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "shell/program.h"
#include "shell/return_state.h"
#include "shell/tax_year.h"

namespace varno::individual {

using namespace platform::ui;
using platform::RunIgnoringErrors;

namespace {

// ---- What the clearing empties, window by window ----

// Each field is emptied by the rule of its kind (EmptyControl): a date or phone box loses its mask,
// is emptied and gets its mask again.
// clang-format off
const std::vector<ClearedFields> kResets = {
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
      "txtCorpOfficerCity", "txtCorpOfficerState", "txtCorpOfficerZipcode", "txtCorpOfficerEmailAddress",
      "mskCorpOfficerDate", "mskCorpOfficerPhoneNumber", "txtPreparerName", "txtPreparerAddress1",
      "txtPreparerAddress2", "txtPreparerMailingAddressCity", "txtPreparerMailingAddressState",
      "txtPreparerMailingAddressZipCode", "txtPreparerEmailAddress", "mskPreparerDate", "mskPreparerPhoneNumber",
      "cboYesNoInVarevavaBusi", "cboYesNoTradersLicense"}},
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
      "txtNameOfBusinessDiversity", "mskAffidavitDate", "chk1", "chk2", "chk3", "chk4", "chk5", "chk6", "chk7",
      "chk8", "chk9", "chk10", "chk11", "chk12", "chkAlaska", "chkAsianPacific", "chkBlack", "chkHispanic",
      "chkNativeAmerican", "chkNativeHawaiian", "chkNone", "chkOneOrMore"}},
    {"frmSD1",
     {"txtOtherSpecifyTypeOfProperty", "txtSpecifyTypeOfOrganizationSD1", "txtMannerDisposalsSD1",
      "txtNameOfBuyerDisposalsSD1", "txtAddressTransfersSD1", "txtCityTransfersSD1", "txtStateTransfersSD1",
      "chkRegisteredVehiclesSD1", "chkAircraftSD1", "chkOtherTypeOfPropertySD1", "chkVesselsSD1",
      "chkFarmingImplementsSD1", "chkRentalHeavyEquipment", "chkCharitableSD1", "chkOtherTypeOfOrganizationSD1",
      "chkReligiousSD1", "chkVeteransSD1", "mskDateOfDisposalsSD1", "mskDateOfTransfersSD1",
      "mskBeginningPeriodDate", "mskEndingPeriodDate"}},
    {"frmSupplemental",
     {"NoOfWorkersOption0", "NoOfWorkersOption1", "NoOfWorkersOption2", "NoOfWorkersOption3", "NoOfWorkersOption4",
      "NoOfWorkersOption5", "NoOfWorkersOption6", "EmployerObligationsOption1", "EmployerObligationsOption2",
      "EmployerObligationsOption3", "EmployerObligationsOption4", "EmployerObligationsOption5",
      "EmployerObligationsOption6", "txtEmailNeedMoreInfo"}},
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

constexpr GridBlock kGridBlocks[] = {
    {"frmPage2", "grdOriginalCost", 2, 2, 8, 9, ""},
    {"frmPage3", "grdToolsMachineryEquipment", 2, 2, 4, 5, ""},
    {"frmPage3", "grdToolsMachineryEquipment", 6, 2, 8, 5, ""},
    {"frmPage3", "grdVehiclesWithInterchangeableRegistration", 2, 2, 2, 3, ""},
    {"frmPage3", "grdVehiclesWithInterchangeableRegistration", 4, 2, 4, 3, ""},
    {"frmPage4", "grdOriginalCost", 2, 2, 9, 9, ""},
    {"frmPage4", "grdOriginalCost", 9, 10, 9, 10, ""},
    {"frmPage5", "grdToolsMachinery", 2, 2, 10, 2, ""},
    {"frmPage5", "grdVehicles", 2, 2, 10, 2, ""},
    {"frmPage5", "grdPropertyOwnedByOthersUsedByBusiness", 2, 2, 10, 2, ""},
    {"frmPage5", "grdPropertyOwnedByBusinessUsedByOthers", 2, 2, 10, 2, ""},
    {"frmPage5", "grdOtherPersonalProperty", 2, 2, 10, 2, ""},
    {"frmSD1", "grdSD1", 2, 3, 11, 14, ""},
    {"frm4A", "grdBalanceSheet", 2, 2, 5, 31, ""},
    {"frm4B4C", "grdForm4B", 2, 2, 5, 13, ""},
    {"frm4B4C", "grdForm4B", 1, 10, 1, 10, "8.  Other (Specify)"},
    {"frm4B4C", "grdDisposal", 2, 2, 6, 7, ""},
};

// The three page-3 boxes that a new return shows as "0".
constexpr const char* kPage3Zeros[] = {"mskTotalCostPropertyOwnedByBusiness", "mskTotalCostPropertyOwnedByOthers",
                                       "mskTotalOtherPersonalProperty"};

// The cell each grid starts at; set before any page is emptied.
constexpr ActiveCell kActiveCells[] = {
    {"frmPage2", "grdOriginalCost", 2, 1},
    {"frmPage3", "grdVehiclesWithInterchangeableRegistration", 2, 1},
    {"frmPage3", "grdToolsMachineryEquipment", 2, 1},
    {"frm4A", "grdBalanceSheet", 2, 3},
    {"frm4B4C", "grdForm4B", 2, 2},
    {"frm4B4C", "grdDisposal", 2, 2},
};

// Once emptied, the windows are shown one after the other, each with the focus on its first
// field (its focus handling highlights it and scrolls the page to it); page 1 comes last.
constexpr FirstField kFirstFields[] = {
    {"frmSpecialInstructions", "cmdHyperLinkToExtensionPage"},
    {"frm4B4C", "mskDepreciationDate"},
    {"frm4A", "mskBeginningPeriod"},
    {"frmSupplemental", "TxtHiddenFirstField"},
    {"frmSD1", "mskBeginningPeriodDate"},
    {"frmNoteGeneral", "mskDateReturnCompleted"},
    {"frmPage5", "grdToolsMachinery"},
    {"frmPage4", "txtPhysicalPropertyAddress1"},
    {"frmPage3", "grdToolsMachineryEquipment"},
    {"frmPage2", "txtRemarks1"},
    {"frmPage1", "optSoleProprietorship"},
};

// The return file's items whose controls nothing shows in this edition (fields of the corporate
// layout and of earlier individual forms), as ranges of item numbers. A file read fills them and
// the next save writes them back, so a new return empties them too: otherwise the previous
// client's values would be written into the next client's file.
struct ItemRange {
  // Both ends belong to the range: {23, 26} stands for items 23, 24, 25 and 26.
  int first, last;
};
// The ranges cover 108 item numbers, from 17 in {1, 17} down to 2 in {70, 71}. They are positions
// in the order that ItemAt reads, so a change to that order has to be carried over here, or the
// wrong fields would be emptied. Item 257, between the last two ranges, is left out of this pass.
constexpr ItemRange kHiddenSavedItems[] = {{1, 17},  {23, 26},   {29, 50},   {55, 67},
                                           {70, 71}, {177, 180}, {237, 256}, {258, 283}};

// ---- Steps ----

void PrepareGrids(Program& program) {
  // Errors are ignored here so that trouble with the town box does not keep the grids below from
  // getting their starting cells.
  RunIgnoringErrors([&] { frmPage2::Of(program).cboIncorpTown.Clear(); });
  SetActiveCells(program, kActiveCells);
}

void EmptyFields(Program& program) {
  // Works through the table in order, one window at a time. A field added to a window needs an
  // entry in kResets, or this step passes it by.
  for (const ClearedFields& window : kResets) EmptyPageFields(program, window.window, window.fields);
}

// Goes from item numbers to controls through ItemAt, so a field is found by its place in the
// return file and not by a name listed here. It adds to EmptyFields, which knows its fields by
// name.
void EmptyHiddenSavedFields(Program& program) {
  for (const ItemRange& range : kHiddenSavedItems) {
    // Runs up to and including the last number; stopping one short would leave the old value in
    // the end item of a range, such as item 17.
    for (int n = range.first; n <= range.last; ++n) {
      const FieldItem& item = ItemAt(n);
      // An item from another source has no control to empty, so it is passed over.
      if (item.source != ItemSource::kControl) continue;
      EmptyPageField(program, item.window, item.control);
    }
  }
}

// The page 2 and page 3 totals, recomputed by the pages as if the user had emptied the cells.
void RecomputeTotals(Program& program) {
  RunIgnoringErrors([&] {
    frmPage2& page2 = frmPage2::Of(program);
    // Seven column calls and eight row calls, 15 in all, stand in for the 56 cells in columns 2 to
    // 8 and rows 2 to 9. The cells must be empty by now, which is why EmptyReturn writes the grid
    // blocks first.
    for (int col = 2; col <= 8; ++col) page2.grdOriginalCost_Change(col, 2);
    for (int row = 2; row <= 9; ++row) page2.grdOriginalCost_Change(2, row);
  });
  // Guarded apart from page 2, so that an error there does not leave the previous return's totals
  // standing on page 3.
  RunIgnoringErrors([&] {
    frmPage3& page3 = frmPage3::Of(program);
    // One call for cell 2, 2 is made for each of the two page 3 grids, where page 2 is taken
    // through its columns and rows.
    page3.grdToolsMachineryEquipment_Change(2, 2);
    page3.grdVehiclesWithInterchangeableRegistration_Change(2, 2);
  });
}

// What differs from emptying: the preparer box painted, page 3's totals "0", Form 4A's stamp.
void SetResetValues(Program& program) {
  // The background is set apart from the box's value, which EmptyFields has already emptied.
  RunIgnoringErrors([&] { frmPage1::Of(program).chkUsePreparer.SetBackColor(kHighlightColor); });
  for (const char* name : kPage3Zeros) {
    RunIgnoringErrors([&] {
      // A name without a control gives null and is skipped. The guard sits inside the loop, so an
      // error on one box still lets the next one get its "0".
      if (Control* box = FindPageControl(program, "frmPage3", name)) box->SetDefaultValue(platform::Value("0"));
    });
  }
  // Runs after EmptyFields has emptied chkUseRubberStamp, so the emptying does not undo what is
  // set here.
  ResetBalanceSheetStamp(program);
}

void BackToFirstFields(Program& program) {
  // Follows the order of kFirstFields. That order decides which window is shown last, so frmPage1
  // must stay at the end of the table.
  for (const FirstField& first : kFirstFields) {
    ShowFirstField(program, first);
    // The conversion to std::string makes this compare the letters; two char pointers would be
    // compared by address. The scroll has to follow ShowFirstField, because taking the focus
    // scrolls the page to the focused field.
    if (std::string(first.window) == "frmSpecialInstructions") ScrollPageToTop(program, first.window);
  }
}

// Page 1 alone in front, on the first tab, on the Sole Proprietorship option with neither type
// chosen. The other windows shown on the way are hidden again, as a click on the first tab does.
void LeavePage1InFront(Program& program) {
  mdiMain& main = program.MainWindow();
  // The tabs and the main window are enabled before the focus moves, since a control in a disabled
  // window cannot take the focus.
  main.SSTab1.SetEnabled(true);
  main.SetEnabled(true);
  // Tabs count from 0, so this is the first one.
  main.SSTab1.SetTab(0);
  for (const char* name : program.TabWindows()) {
    // Page 1 is passed over because it has to stay visible, while BackToFirstFields has left other
    // windows shown.
    if (std::string(name) == "frmPage1") continue;
    HidePageWindow(program, name);
  }
  RunIgnoringErrors([&] {
    frmPage1& page1 = frmPage1::Of(program);
    page1.Show();
    // Has a guard of its own inside the outer one, so that a focus that cannot be set does not
    // keep the next line from running.
    RunIgnoringErrors([&] { page1.optSoleProprietorship.SetFocus(); });
    // Comes after the focus, since an option button can become chosen by receiving it. In the
    // other order the new return could start with Sole Proprietorship chosen.
    page1.optSoleProprietorship.SetValue(false);
  });
}

void EmptyReturn(Program& program) {
  mdiMain& main = program.MainWindow();
  ResetToOneLocation(program);
  // The writes of the clearing neither mark the return nor store into the location.
  TrackingScope trackingOff(program.Return());
  // The tracking scope above lives to the end of this function, so it also covers the window and
  // focus changes of the last two steps.
  PrepareGrids(program);
  RunIgnoringErrors([&] { frmPage1::Of(program).Show(); });
  main.SSTab1.SetTab(0);
  EmptyFields(program);
  EmptyHiddenSavedFields(program);
  // Has to come before RecomputeTotals, or the totals would be worked out from the old figures.
  // One block writes a text instead of emptying: it puts "8.  Other (Specify)" into grdForm4B.
  WriteGridBlocks(program, kGridBlocks);
  RecomputeTotals(program);
  // Comes after the emptying and the recomputing, so that the values it sets are the ones that
  // stay.
  SetResetValues(program);
  // The clock, the letters and the summary window are guarded one by one, so an error in one does
  // not keep the others from running. UseTableRates has no guard, so an error there leaves the
  // function.
  RunIgnoringErrors([&] { ResetBillingClock(main); });
  UseTableRates(program);
  RunIgnoringErrors([&] { ReloadDefaultLetters(program); });
  RunIgnoringErrors([&] { CloseSummaryAssessmentWindow(program); });
  // The flags are put down after the writes above, so a change mark set on the way does not
  // survive. Tracking is still off for the window changes that follow.
  program.Return().ReturnChanged = false;
  program.Return().ReturnSavedOrLoaded = false;
  BackToFirstFields(program);
  LeavePage1InFront(program);
}

}  // namespace

bool ClearReturn(Program& program, bool askToSave) {
  // Stands first so that it lives through the question and the clearing, up to whichever return
  // ends the function.
  RestoreOnFailure guard(program);
  program.Return().FileIoMode = "Regular IO - after MakeNew";
  // With askToSave false the question is not put at all, because && stops at the first false. If
  // the question does not let the clearing go on, the function returns before EmptyReturn has
  // touched a field.
  if (askToSave && !SaveQuestionLetsClearingGoOn(program)) return false;
  EmptyReturn(program);
  return true;
}

std::vector<std::string> ClearingMissingControls(Program& program) {
  // Holds the names in the order the checks below meet them, so the result follows the order of
  // the tables.
  std::vector<std::string> missing;
  auto check = [&](const char* window, const char* control) {
    if (FindPageControl(program, window, control) != nullptr) return;
    const std::string name = std::string(window) + "." + control;
    // The tables overlap: grdToolsMachineryEquipment of frmPage3 stands in two grid blocks, in
    // kActiveCells and in kFirstFields. This search keeps such a name to one entry.
    for (const std::string& m : missing) {
      if (m == name) return;
    }
    missing.push_back(name);
  };
  // The loops read the same tables as the clearing, so an entry added to one of them is checked
  // with no change here. A new table would need a loop of its own.
  for (const ClearedFields& window : kResets) {
    for (const char* field : window.fields) check(window.window, field);
  }
  for (const GridBlock& b : kGridBlocks) check(b.window, b.grid);
  for (const char* name : kPage3Zeros) check("frmPage3", name);
  for (const ActiveCell& cell : kActiveCells) check(cell.window, cell.grid);
  for (const FirstField& first : kFirstFields) check(first.window, first.field);
  // Named by hand because txtStamp stands in none of the tables looped over above.
  check("frm4A", "txtStamp");
  return missing;
}

}  // namespace varno::individual
