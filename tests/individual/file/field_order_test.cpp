// The individual return file's field order, checked against the order as the file's layout lists
// it: every item's window and control (or cell), its kind, and the decoy groups between them.
#include "individual/file/field_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "individual/file/individual_file_fixture.h"

namespace varno::individual::filetest {
namespace {

// The layout as a list of runs, transcribed row by row: the items a run names, in file order.
struct Expected {
  // Add appends to both lists together, so they stay equally long and index n - 1 holds the name
  // and the kind of item n.
  std::vector<std::string> names;  // "window.control", "window.grid(col,row)" or a source's name
  std::vector<char> kinds;         // 'T' text, 'O' option, 'C' check, 'N' number
  // The order of the list is the order in the file. One kind holds for the whole run, so a run has
  // to be split wherever the kind changes.
  void Run(const std::string& window, std::initializer_list<const char*> controls, char kind) {
    for (const char* c : controls) Add(window + "." + c, kind);
  }
  // Walks column by column, with the rows inside, and both r1 and r2 are included. Columns {2, 4}
  // with rows 2 to 3 give (2,2), (2,3), (4,2), (4,3). Swapping the loops would keep the count but
  // put the cells at the wrong item numbers.
  void Cells(const std::string& window, const std::string& grid, std::initializer_list<int> cols, int r1, int r2) {
    const std::string prefix = window + "." + grid + "(";
    for (int c : cols) {
      for (int r = r1; r <= r2; ++r) {
        // The text must match what DescribeItem gives for a cell, character for character: column
        // first, a comma without a blank, then the row. Cells are always text.
        Add(std::string(prefix).append(std::to_string(c)).append(",").append(std::to_string(r)).append(")"), 'T');
      }
    }
  }
  void Add(const std::string& name, char kind) {
    names.push_back(name);
    kinds.push_back(kind);
  }
};

// The layout's items 1-104: the business, its people and its first location.
void AddBusinessItems(Expected& e) {
  // Item numbers come from the order of the calls alone. The numbers at the line ends are for the
  // reader and are not checked, so a name added or dropped here shifts all the items after it.
  e.Run("frmPage3", {"txtNatureOfBusiness"}, 'T');                  // 1
  // The option runs up to item 17 share one kind and could stand in one call. They are split after
  // 3, 8, 14 and 17, which are places where decoy groups follow in the table further down.
  e.Run("frmPage1", {"optForeignStock", "optDomesticStock"}, 'O');  // 2-3
  e.Run("frmPage1",
        {"optDomesticNonStock", "optForeignNonStock", "optForeignInsurance", "optForeignInterstate",
         "optVERUCertFamilyFarm"},
        'O');  // 4-8
  e.Run("frmPage1",
        {"optDomesticLimitedLiab", "optForeignLimitedLiab", "optDomesticLimitedPart", "optForeignLimitedPart",
         "optDomLimitedLiabPart", "optForeignLimLiabPart"},
        'O');                                                                                                // 9-14
  e.Run("frmPage1", {"OptBusinessTrust", "OptRealEstateInvTrust", "OptForeignStatutoryTrust"}, 'O');         // 15-17
  e.Run("frmPage1", {"txtNameOfBusiness"}, 'T');                                                             // 18
  e.Run("frmPage1", {"chkChangeOfAddress"}, 'C');                                                            // 19
  // Masked boxes such as mskDateOfIncorp count as text too. Breaks between decoy groups also fall
  // inside this run, after items 20, 21 and 22, so its order matters for both tests.
  e.Run("frmPage1", {"txtEmailAddress", "txtDepartmentIDNumber", "txtFedEmpIDNo", "mskDateOfIncorp"}, 'T');  // 20-23
  e.Run("frmPage1",
        {"txtStateOfIncorporation", "txtFedPrincBusinessCode", "txtTradeName", "txtAddress1", "txtAddress2"},
        'T');                                                                                                // 24-28
  e.Run("frmPage1", {"chkUsePreparer"}, 'C');                                                                // 29
  // Combo boxes are expected as text, like the plain boxes around them.
  e.Run("frmPage1", {"cboYesNoInVarevavaBusi", "mskDateBegan", "txtNatureOfBusiness", "cboLeaseOwn"}, 'T');  // 30-33
  // The four names come first (34-37) and then the four addresses (38-41). The cities, states and
  // zip codes follow later, at 56-67, and there they go person by person.
  e.Run("frmPage1",
        {"txtPresident", "txtVP", "txtSecretary", "txtTreasurer", "txtPresidentAddress", "txtVicePresidentAddress",
         "txtSecretaryAddress", "txtTreasurerAddress"},
        'T');  // 34-41
  // The nine names follow no single spelling: Names1, Name3, Names4, Names8. They are control
  // names and are compared letter by letter, so making them uniform here would fail the test.
  e.Run("frmPage1",
        {"txtDirectorsName", "txtDirectorNames1", "txtDirectorsName3", "txtDirectorsNames4", "txtDirectorsName5",
         "txtDirectorsName6", "txtDirectorsName7", "txtDirectorNames8", "txtDirectorNames9"},
        'T');                                    // 42-50
  e.Run("frmPage1", {"chkAmendedReturn"}, 'C');  // 51
  e.Run("frmPage1",
        {"txtMailingAddressCity", "txtMailingAddressState", "txtMailingAddressZipCode", "txtMailingAddressCountry"},
        'T');  // 52-55
  e.Run("frmPage1",
        {"txtPresidentCity", "txtPresidentState", "txtPresidentZipCode", "txtVicePresidentCity",
         "txtVicePresidentState", "txtVicePresidentzipcode", "txtSecretaryCity", "txtSecretaryState",
         "txtSecretaryZipcode", "txtTreasurerCity", "txtTreasurerState", "txtTreasurerZipcode"},
        'T');                                                                  // 56-67
  // These two options stand far from the other business types, which are items 2 to 17.
  e.Run("frmPage1", {"optSoleProprietorship", "optGeneralPartnership"}, 'O');  // 68-69
  e.Run("frmPage1", {"cboSectionIIA", "cboSectionIIB"}, 'T');                  // 70-71
  e.Run("frmPage1", {"chkLocationChange"}, 'C');                               // 72
  e.Run("frmPage1",
        {"txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity",
         "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode", "cboCounty", "cboIncorpTown",
         "cboYesNoC_TotalOriginalCostProperty", "cboYesNoD_OwnLeaseUsePropertyInVarevava",
         "cboYesNoF_BusinessConductedVarevava", "mskStartDate", "mskEndDate",
         "cboYesNoH_FullyDepreciatedExpensedPropertyVarevava", "cboYesNoPart2H_PropertyReportedReturn",
         "cboYesNoI_DisposedTransferredAssets", "txtNatureOfBusinessPage1", "mskTotalGrossSalesPage1",
         "txtWorkersAssociatedWithThisBusiness"},
        'T');  // 73-90
  // The opening inventory has its date before its amount, while the closing inventory has the
  // amount before the date.
  e.Run("frmPage2",
        {"txtRemarks1", "txtRemarks2", "txtRemarks3", "txtRemarks4", "txtRemarks5", "txtDescribeBGProp1",
         "txtDescribeBGProp2", "mskDollarAmountAverageCommercialInventory", "mskDateOpeningCommercialInventory",
         "mskDollarAmountOpeningCommercialInventory", "mskDollarAmountClosingCommercialInventory",
         "mskDateClosingCommercialInventory", "mskDollarAmountAverageCostSupplies",
         "mskDollarAmountAverageManfacturingRandD"},
        'T');  // 91-104
}

// Items 105-257: the location's grids, the officer's and preparer's blocks and the former and other
// business.
void AddLocationItems(Expected& e) {
  // Eight columns of nine rows make 72 items, from 105 to 176. Column 2 takes 105 to 113, so cell
  // (3,2) is item 114.
  e.Cells("frmPage2", "grdOriginalCost", {2, 3, 4, 5, 6, 7, 8, 9}, 2, 10);  // 105-176
  e.Run("frmPage3",
        {"cboYesNoFirstPersonalPropertyTaxReturn", "cboYesNoSucceedEstablishedBusiness", "txtFormerBusinessName",
         "txtFormerBusinessMDDeptID"},
        'T');                                                                       // 177-180
  // This item is named after its source and belongs to no window, so it goes through Add directly;
  // Run would put a window name in front. The quotes are part of the name.
  e.Add("\"Starting New\"", 'T');                                                   // 181
  // Column 5 is left out. The six columns of four rows make 24 items, and cell (6,2) comes right
  // after (4,5), as item 194.
  e.Cells("frmPage3", "grdToolsMachineryEquipment", {2, 3, 4, 6, 7, 8}, 2, 5);      // 182-205
  e.Cells("frmPage3", "grdVehiclesWithInterchangeableRegistration", {2, 4}, 2, 3);  // 206-209
  // The two address blocks differ in order: the officer's zip code comes before the city and
  // state, the preparer's after them.
  e.Run("frmPage3",
        {"mskBookValueNonFarmingLivestock",
         "mskMarketValueNonFarmingLivestock",
         "mskTotalCostPropertyOwnedByBusiness",
         "mskTotalCostPropertyOwnedByOthers",
         "mskTotalOtherPersonalProperty",
         "txtCorpOfficerName",
         "txtCorpOfficerAddress1",
         "txtCorpOfficerAddress2",
         "txtCorpOfficerZipcode",
         "txtCorpOfficerCity",
         "txtCorpOfficerState",
         "mskCorpOfficerDate",
         "mskCorpOfficerPhoneNumber",
         "txtCorpOfficerEmailAddress",
         "txtPreparerName",
         "txtPreparerAddress1",
         "txtPreparerAddress2",
         "txtPreparerMailingAddressCity",
         "txtPreparerMailingAddressState",
         "txtPreparerMailingAddressZipCode",
         "mskPreparerDate",
         "mskPreparerPhoneNo",
         "txtPreparerEmailAddress2"},
        'T');                                                                        // 210-232
  // The four notes each have a window of their own, so each needs a call of its own.
  e.Run("frmNoteToolsMachineryEquipment", {"txtNoteToolsMachineryEquipment"}, 'T');  // 233
  e.Run("frmNotePage5I", {"txtNotePage5I"}, 'T');
  e.Run("frmNotePage5J", {"txtNotePage5J"}, 'T');
  e.Run("frmNotePage5K", {"txtNotePage5K"}, 'T');  // 236
  // Some of these names also exist on frmPage1, and the window in front tells them apart:
  // frmPage1.mskDateBegan is item 31, frmPage3.mskDateBegan is 243. The box
  // frmPage3.txtNatureOfBusiness stands in the file twice, as item 1 and again here as item 244.
  e.Run("frmPage3",
        {"txtFormerBusinessAddress1",
         "txtFormerBusinessAddress2",
         "txtFormerBusinessCity",
         "txtFormerBusinessState",
         "txtFormerBusinessZipCode",
         "cboYesNoBusinessConductedInVarevava",
         "mskDateBegan",
         "txtNatureOfBusiness",
         "mskBusinessFiscalYearStart",
         "mskBusinessFiscalYearEnd",
         "mskTotalGrossSales",
         "txtExplanation1",
         "txtExplanation2",
         "txtOtherBusinessName",
         "txtOtherBusinessMDDeptID",
         "txtOtherBusinessAddress1",
         "txtOtherBusinessAddress2",
         "txtOtherBusinessCity",
         "txtOtherBusinessState",
         "txtOtherBusinessZipCode"},
        'T');                                                                    // 237-256
  e.Run("frmNoteBGPropertyDescription", {"txtNoteBGPropertyDescription"}, 'T');  // 257
}

// Items 258 to the end: the diversity affidavit, the SD-1 page, the notes, the letters and the
// supplemental questions.
void AddClosingItems(Expected& e) {
  e.Run("frmSpecialInstructions",
        {"txtAffidavitName", "txtAffidavitTitle", "txtDepartmentIDNumberDiversity", "txtFedEmpIDNoDiversity",
         "txtNameOfBusinessDiversity", "mskAffidavitDate"},
        'T');  // 258-263
  // Twelve numbered boxes (264-275) and then eight named ones (276-283). The named ones are in
  // alphabetical order here, but other runs are not, so the order cannot be derived from the
  // names.
  e.Run("frmSpecialInstructions",
        {"chk1",
         "chk2",
         "chk3",
         "chk4",
         "chk5",
         "chk6",
         "chk7",
         "chk8",
         "chk9",
         "chk10",
         "chk11",
         "chk12",
         "chkAlaska",
         "chkAsianPacific",
         "chkBlack",
         "chkHispanic",
         "chkNativeAmerican",
         "chkNativeHawaiian",
         "chkNone",
         "chkOneOrMore"},
        'C');                                               // 264-283
  // Text boxes stand between the check boxes of this window, at 284 and 291, which is why the
  // check boxes come in two runs.
  e.Run("frmSD1", {"txtOtherSpecifyTypeOfProperty"}, 'T');  // 284
  e.Run("frmSD1",
        {"chkRegisteredVehiclesSD1", "chkAircraftSD1", "chkOtherTypeOfPropertySD1", "chkVesselsSD1",
         "chkFarmingImplementsSD1", "chkRentalHeavyEquipment"},
        'C');                                                 // 285-290
  e.Run("frmSD1", {"txtSpecifyTypeOfOrganizationSD1"}, 'T');  // 291
  e.Run("frmSD1", {"chkCharitableSD1", "chkOtherTypeOfOrganizationSD1", "chkReligiousSD1", "chkVeteransSD1"},
        'C');  // 292-295
  e.Run("frmSD1",
        {"txtMannerDisposalsSD1", "txtNameOfBuyerDisposalsSD1", "txtAddressTransfersSD1", "txtCityTransfersSD1",
         "txtStateTransfersSD1", "mskDateOfDisposalsSD1", "mskDateOfTransfersSD1", "mskBeginningPeriodDate",
         "mskEndingPeriodDate"},
        'T');                                                            // 296-304
  // Ten columns of twelve rows make 120 items, the longest block of the file. Column 2 takes 305
  // to 316, so cell (3,3) is item 317. The rows start at 3 here, not at 2 as in the other grids.
  e.Cells("frmSD1", "grdSD1", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 3, 14);  // 305-424
  e.Run("frmNotePage5VIIIB", {"txtNotePage5VIIIB"}, 'T');
  e.Run("frmNotePage5VIIIC", {"txtNotePage5VIIIC"}, 'T');
  e.Run("frmNoteGeneral",
        {"mskDateOfExtensionRequest", "mskDateReturnCompleted", "mskDateReturnFiled", "txtGeneralNotes"},
        'T');  // 427-430
  // The two labels of the main window are items 431 and 432 and count as text, although the clock
  // total right after them is a number.
  e.Add("mdiMain.lblClockTime", 'T');
  e.Add("mdiMain.lblBillings", 'T');
  e.Add("billing clock total", 'N');  // 433
  e.Add("frmedit.PreparerLetter", 'T');
  // Each letter is followed by its four margins in the order left, right, top, bottom: 435-438 for
  // the preparer's letter at 434, and 440-443 for the billing letter at 439.
  for (const char* m : {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin"})
    e.Add(std::string("frmedit.Preparer") + m, 'N');
  e.Add("frmedit.BillingLetter", 'T');
  for (const char* m : {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin"})
    e.Add(std::string("frmedit.Billing") + m, 'N');
  e.Add("frmedit.RichTextBox1", 'T');  // 444
  e.Add("frmPreparerLetter.txtSetupBody1", 'T');
  e.Add("frmBillingLetter.txtSetupBody1", 'T');  // 446
  // The worker options count from 0 to 6 and the obligation options from 1 to 6, which makes 13
  // items.
  e.Run("frmSupplemental",
        {"NoOfWorkersOption0", "NoOfWorkersOption1", "NoOfWorkersOption2", "NoOfWorkersOption3", "NoOfWorkersOption4",
         "NoOfWorkersOption5", "NoOfWorkersOption6", "EmployerObligationsOption1", "EmployerObligationsOption2",
         "EmployerObligationsOption3", "EmployerObligationsOption4", "EmployerObligationsOption5",
         "EmployerObligationsOption6"},
        'O');                                               // 447-459
  // The list ends here with 460 names, and kFieldItems has to equal that number.
  e.Run("frmSupplemental", {"txtEmailNeedMoreInfo"}, 'T');  // 460
}

// The three parts must be called in this order, because a name's place in the list is its item
// number.
Expected TheLayout() {
  Expected e;
  AddBusinessItems(e);
  AddLocationItems(e);
  AddClosingItems(e);
  return e;
}

// Turns an item of the order into the letter used in the expected list. The source is looked at
// before the form, because the form kNumber stands for check boxes: a clock total or margin with
// that form would otherwise come out as 'C'.
char KindOf(const FieldItem& f) {
  if (f.source == ItemSource::kClockTime || f.source == ItemSource::kPreparerMargin ||
      f.source == ItemSource::kBillingMargin) {
    return 'N';
  }
  switch (f.form) {
    case ItemForm::kBoolean: return 'O';
    case ItemForm::kNumber: return 'C';
    // Any form other than kBoolean and kNumber counts as text.
    default: return 'T';
  }
}

TEST(IndividualFieldOrder, EveryItemStandsWhereTheLayoutPutsIt) {
  const Expected e = TheLayout();
  // Stops the test on a wrong count, since the loop below would otherwise index past the end of
  // the expected names.
  ASSERT_EQ(e.names.size(), static_cast<std::size_t>(kFieldItems));
  for (int n = 1; n <= kFieldItems; ++n) {
    const FieldItem& f = ItemAt(n);
    // An item carries its own number, which must agree with the place at which ItemAt finds it.
    EXPECT_EQ(f.item, n);
    EXPECT_EQ(DescribeItem(f), e.names[static_cast<std::size_t>(n - 1)]) << "item " << n;
    EXPECT_EQ(KindOf(f), e.kinds[static_cast<std::size_t>(n - 1)]) << "item " << n;
  }
}

// The decoy groups as the layout places them: the item they follow, the writer, the key and the
// digit position (and the sample of the digit strings).
struct ExpectedDecoy {
  // Number of the last real item before the group. Several groups can share it, and then their
  // order in the list decides.
  int after;
  DecoyKind kind;
  LayoutKey key;
  // A position within the key, not the value of the digit there.
  int digit;
  // Set for the digit strings and null for the other kinds.
  const char* sample;
};

TEST(IndividualFieldOrder, DecoyGroupsStandBetweenTheItemsTheLayoutNames) {
  using K = DecoyKind;
  constexpr LayoutKey A = LayoutKey::kA;
  constexpr LayoutKey B = LayoutKey::kB;
  // clang-format off
  const std::vector<ExpectedDecoy> expected = {
      {1, K::kEntityTypes, A, 4, nullptr},   {3, K::kEntityTypes, A, 3, nullptr},
      {8, K::kEntityTypes, B, 5, nullptr},   {14, K::kEntityTypes, A, 2, nullptr},
      {17, K::kEntityTypes, B, 2, nullptr},  {17, K::kAddressCopies, B, 3, nullptr},
      {19, K::kAddressCopies, B, 1, nullptr}, {20, K::kDigitStrings, B, 1, "txtDepartmentIDNumber"},
      {21, K::kDigitStrings, B, 4, "txtDepartmentIDNumber"}, {21, K::kDigitStrings, B, 2, "txtFedEmpIDNo"},
      {22, K::kDigitStrings, B, 3, "txtFedEmpIDNo"}, {22, K::kDateCopies, B, 3, nullptr},
      {23, K::kDateCopies, B, 5, nullptr},   {29, K::kYesNo, B, 6, nullptr},
      {30, K::kYesNo, B, 1, nullptr},        {30, K::kDateCopies, B, 2, nullptr},
      {31, K::kDateCopies, B, 7, nullptr},   {32, K::kYesNo, B, 3, nullptr},
      {33, K::kYesNo, B, 1, nullptr},        {33, K::kAddressCopies, B, 3, nullptr},
      {41, K::kAddressCopies, B, 4, nullptr}, {179, K::kDigitStrings, B, 1, "txtDepartmentIDNumber"},
      {180, K::kDigitStrings, B, 4, "txtDepartmentIDNumber"},
  };
  // clang-format on
  std::vector<ExpectedDecoy> actual;
  // Stays 0 until the first real item, so a group at the very start of the order would be reported
  // as following item 0.
  int last = 0;
  for (const FieldItem& f : FieldOrder()) {
    // Real items just move the position forward, and a decoy group takes the position reached so
    // far. After item 17 the order holds two groups, and both are recorded with 17, entity types
    // first and address copies second.
    if (!f.IsDecoy()) {
      last = f.item;
      continue;
    }
    actual.push_back({last, f.decoy.kind, f.decoy.key, f.decoy.digit, f.decoy.sample});
  }
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The checks inside the loop do not say which group they belong to; the trace adds its number,
    // counted from 1.
    SCOPED_TRACE("decoy group " + std::to_string(i + 1));
    EXPECT_EQ(actual[i].after, expected[i].after);
    EXPECT_EQ(actual[i].kind, expected[i].kind);
    EXPECT_EQ(actual[i].key, expected[i].key);
    EXPECT_EQ(actual[i].digit, expected[i].digit);
    // A null sample is turned into an empty string first, because building a string from a null
    // pointer is undefined. Comparing the bare pointers would compare addresses, not texts.
    EXPECT_EQ(std::string(actual[i].sample ? actual[i].sample : ""),
              std::string(expected[i].sample ? expected[i].sample : ""));
  }
}

TEST_F(IndividualFileTest, EveryControlOfTheOrderAndOfTheDecoyCopiesExists) {
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // names of the controls that were not found.
  EXPECT_EQ(individual::MissingControls(p()), std::vector<std::string>{});
}

}  // namespace
}  // namespace varno::individual::filetest
