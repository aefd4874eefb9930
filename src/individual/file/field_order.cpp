/*
 * Builds the fixed sequence of values in the individual return file and answers lookups on it. The
 * Add functions feed one OrderBuilder in turn, so an item's number comes solely from its position.
 * The finished vector is kept for the life of the program; ItemAt reaches into it by pointer, and
 * MissingControls walks it to compare its names with the program's windows. Inserting, removing or
 * moving an item shifts the numbers after it, and the import table, which works with literal item
 * numbers, has to follow.
 */
#include "individual/file/field_order.h"

#include <initializer_list>

#include "individual/file/individual_decoys.h"
#include "platform/basic/errors.h"
#include "shell/clearing.h"

namespace varno::individual {

namespace {

constexpr ItemForm T = ItemForm::kText;
constexpr ItemForm N = ItemForm::kNumber;
constexpr ItemForm B = ItemForm::kBoolean;
constexpr LayoutKey A = LayoutKey::kA;
// K stands for LayoutKey::kB, not for an enumerator of its own letter.
constexpr LayoutKey K = LayoutKey::kB;

// Builds the order from runs of items; the item numbers count up as the runs are added.
class OrderBuilder {
 public:
  // The leading 0 only fills the item member; Add overwrites it with the next number, so the order
  // of names in the list decides the numbering.
  void Fields(const char* window, std::initializer_list<const char*> controls, ItemForm form) {
    for (const char* c : controls) Add({0, ItemSource::kControl, window, c, form});
  }
  // Cells column by column: each column of `cols`, rows first..last.
  void Cells(const char* window, const char* grid, std::initializer_list<int> cols, int firstRow, int lastRow) {
    // The column loop is the outer one, so consecutive items run down a column. With columns 2 to
    // 9 and rows 2 to 10 starting at item 105, cell (2,10) is item 113 and cell (3,2) is item 114.
    for (int c : cols) {
      for (int r = firstRow; r <= lastRow; ++r) Add({0, ItemSource::kGridCell, window, grid, T, c, r});
    }
  }
  void Source(ItemSource source, ItemForm form, const char* window = nullptr, const char* control = nullptr,
              int margin = 0) {
    FieldItem f{0, source, window, control, form};
    // In FieldItem, col and row stand between form and margin, so margin is set by name and the
    // cell position stays 0.
    f.margin = margin;
    Add(f);
  }
  void Decoy(DecoyKind kind, LayoutKey key, int digit, const char* sample = nullptr) {
    // The group is pushed directly, not through Add: item stays 0, which is what IsDecoy tests,
    // and the count does not move. A decoy group can therefore stand between two items without
    // renumbering them.
    FieldItem f;
    f.decoy = DecoyGroup{kind, key, digit, sample};
    order_.push_back(f);
  }
  // Moves the vector out, so this belongs after the last run; item_ is not reset.
  std::vector<FieldItem> Take() { return std::move(order_); }

