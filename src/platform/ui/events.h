#pragma once
// An event of a window or control: one handler, connected where the window builds its controls,
// raised by the control (or by code) through operator().
//
//   txtName.Change.connect([this] { txtName_Change(); });
//   KeyPress.connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
//
// Arguments passed by reference (bool& cancel, int& keyAscii) let the handler answer.
//
// An event holds one handler. Connecting a second one is a programming error (the first would be
// lost without a word): connect throws std::logic_error. Code that means to swap the handler says
// so with replace; disconnect removes it.
#include <functional>
#include <stdexcept>
#include <utility>

namespace platform::ui {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Sets the handler. std::logic_error when one is connected already.
  void connect(Handler handler) {
    if (handler_) throw std::logic_error("a handler is connected to this event already; use replace to swap it");
    handler_ = std::move(handler);
  }
  // Sets the handler in place of the connected one (if any).
  void replace(Handler handler) { handler_ = std::move(handler); }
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
