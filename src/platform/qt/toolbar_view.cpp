/*
 * Shows a tool bar model as a row of QToolButtons and hands clicks back to it. The button at an
 * index stands for the model's button at that index, so both lists must keep the same order. A
 * sync creates missing buttons, hides surplus ones, works out the widths and then places the
 * buttons from left to right. A mouse release takes the opposite way: the widget is matched to its
 * index, and the model is told that button's key. Pictures come from a key table, which leads to
 * the desktop theme or to the program's icon folder.
 */
#include "platform/qt/toolbar_view.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "platform/qt/qt_common.h"
#include "platform/qt/view_kinds.h"
#include "platform/ui/toolbar.h"

namespace platform::qt {

using namespace platform::ui;

namespace {

// The buttons' keys and the freedesktop names of their pictures. The names without a standard icon
// ("varno-...") are always the program's own pictures.
struct IconName {
  const char* key;
  const char* name;
};
// Keys are compared exactly, including case: "Save" finds its picture, "save" finds none and its
// button shows text.
const IconName kIconNames[] = {
    {"New", "document-new"},
    {"Open", "document-open"},
    {"Save", "document-save"},
    {"Print", "document-print"},
    {"Cut", "edit-cut"},
    {"Copy", "edit-copy"},
    {"Paste", "edit-paste"},
    {"Undo", "edit-undo"},
    {"Calculator", "accessories-calculator"},
    {"Individual", "varno-individual"},
    {"Corporation", "varno-corporation"},
    {"Extension", "x-office-calendar"},
    {"Left", "format-justify-left"},
    {"Center", "format-justify-center"},
    {"Right", "format-justify-right"},
    {"Bold", "format-text-bold"},
    {"Italic", "format-text-italic"},
    {"Underline", "format-text-underline"},
    {"Bullets", "format-list-unordered"},
};

// Buttons are square: the picture with a small margin inside the bar's height.
constexpr int kIconMargin = 6;
constexpr int kSeparatorWidth = 8;

class ToolbarView : public ControlView {
 public:
  // Without auto-fill, the palette's Window colour set in SyncKind would not be painted.
  ToolbarView(Screen& s, Toolbar& c, QWidget* parent) : ControlView(s, c, new QWidget(parent)), t_(c) {
    widget()->setAutoFillBackground(true);
  }
  void Released(QMouseEvent& /*event*/, QWidget& target) override {
    // The model may have fewer buttons than there are widgets, so the index is checked against the
    // model too.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      if (buttons_[i] == &target && i < t_.Buttons().size()) t_.UserClickButton(t_.Buttons()[i].Key);
  }

 protected:
  void SyncKind() override;

