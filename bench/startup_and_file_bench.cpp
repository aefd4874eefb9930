// How the corporate program's start-up and the return file's save and open grow with their work:
// start-up against the size of the preferences file (every preference is read from it anew), save,
// open and the two in a row against the number of business locations, showing one location of
// many, the first open of a return in a program just started and the end of a program that holds
// it; and the individual program's start-up, save, open and location showing of a filled Form 2
// return (one location). Run by hand:
//   bench_startup_and_file_bench --benchmark_min_time=0.2
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "bench_support.h"
#include "corporate/locations_menu.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "editions/mirest.h"
#include "editions/taborn.h"
#include "individual/file/individual_return_file.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "returnfile/return_file.h"
#include "shell/edition.h"
#include "shell/location.h"
#include "shell/tax_year.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using bench::MirestRun;
using bench::Run;
using bench::WriteText;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A preferences file with the preparer's entries after `fillerKeys` other entries, so that every
// read walks past them.
std::string PreferencesText(int fillerKeys) {
  std::string text = "[OTHER PROGRAM]\r\n";
  for (int k = 0; k < fillerKeys; ++k) text += "SETTING" + std::to_string(k) + "=value " + std::to_string(k) + "\r\n";
  text += "[PELVAR" + YearText() +
          "]\r\nPREPARER=Pat Preparer\r\nCOMPANY=Bench Accounting\r\n"
          "ADDRESS1=1 Ledger Lane\r\nCITY=Annapolis\r\nSTATE=MD\r\nZIPCODE=21401\r\n";
  return text;
}

// Some values on page 1.
void FillPage1(Program& program) {
  corporate::frmPage1& page = corporate::frmPage1::Of(program);
  page.txtNameOfBusiness.SetText("Bench Trading Company");
  page.txtAddress1.SetText("100 Main Street");
  page.mailingAddressRow.txtCity.SetText("Annapolis");
  page.mailingAddressRow.txtZipCode.SetText("21401");
  page.mskTotalGrossSales.SetText("1250000");
}

// Location `i` (the shown one) on location page 1 (address, county, town, every original-cost
// entry cell) and location page 2 (question-5 grid, question 7), entered through the windows.
void FillShownLocation(Program& program, int i) {
  corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
  page3.txtPhysicalPropertyAddress1.SetText(std::to_string(i) + " Depot Road");
  page3.cboCounty.SetListIndex(i % page3.cboCounty.ListCount());
  if (page3.cboIncorpTown.ListCount() > 1) page3.cboIncorpTown.SetListIndex(0);
  for (int col = 2; col <= 8; ++col) {
    for (int row = 2; row <= 9; ++row) {
      page3.grdOriginalCost.SetText(col, row, std::to_string(1000 * i + 10 * col + row));
      page3.grdOriginalCost_Change(col, row);
    }
  }
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  for (int col = 2; col <= 8; ++col) {
    for (int row = 2; row <= 5; ++row) {
      if (!corporate::frmPage4::IsToolsEntryCell(col, row)) continue;
      page4.grdToolsMachineryEquipment.SetText(col, row, std::to_string(500 * i + col + row));
      page4.grdToolsMachineryEquipment_Change(col, row);
    }
  }
  page4.txtDescribeQuestion5Line1.SetText("Lathes and presses");
  page4.mskBookValueNonFarmingLivestock.SetText(std::to_string(100 * i));
}

// Fills a started program with page 1 and `count` locations, added through the Locations menu.
void FillReturn(Run& run, Program& program, int count) {
  FillPage1(program);
  FillShownLocation(program, 1);
  for (int i = 2; i <= count; ++i) {
    run.dialogs().AnswerInputBox("Location " + std::to_string(i));
    mnuAddLocation_Click(program);
    FillShownLocation(program, i);
  }
}

// Reports a run whose dialogs or locations went other than planned.
bool Sound(benchmark::State& state, Run& run, Program& program, int locations) {
  if (!run.dialogs().Unexpected().empty()) {
    state.SkipWithError(("unexpected box: " + run.dialogs().Unexpected().front()).c_str());
    return false;
  }
  if (program.Return().locations().Count() != locations) {
    state.SkipWithError("wrong number of locations");
    return false;
  }
  return true;
}

// Start-up of either edition's run: Main alone; building and destroying the program are not timed.
template <class AnyRun>
void TimeStartUp(benchmark::State& state, AnyRun& run) {
  for (auto _ : state) {
    state.PauseTiming();
    auto program = run.MakeProgram();
    state.ResumeTiming();
    program->Main();
    state.PauseTiming();
    program.reset();
    state.ResumeTiming();
  }
  if (run.dialogs().BoxCount() != 0) state.SkipWithError("start-up showed a box");
}

