/*
 * Gives a page window its scrolling picture and wires its fields to shared behaviour. The
 * constructor connects the resize and scroll-bar events; the Use* methods then join focus, key and
 * change handling for one field according to its options. Gaining the focus highlights and may set
 * the vertical bar, whose Change event moves the picture; a change may mark the return and store
 * the value in the shown location. The handlers hold the window and the field by address, so both
 * must stay in place while events can fire.
 */
#include "shell/page_window.h"

#include <cmath>
#include <cstdlib>

#include "platform/basic/runtime.h"
#include "platform/os/launcher.h"
#include "shell/data_entry.h"
#include "shell/location.h"

namespace varno {

using namespace platform::ui;
namespace vb = platform::vb;

PageWindow::PageWindow(Program& program, std::string name, std::string tag, double pictureWidth, double pictureHeight,
                       bool backToTopLeft)
    : Form(program.ui(), std::move(name)),
      program(program),
      Picture1(*this, "Picture1"),
      VScroll1(*this, "VScroll1"),
      HScroll1(*this, "HScroll1"),
      pictureWidth_(pictureWidth),
      pictureHeight_(pictureHeight),
      backToTopLeft_(backToTopLeft) {
  SetTag(std::move(tag));
  SetMDIChild(true);
  SetBorderStyle(vbBSNone);
  SetControlBox(false);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetMoveable(false);
  SetBackColor(kPageGrey);
  SetFont({"MS Sans Serif", 8.25, true});
  Picture1.Move(0, 0, pictureWidth, pictureHeight);
  Picture1.SetBackColor(kPageGrey);
  Picture1.SetTabStop(false);
  VScroll1.Move(0, 0, 255, 3000);
  HScroll1.Move(0, 0, 3000, 255);
  VScroll1.SetTabStop(false);
  HScroll1.SetTabStop(false);
  Resize.connect([this] { LayoutScrollBars(); });
  // The picture moves against the bar: a value of 600 puts its top at -600, which brings lower
  // fields into view. Scroll is connected beside Change so that the page also follows while the
  // thumb is being dragged.
  VScroll1.Change.connect([this] { Picture1.SetTop(-VScroll1.Value()); });
  VScroll1.Scroll.connect([this] { Picture1.SetTop(-VScroll1.Value()); });
  HScroll1.Change.connect([this] { Picture1.SetLeft(-HScroll1.Value()); });
  HScroll1.Scroll.connect([this] { Picture1.SetLeft(-HScroll1.Value()); });
}

void PageWindow::OpenWebPage(const std::string& url) {
  platform::os::Launcher* launcher = program.services().launcher;
  // Having no launcher and failing to open the page both end in the message below.
  if (launcher != nullptr && launcher->OpenUrl(url)) return;
  program.ui().MsgBox("Error accessing the internet, cut and paste URL to your favorate browser.", vbOKOnly);
}

void PageWindow::KeepDesignLayout() {
  Resize.disconnect();
  VScroll1.Change.disconnect();
  VScroll1.Scroll.disconnect();
  HScroll1.Change.disconnect();
  HScroll1.Scroll.disconnect();
}

void PageWindow::LayoutScrollBars() {
  const double W = ScaleWidth();
  const double H = ScaleHeight();
  HScroll1.SetLeft(0);
  VScroll1.SetTop(0);
  // A bar that is not needed is parked just past the window's edge instead of being hidden, so its
  // Top or Left also tells how much room is left for the picture.
  if (pictureWidth_ > W) {
    HScroll1.SetTop(H - HScroll1.Height());
  } else {
    HScroll1.SetTop(H);
  }
  // The vertical bar takes width from the page, which can make a picture that just fitted too
  // wide. With a window of 9000 by 6000, bars 255 thick and a picture of 8900 by 7000, the
  // horizontal bar is first parked at 6000; the vertical bar then goes to 8745, which is less than
  // 8900, so the horizontal bar comes back at 5745.
  if (pictureHeight_ > HScroll1.Top()) {
    VScroll1.SetLeft(W - VScroll1.Width());
    if (pictureWidth_ > VScroll1.Left()) HScroll1.SetTop(H - HScroll1.Height());
  } else {
    VScroll1.SetLeft(W);
  }
  HScroll1.SetWidth(W);
  // In a window no taller than the horizontal bar its Top can be zero or negative, which is no use
  // as a height; the vertical bar then keeps its former one.
  if (HScroll1.Top() > 0) VScroll1.SetHeight(HScroll1.Top());

  // The range is the part of the picture that does not fit: in the example above, 8900 - 8745 =
  // 155 across and 7000 - 5745 = 1255 down. It is negative when the picture is smaller than the
  // room it has.
  double hMax = vb::Round(pictureWidth_ - VScroll1.Left());
  double vMax = vb::Round(pictureHeight_ - HScroll1.Top());
  // Scroll-bar limits are 16-bit values, so both ends are clamped before the casts.
  if (vMax >= 32767) vMax = 32767;
  if (hMax > 32767) hMax = 32767;
  if (hMax < -32768) hMax = -32768;
  if (vMax < -32768) vMax = -32768;
  HScroll1.SetMax(static_cast<int>(hMax));
  VScroll1.SetMax(static_cast<int>(vMax));
  // The absolute value keeps the steps positive under a negative range, and the added 1 keeps them
  // from being 0. A maximum of 1255 gives steps of 79 and 314.
  HScroll1.SetSmallChange(std::abs(vb::IntDiv(HScroll1.Max(), 16)) + 1);
  HScroll1.SetLargeChange(std::abs(vb::IntDiv(HScroll1.Max(), 4)) + 1);
  VScroll1.SetSmallChange(std::abs(vb::IntDiv(VScroll1.Max(), 16)) + 1);
  VScroll1.SetLargeChange(std::abs(vb::IntDiv(VScroll1.Max(), 4)) + 1);
  VScroll1.ZOrder(0);
  HScroll1.ZOrder(0);
  if (backToTopLeft_) Picture1.Move(0, 0);
}

double PageWindow::FieldTop(const Control& field, const Control* frame) {
  return field.Top() + (frame != nullptr ? frame->Top() : 0);
}

void PageWindow::ScrollIntoView(double top, double height) {
  auto t = DataEntry::To16(vb::Round(top));
  auto h = DataEntry::To16(vb::Round(height));
  auto value = DataEntry::To16(VScroll1.Value());
  auto maximum = DataEntry::To16(VScroll1.Max());
  // The entry object works out the new value from the field's place and the bar's state; the
  // picture itself moves through the bar's Change handler.
  VScroll1.SetValue(program.entry().OffScreenScrollValue(t, h, value, maximum));
}

// The options are copied into both handlers, so a caller may pass a temporary; the frame and
// companion they point to must live as long as the field's events.
void PageWindow::UseFocus(Control& field, const FieldOptions& options) {
  Control* f = &field;
  field.GotFocus.connect([this, f, options] {
    switch (options.focus) {
      case FocusStyle::kScrollIntoView:
        // A pair is painted by naming the field itself, whereas a single field is painted as the
        // window's active control.
        if (options.companion != nullptr) {
          program.entry().HighlightControlPair(f, options.companion, Highlight::kOn);
        } else {
          program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
        }
        ScrollIntoView(FieldTop(*f, options.frame), f->Height());
        break;
      case FocusStyle::kHighlightOnly: program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn); break;
      case FocusStyle::kToTop:
        VScroll1.SetValue(0);
        program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
        break;
      case FocusStyle::kJumpTo: {
        // A window taller than the page has a negative range: the value stays within it.
        int value = static_cast<int>(options.jumpTo);
        // The upper limit is applied before the lower one. If Min is 0 and Max is -500, a jump to
        // 300 first becomes -500 and then 0.
        if (value > VScroll1.Max()) value = VScroll1.Max();
        if (value < VScroll1.Min()) value = VScroll1.Min();
        VScroll1.SetValue(value);
        program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
        break;
      }
      case FocusStyle::kScrollFirst:
        ScrollIntoView(f->Top(), f->Height());
        program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
        break;
    }
  });
  field.LostFocus.connect([this, f, options] {
    if (options.companion != nullptr) {
      program.entry().HighlightControlPair(f, options.companion, Highlight::kOff);
    } else {
      program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff);
    }
    if (options.validateDate) {
      // validateDate is on by default for fields of every kind, so the cast and the mask pick out
      // the date boxes; a masked box with another mask is passed over.
      if (auto* box = dynamic_cast<MaskEdBox*>(f); box != nullptr && box->Mask() == "##/##/####") {
        program.entry().ValidateDateBox(*box);
      }
    }
    // The hook runs after the date check, so it sees the box as the check left it.
    if (options.afterLostFocus) options.afterLostFocus();
  });
}

