#pragma once
// The drawn windows: one FormView per loaded window of the model, one ControlView per control.
// Screen::Sync brings every widget up to date with the model; the event filter turns the person's
// mouse and keyboard actions into the model's user operations and syncs after each.
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class Application;
class Control;
class Form;
}  // namespace platform::ui

class QMenuBar;
class QMouseEvent;
class QKeyEvent;
class QWheelEvent;

namespace platform::qt {

class Screen;
class FormView;

// The view of one control. The widget is owned by Qt (its container's widget); the view deletes
// it when the control leaves the window.
class ControlView {
 public:
  ControlView(Screen& screen, platform::ui::Control& control, QWidget* widget);
  virtual ~ControlView();
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  platform::ui::Control& control() const { return *control_; }
  QWidget* widget() const { return widget_; }
  Screen& screen() const { return *screen_; }
  // Whether this view still stands for that control (a control built at the address of a removed
  // one gets a view of its own).
  bool Matches(const platform::ui::Control& control) const;

  // Draws the control from its properties: the common ones, then the kind's own. `growth`: pixels
  // its window is wider than its design; a control that reaches across the window to its right
  // edge (a strip) grows with it.
  void Sync(bool shown, int growth = 0);
  // Where the controls contained in this one are placed (containers only).
  virtual QWidget* ChildArea() const { return widget_; }
  // Pixels the widget needs beyond the control's design width (the window widens by them).
  virtual int ExtraWidth() const { return 0; }

  // The person's actions on the widget, already in the model's terms. Each runs inside
  // Screen::Act, which syncs afterwards.
  virtual void Pressed(QMouseEvent& /*event*/, QWidget& /*target*/) {}
  virtual void Released(QMouseEvent& event, QWidget& target);
  virtual void DoubleClicked(QMouseEvent& event, QWidget& target);
  virtual void Moved(QMouseEvent& /*event*/, QWidget& /*target*/) {}
  virtual void Wheeled(QWheelEvent& event);
  // Whether a mouse event on `target` (a part of the widget) is left to Qt: a list's own
  // scroll bar scrolls the list's view and changes nothing in the model.
  virtual bool LeavesMouseToQt(QObject& target) const;

 protected:
  // The kind's own properties.
  virtual void SyncKind() {}
  // Geometry in the container's coordinates (a line covers its two points).
  virtual QRect Geometry() const;
  // The font the widget shows: the control's own.
  virtual QFont ShownFont() const;

 private:
  // A rich-text box that labels a page shows its whole text without scroll bars.
  void FitLabelBox();
  // Whether the control stands on its window and reaches to near the window's right edge.
  bool ReachesRightEdge() const;

  Screen* screen_;
  platform::ui::Control* control_;
  std::string kind_;
  std::string name_;
  int index_;
  QPointer<QWidget> widget_;
  QRect lastGeometry_;
};

// Makes the view of a control of any kind (nullptr for kinds without a widget: timers, image
// lists, menus).
std::unique_ptr<ControlView> MakeControlView(Screen& screen, platform::ui::Control& control, QWidget* parent);

class Screen : public QObject {
 public:
  explicit Screen(platform::ui::Application& app);
  ~Screen() override;

  platform::ui::Application& app() const { return *app_; }

  // Brings every window up to date with the model (nested calls return at once).
  void Sync();
  // Runs a user operation on the model, reports an error that the program's own code left
  // unhandled, and syncs.
  void Act(const std::function<void()>& step);

  // The widgets (nullptr when not drawn yet).
  QWidget* WindowOf(const platform::ui::Form& form) const;
  QWidget* WidgetOf(const platform::ui::Control& control) const;
  ControlView* ViewOf(const platform::ui::Control& control) const;
  FormView* FormViewOf(const platform::ui::Form& form) const;
  // The desktop window that boxes and dialogs belong to: the active window's.
  QWidget* ActiveWindow() const;

  // Receives the person's input on a widget of a view.
  void Watch(QWidget& widget, ControlView& view);
  void WatchWindow(QWidget& widget, FormView& view);
  void Forget(QObject& object);

  // Whether the control is still held by a loaded window.
  bool Alive(const platform::ui::Control* control) const;
  bool Alive(const platform::ui::Form* form) const;

  // Keys, whichever widget received them, go to the control that has the model's focus.
  void KeyToModel(QKeyEvent& event);

  // The model's modal windows: runs the desktop's events until the window is hidden or unloaded.
  void RunModal(platform::ui::Form& form);
  // Draws a window now, while the program's code keeps working (its Refresh, a progress bar's step):
  // the start-up's splash window shows each loading step.
  void PaintNow(platform::ui::Form& form);
  // Fires the model's timers that are due.
  void Tick();
  // A box or dialog is up: the timers wait.
  void SetBoxOpen(bool open) { boxesOpen_ += open ? 1 : -1; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool MouseEvent(ControlView& view, QObject& target, QEvent& event);
  // Text composed by an input method: each character typed into the focused control.
  void TextToModel(const QString& text);
  void SyncWindows();
  // Brings one window up to date (a child of the main window: every window).
  void SyncOne(platform::ui::Form& form);
  FormView& ViewFor(platform::ui::Form& form);
  void ReportError(const std::string& text);

  platform::ui::Application* app_;
  std::map<const platform::ui::Form*, std::unique_ptr<FormView>> windows_;
  QHash<QObject*, ControlView*> controlWidgets_;
  QHash<QObject*, FormView*> windowWidgets_;
  bool syncing_ = false;
  int actDepth_ = 0;
  int boxesOpen_ = 0;
  bool painting_ = false;
  QElapsedTimer lastPaint_;
  // The window last drawn by PaintNow and the texts it showed then.
  const platform::ui::Form* paintedForm_ = nullptr;
  std::string paintedTexts_;
  ControlView* pressed_ = nullptr;
};

}  // namespace platform::qt
