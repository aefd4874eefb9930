// The individual edition's hidden locations menu: it stays hidden, and its handlers add, show,
// rename and delete locations as a developer who reveals it would see, without marking the return.
#include "superseded/individual_locations_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "individual/windows/frmPage4.h"
#include "platform/ui/dialogs.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/test_mirest.h"

namespace varno::superseded::individual_edition {
namespace {

// Every test gets its own started program from TestMirest, so locations, menu entries and the
// shown index begin afresh each time. Dialogs are scripted: a test queues its answer first and
// then clicks the menu entry that asks for it.
class HiddenLocationsMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  // Fails a test that met a dialog it did not script, or that queued an answer no dialog took, so
  // a handler that asks too often or not at all is caught even when the test's own checks pass.
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }

  Program& p() { return t.program(); }
  mdiMain& main() { return p().MainWindow(); }
  individual::frmPage4& page4() { return individual::frmPage4::Of(p()); }

  void Add(const std::string& name) {
    // The answer must be queued before the click, because the handler asks for the name and
    // finishes adding before Click returns.
    t.dialogs().AnswerInputBox(name);
    main().mnuAddLocation.Click();
  }
  // Which entries of the display submenu are checked, as "1" and "0" from entry 1.
  std::string Checks() {
    // The string fixes the number of entries as well as the check marks: "01" means exactly two
    // entries with the second one checked.
    std::string checks;
    for (int index : main().mnudisplayadditionallocations.Indexes())
      checks += main().mnudisplayadditionallocations(index).Checked() ? "1" : "0";
    return checks;
  }

  testing::TestMirest t;
};

TEST_F(HiddenLocationsMenuTest, TheMenuStaysHidden) { EXPECT_FALSE(main().mnuAdditionalLocations.Visible()); }

TEST_F(HiddenLocationsMenuTest, AddMakesTheNewLocationTheShownOneOnEmptyPages) {
  // Filled first so that the later checks for empty fields prove the add cleared the page, not
  // that it was empty all along.
  page4().txtPhysicalPropertyCity.SetText("Port Ivel");
  page4().grdOriginalCost.SetText(3, 4, "900");
  // Reset after the page is filled, so a set flag at the end could only come from the add.
  p().Return().ReturnChanged = false;
  Add("Warehouse");
  ASSERT_EQ(p().Return().locations().Count(), 2);
  EXPECT_EQ(p().Return().locations()(1).Name(), "Original Location");
  EXPECT_EQ(p().Return().locations()(2).Name(), "Warehouse");
  EXPECT_EQ(p().Return().ShownLocationIndex(), 2);
  EXPECT_EQ(main().mnudisplayadditionallocations(2).Caption(), "Warehouse");
  EXPECT_EQ(main().mnurenameadditionallocations(2).Caption(), "Warehouse");
  EXPECT_EQ(Checks(), "01");
  for (const char* window : {"frmAssess", "frmPage3", "frmPage2"})
    EXPECT_EQ(p().Windows().FormByName(window)->Caption(), "Warehouse") << window;
  EXPECT_EQ(main().ActiveForm(), &page4());
  EXPECT_EQ(page4().txtPhysicalPropertyCity.Text(), "");
  EXPECT_EQ(page4().grdOriginalCost.GetText(3, 4), "");
  EXPECT_TRUE(main().Enabled());
  EXPECT_FALSE(p().Return().ReturnChanged);
}

TEST_F(HiddenLocationsMenuTest, AnEmptyAnswerAddsNothing) {
  t.dialogs().CancelInputBox();
  main().mnuAddLocation.Click();
  EXPECT_EQ(p().Return().locations().Count(), 1);
  EXPECT_EQ(main().mnudisplayadditionallocations.Count(), 1);
}