// Start-up against the number of other entries in the preferences file.
void BM_StartUp(benchmark::State& state) {
  const int filler = static_cast<int>(state.range(0));
  Run run;
  WriteText(run.PreferencesPath(), PreferencesText(filler));
  TimeStartUp(state, run);
  state.SetComplexityN(filler);
}
BENCHMARK(BM_StartUp)->RangeMultiplier(8)->Range(8, 8 << 9)->Unit(benchmark::kMillisecond)->Complexity();

// The bytes of a saved return of N locations, filled once per N through the windows (filling
// thousands of locations takes longer than timing them).
const std::string& SavedReturnBytes(benchmark::State& state, int count) {
  static std::map<int, std::string> saved;
  auto it = saved.find(count);
  if (it != saved.end()) return it->second;
  Run writer;
  Taborn& program = writer.Start();
  FillReturn(writer, program, count);
  static const std::string none;
  if (!Sound(state, writer, program, count)) return none;
  const std::string path = writer.File("bench.C25").string();
  if (!WriteReturnFile(program, program.ReturnFormat(), path)) {
    state.SkipWithError("could not write the file to open");
    return none;
  }
  return saved.emplace(count, ReadBytes(path)).first->second;
}

// A started corporate program that has opened a saved return of N locations.
bool OpenSaved(benchmark::State& state, Run& run, int count, std::string& path) {
  const std::string& bytes = SavedReturnBytes(state, count);
  if (bytes.empty()) return false;
  path = run.File("bench.C25").string();
  WriteText(path, bytes);
  Taborn& program = run.Start();
  if (!program.OpenReturnFile(path)) {
    state.SkipWithError("open failed");
    return false;
  }
  return Sound(state, run, program, count);
}

// Saving a return of N locations over the same file.
void BM_SaveReturn(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Run run;
  std::string path;
  if (!OpenSaved(state, run, count, path)) return;
  Taborn& program = run.program();
  for (auto _ : state) {
    if (!WriteReturnFile(program, program.ReturnFormat(), path)) {
      state.SkipWithError("save failed");
      break;
    }
  }
  state.SetComplexityN(count);
  std::error_code ec;
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(path, ec));
}
BENCHMARK(BM_SaveReturn)->RangeMultiplier(4)->Range(1, 4096)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

// Opening such a file in a started program, as a new run would.
void BM_OpenReturn(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Run run;
  std::string path;
  if (!OpenSaved(state, run, count, path)) return;
  Taborn& program = run.program();
  for (auto _ : state) {
    if (!program.OpenReturnFile(path)) {
      state.SkipWithError("open failed");
      break;
    }
  }
  Sound(state, run, program, count);
  state.SetComplexityN(count);
}
BENCHMARK(BM_OpenReturn)->RangeMultiplier(4)->Range(1, 4096)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

// Saving the open return and opening the saved file again, as one round.
void BM_SaveAndOpenReturn(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Run run;
  std::string path;
  if (!OpenSaved(state, run, count, path)) return;
  Taborn& program = run.program();
  for (auto _ : state) {
    if (!WriteReturnFile(program, program.ReturnFormat(), path) || !program.OpenReturnFile(path)) {
      state.SkipWithError("save or open failed");
      break;
    }
  }
  Sound(state, run, program, count);
  state.SetComplexityN(count);
}
BENCHMARK(BM_SaveAndOpenReturn)
    ->RangeMultiplier(4)
    ->Range(1, 4096)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Showing location i of an N-location return on the location pages, as the Display/Change menu
// does (tracking off meanwhile); each round shows the next location.
void BM_ShowLocation(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Run run;
  std::string path;
  if (!OpenSaved(state, run, count, path)) return;
  Taborn& program = run.program();
  int index = 0;
  for (auto _ : state) {
    index = index % count + 1;
    program.Return().TrackingEnabled = false;
    program.ShowLocation(index);
    program.Return().TrackingEnabled = true;
  }
  Sound(state, run, program, count);
  state.SetComplexityN(count);
}
BENCHMARK(BM_ShowLocation)
    ->Arg(1)
    ->Arg(2)
    ->Arg(100)
    ->Arg(4096)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::o1);

// ---- A return in a program of its own ----

