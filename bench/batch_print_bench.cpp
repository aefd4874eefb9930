// How a batch print grows with the number of returns: 10, 100 and 1,000 returns of three business
// locations each, every one opened, printed with all its pages into a PDF of its own and cleared
// again. The time should grow linearly and the memory not at all: every window and location is
// cleared between files; and each part of one return's turn alone (open, print, clear). Run by
// hand, in a release build:
//   bench_batch_print_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "corporate/locations_menu.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "corporate/windows/frmPage3.h"
#include "platform/ini/preferences.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "shell/edition.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using bench::Run;
using bench::TempDir;

// The resident memory of the process, in kilobytes.
double ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

// A return with page 1 filled and three locations, each with its own address, saved at `path`.
bool SaveModelReturn(Taborn& program, bench::Run& run, const fs::path& path) {
  program.MakeNew();
  auto& page1 = corporate::frmPage1::Of(program);
  page1.txtNameOfBusiness.SetText("Bench Trading Company");
  page1.txtDepartmentIDNumber.SetText("D12345678");
  page1.txtAddress1.SetText("100 Main Street");
  program.Windows().WindowAs<corporate::frmPage2>("frmPage2").cboSectionIVA20000.SetText("Yes");
  auto& page3 = corporate::frmPage3::Of(program);
  page3.txtPhysicalPropertyAddress1.SetText("1 Depot Road");
  for (const char* name : {"Warehouse", "Shop"}) {
    run.dialogs().AnswerInputBox(name);
    program.MainWindow().mnuAddLocation.UserClick();
    page3.txtPhysicalPropertyAddress1.SetText(std::string("2 ") + name + " Lane");
  }
  const bool saved = program.Return().locations().Count() == 3 && program.SaveReturn(path.string());
  program.MakeNew();
  return saved;
}

// Prints `files` as the print dialog's Print button does in a batch, into a fresh folder; false
// when a return was not printed or a box came that the batch does not show.
bool PrintBatch(Taborn& program, bench::Run& run, const std::vector<std::string>& files) {
  TempDir pdfs;
  program.WriteIniValue("PELVAR" + YearText(), "PRINT FOLDER", pdfs.Path().string());
  run.dialogs().AnswerMsgBox(platform::ui::vbOK);  // the batch's report
  const std::vector<printing::BatchFileOutcome> outcomes = printing::RunBatchPrint(program, files);
  for (const printing::BatchFileOutcome& o : outcomes) {
    if (!o.done) return false;
  }
  return outcomes.size() == files.size() && run.dialogs().Unexpected().empty() && run.dialogs().PendingAnswers() == 0;
}

void RunBatchPrintBench(benchmark::State& state, Run& run);

// The letter templates that every clearing of a return loads, from the source tree's data folder
// (this file lies in its bench folder).
void CopyLetterTemplates(const Run& run) {
  const fs::path data = fs::path(VARNO_SOURCE_DIR) / "data";
  for (const std::string& name : {Edition::Corporate().preparerTemplate, Edition::Corporate().billingTemplate}) {
    fs::copy_file(data / name, run.File(name), fs::copy_options::overwrite_existing);
  }
}

// A box the batch did not expect ends the benchmark with the box's description.
void BM_BatchPrint(benchmark::State& state) {
  Run run;
  try {
    RunBatchPrintBench(state, run);
  } catch (const platform::ui::UnexpectedDialog& box) {
    state.SkipWithError(("unexpected box: " + box.message).c_str());
  }
}

void RunBatchPrintBench(benchmark::State& state, Run& run) {
  const int count = static_cast<int>(state.range(0));
  CopyLetterTemplates(run);
  Taborn& program = run.Start();
  TempDir returns;
  const fs::path model = returns.Path() / "model.C25";
  if (!SaveModelReturn(program, run, model)) return state.SkipWithError("could not save the model return");
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i) {
    const fs::path file = returns.Path() / ("client" + std::to_string(10000 + i) + ".C25");
    fs::copy_file(model, file);
    files.push_back(file.string());
  }
  // A first small batch loads every window the job uses, so that growth means what stays.
  if (!PrintBatch(program, run, {files.front()})) return state.SkipWithError("the warm-up batch failed");
  double growthKb = 0;
  for (auto _ : state) {
    const double before = ResidentKb();
    if (!PrintBatch(program, run, files)) return state.SkipWithError("a return was not printed");
    growthKb = ResidentKb() - before;
  }
  state.SetComplexityN(count);
  state.counters["returns"] = count;
  state.counters["rss_growth_kb"] = growthKb;
  state.counters["rss_growth_kb_per_return"] = growthKb / count;
  state.counters["locations_after"] = program.Return().locations().Count();
}
BENCHMARK(BM_BatchPrint)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The parts of one return's turn in a batch, each alone: opening the three-location return,
// printing it into a PDF, and clearing it again ("part" 0, 1, 2). The other parts of each round
// are not timed.
void BM_BatchPrintPart(benchmark::State& state) {
  const int part = static_cast<int>(state.range(0));
  Run run;
  CopyLetterTemplates(run);
  Taborn& program = run.Start();
  TempDir returns, pdfs;
  const fs::path model = returns.Path() / "model.C25";
  if (!SaveModelReturn(program, run, model)) return state.SkipWithError("could not save the model return");
  // As in a batch, the recent files go to the preferences file at the end.
  platform::ini::PreferencesFile::Hold batch(program.Preferences());
  const auto timed = [&](int which, const auto& step) {
    if (which != part) return step();
    state.ResumeTiming();
    const bool done = step();
    state.PauseTiming();
    return done;
  };
  for (auto _ : state) {
    state.PauseTiming();
    program.Return().CurrentReturnPath = model.string();
    const fs::path pdf = pdfs.Path() / "model.pdf";
    run.dialogs().AnswerMsgBox(platform::ui::vbOK);  // the job's "printed to"
    const bool done = timed(0, [&] { return program.OpenReturnFile(model.string()); }) &&
                      timed(1,
                            [&] {
                              printing::RunPrintJob(program, pdf);
                              return fs::exists(pdf);
                            }) &&
                      timed(2, [&] { return program.MakeNew(); });
    program.ui().CollectUnloaded();
    fs::remove(pdf);
    state.ResumeTiming();
    if (!done || !run.dialogs().Unexpected().empty()) return state.SkipWithError("a part did not complete");
  }
  state.SetLabel(part == 0 ? "open" : part == 1 ? "print" : "clear");
}
BENCHMARK(BM_BatchPrintPart)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varno
