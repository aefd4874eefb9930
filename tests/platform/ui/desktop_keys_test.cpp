// The desktop's conventions in the model: Ctrl+A selects all in an editable field, the tab keys
// step the tab strip from any field of the window or of a child window, and a window with a
// start-up position opens centred.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace platform::ui::testing {
namespace {

class DesktopKeys : public UiTest {
 protected:
  DesktopKeys() {
    form.Show();
    WatchAll(form);
    log.clear();
  }
  EntryForm form{app};
};

// Ctrl+A in each editable field, then typing: the typed text replaces the whole old text, and the
// window's key filters see the key (KeyDown) but never a character for it.
TEST_F(DesktopKeys, CtrlASelectsAllInEditableFields) {
  MaskEdBox msk{form, "msk"};
  ComboBox editable{form, "editable"};
  Watch(msk);
  Watch(editable);
  struct Case {
    const char* what;
    Control* field;
    std::function<std::string()> text;
  };
  const std::vector<Case> cases = {
      {"text box", &form.txt1, [&] { return form.txt1.Text(); }},
      {"masked box without a mask", &msk, [&] { return msk.Text(); }},
      {"editable combo box", &editable, [&] { return editable.Text(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.field->SetFocus();
    c.field->TypeText("old value");
    log.clear();
    c.field->PressKey(vbKeyA, vbCtrlMask);
    EXPECT_EQ(log, (EventLog{c.field->Name() + ".KeyDown(65)", c.field->Name() + ".KeyUp(65)"}));
    c.field->TypeText("new");
    EXPECT_EQ(c.text(), "new");
  }
}

TEST_F(DesktopKeys, CtrlAIsACharacterWhereThereIsNoTextToSelect) {
  // A drop-down list has no text of its own: the key goes on as the character 1, as before.
  ComboBox list{form, "list"};
  list.SetStyle(vbComboDropdownList);
  list.AddItem("Yes");
  list.SetFocus();
  Watch(list);
  log.clear();
  list.PressKey(vbKeyA, vbCtrlMask);
  EXPECT_EQ(log, (EventLog{"list.KeyDown(65)", "list.KeyPress(1)", "list.KeyUp(65)"}));
}

// The tab keys, from a text box of the window: tab 2 of four is disabled and skipped, the last
// tab steps round to the first.
TEST_F(DesktopKeys, TabKeysStepTheTabStripFromAnyField) {
  struct Case {
    const char* what;
    int start;
    int keyCode;
    int shift;
    int expected;
  };
  const std::vector<Case> cases = {
      {"Ctrl+Tab", 0, vbKeyTab, vbCtrlMask, 1},
      {"Ctrl+Tab skips a disabled tab", 1, vbKeyTab, vbCtrlMask, 3},
      {"Ctrl+Tab from the last tab", 3, vbKeyTab, vbCtrlMask, 0},
      {"Ctrl+Shift+Tab", 3, vbKeyTab, vbCtrlMask | vbShiftMask, 1},
      {"Ctrl+Shift+Tab from the first tab", 0, vbKeyTab, vbCtrlMask | vbShiftMask, 3},
      {"Ctrl+Page Down", 0, vbKeyPageDown, vbCtrlMask, 1},
      {"Ctrl+Page Up", 1, vbKeyPageUp, vbCtrlMask, 0},
      {"Ctrl+Alt+Tab is no tab key", 0, vbKeyTab, vbCtrlMask | vbAltMask, 0},
      {"Page Down alone is no tab key", 0, vbKeyPageDown, 0, 0},
  };
  form.tab.SetTabEnabled(2, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.tab.SetTab(c.start);
    form.txt1.SetFocus();
    form.txt1.SetText("kept");
    log.clear();
    form.txt1.PressKey(c.keyCode, c.shift);
    EXPECT_EQ(form.tab.Tab(), c.expected);
    EXPECT_EQ(form.txt1.Text(), "kept");
  }
}

TEST_F(DesktopKeys, TabKeysSelectTheTabAsAClickDoes) {
  form.tab.Click.connect([this](int previous) { Log("tab.Click(" + std::to_string(previous) + ")"); });
  form.txt1.SetFocus();
  log.clear();
  form.txt1.PressKey(vbKeyTab, vbCtrlMask);
  // The key is the strip's: the box sees no key event.
  EXPECT_EQ(log, (EventLog{"txt1.Validate", "txt1.LostFocus", "tab.GotFocus", "tab.Click(0)"}));
}

struct MainWithStrip : MdiForm {
  explicit MainWithStrip(Application& app) : MdiForm(app, "mdiMain") {
    Move(0, 0, 9465, 5550);
    strip.SetAlign(vbAlignTop);
    strip.SetHeight(405);
    tabs.SetTabs(3);
  }
  PictureBox strip{*this, "Picture1"};
  SSTab tabs{*this, "SSTab1"};
};

struct ChildPage : Form {
  explicit ChildPage(Application& app) : Form(app, "frmPage1") {
    SetMDIChild(true);
    SetBorderStyle(vbBSNone);
  }
  TextBox txtName{*this, "txtName"};
};

TEST_F(DesktopKeys, TabKeysInAChildWindowStepTheMainWindowsStrip) {
  MainWithStrip main{app};
  ChildPage page{app};
  main.tabs.SetTabs(3);
  main.Show();
  page.Show();
  page.txtName.SetFocus();
  page.txtName.PressKey(vbKeyPageDown, vbCtrlMask);
  EXPECT_EQ(main.tabs.Tab(), 1);
  page.txtName.SetFocus();
  page.txtName.PressKey(vbKeyTab, vbCtrlMask | vbShiftMask);
  EXPECT_EQ(main.tabs.Tab(), 0);
}

// A window opens where its start-up position says, once per load: centred on the screen, on its
// owner, or where its design put it.
TEST_F(DesktopKeys, StartUpPositionCentresAtTheFirstShow) {
  app.Screen().SetSizePixels(1280, 1024);
  const double screenWidth = 1280 * 15, screenHeight = 1024 * 15;
  Form owner(app, "frmOwner");
  owner.Move(3000, 1500, 9000, 6000);
  owner.Show();
  struct Case {
    const char* what;
    int position;
    bool withOwner;
    double left, top;
  };
  const std::vector<Case> cases = {
      {"manual", vbStartUpManual, true, 120, 240},
      {"screen", vbStartUpScreen, true, (screenWidth - 4000) / 2, (screenHeight - 3000) / 2},
      {"owner", vbStartUpOwner, true, 3000 + (9000 - 4000) / 2.0, 1500 + (6000 - 3000) / 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form dialog(app, "frmDialog");
    dialog.Move(120, 240, 4000, 3000);
    dialog.SetStartUpPosition(c.position);
    dialog.Show(vbModeless, c.withOwner ? &owner : nullptr);
    EXPECT_DOUBLE_EQ(dialog.Left(), c.left);
    EXPECT_DOUBLE_EQ(dialog.Top(), c.top);
    // Moved by the person and shown again, it stays where it was put.
    dialog.Move(60, 90);
    dialog.Hide();
    dialog.Show();
    EXPECT_DOUBLE_EQ(dialog.Left(), 60);
    dialog.UnloadForm();
  }
}

// The splash window's steps reach the desktop while start-up keeps working: its Refresh and each
// step of its progress bar paint the window at once.
TEST_F(DesktopKeys, RefreshAndProgressStepsPaintTheWindowAtOnce) {
  std::vector<std::string> painted;
  app.SetPainter([&](Form& f) { painted.push_back(f.Name()); });
  Form splash(app, "Splash");
  ProgressBar bar{splash, "ProgressBar1"};
  splash.Show();
  splash.Refresh();
  bar.SetValue(6.25);
  bar.SetValue(12.5);
  EXPECT_EQ(painted, (std::vector<std::string>{"Splash", "Splash", "Splash"}));
  app.SetPainter(nullptr);
  splash.Refresh();
  EXPECT_EQ(painted.size(), 3u);
}

}  // namespace
}  // namespace platform::ui::testing
