// Focus moves, tab order, the key pipeline and keystroke sending.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace platform::ui::testing {
namespace {

// Fixture for tests that begin with form shown, txt1 holding the focus and an empty log. The
// expected logs therefore hold only what the test body causes, and a first move away starts with
// txt1's own events.
class Focus : public UiTest {
 protected:
  Focus() {
    form.Show();
    // Watching starts after Show, and the log is cleared last, so nothing from opening the window
    // can leak into a test's expected list.
    WatchAll(form);
    log.clear();
  }
  EntryForm form{app};
};

TEST_F(Focus, ShowFocusesTheFirstControlInTabOrder) {
  EntryForm other(app, "frmOther");
  // Must come before Show, or the GotFocus raised by showing would go unlogged. Both windows'
  // boxes log under the name txt1, so the two entries differ only by event. No Validate appears:
  // going to another window does not ask the box that is left.
  Watch(other.txt1);
  other.Show();
  EXPECT_EQ(app.ActiveForm(), &other);
  EXPECT_EQ(other.ActiveControl(), &other.txt1);
  EXPECT_EQ(log, (EventLog{"txt1.LostFocus", "txt1.GotFocus"}));  // the first window's box, then the new one's
}

TEST_F(Focus, MoveRunsValidateLostFocusGotFocus) {
  Control* activeDuringValidate = nullptr;
  // replace drops the logging handler that the fixture attached, so this one writes the log entry
  // itself. If the old one stayed, Validate would be logged twice.
  form.txt1.Validate.replace([&](bool&) {
    Log("txt1.Validate");
    activeDuringValidate = form.ActiveControl();
  });
  form.txt2.SetFocus();
  EXPECT_EQ(log, (EventLog{"txt1.Validate", "txt1.LostFocus", "txt2.GotFocus"}));
  // Validate runs before anything has moved, so a handler that reads the active control still
  // finds the box being left.
  EXPECT_EQ(activeDuringValidate, &form.txt1);
  EXPECT_EQ(form.ActiveControl(), &form.txt2);
  EXPECT_TRUE(form.txt2.HasFocus());
}

TEST_F(Focus, ValidateCancelKeepsTheFocus) {
  form.txt1.Validate.replace([&](bool& cancel) {
    Log("txt1.Validate");
    cancel = true;
  });
  form.txt2.SetFocus();
  // A click first has to move the focus, so it meets the same refusal. One Validate for SetFocus
  // and one for the click give the two entries.
  form.cmdOK.UserClick();
  EXPECT_EQ(log, (EventLog{"txt1.Validate", "txt1.Validate"}));  // no LostFocus, no GotFocus, no Click
  EXPECT_EQ(form.ActiveControl(), &form.txt1);
}

TEST_F(Focus, ClickedButtonsClickFollowsTheFocusMove) {
  form.cmdOK.UserClick();
  // Click comes last, so a button's handler can count on the box having been validated and left
  // already.
  EXPECT_EQ(log, (EventLog{"txt1.Validate", "txt1.LostFocus", "cmdOK.GotFocus", "cmdOK.Click"}));
}

TEST_F(Focus, ControlWithoutCausesValidationSkipsValidate) {
  // The setting belongs to the control that is about to receive the focus, not to the one losing
  // it. txt1 is left unvalidated because cmdCancel says so.
  form.cmdCancel.SetCausesValidation(false);
  form.cmdCancel.UserClick();
  EXPECT_EQ(log, (EventLog{"txt1.LostFocus", "cmdCancel.GotFocus", "cmdCancel.Click"}));
}

TEST_F(Focus, LostFocusMayTakeTheFocusBack) {
  // As a date box that finds its date invalid: back to the box.
  bool once = false;
  // The handler moves the focus while a move is under way. The inner SetFocus wins: txt2 never
  // logs GotFocus, and going back to txt1 raises no second Validate. The flag limits the return to
  // the first LostFocus.
  form.txt1.LostFocus.replace([&] {
    Log("txt1.LostFocus");
    if (!once) {
      once = true;
      form.txt1.SetFocus();
    }
  });
  form.txt2.SetFocus();
  EXPECT_EQ(log, (EventLog{"txt1.Validate", "txt1.LostFocus", "txt1.GotFocus"}));
  EXPECT_EQ(form.ActiveControl(), &form.txt1);
}

TEST_F(Focus, SetFocusFailsWhereTheFocusCannotGo) {
  // arrange and target are functions of the window because the loop builds a new one per case, so
  // the table cannot hold references to its controls.
  struct Case {
    const char* what;
    std::function<void(EntryForm&)> arrange;
    std::function<Control&(EntryForm&)> target;
  };
  const std::vector<Case> cases = {
      {"invisible", [](EntryForm& f) { f.txt2.SetVisible(false); }, [](EntryForm& f) -> Control& { return f.txt2; }},
      {"disabled", [](EntryForm& f) { f.txt2.SetEnabled(false); }, [](EntryForm& f) -> Control& { return f.txt2; }},
      {"hidden frame", [](EntryForm& f) { f.Frame1.SetVisible(false); },
       [](EntryForm& f) -> Control& { return f.txtInFrame; }},
      {"disabled frame", [](EntryForm& f) { f.Frame1.SetEnabled(false); },
       [](EntryForm& f) -> Control& { return f.optC; }},
      {"hidden window", [](EntryForm& f) { f.Hide(); }, [](EntryForm& f) -> Control& { return f.txt2; }},
      {"not loaded", [](EntryForm&) {}, [](EntryForm& f) -> Control& { return f.txt2; }},
      {"a label", [](EntryForm&) {}, [](EntryForm& f) -> Control& { return f.lbl; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntryForm f(app, "frmCase");
    // The row is recognised by its label, so renaming "not loaded" in the table would silently
    // show the window and change what is tested.
    if (std::string(c.what) != "not loaded") f.Show();
    // Read before arrange, so the later comparison also covers the hiding or disabling itself:
    // neither may shift the focus.
    Control* before = app.ActiveControl();
    c.arrange(f);
    try {
      c.target(f).SetFocus();
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      // All these refusals report the same error number, whether the obstacle is the control, its
      // frame or its window.
      EXPECT_EQ(e.number, 5);
    }
    // CanFocus has to agree with SetFocus, so callers can ask first instead of catching the error.
    EXPECT_FALSE(c.target(f).CanFocus());
    // Hiding the window takes the focus out of it, so here the earlier active control is not
    // expected to remain.
    if (std::string(c.what) != "hidden window") {
      EXPECT_EQ(app.ActiveControl(), before);
    }
  }
}

TEST_F(Focus, LockedBoxTakesTheFocusButRefusesTyping) {
  // The text is set before locking and the log cleared after it, so a Change counted at the end
  // could come only from the keystrokes.
  form.txt2.SetText("keep");
  form.txt2.SetLocked(true);
  log.clear();
  form.txt2.SetFocus();
  EXPECT_TRUE(form.txt2.HasFocus());
  // Position 4 is the end of "keep". Backspace there would remove the p if the lock did not hold.
  form.txt2.SetSelStart(4);
  form.txt2.TypeText("x");
  form.txt2.PressKey(vbKeyBack);
  form.txt2.PressKey(vbKeyDelete, vbShiftMask);
  EXPECT_EQ(form.txt2.Text(), "keep");
  EXPECT_EQ(std::count(log.begin(), log.end(), "txt2.Change"), 0);
}

TEST_F(Focus, TabOrderSkipsWhatCannotTakeTheFocus) {
  // Order by TabIndex, not by build order.
  form.txt2.SetTabIndex(0);
  form.chk.SetVisible(false);
  // Hiding the container is enough to take its contents out of the order; their own Visible
  // settings are not touched.
  form.Frame1.SetVisible(false);  // txtInFrame, optC, optD
  form.cbo.SetEnabled(false);
  // lst stays visible and enabled; clearing TabStop alone makes the tab key pass over it.
  form.lst.SetTabStop(false);
  form.optB.SetValue(true);  // the window's option group stops at optB only
  form.txt2.SetFocus();
  std::vector<std::string> order;
  // The name is recorded before the move. Seven controls are stops, so the eighth name is txt2
  // again, which shows the wrap, and the eighth move then leaves the focus on txt1.
  for (int i = 0; i < 8; ++i) {
    order.push_back(app.ActiveControl()->Name());
    form.txt2.Parent().FocusNext();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"txt2", "txt1", "optB", "vs", "cmdOK", "cmdCancel", "tab", "txt2"}));
  EXPECT_EQ(app.ActiveControl(), &form.txt1);
  // From txt1 the first step back reaches txt2, which has index 0, and the second wraps to tab.
  form.FocusNext(true);
  form.FocusNext(true);  // Shift+Tab wraps from the first to the last
  EXPECT_EQ(app.ActiveControl(), &form.tab);
}

TEST_F(Focus, OptionGroupWithNoneSetStopsAtItsFirst) {
  form.optA.SetFocus();
  form.optA.SetValue(false);  // focused, none selected
  form.FocusNext();           // optB is passed over; the frame's group stops at its first option
  EXPECT_EQ(app.ActiveControl(), &form.optC);
  // Going backwards also enters a group at its first option when none is set: from optC the focus
  // lands on optA, not on the nearer optB.
  form.FocusNext(true);
  EXPECT_EQ(app.ActiveControl(), &form.optA);
}

TEST_F(Focus, TabIndexRenumbers) {
  // The new index inserts rather than swaps: cmdOK takes 1, and txt1, which stood there, moves up
  // to 2.
  form.cmdOK.SetTabIndex(1);
  EXPECT_EQ(form.cmdOK.TabIndex(), 1);
  EXPECT_EQ(form.txt1.TabIndex(), 2);
  std::vector<int> all;
  // Collects the indexes of all the window's controls. Once sorted they must read 0, 1, 2 and so
  // on, so renumbering leaves no gap and no duplicate.
  for (Control* c : form.Controls()) all.push_back(c->TabIndex());
  std::sort(all.begin(), all.end());
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], static_cast<int>(i));
}

