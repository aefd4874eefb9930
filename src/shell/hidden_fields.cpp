/*
 * Connects focus, leave and key handling to controls found by name, as the rows of a table
 * describe it. ConnectHiddenFieldRows walks the rows and hands each control to three functions,
 * which choose the handlers from the row's focus, lostFocus and keys values. That choice is made
 * once, when connecting; the handlers then work on the page, its entry helper and the field by
 * reference or pointer, so these must live as long as the connections. The table here holds the
 * rows shared for page 2.
 */
#include "shell/hidden_fields.h"

#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "shell/data_entry.h"
#include "shell/location.h"
#include "shell/page_window.h"

namespace varno {

using namespace platform::ui;

namespace {

constexpr HiddenFocus G1 = HiddenFocus::kHighlightScroll;

// clang-format off
constexpr HiddenFieldRow kSharedPage2[] = {
    // "Dead Variables": the older per-location fields.
    {"cboYesNoInsideIncorpTown", G1, true, HiddenKeys::kYesNo},
    {"cboCounty", HiddenFocus::kHighlightToTop, false, HiddenKeys::kNone},
    {"chkLocationChange", HiddenFocus::kNone, true, HiddenKeys::kTickStore},
    {"txtZipCode", HiddenFocus::kHighlightToTop, true, HiddenKeys::kQuote},
    {"txtStreetNumberName", HiddenFocus::kHighlightToTop, true, HiddenKeys::kQuote},
    {"mskOpeningDate", G1, true, HiddenKeys::kEnter, true},
    {"mskCloseInvDate", G1, true, HiddenKeys::kEnter, true},
    {"mskOpeningDateManuf", G1, true, HiddenKeys::kEnter, true},
    {"mskCloseInvDateManuf", G1, true, HiddenKeys::kEnter, true},
    {"mskPage2Amount1", G1, true, HiddenKeys::kDigits},
    {"mskPage2Amount2", G1, true, HiddenKeys::kDigits},
    {"mskPage2Amount1Manuf", G1, true, HiddenKeys::kDigits},
    // Its Enter is the window's own; only the focus is shared.
    {"mskPage2Amount2Manuf", G1, true, HiddenKeys::kNone},
    {"mskAvCommInventory", HiddenFocus::kFrameIntoView, true, HiddenKeys::kDigits},
    {"mskAvManufInventory", HiddenFocus::kFrameIntoView, true, HiddenKeys::kDigits},
    {"mskAvSuppliesCost", HiddenFocus::kFrameIntoView, true, HiddenKeys::kDigits},
    // The older officer and preparer boxes.
    {"txtCorpOfficerName", G1, false, HiddenKeys::kNone, false, true},
    {"txtCorpOfficerAddress1", G1, false, HiddenKeys::kNone, false, true},
    {"txtCorpOfficerAddress2", G1, false, HiddenKeys::kNone, false, true},
    {"txtCorpOfficerEmailAddress", G1, false, HiddenKeys::kNone, false, true},
    {"txtPreparerName", G1, false, HiddenKeys::kNone, false, true},
    {"txtPreparerAddress1", G1, false, HiddenKeys::kNone, false, true},
    {"txtPreparerAddress2", G1, false, HiddenKeys::kNone, false, true},
    {"txtPreparerEmailAddress", G1, true, HiddenKeys::kQuote, false, true},
    {"mskCorpOfficerDate", G1, false, HiddenKeys::kNone},
    {"mskCorpOfficerPhoneNumber", G1, false, HiddenKeys::kNone},
    {"mskPreparerDate", G1, false, HiddenKeys::kNone},
    {"mskPreparerPhoneNumber", G1, true, HiddenKeys::kEnter},
};
// clang-format on

// Enter moves on and is swallowed; true when the key goes on to the field's own filter.
bool EnterMovesOn(DataEntry& entry, int& key) {
  // EnterToTab must see the 13 before it is zeroed. The false result then keeps the caller from
  // passing the 0 on to a quote or digit filter.
  entry.EnterToTab(key);
  if (key != 13) return true;
  key = 0;
  return false;
}

void ConnectGotFocus(PageWindow& page, Control& field, const HiddenFieldRow& row) {
  DataEntry& entry = page.program.entry();
  // The handlers below copy f and other: both are locals of this function, and a captured
  // reference to them would dangle by the time the event fires.
  Control* f = &field;
  // Looked up now, whatever the focus kind, so a name given in the row must exist on the page. An
  // empty name leaves the pointer null.
  Control* other = row.other.empty() ? nullptr : &page.ControlByName(row.other);
  switch (row.focus) {
    case HiddenFocus::kNone: return;
    case HiddenFocus::kHighlightScroll:
      field.GotFocus.connect([&page, &entry, f, other] {
        entry.HighlightActiveControl(page.ActiveControl(), Highlight::kOn);
        // When the row names another control, its top is added to the field's own: 300 within a
        // control at 1200 gives 1500 on the page. Without one the field's top is used alone.
        page.ScrollIntoView(f->Top() + (other != nullptr ? other->Top() : 0), f->Height());
      });
      return;
    case HiddenFocus::kFrameIntoView:
      field.GotFocus.connect([&page, &entry, f] {
        entry.HighlightActiveControl(page.ActiveControl(), Highlight::kOn);
        // The top of a field inside a frame counts from the frame, so the frame's own position is
        // scrolled to. Rows of this kind must name a field that has a container, since the pointer
        // is used directly.
        const Control* frame = f->Container();
        page.ScrollIntoView(frame->Top(), frame->Height());
      });
      return;
    case HiddenFocus::kHighlightToTop:
      field.GotFocus.connect([&page, &entry] {
        entry.HighlightActiveControl(page.ActiveControl(), Highlight::kOn);
        page.VScroll1.SetValue(0);
      });
      return;
    case HiddenFocus::kScrollOnly:
      field.GotFocus.connect([&page, f] { page.ScrollIntoView(f->Top(), f->Height()); });
      return;
    case HiddenFocus::kPairScroll:
      field.GotFocus.connect([&page, &entry, f, other] {
        // The two controls are highlighted together, but the first alone decides the scrolling.
        entry.HighlightControlPair(page.ActiveControl(), other, Highlight::kOn);
        page.ScrollIntoView(f->Top(), f->Height());
      });
      return;
  }
}

void ConnectLostFocus(PageWindow& page, Control& field, const HiddenFieldRow& row) {
  // This return also skips the date check, so a row's dateCheck takes effect only together with
  // lostFocus.
  if (!row.lostFocus) return;
  DataEntry& entry = page.program.entry();
  // The cast gives nullptr for a field that is not a masked box, and leaving it then only clears
  // the highlight.
  auto* dateBox = row.dateCheck ? dynamic_cast<MaskEdBox*>(&field) : nullptr;
  field.LostFocus.connect([&page, &entry, dateBox] {
    entry.HighlightActiveControl(page.ActiveControl(), Highlight::kOff);
    if (dateBox != nullptr) entry.ValidateDateBox(*dateBox);
  });
}

void ConnectKeys(PageWindow& page, Control& field, HiddenKeys keys) {
  Program& program = page.program;
  DataEntry& entry = program.entry();
  Control* f = &field;
  switch (keys) {
    case HiddenKeys::kNone: return;
    case HiddenKeys::kEnter: field.KeyPress.connect([&entry](int& key) { EnterMovesOn(entry, key); }); return;
    case HiddenKeys::kQuote:
      field.KeyPress.connect([&entry](int& key) {
        if (EnterMovesOn(entry, key) && entry.FilterDoubleQuote(key)) key = '\'';
      });
      return;
    case HiddenKeys::kDigits:
      field.KeyPress.connect([&entry](int& key) {
        if (EnterMovesOn(entry, key)) entry.FilterDigitKey(key);
      });
      return;
    case HiddenKeys::kYesNo:
      // Enter is not taken out first here: the filter gets the key just as it was typed.
      field.KeyPress.connect([&entry, &page](int& key) { entry.FilterYesNoKey(key, page); });
      return;
    case HiddenKeys::kTickStore:
      field.KeyPress.connect([&program, &entry, f](int& key) {
        // The result is not used, because the store below runs after an Enter as well; the key is
        // then 0 and fails the x test.
        EnterMovesOn(entry, key);
        if (key == 'x' || key == 'X') {
          if (auto* box = dynamic_cast<CheckBox*>(f)) box->SetValue(1);
        }
        // Comes after the tick, so that an x stores the new state. It runs on every key press
        // while tracking is on, and files the value under the control's name in the location
        // shown.
        if (program.Return().TrackingEnabled) program.Return().ShownLocation().Let(f->Name(), f->DefaultValue());
      });
      return;
  }
}

}  // namespace

void ConnectHiddenFieldRows(PageWindow& page, std::span<const HiddenFieldRow> rows) {
  for (const HiddenFieldRow& row : rows) {
    // The lookup gives a reference, so there is no skipping of a row here: each one must name a
    // control of this page.
    Control& field = page.ControlByName(row.control);
    ConnectGotFocus(page, field, row);
    ConnectLostFocus(page, field, row);
    ConnectKeys(page, field, row.keys);
    if (row.markOnClick) field.Click.connect([&page] { page.program.MarkReturnChanged(); });
  }
}

// The span points into a constant table that lasts for the whole run, so callers may keep it.
std::span<const HiddenFieldRow> SharedPage2HiddenFields() { return kSharedPage2; }

}  // namespace varno
