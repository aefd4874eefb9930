/*
 * Lays down, row by row, the order of items and decoy groups in blocks 2 to 6 of the return file,
 * and resolves the named controls to live ones. The page and notes tables are constexpr arrays
 * handed out as spans, while the location group is assembled from runs on first request and then
 * shared. RowControls and AlsoControls turn a table into pointer lists that run parallel to its
 * rows, so a caller can walk rows and controls with one index. MissingControls goes over the same
 * tables by a lookup that may come back empty and collects the names that have no control.
 * Position in a table is position in the file, so moving, adding or removing a row changes the
 * file layout.
 */
#include "corporate/file/field_order.h"

#include "shell/clearing.h"

namespace varno {

using platform::ui::Control;

namespace {

// The form goes with the kind of control: in the page tables each opt and Option row is kBoolean,
// each chk row is kNumber, and the txt, cbo and msk rows are kText. A new row has to follow this,
// because the form is stated by hand and is not derived from the control.
constexpr ItemForm T = ItemForm::kText;
constexpr ItemForm N = ItemForm::kNumber;
constexpr ItemForm B = ItemForm::kBoolean;
constexpr OnLoad R = OnLoad::kRestore;
// Four rows of block 2 carry this: items 7, 27, 28 and 49. No other row of the tables names their
// controls, so nothing here supplies them with a value on load.
constexpr OnLoad NR = OnLoad::kNotRestored;
// Each row with this value names a control that another row fills. The source is either a later or
// earlier row for the same control, as item 1 is for item 35 of block 2, or an `also` entry, as
// item 38 of block 6 is for item 34. Before dropping a row or an `also` name, check that no such
// control loses its only source.
constexpr OnLoad DR = OnLoad::kDropped;
// Only item 53 of block 2 uses this, and no other row supplies its control.
constexpr OnLoad DE = OnLoad::kDroppedEmptied;

// Builds a field row. The `index` member keeps its default of -1, so the tables built here address
// plain controls and not members of a control array. The two optional names are in
// "window.control" form; omitted ones stay null, which AlsoControls and MissingControls test for.
constexpr OrderRow Field(int item, const char* window, const char* control, ItemForm form, OnLoad load,
                         const char* also1 = nullptr, const char* also2 = nullptr) {
  OrderRow r;
  // Must be above 0, since 0 is what IsDecoy takes as the mark of a decoy row.
  r.item = item;
  r.window = window;
  r.control = control;
  r.form = form;
  r.load = load;
  r.also = {also1, also2};
  return r;
}

// Builds a decoy row. Only the kDigitStrings rows pass a sample, the name of a control; the other
// kinds leave it null.
constexpr OrderRow Decoy(DecoyKind kind, LayoutKey key, int digit, const char* sample = nullptr) {
  OrderRow r;
  // Only the decoy member is set. Item stays 0, which makes IsDecoy true, and window and control
  // stay null, so code that walks a table has to test IsDecoy before it uses either name.
  r.decoy = DecoyGroup{kind, key, digit, sample};
  return r;
}

// Block 2: pages 1 and 2. Read into holding values; the frmPage2 fields are set after the file is
// read and before location 1 is shown, the frmPage1 fields after it.
constexpr OrderRow kBlock2[] = {
    Field(1, "frmPage1", "txtNatureOfBusiness", T, R),
    Field(2, "frmPage1", "cboAnnualReportFilingFee", T, R),
    Field(3, "frmPage1", "mskTotalGrossSales", T, R, "frmSectionVI.mskTotalGrossSales", "frmPage2.mskTotalGrossSales"),
    Field(4, "frmPage1", "txtWorkersAssociatedWithThisBusiness", T, R),
    Decoy(DecoyKind::kEntityTypes, LayoutKey::kA, 4),
    Field(5, "frmPage1", "optForeignStock", B, R),
    Field(6, "frmPage1", "optDomesticStock", B, R),
    Decoy(DecoyKind::kEntityTypes, LayoutKey::kA, 3),
    Field(7, "frmPage1", "cboYesNoVarevavaSaves", T, NR),
    Field(8, "frmPage1", "optDomesticNonStock", B, R),
    Field(9, "frmPage1", "optForeignNonStock", B, R),
    Field(10, "frmPage1", "optForeignInsurance", B, R),
    Field(11, "frmPage1", "optForeignInterstate", B, R),
    Field(12, "frmPage1", "optVERUCertFamilyFarm", B, R),
    Decoy(DecoyKind::kEntityTypes, LayoutKey::kB, 5),
    Field(13, "frmPage1", "optDomesticLimitedLiab", B, R),
    Field(14, "frmPage1", "optForeignLimitedLiab", B, R),
    Field(15, "frmPage1", "optDomesticLimitedPart", B, R),
    Field(16, "frmPage1", "optForeignLimitedPart", B, R),
    Field(17, "frmPage1", "optDomLimitedLiabPart", B, R),
    Field(18, "frmPage1", "optForeignLimitedLiabPart", B, R),
    Decoy(DecoyKind::kEntityTypes, LayoutKey::kA, 2),
    Field(19, "frmPage1", "OptBusinessTrust", B, R),
    Field(20, "frmPage1", "OptRealEstateInvTrust", B, R),
    Field(21, "frmPage1", "OptForeignBusinessTrust", B, R),
    Decoy(DecoyKind::kEntityTypes, LayoutKey::kB, 2),
    Decoy(DecoyKind::kAddressCopies, LayoutKey::kB, 3),
    Field(22, "frmPage1", "txtNameOfBusiness", T, R),
    Field(23, "frmPage1", "chkChangeOfAddress", N, R),
    Decoy(DecoyKind::kAddressCopies, LayoutKey::kB, 1),
    Field(24, "frmPage1", "txtEmailAddress", T, R),
    Decoy(DecoyKind::kDigitStrings, LayoutKey::kB, 1, "txtDepartmentIDNumber"),
    Field(25, "frmPage1", "txtDepartmentIDNumber", T, R),
    Decoy(DecoyKind::kDigitStrings, LayoutKey::kB, 4, "txtDepartmentIDNumber"),
    Decoy(DecoyKind::kDigitStrings, LayoutKey::kB, 2, "txtFedEmpIDNo"),
    Field(26, "frmPage1", "txtFedEmpIDNo", T, R),
    Decoy(DecoyKind::kDigitStrings, LayoutKey::kB, 3, "txtFedEmpIDNo"),
    Decoy(DecoyKind::kDateCopies, LayoutKey::kB, 3),
    Field(27, "frmPage1", "mskDateOfIncorp", T, NR),
    Decoy(DecoyKind::kDateCopies, LayoutKey::kB, 5),
    Field(28, "frmPage1", "txtStateOfIncorporation", T, NR),
    Field(29, "frmPage1", "txtFedPrincBusinessCode", T, R),
    Field(30, "frmPage1", "txtTradeName", T, R),
    Field(31, "frmPage1", "txtAddress1", T, R),
    Field(32, "frmPage1", "txtAddress2", T, R),
    Field(33, "frmPage1", "chkUsePreparer", N, R),
    Decoy(DecoyKind::kYesNo, LayoutKey::kB, 6),
    Decoy(DecoyKind::kYesNo, LayoutKey::kB, 1),
    Decoy(DecoyKind::kDateCopies, LayoutKey::kB, 2),
    Field(34, "frmPage1", "mskDateBegan", T, DR),
    Decoy(DecoyKind::kDateCopies, LayoutKey::kB, 7),
    Field(35, "frmPage1", "txtNatureOfBusiness", T, DR),
    Decoy(DecoyKind::kYesNo, LayoutKey::kB, 3),
    Field(36, "frmPage1", "cboLeaseOwn", T, R),
    Decoy(DecoyKind::kYesNo, LayoutKey::kB, 1),
    Decoy(DecoyKind::kAddressCopies, LayoutKey::kB, 3),
    Field(37, "frmPage1", "txtPresident", T, R),
    Field(38, "frmPage1", "txtVP", T, R),
    Field(39, "frmPage1", "txtSecretary", T, R),
    Field(40, "frmPage1", "txtTreasurer", T, R),
    Field(41, "frmPage1", "txtPresidentAddress", T, R),
    Field(42, "frmPage1", "txtVicePresidentAddress", T, R),
    Field(43, "frmPage1", "txtSecretaryAddress", T, R),
    Field(44, "frmPage1", "txtTreasurerAddress", T, R),
    Decoy(DecoyKind::kAddressCopies, LayoutKey::kB, 4),
    Field(45, "frmPage1", "txtDirectorsName", T, R),
    Field(46, "frmPage1", "txtDirectorNames1", T, R),
    Field(47, "frmPage1", "txtDirectorsName6", T, R),
    Field(48, "frmPage1", "txtDirectorsName7", T, R),
    Field(49, "frmPage1", "chkAmendedReturn", N, NR),
    Field(50, "frmPage1", "txtMailingAddressCity", T, R),
    Field(51, "frmPage1", "txtMailingAddressState", T, R),
    Field(52, "frmPage1", "txtMailingAddressZipCode", T, R),
    Field(53, "frmPage1", "txtMailingAddressCountry", T, DE),
    Field(54, "frmPage1", "txtPresidentCity", T, R),
    Field(55, "frmPage1", "txtPresidentState", T, R),
    Field(56, "frmPage1", "txtPresidentZipCode", T, R),
    Field(57, "frmPage1", "txtVicePresidentCity", T, R),
    Field(58, "frmPage1", "txtVicePresidentState", T, R),
    Field(59, "frmPage1", "txtVicePresidentzipcode", T, R),
    Field(60, "frmPage1", "txtSecretaryCity", T, R),
    Field(61, "frmPage1", "txtSecretaryState", T, R),
    Field(62, "frmPage1", "txtSecretaryZipcode", T, R),
    Field(63, "frmPage1", "txtTreasurerCity", T, R),
    Field(64, "frmPage1", "txtTreasurerState", T, R),
    Field(65, "frmPage1", "txtTreasurerZipcode", T, R),
    Field(66, "frmPage1", "cboPage1SectionIIIA", T, R),
    Field(67, "frmPage1", "cboPage1SectionIIIB", T, R),
    Field(68, "frmPage1", "cboPage1SectionIIIC", T, R),
    Field(69, "frmPage1", "cboPage1SectionIIID", T, R),
    Field(70, "frmPage1", "optAmendedReturn", B, R),
    Field(71, "frmPage1", "optInitialReturn", B, R),
    Field(72, "frmPage1", "chkWaiverVarevavaSaves", N, R),
    Field(73, "frmPage1", "optSignedByCorporateOfficer", B, R),
    Field(74, "frmPage1", "optSignedByFirmOrIndividual", B, R),
    Field(75, "frmPage1", "mskNoOfDirectors", T, R, "frmPage2.mskNoOfDirectors"),
    Field(76, "frmPage1", "mskNoOfFemaleDirectors", T, R, "frmPage2.mskNoOfFemaleDirectors"),
    Field(77, "frmPage1", "txtPreparerAddress1", T, DR),
    Field(78, "frmPage1", "txtPreparerAddress2", T, DR),
    Field(79, "frmPage1", "txtPreparerMailingAddressCity", T, DR),
    Field(80, "frmPage1", "txtPreparerEmailAddress", T, DR),
    Field(81, "frmPage1", "txtPreparerName", T, DR),
    Field(82, "frmPage1", "txtPreparerMailingAddressState", T, DR),
    Field(83, "frmPage1", "txtPreparerMailingAddressZipCode", T, DR),
    Field(84, "frmPage1", "mskPreparerDate", T, DR),
    Field(85, "frmPage1", "mskPreparerPhoneNumber", T, DR),
    Field(86, "frmPage2", "mskNoOfDirectors", T, DR),
    Field(87, "frmPage2", "mskNoOfFemaleDirectors", T, DR),
    Field(88, "frmPage2", "cboYesNoInVarevavaBusi", T, DR),
    Field(89, "frmPage2", "cboYesNoDisposeSellTransferALLOfProperty", T, R),
    Field(90, "frmPage2", "txtCorpOfficerAddress1", T, DR),
    Field(91, "frmPage2", "txtCorpOfficerAddress2", T, DR),
    Field(92, "frmPage2", "txtCorpOfficerCity", T, DR),
    Field(93, "frmPage2", "txtCorpOfficerEmailAddress", T, DR),
    Field(94, "frmPage2", "txtCorpOfficerName", T, DR),
    Field(95, "frmPage2", "txtCorpOfficerState", T, DR),
    Field(96, "frmPage2", "txtCorpOfficerZipcode", T, DR),
    Field(97, "frmPage2", "txtPreparerAddress1", T, DR),
    Field(98, "frmPage2", "txtPreparerAddress2", T, DR),
    Field(99, "frmPage2", "txtPreparerMailingAddressCity", T, DR),
    Field(100, "frmPage2", "txtPreparerEmailAddress", T, DR),
    Field(101, "frmPage2", "txtPreparerName", T, DR),
    Field(102, "frmPage2", "txtPreparerMailingAddressState", T, DR),
    Field(103, "frmPage2", "txtPreparerMailingAddressZipCode", T, DR),
    Field(104, "frmPage2", "mskCorpOfficerDate", T, DR),
    Field(105, "frmPage2", "mskPreparerDate", T, DR),
    Field(106, "frmPage2", "mskPreparerPhoneNumber", T, DR),
    Field(107, "frmPage2", "mskCorpOfficerPhoneNumber", T, DR),
    Field(108, "frmPage2", "cboYesNoInVarevavaBusi", T, R),
    Field(109, "frmPage2", "txtDescriptionOfBusinessActivity", T, R),
    Field(110, "frmPage2", "mskTotalGrossSales", T, DR),
    Field(111, "frmPage2", "txtAnotherDepartmentIDNumber", T, R),
    Field(112, "frmPage2", "txtAnotherFedEmpIDNo", T, R),
    Field(113, "frmPage2", "txtAnotherNameOfBusiness", T, R),
    Field(114, "frmPage2", "txtAnotherAddress", T, R),
    Field(115, "frmPage2", "txtStreetAddressPage2", T, R),
    Field(116, "frmPage2", "cboCountyPage2", T, R),
    Field(117, "frmPage2", "cboIncorpTownPage2", T, R),
    Decoy(DecoyKind::kDigitStrings, LayoutKey::kB, 1, "txtDepartmentIDNumber"),
    Decoy(DecoyKind::kDigitStrings, LayoutKey::kB, 4, "txtDepartmentIDNumber"),
};

// Block 6: Sections III and IV of page 2, Sections V, VI and IX, the supplemental employer
// questions. Each item restores its control as soon as it is read; the `also` controls take it
// after the file is read, with the page 2 and page 1 fields of block 2.
constexpr OrderRow kBlock6[] = {
    Field(1, "frmPage2", "cboSectionIIIABusiness", T, R),
    Field(2, "frmPage2", "cboSectionIIIBLLC", T, R),
    Field(3, "frmPage2", "cboSectionIIIC75", T, R),
    Field(4, "frmPage2", "cboSectionIIIDStateBenefit", T, R),
    Field(5, "frmPage2", "cboSectionIVA20000", T, R),
    Field(6, "frmPage2", "cboSectionIVBJanuary1", T, R),
    Field(7, "frmPage2", "mskTotalNumberOfDirectors", T, R),
    Field(8, "frmPage2", "mskTotalNumberOfFemaleDirectors", T, R),
    Field(9, "frmSectionV", "txtCorpOfficerName", T, R),
    Field(10, "frmSectionV", "mskCorpOfficerDate", T, R),
    Field(11, "frmSectionV", "txtCorpOfficerAddress1", T, R),
    Field(12, "frmSectionV", "txtCorpOfficerAddress2", T, R),
    Field(13, "frmSectionV", "txtCorpOfficerCity", T, R),
    Field(14, "frmSectionV", "txtCorpOfficerState", T, R),
    Field(15, "frmSectionV", "txtCorpOfficerZipcode", T, R),
    Field(16, "frmSectionV", "txtCorpOfficerEmailAddress", T, R),
    Field(17, "frmSectionV", "mskCorpOfficerPhoneNumber", T, R),
    Field(18, "frmSectionV", "txtPreparerName", T, R),
    Field(19, "frmSectionV", "mskPreparerDate", T, R),
    Field(20, "frmSectionV", "txtPreparerAddress1", T, R),
    Field(21, "frmSectionV", "txtPreparerAddress2", T, R),
    Field(22, "frmSectionV", "txtPreparerMailingAddressCity", T, R),
    Field(23, "frmSectionV", "txtPreparerMailingAddressState", T, R),
    Field(24, "frmSectionV", "txtPreparerMailingAddressZipCode", T, R),
    Field(25, "frmSectionV", "txtPreparerEmailAddress", T, R),
    Field(26, "frmSectionV", "mskPreparerPhoneNumber", T, R),
    Field(27, "frmSectionVI", "cboYesNoBusinessConductedInVarevava", T, R),
    Field(28, "frmSectionVI", "cboYesNoOwnFullyDeprecatedPropertyPage6", T, R),
    Field(29, "frmSectionVI", "cboYesNoReportedOnThisReturnPage6", T, R),
    Field(30, "frmSectionVI", "txtOtherBusinessName", T, R),
    Field(31, "frmSectionVI", "txtOtherBusinessMDDeptID", T, R),
    Field(32, "frmSectionVI", "txtOtherBusinessAddress1", T, R),
    Field(33, "frmSectionVI", "txtOtherBusinessAddress2", T, R),
    Field(34, "frmSectionVI", "txtOtherBusinessCity", T, R),
    Field(35, "frmSectionVI", "txtOtherBusinessState", T, R),
    Field(36, "frmSectionVI", "txtOtherBusinessZipCode", T, R),
    Field(37, "frmSectionVI", "cboYesNoBusinessConductedInVarevava", T, R),
    Field(38, "frmSectionVI", "mskDateBegan", T, R, "frmPage1.mskDateBegan"),
    Field(39, "frmSectionVI", "txtNatureOfBusiness", T, R),
    Field(40, "frmSectionVI", "mskBusinessFiscalYearStart", T, R),
    Field(41, "frmSectionVI", "mskBusinessFiscalYearEnd", T, R),
    Field(42, "frmSectionVI", "mskTotalGrossSales", T, R),
    Field(43, "frmSectionVI", "txtExplanation1", T, R),
    Field(44, "frmSectionVI", "txtExplanation2", T, R),
    Field(45, "frmSectionVI", "txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6", T, R),
    Field(46, "frmSectionVI", "txtRemarks1", T, R),
    Field(47, "frmSectionVI", "txtRemarks2", T, R),
    Field(48, "frmSectionVI", "txtRemarks3", T, R),
    Field(49, "frmSectionIX", "txtCorpOfficerAddress1", T, R, "frmPage2.txtCorpOfficerAddress1"),
    Field(50, "frmSectionIX", "txtCorpOfficerAddress2", T, R, "frmPage2.txtCorpOfficerAddress2"),
    Field(51, "frmSectionIX", "txtCorpOfficerCity", T, R, "frmPage2.txtCorpOfficerCity"),
    Field(52, "frmSectionIX", "txtCorpOfficerEmailAddress", T, R, "frmPage2.txtCorpOfficerEmailAddress"),
    Field(53, "frmSectionIX", "txtCorpOfficerName", T, R, "frmPage2.txtCorpOfficerName"),
    Field(54, "frmSectionIX", "txtCorpOfficerState", T, R, "frmPage2.txtCorpOfficerState"),
    Field(55, "frmSectionIX", "txtCorpOfficerZipcode", T, R, "frmPage2.txtCorpOfficerZipcode"),
    Field(56, "frmSectionIX", "txtPreparerAddress1", T, R, "frmPage1.txtPreparerAddress1",
          "frmPage2.txtPreparerAddress1"),
    Field(57, "frmSectionIX", "txtPreparerAddress2", T, R, "frmPage1.txtPreparerAddress2",
          "frmPage2.txtPreparerAddress2"),
    Field(58, "frmSectionIX", "txtPreparerMailingAddressCity", T, R, "frmPage1.txtPreparerMailingAddressCity",
          "frmPage2.txtPreparerMailingAddressCity"),
    Field(59, "frmSectionIX", "txtPreparerEmailAddress", T, R, "frmPage1.txtPreparerEmailAddress",
          "frmPage2.txtPreparerEmailAddress"),
    Field(60, "frmSectionIX", "txtPreparerName", T, R, "frmPage1.txtPreparerName", "frmPage2.txtPreparerName"),
    Field(61, "frmSectionIX", "txtPreparerMailingAddressState", T, R, "frmPage1.txtPreparerMailingAddressState",
          "frmPage2.txtPreparerMailingAddressState"),
    Field(62, "frmSectionIX", "txtPreparerMailingAddressZipCode", T, R, "frmPage1.txtPreparerMailingAddressZipCode",
          "frmPage2.txtPreparerMailingAddressZipCode"),
    Field(63, "frmSectionIX", "mskCorpOfficerDate", T, R, "frmPage2.mskCorpOfficerDate"),
    Field(64, "frmSectionIX", "mskPreparerDate", T, R, "frmPage1.mskPreparerDate", "frmPage2.mskPreparerDate"),
    Field(65, "frmSectionIX", "mskCorpOfficerPhoneNumber", T, R, "frmPage2.mskCorpOfficerPhoneNumber"),
    Field(66, "frmSectionIX", "mskPreparerPhoneNumber", T, R, "frmPage1.mskPreparerPhoneNumber",
          "frmPage2.mskPreparerPhoneNumber"),
    Field(67, "frmSupplemental", "NoOfWorkersOption0", B, R),
    Field(68, "frmSupplemental", "NoOfWorkersOption1", B, R),
    Field(69, "frmSupplemental", "NoOfWorkersOption2", B, R),
    Field(70, "frmSupplemental", "NoOfWorkersOption3", B, R),
    Field(71, "frmSupplemental", "NoOfWorkersOption4", B, R),
    Field(72, "frmSupplemental", "NoOfWorkersOption5", B, R),
    Field(73, "frmSupplemental", "NoOfWorkersOption6", B, R),
    Field(74, "frmSupplemental", "EmployerObligationsOption1", B, R),
    Field(75, "frmSupplemental", "EmployerObligationsOption2", B, R),
    Field(76, "frmSupplemental", "EmployerObligationsOption3", B, R),
    Field(77, "frmSupplemental", "EmployerObligationsOption4", B, R),
    Field(78, "frmSupplemental", "EmployerObligationsOption5", B, R),
    Field(79, "frmSupplemental", "EmployerObligationsOption6", B, R),
    Field(80, "frmSupplemental", "txtEmailNeedMoreInfo", T, R),
};

// Block 4. The two SD-1 windows hold their exemption fields in different orders.
constexpr OrderRow kPage6[] = {
    Field(1, "frmPage6", "chkCharitableSD1", N, R),
    Field(2, "frmPage6", "chkReligiousSD1", N, R),
    Field(3, "frmPage6", "chkVeteransSD1", N, R),
    Field(4, "frmPage6", "chkOtherTypeOfOrganizationSD1", N, R),
    Field(5, "frmPage6", "txtSpecifyTypeOfOrganizationSD1", T, R),
    Field(6, "frmPage6", "chkRegisteredVehiclesSD1", N, R),
    Field(7, "frmPage6", "chkAircraftSD1", N, R),
    Field(8, "frmPage6", "chkRentalHeavyEquipment", N, R),
    Field(9, "frmPage6", "chkOtherTypeOfPropertySD1", N, R),
    Field(10, "frmPage6", "chkVesselsSD1", N, R),
    Field(11, "frmPage6", "chkFarmingImplementsSD1", N, R),
    Field(12, "frmPage6", "txtOtherSpecifyTypeOfProperty", T, R),
    Field(13, "frmPage6", "mskDateOfTransfersSD1", T, R),
    Field(14, "frmPage6", "txtCityTransfersSD1", T, R),
    Field(15, "frmPage6", "txtAddressTransfersSD1", T, R),
    Field(16, "frmPage6", "txtStateTransfersSD1", T, R),
    Field(17, "frmPage6", "mskDateOfDisposalsSD1", T, R),
    Field(18, "frmPage6", "txtMannerDisposalsSD1", T, R),
    Field(19, "frmPage6", "txtNameOfBuyerDisposalsSD1", T, R),
};

// Items 1 to 6 are text and 7 to 26 are check boxes stored as numbers. For chk1 to chk12 the item
// is the number in the name plus 6, so chk12 is item 18; the named boxes follow from item 19.
constexpr OrderRow kSpecialInstructions[] = {
    Field(1, "frmSpecialInstructions", "txtAffidavitName", T, R),
    Field(2, "frmSpecialInstructions", "txtAffidavitTitle", T, R),
    Field(3, "frmSpecialInstructions", "txtDepartmentIDNumberDiversity", T, R),
    Field(4, "frmSpecialInstructions", "txtFedEmpIDNoDiversity", T, R),
    Field(5, "frmSpecialInstructions", "txtNameOfBusinessDiversity", T, R),
    Field(6, "frmSpecialInstructions", "mskAffidavitDate", T, R),
    Field(7, "frmSpecialInstructions", "chk1", N, R),
    Field(8, "frmSpecialInstructions", "chk2", N, R),
    Field(9, "frmSpecialInstructions", "chk3", N, R),
    Field(10, "frmSpecialInstructions", "chk4", N, R),
    Field(11, "frmSpecialInstructions", "chk5", N, R),
    Field(12, "frmSpecialInstructions", "chk6", N, R),
    Field(13, "frmSpecialInstructions", "chk7", N, R),
    Field(14, "frmSpecialInstructions", "chk8", N, R),
    Field(15, "frmSpecialInstructions", "chk9", N, R),
    Field(16, "frmSpecialInstructions", "chk10", N, R),
    Field(17, "frmSpecialInstructions", "chk11", N, R),
    Field(18, "frmSpecialInstructions", "chk12", N, R),
    Field(19, "frmSpecialInstructions", "chkAlaska", N, R),
    Field(20, "frmSpecialInstructions", "chkAsianPacific", N, R),
    Field(21, "frmSpecialInstructions", "chkBlack", N, R),
    Field(22, "frmSpecialInstructions", "chkHispanic", N, R),
    Field(23, "frmSpecialInstructions", "chkNativeAmerican", N, R),
    Field(24, "frmSpecialInstructions", "chkNativeHawaiian", N, R),
    Field(25, "frmSpecialInstructions", "chkNone", N, R),
    Field(26, "frmSpecialInstructions", "chkOneOrMore", N, R),
};

// Items 1 to 19 have the same control names as the 19 rows of kPage6 but another sequence:
// chkCharitableSD1 is item 1 there and item 9 here. The two tables therefore can't share rows, and
// a change to one must not be copied to the other by position. Items 20 and 21, the period dates,
// exist only here.
constexpr OrderRow kPage5[] = {
    Field(1, "frmPage5", "txtOtherSpecifyTypeOfProperty", T, R),
    Field(2, "frmPage5", "chkRegisteredVehiclesSD1", N, R),
    Field(3, "frmPage5", "chkAircraftSD1", N, R),
    Field(4, "frmPage5", "chkOtherTypeOfPropertySD1", N, R),
    Field(5, "frmPage5", "chkVesselsSD1", N, R),
    Field(6, "frmPage5", "chkFarmingImplementsSD1", N, R),
    Field(7, "frmPage5", "chkRentalHeavyEquipment", N, R),
    Field(8, "frmPage5", "txtSpecifyTypeOfOrganizationSD1", T, R),
    Field(9, "frmPage5", "chkCharitableSD1", N, R),
    Field(10, "frmPage5", "chkOtherTypeOfOrganizationSD1", N, R),
    Field(11, "frmPage5", "chkReligiousSD1", N, R),
    Field(12, "frmPage5", "chkVeteransSD1", N, R),
    Field(13, "frmPage5", "txtMannerDisposalsSD1", T, R),
    Field(14, "frmPage5", "txtNameOfBuyerDisposalsSD1", T, R),
    Field(15, "frmPage5", "txtAddressTransfersSD1", T, R),
    Field(16, "frmPage5", "txtCityTransfersSD1", T, R),
    Field(17, "frmPage5", "txtStateTransfersSD1", T, R),
    Field(18, "frmPage5", "mskDateOfDisposalsSD1", T, R),
    Field(19, "frmPage5", "mskDateOfTransfersSD1", T, R),
    Field(20, "frmPage5", "mskBeginningPeriodDate", T, R),
    Field(21, "frmPage5", "mskEndingPeriodDate", T, R),
};

// The numbers are first and last column, then first and last row, all inclusive. Count() gives (11
// - 2 + 1) * (14 - 3 + 1) = 120 cells. With the column as the outer loop, cell (3, 3) comes right
// after the 12 cells of column 2.
constexpr GridOrder kSd1Grid{"frmPage5", "grdSD1", 2, 11, 3, 14};

// Source and load are paired by hand: letters in frmedit go with kLetter, margins with kMargin,
// the clock time with kClock. The number before the load value matters only for margins and runs 0
// to 3 for left, right, top and bottom, once for N11 to N14 and again for N16 to N19. Only the
// kControl rows are looked up as controls by MissingControls; in the others the names just tell
// where the value lives, as "billing clock time" in N9 shows.
constexpr NotesRow kNotes[] = {
    {"N1", T, NotesSource::kControl, "frmNotePage5VIIIB", "txtNotePage5VIIIB", 0, NotesLoad::kRestore},
    {"N2", T, NotesSource::kControl, "frmNotePage5VIIIC", "txtNotePage5VIIIC", 0, NotesLoad::kRestore},
    {"N3", T, NotesSource::kControl, "frmNoteGeneral", "mskDateOfExtensionRequest", 0, NotesLoad::kRestore},
    {"N4", T, NotesSource::kControl, "frmNoteGeneral", "mskDateReturnCompleted", 0, NotesLoad::kRestore},
    {"N5", T, NotesSource::kControl, "frmNoteGeneral", "mskDateReturnFiled", 0, NotesLoad::kRestore},
    {"N6", T, NotesSource::kControl, "frmNoteGeneral", "txtGeneralNotes", 0, NotesLoad::kRestore},
    {"N7", T, NotesSource::kClockCaption, "mdiMain", "lblClockTime", 0, NotesLoad::kDropped},
    {"N8", T, NotesSource::kBillingsCaption, "mdiMain", "lblBillings", 0, NotesLoad::kDropped},
    {"N9", N, NotesSource::kClockTime, "mdiMain", "billing clock time", 0, NotesLoad::kClock},
    {"N10", T, NotesSource::kPreparerLetter, "frmedit", "PreparerLetter", 0, NotesLoad::kLetter},
    {"N11", N, NotesSource::kPreparerMargin, "frmedit", "PreparerLeftMargin", 0, NotesLoad::kMargin},
    {"N12", N, NotesSource::kPreparerMargin, "frmedit", "PreparerRightMargin", 1, NotesLoad::kMargin},
    {"N13", N, NotesSource::kPreparerMargin, "frmedit", "PreparerTopMargin", 2, NotesLoad::kMargin},
    {"N14", N, NotesSource::kPreparerMargin, "frmedit", "PreparerBottomMargin", 3, NotesLoad::kMargin},
    {"N15", T, NotesSource::kBillingLetter, "frmedit", "BillingLetter", 0, NotesLoad::kLetter},
    {"N16", N, NotesSource::kBillingMargin, "frmedit", "BillingLeftMargin", 0, NotesLoad::kMargin},
    {"N17", N, NotesSource::kBillingMargin, "frmedit", "BillingRightMargin", 1, NotesLoad::kMargin},
    {"N18", N, NotesSource::kBillingMargin, "frmedit", "BillingTopMargin", 2, NotesLoad::kMargin},
    {"N19", N, NotesSource::kBillingMargin, "frmedit", "BillingBottomMargin", 3, NotesLoad::kMargin},
    {"N20", T, NotesSource::kEditorRtf, "frmedit", "RichTextBox1", 0, NotesLoad::kDropped},
    {"N21", T, NotesSource::kLegacyLetter, "frmPreparerLetter", "txtSetupBody1", 0, NotesLoad::kDropped},
    {"N22", T, NotesSource::kLegacyLetter, "frmBillingLetter", "txtSetupBody1", 0, NotesLoad::kDropped},
};

// The location group, built once from its runs of items.
std::vector<LocationItem> BuildLocationGroup() {
  std::vector<LocationItem> out;
  // Shared by reference with `add`, which raises it before use, so the first item is 1.
  int item = 0;
  // Appends one numbered item. The name pointer is stored as it is, which is sound because the
  // callers below pass string literals, and those live as long as the program.
  auto add = [&](LocationItemKind kind, const char* property, int col = 0, int row = 0) {
    PropertySlot slot;
    // The slot is found once here, while the group is built, so that walking the group needs no
    // search by name. The label has no property and keeps an empty slot. For a cell the slot
    // stands for the whole grid, and col and row pick the cell inside it. The names are lookup
    // keys, so their spelling has to match clsLocation exactly, odd forms such as "Propery"
    // included.
    if (property != nullptr) slot = clsLocation::PropertyNamed(property).value();
    out.push_back(LocationItem{++item, kind, property, col, row, {}, slot});
  };
  auto props = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) add(LocationItemKind::kProperty, n);
  };
  // A decoy takes item 0 and leaves the counter alone, so the fields on either side keep
  // consecutive numbers: cboCounty is item 8 and chkLocationChange item 9, although a decoy group
  // stands between them.
  auto decoy = [&](DecoyKind kind, LayoutKey key, int digit) {
    out.push_back(LocationItem{0, LocationItemKind::kDecoy, nullptr, 0, 0, DecoyGroup{kind, key, digit, nullptr}});
  };
  // Cells column by column; `before` names the cell (col, row) that a decoy group precedes.
  struct Before {
    int col = 0, row = 0;
    DecoyKind kind = DecoyKind::kAmounts;
    LayoutKey key = LayoutKey::kB;
    // Zero means that no decoy group is wanted, which is what a `cells` call without its last
    // argument gets.
    int digit = 0;
  };
  // Columns are taken in the order of the list, which may have gaps, and the rows run from
  // firstRow to lastRow inclusive. A run adds the number of columns times the number of rows to
  // the item count.
  auto cells = [&](const char* grid, std::initializer_list<int> cols, int firstRow, int lastRow, Before before = {}) {
    for (int c : cols) {
      for (int r = firstRow; r <= lastRow; ++r) {
        // Tested for each cell, ahead of the cell itself, so the group lands in the middle of a
        // run. If `before` names a cell outside the listed columns or rows, the test never matches
        // and the group is left out without any sign.
        if (before.digit != 0 && c == before.col && r == before.row) decoy(before.kind, before.key, before.digit);
        add(LocationItemKind::kCell, grid, c, r);
      }
    }
  };

