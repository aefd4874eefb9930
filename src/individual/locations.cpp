/*
 * Moves a location's stored values out of the return, either into the controls of frmPage4 and
 * frmPage5 or into one long text. The display path runs mostly from the location to the controls,
 * with two writes back: the empty date pattern and the totals that page 5 computes for its one-row
 * grids. The text path goes through DataText, which gathers lines from a location it does not
 * change. ClearLocations puts one fresh location in place at index 1, an index ShowLocation
 * accepts.
 */
#include "individual/locations.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "individual/location_data_window.h"
#include "individual/windows/frmPage4.h"
#include "individual/windows/frmPage5.h"
#include "platform/basic/runtime.h"
#include "platform/basic/value.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::individual {

using platform::Value;
using platform::ui::Control;
using platform::ui::Grid;
namespace vb = platform::vb;

namespace {

using F = LocationField;

// The four dates FillEmptyInventoryDates checks. A date left out here would keep its empty text
// when the location is shown.
constexpr F kInventoryDates[] = {F::DateOpeningCommercialInventory, F::DateClosingCommercialInventory,
                                 F::DateOpeningManufacturingRandD, F::DateClosingManufacturingRandD};

// A control and the property of its own name that it shows.
using Shown = std::pair<Control*, F>;

// Writes through SetDefaultValue, so one loop serves text boxes, check boxes and combo boxes
// alike. The list holds bare pointers to the page's controls, so the page must exist for the whole
// call.
void ShowControls(const clsLocation& L, std::initializer_list<Shown> controls) {
  for (const auto& [control, field] : controls) control->SetDefaultValue(L.Get(field));
}

// frmPage4: the address, the change box, the town question, county and town.
void ShowAddress(Program& program, const clsLocation& L) {
  frmPage4& page4 = frmPage4::Of(program);
  ShowControls(L, {{&page4.txtPhysicalPropertyAddress1, F::txtPhysicalPropertyAddress1},
                   {&page4.txtPhysicalPropertyAddress2, F::txtPhysicalPropertyAddress2},
                   {&page4.txtPhysicalPropertyCity, F::txtPhysicalPropertyCity},
                   {&page4.txtPhysicalPropertyState, F::txtPhysicalPropertyState},
                   {&page4.txtPhysicalPropertyZipcode, F::txtPhysicalPropertyZipcode},
                   {&page4.chkLocationChange, F::chkLocationChange},
                   {&page4.cboYesNoPropertyInIncorporatedTown, F::cboYesNoPropertyInIncorporatedTown},
                   {&page4.cboCounty, F::cboCounty},
                   {&page4.cboIncorpTown, F::cboIncorpTown}});
}

// An inventory date the location does not hold shows the empty date pattern from now on.
void FillEmptyInventoryDates(clsLocation& L) {
  for (F date : kInventoryDates) {
    // A date that has text stays as it is, and so does a pattern set by an earlier call. The
    // change is made in the stored location, not in a control.
    if (L.Get(date).ToText().empty()) L.Let(date, Value("__/__/____"));
  }
}

// The five one-row grids: the cells, the total computed by the page, and the total back into the
// location.
void ShowOneRowGrids(Program& program, clsLocation& L) {
  frmPage5& page5 = frmPage5::Of(program);
  for (Grid* grid : page5.Grids()) {
    const LocationGrid property = clsLocation::GridNamed(grid->Name());
    // Columns 2 to 9 of row 2 go in first, so that the page's change procedure below finds the
    // full row.
    for (int col = 2; col <= 9; ++col) grid->SetText(col, 2, L.CellText(property, col, 2));
    // Has the page work out the total from the cells just written. The next line reads that total
    // from the grid, so this call has to stay between the two.
    page5.grdTwoRowsChange(*grid, 2, 2);
    // ShowLocation has turned tracking off, so the page does not store the total itself; without
    // this write the location would keep its old one.
    L.LetCell(property, frmPage5::kCols, 2, Value(grid->GetText(frmPage5::kCols, 2)));
  }
}

// frmPage5: livestock, the three descriptions and the three yes/no answers.
void ShowPage5Fields(Program& program, const clsLocation& L) {
  frmPage5& page5 = frmPage5::Of(program);
  ShowControls(L, {{&page5.mskBookValueNonFarmingLivestock, F::mskBookValueNonFarmingLivestock},
                   {&page5.mskMarketValueNonFarmingLivestock, F::mskMarketValueNonFarmingLivestock},
                   {&page5.txtOtherPersonalProperty, F::txtOtherPersonalProperty},
                   {&page5.txtPropertyOwnedByOthersUsedByBusiness, F::txtPropertyOwnedByOthersUsedByBusiness},
                   {&page5.txtPropertyOwnedByBusinessUsedByOthers, F::txtPropertyOwnedByBusinessUsedByOthers},
                   {&page5.cboYesNoReportedInSectionVII, F::cboYesNoReportedInSectionVII},
                   {&page5.cboYesNoOwnFullyDeprecatedPropery, F::cboYesNoOwnFullyDeprecatedPropery},
                   {&page5.cboYesNoDisposedOrTransferedAssets, F::cboYesNoDisposedOrTransferedAssets}});
}

void LoadRates(Program& program, const clsLocation& L) {
  // Any number other than zero counts as a custom rate: 1 and -1 both give true, 0 gives false.
  program.Return().CustomTaxRateInUse = L.Get(F::CustomTaxRate).ToInt16() != 0;
  program.Return().CurrentCountyRate = L.Get(F::CountyRate).ToNumber();
  program.Return().CurrentCityRate = L.Get(F::CityRate).ToNumber();
}

// ---- The location as text ----

class DataText {
 public:
  // Keeps a reference, not a copy, so the location must outlive this object.
  explicit DataText(const clsLocation& L) : L_(L) {}
  DataText& Line(const std::string& text) {
    // The break is added after the text, so an empty string gives a blank line.
    text_ += text + kCrLf;
    return *this;
  }
  DataText& Values(std::initializer_list<const char*> properties) {
    // An empty value still takes up a line, so the values after it do not shift when something is
    // missing.
    for (const char* p : properties) Line(L_.Get(p).ToText());
    return *this;
  }
  // Cells of a grid property, column by column, rows within each column.
  DataText& Cells(const char* grid, int col1, int col2, int row1, int row2) {
    // Both ends of each range are included. The bounds 2, 9, 2, 10 give 8 columns of 9 rows, 72
    // lines, starting with column 2, rows 2 to 10.
    for (int col = col1; col <= col2; ++col) {
      for (int row = row1; row <= row2; ++row) Line(L_.GetCell(grid, col, row).ToText());
    }
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  const clsLocation& L_;
  std::string text_;
};

// For "grdVehicles" and "Start" the line reads **********grdVehicles Start****************.
std::string GridHeading(const std::string& grid, const char* word) {
  return "**********" + grid + " " + word + "****************";
}

// The chain appends in the order written, so moving a call moves its lines. The values carry no
// labels; their position under the headings is what tells them apart.
void AddPage4(DataText& t) {
  t.Line("Page 4 Start")
      .Values({"txtDescribeBGProp1", "txtDescribeBGProp2", "txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2",
               "txtPhysicalPropertyCity", "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode", "chkLocationChange",
               "cboYesNoPropertyInIncorporatedTown", "cboCounty", "cboIncorpTown"})
      .Line(GridHeading("grdOriginalCost", "Start"))
      .Cells("grdOriginalCost", 2, 9, 2, 10)
      .Line(GridHeading("grdOriginalCost", "End"))
      .Line("")
      .Values({"DateOpeningCommercialInventory", "DateClosingCommercialInventory", "DateOpeningManufacturingRandD",
               "DateClosingManufacturingRandD", "DollarAmountOpeningCommercialInventory",
               "DollarAmountClosingCommercialInventory", "DollarAmountAverageCommercialInventory",
               "DollarAmountAverageCostSupplies", "DollarAmountAverageManfacturingRandD",
               "DollarAmountOpeningManfacturingRandD", "DollarAmountClosingManfacturingRandD"})
      .Line("Page 4 end")
      .Line("")
      .Line("");
}

void AddPage5(DataText& t) {
  t.Line("Page 5 start");
  for (const char* grid : {"grdToolsMachinery", "grdVehicles", "grdOtherPersonalProperty",
                           "grdPropertyOwnedByOthersUsedByBusiness", "grdPropertyOwnedByBusinessUsedByOthers"}) {
    // Row 2, columns 2 to 10, gives 9 lines for each grid, read from the stored location and not
    // from the page.
    t.Line(GridHeading(grid, "Start")).Line("").Cells(grid, 2, 10, 2, 2);
  }
  t.Line("")
      .Line("********************************")
      .Values({"mskBookValueNonFarmingLivestock", "mskMarketValueNonFarmingLivestock", "txtOtherPersonalProperty",
               "txtPropertyOwnedByOthersUsedByBusiness", "txtPropertyOwnedByBusinessUsedByOthers",
               "cboYesNoReportedInSectionVII", "cboYesNoOwnFullyDeprecatedPropery",
               "cboYesNoDisposedOrTransferedAssets"});
}

void AddSchedulesAndRates(DataText& t, const clsLocation& L) {
  t.Line("").Line("**Page 5 Schedules ***");
  t.Line("Schedule I - " + L.Get("txtNotePage5I").ToText());
  t.Line("Schedule J - " + L.Get("txtNotePage5J").ToText());
  t.Line("Schedule K - " + L.Get("txtNotePage5K").ToText());
  t.Line("Page BG Property - " + L.Get("txtNoteBGPropertyDescription").ToText());
  t.Line("").Line("**County, city, custom rates***");
  // The rate becomes a number before it becomes text, so the line shows the figure LoadRates would
  // use.
  t.Line(vb::CStr(L.Get("CountyRate").ToNumber()));
  t.Line(vb::CStr(L.Get("CityRate").ToNumber()));
  t.Line(std::to_string(L.Get("CustomTaxRate").ToInt16()));
  t.Line("").Line(" that is all folks");
}

}  // namespace

void ClearLocations(Program& program) {
  // Clearing comes before adding, so the new location is number 1, which the shown index and the
  // menu entry below rely on.
  program.Return().locations().Clear();
  clsLocation location;
  location.SetName("Original Location");
  // Moves the location into the collection; the local variable must not be read after this.
  program.Return().locations().Add(std::move(location));
  program.Return().SetShownLocationIndex(1);
  program.Return().LocationMenuCount = 1;
  program.MainWindow().SetLocationMenuEntry(1, "Original Location", true);
}

// Tracking goes off first, so that the pages' change handlers neither mark the return changed nor
// store back into the location while it is copied, whatever the caller did.
void ShowLocation(Program& program, int index) {
  // A reference into the collection, not a copy: the date pattern and the grid totals written
  // below land in the return's own location.
  clsLocation& L = program.Return().locations()(index);
  program.Return().TrackingEnabled = false;
  ShowAddress(program, L);
  FillEmptyInventoryDates(L);
  ShowOneRowGrids(program, L);
  ShowPage5Fields(program, L);
  LoadRates(program, L);
}

std::string LocationDataText(const clsLocation& location) {
  DataText text(location);
  text.Line(location.Name());
  AddPage4(text);
  AddPage5(text);
  AddSchedulesAndRates(text, location);
  return text.Text();
}

void SeeData(Program& program, const clsLocation& location) {
  ZZZ& window = ZZZ::Of(program);
  // The text is built once, at this call. Later changes to the location do not appear until
  // SeeData runs again.
  window.RichTextBox1.SetText(LocationDataText(location));
  window.Show();
}

}  // namespace varno::individual