// The resident memory of the process, in MiB.
double ResidentMib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A started program of its own that has opened the saved return of N locations; nullptr (the
// benchmark told why) when that did not work.
std::unique_ptr<Taborn> ProgramWithReturn(benchmark::State& state, Run& run, const std::string& path, int count) {
  auto program = run.MakeProgram();
  program->Main();
  if (!program->OpenReturnFile(path) || !Sound(state, run, *program, count)) return nullptr;
  return program;
}

// The saved return of N locations written where a run's program finds it; false when there is none.
bool PlaceSavedReturn(benchmark::State& state, const Run& run, int count, std::string& path) {
  const std::string& bytes = SavedReturnBytes(state, count);
  if (bytes.empty()) return false;
  path = run.File("bench.C25").string();
  WriteText(path, bytes);
  return true;
}

// The first open of a saved return of N locations in a program just started, as when a preparer
// starts the program and opens a client's return: nothing of an earlier return is in place. The
// start and the end of each program are not timed. rss_growth_mib: the resident memory that the
// first program's open added (later programs reuse memory the earlier ones freed).
void BM_FirstOpenInNewProgram(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Run run;
  std::string path;
  if (!PlaceSavedReturn(state, run, count, path)) return;
  double growth = -1;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = run.MakeProgram();
    program->Main();
    const double before = ResidentMib();
    state.ResumeTiming();
    const bool opened = program->OpenReturnFile(path);
    state.PauseTiming();
    if (growth < 0) growth = ResidentMib() - before;
    if (!opened || !Sound(state, run, *program, count)) return state.SkipWithError("open failed");
    program.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
  state.counters["rss_growth_mib"] = growth;
}
BENCHMARK(BM_FirstOpenInNewProgram)
    ->RangeMultiplier(4)
    ->Range(1, 4096)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Destroying a program that holds a return of N locations: its windows with the location menus'
// entries, and the locations. Building the program and opening the return are not timed.
void BM_DestroyProgram(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Run run;
  std::string path;
  if (!PlaceSavedReturn(state, run, count, path)) return;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Taborn> program = ProgramWithReturn(state, run, path, count);
    if (program == nullptr) return;
    state.ResumeTiming();
    program.reset();
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_DestroyProgram)
    ->RangeMultiplier(4)
    ->Range(1, 4096)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// ---- The individual program ----

// Form 2 pages 1 to 3 filled as a user would: the business, its county and town, every
// original-cost entry cell, the question-5 and question-6 grids.
void FillForm2(Program& program) {
  individual::frmPage1& page1 = individual::frmPage1::Of(program);
  page1.optSoleProprietorship.SetValue(true);
  page1.txtNameOfBusiness.SetText("Bench Bakery");
  page1.txtAddress1.SetText("100 Main Street");
  page1.txtDepartmentIDNumber.SetText("P01234567");
  page1.cboCounty.SetListIndex(0);
  if (page1.cboIncorpTown.ListCount() > 0) page1.cboIncorpTown.SetListIndex(0);
  individual::frmPage2& page2 = individual::frmPage2::Of(program);
  for (int col = 2; col <= 8; ++col) {
    for (int row = 2; row <= 9; ++row) {
      page2.grdOriginalCost.SetText(col, row, std::to_string(1000 + 10 * col + row));
      page2.grdOriginalCost_Change(col, row);
    }
  }
  individual::frmPage3& page3 = individual::frmPage3::Of(program);
  for (int col = 2; col <= 8; ++col) {
    for (int row = 2; row <= 5; ++row) {
      if (!individual::frmPage3::IsToolsEntryCell(col, row)) continue;
      page3.grdToolsMachineryEquipment.SetText(col, row, std::to_string(500 + col + row));
      page3.grdToolsMachineryEquipment_Change(col, row);
    }
  }
  page3.grdVehiclesWithInterchangeableRegistration.SetText(2, 2, "800");
  page3.grdVehiclesWithInterchangeableRegistration_Change(2, 2);
}

void BM_MirestStartUp(benchmark::State& state) {
  MirestRun run;
  WriteText(run.PreferencesPath(), PreferencesText(64));
  TimeStartUp(state, run);
}
BENCHMARK(BM_MirestStartUp)->Unit(benchmark::kMillisecond);

void BM_MirestSaveReturn(benchmark::State& state) {
  MirestRun run;
  Mirest& program = run.Start();
  FillForm2(program);
  const std::string path = run.File("bench.I25").string();
  for (auto _ : state) {
    if (!WriteReturnFile(program, individual::IndividualReturnFile(), path)) {
      state.SkipWithError("save failed");
      break;
    }
  }
  std::error_code ec;
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(path, ec));
}
BENCHMARK(BM_MirestSaveReturn)->Unit(benchmark::kMillisecond);

void BM_MirestOpenReturn(benchmark::State& state) {
  MirestRun run;
  const std::string path = run.File("bench.I25").string();
  {
    MirestRun writer;
    Mirest& program = writer.Start();
    FillForm2(program);
    if (!WriteReturnFile(program, individual::IndividualReturnFile(), path)) {
      return state.SkipWithError("could not write the file to open");
    }
  }
  Mirest& program = run.Start();
  for (auto _ : state) {
    if (!program.OpenReturnFile(path)) {
      state.SkipWithError("open failed");
      break;
    }
  }
  if (!run.dialogs().Unexpected().empty()) state.SkipWithError("unexpected box");
}
BENCHMARK(BM_MirestOpenReturn)->Unit(benchmark::kMillisecond);

// The individual return's one location shown on its location windows.
void BM_MirestShowLocation(benchmark::State& state) {
  MirestRun run;
  Mirest& program = run.Start();
  FillForm2(program);
  for (auto _ : state) program.ShowLocation(1);
  program.Return().TrackingEnabled = true;
  if (!run.dialogs().Unexpected().empty()) state.SkipWithError("unexpected box");
}
BENCHMARK(BM_MirestShowLocation)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varno
