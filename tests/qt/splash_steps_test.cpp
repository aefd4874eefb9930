// The start-up's splash window on the desktop, in both programs: each loading step's status is
// drawn as its step begins, so that the person sees the steps go by and not only the end.
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <algorithm>
#include <string>
#include <vector>

#include "desktop_run.h"
#include "shell/splash.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno::desktop_testing {
namespace {

// Records the text of a label each time the desktop paints it.
class PaintedTexts : public QObject {
 public:
  // One entry for each paint, in order, so a status painted twice stands here twice.
  std::vector<std::string> texts;

 protected:
  // A filter sees the event before the label does, so the text read here is the one about to be
  // drawn.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      if (auto* label = qobject_cast<QLabel*>(watched)) texts.push_back(label->text().toStdString());
    // False passes the event on; with true the label would never draw itself.
    return false;
  }
};

// The status line's texts as the desktop painted them during start-up.
template <class P>
std::vector<std::string> StatusesPaintedAtStartUp() {
  // The desktop comes before the front end, which would otherwise make its own.
  platform::qt::testing::Desktop();
  platform::qt::FrontEnd front;
  P program;
  // The dialog service and the front end are connected before Start, because the splash comes and
  // goes within it.
  program->ui().SetDialogService(&front.DialogService());
  front.Attach(program->ui());
  platform::qt::Screen& screen = front.screen();
  PaintedTexts painted;
  QWidget* watched = nullptr;
  // The painter is in place before Start too, and does the drawing itself through PaintNow. It
  // holds the screen, the recorder and the watched label by reference, so these must last as long
  // as the start-up runs.
  program->ui().SetPainter([&](platform::ui::Form& form) {
    screen.PaintNow(form);
    auto* splash = dynamic_cast<Splash*>(&form);
    QWidget* status = splash ? screen.WidgetOf(splash->Label1) : nullptr;
    // Forms other than the splash, and a label that has no widget, are passed over. Remembering
    // the watched label means the filter is installed once for each new widget and not at every
    // paint.
    if (!status || status == watched) return;
    status->installEventFilter(&painted);
    watched = status;
  });
  program.Start();
  // Detached while both the front end and the program still exist; at the end of the function the
  // program goes first, being declared later.
  front.Detach();
  return painted.texts;
}

// Each step is looked for by its exact text anywhere in the record. Neither the order nor repeats
// are checked, and every missing step is reported by name, as EXPECT does not stop the loop.
void ExpectEveryStepPainted(const std::vector<std::string>& painted, const std::vector<const char*>& steps) {
  for (const char* step : steps)
    EXPECT_NE(std::find(painted.begin(), painted.end(), step), painted.end()) << "\"" << step << "\" was never seen";
}

// The texts must match the splash's own letter for letter, so a status reworded there has to be
// changed here as well.
TEST(DesktopSplash, EveryCorporateLoadingStepIsSeen) {
  ExpectEveryStepPainted(StatusesPaintedAtStartUp<varno::testing::TestProgram>(),
                         {"Load in Progress",
                          "Loading Supporting Schedules",
                          "Loading Note 8",
                          "Loading Note 10",
                          "Loading Note 11",
                          "Loading Other Personal Property Grid",
                          "Loading General Notes",
                          "Loading Assessment Form",
                          "Loading Disposal Form",
                          "Loading Transportation Form",
                          "Loading Line 14 Balance Sheet",
                          "Loading Form 4A",
                          "Loading Form 4B and 4C",
                          "Loading Page 5",
                          "Loading Special Instructions",
                          "Loading Page 6",
                          "Loading Page 4",
                          "Loading Page 3",
                          "Loading Page 2",
                          "Loading Page 1",
                          "P.S., Thanks for choosing Brellin!"});
}

// The individual program has its own list: it loads an SD1 form, and has no step for the Other
// Personal Property grid or for Page 6.
TEST(DesktopSplash, EveryIndividualLoadingStepIsSeen) {
  ExpectEveryStepPainted(StatusesPaintedAtStartUp<varno::testing::TestMirest>(),
                         {"Load in Progress",
                          "Loading Supporting Schedules",
                          "Loading Note 8",
                          "Loading Note 10",
                          "Loading Note 11",
                          "Loading General Notes",
                          "Loading Assessment Form",
                          "Loading SD1 Form",
                          "Loading Disposal Form",
                          "Loading Transportation Form",
                          "Loading Line 14 Balance Sheet",
                          "Loading Form 4A",
                          "Loading Form 4B and 4C",
                          "Loading Page 5",
                          "Loading Special Instructions",
                          "Loading Page 4",
                          "Loading Page 3",
                          "Loading Page 2",
                          "Loading Page 1",
                          "P.S., Thanks for choosing Brellin!"});
}

}  // namespace
}  // namespace varno::desktop_testing
