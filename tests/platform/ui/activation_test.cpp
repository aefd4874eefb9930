// Activate and Deactivate: when a window becomes, or stops being, the active window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace platform::ui::testing {
namespace {

class Activation : public UiTest {
 protected:
  // Logs the activation of a window and the focus events of its first two boxes.
  void WatchWindow(EntryForm& f) {
    const std::string n = f.Name();
    f.Activate.connect([this, n] { Log(n + ".Activate"); });
    f.Deactivate.connect([this, n] { Log(n + ".Deactivate"); });
    for (TextBox* box : {&f.txt1, &f.txt2}) {
      const std::string b = n + "." + box->Name();
      box->GotFocus.connect([this, b] { Log(b + ".GotFocus"); });
      box->LostFocus.connect([this, b] { Log(b + ".LostFocus"); });
    }
  }
};

TEST_F(Activation, ActivateAndDeactivateFollowTheActiveWindow) {
  struct Case {
    const char* what;
    std::function<void(EntryForm& first, EntryForm& second)> arrange;  // before the log is cleared
    std::function<void(EntryForm& first, EntryForm& second)> act;
    EventLog expected;
  };
  const std::vector<Case> cases = {
      {"Show activates the window, then its first control gets the focus",
       nullptr,
       [](EntryForm& a, EntryForm&) { a.Show(); },
       {"frmA.Activate", "frmA.txt1.GotFocus"}},
      {"showing the active window again raises nothing",
       [](EntryForm& a, EntryForm&) { a.Show(); },
       [](EntryForm& a, EntryForm&) { a.Show(); },
       {}},
      {"another window shown: the focus leaves, the old window deactivates, the new one activates",
       [](EntryForm& a, EntryForm&) { a.Show(); },
       [](EntryForm&, EntryForm& b) { b.Show(); },
       {"frmA.txt1.LostFocus", "frmA.Deactivate", "frmB.Activate", "frmB.txt1.GotFocus"}},
      {"hiding the active window activates the one below, its control getting the focus back",
       [](EntryForm& a, EntryForm& b) {
         a.Show();
         a.txt2.SetFocus();
         b.Show();
       },
       [](EntryForm&, EntryForm& b) { b.Hide(); },
       {"frmB.txt1.LostFocus", "frmB.Deactivate", "frmA.Activate", "frmA.txt2.GotFocus"}},
      {"ZOrder 0 of a shown window activates it",
       [](EntryForm& a, EntryForm& b) {
         a.Show();
         b.Show();
       },
       [](EntryForm& a, EntryForm&) { a.ZOrder(0); },
       {"frmB.txt1.LostFocus", "frmB.Deactivate", "frmA.Activate", "frmA.txt1.GotFocus"}},
      {"SetFocus on a shown window activates it",
       [](EntryForm& a, EntryForm& b) {
         a.Show();
         b.Show();
       },
       [](EntryForm& a, EntryForm&) { a.SetFocus(); },
       {"frmB.txt1.LostFocus", "frmB.Deactivate", "frmA.Activate", "frmA.txt1.GotFocus"}},
      {"a control of another window focused by code activates that window first",
       [](EntryForm& a, EntryForm& b) {
         a.Show();
         b.Show();
       },
       [](EntryForm& a, EntryForm&) { a.txt2.SetFocus(); },
       {"frmB.txt1.LostFocus", "frmB.Deactivate", "frmA.Activate", "frmA.txt2.GotFocus"}},
      {"loading, moving and bringing forward a hidden window never activate it",
       [](EntryForm& a, EntryForm&) { a.Show(); },
       [](EntryForm&, EntryForm& b) {
         b.LoadForm();
         b.Move(100, 100, 6000, 4000);
         b.ZOrder(0);
       },
       {}},
      {"a disabled window is shown without becoming active",
       [](EntryForm& a, EntryForm& b) {
         a.Show();
         b.SetEnabled(false);
       },
       [](EntryForm&, EntryForm& b) { b.Show(); },
       {}},
      // Unload is the last event of a window: it raises no Deactivate (nor LostFocus) after it; the
      // window below becomes active.
      {"unloading the active window activates the one below without a Deactivate",
       [](EntryForm& a, EntryForm& b) {
         a.Show();
         b.Show();
       },
       [](EntryForm&, EntryForm& b) { b.UnloadForm(); },
       {"frmA.Activate", "frmA.txt1.GotFocus"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntryForm first(app, "frmA");
    EntryForm second(app, "frmB");
    WatchWindow(first);
    WatchWindow(second);
    if (c.arrange) c.arrange(first, second);
    log.clear();
    c.act(first, second);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(Activation, ActivateMayPlaceTheFocusItself) {
  // As a window that starts on a field of its own choosing when it comes to the front: the
  // control it focuses in Activate is the only one that gets the focus.
  EntryForm first(app, "frmA");
  WatchWindow(first);
  first.Activate.replace([&] {
    Log("frmA.Activate");
    first.txt2.SetFocus();
  });
  first.Show();
  EXPECT_EQ(log, (EventLog{"frmA.Activate", "frmA.txt2.GotFocus"}));
  EXPECT_EQ(app.ActiveControl(), &first.txt2);
}

TEST_F(Activation, AHiddenOrUnloadedWindowCannotBeActivatedByCode) {
  EntryForm first(app, "frmA");
  WatchWindow(first);
  try {
    first.SetFocus();
    FAIL() << "an unloaded window took the focus";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrInvalidCall);
  }
  first.LoadForm();
  EXPECT_THROW(first.SetFocus(), RuntimeError) << "loaded but hidden";
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(app.ActiveForm(), nullptr);
}

}  // namespace
}  // namespace platform::ui::testing
