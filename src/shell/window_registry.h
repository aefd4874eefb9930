#pragma once
// The edition's windows by name: the windows behind the tabs, the location pages, the note
// windows, the letter editor and the print windows. Each is registered once with the way to make
// it, loads on its first reference and, once unloaded, loads anew on the next.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/ui/application.h"

namespace varno {

class PageWindow;

class WindowRegistry {
 public:
  explicit WindowRegistry(platform::ui::Application& ui);
  ~WindowRegistry();
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;

  // The edition registers each of its windows once, in its constructor (a folder's list of its
  // windows may register them for the edition). std::logic_error for a name registered twice.
  template <class T>
  void RegisterWindow(const std::string& name, std::function<std::unique_ptr<T>()> factory) {
    AddWindow(name, [factory = std::move(factory)]() -> std::unique_ptr<platform::ui::Form> { return factory(); });
  }

  // Puts another maker in place of a registered window's, before the window was first referenced
  // (an edition that adds what its older tools need to a window another folder registers).
  // std::logic_error for a name not registered or a window already made.
  template <class T>
  void ReplaceWindow(const std::string& name, std::function<std::unique_ptr<T>()> factory) {
    ReplaceMaker(name, [factory = std::move(factory)]() -> std::unique_ptr<platform::ui::Form> { return factory(); });
  }
  // A window that shares its Tag with a live page but must never be taken for it: a lookup of the
  // active page by its Tag (the print job's current page) passes over it.
  void KeepFromTagLookups(const std::string& name);
  // False for a window kept from Tag lookups.
  bool AnswersToTagLookups(const platform::ui::Form& form) const;

  // The window of that name, loaded on first reference; nullptr for an unknown name.
  platform::ui::Form* FormByName(const std::string& name);
  // As FormByName, the name without regard to case (as a person types it).
  platform::ui::Form* FormByNameAnyCase(const std::string& name);
  // A page window by name ("frmPage1", "frmSectionV", ...); nullptr for an unknown name or a
  // window that is no page window. These two are defined with PageWindow (page_window.cpp), so
  // that the registry does not depend on the page windows.
  PageWindow* PageWindowByName(const std::string& name);
  // As PageWindowByName; RuntimeError 424 "Object required" for an unknown name.
  PageWindow& Window(const std::string& name);
  // A window by name as its own class; RuntimeError 424 when there is no such window of that class.
  template <class T>
  T& WindowAs(const std::string& name) {
    auto* window = dynamic_cast<T*>(FormByName(name));
    if (window == nullptr) throw platform::RuntimeError(platform::kErrObjectRequired);
    return *window;
  }
  bool IsWindowLoaded(const std::string& name) const;
  // Every registered name, in name order.
  std::vector<std::string> Names() const;
  // Unloads the window when it is loaded; its next reference loads it anew.
  void UnloadWindow(const std::string& name);

  // Ends the application (unloading every window) and destroys the windows. Runs once; later
  // calls do nothing.
  void CloseWindows();

 private:
  using Holder = platform::ui::FormHolder<platform::ui::Form>;
  void AddWindow(const std::string& name, std::function<std::unique_ptr<platform::ui::Form>()> factory);
  void ReplaceMaker(const std::string& name, std::function<std::unique_ptr<platform::ui::Form>()> factory);
  platform::ui::Application* ui_;
  std::map<std::string, std::unique_ptr<Holder>> byName_;
  std::vector<std::string> keptFromTagLookups_;
  bool closed_ = false;
};

}  // namespace varno