 private:
  void Add(FieldItem f) {
    // Counts before storing, so the first item gets 1 and 0 stays free to mark decoy groups.
    f.item = ++item_;
    order_.push_back(f);
  }
  std::vector<FieldItem> order_;
  int item_ = 0;
};

// Items 1-33: the kind of business, its names, numbers and dates.
void AddPage1Business(OrderBuilder& b) {
  const char* p1 = "frmPage1";
  // Page 3's box is named here and again as item 244, while item 32 is page 1's box of the same
  // name. The import drops item 1 but keeps item 244, so the two entries are not interchangeable.
  b.Fields("frmPage3", {"txtNatureOfBusiness"}, T);  // 1
  b.Decoy(DecoyKind::kEntityTypes, A, 4);
  b.Fields(p1, {"optForeignStock", "optDomesticStock"}, B);  // 2-3
  b.Decoy(DecoyKind::kEntityTypes, A, 3);
  b.Fields(p1,
           {"optDomesticNonStock", "optForeignNonStock", "optForeignInsurance", "optForeignInterstate",
            "optVERUCertFamilyFarm"},
           B);  // 4-8
  b.Decoy(DecoyKind::kEntityTypes, K, 5);
  b.Fields(p1,
           {"optDomesticLimitedLiab", "optForeignLimitedLiab", "optDomesticLimitedPart", "optForeignLimitedPart",
            "optDomLimitedLiabPart", "optForeignLimLiabPart"},
           B);  // 9-14
  b.Decoy(DecoyKind::kEntityTypes, A, 2);
  b.Fields(p1, {"OptBusinessTrust", "OptRealEstateInvTrust", "OptForeignStatutoryTrust"}, B);  // 15-17
  b.Decoy(DecoyKind::kEntityTypes, K, 2);
  b.Decoy(DecoyKind::kAddressCopies, K, 3);
  b.Fields(p1, {"txtNameOfBusiness"}, T);   // 18
  // Check boxes have the number form and option buttons the Boolean form; the import accordingly
  // unchecks the amended return, item 51, with the number 0.
  b.Fields(p1, {"chkChangeOfAddress"}, N);  // 19
  b.Decoy(DecoyKind::kAddressCopies, K, 1);
  b.Fields(p1, {"txtEmailAddress"}, T);  // 20
  // The groups on both sides of items 21 and 22 name as their sample the same control as the item
  // they enclose.
  b.Decoy(DecoyKind::kDigitStrings, K, 1, "txtDepartmentIDNumber");
  b.Fields(p1, {"txtDepartmentIDNumber"}, T);  // 21
  b.Decoy(DecoyKind::kDigitStrings, K, 4, "txtDepartmentIDNumber");
  b.Decoy(DecoyKind::kDigitStrings, K, 2, "txtFedEmpIDNo");
  b.Fields(p1, {"txtFedEmpIDNo"}, T);  // 22
  b.Decoy(DecoyKind::kDigitStrings, K, 3, "txtFedEmpIDNo");
  b.Decoy(DecoyKind::kDateCopies, K, 3);
  b.Fields(p1, {"mskDateOfIncorp"}, T);  // 23
  b.Decoy(DecoyKind::kDateCopies, K, 5);
  b.Fields(p1, {"txtStateOfIncorporation", "txtFedPrincBusinessCode", "txtTradeName", "txtAddress1", "txtAddress2"},
           T);                          // 24-28
  b.Fields(p1, {"chkUsePreparer"}, N);  // 29
  b.Decoy(DecoyKind::kYesNo, K, 6);
  b.Fields(p1, {"cboYesNoInVarevavaBusi"}, T);  // 30
  b.Decoy(DecoyKind::kYesNo, K, 1);
  b.Decoy(DecoyKind::kDateCopies, K, 2);
  b.Fields(p1, {"mskDateBegan"}, T);  // 31
  b.Decoy(DecoyKind::kDateCopies, K, 7);
  b.Fields(p1, {"txtNatureOfBusiness"}, T);  // 32
  b.Decoy(DecoyKind::kYesNo, K, 3);
  b.Fields(p1, {"cboLeaseOwn"}, T);  // 33
  b.Decoy(DecoyKind::kYesNo, K, 1);
}

// Items 34-67: the officers and directors, the mailing address and the officers' cities.
void AddPage1Officers(OrderBuilder& b) {
  const char* p1 = "frmPage1";
  b.Decoy(DecoyKind::kAddressCopies, K, 3);
  b.Fields(p1,
           {"txtPresident", "txtVP", "txtSecretary", "txtTreasurer", "txtPresidentAddress", "txtVicePresidentAddress",
            "txtSecretaryAddress", "txtTreasurerAddress"},
           T);  // 34-41
  b.Decoy(DecoyKind::kAddressCopies, K, 4);
  b.Fields(p1,
           {"txtDirectorsName", "txtDirectorNames1", "txtDirectorsName3", "txtDirectorsNames4", "txtDirectorsName5",
            "txtDirectorsName6", "txtDirectorsName7", "txtDirectorNames8", "txtDirectorNames9"},
           T);                            // 42-50
  b.Fields(p1, {"chkAmendedReturn"}, N);  // 51
  b.Fields(p1,
           {"txtMailingAddressCity", "txtMailingAddressState", "txtMailingAddressZipCode", "txtMailingAddressCountry"},
           T);  // 52-55
  b.Fields(p1,
           {"txtPresidentCity", "txtPresidentState", "txtPresidentZipCode", "txtVicePresidentCity",
            "txtVicePresidentState", "txtVicePresidentzipcode", "txtSecretaryCity", "txtSecretaryState",
            "txtSecretaryZipcode", "txtTreasurerCity", "txtTreasurerState", "txtTreasurerZipcode"},
           T);  // 56-67
}

// Items 68-90: the later kinds of business, the property's place and the questions about it.
void AddPage1Property(OrderBuilder& b) {
  const char* p1 = "frmPage1";
  b.Fields(p1, {"optSoleProprietorship", "optGeneralPartnership"}, B);  // 68-69
  b.Fields(p1, {"cboSectionIIA", "cboSectionIIB"}, T);                  // 70-71
  b.Fields(p1, {"chkLocationChange"}, N);                               // 72
  b.Fields(p1,
           {"txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity",
            "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode"},
           T);                                      // 73-77
  // The import sends item 79, the town, through MapObsoleteTownName, so "Mt. Rainier" is stored as
  // "Mount Rainier - Commercial". The number 79 must stay with this control.
  b.Fields(p1, {"cboCounty", "cboIncorpTown"}, T);  // 78-79
  b.Fields(p1,
           {"cboYesNoC_TotalOriginalCostProperty", "cboYesNoD_OwnLeaseUsePropertyInVarevava",
            "cboYesNoF_BusinessConductedVarevava"},
           T);                                      // 80-82
  b.Fields(p1, {"mskStartDate", "mskEndDate"}, T);  // 83-84
  b.Fields(p1,
           {"cboYesNoH_FullyDepreciatedExpensedPropertyVarevava", "cboYesNoPart2H_PropertyReportedReturn",
            "cboYesNoI_DisposedTransferredAssets"},
           T);  // 85-87
  b.Fields(p1, {"txtNatureOfBusinessPage1", "mskTotalGrossSalesPage1", "txtWorkersAssociatedWithThisBusiness"},
           T);  // 88-90
}

void AddPage1(OrderBuilder& b) {
  AddPage1Business(b);
  AddPage1Officers(b);
  AddPage1Property(b);
}

void AddPage2(OrderBuilder& b) {
  const char* p2 = "frmPage2";
  b.Fields(p2, {"txtRemarks1", "txtRemarks2", "txtRemarks3", "txtRemarks4", "txtRemarks5"}, T);  // 91-95
  b.Fields(p2, {"txtDescribeBGProp1", "txtDescribeBGProp2"}, T);                                 // 96-97
  // The import moves values between these numbers: the closing amount, item 101, goes into the
  // opening amount, item 100, and the opening date, item 99, is worked out from item 101 when that
  // holds a date. Reordering the names would misplace them.
  b.Fields(p2,
           {"mskDollarAmountAverageCommercialInventory", "mskDateOpeningCommercialInventory",
            "mskDollarAmountOpeningCommercialInventory", "mskDollarAmountClosingCommercialInventory",
            "mskDateClosingCommercialInventory", "mskDollarAmountAverageCostSupplies",
            "mskDollarAmountAverageManfacturingRandD"},
           T);                                                      // 98-104
  // Eight columns of nine rows make 72 items. The import rolls this grid only when a single
  // PriorYearRule call covers 105 to 176 completely.
  b.Cells(p2, "grdOriginalCost", {2, 3, 4, 5, 6, 7, 8, 9}, 2, 10);  // 105-176
}

void AddPage3(OrderBuilder& b) {
  const char* p3 = "frmPage3";
  b.Fields(p3,
           {"cboYesNoFirstPersonalPropertyTaxReturn", "cboYesNoSucceedEstablishedBusiness", "txtFormerBusinessName"},
           T);  // 177-179
  // The sample remains txtDepartmentIDNumber here, although item 180 between the two groups is a
  // different control.
  b.Decoy(DecoyKind::kDigitStrings, K, 1, "txtDepartmentIDNumber");
  b.Fields(p3, {"txtFormerBusinessMDDeptID"}, T);  // 180
  b.Decoy(DecoyKind::kDigitStrings, K, 4, "txtDepartmentIDNumber");
  // A literal has no window or control to name, but it still takes up a number.
  b.Source(ItemSource::kStartingNew, T);                                    // 181
  // Column 5 is left out. The import reads columns 2 and 6 as one run of eight years, items 182 to
  // 185 followed by 194 to 197, and pairs 3 with 7 and 4 with 8 in the same way.
  b.Cells(p3, "grdToolsMachineryEquipment", {2, 3, 4, 6, 7, 8}, 2, 5);      // 182-205
  b.Cells(p3, "grdVehiclesWithInterchangeableRegistration", {2, 4}, 2, 3);  // 206-209
  b.Fields(p3,
           {"mskBookValueNonFarmingLivestock", "mskMarketValueNonFarmingLivestock",
            "mskTotalCostPropertyOwnedByBusiness", "mskTotalCostPropertyOwnedByOthers",
            "mskTotalOtherPersonalProperty"},
           T);  // 210-214
  b.Fields(p3,
           {"txtCorpOfficerName", "txtCorpOfficerAddress1", "txtCorpOfficerAddress2", "txtCorpOfficerZipcode",
            "txtCorpOfficerCity", "txtCorpOfficerState", "mskCorpOfficerDate", "mskCorpOfficerPhoneNumber",
            "txtCorpOfficerEmailAddress"},
           T);  // 215-223
  b.Fields(p3,
           {"txtPreparerName", "txtPreparerAddress1", "txtPreparerAddress2", "txtPreparerMailingAddressCity",
            "txtPreparerMailingAddressState", "txtPreparerMailingAddressZipCode", "mskPreparerDate",
            "mskPreparerPhoneNo", "txtPreparerEmailAddress2"},
           T);                                                                        // 224-232
  b.Fields("frmNoteToolsMachineryEquipment", {"txtNoteToolsMachineryEquipment"}, T);  // 233
  b.Fields("frmNotePage5I", {"txtNotePage5I"}, T);                                    // 234
  b.Fields("frmNotePage5J", {"txtNotePage5J"}, T);                                    // 235
  b.Fields("frmNotePage5K", {"txtNotePage5K"}, T);                                    // 236
  b.Fields(p3,
           {"txtFormerBusinessAddress1", "txtFormerBusinessAddress2", "txtFormerBusinessCity", "txtFormerBusinessState",
            "txtFormerBusinessZipCode", "cboYesNoBusinessConductedInVarevava"},
           T);  // 237-242
  b.Fields(p3,
           {"mskDateBegan", "txtNatureOfBusiness", "mskBusinessFiscalYearStart", "mskBusinessFiscalYearEnd",
            "mskTotalGrossSales"},
           T);  // 243-247
  b.Fields(p3,
           {"txtExplanation1", "txtExplanation2", "txtOtherBusinessName", "txtOtherBusinessMDDeptID",
            "txtOtherBusinessAddress1", "txtOtherBusinessAddress2", "txtOtherBusinessCity", "txtOtherBusinessState",
            "txtOtherBusinessZipCode"},
           T);                                                                    // 248-256
  b.Fields("frmNoteBGPropertyDescription", {"txtNoteBGPropertyDescription"}, T);  // 257
}

void AddSharedWindows(OrderBuilder& b) {
  const char* si = "frmSpecialInstructions";
  b.Fields(si,
           {"txtAffidavitName", "txtAffidavitTitle", "txtDepartmentIDNumberDiversity", "txtFedEmpIDNoDiversity",
            "txtNameOfBusinessDiversity", "mskAffidavitDate"},
           T);  // 258-263
  b.Fields(si, {"chk1", "chk2", "chk3", "chk4", "chk5", "chk6", "chk7", "chk8", "chk9", "chk10", "chk11", "chk12"},
           N);  // 264-275
  b.Fields(si,
           {"chkAlaska", "chkAsianPacific", "chkBlack", "chkHispanic", "chkNativeAmerican", "chkNativeHawaiian",
            "chkNone", "chkOneOrMore"},
           N);  // 276-283
  const char* sd = "frmSD1";
  b.Fields(sd, {"txtOtherSpecifyTypeOfProperty"}, T);  // 284
  b.Fields(sd,
           {"chkRegisteredVehiclesSD1", "chkAircraftSD1", "chkOtherTypeOfPropertySD1", "chkVesselsSD1",
            "chkFarmingImplementsSD1", "chkRentalHeavyEquipment"},
           N);                                           // 285-290
  b.Fields(sd, {"txtSpecifyTypeOfOrganizationSD1"}, T);  // 291
  b.Fields(sd, {"chkCharitableSD1", "chkOtherTypeOfOrganizationSD1", "chkReligiousSD1", "chkVeteransSD1"},
           N);  // 292-295
  // The last two names must stay items 303 and 304: the import derives both from the old ending
  // date, moving 304 on a year and setting 303 to the day after it.
  b.Fields(sd,
           {"txtMannerDisposalsSD1", "txtNameOfBuyerDisposalsSD1", "txtAddressTransfersSD1", "txtCityTransfersSD1",
            "txtStateTransfersSD1", "mskDateOfDisposalsSD1", "mskDateOfTransfersSD1", "mskBeginningPeriodDate",
            "mskEndingPeriodDate"},
           T);                                                     // 296-304
  // Ten columns of twelve rows make 120 items: cell (2,3) is 305, (10,3) is 401 and (11,14) is
  // 424. The import copies columns 10 and 11 into 2 and 3.
  b.Cells(sd, "grdSD1", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 3, 14);  // 305-424
  b.Fields("frmNotePage5VIIIB", {"txtNotePage5VIIIB"}, T);         // 425
  b.Fields("frmNotePage5VIIIC", {"txtNotePage5VIIIC"}, T);         // 426
  // The import drops the three dates, items 427 to 429, and keeps the notes, item 430.
  b.Fields("frmNoteGeneral",
           {"mskDateOfExtensionRequest", "mskDateReturnCompleted", "mskDateReturnFiled", "txtGeneralNotes"},
           T);  // 427-430
}

void AddClockAndLetters(OrderBuilder& b) {
  // MissingControls checks only control and grid-cell sources, so a misspelt window or control
  // name in this function goes unreported.
  b.Source(ItemSource::kClockCaption, T, "mdiMain", "lblClockTime");                            // 431
  b.Source(ItemSource::kBillingsCaption, T, "mdiMain", "lblBillings");                          // 432
  b.Source(ItemSource::kClockTime, N);                                                          // 433
  b.Source(ItemSource::kPreparerLetter, T, "frmedit", "PreparerLetter");                        // 434
  // Each pass adds one item with a null control; m alone tells them apart, from 435 for left to
  // 438 for bottom. DescribeItem uses it as an array index, so it must stay within 0 to 3.
  for (int m = 0; m < 4; ++m) b.Source(ItemSource::kPreparerMargin, N, "frmedit", nullptr, m);  // 435-438
  b.Source(ItemSource::kBillingLetter, T, "frmedit", "BillingLetter");                          // 439
  for (int m = 0; m < 4; ++m) b.Source(ItemSource::kBillingMargin, N, "frmedit", nullptr, m);   // 440-443
  b.Source(ItemSource::kEditorRtf, T, "frmedit", "RichTextBox1");                               // 444
  b.Source(ItemSource::kPlainLetter, T, "frmPreparerLetter", "txtSetupBody1");                  // 445
  b.Source(ItemSource::kPlainLetter, T, "frmBillingLetter", "txtSetupBody1");                   // 446
}

void AddSupplemental(OrderBuilder& b) {
  const char* su = "frmSupplemental";
  // Seven, six and one items bring the count to 460, which must equal kFieldItems.
  b.Fields(su,
           {"NoOfWorkersOption0", "NoOfWorkersOption1", "NoOfWorkersOption2", "NoOfWorkersOption3",
            "NoOfWorkersOption4", "NoOfWorkersOption5", "NoOfWorkersOption6"},
           B);  // 447-453
  b.Fields(su,
           {"EmployerObligationsOption1", "EmployerObligationsOption2", "EmployerObligationsOption3",
            "EmployerObligationsOption4", "EmployerObligationsOption5", "EmployerObligationsOption6"},
           B);                                // 454-459
  b.Fields(su, {"txtEmailNeedMoreInfo"}, T);  // 460
}

std::vector<FieldItem> BuildOrder() {
  OrderBuilder b;
  // Each function continues where the one before stopped: page 2 at 91, page 3 at 177, the shared
  // windows at 258, the clock at 431, the supplemental window at 447. Swapping two calls would
  // still compile but would renumber both runs.
  AddPage1(b);
  AddPage2(b);
  AddPage3(b);
  AddSharedWindows(b);
  AddClockAndLetters(b);
  AddSupplemental(b);
  return b.Take();
}

}  // namespace

const std::vector<FieldItem>& FieldOrder() {
  // Built on the first call; later calls return the same object, so references and pointers into
  // it stay valid.
  static const std::vector<FieldItem> order = BuildOrder();
  return order;
}

const FieldItem& ItemAt(int n) {
  static const std::vector<const FieldItem*> byNumber = [] {
    // One extra slot lets the item number serve as the index, with slot 0 left null. The size
    // relies on kFieldItems: more items than that would be written past the end, and fewer would
    // leave null slots to be dereferenced.
    std::vector<const FieldItem*> v(kFieldItems + 1, nullptr);
    for (const FieldItem& f : FieldOrder()) {
      // f is a reference into the static order, not a copy, so its address can be kept.
      if (!f.IsDecoy()) v[static_cast<std::size_t>(f.item)] = &f;
    }
    return v;
  }();
  // Numbers 0 and 461 raise the subscript error; the test has to come before the table is indexed.
  if (n < 1 || n > kFieldItems) throw platform::RuntimeError(platform::kErrSubscript);
  return *byNumber[static_cast<std::size_t>(n)];
}

std::string DescribeItem(const FieldItem& f) {
  // Pass items only: a decoy group has the default source kControl with null window and control,
  // from which no string can be built.
  switch (f.source) {
    case ItemSource::kControl: return std::string(f.window) + "." + f.control;
    case ItemSource::kGridCell:
      // Item 105 gives "frmPage2.grdOriginalCost(2,2)", column before row.
      return std::string(f.window) + "." + f.control + "(" + std::to_string(f.col) + "," + std::to_string(f.row) + ")";
    case ItemSource::kStartingNew: return "\"Starting New\"";
    case ItemSource::kClockCaption: return "mdiMain.lblClockTime";
    case ItemSource::kBillingsCaption: return "mdiMain.lblBillings";
    case ItemSource::kClockTime: return "billing clock total";
    case ItemSource::kPreparerLetter: return "frmedit.PreparerLetter";
    case ItemSource::kBillingLetter: return "frmedit.BillingLetter";
    case ItemSource::kPreparerMargin:
    case ItemSource::kBillingMargin: {
      // The names must keep the order of the margin codes: item 443, a billing margin with code 3,
      // gives "frmedit.BillingBottomMargin".
      static const char* names[] = {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin"};
      return std::string("frmedit.") + (f.source == ItemSource::kPreparerMargin ? "Preparer" : "Billing") +
             names[f.margin];
    }
    case ItemSource::kEditorRtf: return "frmedit.RichTextBox1";
    case ItemSource::kPlainLetter: return std::string(f.window) + "." + f.control;
  }
  // Reached only if source holds a value outside the enumerators, as each of them returns above.
  return "";
}

std::vector<std::string> MissingControls(Program& program) {
  std::vector<std::string> missing;
  auto check = [&](const std::string& dotted) {
    const auto [w, c] = SplitDotted(dotted.c_str());
    if (FindPageControl(program, w.c_str(), c.c_str()) != nullptr) return;
    // A missing grid comes up once per cell, 120 times for grdSD1, but is listed once. The list
    // keeps the order in which names were first found missing.
    for (const std::string& m : missing) {
      if (m == dotted) return;
    }
    missing.push_back(dotted);
  };
  for (const FieldItem& f : FieldOrder()) {
    // Decoy groups have no window or control of their own; the controls they copy are checked
    // after this loop.
    if (f.IsDecoy()) continue;
    if (f.source == ItemSource::kControl || f.source == ItemSource::kGridCell) {
      check(std::string(f.window) + "." + f.control);
    }
  }
  // These names go through the same check, so a control already reported as an item is not listed
  // again.
  for (const std::string& dotted : IndividualDecoyScheme::CopiedControls()) check(dotted);
  return missing;
}

}  // namespace varno::individual
