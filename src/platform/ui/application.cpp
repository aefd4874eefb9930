#include "platform/ui/application.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/basic/clock.h"
#include "platform/basic/cp1252.h"
#include "platform/basic/utf8.h"
#include "platform/ui/timer.h"

namespace platform::ui {

std::vector<std::string> ScreenModel::Fonts() const {
  return {"Arial", "Courier", "Courier New", "MS Sans Serif", "Times New Roman"};
}

Application::Application(Dialogs* dialogs, platform::Clock* clock) : dialogs_(dialogs), clock_(clock) {}

Application::~Application() {
  deadForms_.clear();
  deadControls_.clear();
}

Dialogs& Application::DialogService() const {
  if (!dialogs_) throw std::logic_error("no dialog service set");
  return *dialogs_;
}

void Application::SetDialogService(Dialogs* dialogs) {
  dialogs_ = dialogs;
  if (dialogs_ && !title_.empty()) dialogs_->SetAppTitle(title_);
}

int Application::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  return DialogService().MsgBox(prompt, buttons, title);
}

std::string Application::InputBox(const std::string& prompt, const std::string& title,
                                  const std::string& defaultText, bool masked) {
  return DialogService().InputBox(prompt, title, defaultText, masked);
}

void Application::Beep() {
  if (dialogs_) dialogs_->Beep();
}

void Application::SetTitle(std::string title) {
  title_ = std::move(title);
  if (dialogs_) dialogs_->SetAppTitle(title_);
}

Control* Application::ActiveControl() const { return activeForm_ ? activeForm_->ActiveControl() : nullptr; }

// ---- keystroke sending ----

namespace {

struct NamedKey {
  const char* name;
  int keyCode;
};
constexpr NamedKey kNamedKeys[] = {
    {"TAB", vbKeyTab},       {"ENTER", vbKeyReturn},  {"ESC", vbKeyEscape},     {"ESCAPE", vbKeyEscape},
    {"DELETE", vbKeyDelete}, {"DEL", vbKeyDelete},    {"BACKSPACE", vbKeyBack}, {"BS", vbKeyBack},
    {"BKSP", vbKeyBack},     {"INSERT", vbKeyInsert}, {"INS", vbKeyInsert},     {"LEFT", vbKeyLeft},
    {"RIGHT", vbKeyRight},   {"UP", vbKeyUp},         {"DOWN", vbKeyDown},      {"HOME", vbKeyHome},
    {"END", vbKeyEnd},       {"PGUP", vbKeyPageUp},   {"PGDN", vbKeyPageDown},
};

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

[[noreturn]] void BadKeys() { throw RuntimeError(kErrInvalidCall); }

void AddCharacter(std::vector<SentKey>& out, int code, int mods) {
  SentKey k;
  KeyCodeFor(code, k.keyCode, k.shift);
  k.shift |= mods;
  k.keyAscii = mods ? KeyAsciiFor(k.keyCode, k.shift) : code;
  out.push_back(k);
}

void AddKeyCode(std::vector<SentKey>& out, int keyCode, int mods) {
  SentKey k;
  k.keyCode = keyCode;
  k.shift = mods;
  k.keyAscii = KeyAsciiFor(keyCode, mods);
  out.push_back(k);
}

}  // namespace

std::vector<SentKey> ParseSendKeys(std::string_view keys) {
  std::vector<SentKey> out;
  int mods = 0;        // modifiers for the next key
  int groupMods = 0;   // modifiers of an open "( )" group
  bool inGroup = false;
  std::size_t i = 0;
  auto take = [&](int& m) {
    int used = m | groupMods;
    m = 0;
    return used;
  };
  while (i < keys.size()) {
    char c = keys[i];
    if (c == '+' || c == '^' || c == '%') {
      mods |= c == '+' ? vbShiftMask : c == '^' ? vbCtrlMask : vbAltMask;
      ++i;
      continue;
    }
    if (c == '(') {
      if (inGroup) BadKeys();
      inGroup = true;
      groupMods = mods;
      mods = 0;
      ++i;
      continue;
    }
    if (c == ')') {
      if (!inGroup) BadKeys();
      inGroup = false;
      groupMods = 0;
      ++i;
      continue;
    }
    if (c == '~') {
      AddKeyCode(out, vbKeyReturn, take(mods));
      ++i;
      continue;
    }
    if (c == '{') {
      // "{}}" names the brace itself.
      std::size_t close = keys.find('}', i + 2);
      if (i + 1 < keys.size() && keys[i + 1] == '}') close = i + 2 < keys.size() && keys[i + 2] == '}' ? i + 2 : i + 1;
      if (close == std::string_view::npos || close >= keys.size()) BadKeys();
      std::string_view body = keys.substr(i + 1, close - i - 1);
      i = close + 1;
      int count = 1;
      std::size_t space = body.find(' ');
      if (space != std::string_view::npos && space > 0) {
        std::string_view n = body.substr(space + 1);
        if (n.empty() || n.size() > 5) BadKeys();
        count = 0;
        for (char d : n) {
          if (!std::isdigit(static_cast<unsigned char>(d))) BadKeys();
          count = count * 10 + (d - '0');
        }
        body = body.substr(0, space);
      }
      int used = take(mods);
      std::string name = Upper(body);
      int keyCode = 0;
      for (const auto& nk : kNamedKeys)
        if (name == nk.name) keyCode = nk.keyCode;
      if (!keyCode && name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        int f = std::stoi(name.substr(1));
        if (f >= 1 && f <= 16) keyCode = vbKeyF1 + f - 1;
      }
      if (keyCode) {
        for (int r = 0; r < count; ++r) AddKeyCode(out, keyCode, used);
        continue;
      }
      // A single character in braces: "{+}", "{~}", "{{}".
      std::size_t pos = 0;
      if (body.empty()) BadKeys();
      char32_t cp = DecodeUtf8(body, pos);
      if (pos != body.size()) BadKeys();
      int code = CodePointToCp1252(cp);
      if (code < 0) code = '?';
      for (int r = 0; r < count; ++r) AddCharacter(out, code, used);
      continue;
    }
    std::size_t pos = i;
    char32_t cp = DecodeUtf8(keys, pos);
    i = pos;
    int code = CodePointToCp1252(cp);
    if (code < 0) code = '?';
    AddCharacter(out, code, take(mods));
  }
  if (inGroup || mods) BadKeys();
  return out;
}