// Adds nothing to the fixture; it gives the keyboard tests a suite name of their own.
class Keys : public Focus {};

TEST_F(Keys, PipelineOrderUnderKeyPreview) {
  form.SetKeyPreview(true);
  // The form's key events are logged by handlers connected here, before the stroke that they must
  // record.
  form.KeyDown.connect([this](int& k, int) { Log("form.KeyDown(" + std::to_string(k) + ")"); });
  form.KeyPress.connect([this](int& k) { Log("form.KeyPress(" + std::to_string(k) + ")"); });
  form.KeyUp.connect([this](int& k, int) { Log("form.KeyUp(" + std::to_string(k) + ")"); });
  // One typed character is a whole stroke. KeyDown and KeyUp carry the key code, 65 for the A key,
  // while KeyPress carries the character, 97 for a small a. At each stage the form is asked before
  // the box, and the text changes between KeyPress and KeyUp.
  form.txt1.TypeChar('a');
  EXPECT_EQ(log, (EventLog{"form.KeyDown(65)", "txt1.KeyDown(65)", "form.KeyPress(97)", "txt1.KeyPress(97)",
                           "txt1.Change", "form.KeyUp(65)", "txt1.KeyUp(65)"}));
  EXPECT_EQ(form.txt1.Text(), "a");
}

