#include "corporate/clear_return.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "assessment/frmGrandTotalAssessment.h"
#include "corporate/locations_menu.h"
#include "corporate/show_location.h"
#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "letters/default_letters.h"
#include "platform/basic/errors.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "shell/clearing.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "shell/program.h"
#include "shell/return_state.h"
#include "shell/tax_year.h"

namespace varno {

using namespace platform::ui;

namespace {

// ---- What the clearing empties, window by window ----

// The return-level pages, emptied first. Each field is emptied by the rule of its kind (EmptyControl).
// Kept as they are on page 1: txtStateOfIncorporation, chkAmendedReturn, cboYesNoVarevavaSaves,
// mskDateOfIncorp, OLDtxtFedPrincBusinessCode. Kept on page 2: its hidden per-location leftovers.
const std::vector<ClearedFields>& ReturnPages() {
  // clang-format off
  static const std::vector<ClearedFields> pages = {
      {"frmPage1",
       {// identity and mailing address
        "txtNameOfBusiness", "txtAddress1", "txtAddress2", "txtMailingAddressCity", "txtMailingAddressState",
        "txtMailingAddressZipCode", "txtMailingAddressCountry", "chkChangeOfAddress", "txtTradeName",
        "txtEmailAddress", "txtFedEmpIDNo", "txtFedPrincBusinessCode", "txtNatureOfBusiness",
        "txtDepartmentIDNumber", "cboLeaseOwn", "mskDateBegan",
        // officers and directors
        "txtPresident", "txtPresidentAddress", "txtPresidentCity", "txtPresidentState", "txtPresidentZipCode",
        "txtVP", "txtVicePresidentAddress", "txtVicePresidentCity", "txtVicePresidentState",
        "txtVicePresidentzipcode", "txtSecretary", "txtSecretaryAddress", "txtSecretaryCity",
        "txtSecretaryState", "txtSecretaryZipcode", "txtTreasurer", "txtTreasurerAddress", "txtTreasurerCity",
        "txtTreasurerState", "txtTreasurerZipcode", "txtDirectorNames1", "txtDirectorsName",
        "txtDirectorsName6", "txtDirectorsName7", "mskNoOfDirectors", "mskNoOfFemaleDirectors",
        // preparer block and signer
        "txtPreparerName", "txtPreparerAddress1", "txtPreparerAddress2", "txtPreparerMailingAddressCity",
        "txtPreparerMailingAddressState", "txtPreparerMailingAddressZipCode", "txtPreparerEmailAddress",
        "mskPreparerDate", "mskPreparerPhoneNumber", "optSignedByCorporateOfficer",
        "optSignedByFirmOrIndividual",
        // fee, sales, workers, Section III, report kind, waiver, preparer choice
        "cboAnnualReportFilingFee", "mskTotalGrossSales", "txtWorkersAssociatedWithThisBusiness",
        "cboPage1SectionIIIA", "cboPage1SectionIIIB", "cboPage1SectionIIIC", "cboPage1SectionIIID",
        "optInitialReturn", "optAmendedReturn", "chkWaiverVarevavaSaves", "chkUsePreparer",
        // the entity types: none is chosen afterwards
        "optDomesticLimitedLiab", "optDomLimitedLiabPart", "optDomesticStock", "optDomesticNonStock",
        "optDomesticLimitedPart", "OptBusinessTrust", "optVERUCertFamilyFarm", "OptRealEstateInvTrust",
        "optForeignLimitedLiab", "optForeignLimitedLiabPart", "optForeignStock", "optForeignNonStock",
        "optForeignLimitedPart", "OptForeignBusinessTrust", "optForeignInsurance", "optForeignInterstate"}},
      {"frmPage2",
       {"cboSectionIIIABusiness", "cboSectionIIIBLLC", "cboSectionIIIC75", "cboSectionIIIDStateBenefit",
        "cboSectionIVA20000", "cboSectionIVBJanuary1", "mskTotalNumberOfDirectors",
        "mskTotalNumberOfFemaleDirectors", "mskNoOfDirectors", "mskNoOfFemaleDirectors", "txtCorpOfficerName",
        "txtCorpOfficerAddress1", "txtCorpOfficerAddress2", "txtCorpOfficerCity", "txtCorpOfficerState",
        "txtCorpOfficerZipcode", "txtCorpOfficerEmailAddress", "mskCorpOfficerDate",
        "mskCorpOfficerPhoneNumber", "txtPreparerName", "txtPreparerAddress1", "txtPreparerAddress2",
        "txtPreparerMailingAddressCity", "txtPreparerMailingAddressState", "txtPreparerMailingAddressZipCode",
        "txtPreparerEmailAddress", "mskPreparerDate", "mskPreparerPhoneNumber",
        "cboYesNoDisposeSellTransferALLOfProperty", "cboYesNoInVarevavaBusi",
        "txtDescriptionOfBusinessActivity", "mskTotalGrossSales", "txtAnotherDepartmentIDNumber",
        "txtAnotherFedEmpIDNo", "txtAnotherNameOfBusiness", "txtAnotherAddress", "txtStreetAddressPage2",
        "cboCountyPage2", "cboIncorpTownPage2"}},
      {"frmSectionV", {}},  // the signature blocks, filled in below
      {"frmSectionVI",
       {"cboYesNoBusinessConductedInVarevava", "cboYesNoOwnFullyDeprecatedPropertyPage6",
        "cboYesNoReportedOnThisReturnPage6", "txtOtherBusinessName", "txtOtherBusinessMDDeptID",
        "txtOtherBusinessAddress1", "txtOtherBusinessAddress2", "txtOtherBusinessCity", "txtOtherBusinessState",
        "txtOtherBusinessZipCode", "mskDateBegan", "txtNatureOfBusiness", "mskBusinessFiscalYearStart",
        "mskBusinessFiscalYearEnd", "mskTotalGrossSales", "txtExplanation1", "txtExplanation2",
        "txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6", "txtRemarks1", "txtRemarks2",
        "txtRemarks3"}},
      {"frmSectionIX", {}},
      {"frmSupplemental",
       {"NoOfWorkersOption0", "NoOfWorkersOption1", "NoOfWorkersOption2", "NoOfWorkersOption3",
        "NoOfWorkersOption4", "NoOfWorkersOption5", "NoOfWorkersOption6", "EmployerObligationsOption1",
        "EmployerObligationsOption2", "EmployerObligationsOption3", "EmployerObligationsOption4",
        "EmployerObligationsOption5", "EmployerObligationsOption6", "txtEmailNeedMoreInfo", "Text1"}},
  };
  // clang-format on
  return pages;
}

// The officer and preparer blocks of Sections V and IX.
const std::vector<const char*>& SignatureBlockFields() {
  // clang-format off
  static const std::vector<const char*> fields = {
      "txtCorpOfficerName",       "mskCorpOfficerDate",          "txtCorpOfficerAddress1",
      "txtCorpOfficerAddress2",   "txtCorpOfficerCity",          "txtCorpOfficerState",
      "txtCorpOfficerZipcode",    "txtCorpOfficerEmailAddress",  "mskCorpOfficerPhoneNumber",
      "txtPreparerName",          "mskPreparerDate",             "txtPreparerAddress1",
      "txtPreparerAddress2",      "txtPreparerMailingAddressCity", "txtPreparerMailingAddressState",
      "txtPreparerMailingAddressZipCode", "txtPreparerEmailAddress", "mskPreparerPhoneNumber"};
  return fields;
  // clang-format on
}

const std::vector<const char*>& FieldsOf(const ClearedFields& page) {
  const std::string window = page.window;
  if (window == "frmSectionV" || window == "frmSectionIX") return SignatureBlockFields();
  return page.fields;
}

// Then the location pages, the SD-1 pages, the extension page, Forms 4A to 4C and the notes, in the
// order they are cleared. Each field is emptied with errors ignored.
const std::vector<ClearedFields>& OtherPages() {
  // clang-format off
  static const std::vector<ClearedFields> pages = {
      {"frmPage3",
       {"txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity",
        "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode", "txtDescribeBGProp1", "txtDescribeBGProp2",
        "txtDescribeBGProp3", "chkLocationChange", "cboYesNoPropertyInIncorporatedTown", "cboCounty",
        "cboIncorpTown", "mskDateOpeningCommercialInventory", "mskDateClosingCommercialInventory",
        "mskDateOpeningManufacturingRandD", "mskDateClosingManufacturingRandD",
        "mskDollarAmountOpeningCommercialInventory", "mskDollarAmountClosingCommercialInventory",
        "mskDollarAmountAverageCommercialInventory", "mskDollarAmountAverageCostSupplies",
        "mskDollarAmountOpeningManfacturingRandD", "mskDollarAmountClosingManfacturingRandD",
        "mskDollarAmountAverageManfacturingRandD"}},
      {"frmPage4",
       {"txtDescribeQuestion5Line1", "txtDescribeQuestion5Line2", "cboYesNoReportedInSectionVII",
        "cboYesNoOwnFullyDeprecatedPropery", "cboYesNoDisposedOrTransferedAssets",
        "mskBookValueNonFarmingLivestock", "mskMarketValueNonFarmingLivestock", "mskTotalOtherPersonalProperty",
        "mskTotalCostPropertyOwnedByOthers", "mskTotalCostPropertyOwnedByBusiness", "txtOtherPersonalProperty",
        "txtPropertyOwnedByBusinessUsedByOthers", "txtPropertyOwnedByOthersUsedByBusiness"}},
      {"frmPage6",
       {"chkCharitableSD1", "chkReligiousSD1", "chkVeteransSD1", "chkOtherTypeOfOrganizationSD1",
        "txtSpecifyTypeOfOrganizationSD1", "chkRegisteredVehiclesSD1", "chkAircraftSD1",
        "chkRentalHeavyEquipment", "chkOtherTypeOfPropertySD1", "chkVesselsSD1", "chkFarmingImplementsSD1",
        "txtOtherSpecifyTypeOfProperty", "mskDateOfTransfersSD1", "txtCityTransfersSD1",
        "txtAddressTransfersSD1", "txtStateTransfersSD1", "mskDateOfDisposalsSD1", "txtMannerDisposalsSD1",
        "txtNameOfBuyerDisposalsSD1"}},
      // Kept: txtDepartmentID, txtExtensionWebAddress.
      {"frmSpecialInstructions",
       {"txtAffidavitName", "txtAffidavitTitle", "mskAffidavitDate", "txtDepartmentIDNumberDiversity",
        "txtFedEmpIDNoDiversity", "txtNameOfBusinessDiversity", "chk1", "chk2", "chk3", "chk4", "chk5", "chk6",
        "chk7", "chk8", "chk9", "chk10", "chk11", "chk12", "chkAlaska", "chkAsianPacific", "chkBlack",
        "chkHispanic", "chkNativeAmerican", "chkNativeHawaiian", "chkNone", "chkOneOrMore"}},
      {"frmPage5",
       {"chkCharitableSD1", "chkReligiousSD1", "chkVeteransSD1", "chkOtherTypeOfOrganizationSD1",
        "txtSpecifyTypeOfOrganizationSD1", "chkRegisteredVehiclesSD1", "chkAircraftSD1",
        "chkRentalHeavyEquipment", "chkOtherTypeOfPropertySD1", "chkVesselsSD1", "chkFarmingImplementsSD1",
        "txtOtherSpecifyTypeOfProperty", "txtAddressTransfersSD1", "txtCityTransfersSD1",
        "txtStateTransfersSD1", "mskDateOfTransfersSD1", "txtMannerDisposalsSD1", "txtNameOfBuyerDisposalsSD1",
        "mskDateOfDisposalsSD1", "mskBeginningPeriodDate", "mskEndingPeriodDate"}},
      {"frm4A", {"mskBeginningPeriod", "mskEndingPeriod", "lblPg4ANameOfCorp", "lblPg4ACorpID", "chkUseRubberStamp"}},
      // Kept: Check1.
      {"frm4B4C",
       {"mskDepreciationDate", "mskDateOfTransfer", "mskDateOfDisposal", "cboCharitable", "cboEducational",
        "cboReligious", "cboVeterans", "cboOther", "cboVehiclesRegistered", "cboAircraft",
        "cboRentalHeavyEquipment", "cboOther2", "cboVessels", "cboFarming", "cboSpecifyTypeOfOrganization",
        "cboSpecifyTypeOfProperty", "txtCity", "txtState", "txtMannerDisposal", "txtNameOfBuyer"}},
      {"frmNoteBGPropertyDescription", {"txtNoteBGPropertyDescription"}},
      {"frmNoteToolsMachineryEquipment", {"txtNoteToolsMachineryEquipment"}},
      {"frmNoteQuestion8", {"txtNotePage5I"}},
      {"frmNoteQuestion9", {"txtNotePage5J"}},
      {"frmNoteQuestion10", {"txtNotePage5K"}},
      {"frmNotePage5VIIIB", {"txtNotePage5VIIIB"}},
      {"frmNotePage5VIIIC", {"txtNotePage5VIIIC"}},
      {"frmDispo", {"txtNotesDisposals"}},
      {"Line14BalanceSheet", {"txtLine14BalanceSheet"}},
      {"frmNoteGeneral", {"txtGeneralNotes", "mskDateReturnCompleted", "mskDateReturnFiled", "mskDateOfExtensionRequest"}},
  };
  // clang-format on
  return pages;
}

// The grids of the pages that are not location pages (the location grids are typed members).
constexpr GridBlock kOtherGridBlocks[] = {
    {"frmPage5", "grdSD1", 2, 3, 11, 14, ""},   {"frm4A", "grdBalanceSheet", 2, 2, 5, 31, ""},
    {"frm4B4C", "grdForm4B", 2, 2, 5, 13, ""},  {"frm4B4C", "grdForm4B", 1, 10, 1, 10, "8.  Other (Specify)"},
    {"frm4B4C", "grdDisposal", 2, 2, 6, 7, ""},
};

// The cell each Form 4A to 4C grid starts at; set before any page is emptied.
constexpr ActiveCell kActiveCells[] = {
    {"frm4A", "grdBalanceSheet", 2, 3},
    {"frm4B4C", "grdForm4B", 2, 2},
    {"frm4B4C", "grdDisposal", 2, 2},
};

// Once emptied, each page goes back to its first field: the window is shown and the field gets the
// focus (its focus handling highlights it and scrolls the page to it); some are hidden again.
constexpr FirstField kFirstFields[] = {
    {"frmSpecialInstructions", "cmdHyperLinkToExtensionPage", false},
    {"frmPage5", "mskBeginningPeriodDate", false},
    {"frmNoteGeneral", "mskDateReturnCompleted", false},
    {"frmPage6", "chkCharitableSD1", false},
    {"frmPage4", "grdToolsMachineryEquipmentNew", false},
    {"frmPage3", "grdOriginalCost", false},
    {"frmPage2", "cboSectionIIIABusiness", false},
    {"frmSectionV", "txtCorpOfficerName", true},
    {"frmSectionVI", "cboYesNoBusinessConductedInVarevava", true},
    {"frmSectionIX", "txtCorpOfficerName", true},
};
constexpr const char* kHiddenAtEnd[] = {
    "frmPage2", "frmPage3", "frmPage4", "frmPage6", "frmPage5", "frmAssess", "frmSpecialInstructions"};

// Other single controls the clearing reaches by name.
constexpr std::pair<const char*, const char*> kOtherControls[] = {
    {"frm4A", "txtStamp"},
    {"frmSupplemental", "NoOfWorkersOption1"},
};

// The tabs that other operations rename, with their own captions.
struct TabCaption {
  int tab;
  const char* caption;
};
constexpr TabCaption kRenamedTabs[] = {{7, "Page 8"}, {8, "Assessment"}, {2, "Page 3"}, {3, "Page 4"}};
// The plain captions of the pages that the location operations rename.
constexpr TabCaption kPlainTabs[] = {{1, "Page 2"}, {2, "Page 3"}, {3, "Page 4"},
                                     {4, "Page 5"}, {5, "Page 6"}, {7, "Page 8"}};

using platform::RunIgnoringErrors;

// The original-cost layout shared by location page 1 and the question-8 grid: totals row and
// column "0", the entry cells empty.
void ZeroCostGrid(Grid& grid) {
  WriteGridBlock(grid, 2, 10, 9, 10, "0");
  WriteGridBlock(grid, 9, 2, 9, 10, "0");
  WriteGridBlock(grid, 2, 2, 8, 9, "");
}

// ---- The parts of the clearing, in the order they run ----

// What the tab strip showed before the clearing: its tab and the captions of the renamed tabs.
struct TabsBefore {
  int tab;
  std::vector<std::string> captions;
};

// Gives the renamed tabs their own captions back; each selection runs the tab strip's click
// handling.
TabsBefore RestoreRenamedTabs(SSTab& tabs) {
  TabsBefore before{tabs.Tab(), {}};
  for (const TabCaption& t : kRenamedTabs) before.captions.push_back(tabs.TabCaptionAt(t.tab));
  for (const TabCaption& t : kRenamedTabs) RenameTab(tabs, t.tab, t.caption);
  return before;
}

// A return that is not cleared after all gets its tab captions and its page back.
void PutTabsBack(SSTab& tabs, const TabsBefore& before) {
  tabs.SetEnabled(false);
  for (std::size_t i = 0; i < std::size(kRenamedTabs); ++i) RenameTab(tabs, kRenamedTabs[i].tab, before.captions[i]);
  tabs.SetEnabled(true);
  tabs.SetTab(before.tab);
}

void ResetReturnPages(Program& program) {
  for (const ClearedFields& page : ReturnPages()) EmptyPageFields(program, page.window, FieldsOf(page));
  corporate::frmPage1& page1 = corporate::frmPage1::Of(program);
  page1.chkUsePreparer.SetBackColor(kHighlightColor);
  // The preparer undo button of the individual edition's page 1.
  RunIgnoringErrors([&] {
    if (Control* undo = page1.FindControl("cmdUndoPreparerInfo")) undo->SetVisible(false);
  });
  FocusPageField(program, "frmSupplemental", "NoOfWorkersOption1");
}

void ResetLocationPages(Program& program) {
  const std::vector<ClearedFields>& pages = OtherPages();
  // Location page 1.
  EmptyPageFields(program, pages[0].window, pages[0].fields);
  RunIgnoringErrors([&] {
    corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
    ZeroCostGrid(page3.grdOriginalCost);
    page3.Frame8.SetVisible(true);
    page3.VScroll1.SetValue(200);
  });
  // Location page 2: its grids, then their totals recomputed.
  EmptyPageFields(program, pages[1].window, pages[1].fields);
  RunIgnoringErrors([&] {
    corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
    for (int row = 2; row <= 5; ++row) {
      for (int col = 2; col <= 8; ++col) {
        if (col != 5) page4.grdToolsMachineryEquipment.SetText(col, row, "");
      }
    }
    for (int row = 2; row <= 5; ++row) page4.grdToolsMachineryEquipment_Change(2, row);
    for (int col : {2, 4}) {
      for (int row = 2; row <= 3; ++row) page4.grdVehiclesWithInterchangeableRegistration.SetText(col, row, "");
    }
    for (int row = 2; row <= 3; ++row) page4.grdVehiclesWithInterchangeableRegistration_Change(2, row);
    for (Grid* grid : {&page4.grdToolsMachinery, &page4.grdVehicles, &page4.grdPropertyOwnedByOthersUsedByBusiness,
                       &page4.grdPropertyOwnedByBusinessUsedByOthers, &page4.grdOtherPersonalProperty}) {
      WriteGridBlock(*grid, 2, 2, 10, 2, "");
    }
  });
  RunIgnoringErrors([&] {
    ZeroCostGrid(corporate::frmOtherPersonalPropertyGrid::Of(program).grdOtherPersonalPropertyNew);
  });
  // The other pages and the notes.
  for (std::size_t i = 2; i < pages.size(); ++i) {
    const ClearedFields& page = pages[i];
    EmptyPageFields(program, page.window, page.fields);
    if (std::string(page.window) == "frm4A") ResetBalanceSheetStamp(program);
  }
  WriteGridBlocks(program, kOtherGridBlocks);
}

void BackToFirstFields(Program& program) {
  for (const FirstField& first : kFirstFields) {
    ShowFirstField(program, first);
    const std::string window = first.window;
    if (window == "frmSpecialInstructions") {
      ScrollPageToTop(program, first.window);
    } else if (window == "frmPage4") {
      RunIgnoringErrors([&] {
        Grid& grid = corporate::frmPage4::Of(program).grdToolsMachinery;
        grid.SetCol(2);
        grid.SetRow(2);
      });
    }
    if (first.hideAfter) HidePageWindow(program, first.window);
  }
  for (const char* window : kHiddenAtEnd) HidePageWindow(program, window);
  ShowPageWindow(program, "frmPage1");
  FocusPageField(program, "frmPage1", "optDomesticLimitedLiab");
}

// The plain captions, set while the strip is disabled.
void SetPlainTabCaptions(SSTab& tabs) {
  tabs.SetEnabled(false);
  for (const TabCaption& t : kPlainTabs) RenameTab(tabs, t.tab, t.caption);
  tabs.SetEnabled(true);
}

// Page 1 in front, on the first entity type with none chosen.
void LeavePage1WithNoEntityType(Program& program) {
  program.MainWindow().SSTab1.SetTab(0);
  RunIgnoringErrors([&] {
    corporate::frmPage1& page1 = corporate::frmPage1::Of(program);
    RunIgnoringErrors([&] { page1.optDomesticLimitedLiab.SetFocus(); });
    page1.optDomesticLimitedLiab.SetValue(false);
  });
}

// Everything the clearing does once the save question is past: one location, every page, schedule
// and note window empty, the billing clock, rates and letters reset, each page back to its first
// field and page 1 in front with no entity type chosen.
void EmptyReturn(Program& program) {
  mdiMain& main = program.MainWindow();
  ResetToOneLocation(program);
  // The writes of the clearing neither mark the return nor store into the location.
  TrackingScope trackingOff(program.Return());
  EmptyReadTrace(program);
  // The Form 4A to 4C grids start at their first entry cell.
  SetActiveCells(program, kActiveCells);
  RunIgnoringErrors([&] { corporate::frmPage1::Of(program).Show(); });
  main.SSTab1.SetTab(0);
  ResetReturnPages(program);
  ResetLocationPages(program);
  // The clock box's click handling runs while tracking is off.
  RunIgnoringErrors([&] { ResetBillingClock(main); });
  UseTableRates(program);
  RunIgnoringErrors([&] { ReloadDefaultLetters(program); });
  RunIgnoringErrors([&] { CloseSummaryAssessmentWindow(program); });
  program.Return().ReturnChanged = false;
  program.Return().ReturnSavedOrLoaded = false;
  BackToFirstFields(program);
  SetPlainTabCaptions(main.SSTab1);
  main.SetEnabled(true);
  LeavePage1WithNoEntityType(program);
}

}  // namespace

std::vector<std::string> ClearingMissingControls(Program& program) {
  std::vector<std::string> missing;
  // An empty control name checks the window only.
  auto check = [&](const std::string& window, const std::string& control) {
    if (program.Windows().PageWindowByName(window) == nullptr) {
      const std::string name = window + " (window)";
      for (const std::string& m : missing)
        if (m == name) return;
      missing.push_back(name);
      return;
    }
    if (!control.empty() && FindPageControl(program, window, control) == nullptr)
      missing.push_back(window + "." + control);
  };
  for (const ClearedFields& page : ReturnPages())
    for (const char* field : FieldsOf(page)) check(page.window, field);
  for (const ClearedFields& page : OtherPages())
    for (const char* field : page.fields) check(page.window, field);
  for (const GridBlock& block : kOtherGridBlocks) check(block.window, block.grid);
  for (const ActiveCell& cell : kActiveCells) check(cell.window, cell.grid);
  for (const FirstField& first : kFirstFields) check(first.window, first.field);
  for (const char* window : kHiddenAtEnd) check(window, "");
  for (const auto& [window, control] : kOtherControls) check(window, control);
  // The same grid or field named twice is reported once.
  std::vector<std::string> unique;
  for (const std::string& m : missing) {
    bool seen = false;
    for (const std::string& u : unique) seen = seen || u == m;
    if (!seen) unique.push_back(m);
  }
  return unique;
}

bool ClearReturn(Program& program, bool askToSave) {
  SSTab& tabs = program.MainWindow().SSTab1;
  RestoreOnFailure restore(program);
  const TabsBefore before = RestoreRenamedTabs(tabs);
  program.Return().FileIoMode = "Regular IO - after MakeNew";
  if (askToSave && !SaveQuestionLetsClearingGoOn(program)) {
    PutTabsBack(tabs, before);
    return false;
  }
  EmptyReturn(program);
  return true;
}

}  // namespace varno
