// Every control of the individual windows that the return file saves, a new return empties or the
// page printers read is there under its name and of its kind, visible or hidden as the page keeps
// it. The return file and the printers reach the controls by these names alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "shell/page_window.h"
#include "windows_fixture.h"

namespace varno::individual {
namespace {

using windowstest::WindowsTest;

// One row of the tables below: controls that share a window, a kind and a visibility. A control
// that differs in any of the three belongs in another row, which is why a window and kind often
// appear twice, once for the visible controls and once for the hidden ones.
struct Field {
  // The name under which the window is looked up among the program's windows. The same control
  // name may occur in several windows, so a field is identified only by window and control
  // together.
  const char* window;
  // Compared as text with what the control reports as its kind, so it must be spelled exactly like
  // that, for example MaskEdBox and not TextBox for a masked field.
  const char* kind;
  bool shown;  // lies on the visible page (its own Visible and its containers')
  // The spelling is part of what is checked, letter case included. These names must not be tidied
  // up on one side alone, because a lookup by the old name would no longer find the control.
  std::vector<const char*> controls;
};

// A control's own Visible flag is not enough: a box that is itself visible but sits in a hidden
// frame cannot be seen. The walk therefore goes from the control up through its containers and a
// single hidden one decides the result.
bool ShownOnPage(const platform::ui::Control& control) {
  // Starts with the control itself and ends when there is no further container, so a control
  // without a container is judged by its own flag alone.
  for (const platform::ui::Control* c = &control; c != nullptr; c = c->Container()) {
    if (!c->Visible()) return false;
  }
  // Reached only when neither the control nor anything around it is hidden.
  return true;
}

// The fields that belong to the return as a whole. Hidden controls are listed as carefully as
// visible ones, since a value can be held in a control the user never sees. The same name can be
// hidden in one window and visible in another: cboCounty shows on frmPage1 but not on frmPage2,
// and txtPreparerName shows on frmPage3 but not on frmPage2. When a control is added, moved into
// another container, shown or hidden, its row has to follow.
const std::vector<Field> kFields = {
    {"frmPage1",
     "OptionButton",
     false,
     {"optForeignStock", "optDomesticStock", "optDomesticNonStock", "optForeignNonStock", "optForeignInsurance",
      "optForeignInterstate", "optVERUCertFamilyFarm", "optDomesticLimitedLiab", "optForeignLimitedLiab",
      "optDomesticLimitedPart", "optForeignLimitedPart", "optDomLimitedLiabPart", "optForeignLimLiabPart",
      "OptBusinessTrust", "OptRealEstateInvTrust", "OptForeignStatutoryTrust"}},
    {"frmPage1", "OptionButton", true, {"optSoleProprietorship", "optGeneralPartnership"}},
    {"frmPage1",
     "TextBox",
     true,
     {"txtNameOfBusiness", "txtEmailAddress", "txtDepartmentIDNumber", "txtFedEmpIDNo", "txtAddress1", "txtAddress2",
      "txtMailingAddressCity", "txtMailingAddressState", "txtMailingAddressZipCode", "txtPhysicalPropertyAddress1",
      "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity", "txtPhysicalPropertyState",
      "txtPhysicalPropertyZipcode", "txtNatureOfBusinessPage1", "txtWorkersAssociatedWithThisBusiness"}},
    {"frmPage1",
     "TextBox",
     false,
     {"txtStateOfIncorporation",
      "txtFedPrincBusinessCode",
      "txtTradeName",
      "txtNatureOfBusiness",
      "txtPresident",
      "txtVP",
      "txtSecretary",
      "txtTreasurer",
      "txtPresidentAddress",
      "txtVicePresidentAddress",
      "txtSecretaryAddress",
      "txtTreasurerAddress",
      "txtDirectorsName",
      "txtDirectorNames1",
      "txtDirectorsName3",
      "txtDirectorsNames4",
      "txtDirectorsName5",
      "txtDirectorsName6",
      "txtDirectorsName7",
      "txtDirectorNames8",
      "txtDirectorNames9",
      "txtMailingAddressCountry",
      "txtPresidentCity",
      "txtPresidentState",
      "txtPresidentZipCode",
      "txtVicePresidentCity",
      "txtVicePresidentState",
      "txtVicePresidentzipcode",
      "txtSecretaryCity",
      "txtSecretaryState",
      "txtSecretaryZipcode",
      "txtTreasurerCity",
      "txtTreasurerState",
      "txtTreasurerZipcode"}},
    {"frmPage1", "CheckBox", true, {"chkChangeOfAddress", "chkAmendedReturn", "chkLocationChange"}},
    {"frmPage1", "CheckBox", false, {"chkUsePreparer"}},
    {"frmPage1", "MaskEdBox", false, {"mskDateOfIncorp", "mskDateBegan"}},
    {"frmPage1", "MaskEdBox", true, {"mskStartDate", "mskEndDate", "mskTotalGrossSalesPage1"}},
    {"frmPage1", "ComboBox", false, {"cboYesNoInVarevavaBusi", "cboLeaseOwn", "cboSectionIIA", "cboSectionIIB"}},
    {"frmPage1",
     "ComboBox",
     true,
     {"cboCounty", "cboIncorpTown", "cboYesNoC_TotalOriginalCostProperty", "cboYesNoD_OwnLeaseUsePropertyInVarevava",
      "cboYesNoF_BusinessConductedVarevava", "cboYesNoH_FullyDepreciatedExpensedPropertyVarevava",
      "cboYesNoPart2H_PropertyReportedReturn", "cboYesNoI_DisposedTransferredAssets"}},
    {"frmPage1", "Label", true, {"lbl1996"}},
    {"frmPage2",
     "TextBox",
     true,
     {"txtRemarks1", "txtRemarks2", "txtRemarks3", "txtRemarks4", "txtRemarks5", "txtDescribeBGProp1",
      "txtDescribeBGProp2"}},
    {"frmPage2",
     "MaskEdBox",
     true,
     {"mskDollarAmountAverageCommercialInventory", "mskDateOpeningCommercialInventory",
      "mskDollarAmountOpeningCommercialInventory", "mskDollarAmountClosingCommercialInventory",
      "mskDateClosingCommercialInventory", "mskDollarAmountAverageCostSupplies",
      "mskDollarAmountAverageManfacturingRandD"}},
    {"frmPage2", "Grid", true, {"grdOriginalCost"}},
    {"frmPage2", "Label", true, {"lblDepartmentIDNumberPage2", "lblYear"}},
    {"frmPage2",
     "TextBox",
     false,
     {"txtCorpOfficerName", "txtCorpOfficerAddress1", "txtCorpOfficerAddress2", "txtCorpOfficerCity",
      "txtCorpOfficerState", "txtCorpOfficerZipcode", "txtCorpOfficerEmailAddress", "txtPreparerName",
      "txtPreparerAddress1", "txtPreparerAddress2", "txtPreparerMailingAddressCity", "txtPreparerMailingAddressState",
      "txtPreparerMailingAddressZipCode", "txtPreparerEmailAddress", "txtDescribeBGProp3", "txtStreetNumberName"}},
    {"frmPage2",
     "MaskEdBox",
     false,
     {"mskCorpOfficerDate", "mskCorpOfficerPhoneNumber", "mskPreparerDate", "mskPreparerPhoneNumber"}},
    {"frmPage2", "ComboBox", false, {"cboYesNoInVarevavaBusi", "cboYesNoTradersLicense", "cboIncorpTown", "cboCounty"}},
    {"frmPage2", "CommandButton", false, {"cmdUsePreparers"}},
    {"frmPage3",
     "ComboBox",
     false,
     {"cboYesNoFirstPersonalPropertyTaxReturn", "cboYesNoSucceedEstablishedBusiness",
      "cboYesNoBusinessConductedInVarevava"}},
    {"frmPage3",
     "TextBox",
     false,
     {"txtFormerBusinessName", "txtFormerBusinessMDDeptID", "txtFormerBusinessAddress1", "txtFormerBusinessAddress2",
      "txtFormerBusinessCity", "txtFormerBusinessState", "txtFormerBusinessZipCode", "txtNatureOfBusiness",
      "txtExplanation1", "txtExplanation2", "txtOtherBusinessName", "txtOtherBusinessMDDeptID",
      "txtOtherBusinessAddress1", "txtOtherBusinessAddress2", "txtOtherBusinessCity", "txtOtherBusinessState",
      "txtOtherBusinessZipCode"}},
    {"frmPage3",
     "MaskEdBox",
     false,
     {"mskDateBegan", "mskBusinessFiscalYearStart", "mskBusinessFiscalYearEnd", "mskTotalGrossSales"}},
    {"frmPage3", "Grid", false, {"grdTools", "grdVehicles"}},
    {"frmPage3", "Grid", true, {"grdToolsMachineryEquipment", "grdVehiclesWithInterchangeableRegistration"}},
    {"frmPage3",
     "MaskEdBox",
     true,
     {"mskBookValueNonFarmingLivestock", "mskMarketValueNonFarmingLivestock", "mskTotalCostPropertyOwnedByBusiness",
      "mskTotalCostPropertyOwnedByOthers", "mskTotalOtherPersonalProperty", "mskCorpOfficerDate",
      "mskCorpOfficerPhoneNumber", "mskPreparerDate", "mskPreparerPhoneNo"}},
    {"frmPage3",
     "TextBox",
     true,
     {"txtCorpOfficerName", "txtCorpOfficerAddress1", "txtCorpOfficerAddress2", "txtCorpOfficerZipcode",
      "txtCorpOfficerCity", "txtCorpOfficerState", "txtCorpOfficerEmailAddress", "txtPreparerName",
      "txtPreparerAddress1", "txtPreparerAddress2", "txtPreparerMailingAddressCity", "txtPreparerMailingAddressState",
      "txtPreparerMailingAddressZipCode", "txtPreparerEmailAddress2", "txtTotalCostToolsMachineryEquipment",
      "txtTotalVehiclesWithInterchangeableRegistration"}},
    {"frmPage3", "Label", true, {"lblDepartmentIDNumberPage2", "lblYear"}},
    {"frmPage3", "Label", false, {"lblNameOfBusinessPage3", "lblDepartmentIDNumberPage3"}},
    {"frmPage3",
     "CommandButton",
     true,
     {"Command1", "cmdSchedule8", "cmdSchedule9", "cmdSchedule10", "cmdToolsMachineryEquipmentSupportingSchedule"}},
    {"frmSD1",
     "TextBox",
     true,
     {"txtOtherSpecifyTypeOfProperty", "txtSpecifyTypeOfOrganizationSD1", "txtMannerDisposalsSD1",
      "txtNameOfBuyerDisposalsSD1", "txtAddressTransfersSD1", "txtCityTransfersSD1", "txtStateTransfersSD1"}},
    {"frmSD1",
     "CheckBox",
     true,
     {"chkRegisteredVehiclesSD1", "chkAircraftSD1", "chkOtherTypeOfPropertySD1", "chkVesselsSD1",
      "chkFarmingImplementsSD1", "chkRentalHeavyEquipment", "chkCharitableSD1", "chkOtherTypeOfOrganizationSD1",
      "chkReligiousSD1", "chkVeteransSD1"}},
    {"frmSD1",
     "MaskEdBox",
     true,
     {"mskDateOfDisposalsSD1", "mskDateOfTransfersSD1", "mskBeginningPeriodDate", "mskEndingPeriodDate"}},
    {"frmSD1", "Grid", true, {"grdSD1"}},
    {"frmSD1", "Label", true, {"lblDepartmentIDNumberPage2"}},
    {"frmSD1", "RichTextBox", false, {"RichTextBoxCenterTop"}},
    {"frmNoteToolsMachineryEquipment", "TextBox", true, {"txtNoteToolsMachineryEquipment"}},
    {"frmNotePage5I", "TextBox", true, {"txtNotePage5I"}},
    {"frmNotePage5J", "TextBox", true, {"txtNotePage5J"}},
    {"frmNotePage5K", "TextBox", true, {"txtNotePage5K"}},
    {"frmNoteBGPropertyDescription", "TextBox", true, {"txtNoteBGPropertyDescription"}},
};

// The location windows: what ShowLocation writes and a new return empties.
const std::vector<Field> kLocationFields = {
    {"frmPage4",
     "TextBox",
     true,
     {"txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity",
      "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode", "txtDescribeBGProp1", "txtDescribeBGProp2"}},
    {"frmPage4", "CheckBox", true, {"chkLocationChange"}},
    {"frmPage4", "ComboBox", true, {"cboYesNoPropertyInIncorporatedTown", "cboCounty", "cboIncorpTown"}},
    {"frmPage4", "Grid", true, {"grdOriginalCost"}},
    {"frmPage4",
     "MaskEdBox",
     true,
     {"mskDateOpeningCommercialInventory", "mskDateClosingCommercialInventory", "mskDateOpeningManufacturingRandD",
      "mskDateClosingManufacturingRandD", "mskDollarAmountOpeningCommercialInventory",
      "mskDollarAmountClosingCommercialInventory", "mskDollarAmountAverageCommercialInventory",
      "mskDollarAmountAverageCostSupplies", "mskDollarAmountOpeningManfacturingRandD",
      "mskDollarAmountClosingManfacturingRandD", "mskDollarAmountAverageManfacturingRandD"}},
    {"frmPage4", "Label", true, {"lbl1996"}},
    {"frmPage5",
     "Grid",
     true,
     {"grdToolsMachinery", "grdVehicles", "grdOtherPersonalProperty", "grdPropertyOwnedByOthersUsedByBusiness",
      "grdPropertyOwnedByBusinessUsedByOthers"}},
    {"frmPage5", "MaskEdBox", true, {"mskBookValueNonFarmingLivestock", "mskMarketValueNonFarmingLivestock"}},
    {"frmPage5",
     "TextBox",
     true,
     {"txtOtherPersonalProperty", "txtPropertyOwnedByOthersUsedByBusiness", "txtPropertyOwnedByBusinessUsedByOthers"}},
    {"frmPage5",
     "ComboBox",
     true,
     {"cboYesNoReportedInSectionVII", "cboYesNoOwnFullyDeprecatedPropery", "cboYesNoDisposedOrTransferedAssets"}},
    {"frmPage5", "Label", true, {"lbl1996"}},
};

// Holds the one check that both tables share, so the two tests differ only in the table they pass.
// A new group of fields needs a row in a table and no further code.
class SavedFieldsTest : public WindowsTest {
 protected:
  // Takes each row's window, looks up every control of the row in it and compares name, kind and
  // visibility. Nothing is filled in or clicked beforehand, so the visibility checked is the one
  // the windows have in a freshly set up fixture.
  void Check(const std::vector<Field>& fields) {
    for (const Field& f : fields) {
      // Fetched once per row, as all controls of a row lie in the same window.
      PageWindow& window = p().Windows().Window(f.window);
      for (const char* name : f.controls) {
        // Puts window and control into every failure message of this round, for example
        // frmPage2.lblYear. Without it a failure would point only at the shared lines below, which
        // run for every field.
        SCOPED_TRACE(std::string(f.window) + "." + name);
        // The lookup gives a pointer, and null stands for a name the window does not have.
        const platform::ui::Control* control = window.FindControl(name);
        // The checks below use the pointer, so a missing control has to stop here. This ends the
        // whole of Check, and the fields after it in the table are not looked at until the missing
        // one is back. The three checks that follow only record a failure and let the loop go on.
        ASSERT_NE(control, nullptr);
        // The control must also report the name it was asked for, so a lookup that returned
        // another control, or one spelled differently, is noticed.
        EXPECT_EQ(control->Name(), name);
        // The kind matters besides the name, because code that finds a control by name may go on
        // to use it as that kind, as the sample data test does when it casts a field to a grid.
        EXPECT_EQ(control->Kind(), f.kind);
        // Compared for equality, so it fails in both directions: when a field the user needs has
        // become hidden, and when a field meant to stay hidden has come into view.
        EXPECT_EQ(ShownOnPage(*control), f.shown);
      }
    }
  }
};

// Covers pages 1 to 3, frmSD1 and the note windows. Moving a control from one of these windows to
// another fails here even if its name stays the same.
TEST_F(SavedFieldsTest, TheReturnsFieldsAreThereUnderTheirNamesVisibleOrHidden) { Check(kFields); }

// Covers frmPage4 and frmPage5. They are kept apart from the return's table because their contents
// change with the location shown, while the controls themselves must stay the same.
TEST_F(SavedFieldsTest, TheLocationWindowsCarryTheShownLocationsFields) { Check(kLocationFields); }

}  // namespace
}  // namespace varno::individual