TEST_F(Keys, KeyPressReplacesOrSwallows) {
  // A handler receives the character by reference: writing another code replaces it, writing 0
  // discards it. A null handler means that none is connected for that row.
  struct Case {
    const char* what;
    bool preview;
    std::function<void(int&)> formHandler;
    std::function<void(int&)> boxHandler;
    const char* typed;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"double quote becomes apostrophe", false, nullptr,
       [](int& k) {
         if (k == 34) k = 39;
       },
       "say \"hi\"", "say 'hi'"},
      {"digits swallowed", false, nullptr,
       [](int& k) {
         if (k >= '0' && k <= '9') k = 0;
       },
       "a1b2", "ab"},
      {"window swallows first under KeyPreview", true,
       [](int& k) {
         if (k == 'x') k = 0;
       },
       [](int& k) {
         // Shows whether the window's 0 really ended the key press: if the box were still asked
         // about x, the result would be "yay" instead of "a".
         if (k == 'x') k = 'y';
       },
       "xax", "a"},
      {"window replaces, box sees the replacement", true,
       [](int& k) {
         if (k == 'a') k = 'b';
       },
       [](int& k) {
         // Reaching "c" needs both steps in this order, a to b in the window and then b to c in
         // the box. Asked the other way round, the box would leave a alone and the text would be
         // "b".
         if (k == 'b') k = 'c';
       },
       "a", "c"},
      {"window without KeyPreview is not asked", false, [](int& k) { k = 0; }, nullptr, "ok", "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntryForm f(app, "frmCase");
    f.Show();
    f.SetKeyPreview(c.preview);
    // An empty std::function tests false, so rows with nullptr connect nothing.
    if (c.formHandler) f.KeyPress.connect(c.formHandler);
    if (c.boxHandler) f.txt1.KeyPress.connect(c.boxHandler);
    f.txt1.TypeText(c.typed);
    EXPECT_EQ(f.txt1.Text(), c.expected);
  }
}

