#include "corporate/developer_sample.h"

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corporate/locations_menu.h"
#include "corporate/windows/frm4A.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage4.h"
#include "corporate/windows/signature_block.h"
#include "platform/basic/errors.h"
#include "platform/ui/grid.h"
#include "returnfile/field_index.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/return_state.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using platform::Value;
using platform::ui::Grid;

namespace {

// A control of a window (or a property of a location) and the value the sample data writes into
// it: a text, "1"/"0" for a check box, "True"/"False" for an option button.
struct Sample {
  std::string control;
  std::string value;
};

// The county and town of the sample locations and of page 2's hidden location.
constexpr const char* kSampleCounty = "MONTGOMERY";
constexpr const char* kSampleTown = "Gaithersburg";

// Dates of the year before the tax year: "mm/dd" followed by that year.
std::string PriorYearDate(const char* monthDay) { return std::string(monthDay) + "/" + PriorYearText(); }

// Dates of the tax year: "mm/dd" followed by the year.
std::string YearDate(const char* monthDay) { return std::string(monthDay) + "/" + YearText(); }

// The highest position a location can have (location indexes are 16-bit).
constexpr int kMaxLocationIndex = 32767;

std::string Number(std::int64_t n) { return std::to_string(n); }

// ---- Writing controls by name ----

// Writes each value as code does: the control's Change or Click runs, as after a user's edit.
void WriteAll(Program& program, const char* window, const std::vector<Sample>& samples) {
  for (const Sample& s : samples) ResolveField(program, window, s.control.c_str()).SetDefaultValue(Value(s.value));
}

std::string ReadText(Program& program, const char* window, const char* control) {
  return ResolveField(program, window, control).DefaultValue().ToText();
}

Grid& GridNamed(Program& program, const char* window, const char* grid) {
  auto* found = dynamic_cast<Grid*>(&ResolveField(program, window, grid));
  if (found == nullptr) throw platform::RuntimeError(platform::kErrTypeMismatch);
  return *found;
}

// Runs a grid's change routine for each cell of a block, column by column, as the grid runs it
// after the user edited the cell: it rebuilds the totals that depend on the cell.
void RunChangeRoutine(Grid& grid, int firstCol, int lastCol, std::initializer_list<int> rows) {
  for (int c = firstCol; c <= lastCol; ++c) {
    for (int r : rows) grid.Change(c, r);
  }
}

// ---- Return-level pages ----

// A signature block (an officer's or a preparer's nine fields) under the names of `names`:
// placeholders naming the person and the field, with the given date and phone number.
std::vector<Sample> SignatureSamples(const SignatureNames& names, const std::string& who, const std::string& date,
                                     const char* phone) {
  return {{names.name, who + " Name"},
          {names.date, date},
          {names.address1, who + " Address Line 1"},
          {names.address2, who + " Address Line 2"},
          {names.city, who + " City"},
          {names.state, "VV"},
          {names.zip, "21201-4321"},
          {names.email, "signer@sample-widget.example"},
          {names.phone, phone}};
}

std::vector<Sample> OfficerAndPreparer(const std::string& date, const char* officerPhone, const char* preparerPhone) {
  std::vector<Sample> samples = SignatureSamples(kOfficerNames, "Officer", date, officerPhone);
  for (Sample& s : SignatureSamples(kPreparerNames, "Preparer", date, preparerPhone)) samples.push_back(std::move(s));
  return samples;
}

// Each officer of Section II: the office named in every box, a state and a ZIP code of its own.
std::vector<Sample> OfficerSamples() {
  struct Officer {
    const OfficerRows::Names& names;
    const char* office;
    const char* state;
    const char* zip;
  };
  const Officer officers[] = {{kPresidentNames, "President", "Delaware", "19901"},
                              {kVicePresidentNames, "Vice-President", "Virginia", "22201-1234"},
                              {kSecretaryNames, "Secretary", "Pennsylvania", "17101"},
                              {kTreasurerNames, "Treasurer", "New Jersey", "08608-0001"}};
  std::vector<Sample> samples;
  for (const Officer& o : officers) {
    const std::string office = o.office;
    samples.push_back({o.names.name, office + " Name"});
    samples.push_back({o.names.address, office + " Address"});
    samples.push_back({o.names.row.city, office + " City"});
    samples.push_back({o.names.row.state, o.state});
    samples.push_back({o.names.row.zip, o.zip});
  }
  return samples;
}

void FillPage1(Program& program) {
  WriteAll(program, "frmPage1",
           {{"cboAnnualReportFilingFee", "Yes"},
            {"mskTotalGrossSales", "54321"},
            {"txtWorkersAssociatedWithThisBusiness", "Twelve workers run the machine shop and its office."},
            {"chkWaiverVarevavaSaves", "1"},
            {"optInitialReturn", "True"},
            {"optAmendedReturn", "False"},
            {"cboPage1SectionIIIA", "Yes"},
            {"cboPage1SectionIIIB", "No"},
            {"cboPage1SectionIIIC", "Yes"},
            {"cboPage1SectionIIID", "No"},
            {"optDomesticStock", "True"},
            {"txtNameOfBusiness", "Sample Widget Company"},
            {"chkChangeOfAddress", "1"},
            {"txtEmailAddress", "office@sample-widget.example"},
            {"txtDepartmentIDNumber", "D12345678"},
            {"txtFedEmpIDNo", "123456789"},
            {"txtFedPrincBusinessCode", "332710"},
            {"txtTradeName", "Widget Works"},
            {"chkUsePreparer", "1"},
            {"mskDateBegan", "03/01/2010"},
            {"txtNatureOfBusiness", "Machine shop"},
            {"cboLeaseOwn", "No"}});
  WriteAll(program, "frmPage1", OfficerSamples());
  WriteAll(program, "frmPage1",
           {{"txtDirectorNames1", "Director 1"},
            {"txtDirectorsName", "Director 2"},
            {"txtDirectorsName6", "Director 6"},
            {"txtDirectorsName7", "Director 7"},
            {"txtAddress1", "Mailing Address Line 1"},
            {"txtAddress2", "Mailing Address Line 2"},
            {"txtMailingAddressCity", "Annapolis"},
            {"txtMailingAddressCountry", "United States"},
            {"txtMailingAddressState", "Varevava"},
            {"txtMailingAddressZipCode", "21401"},
            {"mskNoOfDirectors", "12"},
            {"mskNoOfFemaleDirectors", "5"},
            {"optSignedByCorporateOfficer", "True"}});
  WriteAll(program, "frmPage1", SignatureSamples(kPreparerNames, "Preparer", YearDate("04/01"), "(555) 010-2200"));
}

void FillPage2(Program& program) {
  WriteAll(program, "frmPage2",
           {{"mskNoOfDirectors", "12"},
            {"mskNoOfFemaleDirectors", "5"},
            {"cboSectionIIIABusiness", "Yes"},
            {"cboSectionIIIBLLC", "No"},
            {"cboSectionIIIC75", "Yes"},
            {"cboSectionIIIDStateBenefit", "No"},
            {"cboSectionIVA20000", "Yes"},
            {"cboSectionIVBJanuary1", "No"},
            {"mskTotalNumberOfDirectors", "13"},
            {"mskTotalNumberOfFemaleDirectors", "8"},
            {"cboYesNoInVarevavaBusi", "Yes"},
            {"txtDescriptionOfBusinessActivity", "Precision machining of widget parts"},
            {"mskTotalGrossSales", "4321"},
            {"txtAnotherDepartmentIDNumber", "E87654321"},
            {"txtAnotherFedEmpIDNo", "987654321"},
            {"txtAnotherNameOfBusiness", "Another Business Name"},
            {"txtAnotherAddress", "Another Business Address"},
            {"txtStreetAddressPage2", "100 Sample Street"},
            {"cboCountyPage2", kSampleCounty},
            {"cboIncorpTownPage2", kSampleTown},
            {"cboYesNoDisposeSellTransferALLOfProperty", "Yes"}});
  WriteAll(program, "frmPage2", OfficerAndPreparer(YearDate("04/01"), "(555) 010-1100", "(555) 010-2200"));
}

void FillSectionVI(Program& program) {
  WriteAll(program, "frmSectionVI",
           {{"cboYesNoBusinessConductedInVarevava", "Yes"},
            {"cboYesNoOwnFullyDeprecatedPropertyPage6", "No"},
            {"cboYesNoReportedOnThisReturnPage6", "Yes"},
            {"txtOtherBusinessName", "Other Business Name"},
            {"txtOtherBusinessMDDeptID", "F11223344"},
            {"txtOtherBusinessAddress1", "Other Business Address Line 1"},
            {"txtOtherBusinessAddress2", "Other Business Address Line 2"},
            {"txtOtherBusinessCity", "Other Business City"},
            {"txtOtherBusinessState", "VV"},
            {"txtOtherBusinessZipCode", "21202-5678"},
            {"mskDateBegan", "03/01/2010"},
            {"txtNatureOfBusiness", "Machine shop"},
            {"mskBusinessFiscalYearStart", PriorYearDate("01/01")},
            {"mskBusinessFiscalYearEnd", PriorYearDate("12/31")},
            {"mskTotalGrossSales", "654321"}});
  // The gross sales end as page 1's amount.
  WriteAll(program, "frmSectionVI",
           {{"mskTotalGrossSales", ReadText(program, "frmPage1", "mskTotalGrossSales")},
            {"txtExplanation1", "Explanation line 1"},
            {"txtExplanation2", "Explanation line 2"},
            {"txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6", "Succeeds Predecessor Widget Shop"},
            {"txtRemarks1", "Remarks line 1"},
            {"txtRemarks2", "Remarks line 2"},
            {"txtRemarks3", "Remarks line 3"}});
}

// One option of a group chosen, the others off: "True" at `chosen`, "False" elsewhere.
std::vector<Sample> OptionGroup(const std::vector<const char*>& options, int chosen) {
  std::vector<Sample> samples;
  for (std::size_t k = 0; k < options.size(); ++k) {
    samples.push_back({options[k], static_cast<int>(k) == chosen ? "True" : "False"});
  }
  return samples;
}

void FillSupplemental(Program& program) {
  // "20-99" workers; "I have reviewed the 'Employer Obligations' and need more information."
  WriteAll(program, "frmSupplemental",
           OptionGroup({"NoOfWorkersOption0", "NoOfWorkersOption1", "NoOfWorkersOption2", "NoOfWorkersOption3",
                        "NoOfWorkersOption4", "NoOfWorkersOption5", "NoOfWorkersOption6"},
                       3));
  WriteAll(program, "frmSupplemental",
           OptionGroup({"EmployerObligationsOption1", "EmployerObligationsOption2", "EmployerObligationsOption3",
                        "EmployerObligationsOption4", "EmployerObligationsOption5", "EmployerObligationsOption6"},
                       1));
  WriteAll(program, "frmSupplemental", {{"txtEmailNeedMoreInfo", "hr@sample-widget.example"}});
}

void FillReturnPages(Program& program) {
  FillPage1(program);
  FillPage2(program);
  WriteAll(program, "frmSectionV", OfficerAndPreparer(YearDate("04/01"), "(555) 010-1100", "(555) 010-2200"));
  FillSectionVI(program);
  WriteAll(program, "frmSectionIX", OfficerAndPreparer(YearDate("04/10"), "(555) 010-3300", "(555) 010-4400"));
  FillSupplemental(program);
}

// ---- A business location ----

// Writes each value into the location's record under the property of that name.
void LetAll(clsLocation& location, const std::vector<Sample>& samples) {
  for (const Sample& s : samples) location.Let(s.control, Value(s.value));
}

// The address, county and town of location `number`.
void FillLocationAddress(clsLocation& location, int number) {
  const std::string i = Number(number);
  location.SetName("Location " + i);
  LetAll(location, {{"txtPhysicalPropertyAddress1", i + " Quarry Road"},
                    {"txtPhysicalPropertyAddress2", "Suite " + i},
                    {"txtPhysicalPropertyCity", "City" + i},
                    {"txtPhysicalPropertyState", "Varevava" + i},
                    {"txtPhysicalPropertyZipcode", i + "2345"},
                    {"cboYesNoPropertyInIncorporatedTown", "Yes"},
                    {"cboCounty", kSampleCounty},
                    {"cboIncorpTown", kSampleTown},
                    {"txtDescribeBGProp1", "Placeholder B-G property description 1"},
                    {"txtDescribeBGProp2", "Placeholder B-G property description 2"},
                    {"txtDescribeBGProp3", "Placeholder B-G property description 3"}});
  // Ticked, as a click on the box stores it.
  location.Let("chkLocationChange", Value(1));
}

// Cells of a location grid: base + number + 10 * row + step * (column - 1), as plain number texts
// (what the location record keeps of a cell); returns their sum.
std::int64_t FillLocationCells(clsLocation& location, const char* grid, std::initializer_list<int> cols,
                               std::initializer_list<int> rows, std::int64_t base, int number, std::int64_t step) {
  std::int64_t sum = 0;
  for (int c : cols) {
    for (int r : rows) {
      const std::int64_t v = base + number + 10 * std::int64_t{r} + step * (c - 1);
      location.LetCell(grid, c, r, Value(Number(v)));
      sum += v;
    }
  }
  return sum;
}

void FillInventories(clsLocation& location, int number) {
  LetAll(location, {{"DateOpeningCommercialInventory", PriorYearDate("01/01")},
                    {"DateClosingCommercialInventory", PriorYearDate("12/31")},
                    {"DateOpeningManufacturingRandD", PriorYearDate("01/01")},
                    {"DateClosingManufacturingRandD", PriorYearDate("12/31")}});
  // Each amount starts with the location's number.
  const std::string i = Number(number);
  LetAll(location, {{"DollarAmountAverageManfacturingRandD", i + "31000"},
                    {"DollarAmountOpeningCommercialInventory", i + "45000"},
                    {"DollarAmountClosingCommercialInventory", i + "41000"},
                    {"DollarAmountAverageCommercialInventory", i + "43000"},
                    {"DollarAmountAverageCostSupplies", i + "7500"},
                    {"DollarAmountOpeningManfacturingRandD", i + "30000"},
                    {"DollarAmountClosingManfacturingRandD", i + "32000"}});
}

void FillLocationPage2(clsLocation& location, int number) {
  const std::int64_t tools =
      FillLocationCells(location, "grdToolsMachineryEquipment", {2, 3, 4, 6, 7, 8}, {2, 3, 4, 5}, 1000000, number, 100);
  location.Let("txtTotalCostToolsMachineryEquipment", Value(location_grid::FormatTotal(tools)));
  location.Let("txtDescribeQuestion5Line1", Value("Question 5 description line 1"));
  location.Let("txtDescribeQuestion5Line2", Value("Question 5 description line 2"));
  const std::int64_t vehicles =
      FillLocationCells(location, "grdVehiclesWithInterchangeableRegistration", {2, 4}, {2, 3}, 1000000, number, 10000);
  location.Let("txtTotalVehiclesWithInterchangeableRegistration", Value(location_grid::FormatTotal(vehicles)));
  FillLocationCells(location, "grdOtherPersonalPropertyNew", {2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8, 9}, 12340000,
                    number, 100);
  // The one-row grids: k + number + 2 + 10^(column - 2) * (column - 1).
  const char* oneRowGrids[] = {"grdToolsMachinery", "grdVehicles", "grdPropertyOwnedByOthersUsedByBusiness",
                               "grdPropertyOwnedByBusinessUsedByOthers", "grdOtherPersonalProperty"};
  for (int k = 1; k <= 5; ++k) {
    std::int64_t power = 1;
    for (int c = 2; c <= 9; ++c, power *= 10) {
      location.LetCell(oneRowGrids[k - 1], c, 2, Value(Number(k + number + 2 + power * (c - 1))));
    }
  }
}

void FillLocationQuestions7To10(clsLocation& location, int number) {
  const std::string i = Number(number);
  LetAll(location, {{"mskBookValueNonFarmingLivestock", Number(7000000 + 1200 + number)},
                    {"mskMarketValueNonFarmingLivestock", Number(7000000 + 1300 + number)},
                    {"mskTotalOtherPersonalProperty", "88888888"},
                    {"mskTotalCostPropertyOwnedByOthers", "99999999"},
                    {"mskTotalCostPropertyOwnedByBusiness", "1010101010"},
                    {"txtOtherPersonalProperty", "Other Personal Property Location " + i},
                    {"txtPropertyOwnedByBusinessUsedByOthers", "Used by Others Location " + i},
                    {"txtPropertyOwnedByOthersUsedByBusiness", "Used by Business Location " + i},
                    {"cboYesNoReportedInSectionVII", "Yes"},
                    {"cboYesNoOwnFullyDeprecatedPropery", "No"},
                    {"cboYesNoDisposedOrTransferedAssets", "Yes"},
                    {"txtNoteToolsMachineryEquipment", "Page 3/4 PPR Question 5 Location " + i},
                    {"txtNotePage5I", "Page 3/4 PPR Question 8 Location " + i},
                    {"txtNotePage5J", "Page 3/4 PPR Question 9  Location " + i},
                    {"txtNotePage5K", "Page 3/4 PPR Question 10  Location " + i},
                    {"txtNoteBGPropertyDescription", "Page 4 BG Property Description Location " + i}});
}

// Location 1 is the return's own; every further pass adds a location through makemylocation.
// Returns the position of the location to fill, which is then the shown one.
int LocationOfPass(Program& program, int pass) {
  if (pass == 1) {
    if (program.Return().ShownLocationIndex() != 1) mnuDisplayLocation_Click(program, 1);
    return 1;
  }
  std::int16_t n = static_cast<std::int16_t>(pass);
  makemylocation(program, n);
  return program.Return().ShownLocationIndex();
}

// Shows the filled location, then rebuilds and stores its totals through the change routines of
// the location page (rows 2 to 10) and of the question-8 grid (rows 2 to 9).
void ShowAndTotalLocation(Program& program, int index) {
  {
    TrackingScope trackingOff(program.Return());
    program.ShowLocation(index);
  }
  RunChangeRoutine(GridNamed(program, "frmPage3", "grdOriginalCost"), 2, 8, {2, 3, 4, 5, 6, 7, 8, 9, 10});
  RunChangeRoutine(GridNamed(program, "frmOtherPersonalPropertyGrid", "grdOtherPersonalPropertyNew"), 2, 8,
                   {2, 3, 4, 5, 6, 7, 8, 9});
}

void FillLocation(Program& program, int pass) {
  const int index = LocationOfPass(program, pass);
  clsLocation& location = program.Return().locations()(index);
  {
    TrackingScope trackingOff(program.Return());
    FillLocationAddress(location, pass);
    // The menus name location 1 as its record does, as Rename keeps them.
    if (index == 1)
      program.MainWindow().SetLocationMenuEntry(1, location.Name(), program.Return().ShownLocationIndex() == 1);
    FillLocationCells(location, "grdOriginalCost", {2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8, 9}, 2000000, pass, 100);
    FillInventories(location, pass);
  }
  {
    // The page writes are stored into the location and mark the return changed.
    TrackingScope trackingOn(program.Return(), true);
    FillLocationPage2(location, pass);
    FillLocationQuestions7To10(location, pass);
    ShowAndTotalLocation(program, index);
  }
  TrackingScope trackingOff(program.Return());
  const std::string description = "B and G Property " + Number(pass);
  LetAll(location, {{"txtDescribeBGProp1", description + " Line 1"},
                    {"txtDescribeBGProp2", description + " Line 2"},
                    {"txtDescribeBGProp3", description + " Line 3"}});
  program.ShowLocation(index);
}

// ---- The SD-1 windows, the diversity addendum and the notes ----

// The exemption boxes of the two SD-1 windows: each box "1" or "0" as `ticked` says, in the order
// of the box's fields, and the two "specify" texts.
std::vector<Sample> ExemptionSamples(const bool (&ticked)[10]) {
  const char* boxes[] = {"chkCharitableSD1",
                         "chkReligiousSD1",
                         "chkVeteransSD1",
                         "chkOtherTypeOfOrganizationSD1",
                         "chkRegisteredVehiclesSD1",
                         "chkAircraftSD1",
                         "chkRentalHeavyEquipment",
                         "chkOtherTypeOfPropertySD1",
                         "chkVesselsSD1",
                         "chkFarmingImplementsSD1"};
  std::vector<Sample> samples;
  samples.reserve(std::size(boxes) + 2);
  for (int k = 0; k < 10; ++k) samples.push_back({boxes[k], ticked[k] ? "1" : "0"});
  samples.push_back({"txtSpecifyTypeOfOrganizationSD1", "Charitable trust"});
  samples.push_back({"txtOtherSpecifyTypeOfProperty", "Office furniture"});
  return samples;
}

// Transfer and disposal details, shared by the two SD-1 windows.
std::vector<Sample> TransferAndDisposalSamples() {
  return {{"mskDateOfTransfersSD1", PriorYearDate("06/30")}, {"txtAddressTransfersSD1", "Transfer Address"},
          {"txtCityTransfersSD1", "Transfer City"},          {"txtStateTransfersSD1", "Transfer State"},
          {"mskDateOfDisposalsSD1", PriorYearDate("09/30")}, {"txtMannerDisposalsSD1", "Sale"},
          {"txtNameOfBuyerDisposalsSD1", "Buyer Name"}};
}

void FillOlderSd1Block(Program& program) {
  const bool everyBox[10] = {true, true, true, true, true, true, true, true, true, true};
  WriteAll(program, "frmPage6", ExemptionSamples(everyBox));
  WriteAll(program, "frmPage6", TransferAndDisposalSamples());
}

void FillSpecialInstructions(Program& program) {
  std::vector<Sample> samples = {
      {"txtAffidavitName", "Representative Name"}, {"txtAffidavitTitle", "Representative Title"},
      {"mskAffidavitDate", YearDate("04/01")},     {"txtDepartmentIDNumberDiversity", "D12345678"},
      {"txtFedEmpIDNoDiversity", "123456789"},     {"txtNameOfBusinessDiversity", "Sample Widget Company"}};
  for (int k = 1; k <= 12; ++k) samples.push_back({"chk" + Number(k), "1"});
  for (const char* group : {"chkAlaska", "chkAsianPacific", "chkBlack", "chkHispanic", "chkNativeAmerican",
                            "chkNativeHawaiian", "chkNone", "chkOneOrMore"}) {
    samples.push_back({group, "1"});
  }
  WriteAll(program, "frmSpecialInstructions", samples);
}

void FillSd1Page(Program& program) {
  const bool someBoxes[10] = {true, false, true, false, true, false, true, false, true, false};
  WriteAll(program, "frmPage5", ExemptionSamples(someBoxes));
  WriteAll(program, "frmPage5", TransferAndDisposalSamples());
  WriteAll(program, "frmPage5",
           {{"mskBeginningPeriodDate", PriorYearDate("01/01")}, {"mskEndingPeriodDate", PriorYearDate("12/31")}});
  Grid& grid = GridNamed(program, "frmPage5", "grdSD1");
  for (int r = 3; r <= 14; ++r) {
    for (int c = 2; c <= 9; ++c) grid.SetText(c, r, Number(3000000 + c * r));
  }
  RunChangeRoutine(grid, 2, 3, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
}

// ---- Forms 4A, 4B and 4C ----

void FillForm4A(Program& program) {
  WriteAll(program, "frm4A",
           {{"lblPg4ANameOfCorp", ReadText(program, "frmPage1", "txtNameOfBusiness")},
            {"lblPg4ACorpID", ReadText(program, "frmPage1", "txtDepartmentIDNumber")},
            {"txtStamp", "Sample Widget Company, by its Treasurer"},
            {"chkUseRubberStamp", "0"},
            {"mskBeginningPeriod", PriorYearDate("01/01")},
            {"mskEndingPeriod", PriorYearDate("12/31")}});
  Grid& grid = GridNamed(program, "frm4A", "grdBalanceSheet");
  const auto isHeadingOrTotal = [](int r) {
    for (int skipped : {8, 13, 16, 19, 20, 21, 24, 31}) {
      if (r == skipped) return true;
    }
    return false;
  };
  for (int c = 2; c <= 5; ++c) {
    for (int r = 3; r <= 31; ++r) {
      if (!isHeadingOrTotal(r)) grid.SetText(c, r, Number(r + 100 * c));
    }
    grid.SetText(c, 30, Number(78 + 200 * (c - 1) + 30 + 100 * c));
  }
  // The grid's own change routine takes the half to recompute from the active row; the sample
  // data writes cells without moving it, so the routine that takes the half from the row runs.
  frm4A& form = program.Windows().WindowAs<frm4A>("frm4A");
  for (int c = 2; c <= 5; ++c) {
    for (int r : {3, 30}) form.JunkgrdBalanceSheet_Change(c, r);
  }
}

void FillForm4BGrid(Program& program) {
  Grid& grid = GridNamed(program, "frm4B4C", "grdForm4B");
  for (int c = 2; c <= 4; ++c) {
    for (int r = 2; r <= 13; ++r) {
      if (r != 11) grid.SetText(c, r, Number(r + 10000 - 100 * c));
    }
  }
  for (int c : {3, 4}) {
    for (int r : {2, 12, 13}) grid.SetText(c, r, "");
  }
  RunChangeRoutine(grid, 2, 4, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
}

void FillForm4CGrid(Program& program) {
  Grid& grid = GridNamed(program, "frm4B4C", "grdDisposal");
  for (int c = 2; c <= 5; ++c) {
    for (int r : {2, 3, 4, 6}) grid.SetText(c, r, Number(r + 10000 - 100 * c));
  }
  RunChangeRoutine(grid, 2, 5, {2, 3, 4, 5, 6});
}

void FillForms4B4C(Program& program) {
  FillForm4BGrid(program);
  // One box of each kind ticked.
  WriteAll(program, "frm4B4C",
           {{"cboEducational", "0"},
            {"cboReligious", "0"},
            {"cboVeterans", "0"},
            {"cboOther", "0"},
            {"cboCharitable", "1"},
            {"cboSpecifyTypeOfOrganization", "Charitable trust"},
            {"cboVehiclesRegistered", "1"},
            {"cboAircraft", "0"},
            {"cboRentalHeavyEquipment", "0"},
            {"cboOther2", "0"},
            {"cboVessels", "0"},
            {"cboFarming", "0"},
            {"cboSpecifyTypeOfProperty", "Registered trucks"}});
  FillForm4CGrid(program);
  WriteAll(program, "frm4B4C",
           {{"mskDepreciationDate", PriorYearDate("12/31")},
            {"mskDateOfDisposal", PriorYearDate("09/30")},
            {"mskDateOfTransfer", PriorYearDate("06/30")},
            {"txtMannerDisposal", "Sale"},
            {"txtNameOfBuyer", "Buyer Name"},
            {"txtCity", "Transfer City"},
            {"txtState", "Transfer State"}});
}

void FillReturnNotes(Program& program) {
  WriteAll(program, "frmNoteGeneral",
           {{"mskDateOfExtensionRequest", YearDate("03/15")},
            {"mskDateReturnCompleted", YearDate("04/01")},
            {"mskDateReturnFiled", YearDate("04/10")},
            {"txtGeneralNotes", "General notes of the sample return."}});
  WriteAll(program, "frmDispo", {{"txtNotesDisposals", "Disposals of the sample return."}});
  WriteAll(program, "frmNotePage5VIIIB", {{"txtNotePage5VIIIB", "Section VIII B notes of the sample return."}});
  WriteAll(program, "frmNotePage5VIIIC", {{"txtNotePage5VIIIC", "Section VIII C notes of the sample return."}});
  WriteAll(program, "Line14BalanceSheet", {{"txtLine14BalanceSheet", "Line 14 schedule of the sample return."}});
}

// ---- The number of locations ----

// The answer to "How many locations" as a whole number (blanks around it allowed); nothing for
// any other answer, and for a count that would number the locations beyond what a location
// index holds.
std::optional<int> LocationCount(std::string_view answer, int existing) {
  while (!answer.empty() && answer.front() == ' ') answer.remove_prefix(1);
  while (!answer.empty() && answer.back() == ' ') answer.remove_suffix(1);
  if (answer.empty() || answer.size() > 5) return std::nullopt;
  for (char ch : answer) {
    if (std::isdigit(static_cast<unsigned char>(ch)) == 0) return std::nullopt;
  }
  const int count = std::stoi(std::string(answer));
  if (count > 0 && existing + count - 1 > kMaxLocationIndex) return std::nullopt;
  return count;
}

}  // namespace

void GenerateSampleData(Program& program) {
  const std::string answer = program.ui().InputBox("How many locations", "Locations", "1");
  const std::optional<int> count = LocationCount(answer, program.Return().locations().Count());
  if (!count) return;
  // The page writes mark the return changed; tracking is as it was however the filler ends.
  TrackingScope trackingOn(program.Return(), true);
  FillReturnPages(program);
  ResolveField(program, "frmPage3", "Frame8").SetVisible(true);
  for (int pass = 1; pass <= *count; ++pass) FillLocation(program, pass);
  FillOlderSd1Block(program);
  FillSpecialInstructions(program);
  FillSd1Page(program);
  FillForm4A(program);
  FillForms4B4C(program);
  FillReturnNotes(program);
}

}  // namespace varno::corporate