void PageWindow::FieldChanged(Control& field, const FieldOptions& options) {
  switch (options.change) {
    case ChangeStyle::kMark:
    case ChangeStyle::kMarkOnClick: program.MarkReturnChanged(); break;
    case ChangeStyle::kStoreLocation:
      program.MarkReturnChanged();
      StoreToLocation(field);
      break;
    case ChangeStyle::kNone: break;
  }
  // The hook comes last, when the return is already marked and the value stored, and it runs under
  // kNone too.
  if (options.afterChange) options.afterChange();
}

void PageWindow::StoreToLocation(Control& field) {
  if (!program.Return().TrackingEnabled) return;
  // The control's name is the key of the stored value, so renaming a control changes where its
  // value goes.
  program.Return().ShownLocation().Let(field.Name(), field.DefaultValue());
}

KeyFilter PageWindow::DoubleQuoteFilter() {
  return [this](int& key) {
    if (program.entry().FilterDoubleQuote(key)) key = 39;
  };
}

void PageWindow::ConnectKeys(Control& field, const FieldOptions& options, KeyFilter familyFilter) {
  KeyFilter filter = options.keyFilter;
  // One of the two filters must be set, because the handler calls the result without testing it.
  if (!filter) filter = std::move(familyFilter);
  field.KeyPress.connect([this, filter](int& key) {
    program.entry().EnterToTab(key);
    // An Enter (13) that EnterToTab leaves in place is swallowed here, so neither the filter nor
    // the control gets it.
    if (key == 13) {
      key = 0;
      return;
    }
    filter(key);
  });
}