TEST_F(Keys, EnterToTabMovesAfterTheKeyEvent) {
  // As a page's text box: Enter sends {TAB} and is discarded.
  form.txt1.KeyPress.replace([this](int& k) {
    Log("txt1.KeyPress(" + std::to_string(k) + ")");
    if (k == 13) {
      // SendKeys queues the Tab and does not play it here. The rest of the Enter stroke, KeyUp
      // included, finishes while txt1 has the focus, and the move to txt2 follows.
      app.SendKeys("{TAB}");
      // Discards the Enter itself, so that only the queued Tab has an effect.
      k = 0;
      Log(app.ActiveControl()->Name() + " still focused");
    }
  });
  // No DoEvents follows: the queue has been played by the time PressKey returns, which the check
  // for pending keys confirms.
  form.txt1.PressKey(vbKeyReturn);
  EXPECT_EQ(log, (EventLog{"txt1.KeyDown(13)", "txt1.KeyPress(13)", "txt1 still focused", "txt1.KeyUp(13)",
                           "txt1.Validate", "txt1.LostFocus", "txt2.GotFocus"}));
  EXPECT_EQ(form.txt1.Text(), "");
  EXPECT_FALSE(app.HasPendingKeys());
}

TEST_F(Keys, ShiftDeleteRemovesTheKeyJustTyped) {
  // As a digit filter: a non-digit is answered with "+{DELETE}", not refused.
  form.txt1.KeyPress.replace([this](int& k) {
    // k is left as it is, so the unwanted character does enter the text and the queued keystroke
    // then takes it out. Code 8 is Backspace, which must pass without being answered by a
    // deletion.
    if (!(k >= '0' && k <= '9') && k != 8) app.SendKeys("+{DELETE}");
  });
  // The queue is played between characters: "12a" shrinks to "12" before the 3 arrives. If it
  // waited for the end of the string, the 3 would be the key just typed and would be removed
  // instead.
  form.txt1.TypeText("12a3");
  EXPECT_EQ(form.txt1.Text(), "123");
  // With a selection, Shift+Delete cuts.
  form.txt1.SetSelStart(0);
  form.txt1.SetSelLength(2);
  app.SendKeys("+{DELETE}");
  // Outside a key event nothing plays the queue by itself, so DoEvents must run before the text
  // and the clipboard are checked.
  app.DoEvents();
  EXPECT_EQ(form.txt1.Text(), "3");
  EXPECT_EQ(app.Clipboard().GetText(), "12");
}

TEST_F(Keys, EditMenuKeystrokesUndoCopyPaste) {
  form.txt1.TypeText("hello");
  form.txt1.SetSelStart(0);
  form.txt1.SetSelLength(5);
  // In this notation ^ stands for Ctrl, + for Shift and % for Alt, applied to the key that
  // follows.
  app.SendKeys("^{INSERT}");  // copy
  app.DoEvents();
  EXPECT_EQ(app.Clipboard().GetText(), "hello");
  form.txt2.SetFocus();
  app.SendKeys("+{INSERT}+{INSERT}");  // paste twice
  app.DoEvents();
  EXPECT_EQ(form.txt2.Text(), "hellohello");
  // The two pastes are separate undo steps, so one undo leaves the first "hello" in place.
  app.SendKeys("%{BACKSPACE}");  // undo the last paste
  app.DoEvents();
  EXPECT_EQ(form.txt2.Text(), "hello");
  // Character 24 is the control code of Ctrl+X. It must be taken as a command and not end up in
  // the text.
  form.txt2.TypeChar(24);  // Ctrl+X with nothing selected: nothing
  EXPECT_EQ(form.txt2.Text(), "hello");
}

TEST_F(Keys, MaxLengthLimitsTyping) {
  form.txt1.SetMaxLength(3);
  // Characters past the limit are dropped without an error: 4 and 5 never reach the box.
  form.txt1.TypeText("12345");
  EXPECT_EQ(form.txt1.Text(), "123");
  app.Clipboard().SetText("abcdef");
  form.txt1.SetSelStart(1);
  form.txt1.SetSelLength(1);
  // Character 22 is Ctrl+V. Replacing the selected 2 frees one place of the three, so "abcdef" is
  // cut to "a" and the text becomes "1a3".
  form.txt1.TypeChar(22);
  EXPECT_EQ(form.txt1.Text(), "1a3");
}

