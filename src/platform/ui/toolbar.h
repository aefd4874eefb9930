#pragma once
// The tool bar with its image list, and the cool bar and status bar of the editor's layout.
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

// Toolbar button styles.
inline constexpr int tbrDefault = 0;
inline constexpr int tbrCheck = 1;
inline constexpr int tbrSeparator = 3;

// Error number of a collection lookup that finds nothing.
inline constexpr int kErrElementNotFound = 35601;  // "Element not found"

// ImageList: pictures by key.
class ImageList : public Control {
 public:
  using Control::Control;
  std::string Kind() const override { return "ImageList"; }
  bool TakesFocus() const override { return false; }

  struct ListImage {
    std::string Key;
    std::string Picture;  // file path, may be empty
  };
  void Add(std::string key, std::string picture = "");
  int Count() const { return static_cast<int>(images_.size()); }
  // 1-based, or by key (RuntimeError 35601 when missing).
  const ListImage& Item(int index) const;
  const ListImage& Item(const std::string& key) const;
  bool Exists(const std::string& key) const;

 private:
  std::vector<ListImage> images_;
};

struct ToolbarButton {
  std::string Key;
  std::string Caption;
  std::string ToolTipText;
  std::string Image;  // key in the image list
  int Style = tbrDefault;
  int Value = 0;  // pressed (check style): 1
  bool Visible = true;
  bool Enabled = true;
  int Index = 0;  // 1-based position
};

// Toolbar: buttons by Key; ButtonClick(button) when the user clicks one.
class Toolbar : public Control {
 public:
  Toolbar(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "Toolbar"; }
  bool TakesFocus() const override { return false; }
  int Align() const override { return align_; }
  void SetAlign(int align) { align_ = align; }

  ImageList* ImageListRef() const { return imageList_; }
  void SetImageList(ImageList* list) { imageList_ = list; }

  // Adds a button; the tool tip defaults to the key. RuntimeError 35602 for a key in use.
  ToolbarButton& AddButton(std::string key, std::string image = "", int style = tbrDefault);
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  // 1-based, or by key (RuntimeError 35601 when missing).
  ToolbarButton& Button(int index);
  ToolbarButton& Button(const std::string& key);
  const std::vector<ToolbarButton>& Buttons() const { return buttons_; }

  Event<ToolbarButton&> ButtonClick;

  // The user clicks the button with that key (a check button toggles Value first). Nothing when
  // the bar, the window or the button is disabled or hidden, or for a separator.
  void UserClickButton(const std::string& key);

  std::string DisplayText() const override;

 private:
  std::vector<ToolbarButton> buttons_;
  ImageList* imageList_ = nullptr;
  int align_ = vbAlignTop;
};

// CoolBar: a container band along the top of the editor.
class CoolBar : public Control {
 public:
  CoolBar(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "CoolBar"; }
  bool TakesFocus() const override { return false; }
  bool IsContainer() const override { return true; }
  int Align() const override { return align_; }
  void SetAlign(int align) { align_ = align; }

 private:
  int align_ = vbAlignTop;
};

// StatusBar: panels of text along the bottom.
class StatusBar : public Control {
 public:
  StatusBar(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "StatusBar"; }
  bool TakesFocus() const override { return false; }
  int Align() const override { return align_; }
  void SetAlign(int align) { align_ = align; }

  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(std::string text) { simpleText_ = std::move(text); }
  // Panels are 1-based; setting a panel beyond the count adds panels.
  std::string PanelText(int index) const;
  void SetPanelText(int index, std::string text);
  int PanelCount() const { return static_cast<int>(panels_.size()); }

  std::string DisplayText() const override;

 private:
  std::string simpleText_;
  std::vector<std::string> panels_;
  int align_ = vbAlignBottom;
};

}  // namespace platform::ui
