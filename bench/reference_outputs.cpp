// What the user gets from each edition, written for a byte comparison of two builds: the developer
// sample return printed in full to PDF, saved, opened again, saved and printed again, and a new
// return saved, all with the benchmarks' manual clock, into the folder $VARNO_REFERENCE_OUT.
// bench/compare_outputs.sh runs it from two builds and compares the files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "bench_support.h"
#include "corporate/developer_sample.h"
#include "individual/windows/developer_sample.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "shell/edition.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

// File > Print's dialog with the supporting documents and the choices `choose` makes, kept for
// every print that follows.
template <class Program>
void ChoosePrint(Program& program, const std::function<void(printing::frmVARNO&)>& choose) {
  printing::frmVARNO& dialog = printing::frmVARNO::Of(program);
  dialog.Show();
  dialog.chkIncludeSupportDoc.UserClick();
  if (choose) choose(dialog);
}

template <class AnyRun, class Program>
void Print(AnyRun& run, Program& program, const std::string& pdf) {
  run.dialogs().AnswerMsgBox(platform::ui::vbOK);
  printing::RunPrintJob(program, pdf);
}

// The files of one edition, named after `stem`: -print.pdf, -save, -resave (the saved file opened
// and saved again), -reprint.pdf (that return printed) and -new (a new return saved).
template <class AnyRun, class Program>
bool WriteOutputs(AnyRun& run, Program& program, const std::function<void(printing::frmVARNO&)>& choose,
                  const fs::path& out, const std::string& stem, const std::string& extension) {
  const auto file = [&](const std::string& what, const std::string& ext) {
    return (out / (stem + "-" + what + ext)).string();
  };
  ChoosePrint(program, choose);
  Print(run, program, file("print", ".pdf"));
  if (!program.SaveReturn(file("save", extension))) return false;
  program.MakeNew();
  if (!program.OpenReturnFile(file("save", extension))) return false;
  if (!program.SaveReturn(file("resave", extension))) return false;
  Print(run, program, file("reprint", ".pdf"));
  program.MakeNew();
  return program.SaveReturn(file("new", extension));
}

std::string ReturnExtension(const Edition& edition) { return "." + edition.extensionLetter + TwoDigitYear(); }

void BM_ReferenceOutputs(benchmark::State& state) {
  const char* folder = std::getenv("VARNO_REFERENCE_OUT");
  if (folder == nullptr) return state.SkipWithError("VARNO_REFERENCE_OUT names no folder to write into");
  const fs::path out(folder);
  for (auto _ : state) {
    {
      bench::Run run;
      Taborn& program = run.Start();
      run.dialogs().AnswerInputBox("5");  // locations of the sample return
      corporate::GenerateSampleData(program);
      const auto notesAndAssessment = [](printing::frmVARNO& dialog) {
        dialog.chkIncludeGeneralNotes.UserClick();
        dialog.chkIncludeAssessment.UserClick();
        dialog.OptIncludeAssessmentLong.UserClick();
      };
      if (!WriteOutputs(run, program, notesAndAssessment, out, "taborn", ReturnExtension(Edition::Corporate()))) {
        state.SkipWithError("Taborn could not save or open its sample return");
      }
      if (!run.dialogs().Unexpected().empty()) state.SkipWithError(run.dialogs().Unexpected().front().c_str());
    }
    {
      bench::MirestRun run;
      Mirest& program = run.Start();
      run.dialogs().AnswerInputBox("1");
      individual::GenerateSampleData(program);
      if (!WriteOutputs(run, program, nullptr, out, "mirest", ReturnExtension(Edition::Individual()))) {
        state.SkipWithError("Mirest could not save or open its sample return");
      }
      if (!run.dialogs().Unexpected().empty()) state.SkipWithError(run.dialogs().Unexpected().front().c_str());
    }
  }
}
BENCHMARK(BM_ReferenceOutputs)->Iterations(1);

}  // namespace
}  // namespace varno
