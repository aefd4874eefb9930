#pragma once
// The controls of the page windows by name, as a return file's writer and readers reach them, and
// the form an item of each kind of control takes in the file. Nothing here knows an edition's
// field order: that lives in the edition's tables.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace platform::ui {
class Control;
}

namespace varno {

class Program;

// How an item is written: a quoted text, a plain number (a check box's Value) or #TRUE#/#FALSE#
// (an option button's Value).
enum class ItemForm { kText, kNumber, kBoolean };

// The form an item of this control must have: a check box a number, an option button a Boolean,
// anything else a text.
ItemForm FormOfControl(const platform::ui::Control& control);

// "window.control" split at its point; the control part is empty when there is no point.
std::pair<std::string, std::string> SplitDotted(const char* dotted);

// As FindPageControl; RuntimeError 424 for a missing window, 340 for a missing control.
platform::ui::Control& ResolveField(Program& program, const char* window, const char* control, int index = -1);
// "window.control".
platform::ui::Control& ResolveDotted(Program& program, const char* dotted);

// The controls of the page windows by name, each window's names gathered once: a writer or reader
// finds several hundred controls, and a window's own search looks at its controls one by one.
class FieldIndex {
 public:
  explicit FieldIndex(Program& program) : program_(program) {}
  // As FindPageControl / ResolveField / ResolveDotted.
  platform::ui::Control* Find(const char* window, const char* control, int index = -1);
  platform::ui::Control& Resolve(const char* window, const char* control, int index = -1);
  platform::ui::Control& ResolveDotted(const char* dotted);

 private:
  // A control's name (without regard to case) and its index in a control array (-1 for none).
  struct Key {
    std::string_view name;  // the control's own name, or the name being looked up
    int index;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct KeyEqual {
    bool operator()(const Key& a, const Key& b) const;
  };
  struct Window {
    bool exists = false;
    std::unordered_map<Key, platform::ui::Control*, KeyHash, KeyEqual> controls;
  };
  // Window names are looked up as they stand in the tables, without building a string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  Window& WindowNamed(const char* window);
  Program& program_;
  std::unordered_map<std::string, Window, NameHash, std::equal_to<>> windows_;
};

}  // namespace varno
