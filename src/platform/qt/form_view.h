#pragma once
// The view of one window: a desktop window (or, for a child of the main window, a widget in the
// main window's client area) with its menu bar, its inner area where the controls stand at their
// design positions, and for the main window the client area of its child windows.
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QMenuBar;

namespace platform::ui {
class Control;
class Form;
class Menu;
}  // namespace platform::ui

namespace platform::qt {

class ControlView;
class Screen;

class FormView {
 public:
  // `area`: the main window's client area for a child of the main window, else nullptr.
  FormView(Screen& screen, platform::ui::Form& form, QWidget* area);
  ~FormView();
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  platform::ui::Form& form() const { return *form_; }
  bool Matches(const platform::ui::Form& form) const;
  // The desktop window, or the child widget.
  QWidget* window() const { return window_; }
  // The inner area: the window less its menu bar.
  QWidget* inner() const { return inner_; }
  // The client area of the main window's children (nullptr for other windows).
  QWidget* clientArea() const { return client_; }
  QMenuBar* menuBar() const { return menuBar_; }
  bool IsChild() const { return child_; }

  ControlView* ViewOf(const platform::ui::Control& control) const;

  // Draws the window from the model: frame, menus, controls (only once it has been shown: hidden
  // windows cost nothing until they appear).
  void Sync();
  // The person closes the window, sizes it or moves it.
  void CloseRequested();
  void Resized();
  // The person (or the window manager) moved the window.
  void Moved();

  // Opening a menu of the bar or a submenu: the model's Click of that menu, then its items.
  void MenuOpening(QMenu& menu, platform::ui::Menu& item);

 private:
  void SyncFrame();
  void SyncOwner();
  void SyncGeometry();
  void SyncControls(bool shown);
  void SyncMenuBar();
  void SyncChildStacking();
  void FillMenu(QMenu& menu, platform::ui::Menu& parent);
  QWidget* ParentWidgetFor(const platform::ui::Control& control) const;
  int MenuBarHeight() const;
  // Pixels the window is wider than its design, so that the controls on it that need more room on
  // the desktop than their design gives them are seen whole.
  int ExtraWidth() const;

  Screen* screen_;
  platform::ui::Form* form_;
  std::string name_;
  bool child_;
  QPointer<QWidget> window_;
  QWidget* inner_ = nullptr;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::map<const platform::ui::Control*, std::unique_ptr<ControlView>> controls_;
  std::vector<const platform::ui::Control*> order_;
  std::vector<std::string> menuSignature_;
  std::vector<const platform::ui::Form*> stacking_;
  bool populated_ = false;
  // The model geometry last put on the screen (the person may move a window meanwhile).
  double left_ = -1, top_ = -1, width_ = -1, height_ = -1;
  int extra_ = 0;
  bool resizing_ = false;
};

}  // namespace platform::qt
