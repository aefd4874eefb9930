#include "corporate/locations_menu.h"

#include <exception>
#include <string>
#include <utility>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "platform/basic/errors.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "shell/location.h"
#include "corporate/show_location.h"
#include "shell/data_entry.h"
#include "shell/main_window.h"
#include "shell/clearing.h"
#include "shell/page_window.h"
#include "shell/program.h"

namespace varno {

using namespace platform::ui;

namespace {

constexpr int kErrSubscriptOutOfRange = 9;

template <class F>
bool Step(F&& work) {
  return platform::RunIgnoringErrors(std::forward<F>(work));
}

// Runs f on each of the three submenus that list the locations.
template <class F>
void ForEachLocationMenu(mdiMain& main, F&& f) {
  for (ControlArray<Menu>* array :
       {&main.mnudisplayadditionallocations, &main.mnudeleteadditionallocations, &main.mnurenameadditionallocations})
    f(*array);
}

void UncheckAllEntries(mdiMain& main) {
  ForEachLocationMenu(main, [](ControlArray<Menu>& array) {
    for (int index : array.Indexes()) array(index).SetChecked(false);
  });
}

void RequireLocation(Program& program, int index) {
  if (index < 1 || index > program.locations().Count()) throw platform::RuntimeError(kErrSubscriptOutOfRange);
}

// While a menu operation runs the main window is disabled and tracking may be off; when the
// operation fails on the way, both come back on, so the program stays usable and edits are kept.
class RestoreOnFailure {
 public:
  explicit RestoreOnFailure(Program& program) : program_(program), exceptions_(std::uncaught_exceptions()) {}
  ~RestoreOnFailure() {
    if (std::uncaught_exceptions() <= exceptions_) return;
    program_.TrackingEnabled = true;
    platform::RunIgnoringErrors([this] {
      mdiMain& main = program_.MainWindow();
      main.SSTab1.SetEnabled(true);
      main.SetEnabled(true);
    });
  }
  RestoreOnFailure(const RestoreOnFailure&) = delete;
  RestoreOnFailure& operator=(const RestoreOnFailure&) = delete;