void PageWindow::ConnectChange(Control& field, Event<>& event, const FieldOptions& options) {
  // Without change handling of its own the field's event is left to the window.
  if (options.change == ChangeStyle::kNone && !options.afterChange) return;
  event.connect([this, &field, options] { FieldChanged(field, options); });
}

void PageWindow::MarkReturnOnClick(Control& box, const FieldOptions& options) {
  // This click marks the return without running afterChange, which stays with the event passed to
  // ConnectChange.
  if (options.change == ChangeStyle::kMarkOnClick) box.Click.connect([this] { program.MarkReturnChanged(); });
}

void PageWindow::UseTextBox(TextBox& box, const FieldOptions& options) {
  UseFocus(box, options);
  ConnectKeys(box, options, DoubleQuoteFilter());
  ConnectChange(box, box.Change, options);
  MarkReturnOnClick(box, options);
}

void PageWindow::UseAmountBox(MaskEdBox& box, const FieldOptions& options) {
  UseFocus(box, options);
  ConnectKeys(box, options, [this](int& key) { program.entry().FilterDigitKey(key); });
  ConnectChange(box, box.Change, options);
  MarkReturnOnClick(box, options);
}

void PageWindow::UseMaskedBox(MaskEdBox& box, const FieldOptions& options) {
  UseFocus(box, options);
  ConnectKeys(box, options, PassEveryKey);
  ConnectChange(box, box.Change, options);
  MarkReturnOnClick(box, options);
}

void PageWindow::UseCheckBox(CheckBox& box, const FieldOptions& options) {
  UseFocus(box, options);
  ConnectKeys(box, options, [&box](int& key) {
    // Typing "x" sets the tick and does not toggle it: a second "x" leaves the box ticked.
    if (key == 'x' || key == 'X') {
      box.SetValue(1);
      key = 0;
    }
  });
  // Click is the box's change: it marks the return also under kMarkOnClick.
  ConnectChange(box, box.Click, options);
}

void PageWindow::UseOption(OptionButton& option, const FieldOptions& options) {
  UseFocus(option, options);
  ConnectKeys(option, options, PassEveryKey);
  ConnectChange(option, option.Click, options);
}

void PageWindow::UseYesNoCombo(ComboBox& box, const FieldOptions& options) {
  UseFocus(box, options);
  // The Yes/No keys move on after Enter themselves.
  KeyFilter filter = options.keyFilter;
  if (!filter) filter = [this](int& key) { program.entry().FilterYesNoKey(key, *this); };
  // The filter is connected directly, because ConnectKeys would handle Enter ahead of it.
  box.KeyPress.connect(std::move(filter));
  ConnectChange(box, box.Click, options);
  ConnectChange(box, box.Change, options);
}

void PageWindow::UseCombo(ComboBox& box, const FieldOptions& options) {
  UseFocus(box, options);
  ConnectKeys(box, options, PassEveryKey);
  // Picking from the list raises Click and typing raises Change, so both lead to the same
  // handling.
  ConnectChange(box, box.Click, options);
  ConnectChange(box, box.Change, options);
}

// ---- The registry's lookup of page windows ----

PageWindow* WindowRegistry::PageWindowByName(const std::string& name) {
  // The cast gives null for a form that is not a page window, so callers must test the result;
  // Window below returns a reference instead.
  return dynamic_cast<PageWindow*>(FormByName(name));
}

PageWindow& WindowRegistry::Window(const std::string& name) { return WindowAs<PageWindow>(name); }

}  // namespace varno
