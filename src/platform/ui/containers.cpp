/*
 * Implements the label and picture box members that do more than store a value: change events,
 * range checks and a drawing surface created on demand.
 */
#include "platform/ui/containers.h"

namespace platform::ui {

Label::Label(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetTabStop(false);
}

void Label::SetCaption(std::string caption) {
  // Assigning the same text raises no Change.
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Change();
}

std::string Label::DisplayText() const { return useMnemonic_ ? ShownCaption(caption_) : caption_; }

PictureBox::PictureBox(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {}

PictureBox::~PictureBox() = default;

void PictureBox::SetAlign(int align) {
  if (align < vbAlignNone || align > vbAlignRight)
    throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  align_ = align;
}

print::RecordingTarget& PictureBox::Surface() {
  // Created on first request, so Drawing() returns nullptr until then.
  if (!surface_) surface_ = std::make_unique<print::RecordingTarget>();
  return *surface_;
}

void PictureBox::Cls() {
  // Counts each call, even when there is no surface to clear.
  ++clsCount_;
  if (surface_) surface_->Clear();
}

}  // namespace platform::ui
