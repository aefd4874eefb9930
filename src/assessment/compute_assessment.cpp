#include "assessment/compute_assessment.h"

#include <array>
#include <string>

#include "assessment/assessment_grid.h"
#include "assessment/assessment_rules.h"
#include "assessment/frmAssess.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/ui/controls.h"
#include "shell/location.h"
#include "shell/program.h"

namespace varno {

using platform::Value;
using platform::ui::ComboBox;
using platform::ui::Grid;
namespace ag = assessment_grid;
namespace vb = platform::vb;

namespace {

constexpr std::size_t kQuestion1Count = ag::kQuestion1Sections;

// A control of a location page by name, of the kind the assessment reads.
template <class T>
T& PageControl(Program& program, const char* window, const char* name) {
  auto* control = program.Windows().Window(window).FindChild<T>(name);
  if (control == nullptr) throw platform::RuntimeError(platform::kErrObjectRequired);
  return *control;
}

// The cell of the location page that holds a section's cost for year index i.
ag::Cell SourceCell(const ag::Section& section, int yearIndex) {
  if (section.source == ag::CostSource::kOriginalCost) return {section.sourceCol, yearIndex + 1};
  // Question 5 holds years 1 to 4 in rows 2 to 5, and years 5 to 8 in the same rows four columns on.
  return {section.sourceCol + (yearIndex > 4 ? 4 : 0), (yearIndex - 1) % 4 + 2};
}

// The county and town of the edition's page give the rates, unless custom rates are in use; the
// rates used go back into the shown location.
void TakeRates(Program& program, frmAssess& window) {
  const char* page = window.Profile().ratesWindow;
  const std::string county = PageControl<ComboBox>(program, page, "cboCounty").Text();
  const std::string town = PageControl<ComboBox>(program, page, "cboIncorpTown").Text();
  TaxRates& table = program.TaxRateTable;
  table.SetCountyName(county);
  table.SetCityName(town);
  table.GetRates();
  if (!program.Return().CustomTaxRateInUse) {
    program.Return().CurrentCountyRate = table.CountyRate();
    program.Return().CurrentCityRate = table.CityRate();
  }
  window.lblCountyTax.SetCaption(county);
  window.lblTownshipTax.SetCaption(vb::UCase(town));
  window.lblCountyRate.SetCaption(vb::CStr(program.Return().CurrentCountyRate));
  window.lblCityRate.SetCaption(vb::CStr(program.Return().CurrentCityRate));

  clsLocation& location = program.Return().ShownLocation();
  location.Let("CustomTaxRate", Value(CustomTaxRateValue(program.Return().CustomTaxRateInUse)));
  location.Let("CountyRate", Value(program.Return().CurrentCountyRate));
  location.Let("CityRate", Value(program.Return().CurrentCityRate));
}

// The percent texts of every section and year, the same for every assessment.
const std::string& PercentShown(std::size_t section, int yearIndex) {
  static const auto table = [] {
    std::array<std::array<std::string, ag::kYears>, ag::kSections.size()> texts;
    for (std::size_t s = 0; s < ag::kSections.size(); ++s) {
      for (int i = 1; i <= ag::kYears; ++i) {
        texts[s][static_cast<std::size_t>(i - 1)] =
            PercentText(PercentGood(ag::kSections[s].rule, i), ag::kSections[s].roundedPercent);
      }
    }
    return texts;
  }();
  return table[section][static_cast<std::size_t>(yearIndex - 1)];
}

// One section by year of acquisition: the source cell's text as the cost, the percent and the
// assessed value per year row, and the section's total. Returns the total.
double AssessSection(Grid& grid, std::size_t index, const Grid& source) {
  const ag::Section& section = ag::kSections[index];
  double total = 0;
  for (int i = 1; i <= ag::kYears; ++i) {
    const int row = ag::DataRow(section, i);
    const ag::Cell from = SourceCell(section, i);
    grid.SetText(section.costCol, row, source.GetText(from.col, from.row));
    // The number of the text just copied (an empty or non-numeric cell gives 0).
    const double cost = source.GetValue(from.col, from.row);
    const double value = AssessedValue(cost, PercentGood(section.rule, i));
    grid.SetText(ag::PercentCol(section), row, PercentShown(index, i));
    grid.SetText(ag::ValueCol(section), row, AmountText(value));
    total += value;
  }
  grid.SetText(ag::ValueCol(section), ag::TotalRow(section), AmountText(total));
  return total;
}

// Question 6 by its four year rows. Returns the total.
double AssessVehicles(Grid& grid, const Grid& source) {
  double total = 0;
  for (int i = 1; i <= ag::kVehicleYears; ++i) {
    const int row = ag::kVehiclesTitleRow + i;
    const ag::Cell from = ag::kVehicleSourceCells[static_cast<std::size_t>(i - 1)];
    const double cost = source.GetValue(from.col, from.row);
    const double value = VehicleValue(cost, i);
    grid.SetText(ag::kVehiclesCostCol, row, AmountText(cost));
    grid.SetText(ag::kVehiclesCostCol + 1, row, PercentText(VehiclePercent(i), false));
    grid.SetText(ag::kVehiclesCostCol + 2, row, AmountText(value));
    total += value;
  }
  grid.SetText(ag::kVehiclesCostCol + 2, ag::kVehiclesTotalRow, AmountText(total));
  return total;
}

// The summary block: question 1 by category, questions 2 to 5 taken as 0, question 6 and the
// grand total.
void WriteSummary(Grid& grid, const AssessmentProfile& profile,
                  const std::array<double, ag::kQuestion1Sections>& question1, double question6, double grandTotal) {
  grid.SetText(ag::kSummaryLabelCol, ag::kSummaryHeadingRow, "Summary");
  grid.SetText(ag::kSummaryValueCol, ag::kSummaryHeadingRow, "Assess. Val.");
  int row = ag::kSummaryFirstRow;
  auto line = [&grid, &row](const std::string& label, double value, const std::string& remark) {
    grid.SetText(ag::kSummaryLabelCol, row, label);
    grid.SetText(ag::kSummaryLabelCol + 1, row, "=");
    grid.SetText(ag::kSummaryValueCol, row, AmountText(value));
    grid.SetText(ag::kSummaryRemarkCol, row, remark);
    ++row;
  };
  const auto& labels = profile.summaryLabels;
  for (std::size_t k = 0; k < kQuestion1Count; ++k) line(labels[k], question1[k], "");
  // Questions 2 to 5, then question 6.
  for (std::size_t k = kQuestion1Count; k + 1 < labels.size(); ++k) line(labels[k], 0, "<- Assumed 0");
  line(labels.back(), question6, "");
  line("Grand Total", grandTotal, "");
}

// The assessed value and the county, town and total taxes on it.
void WriteTaxes(Program& program, frmAssess& window, double assessedValue) {
  const double countyTaxes = TaxOn(program.Return().CurrentCountyRate, assessedValue);
  const double cityTaxes = TaxOn(program.Return().CurrentCityRate, assessedValue);
  window.lblTotalAG.SetCaption(MoneyLabelText(assessedValue));
  window.lblTotalAG2.SetCaption(MoneyLabelText(assessedValue));
  window.lblCountyTaxesDue.SetCaption(MoneyLabelText(countyTaxes));
  window.lblCityTaxesDue.SetCaption(MoneyLabelText(cityTaxes));
  window.lblTotalTaxesDue.SetCaption(MoneyLabelText(countyTaxes + cityTaxes));
}

}  // namespace

void ComputeAssessment(Program& program) {
  frmAssess& window = frmAssess::Of(program);
  TakeRates(program, window);

  Grid& grid = window.grdAssessment;
  const AssessmentProfile& profile = window.Profile();
  const Grid& originalCost = PageControl<Grid>(program, profile.originalCostWindow, "grdOriginalCost");
  const Grid& manufacturing = PageControl<Grid>(program, profile.manufacturingWindow, "grdToolsMachineryEquipment");
  std::array<double, ag::kQuestion1Sections> question1{};
  for (std::size_t k = 0; k < ag::kSections.size(); ++k) {
    const Grid& source = ag::kSections[k].source == ag::CostSource::kOriginalCost ? originalCost : manufacturing;
    const double total = AssessSection(grid, k, source);
    if (k < question1.size()) question1[k] = total;
  }
  const double question6 = AssessVehicles(grid, PageControl<Grid>(program, profile.vehiclesWindow,
                                                                  "grdVehiclesWithInterchangeableRegistration"));

  // Question 5 is shown but not part of the estimate.
  double assessedValue = question6;
  for (double total : question1) assessedValue += total;
  WriteSummary(grid, profile, question1, question6, assessedValue);
  WriteTaxes(program, window, assessedValue);
}

}  // namespace varno