TEST_F(HiddenLocationsMenuTest, DisplayOfEntry1ShowsLocation1AndChecksItOnly) {
  // Stored in the location under the control's name, not typed on the page, so the text can reach
  // page 4 only if the display loads it.
  p().Return().locations()(1).Let("txtPhysicalPropertyCity", platform::Value(std::string("Port Ivel")));
  Add("Warehouse");
  main().mnudisplayadditionallocations(1).Click();
  EXPECT_EQ(p().Return().ShownLocationIndex(), 1);
  EXPECT_EQ(page4().txtPhysicalPropertyCity.Text(), "Port Ivel");
  EXPECT_EQ(Checks(), "10");
  EXPECT_TRUE(p().Return().TrackingEnabled);
}

TEST_F(HiddenLocationsMenuTest, RenameChangesTabsAndCaptionsOnlyForTheShownLocation) {
  // The add leaves location 2 shown, so renaming entry 1 covers the location out of sight and
  // renaming entry 2 the shown one.
  Add("Warehouse");
  platform::ui::SSTab& tabs = main().SSTab1;
  // Tab 1 is selected here so the last checks can tell that rewriting the captions of tabs 3, 4
  // and 6 leaves the selection alone.
  tabs.SetTab(1);
  const std::string tab3Before = tabs.TabCaptionAt(3);
  t.dialogs().AnswerInputBox("Depot");
  main().mnurenameadditionallocations(1).Click();
  EXPECT_EQ(p().Return().locations()(1).Name(), "Depot");
  EXPECT_EQ(main().mnudeleteadditionallocations(1).Caption(), "Depot");
  EXPECT_EQ(tabs.TabCaptionAt(3), tab3Before);
  EXPECT_EQ(p().Windows().FormByName("frmPage2")->Caption(), "Warehouse");

  t.dialogs().AnswerInputBox("Yard");
  main().mnurenameadditionallocations(2).Click();
  EXPECT_EQ(p().Return().locations()(2).Name(), "Yard");
  EXPECT_EQ(tabs.TabCaptionAt(6), "Yard Assess");
  EXPECT_EQ(tabs.TabCaptionAt(4), "Yard Pg 5");
  EXPECT_EQ(tabs.TabCaptionAt(3), "Yard Pg 4");
  EXPECT_EQ(tabs.Tab(), 1);
  EXPECT_EQ(p().Windows().FormByName("frmAssess")->Caption(), "Yard");
}

TEST_F(HiddenLocationsMenuTest, DeleteShowsLocation1AndRefusesTheLast) {
  Add("Warehouse");
  // No answer is queued, so this deletion has to go through without a message box.
  main().mnudeleteadditionallocations(2).Click();
  EXPECT_EQ(p().Return().locations().Count(), 1);
  EXPECT_EQ(main().mnudisplayadditionallocations.Count(), 1);
  EXPECT_EQ(p().Return().ShownLocationIndex(), 1);
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  main().mnudeleteadditionallocations(1).Click();
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Cannot Delete Last Location");
  EXPECT_EQ(p().Return().locations().Count(), 1);
}

TEST_F(HiddenLocationsMenuTest, MakeMyLocationAddsOnlyAboveOne) {
  makemylocation(p(), 1);
  EXPECT_EQ(p().Return().locations().Count(), 1);
  // The argument numbers the name, not the count: 3 adds a single location, second in the list and
  // called "Location 3".
  makemylocation(p(), 3);
  ASSERT_EQ(p().Return().locations().Count(), 2);
  EXPECT_EQ(p().Return().locations()(2).Name(), "Location 3");
  EXPECT_EQ(main().mnudisplayadditionallocations(2).Caption(), "Location 3");
  EXPECT_EQ(Checks(), "01");
  EXPECT_TRUE(main().Enabled());
}

// A new return goes back to the edition's one location.
TEST_F(HiddenLocationsMenuTest, ANewReturnKeepsOneLocation) {
  // Gives the clearing a second location to remove; the display submenu must shrink along with the
  // list.
  Add("Warehouse");
  ASSERT_TRUE(p().ClearReturn(false));
  EXPECT_EQ(p().Return().locations().Count(), 1);
  EXPECT_EQ(main().mnudisplayadditionallocations.Count(), 1);
}

}  // namespace
}  // namespace varno::superseded::individual_edition
