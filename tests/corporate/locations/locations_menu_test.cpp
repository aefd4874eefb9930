// The Additional Locations menu: adding, switching, renaming and deleting business locations,
// with their three submenus, the location tabs and the changed mark of the return.
#include "corporate/locations_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "platform/basic/errors.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno {
namespace {

using namespace platform::ui;
using platform::Value;
using testing::ProgramTest;
using testing::TestProgram;

// Calls the menu handlers directly with an entry's index, as a click would, and reads the outcome
// back from the places that must agree: the location collection, the three menu arrays, the menu
// count kept in the return, the tab captions and the pages.
class LocationsMenuTest : public ProgramTest {
 protected:
  Program& p() { return t.program(); }
  mdiMain& main() { return p().MainWindow(); }
  SSTab& tabs() { return main().SSTab1; }

  // The answer has to be queued before the handler runs, because the handler asks for the name and
  // reads the reply within the same call.
  void Add(const std::string& name) {
    t.dialogs().AnswerInputBox(name);
    mnuAddLocation_Click(p());
  }

  // The names of the locations, in order.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    // Locations are numbered from 1, so the loop runs up to and including Count().
    for (int i = 1; i <= p().Return().locations().Count(); ++i) names.push_back(p().Return().locations()(i).Name());
    return names;
  }

