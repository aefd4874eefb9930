// The text front end while something waits for the person: a box that waits for its answer
// (only look commands run meanwhile) and a modal window (its commands run until it closes).
#include <algorithm>
#include <istream>
#include <ostream>

#include "platform/console/console.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace platform::console {

using namespace platform::ui;

void Console::Look(const std::string& line) {
  Guarded([&] { Dispatch(line); });
  out_.flush();
}

void Console::RunModal(Form& form) {
  // The window may unload (and be destroyed) while its commands run: it is only touched while it
  // is among the loaded windows.
  auto shown = [&] {
    const auto& forms = app_.Forms();
    return std::find(forms.begin(), forms.end(), &form) != forms.end() && form.Visible();
  };
  modal_.push_back(Modal{&form, form.Name()});
  // The person learns that a window waits before the other windows can be used.
  out_ << "[MODAL] " << form.Name() << " caption=" << form.Caption() << '\n';
  out_.flush();
  std::string line;
  while (shown() && !Finished()) {
    if (!ReadLine(in_, line)) {
      inputEnded_ = true;
      break;
    }
    Execute(line);
  }
  modal_.pop_back();
}

bool Console::Blocked(const Form& form) {
  if (modal_.empty() || modal_.back().form == &form) return false;
  Error(form.Name() + " is behind the modal window " + modal_.back().name + ", which waits for its answer");
  return true;
}

}  // namespace platform::console
