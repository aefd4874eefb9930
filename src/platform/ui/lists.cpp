/*
 * Keeps the entries of combo and list boxes and turns calls and key input into selection changes
 * and events. The base class holds texts and item data in parallel vectors, and list boxes keep
 * their marks in step through the insert, remove and clear hooks. Code selects through
 * SetListIndex, which stores the index, runs OnListIndexSet, then raises Click. Key input passes
 * through StepByKey or SelectByLetter to the virtual UserPick, so each control decides what a pick
 * does. In a combo box, user edits of the text end in Edited, which drops the selection and raises
 * Change.
 */
#include "platform/ui/lists.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/application.h"

namespace platform::ui {

namespace {

// Compares byte by byte after lowercasing. If no byte differs, the shorter text sorts first: "ab"
// against "ABC" matches for two bytes, then gives -1 on length.
int CompareNoCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast.
    int x = std::tolower(static_cast<unsigned char>(a[i]));
    int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

[[noreturn]] void BadIndex() { throw RuntimeError(381, "Invalid property array index"); }

}  // namespace

// ---- ListControl ----

void ListControl::AddItem(std::string item, int index) {
  if (ListCount() >= kMaxListEntries) throw RuntimeError(kErrOutOfMemory);
  int at = ListCount();
  if (index >= 0) {
    // An index equal to ListCount() is valid and appends: with 3 entries, 3 passes and 4 throws.
    if (index > ListCount()) throw RuntimeError(kErrInvalidCall);
    at = index;
  } else if (sorted_) {
    // After every entry that does not sort after it: the list is kept in order, so its place is
    // found by halving.
    const auto place =
        std::upper_bound(items_.begin(), items_.end(), item,
                         [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    // The search stops past equal entries, so a duplicate goes after the ones already there: with
    // "apple" and "Pear" held, "pear" gets 2.
    at = static_cast<int>(place - items_.begin());
  }
  items_.insert(items_.begin() + at, std::move(item));
  itemData_.insert(itemData_.begin() + at, 0);
  newIndex_ = at;
  // Keeps the same entry selected: with listIndex_ at 2, an insert at 2 makes it 3, while an
  // insert at 3 leaves it. An index of -1 is below every position and stays.
  if (listIndex_ >= at) ++listIndex_;
  OnInserted(at);
}

void ListControl::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) throw RuntimeError(kErrInvalidCall);
  items_.erase(items_.begin() + index);
  itemData_.erase(itemData_.begin() + index);
  if (listIndex_ == index) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
  newIndex_ = -1;
  // The hook must come after listIndex_ is adjusted, because ComboBox::OnRemoved reads it to learn
  // whether a selection is left.
  OnRemoved(index);
}

void ListControl::Clear() {
  items_.clear();
  itemData_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
  topIndex_ = 0;
  OnCleared();
}

std::string ListControl::List(int index) const {
  // ShowEntry and ListBox::Text pass listIndex_ here unchecked, so -1 has to yield an empty text
  // and not an error.
  if (index < 0 || index >= ListCount()) return std::string();
  return items_[static_cast<std::size_t>(index)];
}

void ListControl::SetList(int index, std::string item) {
  if (index < 0 || index >= ListCount()) BadIndex();
  items_[static_cast<std::size_t>(index)] = std::move(item);
}

long ListControl::ItemData(int index) const {
  if (index < 0 || index >= ListCount()) BadIndex();
  return itemData_[static_cast<std::size_t>(index)];
}

void ListControl::SetItemData(int index, long data) {
  if (index < 0 || index >= ListCount()) BadIndex();
  itemData_[static_cast<std::size_t>(index)] = data;
}

int ListControl::FindExact(std::string_view text) const {
  for (int i = 0; i < ListCount(); ++i)
    if (CompareNoCase(items_[static_cast<std::size_t>(i)], text) == 0) return i;
  return -1;
}

void ListControl::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  listIndex_ = index;
  // The hook runs before Click so that a combo box already shows the new entry when Click is
  // raised. Both happen even if the index is the same as before.
  OnListIndexSet();
  Click();
}

void ListControl::UserPick(int index) {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    if (index < 0 || index >= ListCount()) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
    SetListIndex(index);
  });
}