  // Each of the three submenus lists exactly these captions, and only entry `checked` is checked.
  void ExpectMenus(const std::vector<std::string>& captions, int checked) {
    for (ControlArray<Menu>* array : {&main().mnudisplayadditionallocations, &main().mnudeleteadditionallocations,
                                      &main().mnurenameadditionallocations}) {
      SCOPED_TRACE(array->Name());
      // Stops the helper on a wrong count, because the loop below would otherwise read past the
      // end of `captions`.
      ASSERT_EQ(array->Count(), static_cast<int>(captions.size()));
      for (int i = 1; i <= array->Count(); ++i) {
        // Menu entries count from 1 and the vector from 0: entry 2 is compared with captions[1].
        EXPECT_EQ((*array)(i).Caption(), captions[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_EQ((*array)(i).Checked(), i == checked) << i;
      }
    }
    // The return keeps its own count of menu entries beside the arrays, so the two could drift
    // apart if a handler updated only one of them.
    EXPECT_EQ(p().Return().LocationMenuCount, static_cast<int>(captions.size()));
  }

  // Tab indexes count from 0, so index 4 is the tab that otherwise reads "Page 5". Of the strip's
  // tabs, 4, 5 and 8 carry the location's name.
  void ExpectLocationTabs(const std::string& name) {
    EXPECT_EQ(tabs().TabCaptionAt(4), name + " Pg 5");
    EXPECT_EQ(tabs().TabCaptionAt(5), name + " Pg 6");
    EXPECT_EQ(tabs().TabCaptionAt(8), name + " Assess");
  }

  void ExpectPlainTabs() {
    EXPECT_EQ(tabs().TabCaptionAt(4), "Page 5");
    EXPECT_EQ(tabs().TabCaptionAt(5), "Page 6");
    EXPECT_EQ(tabs().TabCaptionAt(7), "Page 8");
    EXPECT_EQ(tabs().TabCaptionAt(8), "Assessment");
  }
};

// ---- Add ----

TEST_F(LocationsMenuTest, AddAppendsShowsAndListsEachNewLocation) {
  corporate::frmPage3& page3 = corporate::frmPage3::Of(p());
  corporate::frmPage4& page4 = corporate::frmPage4::Of(p());
  // These values go into location 1, the one shown at this point. They give the pages something to
  // lose, so the empty fields checked after each Add show that the old location's data was taken
  // off.
  page3.txtPhysicalPropertyAddress1.SetText("1 Main Street");
  page3.mskDollarAmountAverageCostSupplies.SetText("640");
  page4.txtDescribeQuestion5Line1.SetText("Lathes");
  corporate::frmOtherPersonalPropertyGrid::Of(p()).grdOtherPersonalPropertyNew.SetText(3, 3, "25");
  p().Return().ReturnChanged = false;

  struct Step {
    const char* name;
    std::vector<std::string> names;
  };
  const Step steps[] = {
      {"Warehouse", {"Original Location", "Warehouse"}},
      {"Depot", {"Original Location", "Warehouse", "Depot"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // The setup or the previous step may have set the mark already. Clearing it here makes the
    // check at the end of the step prove that this Add set it.
    p().Return().ReturnChanged = false;
    Add(step.name);
    const RecordedBox& box = t.dialogs().LastBox();
    EXPECT_EQ(box.prompt, "Please enter Identification for the Additonal Location");
    EXPECT_EQ(box.title, "Location ID");

    EXPECT_EQ(Names(), step.names);
    // A new location goes to the end, so its index equals the number of names: 2 for "Warehouse",
    // 3 for "Depot".
    const int index = static_cast<int>(step.names.size());
    EXPECT_EQ(p().Return().ShownLocationIndex(), index);
    ExpectMenus(step.names, index);
    ExpectLocationTabs(step.name);
    // Tab 4 belongs to frmPage3, so the number in the form's name is not the number on its tab.
    EXPECT_EQ(tabs().Tab(), 4);
    EXPECT_TRUE(page3.Visible());
    // Window, tab strip and tracking must all be on again once the handler returns. With tracking
    // left off, the typing at the end of this test would not reach the location.
    EXPECT_TRUE(main().Enabled());
    EXPECT_TRUE(tabs().Enabled());
    EXPECT_TRUE(p().Return().TrackingEnabled);
    EXPECT_TRUE(p().Return().ReturnChanged);
    // Empty pages for the new location, with "0" in the totals.
    EXPECT_EQ(page3.txtPhysicalPropertyAddress1.Text(), "");
    EXPECT_EQ(page3.mskDollarAmountAverageCostSupplies.Text(), "");
    // An empty date box reads as its mask with blanks, not as an empty string.
    EXPECT_EQ(page3.mskDateOpeningCommercialInventory.Text(), "__/__/____");
    EXPECT_EQ(page3.grdOriginalCost.GetText(2, 2), "");
    EXPECT_EQ(page3.grdOriginalCost.GetText(9, 10), "0");
    EXPECT_EQ(page4.txtDescribeQuestion5Line1.Text(), "");
    EXPECT_EQ(page4.txtTotalCostToolsMachineryEquipment.Text(), "0");
    EXPECT_EQ(page4.txtTotalVehiclesWithInterchangeableRegistration.Text(), "0");
    EXPECT_EQ(corporate::frmOtherPersonalPropertyGrid::Of(p()).grdOtherPersonalPropertyNew.GetText(3, 3), "");
    clsLocation& added = p().Return().locations()(index);
    // The zeros must be stored in the location as well as shown on the pages, since a later switch
    // back fills the pages from what is stored.
    EXPECT_EQ(added.GetCell("grdOriginalCost", 9, 10).ToText(), "0");
    EXPECT_EQ(added.Get("txtTotalCostToolsMachineryEquipment").ToText(), "0");
  }
  // The first location keeps its values; typing on the page goes into the shown one.
  EXPECT_EQ(p().Return().locations()(1).Get("txtPhysicalPropertyAddress1").ToText(), "1 Main Street");
  page3.txtPhysicalPropertyAddress1.UserFocus();
  // Focus and typing take the user's path into the field. Location 3 is shown after the two Adds,
  // so the text must land there and leave location 1's address alone.
  page3.txtPhysicalPropertyAddress1.TypeText("9 Dock");
  EXPECT_EQ(p().Return().locations()(3).Get("txtPhysicalPropertyAddress1").ToText(), "9 Dock");
  EXPECT_EQ(p().Return().locations()(1).Get("txtPhysicalPropertyAddress1").ToText(), "1 Main Street");
}

// An empty answer or a cancelled box changes nothing, for Add and for Rename.
TEST_F(LocationsMenuTest, EmptyOrCancelledNamesChangeNothing) {
  Add("Warehouse");
  // The Add above set the mark. It is cleared once, before the loop, because none of the four
  // cases may set it again.
  p().Return().ReturnChanged = false;
  enum class Op { kAdd, kRename };
  struct Case {
    const char* what;
    Op op;
    bool cancel;
  };
  const Case cases[] = {
      {"add, empty", Op::kAdd, false},
      {"add, cancelled", Op::kAdd, true},
      {"rename, empty", Op::kRename, false},
      {"rename, cancelled", Op::kRename, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.cancel) t.dialogs().CancelInputBox();
    else t.dialogs().AnswerInputBox("");
    if (c.op == Op::kAdd) mnuAddLocation_Click(p());
    else mnuRenameLocation_Click(p(), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Original Location", "Warehouse"}));
    ExpectMenus({"Original Location", "Warehouse"}, 2);
    ExpectLocationTabs("Warehouse");
    EXPECT_EQ(p().Return().ShownLocationIndex(), 2);
    EXPECT_FALSE(p().Return().ReturnChanged);
  }
}

// ---- Display/Change ----

TEST_F(LocationsMenuTest, DisplaySwitchesThePagesWithoutMarkingTheReturn) {
  corporate::frmPage3& page3 = corporate::frmPage3::Of(p());
  page3.txtPhysicalPropertyAddress1.SetText("1 Main Street");
  Add("Warehouse");
  // Add has made the second location the shown one, so this text is stored there and the first
  // address stays with location 1.
  page3.txtPhysicalPropertyAddress1.SetText("7 Dock Road");
  struct Case {
    int index;
    const char* address;
    const char* name;
  };
  // "Warehouse" is shown when the loop starts, so the first case switches away from it and the
  // second switches back. Both are real changes of location.
  const Case cases[] = {{1, "1 Main Street", "Original Location"}, {2, "7 Dock Road", "Warehouse"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Leaves the location tabs first, so that finding tab 4 selected afterwards proves that the
    // display brought it forward.
    tabs().SetTab(0);
    p().Return().ReturnChanged = false;
    mnuDisplayLocation_Click(p(), c.index);
    EXPECT_EQ(p().Return().ShownLocationIndex(), c.index);
    EXPECT_EQ(page3.txtPhysicalPropertyAddress1.Text(), c.address);
    ExpectMenus({"Original Location", "Warehouse"}, c.index);
    ExpectLocationTabs(c.name);
    EXPECT_EQ(tabs().Tab(), 4);
    EXPECT_EQ(main().ActiveForm(), &page3);
    // Filling the pages changes many controls, but none of that counts as an edit by the user.
    EXPECT_FALSE(p().Return().ReturnChanged);
    EXPECT_TRUE(p().Return().TrackingEnabled);
    EXPECT_TRUE(main().Enabled());
  }
  // After switching both ways each location still has its own address, so filling the pages for
  // one did not write into the other.
  EXPECT_EQ(p().Return().locations()(1).Get("txtPhysicalPropertyAddress1").ToText(), "1 Main Street");
  EXPECT_EQ(p().Return().locations()(2).Get("txtPhysicalPropertyAddress1").ToText(), "7 Dock Road");
}

// A location that cannot be shown (its stored change mark is no number) stops the switch with its
// error: the main window is enabled again and tracking is as it was, also when it was off before.
TEST_F(LocationsMenuTest, DisplayThatFailsLeavesTrackingAsItWas) {
  Add("Warehouse");
  p().Return().locations()(2).Let("chkLocationChange", Value("not a number"));
  // Both starting states are needed: a handler that simply turned tracking on at the end would
  // pass with true and fail with false.
  for (bool tracking : {true, false}) {
    SCOPED_TRACE(tracking);
    p().Return().TrackingEnabled = tracking;
    EXPECT_THROW(mnuDisplayLocation_Click(p(), 2), platform::RuntimeError);
    EXPECT_EQ(p().Return().TrackingEnabled, tracking);
    EXPECT_TRUE(main().Enabled());
  }
}

// ---- Rename ----

TEST_F(LocationsMenuTest, RenameChangesTheMenusAndTheTabsOfTheShownLocation) {
  struct Case {
    const char* what;
    int renamed;
    const char* shownName;  // the name the location tabs carry afterwards
    std::vector<std::string> menus;
  };
  const Case cases[] = {
      {"the shown location", 2, "Annex", {"Original Location", "Annex"}},
      {"another location", 1, "Warehouse", {"Head Office", "Warehouse"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a program of its own, because a rename changes the names the next case would
    // start from.
    TestProgram run;
    run.Start();
    Program& prog = run.program();
    run.dialogs().AnswerInputBox("Warehouse");
    mnuAddLocation_Click(prog);
    // Tab 5 is chosen because Add and Display both end on tab 4. If it is still selected at the
    // end, the rename did not move the user to another tab.
    prog.MainWindow().SSTab1.SetTab(5);
    prog.Return().ReturnChanged = false;
    // The expected captions also supply the answer: renaming location 2 types menus[1], "Annex",
    // and renaming location 1 types menus[0], "Head Office".
    run.dialogs().AnswerInputBox(c.menus[static_cast<std::size_t>(c.renamed - 1)]);

    mnuRenameLocation_Click(prog, c.renamed);

    const RecordedBox& box = run.dialogs().LastBox();
    EXPECT_EQ(box.prompt, "Please enter New Location Name");
    EXPECT_EQ(box.title, "Rename ID");
    EXPECT_EQ(prog.Return().locations()(c.renamed).Name(), c.menus[static_cast<std::size_t>(c.renamed - 1)]);
    for (ControlArray<Menu>* array :
         {&prog.MainWindow().mnudisplayadditionallocations, &prog.MainWindow().mnudeleteadditionallocations,
          &prog.MainWindow().mnurenameadditionallocations}) {
      EXPECT_EQ((*array)(1).Caption(), c.menus[0]);
      EXPECT_EQ((*array)(2).Caption(), c.menus[1]);
      EXPECT_TRUE((*array)(2).Checked());
    }
    SSTab& strip = prog.MainWindow().SSTab1;
    // In the second case location 1 becomes "Head Office" while location 2 is shown, so the tabs
    // must go on reading "Warehouse Pg 5".
    EXPECT_EQ(strip.TabCaptionAt(4), std::string(c.shownName) + " Pg 5");
    EXPECT_EQ(strip.TabCaptionAt(8), std::string(c.shownName) + " Assess");
    EXPECT_EQ(strip.Tab(), 5);
    EXPECT_EQ(prog.Return().ShownLocationIndex(), 2);
    EXPECT_TRUE(prog.Return().ReturnChanged);
    EXPECT_TRUE(prog.MainWindow().Enabled());
  }
}

// ---- Delete ----

TEST_F(LocationsMenuTest, DeleteMovesTheLaterLocationsDownAndShowsTheFirst) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    int shown;
    int deleted;
    std::vector<std::string> after;
  };
  // The deleted location lies before the shown one, or is the shown one itself, at the start,
  // middle or end of the list. The result is the same each time: the rest close up in order and
  // location 1 is shown.
  const Case cases[] = {
      {"second of three, third shown",
       {"Original Location", "Warehouse", "Depot"},
       3,
       2,
       {"Original Location", "Depot"}},
      {"first of three", {"Original Location", "Warehouse", "Depot"}, 2, 1, {"Warehouse", "Depot"}},
      {"last of three, shown", {"Original Location", "Warehouse", "Depot"}, 3, 3, {"Original Location", "Warehouse"}},
      {"first of two", {"Original Location", "Warehouse"}, 1, 1, {"Warehouse"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgram run;
    run.Start();
    Program& prog = run.program();
    // Starts at 1 because before[0], "Original Location", is already there when the program
    // starts.
    for (std::size_t i = 1; i < c.before.size(); ++i) {
      run.dialogs().AnswerInputBox(c.before[i]);
      mnuAddLocation_Click(prog);
      // Gives each added location a city made from its name, such as "Depot City", so the page
      // itself tells whose data it holds after the deletion.
      corporate::frmPage3::Of(prog).txtPhysicalPropertyCity.SetText(c.before[i] + " City");
    }
    // The last location added is the one shown, so the case's own choice has to be made after all
    // the Adds.
    mnuDisplayLocation_Click(prog, c.shown);
    prog.Return().ReturnChanged = false;

    mnuDeleteLocation_Click(prog, c.deleted);

    std::vector<std::string> names;
    for (int i = 1; i <= prog.Return().locations().Count(); ++i) names.push_back(prog.Return().locations()(i).Name());
    EXPECT_EQ(names, c.after);
    mdiMain& w = prog.MainWindow();
    for (ControlArray<Menu>* array :
         {&w.mnudisplayadditionallocations, &w.mnudeleteadditionallocations, &w.mnurenameadditionallocations}) {
      ASSERT_EQ(array->Count(), static_cast<int>(c.after.size()));
      for (int i = 1; i <= array->Count(); ++i) {
        EXPECT_EQ((*array)(i).Caption(), c.after[static_cast<std::size_t>(i - 1)]);
        // The check mark must move to entry 1, whichever entry had it before.
        EXPECT_EQ((*array)(i).Checked(), i == 1);
      }
    }
    EXPECT_EQ(prog.Return().LocationMenuCount, static_cast<int>(c.after.size()));
    EXPECT_EQ(prog.Return().ShownLocationIndex(), 1);
    // Location 1 is on the pages.
    const std::string city = c.after[0] == "Original Location" ? "" : c.after[0] + " City";
    // The original location never got a city, so its page is empty. After deleting the first of
    // three, location 1 is "Warehouse" and the page must read "Warehouse City".
    EXPECT_EQ(corporate::frmPage3::Of(prog).txtPhysicalPropertyCity.Text(), city);
    SSTab& strip = w.SSTab1;
    // With several locations left, the tabs carry the name and page 5 comes forward. With one
    // left, the plain captions return, the first tab is selected and Frame8 is hidden.
    if (c.after.size() > 1) {
      EXPECT_EQ(strip.TabCaptionAt(4), c.after[0] + " Pg 5");
      EXPECT_EQ(strip.TabCaptionAt(8), c.after[0] + " Assess");
      EXPECT_EQ(strip.Tab(), 4);
      EXPECT_TRUE(corporate::frmPage3::Of(prog).Frame8.Visible());
    } else {
      EXPECT_EQ(strip.TabCaptionAt(4), "Page 5");
      EXPECT_EQ(strip.TabCaptionAt(5), "Page 6");
      EXPECT_EQ(strip.TabCaptionAt(8), "Assessment");
      EXPECT_EQ(strip.Tab(), 0);
      EXPECT_FALSE(corporate::frmPage3::Of(prog).Frame8.Visible());
    }
    EXPECT_TRUE(prog.Return().ReturnChanged);
    EXPECT_TRUE(prog.Return().TrackingEnabled);
    EXPECT_TRUE(w.Enabled());
  }
}

TEST_F(LocationsMenuTest, TheLastLocationCannotBeDeleted) {
  // Queued before the call, because the refusal shows its message box while the handler runs.
  t.dialogs().AnswerMsgBox(vbOK);
  mnuDeleteLocation_Click(p(), 1);
  const RecordedBox& box = t.dialogs().LastBox();
  EXPECT_EQ(box.prompt, "Cannot Delete Last Location");
  EXPECT_EQ(box.buttons, vbOKOnly);
  EXPECT_EQ(box.title, "Personal Property Tax - 2025");
  EXPECT_EQ(Names(), std::vector<std::string>{"Original Location"});
  ExpectMenus({"Original Location"}, 1);
  EXPECT_FALSE(p().Return().ReturnChanged);
}

// ---- The developer sample data's locations ----

TEST_F(LocationsMenuTest, MakeMyLocationAddsANumberedLocation) {
  // Number 1 stands for the location that is already there, so the call adds nothing.
  std::int16_t n = 1;
  makemylocation(p(), n);
  EXPECT_EQ(p().Return().locations().Count(), 1);
  EXPECT_EQ(n, 1);

  n = 2;
  makemylocation(p(), n);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Original Location", "Location 2"}));
  EXPECT_EQ(p().Return().ShownLocationIndex(), 2);
  ExpectMenus({"Original Location", "Location 2"}, 2);
  ExpectLocationTabs("Location 2");
  EXPECT_EQ(tabs().Tab(), 4);
  // The loop counter is left one above the entries it unchecked.
  EXPECT_EQ(n, 2);
  // Two entries exist to uncheck, 1 and 2, so the counter stops at 3, the value passed in. A
  // caller that loops on the same variable therefore keeps its place.
  n = 3;
  makemylocation(p(), n);
  ExpectMenus({"Original Location", "Location 2", "Location 3"}, 3);
  EXPECT_EQ(n, 3);
}

}  // namespace
}  // namespace varno
