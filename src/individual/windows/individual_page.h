#pragma once
// What the individual edition's page windows share beyond the page frame: the fixed captions of a
// page, built as one control array "lblCaption" so that each window declares only the controls
// the return, the printers and the handlers use by name, and the handler families as tables.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/controls.h"
#include "shell/page_window.h"

namespace varno::individual {

// What a field's KeyPress does.
enum class KeyFamily {
  kNone,    // no key handler
  kText,    // Enter moves on (and is dropped); a double quote becomes an apostrophe
  kEnter,   // Enter moves on (and is dropped)
  kDigits,  // Enter moves on; any other key but a digit or control key is refused
  kYesNo,   // the Yes/No combo keys
  kCheck,   // Enter moves on; "x" or "X" ticks the box
  kQuote,   // a double quote becomes an apostrophe; Enter starts a new line
};

// What a field's change (or click) does.
enum class ChangeFamily {
  kNone,
  kMark,          // MarkReturnChanged
  kMarkAndStore,  // MarkReturnChanged, then, while tracking, the value into the shown location
};

// Which of the field's events run its change family.
enum class ChangeOn { kChange, kClick, kChangeAndClick };

// One row of a window's family table: which handlers a control runs.
struct FamilyRow {
  std::string_view control;
  KeyFamily keys;
  ChangeFamily change;
  ChangeOn on = ChangeOn::kChange;
  // The focus family (highlight and scroll into view) and the lost-focus family.
  bool focus = true;
  // The grey caption box painted with the field ("City", "State", "Zip Code").
  std::string_view pair = {};
  // A date box checked when it loses the focus.
  bool dateCheck = false;
  // The location property stored into when it is not the control's own name.
  std::string_view property = {};
};

class IndividualPage : public PageWindow {
 public:
  IndividualPage(Program& program, std::string name, std::string tag, double pictureWidth, double pictureHeight,
                 bool backToTopLeft = false);

  // The family table the window connected its controls by.
  std::span<const FamilyRow> Families() const { return families_; }
  // A control's position on the page: its Top plus the Top of every container up to Picture1.
  double PagePosition(const platform::ui::Control& control) const;

  // The fixed captions of the page, in design order.
  const std::vector<std::unique_ptr<platform::ui::Label>>& Captions() const { return captions_; }

 protected:
  // A fixed caption inside `container` (twips inside it).
  platform::ui::Label& Caption(platform::ui::Control& container, std::string text, double left, double top,
                               double width, double height = 255);
  // Connects every row's handlers to the window's control of that name.
  void ConnectFamilies(std::span<const FamilyRow> rows);
  // The focus family alone, for a control the table does not list (grids scroll by their own rule).
  void ConnectFocus(platform::ui::Control& control, platform::ui::Control* pair);

 private:
  void ConnectKeys(platform::ui::Control& control, KeyFamily keys);
  void ConnectChange(platform::ui::Control& control, const FamilyRow& row);
  void ConnectLostFocus(platform::ui::Control& control, platform::ui::Control* pair, bool dateCheck);

  std::span<const FamilyRow> families_;
  std::vector<std::unique_ptr<platform::ui::Label>> captions_;
};

}  // namespace varno::individual
