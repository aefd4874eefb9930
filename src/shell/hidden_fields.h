#pragma once
// Focus and key handlers of the hidden fields that the page windows keep from older layouts. No
// user reaches these fields; they are connected so that a field behaves like its visible
// neighbours if it is ever shown. Each window lists its hidden fields in a table of rows; the
// fields that both editions' page-2 windows carry share one table.
#include <span>
#include <string_view>

namespace varno {

class PageWindow;

// What a hidden field does when it gets the focus.
enum class HiddenFocus {
  kNone,             // nothing
  kHighlightScroll,  // highlight, then scroll into view by its Top (plus its row's frame's Top)
  kFrameIntoView,    // highlight, then scroll the field's enclosing frame into view
  kHighlightToTop,   // highlight, then scroll the page to the top
  kScrollOnly,       // scroll into view by its Top, without highlighting
  kPairScroll,       // highlight with its caption box, then scroll into view by its Top
};

// What a hidden field does with a key.
enum class HiddenKeys {
  kNone,       // no key handler
  kEnter,      // Enter moves on and is swallowed
  kQuote,      // Enter moves on; a double quote becomes an apostrophe
  kDigits,     // Enter moves on; any other key but a digit or control key is refused
  kYesNo,      // the Yes/No combo keys
  kTickStore,  // Enter moves on; "x" or "X" ticks the box; then, while tracking, the box's value
               // goes into the shown location under its name
};

struct HiddenFieldRow {
  std::string_view control;
  HiddenFocus focus;
  // Leaving paints the field white again (and checks a date box when dateCheck is set).
  bool lostFocus;
  HiddenKeys keys;
  bool dateCheck = false;
  // A click into the box marks the return changed.
  bool markOnClick = false;
  // kHighlightScroll: the frame whose Top is added; kPairScroll: the caption box.
  std::string_view other = {};
};

// Connects every row's handlers to the window's control of that name.
void ConnectHiddenFieldRows(PageWindow& page, std::span<const HiddenFieldRow> rows);

// The hidden per-location fields ("Dead Variables") and the older officer and preparer boxes that
// the page-2 windows of both editions carry, with the same handlers.
std::span<const HiddenFieldRow> SharedPage2HiddenFields();

}  // namespace varno
