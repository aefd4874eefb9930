/*
 * Gets its figures by driving the assessment window: each location is made the shown one,
 * assessed, and its results read back from the window's labels. Both public functions share
 * WalkLocations and differ only in what they collect, so each call changes the shown location for
 * a while and then puts it back.
 */
#include "assessment/summary_assessment.h"

#include <cstdint>

#include "assessment/assessment_rules.h"
#include "assessment/frmAssess.h"
#include "platform/basic/runtime.h"
#include "shell/location.h"
#include "shell/program.h"
#include "shell/return_state.h"

namespace varno {

namespace vb = platform::vb;

namespace {

// An amount label without its dollar sign; "0" when nothing remains.
std::string AmountCell(const platform::ui::Label& label) {
  // Mid counts from 1, so starting at 2 drops the first character: "$1,250" becomes "1,250", and a
  // lone "$" becomes "0".
  const std::string amount = vb::Mid(label.Caption(), 2);
  return amount.empty() ? std::string("0") : amount;
}

// Shows and assesses each location in turn, handing the assessment window to `visit` after each;
// then the location shown before is shown and assessed again and tracking restored, also when a
// step failed.
void WalkLocations(Program& program, const ShowLocationFn& showLocation,
                   const std::function<void(int index, frmAssess& window)>& visit) {
  const std::int16_t shown = program.Return().ShownLocationIndex();
  auto showAndAssess = [&](std::int16_t index) {
    // The index is set first, so that the page display and the assessment both work on the same
    // location.
    program.Return().SetShownLocationIndex(index);
    showLocation(program, index);
    program.ComputeAssessment();
  };
  TrackingScope trackingOff(program.Return());
  try {
    for (int k = 1; k <= program.Return().locations().Count(); ++k) {
      showAndAssess(static_cast<std::int16_t>(k));
      visit(k, frmAssess::Of(program));
    }
  } catch (...) {
    program.Return().SetShownLocationIndex(shown);
    // Errors while restoring are swallowed here so that the rethrow below still reports the
    // failure that stopped the walk. On the normal path an error in restoring does reach the
    // caller.
    platform::RunIgnoringErrors([&] { showAndAssess(shown); });
    throw;
  }
  showAndAssess(shown);
}

}  // namespace

SummaryFigures AssessEveryLocation(Program& program, const ShowLocationFn& showLocation) {
  SummaryFigures figures;
  WalkLocations(program, showLocation, [&](int index, frmAssess& window) {
    figures.rows.push_back({program.Return().locations()(index).Name(), window.lblCountyTax.Caption(),
                            AmountCell(window.lblCountyTaxesDue), window.lblTownshipTax.Caption(),
                            AmountCell(window.lblCityTaxesDue), AmountCell(window.lblTotalAG)});
    // The sums use the full captions, not the cells stripped for the rows.
    figures.totalTaxes += MoneyLabelAmount(window.lblTotalTaxesDue.Caption());
    figures.cityTaxes += MoneyLabelAmount(window.lblCityTaxesDue.Caption());
    figures.countyTaxes += MoneyLabelAmount(window.lblCountyTaxesDue.Caption());
    figures.assessedValue += MoneyLabelAmount(window.lblTotalAG.Caption());
  });
  return figures;
}

std::string TotalAssessedValue(Program& program, const ShowLocationFn& showLocation) {
  double sum = 0;
  WalkLocations(program, showLocation,
                [&](int, frmAssess& window) { sum += MoneyLabelAmount(window.lblTotalAG.Caption()); });
  return vb::CStr(sum);
}

}  // namespace varno
