// Start-up of the corporate program on the desktop, from building the program to its main window
// painted for the first time, on Qt's offscreen platform. The splash pause is left out: the
// program's pauses advance a manual clock. Goal: under 300 ms on the build machine. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench_gui_startup_bench --benchmark_min_time=2
#include <benchmark/benchmark.h>

#include <QApplication>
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
  platform::qt::FrontEnd desktop;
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
}
BENCHMARK(BM_GuiStartupToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varno
