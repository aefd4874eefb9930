#pragma once
// Combo boxes and list boxes.
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/textedit.h"

namespace platform::ui {

// ComboBox styles.
inline constexpr int vbComboDropdown = 0;  // drop-down with an edit field
inline constexpr int vbComboSimple = 1;
inline constexpr int vbComboDropdownList = 2;  // drop-down list, no editing

// ListBox MultiSelect.
inline constexpr int vbMultiSelectNone = 0;
inline constexpr int vbMultiSelectSimple = 1;
inline constexpr int vbMultiSelectExtended = 2;

// The most entries a list holds; adding beyond raises error 7.
inline constexpr int kMaxListEntries = 32767;

// The entries shared by combo and list boxes: List(i), ListCount, ItemData, Sorted (insertion
// without regard to case), NewIndex, ListIndex (setting raises Click).
class ListControl : public Control {
 public:
  using Control::Control;

  // Adds an entry: at `index`, else at the end, or in its sorted place when Sorted.
  // RuntimeError 7 when the list is full, 5 for an index beyond the end.
  void AddItem(std::string item, int index = -1);
  // RuntimeError 5 for an index out of range.
  void RemoveItem(int index);
  void Clear();
  // The entry; "" out of range.
  std::string List(int index) const;
  // RuntimeError 381 out of range.
  void SetList(int index, std::string item);
  int ListCount() const { return static_cast<int>(items_.size()); }
  long ItemData(int index) const;
  void SetItemData(int index, long data);
  int NewIndex() const { return newIndex_; }
  bool Sorted() const { return sorted_; }
  void SetSorted(bool on) { sorted_ = on; }
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int index) { topIndex_ = index; }
  // The entry equal to `text` without regard to case, -1 when none.
  int FindExact(std::string_view text) const;

  int ListIndex() const { return listIndex_; }
  // -1 .. ListCount-1 (RuntimeError 380 otherwise); raises Click.
  virtual void SetListIndex(int index);

  // The user picks entry `index` from the list: Click.
  virtual void UserPick(int index);

 protected:
  // Entry inserted at / removed from `index` (list boxes shift their selection marks).
  virtual void OnInserted(int /*index*/) {}
  virtual void OnRemoved(int /*index*/) {}
  virtual void OnCleared() {}
  // The selected entry changed by code or the user (before Click).
  virtual void OnListIndexSet() {}
  // Moves the selection by a key (arrows, Home/End, Page keys, the first letter); Click when moved.
  void StepByKey(int keyCode);
  void SelectByLetter(int keyAscii);

  int listIndex_ = -1;

 private:
  std::vector<std::string> items_;
  std::vector<long> itemData_;
  int newIndex_ = -1;
  bool sorted_ = false;
  int topIndex_ = 0;
};

// ComboBox: a drop-down with an edit field (Style 0) or a drop-down list (Style 2).
// Code: setting Text raises Change only (ListIndex follows an equal entry); setting ListIndex
// raises Click. User: a pick raises Click; typing raises Change.
class ComboBox : public ListControl {
 public:
  ComboBox(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "ComboBox"; }

  int Style() const { return style_; }
  void SetStyle(int style) { style_ = style; }
  bool Locked() const { return locked_; }
  void SetLocked(bool on) { locked_ = on; }

  const std::string& Text() const { return edit_.Text(); }
  // Style 0: Change when the text differs. Style 2: the entry with that text is selected (Click);
  // "" selects none; any other text raises RuntimeError 383.
  void SetText(std::string text);
  // The default value is Text.
  platform::Value DefaultValue() const override { return platform::Value(Text()); }
  void SetDefaultValue(const platform::Value& value) override { SetText(value.ToText()); }
  int SelStart() const { return edit_.SelStart(); }
  void SetSelStart(int start) { edit_.SetSelStart(start); }
  int SelLength() const { return edit_.SelLength(); }
  void SetSelLength(int length) { edit_.SetSelLength(length); }
  std::string SelText() const { return edit_.SelText(); }
  void SetSelText(const std::string& text);
  int MaxLength() const { return edit_.MaxLength(); }
  void SetMaxLength(int length) { edit_.SetMaxLength(length); }

  void SetListIndex(int index) override;
  // The user opens the list: DropDown.
  void UserDropDown();
  // The user picks an entry: Text and ListIndex follow, Click.
  void UserPick(int index) override;

  Event<> DropDown;

  std::string DisplayText() const override { return Text(); }

 protected:
  void ApplyChar(int keyAscii) override;
  void ApplyKeyDown(int keyCode, int shift) override;
  bool SelectAllByKey() override;
  void OnRemoved(int index) override;
  void OnCleared() override;
  void OnListIndexSet() override;

 private:
  void Edited(bool changed);
  void ShowEntry();

  TextEditModel edit_;
  int style_ = vbComboDropdown;
  bool locked_ = false;
};

// ListBox: entries, ListIndex, Selected(i), MultiSelect, Sorted, Click.
class ListBox : public ListControl {
 public:
  ListBox(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "ListBox"; }

  int MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(int mode) { multiSelect_ = mode; }
  // Selection marks. Without MultiSelect, Selected(i) is ListIndex == i, and setting it moves
  // ListIndex. Setting a mark raises Click when it changes.
  bool Selected(int index) const;
  void SetSelected(int index, bool on);
  int SelCount() const;
  // The selected entry's text ("" when none).
  std::string Text() const { return List(listIndex_); }

  void SetListIndex(int index) override;
  // Without MultiSelect: the entry becomes ListIndex. With it: its mark toggles.
  void UserPick(int index) override;

  // The selected entries, joined by "; ".
  std::string DisplayText() const override;

 protected:
  void ApplyChar(int keyAscii) override { SelectByLetter(keyAscii); }
  void ApplyKeyDown(int keyCode, int /*shift*/) override { StepByKey(keyCode); }
  void OnInserted(int index) override;
  void OnRemoved(int index) override;
  void OnCleared() override { marks_.clear(); }

 private:
  int multiSelect_ = vbMultiSelectNone;
  std::vector<bool> marks_;
};

}  // namespace platform::ui
