// The main window's toolbar and the letter editor's: a picture on every button, whatever the
// window's width, and the key as its tip.
#include <QToolButton>

#include "desktop_program.h"
#include "letters/frmedit.h"
#include "platform/qt/toolbar_view.h"

namespace varno::desktop_testing {
namespace {

using namespace platform::ui;

TEST_F(DesktopProgram, EveryToolbarButtonShowsAPictureWithTheKeyAsItsTip) {
  Toolbar& model = program_->MainWindow().Toolbar1;
  QWidget* bar = WidgetOf(model);
  const auto buttons = bar->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), static_cast<qsizetype>(model.Buttons().size()));
  for (qsizetype i = 0; i < buttons.size(); ++i) {
    const ToolbarButton& m = model.Buttons()[static_cast<std::size_t>(i)];
    QToolButton* b = buttons[i];
    SCOPED_TRACE(m.Key);
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(b->toolTip().toStdString(), m.Key);
    EXPECT_EQ(b->text().toStdString(), m.Key);  // whole, for the desktop's accessibility tools
    EXPECT_TRUE(bar->rect().contains(b->geometry())) << b->geometry().x() << "+" << b->geometry().width();
    if (i > 0) {
      EXPECT_GT(b->geometry().left(), buttons[i - 1]->geometry().right());
    }
  }
  Screenshot(MainWidget(), "toolbar");
}

// Each key of both toolbars has a picture: the desktop theme's or the program's own.
TEST_F(DesktopProgram, EveryToolbarKeyOfBothEditionsAndTheEditorHasAPicture) {
  std::vector<std::string> keys;
  for (const ToolbarButton& b : program_->MainWindow().Toolbar1.Buttons()) keys.push_back(b.Key);
  for (const ToolbarButton& b : frmedit::Of(program_.program()).Toolbar1.Buttons()) {
    if (b.Style != tbrSeparator) keys.push_back(b.Key);
  }
  keys.push_back("Corporation");  // the individual edition's button for the other edition
  for (const std::string& key : keys) {
    EXPECT_FALSE(platform::qt::ToolbarIconName(key).isEmpty()) << key;
    EXPECT_FALSE(platform::qt::ToolbarIcon(key).isNull()) << key;
  }
  EXPECT_TRUE(platform::qt::ToolbarIcon("No Such Key").isNull());
}

}  // namespace
}  // namespace varno::desktop_testing
