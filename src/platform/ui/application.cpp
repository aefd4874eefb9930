/*
 * Runs the application's shared services: sent keystrokes, timers, window activation and delayed
 * destruction. Sent keys are parsed, queued and delivered to the focused control when the
 * outermost user action ends or at DoEvents. Unloaded windows and removed controls are parked in
 * two lists and destroyed by CollectUnloaded, so that an event still running on them can finish.
 * When the active window goes away, the topmost remaining one takes over. Handlers can call back
 * into these methods, which is why lists are copied or swapped before they are walked and state is
 * read again after calls.
 */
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
  // Windows go first because destroying one may hand over controls, which the next line then
  // destroys.
  deadForms_.clear();
  deadControls_.clear();
}

Dialogs& Application::DialogService() const {
  if (!dialogs_) throw std::logic_error("no dialog service set");
  return *dialogs_;
}

void Application::SetDialogService(Dialogs* dialogs) {
  dialogs_ = dialogs;
  // A title set before the service existed is passed on now.
  if (dialogs_ && !title_.empty()) dialogs_->SetAppTitle(title_);
}

int Application::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  return DialogService().MsgBox(prompt, buttons, title);
}

std::string Application::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                                  bool masked) {
  return DialogService().InputBox(prompt, title, defaultText, masked);
}

void Application::Beep() {
  // Without a dialog service a beep is silently dropped, whereas MsgBox and InputBox throw.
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
// Names are in capitals because the lookup converts the typed name to capitals first. Function
// keys are worked out in NamedKeyCode instead.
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
  // A plain character keeps its own code; with modifiers the code is worked out again from the key
  // and the combined shift state.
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

// The modifiers of the next key: "+", "^" and "%" typed before it, and those of an open "( )" group.
struct KeyModifiers {
  int next = 0;
  int group = 0;
  bool inGroup = false;

  // Uses up the single-key modifiers but leaves the group's. In "+(ab)c" the "(" moves Shift from
  // next to group, so a and b both get it, and after ")" c gets none.
  int Take() {
    const int used = next | group;
    next = 0;
    return used;
  }
};

// The index of the brace that closes the one at `open`; "{}}" names the brace itself.
std::size_t ClosingBrace(std::string_view keys, std::size_t open) {
  // The search starts two places on, so the character right after the opening brace is not taken
  // for the end. "{}" yields an empty body, which AddBracedKeys rejects.
  std::size_t close = keys.find('}', open + 2);
  if (open + 1 < keys.size() && keys[open + 1] == '}') {
    close = open + 2 < keys.size() && keys[open + 2] == '}' ? open + 2 : open + 1;
  }
  if (close == std::string_view::npos || close >= keys.size()) BadKeys();
  return close;
}

// Splits a repeat count ("{LEFT 3}") off the braces' text; 1 when there is none.
int TakeRepeatCount(std::string_view& body) {
  const std::size_t space = body.find(' ');
  // A space in first place is the character itself, as in "{ }", and not the start of a count.
  if (space == std::string_view::npos || space == 0) return 1;
  const std::string_view n = body.substr(space + 1);
  // Five digits at most keep the count at 99999 or less, so the sum below cannot overflow. A count
  // of 0 is accepted and adds no keys.
  if (n.empty() || n.size() > 5) BadKeys();
  int count = 0;
  for (char d : n) {
    if (!std::isdigit(static_cast<unsigned char>(d))) BadKeys();
    count = count * 10 + (d - '0');
  }
  body = body.substr(0, space);
  return count;
}

// The key code of a key name ("ENTER", "F5"); 0 when the name is not a key's.
int NamedKeyCode(std::string_view body) {
  const std::string name = Upper(body);
  int keyCode = 0;
  for (const auto& nk : kNamedKeys)
    if (name == nk.name) keyCode = nk.keyCode;
  if (!keyCode && name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
    const int f = std::stoi(name.substr(1));
    // "F5" gives vbKeyF1 + 4. "F17" is out of range and leaves 0, so the caller tries it as a
    // single character and rejects it.
    if (f >= 1 && f <= 16) keyCode = vbKeyF1 + f - 1;
  }
  return keyCode;
}

// The Windows-1252 code of the character at `pos` of `text`, '?' for one it lacks.
int CharacterCode(std::string_view text, std::size_t& pos) {
  // Decoding moves `pos` past the character, which may be several bytes long; ParseSendKeys relies
  // on this to advance.
  const int code = CodePointToCp1252(DecodeUtf8(text, pos));
  return code < 0 ? '?' : code;
}

// Adds the keys of the braces that open at `open` (a named key, or a single character such as
// "{+}", "{~}", "{{}", each with an optional repeat count); returns the index after them.
std::size_t AddBracedKeys(std::vector<SentKey>& out, std::string_view keys, std::size_t open, KeyModifiers& mods) {
  const std::size_t close = ClosingBrace(keys, open);
  std::string_view body = keys.substr(open + 1, close - open - 1);
  const int count = TakeRepeatCount(body);
  // Taken once, before the loops, so that every repeat carries the modifiers: "+{LEFT 3}" is three
  // times Shift with LEFT.
  const int used = mods.Take();
  if (const int keyCode = NamedKeyCode(body)) {
    for (int r = 0; r < count; ++r) AddKeyCode(out, keyCode, used);
    return close + 1;
  }
  std::size_t pos = 0;
  if (body.empty()) BadKeys();
  const int code = CharacterCode(body, pos);
  // Anything left over means the braces held neither a key name nor a single character, as in
  // "{abc}".
  if (pos != body.size()) BadKeys();
  for (int r = 0; r < count; ++r) AddCharacter(out, code, used);
  return close + 1;
}

}  // namespace

