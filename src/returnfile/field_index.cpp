#include "returnfile/field_index.h"

#include <string_view>

#include "platform/basic/errors.h"
#include "platform/ui/controls.h"
#include "shell/page_window.h"
#include "shell/program.h"

namespace varno {

using platform::ui::Control;

namespace {

std::string IndexKey(std::string_view name, int index) {
  std::string key;
  key.reserve(name.size() + 6);
  for (char c : name) key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (index >= 0) key += "(" + std::to_string(index) + ")";
  return key;
}

platform::RuntimeError NoSuchWindow(const char* window) {
  return platform::RuntimeError(platform::kErrObjectRequired, std::string("Object required: ") + window);
}

}  // namespace

ItemForm FormOfControl(const Control& control) {
  if (dynamic_cast<const platform::ui::CheckBox*>(&control) != nullptr) return ItemForm::kNumber;
  if (dynamic_cast<const platform::ui::OptionButton*>(&control) != nullptr) return ItemForm::kBoolean;
  return ItemForm::kText;
}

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

FieldIndex::Window& FieldIndex::WindowNamed(const char* window) {
  auto [it, added] = windows_.try_emplace(window);
  if (added) {
    if (PageWindow* w = program_.Windows().PageWindowByName(window)) {
      it->second.exists = true;
      for (Control* c : w->Controls()) it->second.controls.try_emplace(IndexKey(c->Name(), c->Index()), c);
    }
  }
  return it->second;
}

Control* FieldIndex::Find(const char* window, const char* control, int index) {
  Window& w = WindowNamed(window);
  auto it = w.controls.find(IndexKey(control, index));
  return it == w.controls.end() ? nullptr : it->second;
}

Control& FieldIndex::Resolve(const char* window, const char* control, int index) {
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
