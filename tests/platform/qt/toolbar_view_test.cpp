// The tool bar's view: a button whose key has a picture shows it, square, with the key as its tip;
// a button without one shows its caption, cut to a share of the bar when the captions do not fit.
#include "platform/qt/toolbar_view.h"

#include <QToolButton>

#include "all_kinds_form.h"

namespace platform::qt::testing {
namespace {

using namespace platform::ui;

TEST_F(DesktopTest, ButtonsWithAPictureAreSquareAndTheOthersShowTheirCaption) {
  QWidget* bar = WidgetOf(form().Toolbar1);
  // Captions wider than the whole bar: they cannot fit beside the pictures.
  const std::string wide(static_cast<std::size_t>(bar->width() / 4), 'W');
  struct Case {
    std::string key;
    bool picture;
  };
  const Case cases[] = {
      {"New", true}, {"Save", true}, {"Bold", true}, {wide + " one", false}, {wide + " two", false},
  };
  // The form's bar holds New and Save; the rest are added, without tips of their own.
  for (std::size_t i = 2; i < std::size(cases); ++i) form().Toolbar1.AddButton(cases[i].key).ToolTipText = "";
  front_.Refresh();
  const auto buttons = bar->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), static_cast<qsizetype>(std::size(cases)));
  int right = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    QToolButton* b = buttons[static_cast<qsizetype>(i)];
    SCOPED_TRACE(c.key);
    EXPECT_EQ(!b->icon().isNull(), c.picture);
    EXPECT_EQ(b->toolTip().toStdString(), c.key);
    if (c.picture) {
      EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
      EXPECT_EQ(b->width(), bar->height());
      EXPECT_EQ(b->text().toStdString(), c.key);
    } else {
      EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextOnly);
      // Each caption is cut to its share of what the pictures leave.
      EXPECT_TRUE(b->text().endsWith(QChar(0x2026))) << b->text().toStdString();
      EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width());
    }
    EXPECT_GE(b->geometry().left(), right);
    right = b->geometry().right() + 1;
  }
  EXPECT_LE(right, bar->width());
}

TEST_F(DesktopTest, KeysHaveFreedesktopIconNames) {
  struct Case {
    const char* key;
    const char* name;
  };
  const Case cases[] = {
      {"New", "document-new"},
      {"Open", "document-open"},
      {"Save", "document-save"},
      {"Print", "document-print"},
      {"Undo", "edit-undo"},
      {"Calculator", "accessories-calculator"},
      {"Extension", "x-office-calendar"},
      {"Center", "format-justify-center"},
      {"Bullets", "format-list-unordered"},
      {"Individual", "varno-individual"},
      {"Unknown", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToolbarIconName(c.key).toStdString(), c.name) << c.key;
}

}  // namespace
}  // namespace platform::qt::testing
