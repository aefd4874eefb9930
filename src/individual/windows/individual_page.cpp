/*
 * Builds a page's fixed captions and turns its table of rows into live event handlers.
 * ConnectFamilies looks up each row's control by name and passes it to the focus, key and change
 * connectors. The handlers they attach work through the program's data entry object, the return
 * and its shown location. They hold plain pointers to the window and its controls, so both must
 * still exist whenever an event fires.
 */
#include "individual/windows/individual_page.h"

#include "shell/data_entry.h"
#include "shell/location.h"
#include "shell/page_design.h"

namespace varno::individual {

using namespace platform::ui;

IndividualPage::IndividualPage(Program& program, std::string name, std::string tag, double pictureWidth,
                               double pictureHeight, bool backToTopLeft)
    : PageWindow(program, std::move(name), std::move(tag), pictureWidth, pictureHeight, backToTopLeft) {}

Label& IndividualPage::Caption(Control& container, std::string text, double left, double top, double width,
                               double height) {
  // The size before the push is the new label's index, so the first caption gets 0 and index and
  // position in captions_ agree.
  const int index = static_cast<int>(captions_.size());
  captions_.push_back(std::make_unique<Label>(container, "lblCaption", index));
  Label& label = *captions_.back();
  design::DesignLabel(label, std::move(text), left, top, width, height);
  return label;
}

// Picture1's own Top is left out: a field at 60 in a frame at 1200 directly on Picture1 gives
// 1260.
double IndividualPage::PagePosition(const Control& control) const {
  double top = control.Top();
  for (const Control* c = control.Container(); c != nullptr && c != &Picture1; c = c->Container()) top += c->Top();
  return top;
}

void IndividualPage::ConnectFamilies(std::span<const FamilyRow> rows) {
  // Only a view is kept, so the table must outlive the window.
  families_ = rows;
  for (const FamilyRow& row : rows) {
    Control& control = ControlByName(row.control);
    Control* pair = row.pair.empty() ? nullptr : &ControlByName(row.pair);
    // A row with focus off also loses its date check, since that runs in the lost-focus handler.
    if (row.focus) {
      ConnectFocus(control, pair);
      ConnectLostFocus(control, pair, row.dateCheck);
    }
    ConnectKeys(control, row.keys);
    ConnectChange(control, row);
  }
}

void IndividualPage::ConnectFocus(Control& control, Control* pair) {
  Control* field = &control;
  control.GotFocus.connect([this, field, pair] {
    if (pair != nullptr) {
      program.entry().HighlightControlPair(ActiveControl(), pair, Highlight::kOn);
    } else {
      program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
    }
    // The casts drop any fraction, so 1260.7 scrolls as 1260.
    ScrollIntoView(static_cast<double>(static_cast<long>(PagePosition(*field))),
                   static_cast<double>(static_cast<long>(field->Height())));
  });
}

void IndividualPage::ConnectLostFocus(Control& control, Control* pair, bool dateCheck) {
  Control* field = &control;
  control.LostFocus.connect([this, field, pair, dateCheck] {
    if (pair != nullptr) {
      program.entry().HighlightControlPair(ActiveControl(), pair, Highlight::kOff);
    } else {
      program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff);
    }
    // The date flag has no effect on a control that is not a MaskEdBox, because the cast then
    // gives null.
    if (auto* box = dynamic_cast<MaskEdBox*>(field); dateCheck && box != nullptr) program.entry().ValidateDateBox(*box);
  });
}

void IndividualPage::ConnectKeys(Control& control, KeyFamily keys) {
  DataEntry& entry = program.entry();
  switch (keys) {
    case KeyFamily::kNone: return;
    case KeyFamily::kText:
      control.KeyPress.connect([&entry](int& key) {
        // EnterToTab must see the key before 13 is zeroed, or it could not recognise Enter.
        entry.EnterToTab(key);
        if (key == 13) key = 0;
        if (entry.FilterDoubleQuote(key)) key = '\'';
      });
      return;
    case KeyFamily::kEnter:
      control.KeyPress.connect([&entry](int& key) {
        entry.EnterToTab(key);
        if (key == 13) key = 0;
      });
      return;
    case KeyFamily::kDigits:
      control.KeyPress.connect([&entry](int& key) {
        entry.EnterToTab(key);
        if (key == 13) key = 0;
        entry.FilterDigitKey(key);
      });
      return;
    case KeyFamily::kYesNo:
      control.KeyPress.connect([this](int& key) { program.entry().FilterYesNoKey(key, *this); });
      return;
    case KeyFamily::kCheck:
      control.KeyPress.connect([this](int& key) {
        program.entry().EnterToTab(key);
        if (key == 13) key = 0;
        if (key == 'x' || key == 'X') {
          // SetValue(1) never toggles: pressing "x" on a ticked box leaves it ticked.
          if (auto* box = dynamic_cast<CheckBox*>(ActiveControl()); box != nullptr) box->SetValue(1);
        }
      });
      return;
    case KeyFamily::kQuote:
      control.KeyPress.connect([&entry](int& key) {
        if (entry.FilterDoubleQuote(key)) key = '\'';
      });
      return;
  }
}

void IndividualPage::ConnectChange(Control& control, const FamilyRow& row) {
  if (row.change == ChangeFamily::kNone) return;
  Control* field = &control;
  const ChangeFamily change = row.change;
  // The name is copied into a string, so the handler does not depend on the row's text.
  const std::string property = row.property.empty() ? control.Name() : std::string(row.property);
  auto handler = [this, field, change, property] {
    program.MarkReturnChanged();
    // The return is already marked by now, so switching tracking off stops only the storing.
    if (change != ChangeFamily::kMarkAndStore || !program.Return().TrackingEnabled) return;
    program.Return().ShownLocation().Let(property, field->DefaultValue());
  };
  // Each test excludes the opposite single choice, so kChangeAndClick passes both and connects
  // both events.
  if (row.on != ChangeOn::kClick) control.Change.connect(handler);
  if (row.on != ChangeOn::kChange) control.Click.connect(handler);
}

}  // namespace varno::individual