void ListControl::StepByKey(int keyCode) {
  const int count = ListCount();
  if (count == 0) return;
  // Starts at -1 when nothing is selected. The clamps below bring that into range, so Up and Down
  // both land on entry 0.
  int i = listIndex_;
  switch (keyCode) {
    case vbKeyUp: i = std::max(0, i - 1); break;
    case vbKeyDown: i = std::min(count - 1, i + 1); break;
    case vbKeyHome: i = 0; break;
    case vbKeyEnd: i = count - 1; break;
    case vbKeyPageUp: i = std::max(0, i - 8); break;
    // The inner max makes a page from no selection land on 8, as from entry 0. With 5 entries the
    // result is capped at 4.
    case vbKeyPageDown: i = std::min(count - 1, std::max(0, i) + 8); break;
    default: return;
  }
  // A key that cannot move further, such as Down on the last entry, raises no Click.
  if (i != listIndex_) UserPick(i);
}

void ListControl::SelectByLetter(int keyAscii) {
  const int count = ListCount();
  if (count == 0 || keyAscii < 32) return;
  const int wanted = std::tolower(keyAscii & 0xFF);
  for (int step = 1; step <= count; ++step) {
    // Starts after the selection and wraps, so repeating a letter cycles through its entries. With
    // 4 entries and 2 selected, the order is 3, 0, 1, 2.
    int i = (std::max(listIndex_, -1) + step) % count;
    const std::string& item = items_[static_cast<std::size_t>(i)];
    if (!item.empty() && std::tolower(static_cast<unsigned char>(item[0])) == wanted) {
      UserPick(i);
      return;
    }
  }
}

// ---- ComboBox ----

ComboBox::ComboBox(ParentRef parent, std::string name, int index) : ListControl(parent, std::move(name), index) {
  SetBackColor(0x80000005);
  SetForeColor(0x80000008);
}

void ComboBox::SetText(std::string text) {
  if (style_ == vbComboDropdownList) {
    int i = text.empty() ? -1 : FindExact(text);
    if (i < 0 && !text.empty()) throw RuntimeError(kErrPropertyReadOnly, "'Text' property is read-only");
    SetListIndex(i);
    return;
  }
  const bool changed = edit_.SetText(std::move(text));
  // Reads the text back from the model because the argument has been moved from. The index is set
  // before Change, so a handler sees both in agreement.
  listIndex_ = FindExact(edit_.Text());
  if (changed) Change();
}

void ComboBox::SetSelText(const std::string& text) {
  if (style_ == vbComboDropdownList) return;
  Edited(edit_.SetSelText(text));
}

void ComboBox::SetListIndex(int index) { ListControl::SetListIndex(index); }

void ComboBox::OnListIndexSet() { ShowEntry(); }

// Writes to the model directly, so showing an entry raises no Change. With listIndex_ at -1 the
// text becomes empty.
void ComboBox::ShowEntry() {
  // The entry's text, selected as a pick leaves it.
  edit_.SetText(List(listIndex_));
  edit_.SetSelLength(edit_.Length());
}

void ComboBox::OnRemoved(int /*index*/) {
  // The editable styles keep their text when the selected entry is removed.
  if (style_ == vbComboDropdownList && listIndex_ < 0) edit_.SetText("");
}

void ComboBox::OnCleared() { edit_.SetText(""); }

void ComboBox::UserDropDown() {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    DropDown();
  });
}

void ComboBox::UserPick(int index) {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    if (index < 0 || index >= ListCount()) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
    listIndex_ = index;
    ShowEntry();
    Click();
  });
}

void ComboBox::Edited(bool changed) {
  if (!changed) return;
  // Edited text no longer counts as a pick, even if it equals an entry, whereas SetText looks for
  // a match.
  listIndex_ = -1;
  Change();
}

void ComboBox::ApplyChar(int keyAscii) {
  if (style_ == vbComboDropdownList) {
    SelectByLetter(keyAscii);
    return;
  }
  ClipboardModel& clip = App().Clipboard();
  // Control codes: 3 is Ctrl+C, 22 Ctrl+V, 24 Ctrl+X, 26 Ctrl+Z and 8 Backspace. Copying changes
  // nothing, so it alone skips the lock check.
  switch (keyAscii) {
    case 3: edit_.Copy(clip); return;
    case 22:
      if (!locked_) Edited(edit_.Paste(clip));
      return;
    case 24:
      if (!locked_) Edited(edit_.Cut(clip));
      return;
    case 26:
      if (!locked_) Edited(edit_.Undo());
      return;
    case 8:
      if (!locked_) Edited(edit_.Backspace());
      return;
    default: break;
  }
  if (keyAscii < 32 || keyAscii == 127 || locked_) return;
  Edited(edit_.TypeChar(keyAscii));
}