 private:
  Program& program_;
  int exceptions_;
};

void EmptyNamed(Program& program, const char* window, const char* control) {
  if (Control* c = FindPageControl(program, window, control)) EmptyControl(*c);
}

void FocusNamed(Program& program, const char* window, const char* control) {
  Step([&] {
    PageWindow* page = program.PageWindowByName(window);
    if (page == nullptr) return;
    page->Show();
    if (Control* c = page->FindControl(control)) c->SetFocus();
  });
}

// The new entry `index` of the three submenus, captioned and checked.
void AddCheckedEntry(Program& program, int index, const std::string& caption) {
  mdiMain& main = program.MainWindow();
  program.LocationMenuCount = static_cast<std::int16_t>(index);
  main.SetLocationMenuEntry(index, caption, true);
}

}  // namespace

void MakeNewLocation(Program& program) {
  RestoreOnFailure restore(program);
  // 1.
  program.TrackingEnabled = false;

  // 2. Location page 1: address, description, change mark, town question, county and town.
  corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
  for (TextBox* box : {&page3.txtDescribeBGProp1, &page3.txtDescribeBGProp2, &page3.txtDescribeBGProp3,
                       &page3.txtPhysicalPropertyAddress1, &page3.txtPhysicalPropertyAddress2,
                       &page3.txtPhysicalPropertyCity, &page3.txtPhysicalPropertyState,
                       &page3.txtPhysicalPropertyZipcode}) {
    box->SetText("");
  }
  page3.chkLocationChange.SetValue(0);
  for (ComboBox* box : {&page3.cboYesNoPropertyInIncorporatedTown, &page3.cboCounty, &page3.cboIncorpTown})
    box->SetText("");
  EmptyNamed(program, "frmNoteBGPropertyDescription", "txtNoteBGPropertyDescription");

  // 3. The original-cost grid: entry cells empty, totals "0".
  Grid& cost = page3.grdOriginalCost;
  for (int row = 2; row <= 9; ++row) {
    for (int col = 2; col <= 8; ++col) cost.SetText(col, row, "");
  }
  for (int col = 2; col <= 8; ++col) cost.SetText(col, 10, "0");
  for (int row = 2; row <= 10; ++row) cost.SetText(9, row, "0");

  // 4. The inventory dates and amounts.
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

  // 5. Location page 2: the question-5 and question-6 entry cells and the shown fields. Its total
  // boxes already read "0"; the hidden one-row and "New" grids are left alone.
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

  // 6. The location notes.
  EmptyNamed(program, "frmNoteToolsMachineryEquipment", "txtNoteToolsMachineryEquipment");
  EmptyNamed(program, "frmNoteQuestion8", "txtNotePage5I");
  EmptyNamed(program, "frmNoteQuestion9", "txtNotePage5J");
  EmptyNamed(program, "frmNoteQuestion10", "txtNotePage5K");

  // 7. The question-8 grid, totals included.
  Grid& grid8 = corporate::frmOtherPersonalPropertyGrid::Of(program).grdOtherPersonalPropertyNew;
  for (int row = 2; row <= 10; ++row) {
    for (int col = 2; col <= 9; ++col) grid8.SetText(col, row, "");
  }

  // 8.
  program.TrackingEnabled = true;

  // 9. Each window in passing, with the focus on its first field.
  FocusNamed(program, "frm4B4C", "mskDepreciationDate");
  FocusNamed(program, "frm4A", "mskBeginningPeriod");
  FocusNamed(program, "frmPage3", "grdOriginalCost");
  FocusNamed(program, "frmPage2", "txtStreetNumberName");
  FocusNamed(program, "frmPage1", "optDomesticLimitedLiab");
}

void mnuAddLocation_Click(Program& program) {
  mdiMain& main = program.MainWindow();
  SSTab& tabs = main.SSTab1;
  // 1.
  const std::string answer =
      program.ui().InputBox("Please enter Identification for the Additonal Location", "Location ID");
  if (answer.empty()) return;
  // 2. Nothing else is worth doing when the location could not be added.
  const bool added = Step([&] {
    clsLocation location;
    location.setGrdOriginalCostZeros(program);
    location.SetName(answer);
    program.locations().Add(std::move(location));
  });
  if (!added) return;
  // 3 to 7, each step with errors ignored.
  Step([&] { program.ShownLocationIndex = static_cast<std::int16_t>(program.locations().Count()); });
  Step([&] { MakeNewLocation(program); });
  Step([&] { main.SetEnabled(false); });
  Step([&] { tabs.SetEnabled(false); });
  Step([&] { SetLocationTabs(program, program.ShownLocationIndex); });
  Step([&] { UncheckAllEntries(main); });
  Step([&] { AddCheckedEntry(program, program.ShownLocationIndex, answer); });
  Step([&] { tabs.SetEnabled(false); });
  Step([&] { tabs.SetTab(4); });
  Step([&] { tabs.SetEnabled(true); });
  Step([&] { main.SetEnabled(true); });
  Step([&] { corporate::frmPage3::Of(program).Show(); });
  program.MarkReturnChanged();
}

void mnuDisplayLocation_Click(Program& program, int index) {
  RequireLocation(program, index);
  RestoreOnFailure restore(program);
  mdiMain& main = program.MainWindow();
  SSTab& tabs = main.SSTab1;
  // 1 to 3.
  main.SetEnabled(false);
  UncheckAllEntries(main);
  ForEachLocationMenu(main, [index](ControlArray<Menu>& array) { array(index).SetChecked(true); });
  program.ShownLocationIndex = static_cast<std::int16_t>(index);
  // 4.
  program.TrackingEnabled = false;
  ShowLocation(program, index);
  program.TrackingEnabled = true;
  // 5.
  tabs.SetEnabled(false);
  SetLocationTabs(program, index);
  tabs.SetTab(4);
  tabs.SetEnabled(true);
  // 6. The location page to the front.
  main.SetEnabled(true);
  corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
  page3.Hide();
  page3.Show();
}

void mnuRenameLocation_Click(Program& program, int index) {
  RequireLocation(program, index);
  mdiMain& main = program.MainWindow();
  SSTab& tabs = main.SSTab1;
  // 1.
  const std::string answer = program.ui().InputBox("Please enter New Location Name", "Rename ID");
  if (answer.empty()) return;
  RestoreOnFailure restore(program);
  // 2.
  main.SetEnabled(false);
  // 3. The shown location: its tabs take the new name and the selected tab stays.
  if (main.mnudisplayadditionallocations(index).Checked()) {
    const int selected = tabs.Tab();
    tabs.SetEnabled(false);
    program.locations()(index).SetName(answer);
    SetLocationTabs(program, index);
    tabs.SetEnabled(true);
    tabs.SetTab(selected);
  }
  // 4.
  ForEachLocationMenu(main, [&](ControlArray<Menu>& array) { array(index).SetCaption(answer); });
  program.locations()(index).SetName(answer);
  // 5.
  main.SetEnabled(true);
  program.MarkReturnChanged();
}

void mnuDeleteLocation_Click(Program& program, int index) {
  mdiMain& main = program.MainWindow();
  ControlArray<Menu>& entries = main.mnudeleteadditionallocations;
  // 1.
  if (entries.Count() == 1) {
    program.ui().MsgBox("Cannot Delete Last Location", vbOKOnly);
    return;
  }
  RequireLocation(program, index);
  RestoreOnFailure restore(program);
  // 2. The captions move up over the deleted entry; the last entry goes.
  const int last = entries.UBound();
  for (int k = index; k <= last; ++k) {
    if (k < last) {
      ForEachLocationMenu(main, [k](ControlArray<Menu>& array) { array(k).SetCaption(array(k + 1).Caption()); });
    } else {
      ForEachLocationMenu(main, [k](ControlArray<Menu>& array) { array.Unload(k); });
      program.LocationMenuCount = static_cast<std::int16_t>(program.LocationMenuCount - 1);
    }
  }
  // 3.
  program.locations().Remove(index);
  // 4 and 5. Location 1 is shown.
  mnuDisplayLocation_Click(program, 1);
  SetLocationTabs(program, 1);
  // 6. The address block shows only while the return has several locations.
  corporate::frmPage3::Of(program).Frame8.SetVisible(program.locations().Count() > 1);
  program.MarkReturnChanged();
}

void mnuSummaryAssessment_Click(Program& program) { ShowSummaryAssessment(program); }

void makemylocation(Program& program, std::int16_t& n) {
  // 1.
  if (n <= 1) return;
  mdiMain& main = program.MainWindow();
  SSTab& tabs = main.SSTab1;
  const std::int16_t number = n;
  // 2.
  clsLocation location;
  location.setGrdOriginalCostZeros(program);
  location.SetName("Location " + std::to_string(number));
  program.locations().Add(std::move(location));
  // 3.
  program.ShownLocationIndex = static_cast<std::int16_t>(program.locations().Count());
  program.LocationMenuCount = static_cast<std::int16_t>(program.LocationMenuCount + 1);
  // 4.
  SetLocationTabs(program, number);
  // 5. n counts through the display entries and is left one above the last.
  const int entries = main.mnudisplayadditionallocations.Count();
  for (n = 1; n <= entries; ++n) {
    ForEachLocationMenu(main, [&n](ControlArray<Menu>& array) {
      if (array.Exists(n)) array(n).SetChecked(false);
    });
  }
  AddCheckedEntry(program, program.ShownLocationIndex, "Location " + std::to_string(number));
  // 6.
  tabs.SetEnabled(false);
  tabs.SetTab(4);
  tabs.SetEnabled(true);
  main.SetEnabled(true);
  corporate::frmPage3::Of(program).Show();
}

void ShowSummaryAssessment(Program& /*program*/) {}
void CloseSummaryAssessment(Program& /*program*/) {}

}  // namespace varno
