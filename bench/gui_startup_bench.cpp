// Start-up of the corporate program on the desktop, from building the program to its main window
// painted for the first time, on Qt's offscreen platform. The splash pause is left out: the
// program's pauses advance a manual clock. Goal: under 300 ms on the build machine. The desktop
// application object is made once per process, so its making is timed once and reported beside
// the iterations as the counter application_ms; a start of the program costs both. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench_gui_startup_bench --benchmark_min_time=2
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdlib>

#include "bench_support.h"
#include "platform/qt/front_end.h"
#include "platform/qt/screen.h"
#include "shell/main_window.h"

namespace varno {
namespace {

void BM_GuiStartupToFirstPaint(benchmark::State& state) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QElapsedTimer made;
  made.start();
  platform::qt::FrontEnd desktop;
  const double applicationMs = static_cast<double>(made.nsecsElapsed()) / 1e6;
  for (auto _ : state) {
    bench::Run run;
    std::unique_ptr<Taborn> program = run.MakeProgram();
    program->ui().SetDialogService(&desktop.DialogService());
    desktop.Attach(program->ui());
    program->Main();
    desktop.Refresh();
    QWidget* main = desktop.screen().WindowOf(program->MainWindow());
    if (!main || !main->isVisible()) state.SkipWithError("the main window is not on the screen");
    if (main) main->repaint();  // the first painting, done now
    state.PauseTiming();
    desktop.Detach();
    program.reset();
    state.ResumeTiming();
  }
  state.counters["application_ms"] = applicationMs;
}
BENCHMARK(BM_GuiStartupToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varno
