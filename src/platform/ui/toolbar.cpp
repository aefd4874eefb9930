/*
 * Keeps images, buttons and status panels in vectors that callers address from 1, or by key for
 * images and buttons. Failed lookups end in NotFound, which throws. A user's click goes through
 * UserClickButton, which checks the button, the bar and the window before it raises the event. The
 * DisplayText methods turn the current state into one line of text.
 */
#include "platform/ui/toolbar.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace platform::ui {

namespace {

// Marked noreturn so that lookups returning a reference can end with this call.
[[noreturn]] void NotFound() { throw RuntimeError(kErrElementNotFound, "Element not found"); }

}  // namespace

void ImageList::Add(std::string key, std::string picture) {
  // The check comes before the key is moved into the list. Empty keys count too, so only one image
  // can have an empty key.
  if (Exists(key)) throw RuntimeError(35602, "Key is not unique in collection");
  images_.push_back(ListImage{std::move(key), std::move(picture)});
}

const ImageList::ListImage& ImageList::Item(int index) const {
  if (index < 1 || index > Count()) NotFound();
  return images_[static_cast<std::size_t>(index - 1)];
}

const ImageList::ListImage& ImageList::Item(const std::string& key) const {
  for (const auto& i : images_)
    if (i.Key == key) return i;
  NotFound();
}

bool ImageList::Exists(const std::string& key) const {
  for (const auto& i : images_)
    if (i.Key == key) return true;
  return false;
}

Toolbar::Toolbar(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetTabStop(false);
}

// The returned reference points into a vector, so adding another button can invalidate it; finish
// with it first or look the button up again.
ToolbarButton& Toolbar::AddButton(std::string key, std::string image, int style) {
  // Empty keys are exempt, so several separators can go without one.
  for (const auto& b : buttons_)
    if (!key.empty() && b.Key == key) throw RuntimeError(35602, "Key is not unique in collection");
  ToolbarButton b;
  // Copied before the next line moves the key away.
  b.ToolTipText = key;
  b.Key = std::move(key);
  b.Image = std::move(image);
  b.Style = style;
  b.Index = ButtonCount() + 1;
  buttons_.push_back(std::move(b));
  return buttons_.back();
}

ToolbarButton& Toolbar::Button(int index) {
  if (index < 1 || index > ButtonCount()) NotFound();
  return buttons_[static_cast<std::size_t>(index - 1)];
}

ToolbarButton& Toolbar::Button(const std::string& key) {
  for (auto& b : buttons_)
    if (b.Key == key) return b;
  NotFound();
}

void Toolbar::UserClickButton(const std::string& key) {
  // The lookup is part of the user action, so the error for an unknown key is raised inside
  // RunUserAction.
  RunUserAction([&] {
    ToolbarButton& b = Button(key);
    if (!Visible() || !Enabled() || !b.Visible || !b.Enabled || b.Style == tbrSeparator) return;
    const Form& f = Parent();
    if (!f.IsLoaded() || !f.Visible() || !f.Enabled()) return;
    // Flipped before the event, so the handler reads the new state; a nonzero value becomes 0.
    if (b.Style == tbrCheck) b.Value = b.Value ? 0 : 1;
    ButtonClick(b);
  });
}

std::string Toolbar::DisplayText() const {
  std::string out;
  for (const auto& b : buttons_) {
    if (b.Style == tbrSeparator || !b.Visible) continue;
    if (!out.empty()) out += " ";
    // A button without a caption shows its key, as in "[Open] [Save]".
    out += "[" + (b.Caption.empty() ? b.Key : b.Caption) + "]";
  }
  return out;
}

CoolBar::CoolBar(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetTabStop(false);
}

StatusBar::StatusBar(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetTabStop(false);
}

std::string StatusBar::PanelText(int index) const {
  if (index < 1 || index > PanelCount()) NotFound();
  return panels_[static_cast<std::size_t>(index - 1)];
}

void StatusBar::SetPanelText(int index, std::string text) {
  if (index < 1) NotFound();
  // Panels in between are created empty: setting panel 4 when there is one adds 2 and 3 as "".
  if (index > PanelCount()) panels_.resize(static_cast<std::size_t>(index));
  panels_[static_cast<std::size_t>(index - 1)] = std::move(text);
}

std::string StatusBar::DisplayText() const {
  // The simple text shows only until the first panel is set.
  if (panels_.empty()) return simpleText_;
  std::string out;
  for (const auto& p : panels_) {
    if (!out.empty()) out += " | ";
    out += p;
  }
  return out;
}

}  // namespace platform::ui