bool ComboBox::SelectAllByKey() {
  if (style_ == vbComboDropdownList) return false;
  edit_.SetSelStart(0);
  edit_.SetSelLength(edit_.Length());
  return true;
}

void ComboBox::ApplyKeyDown(int keyCode, int shift) {
  const bool shifted = (shift & vbShiftMask) != 0;
  const bool ctrl = (shift & vbCtrlMask) != 0;
  const bool alt = (shift & vbAltMask) != 0;
  if (keyCode == 115 || (alt && keyCode == vbKeyDown)) {  // F4, Alt+Down open the list
    DropDown();
    return;
  }
  switch (keyCode) {
    case vbKeyUp:
    case vbKeyDown:
    case vbKeyPageUp:
    case vbKeyPageDown:
      if (!locked_) StepByKey(keyCode);
      return;
    case vbKeyHome:
    case vbKeyEnd:
      if (style_ == vbComboDropdownList) {
        StepByKey(keyCode);
        return;
      }
      edit_.MoveCaret(keyCode, shifted);
      return;
    case vbKeyLeft:
    case vbKeyRight:
      if (style_ != vbComboDropdownList) edit_.MoveCaret(keyCode, shifted);
      return;
    default: break;
  }
  // From here on the keys edit text. A drop-down list or a locked box keeps only Ctrl+Insert,
  // which copies.
  if (style_ == vbComboDropdownList || locked_) {
    if (keyCode == vbKeyInsert && ctrl) edit_.Copy(App().Clipboard());
    return;
  }
  ClipboardModel& clip = App().Clipboard();
  if (keyCode == vbKeyDelete) {
    if (shifted) Edited(edit_.CutOrRemoveTyped(clip));
    else if (!ctrl) Edited(edit_.DeleteForward());
  } else if (keyCode == vbKeyInsert) {
    if (ctrl) edit_.Copy(clip);
    else if (shifted) Edited(edit_.Paste(clip));
  } else if (keyCode == vbKeyBack && alt) {
    Edited(edit_.Undo());
  }
}

// ---- ListBox ----

ListBox::ListBox(ParentRef parent, std::string name, int index) : ListControl(parent, std::move(name), index) {
  SetBackColor(0x80000005);
  SetForeColor(0x80000008);
}

bool ListBox::Selected(int index) const {
  if (index < 0 || index >= ListCount()) BadIndex();
  if (multiSelect_ == vbMultiSelectNone) return index == listIndex_;
  return marks_[static_cast<std::size_t>(index)];
}

void ListBox::SetSelected(int index, bool on) {
  if (index < 0 || index >= ListCount()) BadIndex();
  if (multiSelect_ == vbMultiSelectNone) {
    if (on && listIndex_ != index) {
      listIndex_ = index;
      Click();
    } else if (!on && listIndex_ == index) {
      listIndex_ = -1;
      Click();
    }
    return;
  }
  if (marks_[static_cast<std::size_t>(index)] == on) return;
  marks_[static_cast<std::size_t>(index)] = on;
  // With multiple selection, listIndex_ follows the entry whose mark changed last, even when the
  // mark was cleared.
  listIndex_ = index;
  Click();
}

int ListBox::SelCount() const {
  if (multiSelect_ == vbMultiSelectNone) return listIndex_ >= 0 ? 1 : 0;
  return static_cast<int>(std::count(marks_.begin(), marks_.end(), true));
}

void ListBox::SetListIndex(int index) { ListControl::SetListIndex(index); }

void ListBox::UserPick(int index) {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    if (index < 0 || index >= ListCount()) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
    if (multiSelect_ == vbMultiSelectNone) {
      SetListIndex(index);
      return;
    }
    marks_[static_cast<std::size_t>(index)] = !marks_[static_cast<std::size_t>(index)];
    listIndex_ = index;
    Click();
  });
}

// Runs in every MultiSelect mode, so marks_ stays as long as the entry list. The unchecked
// indexing elsewhere depends on that.
void ListBox::OnInserted(int index) { marks_.insert(marks_.begin() + index, false); }

void ListBox::OnRemoved(int index) { marks_.erase(marks_.begin() + index); }

std::string ListBox::DisplayText() const {
  if (multiSelect_ == vbMultiSelectNone) return Text();
  std::string out;
  for (int i = 0; i < ListCount(); ++i) {
    if (!marks_[static_cast<std::size_t>(i)]) continue;
    if (!out.empty()) out += "; ";
    out += List(i);
  }
  return out;
}

}  // namespace platform::ui
