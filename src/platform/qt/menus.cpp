// The menu bar of a window: its top menus from the model, each menu's items filled when it opens
// (after the model's Click of the menu, which may change them).
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

#include "platform/qt/form_view.h"
#include "platform/qt/qt_common.h"
#include "platform/qt/screen.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace platform::qt {

using platform::ui::Menu;

namespace {

// An item's caption with its shortcut, shown at the right edge of the menu. The shortcut stays
// the model's: the key reaches the focused control and the model clicks the item.
QString ItemText(const Menu& item) {
  QString text = ToQ(item.Caption());
  if (!item.Shortcut().empty()) text += "\t" + ToQ(item.Shortcut());
  return text;
}

std::string SignatureOf(const Menu& menu) {
  return menu.Name() + "|" + std::to_string(menu.Index()) + "|" + menu.Caption() + "|" + (menu.Visible() ? "v" : "h") +
         (menu.Enabled() ? "e" : "d");
}

// Alt with a letter that two menus of the bar share ("&File", "&Format") opens the first of them
// every time, as the desktop the windows were designed on does; the bar would otherwise open them
// in turn, so that the same keys opened another menu each time.
class FirstMenuOfALetter : public QObject {
 public:
  explicit FirstMenuOfALetter(QMenuBar& bar) : QObject(&bar), bar_(bar) { bar.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &bar_ || event->type() != QEvent::Shortcut) return false;
    auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (!shortcut->isAmbiguous()) return false;
    for (QAction* action : bar_.actions()) {
      if (!action->isVisible() || !action->isEnabled()) continue;
      if (QKeySequence::mnemonic(action->text()) != shortcut->key()) continue;
      bar_.setActiveAction(action);
      return true;
    }
    return false;
  }

 private:
  QMenuBar& bar_;
};

}  // namespace

void FormView::SyncMenuBar() {
  const std::vector<Menu*> tops = platform::ui::TopMenus(*form_);
  std::vector<std::string> signature;
  signature.reserve(tops.size());
  for (const Menu* m : tops) signature.push_back(SignatureOf(*m));
  if (signature == menuSignature_ && (menuBar_ || tops.empty())) return;
  menuSignature_ = signature;
  if (!menuBar_) {
    menuBar_ = new QMenuBar(window_);
    menuBar_->setNativeMenuBar(false);
    menuBar_->setObjectName(ToQ(form_->Name() + ".menubar"));
    new FirstMenuOfALetter(*menuBar_);
  }
  menuBar_->clear();
  bool anyShown = false;
  for (Menu* top : tops) {
    // A hidden menu is left off the bar: its action would still take its letter with Alt, and Alt
    // with a letter that two menus share would go to the hidden one in turn, popping it up
    // unseen and swallowing the next click on the bar.
    if (!top->Visible()) continue;
    QMenu* menu = menuBar_->addMenu(ToQ(top->Caption()));
    menu->setObjectName(ToQ(top->Name()));
    menu->menuAction()->setEnabled(top->Enabled());
    anyShown = true;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu, top] { MenuOpening(*menu, *top); });
  }
  menuBar_->setVisible(anyShown);
}

void FormView::MenuOpening(QMenu& menu, Menu& item) {
  if (!screen_->Alive(&item)) return;
  // Opening a menu is its Click in the model (the Preferences menu reads a setting there).
  screen_->Act([&] { item.UserClick(); });
  if (!screen_->Alive(&item)) return;
  FillMenu(menu, item);
}

void FormView::FillMenu(QMenu& menu, Menu& parent) {
  menu.clear();
  for (Menu* item : parent.Items()) {
    if (!item->Visible()) continue;
    if (item->IsSeparator()) {
      menu.addSeparator();
      continue;
    }
    if (!item->Items().empty()) {
      QMenu* sub = menu.addMenu(ToQ(item->Caption()));
      sub->setObjectName(ToQ(item->Name()));
      sub->menuAction()->setEnabled(item->Enabled());
      QObject::connect(sub, &QMenu::aboutToShow, sub, [this, sub, item] { MenuOpening(*sub, *item); });
      continue;
    }
    QAction* action = menu.addAction(ItemText(*item));
    action->setObjectName(ToQ(item->Index() >= 0 ? item->Name() + "(" + std::to_string(item->Index()) + ")"
                                                 : item->Name()));
    action->setEnabled(item->Enabled());
    action->setCheckable(item->Checked());
    action->setChecked(item->Checked());
    QObject::connect(action, &QAction::triggered, &menu, [this, item] {
      if (screen_->Alive(item)) screen_->Act([item] { item->UserClick(); });
    });
  }
}

}  // namespace platform::qt
