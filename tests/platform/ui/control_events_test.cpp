// What code writes raise, and the value rules of the standard controls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace platform::ui::testing {
namespace {

class CodeWrites : public UiTest {
 protected:
  CodeWrites() {
    WatchAll(form);
    form.tab.Click.connect([this](int previous) { Log("tab.Click(" + std::to_string(previous) + ")"); });
  }
  EntryForm form{app};
};

TEST_F(CodeWrites, RaiseExactlyTheEventsOfTheRule) {
  struct Case {
    const char* what;
    std::function<void(EntryForm&)> arrange;  // before the log is cleared
    std::function<void(EntryForm&)> write;
    EventLog expected;
  };
  const std::vector<Case> cases = {
      {"text box Text", nullptr, [](EntryForm& f) { f.txt1.SetText("abc"); }, {"txt1.Change"}},
      {"text box same Text",
       [](EntryForm& f) { f.txt1.SetText("abc"); },
       [](EntryForm& f) { f.txt1.SetText("abc"); },
       {}},
      {"text box SelText",
       [](EntryForm& f) { f.txt1.SetText("abc"); },
       [](EntryForm& f) {
         f.txt1.SetSelStart(1);
         f.txt1.SetSelLength(1);
         f.txt1.SetSelText("X");
       },
       {"txt1.Change"}},
      {"combo Text: Change only", nullptr, [](EntryForm& f) { f.cbo.SetText("No"); }, {"cbo.Change"}},
      {"combo ListIndex: Click only", nullptr, [](EntryForm& f) { f.cbo.SetListIndex(0); }, {"cbo.Click"}},
      {"combo ListIndex to the same entry still clicks",
       [](EntryForm& f) { f.cbo.SetListIndex(1); },
       [](EntryForm& f) { f.cbo.SetListIndex(1); },
       {"cbo.Click"}},
      {"check box Value", nullptr, [](EntryForm& f) { f.chk.SetValue(1); }, {"chk.Click"}},
      {"check box same Value", [](EntryForm& f) { f.chk.SetValue(1); }, [](EntryForm& f) { f.chk.SetValue(1); }, {}},
      {"check box greyed",
       [](EntryForm& f) { f.chk.SetValue(1); },
       [](EntryForm& f) { f.chk.SetValue(2); },
       {"chk.Click"}},
      {"option True", nullptr, [](EntryForm& f) { f.optB.SetValue(true); }, {"optB.Click"}},
      {"option False", [](EntryForm& f) { f.optB.SetValue(true); }, [](EntryForm& f) { f.optB.SetValue(false); }, {}},
      {"scroll bar Value", nullptr, [](EntryForm& f) { f.vs.SetValue(40); }, {"vs.Change"}},
      {"scroll bar Max below Value",
       [](EntryForm& f) { f.vs.SetValue(40); },
       [](EntryForm& f) { f.vs.SetMax(30); },
       {"vs.Change"}},
      {"tab strip Tab", nullptr, [](EntryForm& f) { f.tab.SetTab(2); }, {"tab.Click(0)"}},
      {"tab strip same Tab", nullptr, [](EntryForm& f) { f.tab.SetTab(0); }, {}},
      {"disabled tab strip renames quietly",
       [](EntryForm& f) { f.tab.SetEnabled(false); },
       [](EntryForm& f) {
         f.tab.SetTab(3);
         f.tab.SetTabCaption("Loc Pg 5");
       },
       {}},
      {"list box ListIndex", nullptr, [](EntryForm& f) { f.lst.SetListIndex(2); }, {"lst.Click"}},
      {"label Caption", nullptr, [](EntryForm& f) { f.lbl.SetCaption("Page 2"); }, {"lbl.Change"}},
      {"adding list entries",
       nullptr,
       [](EntryForm& f) {
         f.cbo.AddItem("");
         f.lst.AddItem("delta");
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntryForm f(app, "frmCase");
    WatchAll(f);
    f.tab.Click.connect([this](int previous) { Log("tab.Click(" + std::to_string(previous) + ")"); });
    if (c.arrange) c.arrange(f);
    log.clear();
    c.write(f);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(CodeWrites, ComboTextSelectsAnEqualEntryAndListIndexSetsText) {
  form.cbo.SetText("no");
  EXPECT_EQ(form.cbo.ListIndex(), 1);
  form.cbo.SetText("Maybe");
  EXPECT_EQ(form.cbo.ListIndex(), -1);
  EXPECT_EQ(form.cbo.Text(), "Maybe");
  form.cbo.SetListIndex(0);
  EXPECT_EQ(form.cbo.Text(), "Yes");
  form.cbo.SetListIndex(-1);
  EXPECT_EQ(form.cbo.Text(), "");
  EXPECT_THROW(form.cbo.SetListIndex(2), RuntimeError);
}

TEST_F(CodeWrites, DropDownListTextMustBeAnEntry) {
  form.cbo.SetStyle(vbComboDropdownList);
  log.clear();
  form.cbo.SetText("No");
  EXPECT_EQ(form.cbo.ListIndex(), 1);
  EXPECT_EQ(log, (EventLog{"cbo.Click"}));
  try {
    form.cbo.SetText("Perhaps");
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, 383);
  }
  EXPECT_EQ(form.cbo.Text(), "No");
}

// A drop-down list combo (Style 2, `cboFileType`) has no edit field: its Text is the selected
// entry's text, "" when none is selected. So code can only set Text to one of its entries (any
// case): that selects the entry, exactly as setting ListIndex does, and raises Click, not Change
// (no text was edited; the selection moved). "" selects none, likewise with Click. Any other text
// cannot be shown and is refused with run-time error 383 ("'Text' property is read-only"),
// leaving the selection as it was.
TEST_F(CodeWrites, DropDownListTextSelectsAnEntry) {
  struct Case {
    const char* what;
    const char* arrange;  // selected first by its text (nullptr: none)
    const char* text;
    EventLog expected;
    int listIndex;
    const char* reads;
    int error;  // 0: none
  };
  const std::vector<Case> cases = {
      {"an entry's text selects it, with Click", nullptr, "No", {"cbo.Click"}, 1, "No", 0},
      {"the text is matched without regard to case and reads back as the entry",
       nullptr,
       "yES",
       {"cbo.Click"},
       0,
       "Yes",
       0},
      {"the selected entry's text again still clicks", "No", "No", {"cbo.Click"}, 1, "No", 0},
      {"empty selects none, with Click", "No", "", {"cbo.Click"}, -1, "", 0},
      {"any other text is refused and the selection stays", "Yes", "Perhaps", {}, 0, "Yes", 383},
      {"a text with the entry's blanks around it is another text", "Yes", " No", {}, 0, "Yes", 383},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntryForm f(app, "frmCase");
    f.cbo.SetStyle(vbComboDropdownList);
    Watch(f.cbo);
    if (c.arrange) f.cbo.SetText(c.arrange);
    log.clear();
    int error = 0;
    try {
      f.cbo.SetText(c.text);
    } catch (const RuntimeError& e) {
      error = e.number;
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(f.cbo.ListIndex(), c.listIndex);
    EXPECT_EQ(f.cbo.Text(), c.reads);
  }
}

// PLATFORM.md says that setting an option button's Value to True clears the other options of its
// container and raises Click, but not what happens when the option is set already. Here nothing
// happens then, by code or by a click: Click tells that the choice changed (as a check box's Click
// comes only with a change of its Value). The page windows mark the return changed on an option's
// Click, and the return file reader writes every saved option's Value, so writing the choice that
// is already made must not count as an edit. Setting False raises nothing either.
TEST_F(CodeWrites, SettingAnOptionThatIsAlreadySetRaisesNothing) {
  struct Case {
    const char* what;
    std::function<void(EntryForm&)> act;
    EventLog expected;
  };
  const std::vector<Case> cases = {
      {"code sets it True again", [](EntryForm& f) { f.optB.SetValue(true); }, {}},
      {"the user clicks it again", [](EntryForm& f) { f.optB.UserClick(); }, {}},
      {"the user presses the space bar on it", [](EntryForm& f) { f.optB.TypeChar(' '); }, {}},
      {"code sets it False: cleared without an event", [](EntryForm& f) { f.optB.SetValue(false); }, {}},
      {"another option of the group set: that one clicks", [](EntryForm& f) { f.optA.SetValue(true); }, {"optA.Click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntryForm f(app, "frmCase");
    f.Show();
    f.optB.SetFocus();
    f.optB.SetValue(true);
    f.optC.SetValue(true);  // the frame's group is not touched by the window's
    for (Control* o : {static_cast<Control*>(&f.optA), static_cast<Control*>(&f.optB)}) {
      const std::string n = o->Name();
      o->Click.connect([this, n] { Log(n + ".Click"); });
    }
    log.clear();
    c.act(f);
    EXPECT_EQ(log, c.expected);
    EXPECT_TRUE(f.optC.Value());
  }
  EntryForm f(app, "frmValues");
  f.optB.SetValue(true);
  f.optB.SetValue(true);
  EXPECT_TRUE(f.optB.Value());
  EXPECT_FALSE(f.optA.Value()) << "the others of the group stay cleared";
}

TEST_F(CodeWrites, OptionGroupIsTheContainer) {
  struct Case {
    const char* what;
    std::vector<OptionButton*> setTrue;
    std::vector<bool> expected;  // optA, optB, optC, optD
  };
  const std::vector<Case> cases = {
      {"one on the window", {&form.optA}, {true, false, false, false}},
      {"second clears the first", {&form.optA, &form.optB}, {false, true, false, false}},
      {"groups are independent", {&form.optA, &form.optC}, {true, false, true, false}},
      {"frame group clears within the frame", {&form.optB, &form.optC, &form.optD}, {false, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (OptionButton* o : {&form.optA, &form.optB, &form.optC, &form.optD}) o->SetValue(false);
    for (OptionButton* o : c.setTrue) o->SetValue(true);
    EXPECT_EQ((std::vector<bool>{form.optA.Value(), form.optB.Value(), form.optC.Value(), form.optD.Value()}),
              c.expected);
  }
  // All False is allowed: none selected.
  form.optB.SetValue(false);
  EXPECT_FALSE(form.optA.Value() || form.optB.Value());
}

TEST_F(CodeWrites, CheckBoxValueRange) {
  for (int bad : {-1, 3}) EXPECT_THROW(form.chk.SetValue(bad), RuntimeError);
  EXPECT_EQ(form.chk.Value(), 0);
}

TEST_F(CodeWrites, ScrollBarRangeIs16BitAndMayRunBackwards) {
  form.vs.SetMax(-500);  // picture smaller than the view
  EXPECT_EQ(form.vs.Value(), 0);
  form.vs.SetValue(-200);
  EXPECT_EQ(form.vs.Value(), -200);
  EXPECT_THROW(form.vs.SetValue(1), RuntimeError);
  EXPECT_THROW(form.vs.SetValue(-501), RuntimeError);
  for (int bad : {32768, -32769}) EXPECT_THROW(form.vs.SetMax(bad), RuntimeError);
  form.vs.SetMax(32767);
  EXPECT_EQ(form.vs.Max(), 32767);
  for (int bad : {0, 32768}) EXPECT_THROW(form.vs.SetSmallChange(bad), RuntimeError);
}

TEST_F(CodeWrites, ProgressBarRefusesAValueAboveMax) {
  ProgressBar bar{form, "ProgressBar1"};
  for (int i = 1; i <= 16; ++i) bar.SetValue(bar.Value() + 6.25);
  EXPECT_DOUBLE_EQ(bar.Value(), 100);
  try {
    bar.SetValue(bar.Value() + 6.25);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, 380);
  }
  EXPECT_DOUBLE_EQ(bar.Value(), 100);
  EXPECT_THROW(bar.SetValue(-1), RuntimeError);
}

TEST_F(CodeWrites, SortedListsInsertWithoutRegardToCase) {
  ComboBox sorted{form, "cboSorted"};
  sorted.SetSorted(true);
  for (const char* s : {"b", "A", "c", "a", "B"}) {
    sorted.AddItem(s);
    sorted.SetItemData(sorted.NewIndex(), static_cast<long>(s[0]));
  }
  std::vector<std::string> order;
  order.reserve(static_cast<std::size_t>(sorted.ListCount()));
  for (int i = 0; i < sorted.ListCount(); ++i) order.push_back(sorted.List(i));
  EXPECT_EQ(order, (std::vector<std::string>{"A", "a", "b", "B", "c"}));
  EXPECT_EQ(sorted.ItemData(0), 'A');
  EXPECT_EQ(sorted.ItemData(4), 'c');
  EXPECT_EQ(sorted.List(5), "");
}

TEST_F(CodeWrites, ListRemovalKeepsTheSelectedEntry) {
  form.lst.SetListIndex(2);  // gamma
  form.lst.RemoveItem(0);
  EXPECT_EQ(form.lst.ListIndex(), 1);
  EXPECT_EQ(form.lst.Text(), "gamma");
  form.lst.AddItem("first", 0);
  EXPECT_EQ(form.lst.Text(), "gamma");
  form.lst.RemoveItem(2);
  EXPECT_EQ(form.lst.ListIndex(), -1);
  EXPECT_THROW(form.lst.RemoveItem(5), RuntimeError);
  form.lst.Clear();
  EXPECT_EQ(form.lst.ListCount(), 0);
}

TEST_F(CodeWrites, FullListRaisesError7) {
  ListBox found{form, "lstFound"};
  for (int i = 0; i < kMaxListEntries; ++i) found.AddItem("f");
  try {
    found.AddItem("one too many");
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, 7);
  }
  EXPECT_EQ(found.ListCount(), kMaxListEntries);
}

TEST_F(CodeWrites, MultiSelectMarks) {
  form.lst.SetMultiSelect(vbMultiSelectSimple);
  log.clear();
  form.lst.SetSelected(0, true);
  form.lst.SetSelected(2, true);
  form.lst.SetSelected(2, true);
  EXPECT_EQ(log, (EventLog{"lst.Click", "lst.Click"}));
  EXPECT_EQ(form.lst.SelCount(), 2);
  EXPECT_TRUE(form.lst.Selected(2));
  EXPECT_FALSE(form.lst.Selected(1));
  form.lst.AddItem("first", 0);  // marks move with their entries
  EXPECT_TRUE(form.lst.Selected(3));
  EXPECT_EQ(form.lst.DisplayText(), "alpha; gamma");
}

TEST_F(CodeWrites, LabelShowsDoubledAmpersandOnce) {
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {{"Taxes && Fees", "Taxes & Fees"}, {"&File", "File"}, {"E&xit", "Exit"}, {"A&&&B", "A&B"}};
  for (const auto& c : cases) {
    form.lbl.SetCaption(c.caption);
    EXPECT_EQ(form.lbl.DisplayText(), c.shown) << c.caption;
  }
}

TEST_F(CodeWrites, TextBoxCodeIsNotLimitedByMaxLength) {
  form.txt1.SetMaxLength(3);
  form.txt1.SetText("123456");
  EXPECT_EQ(form.txt1.Text(), "123456");
  form.txt1.SetText("Zoë’s");
  form.txt1.SetSelStart(2);
  form.txt1.SetSelLength(2);
  EXPECT_EQ(form.txt1.SelText(), "ë’");
  form.txt1.SetSelStart(99);
  EXPECT_EQ(form.txt1.SelStart(), 5);
}

}  // namespace
}  // namespace platform::ui::testing

namespace platform::ui::testing {
namespace {

TEST_F(CodeWrites, ADoubleClickReachesOnlyWhatTheMouseReaches) {
  struct Case {
    const char* what;
    std::function<void(EntryForm&)> arrange;
    std::function<void(EntryForm&)> act;
    EventLog expected;
  };
  const std::vector<Case> cases = {
      {"a label", nullptr, [](EntryForm& f) { f.lbl.UserDblClick(); }, {"lbl.Click", "lbl.DblClick"}},
      {"a hidden label", [](EntryForm& f) { f.lbl.SetVisible(false); }, [](EntryForm& f) { f.lbl.UserDblClick(); }, {}},
      {"a label on a hidden window", [](EntryForm& f) { f.Hide(); }, [](EntryForm& f) { f.lbl.UserDblClick(); }, {}},
      {"a text box takes the focus first",
       nullptr,
       [](EntryForm& f) { f.txt2.UserDblClick(); },
       {"txt1.Validate", "txt1.LostFocus", "txt2.GotFocus", "txt2.Click", "txt2.DblClick"}},
      {"a disabled text box",
       [](EntryForm& f) { f.txt2.SetEnabled(false); },
       [](EntryForm& f) { f.txt2.UserDblClick(); },
       {}},
      {"a text box in a disabled frame",
       [](EntryForm& f) { f.Frame1.SetEnabled(false); },
       [](EntryForm& f) { f.txtInFrame.UserDblClick(); },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntryForm f(app, "frmCase");
    f.Show();
    WatchAll(f);
    for (Control* control : f.Controls()) {
      const std::string n = control->Name();
      control->DblClick.connect([this, n] { Log(n + ".DblClick"); });
    }
    if (c.arrange) c.arrange(f);
    log.clear();
    c.act(f);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(CodeWrites, UserScrollingAndStepping) {
  form.Show();
  form.vs.SetLargeChange(25);
  log.clear();
  form.vs.Scroll.connect([this] { Log("vs.Scroll"); });
  form.vs.UserScroll(500);  // dragged past the end: stops at Max
  EXPECT_EQ(form.vs.Value(), 100);
  EXPECT_EQ(log, (EventLog{"vs.Scroll", "vs.Change"}));
  form.vs.UserStep(-form.vs.LargeChange());
  EXPECT_EQ(form.vs.Value(), 75);

  UpDown updown{form, "UpDown1"};
  TextBox copies{form, "TxtCopies"};
  updown.SetMax(3);
  updown.SetBuddyControl(&copies);
  for (int i = 0; i < 5; ++i) updown.UserUp();
  EXPECT_EQ(updown.Value(), 3);
  EXPECT_EQ(copies.Text(), "3");
  updown.SetWrap(true);
  updown.UserUp();
  EXPECT_EQ(copies.Text(), "0");
}

}  // namespace
}  // namespace platform::ui::testing
