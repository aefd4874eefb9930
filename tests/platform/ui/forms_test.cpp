// Window lifecycle (load on first reference, unload and reload), the main window and its
// children, menus, the tool bar, control arrays and timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace platform::ui::testing {
namespace {

// A window whose design values show whether it was built anew; counts its loads.
struct frmNotes : Form {
  // loads and log belong to the caller and must outlive the window, since the handlers below keep
  // references to them. The constructor runs anew for each window built, which is how the design
  // values come back.
  frmNotes(Application& app, int& loads, EventLog& log) : Form(app, "frmNotes") {
    txtNote.SetText("design");
    chkDone.SetValue(0);
    // Counts loading, not construction: a window that is built but not yet loaded leaves the
    // counter alone.
    Load.connect([&loads, this] {
      ++loads;
      lblCount.SetCaption("load " + std::to_string(loads));
    });
    // The handler reads refuseQuery when the event is raised, so a test can set the flag at any
    // time after construction.
    QueryUnload.connect([this, &log](bool& cancel, int mode) {
      log.push_back("QueryUnload(" + std::to_string(mode) + ")");
      cancel = refuseQuery;
    });
    Unload.connect([this, &log](bool& cancel) {
      log.push_back("Unload");
      cancel = refuseUnload;
    });
    // "Finished" unloads the window from its own handler, then keeps using its members.
    cmdFinished.Click.connect([this] {
      // The window must outlive this handler, because the next statement still uses a member.
      // Unloading therefore cannot destroy it at once.
      UnloadForm();
      txtNote.SetText("after unload");
    });
  }
  TextBox txtNote{*this, "txtNote"};
  CheckBox chkDone{*this, "chkDone"};
  Label lblCount{*this, "lblCount"};
  CommandButton cmdFinished{*this, "cmdFinished"};
  // Three designed elements, with indexes 0 to 2.
  ControlArray<TextBox> txtSetup{*this, "txtSetup", 3};
  bool refuseQuery = false;
  bool refuseUnload = false;
};

class Lifecycle : public UiTest {
 protected:
  int loads = 0;
  // The factory builds a fresh window whenever the holder needs one. loads is declared before the
  // holder and so outlives it, as the handlers that count in it require.
  FormHolder<frmNotes> notes{app, [this] { return std::make_unique<frmNotes>(app, loads, log); }};
};

TEST_F(Lifecycle, FirstReferenceLoadsWithoutShowing) {
  EXPECT_FALSE(notes.IsLoaded());
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(notes->txtNote.Text(), "design");  // any member access loads
  EXPECT_TRUE(notes.IsLoaded());
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(notes->lblCount.Caption(), "load 1");
  EXPECT_FALSE(notes->Visible());
  EXPECT_EQ(app.ActiveForm(), nullptr);
  // A loaded window counts among the application's forms even while it is hidden, but it does not
  // become the active one.
  EXPECT_EQ(app.Forms().size(), 1u);
  notes->txtNote.SetText("typed");
  EXPECT_EQ(loads, 1);  // later references do not load again
}

TEST_F(Lifecycle, UnloadThenReferenceLoadsAnewWithDesignValues) {
  notes->txtNote.SetText("typed");
  notes->chkDone.SetValue(1);
  notes->Show();
  EXPECT_TRUE(notes.Unload());
  // Unloading from code passes mode 1, where the user's close passes 0, and QueryUnload comes
  // before Unload.
  EXPECT_EQ(log, (EventLog{"QueryUnload(1)", "Unload"}));
  EXPECT_FALSE(notes.IsLoaded());
  EXPECT_TRUE(app.Forms().empty());
  EXPECT_EQ(app.ActiveForm(), nullptr);
  // Disposes of the old window before the next reference, which then builds and loads a second
  // one: "typed" is gone and the caption reads "load 2".
  app.CollectUnloaded();
  EXPECT_EQ(notes->txtNote.Text(), "design");
  EXPECT_EQ(notes->chkDone.Value(), 0);
  EXPECT_EQ(notes->lblCount.Caption(), "load 2");
}

TEST_F(Lifecycle, CancelledUnloadKeepsTheWindowAndItsValues) {
  struct Case {
    bool refuseQuery, refuseUnload;
    EventLog expected;
  };
  // The two places where closing can be refused. A refusal in QueryUnload ends the attempt, so
  // Unload is not raised; a refusal in Unload comes after both events.
  const Case cases[] = {{true, false, {"QueryUnload(0)"}}, {false, true, {"QueryUnload(0)", "Unload"}}};
  for (const Case& c : cases) {
    // The second pass works on the same window, since the first refused to close. The load count
    // of 1 after the loop confirms it.
    notes->txtNote.SetText("typed");
    notes->refuseQuery = c.refuseQuery;
    notes->refuseUnload = c.refuseUnload;
    notes->Show();
    log.clear();
    EXPECT_FALSE(notes->UserClose());
    EXPECT_EQ(log, c.expected);
    EXPECT_TRUE(notes.IsLoaded());
    EXPECT_TRUE(notes->Visible());
    EXPECT_EQ(notes->txtNote.Text(), "typed");
  }
  EXPECT_EQ(loads, 1);
}

TEST_F(Lifecycle, WindowMayUnloadItselfFromItsOwnHandler) {
  notes->Show();
  notes->cmdFinished.UserClick();  // destroyed when the click has ended
  EXPECT_FALSE(notes.IsLoaded());
  // The handler's "after unload" went into the old window. This reference builds another, so the
  // design text is back and the count is 2.
  EXPECT_EQ(notes->txtNote.Text(), "design");
  EXPECT_EQ(loads, 2);
}

TEST_F(Lifecycle, FindControlByNameAndIndex) {
  frmNotes& f = *notes;
  EXPECT_EQ(f.FindControl("txtnote"), &f.txtNote);  // names without regard to case
  EXPECT_EQ(f.FindControl("txtSetup", 2), &f.txtSetup(2));
  // An array has no single control under its bare name, so a lookup without an index finds
  // nothing.
  EXPECT_EQ(f.FindControl("txtSetup"), nullptr);
  EXPECT_EQ(f.FindControl("nothing"), nullptr);
  try {
    // Same lookup, other contract: where FindControl returns null, ControlByName throws. Index 7
    // lies outside the designed 0 to 2.
    f.ControlByName("txtSetup", 7);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, 340);
  }
  EXPECT_EQ(f.ControlByName("chkDone").Kind(), "CheckBox");
}