  // Item 1, the only numbered item with no property name. Code that walks the group must go by
  // kind before it uses `property`.
  add(LocationItemKind::kLabel, nullptr);
  add(LocationItemKind::kName, "Name");
  props({"txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity",
         "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode"});
  // This group and the next one enclose cboCounty, item 8, which is why that property has a
  // `props` call to itself.
  decoy(DecoyKind::kCountyNames, LayoutKey::kA, 1);
  props({"cboCounty"});
  decoy(DecoyKind::kCountyNames, LayoutKey::kA, 2);
  props({"chkLocationChange", "cboYesNoPropertyInIncorporatedTown", "cboIncorpTown"});
  decoy(DecoyKind::kAmounts, LayoutKey::kB, 6);
  // Eight columns of nine rows, items 12 to 83. The item of a cell is 12 + (col - 2) * 9 + (row -
  // 2), so (4, 2) is item 30 and the decoy group stands between items 29 and 30.
  cells("grdOriginalCost", {2, 3, 4, 5, 6, 7, 8, 9}, 2, 10, {4, 2, DecoyKind::kAmounts, LayoutKey::kB, 5});
  decoy(DecoyKind::kAmounts, LayoutKey::kB, 7);
  // Item 84 repeats cell (9, 10), which has just been listed as item 83, the last cell of the run
  // above. Its own kind lets a reader or writer tell the repeat from the cell proper.
  add(LocationItemKind::kGrandTotal, "grdOriginalCost", 9, 10);
  props({"txtDescribeBGProp1", "txtDescribeBGProp2", "txtDescribeBGProp3"});
  decoy(DecoyKind::kDateCopies, LayoutKey::kB, 8);
  props({"DateOpeningCommercialInventory", "DateClosingCommercialInventory", "DateOpeningManufacturingRandD",
         "DateClosingManufacturingRandD"});
  decoy(DecoyKind::kDateCopies, LayoutKey::kB, 4);
  // Items 92 to 98. The sequence is irregular, with one average ahead of the opening and closing
  // amounts and another after them, so it can't be tidied into the order of the dates above
  // without changing the layout.
  props({"DollarAmountAverageManfacturingRandD", "DollarAmountOpeningCommercialInventory",
         "DollarAmountClosingCommercialInventory", "DollarAmountAverageCommercialInventory",
         "DollarAmountAverageCostSupplies", "DollarAmountOpeningManfacturingRandD",
         "DollarAmountClosingManfacturingRandD"});
  // Column 5 is left out on purpose of the list: six columns of four rows make 24 cells, items 99
  // to 122. Writing the columns as a plain range from 2 to 8 would add four items and shift
  // everything after them.
  cells("grdToolsMachineryEquipment", {2, 3, 4, 6, 7, 8}, 2, 5);
  cells("grdToolsMachineryEquipmentNew", {2, 3, 4, 5}, 2, 10);
  props({"txtTotalCostToolsMachineryEquipment", "txtDescribeQuestion5Line1", "txtDescribeQuestion5Line2"});
  // Only columns 2 and 4 take part, which gives items 162 to 165 in the order (2, 2), (2, 3), (4,
  // 2), (4, 3).
  cells("grdVehiclesWithInterchangeableRegistration", {2, 4}, 2, 3);
  cells("grdVehiclesWithInterchangeableRegistrationNew", {2}, 2, 6);
  props({"txtTotalVehiclesWithInterchangeableRegistration", "mskTotalOtherPersonalProperty",
         "mskTotalCostPropertyOwnedByOthers", "mskTotalCostPropertyOwnedByBusiness"});
  // The five grids from here on contribute a single row each, eight cells apiece, items 175 to
  // 214. In this one and the next the decoy group follows the first cell, since it precedes (3,
  // 2): here it falls between items 175 and 176.
  cells("grdToolsMachinery", {2, 3, 4, 5, 6, 7, 8, 9}, 2, 2, {3, 2, DecoyKind::kAmounts, LayoutKey::kB, 3});
  cells("grdVehicles", {2, 3, 4, 5, 6, 7, 8, 9}, 2, 2, {3, 2, DecoyKind::kAmounts, LayoutKey::kB, 3});
  cells("grdPropertyOwnedByOthersUsedByBusiness", {2, 3, 4, 5, 6, 7, 8, 9}, 2, 2);
  cells("grdPropertyOwnedByBusinessUsedByOthers", {2, 3, 4, 5, 6, 7, 8, 9}, 2, 2);
  cells("grdOtherPersonalProperty", {2, 3, 4, 5, 6, 7, 8, 9}, 2, 2);
  props({"mskBookValueNonFarmingLivestock", "mskMarketValueNonFarmingLivestock", "txtOtherPersonalProperty",
         "txtPropertyOwnedByOthersUsedByBusiness", "txtPropertyOwnedByBusinessUsedByOthers",
         "cboYesNoReportedInSectionVII", "cboYesNoOwnFullyDeprecatedPropery", "cboYesNoDisposedOrTransferedAssets"});
  // Eight columns of nine rows again, items 223 to 294, this time without a decoy group inside.
  cells("grdOtherPersonalPropertyNew", {2, 3, 4, 5, 6, 7, 8, 9}, 2, 10);
  props({"txtNoteToolsMachineryEquipment", "txtNotePage5I", "txtNotePage5J", "txtNotePage5K",
         "txtNoteBGPropertyDescription"});
  // The rates close the group as items 300 to 302. They go through `add` with a name, so they get
  // a slot from clsLocation just as the properties do.
  add(LocationItemKind::kRate, "CountyRate");
  add(LocationItemKind::kRate, "CityRate");
  add(LocationItemKind::kRate, "CustomTaxRate");
  // The numbered items end at 302, while the vector has 311 entries because of the nine decoy
  // groups, so an entry's position is not its item number. The constant kLocationGroupItems is
  // written separately in the header and must be changed together with the runs above.
  return out;
}

}  // namespace

