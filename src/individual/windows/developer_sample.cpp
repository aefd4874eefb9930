/*
 * Fills the open return with made-up values, window by window. Text, check and option values are
 * lists of Sample handed to WriteAll, which finds each control by window and name and sets it so
 * that its handlers run. Most grid cells get a number worked out from their column and row, and
 * the grid's change procedure is then called to bring dependent cells up to date.
 * GenerateSampleData asks one question, turns tracking on and runs the Fill functions in turn, so
 * the writes reach the return as a user's edits would.
 */
#include "individual/windows/developer_sample.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "individual/windows/frmSD1.h"
#include "platform/basic/errors.h"
#include "platform/basic/value.h"
#include "platform/ui/grid.h"
#include "returnfile/field_index.h"
#include "shell/program.h"
#include "shell/return_state.h"

namespace varno::individual {

using platform::Value;
using platform::ui::Grid;

namespace {

// A control of a window and the value written into it: a text, "1"/"0" for a check box,
// "True"/"False" for an option button.
struct Sample {
  // Points at a name that is not owned or copied. The lists here use string literals, which live
  // as long as the program.
  const char* control;
  // Owns its text, because some values are put together at run time, such as "Director 3".
  std::string value;
};

// Used on page 1 and again on Form 4A, so the two agree.
constexpr char kBusinessName[] = "Sample Lantern Shop";
// Shared by page 1, the extension window and Form 4A.
constexpr char kDepartmentId[] = "A12345678";
// Shared by page 1 and the extension window.
constexpr char kFederalId[] = "987654321";

// Writes each value as code does, so the control's Change or Click runs as after a user's edit.
void WriteAll(Program& program, const char* window, const std::vector<Sample>& samples) {
  // The samples are written in list order, and a control's handlers run before the next sample is
  // written. Where a handler touches another listed control, the later entry has the last word.
  for (const Sample& s : samples) ResolveField(program, window, s.control).SetDefaultValue(Value(s.value));
}

// Finds a grid by name for windows whose class is not used here. The result is a reference to the
// window's own grid, so writes to it change the page.
Grid& GridNamed(Program& program, const char* window, const char* grid) {
  // The pointer form of dynamic_cast gives null for a control of another kind, where the reference
  // form would throw std::bad_cast. That lets the next line raise the platform's own type mismatch
  // error.
  auto* found = dynamic_cast<Grid*>(&ResolveField(program, window, grid));
  if (found == nullptr) throw platform::RuntimeError(platform::kErrTypeMismatch);
  return *found;
}

// Gives plain digits with no grouping: 1000120 becomes "1000120".
std::string Number(std::int64_t n) { return std::to_string(n); }

// ---- Page 1 ----

void FillPage1Visible(Program& program) {
  // The county is written before the town, so the county box's handlers have already run when the
  // town is set. The same holds for the two business types: the chosen one is set to true before
  // the other is set to false.
  WriteAll(program, "frmPage1",
           {{"optSoleProprietorship", "True"},
            {"optGeneralPartnership", "False"},
            {"chkLocationChange", "1"},
            {"txtPhysicalPropertyAddress1", "Physical Address 1"},
            {"txtPhysicalPropertyAddress2", "Physical Address 2"},
            {"txtPhysicalPropertyCity", "North Beach"},
            {"txtPhysicalPropertyState", "Varevava"},
            {"txtPhysicalPropertyZipcode", "20714"},
            {"cboCounty", "Calvert"},
            {"cboIncorpTown", "North Beach"},
            {"cboYesNoC_TotalOriginalCostProperty", "No"},
            {"cboYesNoD_OwnLeaseUsePropertyInVarevava", "Yes"},
            {"cboYesNoF_BusinessConductedVarevava", "Yes"},
            {"mskStartDate", "01/01/2018"},
            {"mskEndDate", "12/31/2018"},
            {"cboYesNoH_FullyDepreciatedExpensedPropertyVarevava", "No"},
            {"cboYesNoPart2H_PropertyReportedReturn", "Yes"},
            {"cboYesNoI_DisposedTransferredAssets", "No"},
            {"txtNatureOfBusinessPage1", "Lamps and lanterns"},
            {"mskTotalGrossSalesPage1", "123456789"},
            {"txtNameOfBusiness", kBusinessName},
            {"txtWorkersAssociatedWithThisBusiness", "Two workers keep the shop and its workbench."},
            {"chkChangeOfAddress", "1"},
            {"txtEmailAddress", "owner@sample-lantern.example"},
            {"txtDepartmentIDNumber", kDepartmentId},
            {"txtFedEmpIDNo", kFederalId}});
}

// The officers' names, streets, cities, states and ZIP codes: placeholders naming the office.
std::vector<Sample> OfficerSamples() {
  // One row per office, holding the names of its boxes. They are spelled out because they follow
  // no single pattern: the vice president has txtVP for the name and txtVicePresidentzipcode in
  // lower case, so building them from the office would miss controls.
  struct Officer {
    const char* office;
    const char *name, *address, *city, *state, *zip;
  };
  const Officer officers[] = {{"President", "txtPresident", "txtPresidentAddress", "txtPresidentCity",
                               "txtPresidentState", "txtPresidentZipCode"},
                              {"Vice President", "txtVP", "txtVicePresidentAddress", "txtVicePresidentCity",
                               "txtVicePresidentState", "txtVicePresidentzipcode"},
                              {"Secretary", "txtSecretary", "txtSecretaryAddress", "txtSecretaryCity",
                               "txtSecretaryState", "txtSecretaryZipcode"},
                              {"Treasurer", "txtTreasurer", "txtTreasurerAddress", "txtTreasurerCity",
                               "txtTreasurerState", "txtTreasurerZipcode"}};
  // The list comes to 33 samples: 8 names and streets, 9 directors, 4 mailing fields and 12 city,
  // state and ZIP values. WriteAll writes them in this order.
  std::vector<Sample> samples;
  for (const Officer& o : officers) {
    // Made a std::string so that + joins texts; two char pointers cannot be added. The president
    // gets "President Name" and "President's Address".
    const std::string office = o.office;
    samples.push_back({o.name, office + " Name"});
    samples.push_back({o.address, office + "'s Address"});
  }
  int director = 0;
  for (const char* box :
       {"txtDirectorNames1", "txtDirectorsName", "txtDirectorsName3", "txtDirectorsNames4", "txtDirectorsName5",
        "txtDirectorsName6", "txtDirectorsName7", "txtDirectorNames8", "txtDirectorNames9"}) {
    // The count goes up before it is used, so the first box gets "Director 1" and the ninth
    // "Director 9". The number comes from the place in the list, not from the box's name:
    // txtDirectorsName has no digit and gets 2.
    samples.push_back({box, "Director " + Number(++director)});
  }
  samples.push_back({"txtMailingAddressCity", "Mailing City"});
  samples.push_back({"txtMailingAddressCountry", "Mailing Country"});
  samples.push_back({"txtMailingAddressState", "Varevava"});
  samples.push_back({"txtMailingAddressZipCode", "21401"});
  // A second pass over the same offices, so their cities, states and ZIP codes come after the
  // mailing address in the writing order.
  for (const Officer& o : officers) {
    const std::string office = o.office;
    samples.push_back({o.city, office + " City"});
    samples.push_back({o.state, office + " State"});
    samples.push_back({o.zip, "21201"});
  }
  return samples;
}

// The fields the page keeps hidden; they are saved with the return all the same.
void FillPage1Hidden(Program& program) {
  // Split into three calls for the same window, with the officers in the middle; the calls keep
  // the writing order across the pieces.
  WriteAll(program, "frmPage1",
           {{"mskDateOfIncorp", "03/15/2001"},
            {"txtStateOfIncorporation", "Varevava"},
            {"txtFedPrincBusinessCode", "453998"},
            {"txtTradeName", "Lantern Works"},
            {"chkUsePreparer", "1"},
            {"cboYesNoInVarevavaBusi", "Yes"},
            {"mskDateBegan", "04/01/2001"},
            {"txtNatureOfBusiness", "Lamp repair"},
            {"cboLeaseOwn", "No"}});
  WriteAll(program, "frmPage1", OfficerSamples());
  WriteAll(program, "frmPage1",
           {{"txtAddress1", "Mailing Address 1"}, {"txtAddress2", "Mailing Address 2"}, {"chkAmendedReturn", "1"}});
}

// ---- Page 2 ----

void FillPage2(Program& program) {
  WriteAll(program, "frmPage2",
           {{"txtRemarks1", "Remarks 1"},
            {"txtRemarks2", "Remarks 2"},
            {"txtRemarks3", "Remarks 3"},
            {"txtRemarks4", "Remarks 4"},
            {"txtRemarks5", "Remarks 5"}});
  frmPage2& page = frmPage2::Of(program);
  for (int c = 2; c <= 8; ++c) {
    // The factors keep the values of different cells apart, as the row part stays below 100:
    // column 2, row 2 gets 1000120 and column 8, row 9 gets 1000790. A value seen elsewhere can so
    // be traced back to its cell.
    for (int r = 2; r <= 9; ++r) page.grdOriginalCost.SetText(c, r, Number(1000000 + 10 * r + 100 * (c - 1)));
  }
  // One call per column and one per row recompute every total.
  for (int c = 2; c <= 8; ++c) page.grdOriginalCost_Change(c, 2);
  for (int r = 2; r <= 9; ++r) page.grdOriginalCost_Change(2, r);
  WriteAll(program, "frmPage2",
           {{"txtDescribeBGProp1", "BG Property Description 1"},
            {"txtDescribeBGProp2", "BG Property Description 2"},
            {"mskDollarAmountAverageCommercialInventory", "2222222"},
            {"mskDateOpeningCommercialInventory", "01/01/2018"},
            {"mskDollarAmountOpeningCommercialInventory", "12222222"},
            {"mskDollarAmountClosingCommercialInventory", "32222222"},
            {"mskDateClosingCommercialInventory", "12/31/2018"},
            {"mskDollarAmountAverageCostSupplies", "33333333"},
            {"mskDollarAmountAverageManfacturingRandD", "44444444"}});
  // The supporting note lives in a window of its own, so it needs a separate call with that
  // window's name.
  WriteAll(program, "frmNoteBGPropertyDescription",
           {{"txtNoteBGPropertyDescription", "BG Property supporting documentation"}});
}

// ---- Page 3 ----

void FillPage3Grids(Program& program) {
  frmPage3& page = frmPage3::Of(program);
  // Column 5 is left unwritten. Column 2, row 2 gets 2000101 and column 8, row 5 gets 2000704.
  for (int c : {2, 3, 4, 6, 7, 8}) {
    for (int r = 2; r <= 5; ++r)
      page.grdToolsMachineryEquipment.SetText(c, r, Number(2000000 + (r - 1) + 100 * (c - 1)));
  }
  // Called once the cells are in, so the procedure works on the finished figures and not on a
  // half-filled grid.
  page.grdToolsMachineryEquipment_Change(2, 2);
  // Columns 2 and 4 are filled and column 3 is left out. Column 2, row 2 gets 3001001 and column
  // 4, row 3 gets 3003002.
  for (int c : {2, 4}) {
    for (int r : {2, 3}) {
      page.grdVehiclesWithInterchangeableRegistration.SetText(c, r, Number(3000000 + (r - 1) + 1000 * (c - 1)));
    }
  }
  page.grdVehiclesWithInterchangeableRegistration_Change(2, 2);
}

void FillPage3(Program& program) {
  // The grids go first, so the fixed figures for the three total boxes below are written after the
  // grids' change procedures have run.
  FillPage3Grids(program);
  WriteAll(program, "frmPage3",
           {{"mskBookValueNonFarmingLivestock", "777777771"},
            {"mskMarketValueNonFarmingLivestock", "777777772"},
            {"mskTotalCostPropertyOwnedByBusiness", "1010101010"},
            {"mskTotalCostPropertyOwnedByOthers", "99999999"},
            {"mskTotalOtherPersonalProperty", "88888888"},
            {"txtCorpOfficerName", "Owner Name"},
            {"txtCorpOfficerAddress1", "12 Harbor Lane"},
            {"txtCorpOfficerAddress2", "Suite B"},
            {"txtCorpOfficerZipcode", "20714"},
            {"txtCorpOfficerCity", "North Beach"},
            {"txtCorpOfficerState", "Varevava"},
            {"mskCorpOfficerDate", "01/02/2019"},
            {"mskCorpOfficerPhoneNumber", "(410) 555-0101"},
            {"txtCorpOfficerEmailAddress", "owner@sample-lantern.example"},
            {"txtPreparerName", "Preparer Name"},
            {"txtPreparerAddress1", "40 Ledger Street"},
            {"txtPreparerAddress2", "Suite P"},
            {"txtPreparerMailingAddressCity", "Annapolis"},
            {"txtPreparerMailingAddressState", "Varevava"},
            {"txtPreparerMailingAddressZipCode", "12345"},
            {"mskPreparerDate", "01/01/2019"},
            {"mskPreparerPhoneNo", "(410) 555-0202"},
            {"txtPreparerEmailAddress2", "preparer@sample-ledger.example"}});
  WriteAll(program, "frmNoteToolsMachineryEquipment",
           {{"txtNoteToolsMachineryEquipment", "Question 5 support documentation"}});
  WriteAll(program, "frmNotePage5I", {{"txtNotePage5I", "Question 8 support documentation"}});
  WriteAll(program, "frmNotePage5J", {{"txtNotePage5J", "Question 9 support documentation"}});
  WriteAll(program, "frmNotePage5K", {{"txtNotePage5K", "Question 10 support documentation"}});
}

// ---- The extension window ----

void FillExtension(Program& program) {
  WriteAll(program, "frmSpecialInstructions",
           {{"txtAffidavitName", "Affidavit Name"},
            {"txtAffidavitTitle", "Affidavit Title"},
            {"txtDepartmentIDNumberDiversity", kDepartmentId},
            {"txtFedEmpIDNoDiversity", kFederalId},
            {"txtNameOfBusinessDiversity", "Name of Business"},
            {"mskAffidavitDate", "02/08/2023"}});
  // These boxes share the value "1", so the list is built from their names alone. It ticks 20
  // boxes, chkNone among them.
  std::vector<Sample> ticks;
  for (const char* box : {"chk1",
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
                          "chkOneOrMore"}) {
    ticks.push_back({box, "1"});
  }
  WriteAll(program, "frmSpecialInstructions", ticks);
}

// ---- The SD-1 page ----

void FillSd1(Program& program) {
  // Mixes ticked and unticked boxes. The "0" entries are written too, so a box left ticked from
  // before is cleared.
  WriteAll(program, "frmSD1",
           {{"chkRegisteredVehiclesSD1", "1"},
            {"chkAircraftSD1", "0"},
            {"chkOtherTypeOfPropertySD1", "1"},
            {"chkVesselsSD1", "0"},
            {"chkFarmingImplementsSD1", "1"},
            {"chkRentalHeavyEquipment", "0"},
            {"txtOtherSpecifyTypeOfProperty", "Specify Type of Property"},
            {"chkCharitableSD1", "1"},
            {"chkOtherTypeOfOrganizationSD1", "0"},
            {"chkReligiousSD1", "0"},
            {"chkVeteransSD1", "1"},
            {"txtSpecifyTypeOfOrganizationSD1", "Specify Type of Organization"},
            {"mskDateOfDisposalsSD1", "12/12/2018"},
            {"mskDateOfTransfersSD1", "11/11/2018"},
            {"txtMannerDisposalsSD1", "Sold"},
            {"txtNameOfBuyerDisposalsSD1", "Buyer Name"},
            {"txtAddressTransfersSD1", "Transfer Address"},
            {"txtCityTransfersSD1", "Transfer City"},
            {"txtStateTransfersSD1", "Varevava"},
            {"mskBeginningPeriodDate", "01/01/2018"},
            {"mskEndingPeriodDate", "12/31/2018"}});
  frmSD1& page = frmSD1::Of(program);
  for (int c = 2; c <= 9; ++c) {
    // Adds the product of column and row, so column 2, row 3 gets 4000006. Unlike on pages 2 and
    // 3, values can repeat: column 3, row 4 and column 4, row 3 both come to 4000012.
    for (int r = 3; r <= frmSD1::kRows; ++r) page.grdSD1.SetText(c, r, Number(4000000 + c * r));
  }
  // A second loop, begun when the whole grid is filled, calls the change procedure for columns 2
  // and 3 of each row from 3 on. Putting the calls in the loop above would run them on unfinished
  // rows.
  for (int r = 3; r <= frmSD1::kRows; ++r) {
    page.grdSD1_Change(2, r);
    page.grdSD1_Change(3, r);
  }
}

// ---- The supplemental questions ----

void FillSupplemental(Program& program) {
  // "20-99" workers; the second employer-obligations answer.
  WriteAll(program, "frmSupplemental",
           {{"NoOfWorkersOption3", "True"},
            {"EmployerObligationsOption2", "True"},
            {"txtEmailNeedMoreInfo", "hr@sample-lantern.example"}});
}

// ---- Forms 4A, 4B and 4C ----

// Runs a grid's change procedure for each cell of a block, as after the user edited the cell.
void RunChange(Grid& grid, std::initializer_list<int> cols, std::initializer_list<int> rows) {
  // Goes through the rows within each column, calling the change procedure directly whether or not
  // the cell was written before. Four columns and the rows 3 and 30 make 8 calls.
  for (int c : cols) {
    for (int r : rows) grid.Change(c, r);
  }
}

void FillForm4A(Program& program) {
  // The name and number of the corporation match page 1 because the same constants are used.
  WriteAll(program, "frm4A",
           {{"lblPg4ANameOfCorp", kBusinessName},
            {"lblPg4ACorpID", kDepartmentId},
            {"txtStamp", "Stamp Me"},
            {"chkUseRubberStamp", "0"},
            {"mskBeginningPeriod", "12/12/1900"},
            {"mskEndingPeriod", "12/12/2000"}});
  Grid& sheet = GridNamed(program, "frm4A", "grdBalanceSheet");
  // Rows the fill leaves alone in each column. With these 8 taken out of rows 3 to 31, 21 rows are
  // written.
  const int skipped[] = {8, 13, 16, 19, 20, 21, 24, 31};
  for (int c = 2; c <= 5; ++c) {
    for (int r = 3; r <= 31; ++r) {
      // std::find returns the end of the list when the row is not among the skipped ones, so
      // equality with the end means the row is to be written. Column 2, row 3 then gets 203.
      if (std::find(std::begin(skipped), std::end(skipped), r) == std::end(skipped))
        sheet.SetText(c, r, Number(r + 100 * c));
    }
    // Replaces what the loop has just put into row 30. Column 2 goes from 230 to 78 + 200 + 30 +
    // 200 = 508, and column 5 from 530 to 1408, so this line must stay after the loop.
    sheet.SetText(c, 30, Number(78 + 200 * (c - 1) + 30 + 100 * c));
  }
  // Runs when the four columns are complete, so the change procedure does not see the first value
  // of row 30.
  RunChange(sheet, {2, 3, 4, 5}, {3, 30});
}

void FillForm4B4C(Program& program) {
  Grid& form4b = GridNamed(program, "frm4B4C", "grdForm4B");
  for (int c = 2; c <= 4; ++c) {
    for (int r = 2; r <= 13; ++r) {
      // Row 11 is left out. Values fall by 100 from one column to the next and rise by 1 with the
      // row: column 2, row 2 gets 9802 and column 4, row 13 gets 9613.
      if (r != 11) form4b.SetText(c, r, Number(10000 - 100 * c + r));
    }
  }
  // Empties rows 2, 12 and 13 in columns 3 and 4 again after the loop has filled them; column 2
  // keeps its figures in those rows.
  for (int c : {3, 4}) {
    for (int r : {2, 12, 13}) form4b.SetText(c, r, "");
  }
  // Covers rows 2 to 13 in three columns, 36 calls, with row 11 included although nothing was
  // written there. It comes after the emptying above, so the removed figures do not count.
  RunChange(form4b, {2, 3, 4}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  // Most of these controls take "1" or "0" as check boxes do, in spite of the cbo in their names;
  // the last two take a text.
  WriteAll(program, "frm4B4C",
           {{"cboCharitable", "1"},
            {"cboEducational", "0"},
            {"cboOther", "1"},
            {"cboReligious", "0"},
            {"cboVeterans", "1"},
            {"cboVehiclesRegistered", "1"},
            {"cboAircraft", "0"},
            {"cboRentalHeavyEquipment", "1"},
            {"cboOther2", "1"},
            {"cboFarming", "0"},
            {"cboVessels", "0"},
            {"cboSpecifyTypeOfOrganization", "Specify Organization"},
            {"cboSpecifyTypeOfProperty", "Specify Property"}});
  Grid& disposal = GridNamed(program, "frm4B4C", "grdDisposal");
  for (int c = 2; c <= 5; ++c) {
    for (int r = 2; r <= 6; ++r) {
      // Uses the same formula as grdForm4B, so column 2, row 2 is 9802 in both grids and a value
      // alone does not tell them apart. Row 5 is left out.
      if (r != 5) disposal.SetText(c, r, Number(10000 - 100 * c + r));
    }
  }
  // Row 5 is included here although it was not written, which makes 20 calls for the four columns.
  RunChange(disposal, {2, 3, 4, 5}, {2, 3, 4, 5, 6});
  WriteAll(program, "frm4B4C",
           {{"mskDepreciationDate", "01/31/2005"},
            {"mskDateOfDisposal", "03/03/2003"},
            {"mskDateOfTransfer", "04/04/2004"},
            {"txtMannerDisposal", "Junked"},
            {"txtNameOfBuyer", "Buyer Name"},
            {"txtCity", "Transfer City"},
            {"txtState", "Varevava"}});
}

// ---- Status and notes ----

void FillNotes(Program& program) {
  // The notes are spread over several windows, and WriteAll takes one window at a time, hence a
  // call for each.
  WriteAll(program, "frmNoteGeneral",
           {{"mskDateReturnCompleted", "01/01/2005"},
            {"mskDateReturnFiled", "01/02/2005"},
            {"mskDateOfExtensionRequest", "01/03/2005"},
            {"txtGeneralNotes", "Some Preparation Notes"}});
  WriteAll(program, "frmDispo", {{"txtNotesDisposals", "Some Disposal Notes"}});
  WriteAll(program, "frmNotePage5VIIIB", {{"txtNotePage5VIIIB", "Some Unreported Property"}});
  WriteAll(program, "frmNotePage5VIIIC", {{"txtNotePage5VIIIC", "Some Transfer Notes"}});
  WriteAll(program, "Line14BalanceSheet", {{"txtLine14BalanceSheet", "Some Line 14 Balance Sheet Notes"}});
}

}  // namespace

void GenerateSampleData(Program& program) {
  const std::string answer = program.ui().InputBox("How many locations", "Locations", "1");
  // An empty answer, which is also what Cancel gives, ends the run before tracking is turned on or
  // a field is written. Any other answer goes on, even "0" or a word, since the text is not read
  // as a number.
  if (answer.empty()) return;
  // The answer is not used further: this edition keeps its one location.
  // The writes run as typing does: they mark the return changed and store into the location.
  TrackingScope trackingOn(program.Return(), true);
  // The tracking scope above lasts until this function returns, so it covers the steps from here
  // to the notes. An error in a step, such as a control that is not a grid, ends the run there
  // with the earlier pages already filled.
  FillPage1Visible(program);
  FillPage1Hidden(program);
  FillPage2(program);
  FillPage3(program);
  FillExtension(program);
  FillSd1(program);
  FillSupplemental(program);
  FillForm4A(program);
  FillForm4B4C(program);
  FillNotes(program);
}

}  // namespace varno::individual
