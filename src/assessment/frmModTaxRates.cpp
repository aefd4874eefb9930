/*
 * Lets the user override the county and town tax rate of the return's shown location. Loading
 * copies the rates in use from the return into the two boxes, and the matching names from the
 * location page. Applying writes the typed rates to the return and to the shown location, while
 * going back to the defaults only clears the custom flags in both places. Either way the
 * assessment is computed again before the window unloads; Cancel unloads without writing a rate.
 */
#include "assessment/frmModTaxRates.h"

#include <cstdint>

#include "assessment/frmAssess.h"
#include "assessment/window_placement.h"
#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/location.h"
#include "shell/page_window.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno {

using namespace platform::ui;
using platform::Value;
namespace vb = platform::vb;

namespace {

// The text of a box of the page whose county and town the assessment reads ("" when the page has
// no such box).
std::string LocationPageText(Program& program, const char* name) {
  // The window name comes from the assessment profile, so the same lookup works for whichever page
  // holds the county and town boxes.
  Control* box = program.Windows().Window(frmAssess::Of(program).Profile().ratesWindow).FindControl(name);
  return box == nullptr ? std::string() : box->DefaultValue().ToText();
}

void PlaceBold(Control& control, double left, double top, double width, double height) {
  control.Move(left, top, width, height);
  control.SetFontBold(true);
}

}  // namespace

frmModTaxRates::frmModTaxRates(Program& program)
    : Form(program.ui(), "frmModTaxRates"),
      program(program),
      Label1(*this, "Label1"),
      mskCountyTaxRate(*this, "mskCountyTaxRate"),
      lblCountyName(*this, "lblCountyName"),
      Label2(*this, "Label2"),
      mskTownShipTaxRate(*this, "mskTownShipTaxRate"),
      lblTownShipName(*this, "lblTownShipName"),
      txtModTaxRateForm(*this, "txtModTaxRateForm"),
      cmdApply(*this, "cmdApply"),
      cmdApplyDefaultRates(*this, "cmdApplyDefaultRates"),
      cmdCancel(*this, "cmdCancel") {
  SetCaption("Modify Tax Rate Form");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetFont({"MS Sans Serif", 8.25, false});
  Move(0, 0, 7785, 3630);
  // The controls get their places and texts before the handlers below are connected, so this
  // set-up cannot run them.
  BuildControls();
  ConnectRateBox(mskCountyTaxRate);
  ConnectRateBox(mskTownShipTaxRate);
  // The note cannot be edited.
  txtModTaxRateForm.KeyPress.connect([](int& key) { key = 0; });
  Load.connect([this] { Form_Load(); });
  cmdApply.Click.connect([this] { cmdApply_Click(); });
  cmdApplyDefaultRates.Click.connect([this] { cmdApplyDefaultRates_Click(); });
  cmdCancel.Click.connect([this] { UnloadForm(); });
}

void frmModTaxRates::BuildControls() {
  PlaceBold(Label1, 240, 240, 1815, 255);
  Label1.SetCaption("County Tax Rate:");
  mskCountyTaxRate.Move(2160, 225, 855, 255);
  lblCountyName.Move(240, 480, 7200, 255);
  lblCountyName.SetCaption("County Name");
  PlaceBold(Label2, 240, 960, 1815, 255);
  Label2.SetCaption("Township Tax Rate:");
  mskTownShipTaxRate.Move(2160, 960, 855, 255);
  lblTownShipName.Move(240, 1200, 7200, 255);
  lblTownShipName.SetCaption("Township Name");
  txtModTaxRateForm.Move(240, 1560, 7335, 1095);
  txtModTaxRateForm.SetMultiLine(true);
  txtModTaxRateForm.SetBackColor(0xC0C0C0);
  txtModTaxRateForm.SetText(NoteText());
  PlaceBold(cmdApply, 240, 2880, 2535, 375);
  cmdApply.SetCaption("Apply Modified Tax Rates");
  PlaceBold(cmdApplyDefaultRates, 3000, 2880, 2535, 375);
  cmdApplyDefaultRates.SetCaption("Apply Default Tax Rates");
  PlaceBold(cmdCancel, 5760, 2880, 1815, 375);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetCancel(true);
  // The rate boxes come first in the tab order, followed by the buttons and the note, so moving on
  // from the county rate leads to the town rate and then to Apply.
  mskCountyTaxRate.SetTabIndex(0);
  mskTownShipTaxRate.SetTabIndex(1);
  cmdApply.SetTabIndex(2);
  cmdApplyDefaultRates.SetTabIndex(3);
  cmdCancel.SetTabIndex(4);
  txtModTaxRateForm.SetTabIndex(5);
}