TEST_F(Lifecycle, ControlArrayHandlerReceivesIndex) {
  frmNotes& f = *notes;
  // One handler serves the whole array and learns from the index which element raised the event.
  f.txtSetup.Connect(&Control::Change, [this](int index) { Log("txtSetup_Change(" + std::to_string(index) + ")"); });
  f.txtSetup(2).SetText("x");
  f.txtSetup(0).SetText("y");
  // Comes after Connect on purpose, to show that an element added later is covered too. It starts
  // hidden, whatever the designed elements show.
  TextBox& added = f.txtSetup.Load(3);  // takes the handler too
  EXPECT_FALSE(added.Visible());
  added.SetText("z");
  EXPECT_EQ(log, (EventLog{"txtSetup_Change(2)", "txtSetup_Change(0)", "txtSetup_Change(3)"}));
  // An index can be loaded once; a second Load of 3 is an error rather than a replacement.
  EXPECT_THROW(f.txtSetup.Load(3), RuntimeError);
  EXPECT_THROW(f.txtSetup.Unload(0), RuntimeError);  // designed element
  f.txtSetup.Unload(3);
  EXPECT_EQ(f.FindControl("txtSetup", 3), nullptr);
  EXPECT_THROW(f.txtSetup(3), RuntimeError);
  // The upper bound follows the elements: with 3 unloaded, the highest index is 2 again.
  EXPECT_EQ(f.txtSetup.UBound(), 2);
}

// A window whose control arrays can go before the window does, as a window's members go when it is
// destroyed: the array of frames holds a text box of its own.
struct frmRows : Form {
  explicit frmRows(Application& app) : Form(app, "frmRows") {
    // Created in the constructor's body, after both plain text boxes, so the arrays' elements come
    // behind txtLast although their members are declared before it.
    frames.emplace(*this, "fraRow", 1);
    boxes.emplace(*this, "txtRow", 1);
  }
  TextBox txtFirst{*this, "txtFirst"};
  // optional lets a test destroy one array with reset while the window and its other controls live
  // on.
  std::optional<ControlArray<Frame>> frames;
  std::optional<ControlArray<TextBox>> boxes;
  TextBox txtLast{*this, "txtLast"};
};

