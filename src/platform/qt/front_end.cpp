// The graphical front end as the programs start it.
#include "platform/qt/front_end.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "platform/qt/qt_dialogs.h"
#include "platform/qt/screen.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace platform::qt {

namespace {

// How often the model's timers are looked at (the billing clock fires every ten seconds).
constexpr int kTimerCheckMs = 100;
// How often the event loop looks whether the program has ended.
constexpr int kEndCheckMs = 20;

}  // namespace

// QApplication keeps references to argc and argv, so they are members that outlive it. It must
// exist before any widget is made.
FrontEnd::FrontEnd() {
  if (!QApplication::instance()) application_ = std::make_unique<QApplication>(argc_, argv_);
  dialogs_ = std::make_unique<QtDialogs>();
}

// Detach still uses the dialogs, so they go after it, and before the application object.
FrontEnd::~FrontEnd() {
  Detach();
  dialogs_.reset();
}

platform::ui::Dialogs& FrontEnd::DialogService() { return *dialogs_; }

// Attaching again first drops the earlier screen. The callbacks hold a bare Screen pointer, which
// stays valid because Detach clears them before the screen is destroyed; the timer is the screen's
// child and ends with it.
void FrontEnd::Attach(platform::ui::Application& app) {
  Detach();
  screen_ = std::make_unique<Screen>(app);
  dialogs_->SetScreen(screen_.get());
  Screen* screen = screen_.get();
  app.SetModalRunner([screen](platform::ui::Form& form) { screen->RunModal(form); });
  app.SetPainter([screen](platform::ui::Form& form) { screen->PaintNow(form); });
  auto* timer = new QTimer(screen);
  QObject::connect(timer, &QTimer::timeout, screen, [screen] { screen->Tick(); });
  timer->start(kTimerCheckMs);
}

void FrontEnd::Detach() {
  if (!screen_) return;
  screen_->app().SetModalRunner(nullptr);
  screen_->app().SetPainter(nullptr);
  dialogs_->SetScreen(nullptr);
  screen_.reset();
  // The views delete their windows with deleteLater; this carries out those deletions even when no
  // event loop runs any more.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Valid only between Attach and Detach.
Screen& FrontEnd::screen() { return *screen_; }

void FrontEnd::Refresh() {
  if (screen_) screen_->Sync();
}

// Events are handled at least once, even for zero seconds. Sleeps last at most 5 ms, so input is
// still answered during the wait.
void FrontEnd::Idle(double seconds) {
  Refresh();
  QElapsedTimer waited;
  waited.start();
  const qint64 ms = static_cast<qint64>(seconds * 1000);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 left = ms - waited.elapsed();
    if (left > 0) QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 5)));
  } while (waited.elapsed() < ms);
}

int FrontEnd::Run() {
  if (!screen_) return 0;
  platform::ui::Application& app = screen_->app();
  bool mainSeen = false;
  // A main window that is not loaded yet does not end the run; one that was seen loaded and then
  // unloaded does, as does having no main window.
  auto finished = [&] {
    const platform::ui::MdiForm* main = app.MainWindow();
    const bool loaded = main && main->IsLoaded();
    mainSeen = mainSeen || loaded;
    return app.Ended() || (mainSeen && !loaded) || !main;
  };
  Refresh();
  if (finished()) return 0;
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (finished()) loop.quit();
  });
  check.start(kEndCheckMs);
  loop.exec();
  // Puts the model's last state on the screen after the loop has ended.
  Refresh();
  return 0;
}

}  // namespace platform::qt