std::vector<SentKey> ParseSendKeys(std::string_view keys) {
  std::vector<SentKey> out;
  KeyModifiers mods;
  std::size_t i = 0;
  while (i < keys.size()) {
    const char c = keys[i];
    if (c == '+' || c == '^' || c == '%') {
      mods.next |= c == '+' ? vbShiftMask : c == '^' ? vbCtrlMask : vbAltMask;
      ++i;
    } else if (c == '(') {
      // Groups do not nest.
      if (mods.inGroup) BadKeys();
      mods.inGroup = true;
      mods.group = mods.next;
      mods.next = 0;
      ++i;
    } else if (c == ')') {
      if (!mods.inGroup) BadKeys();
      mods.inGroup = false;
      mods.group = 0;
      ++i;
    } else if (c == '~') {
      AddKeyCode(out, vbKeyReturn, mods.Take());
      ++i;
    } else if (c == '{') {
      i = AddBracedKeys(out, keys, i, mods);
    } else {
      AddCharacter(out, CharacterCode(keys, i), mods.Take());
    }
  }
  // An unclosed group or a modifier with no key after it makes the whole text malformed.
  if (mods.inGroup || mods.next) BadKeys();
  return out;
}

// Parsing finishes before anything is queued, so a malformed text adds no keys at all.
void Application::SendKeys(std::string_view keys) { SendKeys(ParseSendKeys(keys)); }

void Application::SendKeys(const std::vector<SentKey>& keys) {
  if (ended_) return;
  pendingKeys_.insert(pendingKeys_.end(), keys.begin(), keys.end());
}

void Application::DeliverPendingKeys() {
  // A key's handler may end a user action and so come back here. The nested call returns, and the
  // outer loop delivers the keys queued meanwhile, in order.
  if (delivering_) return;
  delivering_ = true;
  int delivered = 0;
  try {
    while (!pendingKeys_.empty() && delivered < 1000 && !ended_) {
      SentKey k = pendingKeys_.front();
      pendingKeys_.pop_front();
      ++delivered;
      // Looked up anew for each key, because the key before may have moved the focus or closed the
      // window. A key without a loaded target is dropped but still counts towards the limit.
      Control* target = ActiveControl();
      if (!target || !target->Parent().IsLoaded()) continue;
      target->DeliverKey(k.keyCode, k.shift, k.keyAscii);
    }
    if (delivered >= 1000) pendingKeys_.clear();
  } catch (...) {
    // Left set, this flag would block every later delivery. Keys not yet delivered stay queued.
    delivering_ = false;
    throw;
  }
  delivering_ = false;
}