 private:
  void AddMissingButtons();
  void ShowButton(QToolButton& b, const ToolbarButton& m, int width) const;
  std::vector<int> ButtonWidths() const;
  Toolbar& t_;
  // Owned by Qt through their parent widget. The list only grows; when the model shrinks, the
  // surplus buttons are hidden and used again later.
  std::vector<QToolButton*> buttons_;
};

// The key whose picture a button shows: its image's key, else its own.
const std::string& PictureKey(const ToolbarButton& m) { return m.Image.empty() ? m.Key : m.Image; }

QString ButtonText(const ToolbarButton& m) { return ToQ(m.Caption.empty() ? m.Key : m.Caption); }

void ToolbarView::AddMissingButtons() {
  const auto& model = t_.Buttons();
  if (buttons_.size() >= model.size()) return;
  while (buttons_.size() < model.size()) {
    auto* b = new QToolButton(widget());
    b->setAutoRaise(true);
    b->setObjectName(ToQ(model[buttons_.size()].Key));
    // The picture is chosen once, when the button is made; ShowButton and ButtonWidths then read
    // the button's icon to tell picture buttons from text buttons.
    const QIcon icon = ToolbarIcon(PictureKey(model[buttons_.size()]));
    if (!icon.isNull()) {
      b->setIcon(icon);
      b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
      b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    buttons_.push_back(b);
  }
  // New buttons must be watched, or their mouse events would not reach Released. The early return
  // above skips this when nothing was added.
  WatchAll(screen(), *widget(), *this);
}

void ToolbarView::ShowButton(QToolButton& b, const ToolbarButton& m, int width) const {
  // A bar 28 pixels high gives pictures of 22; a bar lower than the margin gives 0, not a negative
  // size.
  const int side = std::max(0, widget()->height() - kIconMargin);
  if (b.iconSize() != QSize(side, side)) b.setIconSize(QSize(side, side));
  // A button without a picture shows its caption, cut to its share of the bar.
  const QString text = ButtonText(m);
  const QString shown = b.icon().isNull() ? b.fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, width - 4))
                                          : text;
  if (b.text() != shown) b.setText(shown);
  const QString tip = ToQ(m.ToolTipText.empty() ? m.Key : m.ToolTipText);
  if (b.toolTip() != tip) b.setToolTip(tip);
  // This must come before setChecked, which Qt ignores on a button that is not checkable.
  b.setCheckable(m.Style == tbrCheck);
  b.setChecked(m.Value == 1);
  b.setEnabled(m.Enabled);
  // A separator's button stays hidden; only the gap left by its width shows.
  b.setVisible(m.Visible && m.Style != tbrSeparator);
}

void ToolbarView::SyncKind() {
  AddMissingButtons();
  const auto& model = t_.Buttons();
  for (std::size_t i = model.size(); i < buttons_.size(); ++i) buttons_[i]->hide();
  // Needs the buttons to exist already, since their icons decide the widths.
  const std::vector<int> widths = ButtonWidths();
  int x = 0;
  for (std::size_t i = 0; i < model.size(); ++i) {
    ShowButton(*buttons_[i], model[i], widths[i]);
    buttons_[i]->setGeometry(x, 0, widths[i], widget()->height());
    // A hidden button gets a geometry but takes no room, so the next one starts at the same x.
    if (model[i].Visible) x += widths[i];
  }
  SetColor(*widget(), QPalette::Window, ColorOf(t_.BackColor()));
}

std::vector<int> ToolbarView::ButtonWidths() const {
  // A button with a picture is square; one without shows its caption (or key), as wide as its text
  // or, when the bar would overflow, an equal share of it.
  const auto& model = t_.Buttons();
  const QFontMetrics metrics(widget()->font());
  std::vector<int> widths;
  int total = 0, textButtons = 0, fixed = 0;
  for (std::size_t i = 0; i < model.size(); ++i) {
    const ToolbarButton& m = model[i];
    const bool picture = i < buttons_.size() && !buttons_[i]->icon().isNull();
    int width = metrics.horizontalAdvance(ButtonText(m)) + 10;
    if (m.Style == tbrSeparator) width = kSeparatorWidth;
    else if (picture) width = widget()->height();
    widths.push_back(width);
    if (!m.Visible) continue;
    total += width;
    if (m.Style == tbrSeparator || picture) fixed += width;
    else ++textButtons;
  }
  if (total <= widget()->width() || textButtons == 0) return widths;
  // Example: a bar 200 wide and 24 high with two pictures (48), a separator (8) and three texts of
  // 60 needs 236. The fixed part is 56, so each text gets (200 - 56) / 3 = 48. The check above
  // also prevents a division by zero.
  const int share = std::max(0, widget()->width() - fixed) / textButtons;
  for (std::size_t i = 0; i < model.size(); ++i) {
    const bool picture = i < buttons_.size() && !buttons_[i]->icon().isNull();
    if (model[i].Style != tbrSeparator && !picture) widths[i] = share;
  }
  return widths;
}

}  // namespace

QString ToolbarIconName(const std::string& key) {
  for (const IconName& entry : kIconNames)
    if (key == entry.key) return QString::fromLatin1(entry.name);
  return QString();
}

QIcon ToolbarIcon(const std::string& key) {
  const QString name = ToolbarIconName(key);
  if (name.isEmpty()) return QIcon();
  const QString own = QCoreApplication::applicationDirPath() + "/icons/" + name + ".png";
  QIcon shipped = QFile::exists(own) ? QIcon(own) : QIcon();
  if (name.startsWith("varno-")) return shipped;
  // The shipped picture is only the fallback for a theme that lacks the name.
  return QIcon::fromTheme(name, shipped);
}

std::unique_ptr<ControlView> MakeToolbarView(Screen& screen, Control& control, QWidget* parent) {
  if (auto* bar = dynamic_cast<Toolbar*>(&control)) return std::make_unique<ToolbarView>(screen, *bar, parent);
  return nullptr;
}

}  // namespace platform::qt
