// The default value of each kind of control (what the return file and the location record keep
// under a control's name), the typed lookup of controls by name, and events that keep their one
// handler.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace platform::ui::testing {
namespace {

// A window with one control of each kind that keeps a default value, and some that keep none.
struct frmValues : Form {
  // The body runs after the controls declared below are constructed, so it may fill them. The mask
  // decides a result further down: with it, an empty text written to msk reads back as
  // "__/__/____".
  explicit frmValues(Application& app) : Form(app, "frmValues") {
    cbo.AddItem("Yes");
    cbo.AddItem("No");
    msk.SetMask("##/##/####");
  }
  TextBox txt{*this, "txt"};
  MaskEdBox msk{*this, "msk"};
  ComboBox cbo{*this, "cbo"};
  CheckBox chk{*this, "chk"};
  OptionButton opt{*this, "opt"};
  OptionButton optOther{*this, "optOther"};
  Label lbl{*this, "lbl"};
  RichTextBox rtb{*this, "rtb"};
  CommandButton cmd{*this, "cmd"};
  ListBox lst{*this, "lst"};
  VScrollBar vs{*this, "vs"};
  Frame fra{*this, "fra"};
  Grid grd{*this, "grd"};
  // The 2 is a count of elements, not the highest index: the lookup test finds element 1 and gets
  // null for element 2.
  ControlArray<TextBox> txtSetup{*this, "txtSetup", 2};
};

// googletest builds the fixture anew for each test, so a test may change this window freely
// without the next one seeing it.
class DefaultValues : public UiTest {
 protected:
  frmValues form{app};
};

TEST_F(DefaultValues, EachKindWritesAndReadsItsOwnProperty) {
  struct Case {
    const char* name;
    Value written;
    // An empty log means the write left the control as it was: the blank mask, the unchecked box
    // and the option that is off raise no event when their starting value is written again.
    EventLog expected;                                // what the write raises
    std::function<std::string(frmValues&)> property;  // the property the default value is
    Value reads;
  };
  // The written and the read value may differ in type. The control converts on the way in and
  // answers in its own type: the number 1500 comes back from the text box as "1500", the text "2"
  // from the check box as the number 2, and the text "True" from the option button as a Boolean.
  // An empty Value counts as 0 for the check box and as False for the option button.
  const std::vector<Case> cases = {
      {"txt", Value("Acme Corp"), {"txt.Change"}, [](frmValues& f) { return f.txt.Text(); }, Value("Acme Corp")},
      {"txt", Value(1500), {"txt.Change"}, [](frmValues& f) { return f.txt.Text(); }, Value("1500")},
      {"msk", Value("01/15/2025"), {"msk.Change"}, [](frmValues& f) { return f.msk.Text(); }, Value("01/15/2025")},
      {"msk", Value(""), {}, [](frmValues& f) { return f.msk.Text(); }, Value("__/__/____")},
      {"cbo", Value("No"), {"cbo.Change"}, [](frmValues& f) { return f.cbo.Text(); }, Value("No")},
      {"chk", Value(1), {"chk.Click"}, [](frmValues& f) { return std::to_string(f.chk.Value()); }, Value(1)},
      {"chk", Value("2"), {"chk.Click"}, [](frmValues& f) { return std::to_string(f.chk.Value()); }, Value(2)},
      {"chk", Value(), {}, [](frmValues& f) { return std::to_string(f.chk.Value()); }, Value(0)},
      {"opt", Value(true), {"opt.Click"}, [](frmValues& f) { return f.opt.Value() ? "on" : "off"; }, Value(true)},
      {"opt", Value("True"), {"opt.Click"}, [](frmValues& f) { return f.opt.Value() ? "on" : "off"; }, Value(true)},
      {"opt", Value(), {}, [](frmValues& f) { return f.opt.Value() ? "on" : "off"; }, Value(false)},
      {"lbl", Value("Page 2"), {"lbl.Change"}, [](frmValues& f) { return f.lbl.Caption(); }, Value("Page 2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " <- " + c.written.ToText());
    // Each case needs a new window. On a shared one, the check box would still hold 2 from the
    // case before when the empty value is written, and the expected empty log would be wrong.
    frmValues f(app);
    Control& control = f.ControlByName(c.name);
    WatchAll(f);
    // The log belongs to the fixture and outlives the case, so it is cleared just before the
    // write; what is compared is then raised by the write alone.
    log.clear();
    control.SetDefaultValue(c.written);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(control.DefaultValue(), c.reads);
    const Value again = control.DefaultValue();
    // The property is read directly from the control as text, so the default value is brought to
    // the same form: a Boolean becomes "on" or "off", as in the option button's entries, and
    // anything else its text. This shows that the two are one value, not a copy kept beside the
    // property.
    EXPECT_EQ(c.property(f), again.IsBoolean() ? (again.ToBoolean() ? "on" : "off") : again.ToText());
  }
}

TEST_F(DefaultValues, RichTextKeepsItsFormattingThroughTheDefaultValue) {
  form.rtb.SetText("Dear client");
  form.rtb.SetSelStart(0);
  form.rtb.SetSelLength(4);
  form.rtb.SetSelBold(true);
  // The saved value is the RTF source, not the plain text. That is why the second window gets back
  // both the words and the bold on "Dear", the four characters selected above.
  const Value saved = form.rtb.DefaultValue();
  EXPECT_EQ(saved.ToText(), form.rtb.TextRTF());
  frmValues other(app);
  other.rtb.SetDefaultValue(saved);
  EXPECT_EQ(other.rtb.Text(), "Dear client");
  // SelBold answers for the current selection, so the same four characters are selected here
  // before it is asked.
  other.rtb.SetSelStart(0);
  other.rtb.SetSelLength(4);
  EXPECT_EQ(other.rtb.SelBold(), std::optional<bool>(true));
}

TEST_F(DefaultValues, KindsWithoutOneRaiseTypeMismatch) {
  for (const char* name : {"cmd", "lst", "vs", "fra", "grd"}) {
    SCOPED_TRACE(name);
    Control& c = form.ControlByName(name);
    // Reading and writing are tried separately, since either could be refused without the other.
    // The lambdas hold the control by reference and are used only within this pass of the outer
    // loop.
    for (const std::function<void()>& access :
         std::vector<std::function<void()>>{[&] { c.DefaultValue(); }, [&] { c.SetDefaultValue(Value("x")); }}) {
      // EXPECT_THROW would check the type of the error but not its number, so the error is caught
      // by hand. ADD_FAILURE records a missing error and lets the remaining accesses and kinds
      // run.
      try {
        access();
        ADD_FAILURE() << "no error";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, kErrTypeMismatch);
      }
    }
  }
}

TEST_F(DefaultValues, AWriteTheControlRefusesRaisesItsError) {
  // The two values fail for different reasons: 3 is a number beyond the states the check box
  // takes, while "Maybe" is no number at all. Either way the old state must survive the refused
  // write.
  for (const Value& bad : {Value(3), Value("Maybe")}) {
    EXPECT_THROW(form.chk.SetDefaultValue(bad), RuntimeError) << bad.ToText();
    EXPECT_EQ(form.chk.Value(), 0);
  }
  EXPECT_THROW(form.opt.SetDefaultValue(Value("Maybe")), RuntimeError);
  EXPECT_FALSE(form.opt.Value());
}

// A lookup that fails gives null instead of raising an error, whether the name is unknown, the
// control is of another kind or the index is missing or out of range. The template argument is a
// filter: a base class such as Control or ScrollBar accepts the kinds derived from it.
TEST_F(DefaultValues, FindChildGivesTheControlOfThatKindOnly) {
  EXPECT_EQ(form.FindChild<TextBox>("TXT"), &form.txt) << "names compare without regard to case";
  EXPECT_EQ(form.FindChild<Control>("lbl"), &form.lbl);
  EXPECT_EQ(form.FindChild<ScrollBar>("vs"), &form.vs) << "a base class of the kind";
  EXPECT_EQ(form.FindChild<Label>("txt"), nullptr) << "another kind";
  EXPECT_EQ(form.FindChild<TextBox>("txtNope"), nullptr);
  EXPECT_EQ(form.FindChild<TextBox>("txtSetup", 1), &form.txtSetup(1));
  EXPECT_EQ(form.FindChild<TextBox>("txtSetup"), nullptr) << "an array element needs its index";
  EXPECT_EQ(form.FindChild<TextBox>("txtSetup", 2), nullptr);
}

// An event holds one handler. Connecting a second would lose the first without a word, so it is
// refused as a programming error; replace is the one way to swap the handler.
TEST_F(DefaultValues, AnEventKeepsItsOneHandler) {
  EventLog calls;
  form.txt.Change.connect([&] { calls.push_back("first"); });
  EXPECT_THROW(form.txt.Change.connect([&] { calls.push_back("second"); }), std::logic_error);
  form.txt.SetText("a");
  EXPECT_EQ(calls, (EventLog{"first"})) << "the refused handler is not connected";

  form.txt.Change.replace([&] { calls.push_back("replaced"); });
  form.txt.SetText("b");
  EXPECT_EQ(calls, (EventLog{"first", "replaced"}));

  // Disconnecting frees the event, so the plain connect below is allowed again. The text "c" is
  // set while no handler is there, which is why it leaves no entry in calls.
  form.txt.Change.disconnect();
  EXPECT_FALSE(form.txt.Change.connected());
  form.txt.SetText("c");
  form.txt.Change.connect([&] { calls.push_back("after disconnect"); });
  form.txt.SetText("d");
  EXPECT_EQ(calls, (EventLog{"first", "replaced", "after disconnect"}));
}

TEST_F(DefaultValues, AnArrayHandlerCannotBeConnectedTwice) {
  // Connect takes the event as a member pointer and serves the whole array with one handler. The
  // rule of one handler per event holds here too, so the second call throws.
  form.txtSetup.Connect(&TextBox::Change, [](int) {});
  EXPECT_THROW(form.txtSetup.Connect(&TextBox::Change, [](int) {}), std::logic_error);
}

}  // namespace
}  // namespace platform::ui::testing
