/*
 * Handles the add, display, rename, delete and summary commands for a return's business locations.
 * The location collection, the menu control arrays and the shown-location index in the return
 * state must agree on one numbering that starts at 1, so handlers that add, rename or delete
 * change the collection and the menus together. Adding appends a location, empties the entry
 * pages, then captions windows and menus; deleting shifts the menu captions and ends by running
 * the display handler. Tab selection doubles as a way to bring up the windows behind the tabs,
 * with the strip disabled meanwhile.
 */
#include "superseded/individual_locations_menu.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "assessment/frmGrandTotalAssessment.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/clearing.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "shell/program.h"
#include "shell/return_state.h"

namespace varno::superseded::individual_edition {

using namespace platform::ui;
using platform::RunIgnoringErrors;

namespace {

// The tabs of the edition's strip that the handlers select.
constexpr int kExtensionsTab = 3;
constexpr int kAssessmentTab = 4;
constexpr int kSd1Tab = 6;

// The main window's switch that the handlers turn off while they work: its Enabled.
void SetMainSwitch(Program& program, bool on) { program.MainWindow().SetEnabled(on); }

// The tab strip disabled, the tabs selected in turn (each click shows its window), enabled again.
void SelectTabs(Program& program, std::initializer_list<int> tabs) {
  // The order of the list matters: the last tab given stays selected and its window is the last
  // one a click brings up.
  SSTab& strip = program.MainWindow().SSTab1;
  strip.SetEnabled(false);
  for (int tab : tabs) strip.SetTab(tab);
  strip.SetEnabled(true);
}

// Each window has its own guard, so one that cannot be captioned does not stop the others.
void SetLocationWindowCaptions(Program& program, const std::string& caption) {
  for (const char* window : {"frmAssess", "frmPage3", "frmPage2"}) {
    RunIgnoringErrors([&] { program.Windows().FormByName(window)->SetCaption(caption); });
  }
}

// A new location of that name appended and made the shown one.
void AppendShownLocation(Program& program, const std::string& name) {
  // Add comes before Count, so the count is the new location's own index: with two locations
  // present, the new one is number 3.
  clsLocation& location = program.Return().locations().Add();
  location.SetName(name);
  program.Return().SetShownLocationIndex(static_cast<std::int16_t>(program.Return().locations().Count()));
}

// The shown location's entry loaded in the three submenus, captioned and the only one checked.
void ListShownLocation(Program& program, const std::string& name) {
  // Must run after AppendShownLocation, because the new entry's number is read from the
  // shown-location index. That index is the last one just after an append, which is why it can
  // also serve as the menu count.
  mdiMain& main = program.MainWindow();
  main.UncheckLocationMenuEntries();
  program.Return().LocationMenuCount = program.Return().ShownLocationIndex();
  main.SetLocationMenuEntry(program.Return().LocationMenuCount, name, true);
}

void ShowLocationPage1(Program& program) { program.Windows().Window("frmPage4").Show(); }

// Each step with errors ignored: a step that fails is skipped and the next one runs.
void EachIgnoringErrors(std::initializer_list<std::function<void()>> steps) {
  for (const auto& step : steps) RunIgnoringErrors(step);
}

// What a new location empties: location page 1's address block, then its cost grid, then its
// inventory boxes; location page 2's grids, then its boxes.
const std::vector<const char*> kPage1AddressFields = {"txtDescribeBGProp1",
                                                      "txtDescribeBGProp2",
                                                      "txtPhysicalPropertyAddress1",
                                                      "txtPhysicalPropertyAddress2",
                                                      "txtPhysicalPropertyCity",
                                                      "txtPhysicalPropertyState",
                                                      "txtPhysicalPropertyZipcode",
                                                      "chkLocationChange",
                                                      "cboYesNoPropertyInIncorporatedTown",
                                                      "cboCounty",
                                                      "cboIncorpTown"};
// Kept out of the field lists because a grid is emptied by cell block, not through
// EmptyPageFields.
constexpr const char* kPage1CostGrid = "grdOriginalCost";
const std::vector<const char*> kPage1InventoryFields = {
    "mskDateOpeningCommercialInventory",         "mskDateClosingCommercialInventory",
    "mskDateOpeningManufacturingRandD",          "mskDateClosingManufacturingRandD",
    "mskDollarAmountOpeningCommercialInventory", "mskDollarAmountClosingCommercialInventory",
    "mskDollarAmountAverageCommercialInventory", "mskDollarAmountAverageCostSupplies",
    "mskDollarAmountOpeningManfacturingRandD",   "mskDollarAmountClosingManfacturingRandD",
    "mskDollarAmountAverageManfacturingRandD"};
const std::vector<const char*> kPage2Grids = {"grdToolsMachinery", "grdVehicles",
                                              "grdPropertyOwnedByOthersUsedByBusiness",
                                              "grdPropertyOwnedByBusinessUsedByOthers", "grdOtherPersonalProperty"};
const std::vector<const char*> kPage2Fields = {
    "mskBookValueNonFarmingLivestock",        "mskMarketValueNonFarmingLivestock",      "txtOtherPersonalProperty",
    "txtPropertyOwnedByBusinessUsedByOthers", "txtPropertyOwnedByOthersUsedByBusiness", "cboYesNoReportedInSectionVII",
    "cboYesNoOwnFullyDeprecatedPropery",      "cboYesNoDisposedOrTransferedAssets"};

void EmptyLocationPage1(Program& program) {
  EmptyPageFields(program, "frmPage4", kPage1AddressFields);
  // The cast gives null when the control is not found or is not a grid; the grid is then skipped
  // and the boxes below are still emptied.
  if (auto* cost = dynamic_cast<Grid*>(FindPageControl(program, "frmPage4", kPage1CostGrid))) {
    WriteGridBlock(*cost, 2, 2, 9, 9, "");
    cost->SetText(9, 10, "");
  }
  EmptyPageFields(program, "frmPage4", kPage1InventoryFields);
}

void EmptyLocationPage2(Program& program) {
  for (const char* name : kPage2Grids) {
    // One block size serves all five grids, so a grid added to the list must suit these same
    // bounds.
    if (auto* grid = dynamic_cast<Grid*>(FindPageControl(program, "frmPage5", name)))
      WriteGridBlock(*grid, 2, 2, 10, 2, "");
  }
  EmptyPageFields(program, "frmPage5", kPage2Fields);
}

}  // namespace

// Built from the same lists that the emptying functions use, in the same order, so a control added
// to a list appears in both. The result has 36 names: 23 on frmPage4 and 13 on frmPage5.
std::vector<ControlName> NewLocationEmptiedNames() {
  std::vector<ControlName> names;
  const auto add = [&names](const char* window, const std::vector<const char*>& controls) {
    for (const char* control : controls) names.push_back({window, control});
  };
  add("frmPage4", kPage1AddressFields);
  add("frmPage4", {kPage1CostGrid});
  add("frmPage4", kPage1InventoryFields);
  add("frmPage5", kPage2Grids);
  add("frmPage5", kPage2Fields);
  return names;
}

void MakeNewLocation(Program& program) {
  {
    // The inner braces end this scope before the focus requests below, so it covers the emptying
    // alone.
    TrackingScope trackingOff(program.Return());
    EmptyLocationPage1(program);
    EmptyLocationPage2(program);
  }
  // A focus request on a hidden control fails and is passed over; page 1 ends in front.
  const FirstField firstFields[] = {{"frm4B4C", "mskDepreciationDate"},
                                    {"frm4A", "mskBeginningPeriod"},
                                    {"frmPage3", "grdTools"},
                                    {"frmPage2", "txtStreetNumberName"},
                                    {"frmPage1", "optDomesticStock"}};
  // The guard is inside the loop, so a failed request costs only its own window. The array order
  // decides what ends in front, so frmPage1 has to stay last.
  for (const FirstField& first : firstFields) RunIgnoringErrors([&] { ShowFirstField(program, first); });
}

void mnuaddlocation_Click(Program& program) {
  const std::string answer =
      program.ui().InputBox("Please enter Identification for the Additonal Location", "Location ID");
  // An empty answer leaves before anything is changed.
  if (answer.empty()) return;
  // The append runs first because the later menu step reads the index it sets. Since a failing
  // step does not end the run, the step that enables the main window again is still reached.
  EachIgnoringErrors({
      [&] { AppendShownLocation(program, answer); },
      [&] { MakeNewLocation(program); },
      [&] { SetMainSwitch(program, false); },
      [&] {
        SelectTabs(program, {kSd1Tab, kAssessmentTab, kExtensionsTab});
      },
      [&] { SetLocationWindowCaptions(program, answer); },
      [&] { ListShownLocation(program, answer); },
      [&] { SelectTabs(program, {kExtensionsTab}); },
      [&] { SetMainSwitch(program, true); },
      [&] { ShowLocationPage1(program); },
  });
}

void mnudisplayadditionallocations_Click(Program& program, std::int16_t index) {
  mdiMain& main = program.MainWindow();
  SetMainSwitch(program, false);
  main.UncheckLocationMenuEntries();
  main.ForEachLocationMenu([index](ControlArray<Menu>& array) { array(index).SetChecked(true); });
  // The index is stored before ShowLocation runs, so code that asks for the shown location during
  // loading gets the new one.
  program.Return().SetShownLocationIndex(index);
  {
    TrackingScope trackingOff(program.Return());
    program.ShowLocation(index);
  }
  SelectTabs(program, {kSd1Tab, kAssessmentTab, kExtensionsTab});
  SetMainSwitch(program, true);
  PageWindow& page = program.Windows().Window("frmPage4");
  page.Hide();
  page.Show();
}

void mnurenameadditionallocations_Click(Program& program, std::int16_t index) {
  const std::string name = program.ui().InputBox("Please enter New Location Name", "Rename ID");
  if (name.empty()) return;
  mdiMain& main = program.MainWindow();
  SetMainSwitch(program, false);
  // Tabs and window captions carry the name of the shown location only, so renaming an unchecked
  // entry changes just its menu captions and its stored name.
  if (main.mnudisplayadditionallocations(index).Checked()) {
    SSTab& strip = main.SSTab1;
    // The loop below has to select each tab in order to caption it, so the user's tab is
    // remembered here and selected again afterwards.
    const int selected = strip.Tab();
    strip.SetEnabled(false);
    for (auto [tab, tail] :
         {std::pair{kSd1Tab, " Assess"}, std::pair{kAssessmentTab, " Pg 5"}, std::pair{kExtensionsTab, " Pg 4"}}) {
      strip.SetTab(tab);
      // SetTabCaption takes no tab number, so the SetTab before it decides which tab is captioned.
      // The name "Store" gives "Store Assess", "Store Pg 5" and "Store Pg 4".
      strip.SetTabCaption(name + tail);
    }
    strip.SetEnabled(true);
    strip.SetTab(selected);
    SetLocationWindowCaptions(program, name);
  }
  main.ForEachLocationMenu([&](ControlArray<Menu>& array) { array(index).SetCaption(name); });
  program.Return().locations()(index).SetName(name);
  SetMainSwitch(program, true);
}

void mnudeleteadditionallocations_Click(Program& program, std::int16_t index) {
  mdiMain& main = program.MainWindow();
  ControlArray<Menu>& entries = main.mnudeleteadditionallocations;
  // Tested before any change, so a return keeps at least one location.
  if (entries.Count() == 1) {
    program.ui().MsgBox("Cannot Delete Last Location", vbOKOnly);
    return;
  }
  // The captions move up over the deleted entry; the last entry goes.
  const int last = entries.UBound();
  // With entries A, B, C and index 1, entry 1 becomes B, entry 2 becomes C, and entry 3 is
  // unloaded. Deleting the last entry skips the loop.
  for (int k = index; k < last; ++k) {
    main.ForEachLocationMenu([k](ControlArray<Menu>& array) { array(k).SetCaption(array(k + 1).Caption()); });
  }
  main.ForEachLocationMenu([last](ControlArray<Menu>& array) { array.Unload(last); });
  program.Return().LocationMenuCount = static_cast<std::int16_t>(program.Return().LocationMenuCount - 1);
  program.Return().locations().Remove(index);
  // The old shown index may now point past the end, as when the third of three locations was shown
  // and one was removed. Displaying location 1 resets the index, the check mark and the pages
  // together.
  mnudisplayadditionallocations_Click(program, 1);
}

void mnuGrandTotalAssessment_Click(Program& program) { ShowSummaryAssessmentWindow(program); }

void makemylocation(Program& program, double n) {
  // Location 1 needs no making, so 1 and below do nothing; the negated test also turns away a NaN.
  if (!(n > 1)) return;
  // The number in the name comes from n, not from the collection: 3 gives "Location 3" whatever
  // index the append assigns.
  const std::string name = "Location " + platform::vb::CStr(n);
  AppendShownLocation(program, name);
  SelectTabs(program, {kSd1Tab, kExtensionsTab, kAssessmentTab});
  SetLocationWindowCaptions(program, name);
  ListShownLocation(program, name);
  SelectTabs(program, {kExtensionsTab});
  SetMainSwitch(program, true);
  ShowLocationPage1(program);
}

}  // namespace varno::superseded::individual_edition
