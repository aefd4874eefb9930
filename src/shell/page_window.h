#pragma once
// The page windows of the return: borderless children of the main window whose controls are the
// storage of the open return. Each holds a picture box carrying every field of the page at its
// design position, and two scroll bars laid out on every resize.
//
// A page window builds its fields inside Picture1 (or a Frame inside it) and hands each to one of
// the Use* families below, which connect the usual focus, key and change handlers:
//
//   TextBox txtNameOfBusiness{Picture1, "txtNameOfBusiness"};
//   ...
//   UseTextBox(txtNameOfBusiness);
//   UseAmountBox(mskTotalGrossSales, {.frame = &Frame3, .afterChange = [this] { CopyGrossSales(); }});
#include <functional>
#include <string>

#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/richtext.h"
#include "shell/program.h"

namespace varno {

// How a field scrolls into view when it gets the focus.
enum class FocusStyle {
  kScrollIntoView,  // highlight, then scroll the field into view (the usual form)
  kHighlightOnly,   // highlight; the page does not scroll
  kToTop,           // scroll the page to the top, then highlight
  kJumpTo,          // scroll to `jumpTo`, then highlight
  kScrollFirst,     // scroll by the field's own Top (the frame's offset not added), then highlight
};

// What a change of a field does.
enum class ChangeStyle {
  kMark,           // MarkReturnChanged
  kMarkOnClick,    // a click into the box marks the return changed, and so does typing
  kStoreLocation,  // MarkReturnChanged, then store the value into the shown location
  kNone,
};

// A KeyPress filter: it may replace the key or swallow it (0).
using KeyFilter = std::function<void(int&)>;

// The filter that lets every key pass.
inline void PassEveryKey(int& /*key*/) {}

struct FieldOptions {
  // The frame that holds the field (its Top is added when scrolling into view).
  platform::ui::Control* frame = nullptr;
  // A companion painted with the field (the caption box beside City, State, Zip Code).
  platform::ui::Control* companion = nullptr;
  FocusStyle focus = FocusStyle::kScrollIntoView;
  double jumpTo = 0;
  ChangeStyle change = ChangeStyle::kMark;
  // Date boxes: run ValidateDateBox when the focus leaves.
  bool validateDate = true;
  // Runs after the family's change handling (copies to other windows, totals).
  std::function<void()> afterChange;
  // Runs after the family's focus-lost handling.
  std::function<void()> afterLostFocus;
  // The window's own key filter in place of the family's (a text box's double-quote filter, an
  // amount box's digit filter, a check box's "x", a yes/no combo's Yes/No keys). Except on a
  // yes/no combo, whose keys move on after Enter themselves, it sees the keys that Enter-to-Tab
  // let pass. PassEveryKey keeps Enter-to-Tab alone.
  KeyFilter keyFilter;
};

class PageWindow : public platform::ui::Form {
 public:
  // pictureWidth and pictureHeight: the page picture's design size (twips, or the window's units).
  // backToTopLeft: after every resize the picture goes back to (0, 0).
  PageWindow(Program& program, std::string name, std::string tag, double pictureWidth, double pictureHeight,
             bool backToTopLeft = false);

  Program& program;
  platform::ui::PictureBox Picture1;
  platform::ui::VScrollBar VScroll1;
  platform::ui::HScrollBar HScroll1;

  // The scroll-bar layout of the resize handler.
  void LayoutScrollBars();
  // Scrolls the page so that a field (top and height in the page's units) is in view.
  void ScrollIntoView(double top, double height);

 protected:
  // Opens a web page of a page's button in the browser; a page that does not open is reported.
  void OpenWebPage(const std::string& url);
  // Takes the resize and scroll-bar handling off the window: its controls keep their design places.
  void KeepDesignLayout();
  // A field's page position: its Top plus the Top of the frame that holds it.
  static double FieldTop(const platform::ui::Control& field, const platform::ui::Control* frame);

  // The handler families. Each connects one handler to each of GotFocus, LostFocus, KeyPress and
  // the change events, composed of the parts its options ask for. With ChangeStyle::kNone and no
  // afterChange the change events are left to the window.
  void UseTextBox(platform::ui::TextBox& box, const FieldOptions& options = {});
  void UseAmountBox(platform::ui::MaskEdBox& box, const FieldOptions& options = {});  // digits only
  void UseMaskedBox(platform::ui::MaskEdBox& box, const FieldOptions& options = {});  // date, phone, ZIP
  void UseCheckBox(platform::ui::CheckBox& box, const FieldOptions& options = {});
  void UseOption(platform::ui::OptionButton& option, const FieldOptions& options = {});
  void UseYesNoCombo(platform::ui::ComboBox& box, const FieldOptions& options = {});
  void UseCombo(platform::ui::ComboBox& box, const FieldOptions& options = {});
  // The focus handling alone: GotFocus by the focus style, LostFocus.
  void UseFocus(platform::ui::Control& field, const FieldOptions& options);

  // KeyPress: Enter moves on (and is swallowed), then the window's key filter or the family's.
  void ConnectKeys(platform::ui::Control& field, const FieldOptions& options, KeyFilter familyFilter);
  // The field's change handling on `event` (its Change or Click).
  void ConnectChange(platform::ui::Control& field, platform::ui::Event<>& event, const FieldOptions& options);
  // ChangeStyle::kMarkOnClick on a box: a click into it marks the return changed.
  void MarkReturnOnClick(platform::ui::Control& box, const FieldOptions& options);
  // The text boxes' key filter: a double quote becomes an apostrophe (warning once).
  KeyFilter DoubleQuoteFilter();

  // The change handling of a field by its style; the value stored is that of `field`.
  void FieldChanged(platform::ui::Control& field, const FieldOptions& options);
  // Stores a control's value into the shown location under the control's name (tracking on).
  void StoreToLocation(platform::ui::Control& field);

  double pictureWidth_;
  double pictureHeight_;
  bool backToTopLeft_;
};

}  // namespace varno