TEST_F(Keys, MultiLineBoxTakesEnter) {
  form.txt1.SetMultiLine(true);
  form.txt1.TypeText("a");
  // Enter goes into the text as carriage return plus line feed, two characters for one key.
  form.txt1.PressKey(vbKeyReturn);
  form.txt1.TypeText("b");
  EXPECT_EQ(form.txt1.Text(), "a\r\nb");
}

TEST_F(Keys, EnterAndEscClickTheDefaultAndCancelButtons) {
  form.cmdOK.SetDefault(true);
  form.cmdCancel.SetCancel(true);
  form.txt1.PressKey(vbKeyReturn);
  form.txt1.PressKey(vbKeyEscape);
  // The whole log is the two clicks: the box sees no key event, and the focus does not move, so
  // neither Validate nor LostFocus is raised.
  EXPECT_EQ(log, (EventLog{"cmdOK.Click", "cmdCancel.Click"}));
  log.clear();
  form.cmdCancel.SetFocus();
  log.clear();
  // cmdOK is still the default button, but the focused button takes precedence for Enter.
  form.cmdCancel.PressKey(vbKeyReturn);  // a focused button clicks itself, once
  EXPECT_EQ(std::count(log.begin(), log.end(), "cmdCancel.Click"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "cmdOK.Click"), 0);
  // A disabled default button is not clicked by Enter, although it keeps its Default setting.
  form.cmdOK.SetEnabled(false);
  log.clear();
  form.txt1.PressKey(vbKeyReturn);
  EXPECT_EQ(std::count(log.begin(), log.end(), "cmdOK.Click"), 0);
}

