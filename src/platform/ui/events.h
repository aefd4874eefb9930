#pragma once
// An event of a window or control: one handler, connected where the window builds its controls,
// raised by the control (or by code) through operator().
//
//   txtName.Change.connect([this] { txtName_Change(); });
//   KeyPress.connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
//
// Arguments passed by reference (bool& cancel, int& keyAscii) let the handler answer.
#include <functional>
#include <utility>

namespace platform::ui {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Sets the handler, replacing any earlier one.
  void connect(Handler handler) { handler_ = std::move(handler); }
  void disconnect() { handler_ = nullptr; }
  bool connected() const { return static_cast<bool>(handler_); }

  // Runs the handler, if any. The handler may replace itself while it runs.
  void operator()(Args... args) const {
    if (!handler_) return;
    Handler running = handler_;
    running(std::forward<Args>(args)...);
  }

 private:
  Handler handler_;
};

}  // namespace platform::ui
