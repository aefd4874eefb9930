/*
 * Builds a window with its controls placed, captioned and filled to fixed values, and the test
 * fixture that shows it on the desktop. The tests rely on those values: list entries, scroll
 * steps, the date mask and the number cells all turn up again in their expected results. The
 * fixture attaches the front end to the application before the window exists, then shows and draws
 * it. Teardown detaches the front end first and destroys the window while the application is still
 * alive.
 */
#include "all_kinds_form.h"

#include <filesystem>

namespace platform::qt::testing {

using namespace platform::ui;

AllKinds::AllKinds(Application& app) : Form(app, "frmAllKinds") {
  SetCaption("All kinds");
  Move(0, 0, 12000, 9000);
  cmdOK.Move(120, 120, 1200, 375);
  cmdOK.SetCaption("&OK");
  cmdOK.SetDefault(true);
  cmdCancel.Move(1440, 120, 1200, 375);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetCancel(true);
  chkTicked.Move(2760, 120, 1500, 255);
  chkTicked.SetCaption("Ticked");
  fraGroup.Move(120, 600, 2400, 1000);
  fraGroup.SetCaption("Group");
  optFirst.Move(120, 240, 2000, 255);
  optFirst.SetCaption("First");
  optSecond.Move(120, 600, 2000, 255);
  optSecond.SetCaption("Second");
  lblCaption.Move(2760, 600, 2400, 255);
  lblCaption.SetCaption("Name && address:");
  // Colours keep red in the lowest byte, then green, then blue, so 0x00FFFF is full red plus full
  // green.
  lblCaption.SetBackColor(0x00FFFF);  // yellow
  txtName.Move(2760, 900, 2400, 300);
  txtNotes.SetMultiLine(true);
  txtNotes.Move(5400, 120, 2400, 900);
  mskDate.Move(5400, 1100, 1500, 300);
  mskDate.SetMask("##/##/####");
  cboCounty.Move(120, 1700, 2400, 315);
  for (const char* county : {"Allegany", "Baltimore", "Carroll"}) cboCounty.AddItem(county);
  lstTowns.Move(2760, 1300, 2400, 900);
  for (const char* town : {"Cumberland", "Frostburg", "Lonaconing"}) lstTowns.AddItem(town);
  grdCost.Move(120, 2300, 6000, 1500);
  grdCost.SetMaxCols(3);
  grdCost.SetMaxRows(4);
  // Columns 2 to 3 of rows 1 to 4 take numbers; the grid test types into cell (2, 2) and expects
  // "1,250".
  grdCost.SetNumberCells(2, 1, 3, 4);
  grdCost.SetColWidth(1, 12);
  VScroll1.Move(11500, 0, 255, 4000);
  VScroll1.SetMax(1000);
  VScroll1.SetSmallChange(10);
  VScroll1.SetLargeChange(100);
  HScroll1.Move(6300, 4000, 4000, 255);
  HScroll1.SetMax(50);
  SSTab1.Move(6300, 2300, 4000, 600);
  picSwatch.Move(6300, 3000, 600, 600);
  picSwatch.SetBackColor(0x0000FF);  // red
  imgLogo.Move(7000, 3000, 600, 600);
  linRule.SetPoints(120, 4400, 6000, 4400);
  shpBox.Move(7700, 3000, 600, 600);
  ProgressBar1.Move(120, 4600, 3000, 255);
  UpDown1.Move(3300, 4600, 255, 400);
  UpDown1.SetMax(5);
  rtfLetter.Move(6300, 4400, 4000, 900);
  Toolbar1.Move(120, 5200, 5000, 390);
  Toolbar1.AddButton("New");
  Toolbar1.AddButton("Save");
  CoolBar1.Move(120, 5700, 5000, 400);
  StatusBar1.Move(120, 6200, 5000, 300);
  drvList.Move(5400, 5700, 1500, 315);
  dirList.Move(5400, 6100, 2500, 1500);
  filList.Move(8000, 6100, 2500, 1500);
  mnuFile.SetCaption("&File");
  mnuSave.SetCaption("&Save");
  mnuSave.SetShortcut("Ctrl+S");
  mnuRotate.SetCaption("Do not rotate");
  mnuRotate.SetChecked(true);
}

// The application takes pointers to the front end's dialog service and to the clock, so both
// members must stay declared before app_.
DesktopTest::DesktopTest() : app_(&front_.DialogService(), &clock_) {
  front_.Attach(app_);
  form_ = std::make_unique<AllKinds>(app_);
  form_->Show();
  front_.Refresh();
  // Keys go to the active window, as on a desktop.
  EXPECT_TRUE(QTest::qWaitForWindowActive(front_.screen().WindowOf(*form_)));
}

DesktopTest::~DesktopTest() {
  front_.Detach();
  form_.reset();
}

// A missing widget is recorded as a failure but does not stop the test: the caller still gets
// nullptr.
QWidget* DesktopTest::WidgetOf(const Control& control) {
  QWidget* w = front_.screen().WidgetOf(control);
  EXPECT_NE(w, nullptr) << control.Name() << " has no widget";
  return w;
}

}  // namespace platform::qt::testing
