// How the assessment grows with the return: ComputeAssessment of the shown location, and the
// summary assessment, which shows and assesses every location in turn, over 1, 10 and 100
// locations. The summary of 100 locations should stay well under 50 ms. Run by hand:
//   bench_assessment_bench --benchmark_min_time=0.2
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "assessment/compute_assessment.h"
#include "assessment/frmGrandTotalAssessment.h"
#include "bench_support.h"
#include "corporate/show_location.h"
#include "editions/taborn.h"
#include "platform/basic/clock.h"
#include "platform/basic/value.h"
#include "platform/os/launcher.h"
#include "platform/ui/scripted_dialogs.h"
#include "shell/location.h"
#include "shell/tax_year.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using platform::Value;

// A started corporate program.
class StartedRun : public bench::Run {
 public:
  StartedRun() { Start(); }
};

// Location i in a county of the table (its first town when it has one), with a cost in every
// cell of questions 1, 5 and 6, as a return file leaves a location.
void FillLocation(Program& program, clsLocation& location, int i) {
  TaxRates& table = program.TaxRateTable;
  const std::string& county = table.Counties()[static_cast<std::size_t>(i) % table.Counties().size()];
  table.SetCountyName(county);
  const auto& towns = table.CountyCities();
  location.SetName("Location " + std::to_string(i));
  location.Let("cboCounty", Value(county));
  location.Let("cboIncorpTown", Value(towns.size() > 1 ? towns[1] : std::string()));
  for (int col = 2; col <= 8; ++col) {
    for (int row = 2; row <= 9; ++row) location.LetCell("grdOriginalCost", col, row, Value(1000 * i + 10 * col + row));
  }
  for (int col : {2, 3, 4, 6, 7, 8}) {
    for (int row = 2; row <= 5; ++row) location.LetCell("grdToolsMachineryEquipment", col, row, Value(500 * i + col));
  }
  for (int col : {2, 4}) {
    for (int row = 2; row <= 3; ++row)
      location.LetCell("grdVehiclesWithInterchangeableRegistration", col, row, Value(700 * i));
  }
}

// A return of `count` filled locations, the first shown.
void FillReturn(Program& program, int count) {
  FillLocation(program, program.Return().locations()(1), 1);
  for (int i = 2; i <= count; ++i) {
    clsLocation& location = program.Return().locations().Add();
    location.setGrdOriginalCostZeros();
    ZeroLocationPageTotals(program);
    FillLocation(program, location, i);
  }
  program.Return().SetShownLocationIndex(1);
  program.Return().TrackingEnabled = false;
  ShowLocation(program, 1);
  program.Return().TrackingEnabled = true;
}

bool Sound(benchmark::State& state, bench::Run& run, int locations) {
  if (!run.dialogs().Unexpected().empty()) {
    state.SkipWithError(("unexpected box: " + run.dialogs().Unexpected().front()).c_str());
    return false;
  }
  if (run.program().Return().locations().Count() != locations) {
    state.SkipWithError("wrong number of locations");
    return false;
  }
  return true;
}

// The assessment of the shown location (what the assessment tab runs) in returns of N locations.
void BM_ComputeAssessment(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  StartedRun run;
  FillReturn(run.program(), count);
  if (!Sound(state, run, count)) return;
  for (auto _ : state) ComputeAssessment(run.program());
  state.SetComplexityN(count);
}
BENCHMARK(BM_ComputeAssessment)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The summary assessment of a return of N locations: every location shown and assessed, the
// shown one again, and the window's grid filled.
void BM_SummaryAssessment(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  StartedRun run;
  FillReturn(run.program(), count);
  if (!Sound(state, run, count)) return;
  frmGrandTotalAssessment& summary = frmGrandTotalAssessment::Of(run.program());
  for (auto _ : state) summary.Recompute();
  if (summary.grdGrandTotalAssessment.MaxRows() != count + 2) state.SkipWithError("wrong number of rows");
  state.SetComplexityN(count);
}
BENCHMARK(BM_SummaryAssessment)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace varno