// The spans refer to constant arrays that live for the whole program, so callers may keep them.
// Their size counts decoy rows too: block 2 has 117 fields but 140 rows.
std::span<const OrderRow> Block2Order() { return kBlock2; }
std::span<const OrderRow> Block6Order() { return kBlock6; }
std::span<const OrderRow> Page6Order() { return kPage6; }
std::span<const OrderRow> SpecialInstructionsOrder() { return kSpecialInstructions; }
std::span<const OrderRow> Page5Order() { return kPage5; }
const GridOrder& Sd1GridOrder() { return kSd1Grid; }
std::span<const NotesRow> NotesOrder() { return kNotes; }

const std::vector<LocationItem>& LocationGroupOrder() {
  // Built on the first call and then kept, so the name lookups don't run before someone asks for
  // the group. The language makes this first build happen once even if several threads arrive
  // together, and an exception during the build leaves it to be tried again on the next call.
  static const std::vector<LocationItem> group = BuildLocationGroup();
  return group;
}

// Keeps one entry for each row, decoys included, so that out[k] belongs to rows[k]. In block 2 the
// decoy after item 4 makes out[4] null, and item 5 is found at out[5]. The pointers don't own the
// controls and are of use only as long as those exist.
std::vector<Control*> RowControls(FieldIndex& fields, std::span<const OrderRow> rows) {
  std::vector<Control*> out;
  out.reserve(rows.size());
  // The decoy test comes first because such a row has null names, which must not reach Resolve.
  for (const OrderRow& r : rows) out.push_back(r.IsDecoy() ? nullptr : &fields.Resolve(r.window, r.control, r.index));
  return out;
}