void Application::EndUserAction() {
  --userActionDepth_;
  if (userActionDepth_ > 0) return;
  // Keys come before the collection because they may unload windows too. The depth is already 0
  // here, so an action begun by a delivered key counts as outermost itself.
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
  // Set first, so that from here on SendKeys queues nothing, a running delivery loop stops and no
  // further timer round starts.
  ended_ = true;
  pendingKeys_.clear();
  // Unloading may change the list of loaded windows, so a copy is walked.
  std::vector<Form*> loaded(forms_);
  for (Form* f : loaded) f->ForceUnloaded();
  activeForm_ = nullptr;
}

void Application::CollectUnloaded() {
  // Destroying a window may hand over more (its control arrays); loop until none is left.
  while (!deadForms_.empty() || !deadControls_.empty()) {
    std::vector<std::unique_ptr<Control>> controls;
    // Swapping empties the member first: whatever is handed over during destruction lands there
    // for the next round, not in the list being destroyed.
    controls.swap(deadControls_);
    controls.clear();
    std::vector<std::unique_ptr<Form>> forms;
    forms.swap(deadForms_);
    // All windows forget their controls before the first one is destroyed.
    for (const std::unique_ptr<Form>& form : forms) form->ForgetAllControls();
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
  // Returns nullptr when no window qualifies; between equal positions the one loaded earlier wins.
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
  if (mainWindow_ && mainWindow_->ActiveForm() == &gone) mainWindow_->SetActiveForm(Topmost(forms_, &gone, true));
  if (activeForm_ != &gone) return;
  // Cleared first, so that ActivateForm sees no old window and does not call LoseActivation on the
  // one that is gone.
  activeForm_ = nullptr;
  Form* next = Topmost(forms_, &gone, false);
  // The main window passes the activation on to its active child, if it has one.
  if (next && next == mainWindow_ && mainWindow_->ActiveForm()) next = mainWindow_->ActiveForm();
  if (next) ActivateForm(next);
}

void Application::FormUnloaded(Form& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
  ReactivateAfter(form);
}

void Application::FormHidden(Form& form) {
  // Has to happen here, while the window is still the active one; ReactivateAfter only clears the
  // pointer.
  if (activeForm_ == &form) form.LoseActivation();
  ReactivateAfter(form);
}

// Only drops the pointers to the window. No other window is activated.
void Application::FormDestroyed(Form& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
  if (activeForm_ == &form) activeForm_ = nullptr;
  if (mainWindow_ && mainWindow_->ActiveForm() == &form) mainWindow_->SetActiveForm(nullptr);
}

void Application::ActivateForm(Form* form) {
  if (activeForm_ == form) return;
  Form* old = activeForm_;
  // Changed before LoseActivation runs, so a handler there already sees the new active window.
  // With nullptr the old window is deactivated and none takes its place.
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
  // The window lets go of the control at once, though the object lives on until the next
  // collection.
  control->Parent().ForgetControl(control.get());
  deadControls_.push_back(std::move(control));
}

void Application::DisposeLater(std::unique_ptr<Form> form) {
  if (form) deadForms_.push_back(std::move(form));
}

void Application::FireDueTimers() {
  if (!clock_ || ended_) return;
  // The clock counts in days and the timers in seconds: 0.5 becomes 43200.
  const double now = clock_->Now() * 86400.0;
  // A handler may stop, start or unload timers: walk a copy and skip those gone meanwhile.
  std::vector<Timer*> timers(timers_);
  for (Timer* t : timers) {
    // Only the pointer is compared, so a timer destroyed by an earlier handler is never touched.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
    t->FireIfDue(now);
  }
}

std::optional<double> Application::SecondsToNextTimer() const {
  if (!clock_) return std::nullopt;
  const double now = clock_->Now() * 86400.0;
  std::optional<double> next;
  for (const Timer* t : timers_) {
    const std::optional<double> due = t->DueAt();
    if (!due) continue;
    // An overdue timer counts as 0. With timers due at 100 and 130 and the time at 110, the values
    // are 0 and 20, and the result is 0.
    const double left = std::max(0.0, *due - now);
    next = next ? std::min(*next, left) : left;
  }
  return next;
}

}  // namespace platform::ui