// The text is built on the first call and lives until the program ends, so the returned reference
// stays valid after the form is gone.
const std::string& frmModTaxRates::NoteText() {
  static const std::string text =
      "Note:  You may change the default tax rates here.  The new tax rates will not be permanent but will "
      "apply only to the company whose return is being prepared.  You must enter them again for each company "
      "that needs them; they stay with this company's file when it is saved.";
  return text;
}

// A rate box: every change marks the return changed; Enter moves on, other keys must be digits or
// the decimal point; the box is painted while it has the focus.
void frmModTaxRates::ConnectRateBox(MaskEdBox& box) {
  // Both boxes passed in are members of this form, so the pointer kept by the focus handlers is
  // good for as long as the form exists.
  MaskEdBox* b = &box;
  box.Change.connect([this] { program.MarkReturnChanged(); });
  box.KeyPress.connect([this](int& key) {
    program.entry().EnterToTab(key);
    // EnterToTab receives the key by reference. If it is still 13 afterwards, it is cleared here
    // so that Enter reaches neither the decimal filter nor the box.
    if (key == 13) {
      key = 0;
      return;
    }
    program.entry().FilterDecimalKey(key);
  });
  box.GotFocus.connect([this, b] { program.entry().HighlightActiveControl(b, Highlight::kOn); });
  box.LostFocus.connect([this, b] { program.entry().HighlightActiveControl(b, Highlight::kOff); });
}

// The rates in use and the county and town they belong to (those of the location page).
void frmModTaxRates::Form_Load() {
  CentreOnOwner(*this, program.ui().MainWindow());
  mskCountyTaxRate.SetText(vb::CStr(program.Return().CurrentCountyRate));
  mskTownShipTaxRate.SetText(vb::CStr(program.Return().CurrentCityRate));
  lblCountyName.SetCaption(LocationPageText(program, "cboCounty"));
  lblTownShipName.SetCaption(LocationPageText(program, "cboIncorpTown"));
}

// Val reads the number at the start of the text and gives 0 for an empty box, so "1.25" applies
// 1.25 and a blank box applies a rate of 0. The rates go to the return and to the location before
// ComputeAssessment runs, so that it finds both in agreement.
void frmModTaxRates::cmdApply_Click() {
  program.Return().CustomTaxRateInUse = true;
  program.Return().CurrentCountyRate = vb::Val(mskCountyTaxRate.Text());
  program.Return().CurrentCityRate = vb::Val(mskTownShipTaxRate.Text());
  clsLocation& location = program.Return().ShownLocation();
  // The flag is stored as a 16-bit Basic Boolean: -1 is True here, and the 0 in
  // cmdApplyDefaultRates_Click is False.
  location.Let("CustomTaxRate", Value(std::int16_t{-1}));
  location.Let("CountyRate", Value(program.Return().CurrentCountyRate));
  location.Let("CityRate", Value(program.Return().CurrentCityRate));
  program.ComputeAssessment();
  UnloadForm();
}

// The typed text is ignored and no rate is written here. Both custom flags must be cleared before
// ComputeAssessment, or it would still find custom rates marked as in use.
void frmModTaxRates::cmdApplyDefaultRates_Click() {
  program.Return().CustomTaxRateInUse = false;
  program.Return().ShownLocation().Let("CustomTaxRate", Value(std::int16_t{0}));
  program.ComputeAssessment();
  UnloadForm();
}

}  // namespace varno