// Works like RowControls for the extra targets: one pair per row, in the same positions as the
// `also` names. For item 3 of block 2 both places are filled, for item 75 only the first, and for
// a decoy row neither.
std::vector<std::array<Control*, 2>> AlsoControls(FieldIndex& fields, std::span<const OrderRow> rows) {
  std::vector<std::array<Control*, 2>> out;
  out.reserve(rows.size());
  for (const OrderRow& row : rows) {
    // The empty braces set both pointers to null; without them the unused places would hold
    // indeterminate values.
    std::array<Control*, 2> a{};
    for (std::size_t k = 0; k < 2; ++k) {
      if (!row.IsDecoy() && row.also[k] != nullptr) a[k] = &fields.ResolveDotted(row.also[k]);
    }
    out.push_back(a);
  }
  return out;
}

// Goes through FindPageControl, which answers with null for a name it can't find, instead of
// FieldIndex, whose Resolve returns a reference and so has no way to say "none". This lets one
// call gather the whole list of missing names. An empty result means that each name checked was
// found.
std::vector<std::string> MissingControls(Program& program) {
  std::vector<std::string> missing;
  auto check = [&](const std::string& window, const std::string& control, int index = -1) {
    // A null answer is the only thing that counts as missing; a control that is found costs no
    // string work beyond the lookup.
    if (FindPageControl(program, window.c_str(), control.c_str(), index) != nullptr) return;
    std::string name = window + "." + control;
    // An array member gets its index in brackets, as in "window.control(2)". The default of -1
    // adds nothing.
    if (index >= 0) name += "(" + std::to_string(index) + ")";
    // The same control can be named by several rows, as frmPage1.txtNatureOfBusiness is by items 1
    // and 35 of block 2, and is reported only once. The names keep the order in which they were
    // first met. The `return` inside the loop leaves only the lambda, so the walk goes on.
    for (const std::string& m : missing) {
      if (m == name) return;
    }
    missing.push_back(name);
  };
  // The arrays have different lengths and thus different types; taking them through the accessors
  // gives spans of one type, which a braced list needs.
  for (auto rows : {Block2Order(), Page6Order(), SpecialInstructionsOrder(), Page5Order(), Block6Order()}) {
    for (const OrderRow& r : rows) {
      // Decoy rows have to be passed over before `check`, whose parameters are std::string:
      // building one from their null names would be undefined behaviour.
      if (r.IsDecoy()) continue;
      check(r.window, r.control, r.index);
      for (const char* a : r.also) {
        if (a == nullptr) continue;
        // The extra targets are checked on their own, since a control may be named only in an
        // `also` entry. They have no index, so `check` uses its default.
        const auto [w, c] = SplitDotted(a);
        check(w, c);
      }
    }
  }
  // The grid is checked once as a control; its cells are not looked at. The location group takes
  // no part in this function, as its names are properties of clsLocation and not controls of a
  // window.
  check(kSd1Grid.window, kSd1Grid.grid);
  for (const NotesRow& n : kNotes) {
    if (n.source == NotesSource::kControl) check(n.window, n.control);
  }
  // Decoy rows were skipped above, so the controls whose contents the decoys copy are taken from
  // the scheme's own list instead.
  for (const std::string& dotted : DecoyScheme::CopiedControls()) {
    const auto [w, c] = SplitDotted(dotted.c_str());
    check(w, c);
  }
  return missing;
}

}  // namespace varno
