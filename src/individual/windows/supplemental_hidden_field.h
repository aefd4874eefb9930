#pragma once
// The supplemental employer questions window of the individual edition: the window both editions
// share, with one more control, a locked, borderless text box on the page's grey that a new return
// gives the focus to. It stays invisible while it holds the focus, so no answer of the page looks
// chosen. The edition builds it over the shared window class:
//
//   RegisterWindow<individual::WithHiddenFirstField<SharedSupplemental>>("frmSupplemental", ...);
#include "platform/ui/controls.h"

namespace varno {
class Program;
}

namespace varno::individual {

// Gives the box its look and place (first in the window's tab order) and its focus handler.
void DesignHiddenFirstField(platform::ui::TextBox& box);

template <class SharedWindow>
class WithHiddenFirstField : public SharedWindow {
 public:
  explicit WithHiddenFirstField(Program& program) : SharedWindow(program) {
    DesignHiddenFirstField(TxtHiddenFirstField);
  }

  platform::ui::TextBox TxtHiddenFirstField{this->Picture1, "TxtHiddenFirstField"};
};

}  // namespace varno::individual
