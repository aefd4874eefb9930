/*
 * Keeps one holder per window name in an ordered map and makes a window only when a lookup asks
 * its holder for it. Registration fills the map, the lookups go through it, and closing empties
 * it. Asking whether a window is loaded, listing the names or unloading by name makes no window.
 */
#include "shell/window_registry.h"

#include <stdexcept>

#include "platform/basic/runtime.h"

namespace varno {

using platform::ui::Form;

WindowRegistry::WindowRegistry(platform::ui::Application& ui) : ui_(&ui) {}

WindowRegistry::~WindowRegistry() = default;

void WindowRegistry::AddWindow(const std::string& name, std::function<std::unique_ptr<Form>()> factory) {
  // The name is claimed with an empty slot first, so a second registration throws before it
  // touches the holder already there.
  auto [it, added] = byName_.emplace(name, nullptr);
  if (!added) throw std::logic_error("window registered twice: " + name);
  it->second = std::make_unique<Holder>(*ui_, std::move(factory));
}

void WindowRegistry::ReplaceMaker(const std::string& name, std::function<std::unique_ptr<Form>()> factory) {
  auto it = byName_.find(name);
  if (it == byName_.end()) throw std::logic_error("window not registered: " + name);
  if (it->second->IsLoaded()) throw std::logic_error("window already made: " + name);
  it->second = std::make_unique<Holder>(*ui_, std::move(factory));
}

void WindowRegistry::KeepFromTagLookups(const std::string& name) { keptFromTagLookups_.push_back(name); }

bool WindowRegistry::AnswersToTagLookups(const Form& form) const {
  for (const std::string& name : keptFromTagLookups_) {
    if (form.Name() == name) return false;
  }
  return true;
}

Form* WindowRegistry::FormByName(const std::string& name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second->Get();
}

Form* WindowRegistry::FormByNameAnyCase(const std::string& name) {
  const std::string wanted = platform::vb::UCase(name);
  // Goes through the names in map order, so of two names that differ only in case the first in
  // that order is taken.
  for (const auto& [registered, holder] : byName_)
    if (platform::vb::UCase(registered) == wanted) return &holder->Get();
  return nullptr;
}

bool WindowRegistry::IsWindowLoaded(const std::string& name) const {
  auto it = byName_.find(name);
  return it != byName_.end() && it->second->IsLoaded();
}

std::vector<std::string> WindowRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, holder] : byName_) names.push_back(name);
  return names;
}

void WindowRegistry::UnloadWindow(const std::string& name) {
  auto it = byName_.find(name);
  if (it != byName_.end()) it->second->Unload();
}

void WindowRegistry::CloseWindows() {
  if (closed_) return;
  // Set before End, so a call that arrives while the windows unload returns at once. The holders
  // go last; after that FormByName finds no name.
  closed_ = true;
  ui_->End();
  ui_->CollectUnloaded();
  byName_.clear();
}

}  // namespace varno
