// What printing a return costs and how it grows with the return: the developer sample return
// with 1, 10 and 100 locations printed as File > Print prints it ("Print All Pages" with the
// supporting documents, the preparation notes and the long assessment worksheet) into
//   - the recording target: the print job and its page printers alone;
//   - the PDF target: the same job into a PDF file, as the user gets it;
//   - the PDF target's own side: the job's drawing operations, recorded once beforehand, handed
//     to the PDF target as the print target hands them on, without the job in front;
//   - libharu straight: the same recorded operations written with plain HPDF_* calls into a PDF
//     file (pdf_replay.h), the yardstick for the PDF target, which must write the same bytes.
//   - the job to PDF against libharu straight: both in every iteration, with each one's CPU
//     milliseconds and the job's multiple of libharu as counters (the goal: within 1.3).
// Each reports the pages and the PDF's bytes; the PDF paths are compared with the straight
// libharu writer, and each path's growth in locations with a straight line. The individual edition
// keeps one location: its developer sample return, with question notes of 10, 100, 400 and 1000 lines,
// is printed the same way (all pages with the supporting documents) into the recording target, the
// PDF target, libharu straight and both side by side, and grows in note lines. Run by hand:
//   bench_print_bench --benchmark_min_time=0.5 --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "corporate/developer_sample.h"
#include "editions/mirest.h"
#include "editions/taborn.h"
#include "individual/windows/developer_sample.h"
#include "individual/windows/note_windows.h"
#include "pdf_replay.h"
#include "platform/print/pdftarget.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "shell/location.h"
#include "shell/main_window.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
namespace pp = platform::print;

// The printer of File > Print: US Letter with an office printer's quarter inch at each edge.
pp::VirtualPrinter PdfPrinter() { return pp::VirtualPrinter{}; }