std::vector<std::string> NamesInTabOrder(const Form& form) {
  // Sorts a copy of the pointers, so the window's own list of controls keeps its order.
  std::vector<const Control*> order(form.Controls().begin(), form.Controls().end());
  std::sort(order.begin(), order.end(),
            [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
  std::vector<std::string> names;
  names.reserve(order.size());
  // A negative index marks a control outside any array. For an element the index is appended, so
  // element 2 of txtRow reads "txtRow2".
  for (const Control* c : order) names.push_back(c->Name() + (c->Index() >= 0 ? std::to_string(c->Index()) : ""));
  return names;
}

// An array's elements, loaded among other controls, leave the window together: the others keep
// their order and tab order with the indexes closed up, and what the elements contained or held
// the focus no longer refers to them.
TEST_F(Lifecycle, AControlArrayLeavesItsWindowTogether) {
  frmRows f(app);
  // Loading by turns mixes the two arrays in the window's list, so taking one out leaves several
  // gaps to close instead of a single block.
  for (int i = 1; i <= 3; ++i) {
    f.frames->Load(i);
    f.boxes->Load(i);
  }
  // Sits in a frame that is destroyed before it, and must stay usable without its container.
  TextBox inFrame(f.frames->Element(2), "txtInFrame");
  f.txtLast.SetTabIndex(1);
  f.Show();
  f.frames->Element(3).SetVisible(true);
  // Elements loaded at run time start hidden, and a hidden box could not take the focus in the
  // next step.
  f.boxes->Element(2).SetVisible(true);
  f.boxes->Element(2).SetFocus();
  f.frames.reset();
  EXPECT_EQ(NamesInTabOrder(f), (std::vector<std::string>{"txtFirst", "txtLast", "txtRow0", "txtRow1", "txtRow2",
                                                          "txtRow3", "txtInFrame"}));
  // For n controls, each index from 0 to n - 1 must occur exactly once, so removal leaves neither
  // gaps nor duplicates.
  for (std::size_t i = 0; i < f.Controls().size(); ++i) {
    EXPECT_EQ(std::count_if(f.Controls().begin(), f.Controls().end(),
                            [i](const Control* c) { return c->TabIndex() == static_cast<int>(i); }),
              1)
        << i;
  }
  EXPECT_EQ(f.FindControl("fraRow", 2), nullptr);
  // The link to the destroyed frame is cleared, not left dangling.
  EXPECT_EQ(inFrame.Container(), nullptr);
  // The focus was in the other array, so removing the frames must not disturb it.
  EXPECT_EQ(app.ActiveControl(), &f.boxes->Element(2));
  f.boxes.reset();
  EXPECT_EQ(NamesInTabOrder(f), (std::vector<std::string>{"txtFirst", "txtLast", "txtInFrame"}));
  // Now the focused box itself has gone. The window holds no active control, and the focus does
  // not jump to a neighbour.
  EXPECT_EQ(f.ActiveControl(), nullptr);
  f.txtFirst.SetFocus();
  EXPECT_EQ(app.ActiveControl(), &f.txtFirst);
}

// ---- main window, children, menus, tool bar ----

struct mdiMainWindow : MdiForm {
  explicit mdiMainWindow(Application& app) : MdiForm(app, "mdiMain") {
    Move(0, 0, 9465, 5550);
    Picture1.SetAlign(vbAlignTop);
    Picture1.SetHeight(405);
    Picture2.SetAlign(vbAlignTop);
    Picture2.SetHeight(825);
    mnuFile.SetCaption("&File");
    mnuNew.SetCaption("&New");
    mnuNew.SetShortcut("Ctrl+N");
    mnuSep.SetCaption("-");
    mnuExit.SetCaption("E&xit");
    // The array's designed element is a hidden separator; entries added at run time come after it.
    mnufilearray(0).SetCaption("-");
    mnufilearray(0).SetVisible(false);
    mnuPreferences.SetCaption("&Preferences");
    mnuDoNotRotate.SetCaption("&Do Not Rotate Print");
    Toolbar1.AddButton("New");
    Toolbar1.AddButton("Open");
  }
  PictureBox Picture1{*this, "Picture1"};
  // Built inside Picture1, so it takes no strip of its own from the client area.
  Toolbar Toolbar1{Picture1, "Toolbar1"};
  PictureBox Picture2{*this, "Picture2"};
  Menu mnuFile{*this, "mnuFile"};
  Menu mnuNew{mnuFile, "mnuNew"};
  Menu mnuSep{mnuFile, "mnuSep"};
  // Declared between mnuSep and mnuExit, and this position decides where its elements stand in the
  // File menu.
  ControlArray<Menu> mnufilearray{mnuFile, "mnufilearray", 1};
  Menu mnuExit{mnuFile, "mnuExit"};
  Menu mnuPreferences{*this, "mnuPreferences"};
  Menu mnuDoNotRotate{mnuPreferences, "mnuDoNotRotate"};
};

struct frmPage : Form {
  frmPage(Application& app, std::string name) : Form(app, std::move(name)) {
    SetMDIChild(true);
    // Without a border the inner size equals the outer one, which the tests on Move rely on.
    SetBorderStyle(vbBSNone);
    Resize.connect([this] { ++resizes; });
  }
  TextBox txtName{*this, "txtName"};
  int resizes = 0;
};

class MainWindow : public UiTest {
 protected:
  // Declared before the pages, so it is destroyed after them.
  mdiMainWindow main{app};
  frmPage page1{app, "frmPage1"};
  frmPage page2{app, "frmPage2"};
};

TEST_F(MainWindow, ClientAreaLeavesOutTheTopStripsAndTheMenuBar) {
  main.Show();
  EXPECT_EQ(app.MainWindow(), &main);
  // The design size is the client area: only the menu bar comes off it.
  const double inner = 5550 - kMenuBarTwips;
  // The strips take 405 + 825 = 1230 twips, which leaves 4320 less the menu bar.
  EXPECT_DOUBLE_EQ(main.ScaleHeight(), inner - 405 - 825);
  EXPECT_DOUBLE_EQ(main.ScaleWidth(), 9465);
  EXPECT_DOUBLE_EQ(main.Picture2.Top(), 405);  // stacked under Picture1
  EXPECT_DOUBLE_EQ(main.Picture2.Width(), main.ScaleWidth());
  // With both top menus hidden the menu bar disappears and its height returns to the client area:
  // 5550 - 1230 = 4320.
  main.mnuFile.SetVisible(false);
  main.mnuPreferences.SetVisible(false);
  EXPECT_DOUBLE_EQ(main.ScaleHeight(), inner + kMenuBarTwips - 405 - 825);
}

TEST_F(MainWindow, MoveRaisesResizeEvenHiddenAndNeverBringsToFront) {
  main.Show();
  page1.LoadForm();
  page2.Show();
  // Earlier steps may have raised Resize already, so the test counts from here.
  const int before = page1.resizes;
  page1.Move(0, 0, main.ScaleWidth(), main.ScaleHeight());
  page1.Move(0, 0, main.ScaleWidth(), main.ScaleHeight());  // same size: still Resize
  EXPECT_EQ(page1.resizes, before + 2);
  EXPECT_FALSE(page1.Visible());
  // page1 was moved last but is hidden; the child that was shown stays the active one.
  EXPECT_EQ(main.ActiveForm(), &page2);
  EXPECT_DOUBLE_EQ(page1.ScaleHeight(), main.ScaleHeight());  // borderless: inner = outer
}

TEST_F(MainWindow, ActiveFormIsTheChildShownOrBroughtForwardLast) {
  main.Show();
  page1.Show();
  page2.Show();
  EXPECT_EQ(main.ActiveForm(), &page2);
  page1.ZOrder(0);
  EXPECT_EQ(main.ActiveForm(), &page1);
  EXPECT_EQ(app.ActiveForm(), &page1);
  page1.Hide();
  // When the active child is hidden, the next visible one takes over; with none left the result is
  // null.
  EXPECT_EQ(main.ActiveForm(), &page2);
  page2.Hide();
  EXPECT_EQ(main.ActiveForm(), nullptr);
}

TEST_F(MainWindow, ShortcutInAChildClicksTheMainWindowsMenu) {
  main.Show();
  page1.Show();
  int news = 0;
  main.mnuNew.Click.connect([&] { ++news; });
  // vbKeyA + 13 is the N key. The child has no such menu, so the stroke goes to the main window's,
  // and it is used up there: the text box stays empty.
  page1.txtName.PressKey(vbKeyA + 13, vbCtrlMask);  // Ctrl+N
  EXPECT_EQ(news, 1);
  EXPECT_EQ(page1.txtName.Text(), "");
  main.mnuNew.SetEnabled(false);
  // Neither the shortcut nor a direct click gets through to a disabled item, so the count stays at
  // 1.
  page1.txtName.PressKey(vbKeyA + 13, vbCtrlMask);
  main.mnuNew.UserClick();
  EXPECT_EQ(news, 1);
  main.mnuNew.SetEnabled(true);
  main.mnuFile.SetVisible(false);  // an item under a hidden menu cannot be reached
  main.mnuNew.UserClick();
  EXPECT_EQ(news, 1);
}

TEST_F(MainWindow, OpeningATopMenuIsAnEvent) {
  main.Show();
  int opened = 0;
  main.mnuPreferences.Click.connect([&] { ++opened; });
  // A top menu that has items raises Click when it is opened, so a handler can prepare the items
  // first.
  main.mnuPreferences.UserClick();
  EXPECT_EQ(opened, 1);
  main.SetEnabled(false);  // start-up keeps the main window disabled
  main.mnuPreferences.UserClick();
  EXPECT_EQ(opened, 1);
}

TEST_F(MainWindow, RunTimeMenuArrayKeepsItsPlaceAndIndex) {
  main.Show();
  for (int i = 1; i <= 3; ++i) {
    Menu& m = main.mnufilearray.Load(i);
    m.SetCaption("");
    m.SetVisible(false);
  }
  main.mnufilearray(2).SetCaption("/returns/b.C25");
  main.mnufilearray(2).SetVisible(true);
  main.mnufilearray(0).SetVisible(true);
  std::vector<std::string> shown;
  for (Menu* m : main.mnuFile.Items())
    if (m->Visible()) shown.push_back(m->DisplayText());
  // The & marks are removed and a shortcut follows after a tab. The first "-" is mnuSep, the
  // second element 0 of the array. Elements 1 and 3 are hidden, and element 2 stands before Exit
  // although it was loaded after it.
  EXPECT_EQ(shown, (std::vector<std::string>{"New\tCtrl+N", "-", "-", "/returns/b.C25", "Exit"}));
  std::vector<int> clicked;
  main.mnufilearray.Connect(&Control::Click, [&](int index) {
    clicked.push_back(index);
    // The element is removed while its own Click is still running, so it has to survive until the
    // handler returns.
    main.mnufilearray.Unload(index);  // an element may unload itself
  });
  main.mnufilearray(2).UserClick();
  EXPECT_EQ(clicked, (std::vector<int>{2}));
  EXPECT_FALSE(main.mnufilearray.Exists(2));
  EXPECT_EQ(TopMenus(main).size(), 2u);
}

TEST_F(MainWindow, ToolbarButtonClickGivesTheKey) {
  main.Show();
  std::vector<std::string> keys;
  main.Toolbar1.ButtonClick.connect([&](ToolbarButton& b) { keys.push_back(b.Key); });
  main.Toolbar1.UserClickButton("Open");
  main.Toolbar1.Button("New").Enabled = false;
  // A disabled button ignores the click without an error, while a key that does not exist throws.
  main.Toolbar1.UserClickButton("New");
  EXPECT_EQ(keys, (std::vector<std::string>{"Open"}));
  // The button was added with a key alone, and its tip text comes from that key.
  EXPECT_EQ(main.Toolbar1.Button("Open").ToolTipText, "Open");
  EXPECT_THROW(main.Toolbar1.UserClickButton("Missing"), RuntimeError);
}

TEST_F(MainWindow, UnloadingTheMainWindowAsksEveryChild) {
  main.Show();
  page1.Show();
  std::vector<std::string> order;
  main.QueryUnload.connect([&](bool&, int mode) { order.push_back("main.QueryUnload(" + std::to_string(mode) + ")"); });
  main.Unload.connect([&](bool&) { order.push_back("main.Unload"); });
  bool refuse = true;
  page1.QueryUnload.connect([&](bool& cancel, int mode) {
    order.push_back("page1.QueryUnload(" + std::to_string(mode) + ")");
    cancel = refuse;
  });
  page1.Unload.connect([&](bool&) { order.push_back("page1.Unload"); });
  // The child is asked with mode 4, which says that the main window is closing. Its refusal stops
  // everything before any Unload is raised, so both windows stay loaded.
  EXPECT_FALSE(main.UserClose());
  EXPECT_TRUE(main.IsLoaded());
  EXPECT_TRUE(page1.IsLoaded());
  refuse = false;
  // From code the main window gets mode 1, but the child still gets 4. All the questions are asked
  // before the first Unload, and the child unloads before its main window.
  EXPECT_TRUE(main.UnloadForm());
  EXPECT_EQ(order, (EventLog{"main.QueryUnload(0)", "page1.QueryUnload(4)", "main.QueryUnload(1)",
                             "page1.QueryUnload(4)", "page1.Unload", "main.Unload"}));
  EXPECT_FALSE(page1.IsLoaded());
}

TEST_F(MainWindow, EndUnloadsEverythingWithoutEvents) {
  main.Show();
  page1.Show();
  // This handler would block an ordinary close. End raises no QueryUnload, so the page goes all
  // the same.
  page1.QueryUnload.connect([](bool& cancel, int) { cancel = true; });  // cancels every close
  // Leaves a key in the queue, to show that End also discards waiting input.
  app.SendKeys("x");
  app.End();
  EXPECT_TRUE(app.Ended());
  EXPECT_FALSE(main.IsLoaded());
  EXPECT_FALSE(page1.IsLoaded());
  EXPECT_TRUE(app.Forms().empty());
  EXPECT_FALSE(app.HasPendingKeys());
}

TEST_F(MainWindow, ModalShowRunsTheModalRunner) {
  std::vector<std::string> seen;
  // The runner stands in for the modal loop. It is called with the window already visible, and
  // Show returns after it has hidden the window.
  app.SetModalRunner([&](Form& f) {
    seen.push_back(f.Name() + (f.Visible() ? " shown" : " hidden"));
    f.Hide();
  });
  page1.Show(vbModal);
  EXPECT_EQ(seen, (std::vector<std::string>{"frmPage1 shown"}));
  EXPECT_FALSE(page1.Visible());
}

// ---- timers ----

struct frmClock : Form {
  explicit frmClock(Application& app) : Form(app, "frmClock") {
    // The interval is in milliseconds: 10000 is the ten seconds used in the steps below.
    Timer1.SetInterval(10000);
    Timer1.Tick.connect([this] { ++ticks; });
  }
  Timer Timer1{*this, "Timer1"};
  int ticks = 0;
};

TEST_F(UiTest, TimerFiresFromTheClockInTheEventPump) {
  frmClock f(app);
  // Needed because the timer does not run until its window is loaded.
  f.LoadForm();
  struct Step {
    double advance;
    bool enabled;
    int ticks;
  };
  // Counted from loading, the clock reads 5, 10, 40, 49.9 and 50 seconds over the first five
  // steps, with ticks at 10, 40 and 50. The tick at 40 starts a new count of ten, so 49.9 is too
  // early. After the disabled stretch the count begins again from zero and needs both steps of
  // five.
  const Step steps[] = {
      {5, true, 0},                    // not yet
      {5, true, 1},                    // ten seconds after it started
      {30, true, 2},                   // a long pause fires once, not three times
      {9.9, true, 2},                  // counted from the last firing
      {0.1, true, 3}, {20, false, 3},  // disabled: idle
      {5, true, 3},                    // enabling restarts the count
      {5, true, 4},
  };
  for (const Step& s : steps) {
    // Sets the property only when it changes, because enabling restarts the count.
    if (f.Timer1.Enabled() != s.enabled) f.Timer1.SetEnabled(s.enabled);
    clock.Advance(s.advance);
    // Advancing the clock alone fires nothing; a due timer ticks when the events are pumped.
    app.DoEvents();
    EXPECT_EQ(f.ticks, s.ticks) << "after " << s.advance;
  }
  // An interval above the permitted range is refused with an error, not cut down to the limit.
  EXPECT_THROW(f.Timer1.SetInterval(70000), RuntimeError);
}

TEST_F(UiTest, TimerOfAnUnloadedWindowStaysIdle) {
  frmClock f(app);
  // Six intervals pass, yet nothing ticks, because the window was built but never loaded.
  clock.Advance(60);
  app.DoEvents();
  EXPECT_EQ(f.ticks, 0);
}

}  // namespace
}  // namespace platform::ui::testing
