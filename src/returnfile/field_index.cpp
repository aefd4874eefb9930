/*
 * Finds the controls of the page windows by name and decides which form a control's item takes.
 * The free functions ask the window itself at each call, while FieldIndex gathers a window's
 * controls into a hash map at the first request and answers later ones from there. Its Find gives
 * null for a missing window or control, whereas Resolve throws. The map holds plain pointers, so
 * an index must not be used once those controls are gone.
 */
#include "returnfile/field_index.h"

#include <string_view>

#include "platform/basic/errors.h"
#include "platform/ui/controls.h"
#include "shell/page_window.h"
#include "shell/program.h"

namespace varno {

using platform::ui::Control;

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

platform::RuntimeError NoSuchWindow(const char* window) {
  return platform::RuntimeError(platform::kErrObjectRequired, std::string("Object required: ") + window);
}

}  // namespace

ItemForm FormOfControl(const Control& control) {
  if (dynamic_cast<const platform::ui::CheckBox*>(&control) != nullptr) return ItemForm::kNumber;
  if (dynamic_cast<const platform::ui::OptionButton*>(&control) != nullptr) return ItemForm::kBoolean;
  return ItemForm::kText;
}

// Splits at the first point only: "a.b.c" gives "a" and "b.c".
std::pair<std::string, std::string> SplitDotted(const char* dotted) {
  const std::string s = dotted;
  const std::size_t dot = s.find('.');
  return {s.substr(0, dot), dot == std::string::npos ? std::string() : s.substr(dot + 1)};
}

Control& ResolveField(Program& program, const char* window, const char* control, int index) {
  PageWindow* w = program.Windows().PageWindowByName(window);
  if (w == nullptr) throw NoSuchWindow(window);
  return w->ControlByName(control, index);
}

Control& ResolveDotted(Program& program, const char* dotted) {
  const auto [window, control] = SplitDotted(dotted);
  return ResolveField(program, window.c_str(), control.c_str());
}

// Hashes the lower-cased letters, because names that KeyEqual takes as equal must hash alike. An
// index of -1 adds 0 and leaves the name's hash unchanged.
std::size_t FieldIndex::KeyHash::operator()(const Key& k) const {
  std::size_t h = 14695981039346656037ull;
  for (char c : k.name) h = (h ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ull;
  return h ^ static_cast<std::size_t>(k.index + 1);
}

bool FieldIndex::KeyEqual::operator()(const Key& a, const Key& b) const {
  if (a.index != b.index || a.name.size() != b.name.size()) return false;
  for (std::size_t i = 0; i < a.name.size(); ++i) {
    if (Lower(a.name[i]) != Lower(b.name[i])) return false;
  }
  return true;
}

FieldIndex::Window& FieldIndex::WindowNamed(const char* window) {
  auto found = windows_.find(std::string_view(window));
  if (found != windows_.end()) return found->second;
  // The entry is made before the window is looked up, so a missing window is remembered too, with
  // exists false, and is not searched for again.
  Window& added = windows_[window];
  if (PageWindow* w = program_.Windows().PageWindowByName(window)) {
    added.exists = true;
    // If a name and index occur twice, try_emplace keeps the first control.
    for (Control* c : w->Controls()) added.controls.try_emplace(Key{c->Name(), c->Index()}, c);
  }
  return added;
}

Control* FieldIndex::Find(const char* window, const char* control, int index) {
  Window& w = WindowNamed(window);
  auto it = w.controls.find(Key{control, index});
  return it == w.controls.end() ? nullptr : it->second;
}

Control& FieldIndex::Resolve(const char* window, const char* control, int index) {
  // Checked before Find, whose null would not tell a missing window from a missing control.
  if (!WindowNamed(window).exists) throw NoSuchWindow(window);
  if (Control* c = Find(window, control, index)) return *c;
  // The window's own search raises its error for a missing control.
  return ResolveField(program_, window, control, index);
}

Control& FieldIndex::ResolveDotted(const char* dotted) {
  const auto [window, control] = SplitDotted(dotted);
  return Resolve(window.c_str(), control.c_str());
}

}  // namespace varno
