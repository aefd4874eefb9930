#include "corporate/locations_menu.h"

#include <string>
#include <utility>

#include "assessment/frmGrandTotalAssessment.h"
#include "corporate/clear_return.h"
#include "corporate/show_location.h"
#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "platform/basic/errors.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "shell/clearing.h"
#include "shell/data_entry.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "shell/program.h"
#include "shell/return_state.h"

namespace varno {

using namespace platform::ui;

namespace {

using platform::RunIgnoringErrors;

constexpr int kErrSubscriptOutOfRange = 9;

void RequireLocation(Program& program, int index) {
  if (index < 1 || index > program.Return().locations().Count()) throw platform::RuntimeError(kErrSubscriptOutOfRange);
}

void EmptyNamed(Program& program, const char* window, const char* control) {
  if (Control* c = FindPageControl(program, window, control)) EmptyControl(*c);
}

void FocusNamed(Program& program, const char* window, const char* control) {
  RunIgnoringErrors([&] {
    PageWindow* page = program.Windows().PageWindowByName(window);
    if (page == nullptr) return;
    page->Show();
    if (Control* c = page->FindControl(control)) c->SetFocus();
  });
}

// A new location of that name at the end of Locations, its totals zeroed.
void AppendLocation(Program& program, const std::string& name) {
  clsLocation location;
  location.setGrdOriginalCostZeros();
  ZeroLocationPageTotals(program);
  location.SetName(name);
  program.Return().locations().Add(std::move(location));
}

// The new entry `index` of the three submenus, captioned and checked.
void AddCheckedEntry(Program& program, int index, const std::string& caption) {
  mdiMain& main = program.MainWindow();
  program.Return().LocationMenuCount = static_cast<std::int16_t>(index);
  main.SetLocationMenuEntry(index, caption, true);
}

// Location page 1: address, description, change mark, town question, county and town, and the
// description note.
void EmptyLocationAddress(Program& program) {
  corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
  for (TextBox* box :
       {&page3.txtDescribeBGProp1, &page3.txtDescribeBGProp2, &page3.txtDescribeBGProp3,
        &page3.txtPhysicalPropertyAddress1, &page3.txtPhysicalPropertyAddress2, &page3.txtPhysicalPropertyCity,
        &page3.txtPhysicalPropertyState, &page3.txtPhysicalPropertyZipcode}) {
    box->SetText("");
  }
  page3.chkLocationChange.SetValue(0);
  for (ComboBox* box : {&page3.cboYesNoPropertyInIncorporatedTown, &page3.cboCounty, &page3.cboIncorpTown})
    box->SetText("");
  EmptyNamed(program, "frmNoteBGPropertyDescription", "txtNoteBGPropertyDescription");
}

// The original-cost grid: entry cells empty, totals "0".
void EmptyOriginalCost(Program& program) {
  Grid& cost = corporate::frmPage3::Of(program).grdOriginalCost;
  for (int row = 2; row <= 9; ++row) {
    for (int col = 2; col <= 8; ++col) cost.SetText(col, row, "");
  }
  for (int col = 2; col <= 8; ++col) cost.SetText(col, 10, "0");
  for (int row = 2; row <= 10; ++row) cost.SetText(9, row, "0");
}

// The inventory dates and amounts.
void EmptyInventory(Program& program) {
  corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
  for (MaskEdBox* date : {&page3.mskDateOpeningCommercialInventory, &page3.mskDateClosingCommercialInventory,
                          &page3.mskDateOpeningManufacturingRandD, &page3.mskDateClosingManufacturingRandD}) {
    DataEntry::ClearDate(*date);
  }
  for (MaskEdBox* amount :
       {&page3.mskDollarAmountOpeningCommercialInventory, &page3.mskDollarAmountClosingCommercialInventory,
        &page3.mskDollarAmountAverageCommercialInventory, &page3.mskDollarAmountAverageCostSupplies,
        &page3.mskDollarAmountOpeningManfacturingRandD, &page3.mskDollarAmountClosingManfacturingRandD,
        &page3.mskDollarAmountAverageManfacturingRandD}) {
    amount->SetText("");
  }
}

// Location page 2: the question-5 and question-6 entry cells and the shown fields. Its total boxes
// already read "0"; the hidden one-row and "New" grids are left alone.
void EmptyLocationPage2(Program& program) {
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  for (int row = 2; row <= 5; ++row) {
    for (int col : {2, 3, 4, 6, 7, 8}) page4.grdToolsMachineryEquipment.SetText(col, row, "");
  }
  page4.txtDescribeQuestion5Line1.SetText("");
  page4.txtDescribeQuestion5Line2.SetText("");
  for (int row = 2; row <= 3; ++row) {
    for (int col : {2, 4}) page4.grdVehiclesWithInterchangeableRegistration.SetText(col, row, "");
  }
  for (MaskEdBox* box : {&page4.mskBookValueNonFarmingLivestock, &page4.mskMarketValueNonFarmingLivestock})
    box->SetText("");
  for (TextBox* box : {&page4.txtOtherPersonalProperty, &page4.txtPropertyOwnedByBusinessUsedByOthers,
                       &page4.txtPropertyOwnedByOthersUsedByBusiness}) {
    box->SetText("");
  }
  for (MaskEdBox* box : {&page4.mskTotalOtherPersonalProperty, &page4.mskTotalCostPropertyOwnedByBusiness,
                         &page4.mskTotalCostPropertyOwnedByOthers}) {
    box->SetText("");
  }
  for (ComboBox* box : {&page4.cboYesNoReportedInSectionVII, &page4.cboYesNoOwnFullyDeprecatedPropery,
                        &page4.cboYesNoDisposedOrTransferedAssets}) {
    box->SetText("");
  }
}

// The location notes and the question-8 grid, its totals included.
void EmptyLocationNotesAndQuestion8(Program& program) {
  EmptyNamed(program, "frmNoteToolsMachineryEquipment", "txtNoteToolsMachineryEquipment");
  EmptyNamed(program, "frmNoteQuestion8", "txtNotePage5I");
  EmptyNamed(program, "frmNoteQuestion9", "txtNotePage5J");
  EmptyNamed(program, "frmNoteQuestion10", "txtNotePage5K");
  Grid& grid8 = corporate::frmOtherPersonalPropertyGrid::Of(program).grdOtherPersonalPropertyNew;
  for (int row = 2; row <= 10; ++row) {
    for (int col = 2; col <= 9; ++col) grid8.SetText(col, row, "");
  }
}

}  // namespace

void MakeNewLocation(Program& program) {
  RestoreOnFailure restore(program);
  {
    // None of these writes belongs to a location: the pages are those of the new one.
    TrackingScope trackingOff(program.Return());
    EmptyLocationAddress(program);
    EmptyOriginalCost(program);
    EmptyInventory(program);
    EmptyLocationPage2(program);
    EmptyLocationNotesAndQuestion8(program);
  }
  // Each window in passing, with the focus on its first field.
  FocusNamed(program, "frm4B4C", "mskDepreciationDate");
  FocusNamed(program, "frm4A", "mskBeginningPeriod");
  FocusNamed(program, "frmPage3", "grdOriginalCost");
  FocusNamed(program, "frmPage2", "txtStreetNumberName");
  FocusNamed(program, "frmPage1", "optDomesticLimitedLiab");
}

void mnuAddLocation_Click(Program& program) {
  mdiMain& main = program.MainWindow();
  SSTab& tabs = main.SSTab1;
  const std::string answer =
      program.ui().InputBox("Please enter Identification for the Additonal Location", "Location ID");
  if (answer.empty()) return;
  // Nothing else is worth doing when the location could not be added.
  if (!RunIgnoringErrors([&] { AppendLocation(program, answer); })) return;
  // From here each part runs with errors ignored: a part that fails is skipped and the next runs.
  RunIgnoringErrors([&] {
    program.Return().SetShownLocationIndex(static_cast<std::int16_t>(program.Return().locations().Count()));
  });
  RunIgnoringErrors([&] { MakeNewLocation(program); });
  RunIgnoringErrors([&] { main.SetEnabled(false); });
  RunIgnoringErrors([&] { tabs.SetEnabled(false); });
  RunIgnoringErrors([&] { SetLocationTabs(program, program.Return().ShownLocationIndex()); });
  RunIgnoringErrors([&] { main.UncheckLocationMenuEntries(); });
  RunIgnoringErrors([&] { AddCheckedEntry(program, program.Return().ShownLocationIndex(), answer); });
  RunIgnoringErrors([&] { tabs.SetEnabled(false); });
  RunIgnoringErrors([&] { tabs.SetTab(4); });
  RunIgnoringErrors([&] { tabs.SetEnabled(true); });
  RunIgnoringErrors([&] { main.SetEnabled(true); });
  RunIgnoringErrors([&] { corporate::frmPage3::Of(program).Show(); });
  program.MarkReturnChanged();
}

void mnuDisplayLocation_Click(Program& program, int index) {
  RequireLocation(program, index);
  RestoreOnFailure restore(program);
  mdiMain& main = program.MainWindow();
  SSTab& tabs = main.SSTab1;
  main.SetEnabled(false);
  main.UncheckLocationMenuEntries();
  main.ForEachLocationMenu([index](ControlArray<Menu>& array) { array(index).SetChecked(true); });
  program.Return().SetShownLocationIndex(static_cast<std::int16_t>(index));
  {
    // The pages' change handlers must neither mark the return nor store the shown values back.
    TrackingScope trackingOff(program.Return());
    ShowLocation(program, index);
  }
  tabs.SetEnabled(false);
  SetLocationTabs(program, index);
  tabs.SetTab(4);
  tabs.SetEnabled(true);
  main.SetEnabled(true);
  // Hidden and shown again, the location page comes to the front.
  corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
  page3.Hide();
  page3.Show();
}

void mnuRenameLocation_Click(Program& program, int index) {
  RequireLocation(program, index);
  mdiMain& main = program.MainWindow();
  SSTab& tabs = main.SSTab1;
  const std::string answer = program.ui().InputBox("Please enter New Location Name", "Rename ID");
  if (answer.empty()) return;
  RestoreOnFailure restore(program);
  main.SetEnabled(false);
  // The shown location: its tabs take the new name and the selected tab stays.
  if (main.mnudisplayadditionallocations(index).Checked()) {
    const int selected = tabs.Tab();
    tabs.SetEnabled(false);
    program.Return().locations()(index).SetName(answer);
    SetLocationTabs(program, index);
    tabs.SetEnabled(true);
    tabs.SetTab(selected);
  }
  main.ForEachLocationMenu([&](ControlArray<Menu>& array) { array(index).SetCaption(answer); });
  program.Return().locations()(index).SetName(answer);
  main.SetEnabled(true);
  program.MarkReturnChanged();
}

void mnuDeleteLocation_Click(Program& program, int index) {
  mdiMain& main = program.MainWindow();
  ControlArray<Menu>& entries = main.mnudeleteadditionallocations;
  if (entries.Count() == 1) {
    program.ui().MsgBox("Cannot Delete Last Location", vbOKOnly);
    return;
  }
  RequireLocation(program, index);
  RestoreOnFailure restore(program);
  // The captions move up over the deleted entry; the last entry goes.
  const int last = entries.UBound();
  for (int k = index; k <= last; ++k) {
    if (k < last) {
      main.ForEachLocationMenu([k](ControlArray<Menu>& array) { array(k).SetCaption(array(k + 1).Caption()); });
    } else {
      main.ForEachLocationMenu([k](ControlArray<Menu>& array) { array.Unload(k); });
      program.Return().LocationMenuCount = static_cast<std::int16_t>(program.Return().LocationMenuCount - 1);
    }
  }
  program.Return().locations().Remove(index);
  mnuDisplayLocation_Click(program, 1);
  // Display/Change leaves tab 4 selected; with one location left, the tabs get their plain
  // captions back and page 1 is selected.
  SetLocationTabs(program, 1);
  // The address block shows only while the return has several locations.
  corporate::frmPage3::Of(program).Frame8.SetVisible(program.Return().locations().Count() > 1);
  program.MarkReturnChanged();
}

void mnuSummaryAssessment_Click(Program& program) { ShowSummaryAssessmentWindow(program); }

void makemylocation(Program& program, std::int16_t& n) {
  // The sample data's first location is the return's own.
  if (n <= 1) return;
  mdiMain& main = program.MainWindow();
  SSTab& tabs = main.SSTab1;
  const std::int16_t number = n;
  AppendLocation(program, "Location " + std::to_string(number));
  program.Return().SetShownLocationIndex(static_cast<std::int16_t>(program.Return().locations().Count()));
  program.Return().LocationMenuCount = static_cast<std::int16_t>(program.Return().LocationMenuCount + 1);
  SetLocationTabs(program, number);
  // n counts through the display entries and is left one above the last, which is the new
  // location's number when the menus list every location.
  const int entries = main.mnudisplayadditionallocations.Count();
  for (n = 1; n <= entries; ++n) {
    main.ForEachLocationMenu([&n](ControlArray<Menu>& array) {
      if (array.Exists(n)) array(n).SetChecked(false);
    });
  }
  AddCheckedEntry(program, program.Return().ShownLocationIndex(), "Location " + std::to_string(number));
  tabs.SetEnabled(false);
  tabs.SetTab(4);
  tabs.SetEnabled(true);
  main.SetEnabled(true);
  corporate::frmPage3::Of(program).Show();
}

}  // namespace varno