// Esc is a command of the window, never a typed character: with a cancel button it clicks that
// button whichever control has the focus (the window's and the control's key events do not see
// it); without one the key events see it, the key filters do not (no KeyPress), and the text stays.
TEST_F(Keys, EscIsNeverTypedText) {
  struct Case {
    const char* name;
    bool cancelButton;
    bool keyPreview;
    EventLog expected;
  };
  const Case cases[] = {
      {"cancel button", true, true, {"cmdCancel.Click"}},
      {"no cancel button", false, false, {"txt1.KeyDown(27)", "txt1.KeyUp(27)"}},
      {"no cancel button, key preview",
       false,
       true,
       {"form.KeyDown(27)", "txt1.KeyDown(27)", "form.KeyUp(27)", "txt1.KeyUp(27)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntryForm other(app, "frmOther");
    WatchAll(other);
    other.SetKeyPreview(c.keyPreview);
    // All three form handlers are connected in every case, even without key preview, so an event
    // that should stay away would show up in the log. For KeyPress that holds in all the rows.
    other.KeyDown.connect([this](int& k, int) { Log("form.KeyDown(" + std::to_string(k) + ")"); });
    other.KeyPress.connect([this](int& k) { Log("form.KeyPress(" + std::to_string(k) + ")"); });
    other.KeyUp.connect([this](int& k, int) { Log("form.KeyUp(" + std::to_string(k) + ")"); });
    other.cmdCancel.SetCancel(c.cancelButton);
    other.Show();
    // Setting the text may itself raise Change, so it is done before the log is cleared.
    other.txt1.SetText("abc");
    log.clear();
    other.txt1.PressKey(vbKeyEscape);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(other.txt1.Text(), "abc");
    // Cleared again so that the second way of sending Esc can be held against the same expected
    // list.
    log.clear();
    other.txt1.TypeChar(27);  // the same key as a character
    EXPECT_EQ(log, c.expected);
  }
}

// A window without a cancel button that closes on Esc is closed as by its close box: its
// QueryUnload may refuse (a window that first asks about unsaved work), and Esc with Ctrl is not it.
TEST_F(Keys, EscClosesAWindowThatClosesOnEscAsItsCloseBoxDoes) {
  EntryForm other(app, "frmOther");
  other.SetCloseOnEscape(true);
  std::vector<int> modes;
  bool refuse = true;
  // refuse is captured by reference, so the test can change the window's answer between two key
  // presses without connecting another handler.
  other.QueryUnload.connect([&](bool& cancel, int mode) {
    modes.push_back(mode);
    cancel = refuse;
  });
  other.Show();
  other.txt1.PressKey(vbKeyEscape, vbCtrlMask);
  EXPECT_TRUE(modes.empty());
  other.txt1.PressKey(vbKeyEscape);
  // The mode passed is that of the close box, and one entry shows that Ctrl+Esc before it did not
  // ask at all.
  EXPECT_EQ(modes, (std::vector<int>{vbFormControlMenu}));
  EXPECT_TRUE(other.IsLoaded());
  refuse = false;
  // A refusal leaves the window usable, so the same key can be tried again and now closes it.
  other.txt1.PressKey(vbKeyEscape);
  EXPECT_FALSE(other.IsLoaded());
  // A cancel button comes first.
  EntryForm third(app, "frmThird");
  third.SetCloseOnEscape(true);
  third.cmdCancel.SetCancel(true);
  third.cmdCancel.Click.connect([this] { Log("third.cmdCancel.Click"); });
  third.Show();
  log.clear();
  third.txt1.PressKey(vbKeyEscape);
  EXPECT_EQ(log, (EventLog{"third.cmdCancel.Click"}));
  // The button's handler only logs, so the window staying loaded shows that Esc did not close it
  // as well.
  EXPECT_TRUE(third.IsLoaded());
}

TEST_F(Keys, UserClicksAndPicks) {
  form.chk.UserClick();
  form.chk.UserClick();
  form.chk.SetValue(vbGrayed);
  // Space acts as a click, and from the grayed state it leads to checked. The four Click events
  // are two user clicks, the SetValue from code and this key.
  form.chk.TypeChar(' ');
  EXPECT_EQ(form.chk.Value(), vbChecked);
  EXPECT_EQ(std::count(log.begin(), log.end(), "chk.Click"), 4);

  log.clear();
  form.cbo.UserPick(1);
  EXPECT_EQ(form.cbo.Text(), "No");
  EXPECT_EQ(std::count(log.begin(), log.end(), "cbo.Click"), 1);
  // Picking from the list is a Click, not a Change, even though the text becomes "No".
  EXPECT_EQ(std::count(log.begin(), log.end(), "cbo.Change"), 0);
  log.clear();
  form.cbo.TypeText("s");  // a pick selects the edit text, typing replaces it
  EXPECT_EQ(form.cbo.Text(), "s");
  // Typed text that is no list entry leaves no entry selected, which reads as -1. Typing raises
  // Change and no Click, the reverse of a pick.
  EXPECT_EQ(form.cbo.ListIndex(), -1);
  EXPECT_EQ(log, (EventLog{"cbo.KeyDown(83)", "cbo.KeyPress(115)", "cbo.Change", "cbo.KeyUp(83)"}));
  log.clear();
  // The arrow key moves through the list from that unselected state and counts as a pick, hence
  // one Click.
  form.cbo.PressKey(vbKeyUp);
  EXPECT_EQ(form.cbo.Text(), "Yes");
  EXPECT_EQ(std::count(log.begin(), log.end(), "cbo.Click"), 1);

  form.optD.UserClick();
  EXPECT_TRUE(form.optD.Value());
  form.vs.SetFocus();
  form.vs.PressKey(vbKeyDown);
  EXPECT_EQ(form.vs.Value(), 1);
}

TEST_F(Keys, DisabledControlsIgnoreTheUser) {
  form.chk.SetEnabled(false);
  form.chk.UserClick();
  form.txt2.SetEnabled(false);
  // Unlike SetFocus, which throws on a disabled control, user input to one is ignored, and
  // TypeText reports that by returning false.
  EXPECT_FALSE(form.txt2.TypeText("x"));
  EXPECT_EQ(form.chk.Value(), 0);
  EXPECT_EQ(form.txt2.Text(), "");
}

TEST(SendKeysNotation, ParsesKeysModifiersAndRepeats) {
  struct Case {
    const char* keys;
    std::vector<SentKey> expected;
  };
  // Shorthand for the expected strokes: key code, modifier mask, then the character typed, where 0
  // means that the stroke produces none.
  auto k = [](int code, int shift, int ascii) { return SentKey{code, shift, ascii}; };
  // A modifier covers the next key or a whole group in parentheses, so "+(ab)" gives two shifted
  // letters. A capital letter brings its own Shift. With Ctrl a letter yields its control code: c
  // is the third letter, hence 3. Braces turn a modifier sign into an ordinary character, and ~
  // stands for Enter.
  const std::vector<Case> cases = {
      {"{TAB}", {k(vbKeyTab, 0, 9)}},
      {"+{DELETE}", {k(vbKeyDelete, vbShiftMask, 0)}},
      {"%{BACKSPACE}", {k(vbKeyBack, vbAltMask, 0)}},
      {"^{INSERT}", {k(vbKeyInsert, vbCtrlMask, 0)}},
      {"{Right}{right}", {k(vbKeyRight, 0, 0), k(vbKeyRight, 0, 0)}},
      {"{DOWN 3}", {k(vbKeyDown, 0, 0), k(vbKeyDown, 0, 0), k(vbKeyDown, 0, 0)}},
      {"aB~", {k(vbKeyA, 0, 'a'), k(vbKeyA + 1, vbShiftMask, 'B'), k(vbKeyReturn, 0, 13)}},
      {"^c", {k(vbKeyA + 2, vbCtrlMask, 3)}},
      {"+(ab)", {k(vbKeyA, vbShiftMask, 'A'), k(vbKeyA + 1, vbShiftMask, 'B')}},
      {"{+}", {k(187, vbShiftMask, '+')}},
  };
  for (const Case& c : cases) {
    auto got = ParseSendKeys(c.keys);
    // ASSERT rather than EXPECT: the loop below indexes expected by got's size and would read past
    // its end if the lengths differed.
    ASSERT_EQ(got.size(), c.expected.size()) << c.keys;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].keyCode, c.expected[i].keyCode) << c.keys << " #" << i;
      EXPECT_EQ(got[i].shift, c.expected[i].shift) << c.keys << " #" << i;
      EXPECT_EQ(got[i].keyAscii, c.expected[i].keyAscii) << c.keys << " #" << i;
    }
  }
  // In order: a brace and a group left open, a group closed without being opened, an unknown key
  // name, and a modifier with no key after it.
  for (const char* bad : {"{TAB", "(ab", "a)", "{NOSUCHKEY}", "+"})
    EXPECT_THROW(ParseSendKeys(bad), RuntimeError) << bad;
}

