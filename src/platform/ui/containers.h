#pragma once
// Labels, frames, picture boxes, images, lines and shapes.
#include <memory>
#include <string>

#include "platform/print/recordingtarget.h"
#include "platform/ui/control.h"

namespace platform::ui {

// BackStyle.
inline constexpr int vbTransparent = 0;
inline constexpr int vbOpaque = 1;

// Label: Caption ("&" marks an access key; "&&" shows "&"), Alignment, WordWrap, AutoSize,
// BackStyle, BorderStyle. Never takes the focus. Change when the caption changes.
class Label : public Control {
 public:
  Label(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "Label"; }
  bool TakesFocus() const override { return false; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // The default value is Caption.
  platform::Value DefaultValue() const override { return platform::Value(Caption()); }
  void SetDefaultValue(const platform::Value& value) override { SetCaption(value.ToText()); }
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment) { alignment_ = alignment; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on) { wordWrap_ = on; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on) { autoSize_ = on; }
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int style) { backStyle_ = style; }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style) { borderStyle_ = style; }
  bool UseMnemonic() const { return useMnemonic_; }
  void SetUseMnemonic(bool on) { useMnemonic_ = on; }

  // The caption as shown.
  std::string DisplayText() const override;

 private:
  std::string caption_;
  int alignment_ = vbLeftJustify;
  bool wordWrap_ = false;
  bool autoSize_ = false;
  int backStyle_ = vbOpaque;
  int borderStyle_ = 0;
  bool useMnemonic_ = true;
};

// Frame: a container with a caption. A hidden or disabled frame makes its controls unfocusable.
class Frame : public Control {
 public:
  using Control::Control;
  std::string Kind() const override { return "Frame"; }
  bool TakesFocus() const override { return false; }
  bool IsContainer() const override { return true; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style) { borderStyle_ = style; }
  std::string DisplayText() const override { return ShownCaption(caption_); }

 private:
  std::string caption_;
  int borderStyle_ = 1;
};

// PictureBox: a container and a drawing surface (Cls clears it), with a picture file, Align and
// AutoRedraw. Takes the focus like any control with TabStop.
class PictureBox : public Control {
 public:
  PictureBox(ParentRef parent, std::string name, int index = -1);
  ~PictureBox() override;
  std::string Kind() const override { return "PictureBox"; }
  bool IsContainer() const override { return true; }

  // The picture file shown (empty: none).
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string path) { picture_ = std::move(path); }
  int Align() const override { return align_; }
  void SetAlign(int align);
  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool on) { autoRedraw_ = on; }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style) { borderStyle_ = style; }
  // The inner size in twips.
  double ScaleWidth() const { return Width(); }
  double ScaleHeight() const { return Height(); }

  // What was drawn on the box (text and lines printed on it).
  print::RecordingTarget& Surface();
  // The same, nullptr while nothing has been drawn.
  const print::RecordingTarget* Drawing() const { return surface_.get(); }
  // Clears the drawing (not the picture).
  void Cls();
  int ClsCount() const { return clsCount_; }

 private:
  std::string picture_;
  int align_ = vbAlignNone;
  bool autoRedraw_ = false;
  int borderStyle_ = 1;
  std::unique_ptr<print::RecordingTarget> surface_;
  int clsCount_ = 0;
};

// Image: a picture file, design only.
class Image : public Control {
 public:
  using Control::Control;
  std::string Kind() const override { return "Image"; }
  bool TakesFocus() const override { return false; }
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string path) { picture_ = std::move(path); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool on) { stretch_ = on; }

 private:
  std::string picture_;
  bool stretch_ = false;
};

// Line: design only, from (X1, Y1) to (X2, Y2).
class Line : public Control {
 public:
  using Control::Control;
  std::string Kind() const override { return "Line"; }
  bool TakesFocus() const override { return false; }
  bool Decorative() const override { return true; }
  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  void SetPoints(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
  }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width) { borderWidth_ = width; }

 private:
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int borderWidth_ = 1;
};

// Shape: design only (rectangle, square, oval, circle, rounded forms).
class Shape : public Control {
 public:
  using Control::Control;
  std::string Kind() const override { return "Shape"; }
  bool TakesFocus() const override { return false; }
  bool Decorative() const override { return true; }
  int ShapeKind() const { return shape_; }
  void SetShapeKind(int shape) { shape_ = shape; }
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int style) { fillStyle_ = style; }
  long FillColor() const { return fillColor_; }
  void SetFillColor(long color) { fillColor_ = color; }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width) { borderWidth_ = width; }

 private:
  int shape_ = 0;
  int fillStyle_ = 1;
  long fillColor_ = 0;
  int borderWidth_ = 1;
};

}  // namespace platform::ui
