// The About window on the desktop: its legal warning is shown whole.
#include <QLabel>

#include "desktop_program.h"
#include "shell/help.h"

namespace varno::desktop_testing {
namespace {

TEST_F(DesktopProgram, TheAboutWindowShowsItsWholeWarning) {
  ChooseMenu("&Help", "&About");
  platform::ui::Label& label = program_.program().About().lblDisclaimer;
  auto* shown = qobject_cast<QLabel*>(WidgetOf(label));
  ASSERT_NE(shown, nullptr);
  const QRect room = shown->contentsRect();
  // The height of 10000 leaves the text free to grow downwards, so the result is the room it takes
  // when wrapped at the label's width.
  const QRect needed =
      shown->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, shown->text());
  EXPECT_TRUE(shown->wordWrap());
  EXPECT_LE(needed.height(), room.height()) << "the warning's last line is cut";
  // Wrapping breaks only between words, so one word wider than the label shows up here.
  EXPECT_LE(needed.width(), room.width());
  Screenshot(shown->window(), "about");
}

}  // namespace
}  // namespace varno::desktop_testing