TEST(SendKeysNotation, BracesNameKeysCharactersAndCounts) {
  struct Case {
    const char* keys;
    std::vector<SentKey> expected;
  };
  auto k = [](int code, int shift, int ascii) { return SentKey{code, shift, ascii}; };
  // The closing brace is itself a shifted key, so "{}}" and "+{}}" both yield this same stroke.
  const SentKey closeBrace = k(221, vbShiftMask, '}');
  // Right after an opening brace, a brace is taken as the character and the next one closes the
  // name. Shift in "+{}}a" ends with that key, so the a is plain. A number after a blank repeats
  // the key, and 0 yields no stroke at all. Function keys count on from F1, so F5 is vbKeyF1 + 4.
  const std::vector<Case> cases = {
      {"{}}", {closeBrace}},
      {"+{}}a", {closeBrace, k(vbKeyA, 0, 'a')}},
      {"{{}", {k(219, vbShiftMask, '{')}},
      {"{~}", {k(192, vbShiftMask, '~')}},
      {"{x 2}", {k(vbKeyA + 23, 0, 'x'), k(vbKeyA + 23, 0, 'x')}},
      {"{F5}", {k(vbKeyF1 + 4, 0, 0)}},
      {"{f12 2}", {k(vbKeyF1 + 11, 0, 0), k(vbKeyF1 + 11, 0, 0)}},
      {"^{F1}", {k(vbKeyF1, vbCtrlMask, 0)}},
      {"{TAB 0}", {}},
  };
  for (const Case& c : cases) {
    auto got = ParseSendKeys(c.keys);
    ASSERT_EQ(got.size(), c.expected.size()) << c.keys;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].keyCode, c.expected[i].keyCode) << c.keys << " #" << i;
      EXPECT_EQ(got[i].shift, c.expected[i].shift) << c.keys << " #" << i;
      EXPECT_EQ(got[i].keyAscii, c.expected[i].keyAscii) << c.keys << " #" << i;
    }
  }
  // In order: no name, nothing after the brace, a count that is no number, a count that is too
  // large, two characters that name no key, a function key out of range, and a count without a
  // key.
  for (const char* bad : {"{}", "{", "{TAB x}", "{TAB 123456}", "{ab}", "{F17}", "{ 2}"}) {
    EXPECT_THROW(ParseSendKeys(bad), RuntimeError) << bad;
  }
}

}  // namespace
}  // namespace platform::ui::testing