// CPU seconds the process spends in `work`.
template <class Work>
double CpuSeconds(Work&& work) {
  timespec start{}, end{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
  work();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
  return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
}

// The job into a PDF file and the same drawing straight to libharu, one after the other in every
// iteration: each one's CPU milliseconds per print and the job's multiple of libharu ("ratio").
template <class PrintJob>
void CompareWithLibharu(benchmark::State& state, PrintJob&& printJob, const std::vector<pp::RecordedPage>& pages,
                        const fs::path& direct) {
  double jobSeconds = 0, libharuSeconds = 0;
  for (auto _ : state) {
    jobSeconds += CpuSeconds(printJob);
    libharuSeconds += CpuSeconds([&] {
      if (!bench::ReplayToPdf(pages, direct)) state.SkipWithError("libharu failed");
    });
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["job_ms"] = jobSeconds * 1e3 / runs;
  state.counters["libharu_ms"] = libharuSeconds * 1e3 / runs;
  state.counters["ratio"] = libharuSeconds > 0 ? jobSeconds / libharuSeconds : 0;
}

// A started program holding the sample return of `locations` locations, with the print dialog
// open on "Print All Pages" and its supporting documents, notes and long worksheet chosen, and
// the job's drawing recorded once.
class PrintableReturn {
 public:
  explicit PrintableReturn(int locations) {
    try {
      run_.Start();
      run_.dialogs().AnswerInputBox(std::to_string(locations));
      corporate::GenerateSampleData(program());
      ChooseEverything();
      printing::RunPrintJob(program(), recorded_);
    } catch (const platform::ui::UnexpectedDialog& box) {
      failure_ = "unexpected box: " + box.message;
    }
  }

  Taborn& program() { return run_.program(); }
  bench::Run& run() { return run_; }
  // Why the return could not be made ready; empty when it was.
  const std::string& Failure() const { return failure_; }
  const std::vector<pp::RecordedPage>& RecordedPages() const { return recorded_.Pages(); }
  fs::path PdfPath(const char* name) const { return folder_.Path() / name; }

 private:
  void ChooseEverything() {
    program().MainWindow().mnuPrint.UserClick();
    printing::frmVARNO& dialog = printing::frmVARNO::Of(program());
    dialog.chkIncludeSupportDoc.UserClick();
    dialog.chkIncludeGeneralNotes.UserClick();
    dialog.chkIncludeAssessment.UserClick();
    dialog.OptIncludeAssessmentLong.UserClick();
  }

  bench::Run run_;
  bench::TempDir folder_;
  std::string failure_;
  pp::RecordingTarget recorded_{PdfPrinter()};
};

// One return per number of locations, built at its first use: the sample data of 100 locations
// takes longer to make than to print, and the benchmark runs each function several times.
PrintableReturn& ReturnWith(int locations) {
  static std::map<int, std::unique_ptr<PrintableReturn>> returns;
  std::unique_ptr<PrintableReturn>& slot = returns[locations];
  if (!slot) slot = std::make_unique<PrintableReturn>(locations);
  return *slot;
}

bool Sound(benchmark::State& state, PrintableReturn& r, int locations) {
  if (!r.Failure().empty()) {
    state.SkipWithError(r.Failure().c_str());
    return false;
  }
  if (!r.run().dialogs().Unexpected().empty()) {
    state.SkipWithError(("unexpected box: " + r.run().dialogs().Unexpected().front()).c_str());
    return false;
  }
  if (r.program().Return().locations().Count() != locations) {
    state.SkipWithError("wrong number of locations");
    return false;
  }
  if (r.RecordedPages().empty()) {
    state.SkipWithError("the job printed nothing");
    return false;
  }
  return true;
}

void Report(benchmark::State& state, PrintableReturn& r, int locations, const fs::path& pdf) {
  state.counters["pages"] = static_cast<double>(r.RecordedPages().size());
  std::error_code ec;
  if (!pdf.empty()) state.counters["bytes"] = static_cast<double>(fs::file_size(pdf, ec));
  state.SetComplexityN(locations);
}

void BM_PrintToRecording(benchmark::State& state) {
  const int locations = static_cast<int>(state.range(0));
  PrintableReturn& r = ReturnWith(locations);
  if (!Sound(state, r, locations)) return;
  for (auto _ : state) {
    pp::RecordingTarget target(PdfPrinter());
    printing::RunPrintJob(r.program(), target);
    if (target.Pages().size() != r.RecordedPages().size()) state.SkipWithError("the page count changed");
  }
  Report(state, r, locations, {});
}
BENCHMARK(BM_PrintToRecording)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

void BM_PrintToPdf(benchmark::State& state) {
  const int locations = static_cast<int>(state.range(0));
  PrintableReturn& r = ReturnWith(locations);
  if (!Sound(state, r, locations)) return;
  const fs::path pdf = r.PdfPath("target.pdf");
  for (auto _ : state) {
    pp::PdfTarget target(PdfPrinter(), pdf);
    printing::RunPrintJob(r.program(), target);
    if (target.LastWrittenFile() != pdf) state.SkipWithError("no PDF was written");
  }
  Report(state, r, locations, pdf);
}
BENCHMARK(BM_PrintToPdf)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

// The PDF target's own side on the recorded operations: its pages and drawing calls as the
// print target hands them on, without the job and its page printers in front.
class PdfBackend : public pp::PdfTarget {
 public:
  using PdfTarget::PdfTarget;
  void Replay(const std::vector<pp::RecordedPage>& pages) {
    for (const pp::RecordedPage& page : pages) {
      OnBeginPage(page.info);
      for (const pp::DrawOp& op : page.ops) OnDraw(op);
      OnEndPage();
    }
    OnEndDoc();
  }
};

void BM_PdfTargetReplay(benchmark::State& state) {
  const int locations = static_cast<int>(state.range(0));
  PrintableReturn& r = ReturnWith(locations);
  if (!Sound(state, r, locations)) return;
  const fs::path pdf = r.PdfPath("replayed.pdf");
  for (auto _ : state) {
    PdfBackend target(PdfPrinter(), pdf);
    target.Replay(r.RecordedPages());
    if (target.LastWrittenFile() != pdf) state.SkipWithError("no PDF was written");
  }
  Report(state, r, locations, pdf);
}
BENCHMARK(BM_PdfTargetReplay)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DirectLibharu(benchmark::State& state) {
  const int locations = static_cast<int>(state.range(0));
  PrintableReturn& r = ReturnWith(locations);
  if (!Sound(state, r, locations)) return;
  const fs::path pdf = r.PdfPath("direct.pdf");
  for (auto _ : state) {
    if (!bench::ReplayToPdf(r.RecordedPages(), pdf)) state.SkipWithError("libharu failed");
  }
  Report(state, r, locations, pdf);
  // 1 when the PDF target's file of the same return (when it ran) holds the very same bytes.
  const fs::path target = r.PdfPath("target.pdf");
  if (fs::exists(target)) state.counters["same_as_target"] = bench::ReadBytes(target) == bench::ReadBytes(pdf);
}
BENCHMARK(BM_DirectLibharu)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

void BM_PrintToPdfAgainstLibharu(benchmark::State& state) {
  const int locations = static_cast<int>(state.range(0));
  PrintableReturn& r = ReturnWith(locations);
  if (!Sound(state, r, locations)) return;
  const fs::path pdf = r.PdfPath("compared.pdf");
  auto printJob = [&] {
    pp::PdfTarget target(PdfPrinter(), pdf);
    printing::RunPrintJob(r.program(), target);
    if (target.LastWrittenFile() != pdf) state.SkipWithError("no PDF was written");
  };
  CompareWithLibharu(state, printJob, r.RecordedPages(), r.PdfPath("compared-direct.pdf"));
  Report(state, r, locations, pdf);
}
BENCHMARK(BM_PrintToPdfAgainstLibharu)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// ---- the individual edition

// A started individual program holding its developer sample return, each question note `lines`
// lines long, with the print dialog on "Print All Pages" and its supporting documents.
class PrintableIndividualReturn {
 public:
  explicit PrintableIndividualReturn(int lines) {
    try {
      Start();
      run_.dialogs().AnswerInputBox("1");
      individual::GenerateSampleData(run_.program());
      FillNotes(lines);
      ChooseEverything();
      printing::RunPrintJob(run_.program(), recorded_);
    } catch (const platform::ui::UnexpectedDialog& box) {
      failure_ = "unexpected box: " + box.message;
    }
  }

  Mirest& program() { return run_.program(); }
  const std::string& Failure() const { return failure_; }
  size_t RecordedPageCount() const { return recorded_.Pages().size(); }
  const std::vector<pp::RecordedPage>& RecordedPages() const { return recorded_.Pages(); }
  fs::path PdfPath(const char* name) const { return output_.Path() / name; }

 private:
  // Starts the program with empty letters (one-inch margins) in place of the shipped templates.
  void Start() {
    for (const std::string& name : {Edition::Individual().preparerTemplate, Edition::Individual().billingTemplate}) {
      bench::WriteText(run_.File(name), "1\r\n1\r\n1\r\n1\r\n");
    }
    Mirest& program = run_.Start();
    // The edition hosts the print dialog; until it registers it, the benchmark does.
    if (program.Windows().FormByName("frmVARNO") == nullptr) {
      program.Windows().RegisterWindow<printing::frmVARNO>("frmVARNO", [&program] {
        return std::make_unique<printing::frmVARNO>(program);
      });
    }
  }

  void FillNotes(int lines) {
    std::string note;
    for (int i = 1; i <= lines; ++i) note += "Supporting line " + std::to_string(i) + " of the schedule.\r\n";
    for (const char* window : {"frmNotePage5I", "frmNotePage5J", "frmNotePage5K"}) {
      individual::NoteWindow::Of(run_.program(), window).txtNote.SetText(note);
    }
  }

  void ChooseEverything() {
    printing::frmVARNO& dialog = printing::frmVARNO::Of(run_.program());
    dialog.Show();
    dialog.chkIncludeSupportDoc.UserClick();
  }

  bench::MirestRun run_;
  bench::TempDir output_;
  std::string failure_;
  pp::RecordingTarget recorded_{PdfPrinter()};
};

PrintableIndividualReturn& IndividualReturnWith(int lines) {
  static std::map<int, std::unique_ptr<PrintableIndividualReturn>> returns;
  std::unique_ptr<PrintableIndividualReturn>& slot = returns[lines];
  if (!slot) slot = std::make_unique<PrintableIndividualReturn>(lines);
  return *slot;
}

void ReportIndividual(benchmark::State& state, PrintableIndividualReturn& r, int lines, const fs::path& pdf) {
  state.counters["pages"] = static_cast<double>(r.RecordedPageCount());
  std::error_code ec;
  if (!pdf.empty()) state.counters["bytes"] = static_cast<double>(fs::file_size(pdf, ec));
  state.SetComplexityN(lines);
}

bool Printable(benchmark::State& state, PrintableIndividualReturn& r) {
  if (!r.Failure().empty() || r.RecordedPageCount() == 0) {
    state.SkipWithError(r.Failure().empty() ? "the job printed nothing" : r.Failure().c_str());
    return false;
  }
  return true;
}

void BM_MirestPrintToRecording(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  PrintableIndividualReturn& r = IndividualReturnWith(lines);
  if (!Printable(state, r)) return;
  for (auto _ : state) {
    pp::RecordingTarget target(PdfPrinter());
    printing::RunPrintJob(r.program(), target);
    if (target.Pages().size() != r.RecordedPageCount()) state.SkipWithError("the page count changed");
  }
  ReportIndividual(state, r, lines, {});
}
BENCHMARK(BM_MirestPrintToRecording)
    ->Arg(10)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_MirestPrintToPdf(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  PrintableIndividualReturn& r = IndividualReturnWith(lines);
  if (!Printable(state, r)) return;
  const fs::path pdf = r.PdfPath("individual.pdf");
  for (auto _ : state) {
    pp::PdfTarget target(PdfPrinter(), pdf);
    printing::RunPrintJob(r.program(), target);
    if (target.LastWrittenFile() != pdf) state.SkipWithError("no PDF was written");
  }
  ReportIndividual(state, r, lines, pdf);
}
BENCHMARK(BM_MirestPrintToPdf)->Arg(10)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_MirestDirectLibharu(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  PrintableIndividualReturn& r = IndividualReturnWith(lines);
  if (!Printable(state, r)) return;
  const fs::path pdf = r.PdfPath("individual-direct.pdf");
  for (auto _ : state) {
    if (!bench::ReplayToPdf(r.RecordedPages(), pdf)) state.SkipWithError("libharu failed");
  }
  ReportIndividual(state, r, lines, pdf);
  // 1 when the PDF target's file of the same return (when it ran) holds the very same bytes.
  const fs::path target = r.PdfPath("individual.pdf");
  if (fs::exists(target)) state.counters["same_as_target"] = bench::ReadBytes(target) == bench::ReadBytes(pdf);
}
BENCHMARK(BM_MirestDirectLibharu)->Arg(10)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_MirestPrintToPdfAgainstLibharu(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  PrintableIndividualReturn& r = IndividualReturnWith(lines);
  if (!Printable(state, r)) return;
  const fs::path pdf = r.PdfPath("individual-compared.pdf");
  auto printJob = [&] {
    pp::PdfTarget target(PdfPrinter(), pdf);
    printing::RunPrintJob(r.program(), target);
    if (target.LastWrittenFile() != pdf) state.SkipWithError("no PDF was written");
  };
  CompareWithLibharu(state, printJob, r.RecordedPages(), r.PdfPath("individual-compared-direct.pdf"));
  ReportIndividual(state, r, lines, pdf);
}
BENCHMARK(BM_MirestPrintToPdfAgainstLibharu)->Arg(10)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varno