void Application::SendKeys(std::string_view keys) { SendKeys(ParseSendKeys(keys)); }

void Application::SendKeys(const std::vector<SentKey>& keys) {
  if (ended_) return;
  pendingKeys_.insert(pendingKeys_.end(), keys.begin(), keys.end());
}

void Application::DeliverPendingKeys() {
  if (delivering_) return;
  delivering_ = true;
  int delivered = 0;
  try {
    while (!pendingKeys_.empty() && delivered < 1000 && !ended_) {
      SentKey k = pendingKeys_.front();
      pendingKeys_.pop_front();
      ++delivered;
      Control* target = ActiveControl();
      if (!target || !target->Parent().IsLoaded()) continue;
      target->DeliverKey(k.keyCode, k.shift, k.keyAscii);
    }
    if (delivered >= 1000) pendingKeys_.clear();
  } catch (...) {
    delivering_ = false;
    throw;
  }
  delivering_ = false;
}

void Application::EndUserAction() {
  --userActionDepth_;
  if (userActionDepth_ > 0) return;
  DeliverPendingKeys();
  CollectUnloaded();
}

void Application::DoEvents() {
  DeliverPendingKeys();
  FireDueTimers();
}

void Application::RunModal(Form& form) {
  if (modalRunner_) modalRunner_(form);
}

void Application::End() {
  ended_ = true;
  pendingKeys_.clear();
  std::vector<Form*> loaded(forms_);
  for (Form* f : loaded) f->ForceUnloaded();
  activeForm_ = nullptr;
}

void Application::CollectUnloaded() {
  // Destroying a window may hand over more (its control arrays); loop until none is left.
  while (!deadForms_.empty() || !deadControls_.empty()) {
    std::vector<std::unique_ptr<Control>> controls;
    controls.swap(deadControls_);
    controls.clear();
    std::vector<std::unique_ptr<Form>> forms;
    forms.swap(deadForms_);
    forms.clear();
  }
}

// ---- windows ----

void Application::FormLoaded(Form& form) {
  if (std::find(forms_.begin(), forms_.end(), &form) == forms_.end()) forms_.push_back(&form);
}

namespace {

// The topmost visible, enabled, loaded window other than `except`; an MDI child when the main
// window's active child is visible.
Form* Topmost(const std::vector<Form*>& forms, const Form* except, bool childrenOnly) {
  Form* best = nullptr;
  for (Form* f : forms) {
    if (f == except || !f->IsLoaded() || !f->Visible() || !f->Enabled()) continue;
    if (childrenOnly && !f->MDIChild()) continue;
    if (!best || f->ZOrderPosition() > best->ZOrderPosition()) best = f;
  }
  return best;
}

}  // namespace

void Application::ReactivateAfter(Form& gone) {
  if (mainWindow_ && mainWindow_->ActiveForm() == &gone)
    mainWindow_->SetActiveForm(Topmost(forms_, &gone, true));
  if (activeForm_ != &gone) return;
  activeForm_ = nullptr;
  Form* next = Topmost(forms_, &gone, false);
  if (next && next == mainWindow_ && mainWindow_->ActiveForm()) next = mainWindow_->ActiveForm();
  if (next) ActivateForm(next);
}

void Application::FormUnloaded(Form& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
  ReactivateAfter(form);
}

void Application::FormHidden(Form& form) {
  if (activeForm_ == &form) form.LoseActivation();
  ReactivateAfter(form);
}

void Application::FormDestroyed(Form& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
  if (activeForm_ == &form) activeForm_ = nullptr;
  if (mainWindow_ && mainWindow_->ActiveForm() == &form) mainWindow_->SetActiveForm(nullptr);
}

void Application::ActivateForm(Form* form) {
  if (activeForm_ == form) return;
  Form* old = activeForm_;
  activeForm_ = form;
  if (old && old->IsLoaded()) old->LoseActivation();
  if (activeForm_ != form) return;  // Deactivate activated another window
  if (form) form->GainActivation();
}

void Application::RegisterTimer(Timer* timer) { timers_.push_back(timer); }

void Application::UnregisterTimer(Timer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Application::DisposeLater(std::unique_ptr<Control> control) {
  if (!control) return;
  control->Parent().ForgetControl(control.get());
  deadControls_.push_back(std::move(control));
}

void Application::DisposeLater(std::unique_ptr<Form> form) {
  if (form) deadForms_.push_back(std::move(form));
}

void Application::FireDueTimers() {
  if (!clock_ || ended_) return;
  const double now = clock_->Now() * 86400.0;
  // A handler may stop, start or unload timers: walk a copy and skip those gone meanwhile.
  std::vector<Timer*> timers(timers_);
  for (Timer* t : timers) {
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
    t->FireIfDue(now);
  }
}

}  // namespace platform::ui
