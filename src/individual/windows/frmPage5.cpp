/*
 * Builds the second location page, with five one-row cost grids, the livestock values,
 * descriptions and Yes/No questions. The constructor lays out and wires the page, and the Load
 * event fills the Yes/No lists, the year headers and the rich text. Plain fields are handled
 * through a table, while the five grids share one set of handlers that receive the grid concerned.
 * An edit in a grid marks the return, recomputes that grid's total and, while tracking is on,
 * stores the cell and the total in the shown location under the grid's name.
 */
#include "individual/windows/frmPage5.h"

#include "shell/data_entry.h"
#include "shell/grid_cells.h"
#include "shell/location.h"
#include "shell/page_design.h"
#include "shell/shared_page_procedures.h"
#include "shell/tax_year.h"

namespace varno::individual {

using namespace platform::ui;
using namespace design;

namespace {

constexpr ChangeFamily kStore = ChangeFamily::kMarkAndStore;

// The names must match the strings given to the controls in the header, including the spelling
// "Propery". The Yes/No boxes react to both change and click, so a typed answer and a picked one
// are each handled. The grids have no rows here because ConnectHandlers wires them itself.
constexpr FamilyRow kFamilies[] = {
    {"mskBookValueNonFarmingLivestock", KeyFamily::kDigits, kStore},
    {"mskMarketValueNonFarmingLivestock", KeyFamily::kDigits, kStore},
    {"txtOtherPersonalProperty", KeyFamily::kEnter, kStore},
    {"txtPropertyOwnedByOthersUsedByBusiness", KeyFamily::kEnter, kStore},
    {"txtPropertyOwnedByBusinessUsedByOthers", KeyFamily::kEnter, kStore},
    {"cboYesNoOwnFullyDeprecatedPropery", KeyFamily::kYesNo, kStore, ChangeOn::kChangeAndClick},
    {"cboYesNoReportedInSectionVII", KeyFamily::kYesNo, kStore, ChangeOn::kChangeAndClick},
    {"cboYesNoDisposedOrTransferedAssets", KeyFamily::kYesNo, kStore, ChangeOn::kChangeAndClick},
};

}  // namespace

frmPage5::frmPage5(Program& program) : IndividualPage(program, "frmPage5", "page5", 11345, 21000) {
  Design();
  ConnectHandlers();
  Load.connect([this] { Form_Load(); });
}

// Returns pointers to the page's own members, so they are valid only as long as the page.
// ConnectHandlers and Form_Load both loop over this list; a new grid must be added here and also
// to the places table in Design, which is kept separately.
std::array<Grid*, 5> frmPage5::Grids() {
  return {&grdToolsMachinery, &grdVehicles, &grdOtherPersonalProperty, &grdPropertyOwnedByOthersUsedByBusiness,
          &grdPropertyOwnedByBusinessUsedByOthers};
}

void frmPage5::Design() {
  Caption(Picture1, "Personal Property Tax Return - Due by April 15th", 120, 120, 6000);
  Caption(Picture1, "STATE OF VAREVAVA, DEPARTMENT OF ASSESSMENTS AND TAXATION, TAXPAYER SERVICES DIVISION", 120, 420,
          8000, 480);
  Caption(Picture1,
          program.Deployment.agencyPostalAddress + "  " + program.Deployment.agencyPhoneNumbers + "  " +
              program.Deployment.agencyWebAddress + "  " + program.Deployment.agencyEmailAddress,
          120, 960, 8000, 480);
  DesignFrame(frm1996, "", 9200, 120, 1900, 900);
  lbl1996.SetCaption("1997");
  lbl1996.Move(120, 120, 800, 300);
  Caption(frm1996, "FORM 2", 960, 120, 800);
  Caption(frm1996, "PAGE 5 of 5", 120, 480, 1600);
  Caption(Picture1, "SECTION VII (con't) - ALL ENTITIES COMPLETE", 120, 1560, 6000);
  DesignRichLabel(RichTextBoxPage5ExactLocations, 120, 1860, 11000, 700);
  struct GridPlace {
    Grid* grid;
    const char* caption;
    double top;
  };
  // Each entry gives the top of the caption, and the grid follows 280 units below with a height of
  // 620. For G that means a caption at 3700 and a grid from 3980 to 4600, which leaves the line at
  // 4700 free for H, the livestock values, which have no grid.
  const GridPlace places[] = {
      {&grdToolsMachinery,
       "F.  Tools, machinery, and/or equipment used for manufacturing or research and development:", 2700},
      {&grdVehicles, "G.  Vehicles with interchangeable Registration and/or Unregistered vehicles:", 3700},
      {&grdOtherPersonalProperty, "I.  Other personal property not already identified:", 5500},
      {&grdPropertyOwnedByOthersUsedByBusiness,
       "J.  Property owned by others and used or held by the business as lessee or otherwise:", 6900},
      {&grdPropertyOwnedByBusinessUsedByOthers,
       "K.  Property owned by the business, but used or held by others as lessee or otherwise:", 8300},
  };
  for (const GridPlace& p : places) {
    Caption(Picture1, p.caption, 120, p.top, 11000);
    p.grid->Move(120, p.top + 280, 11000, 620);
    p.grid->SetMaxCols(kCols);
    p.grid->SetMaxRows(kRows);
  }
  Caption(Picture1, "H.  Non-farming livestock:", 120, 4700, 3000);
  Caption(Picture1, "Book Value ($)", 3200, 4700, 1600);
  DesignAmount(mskBookValueNonFarmingLivestock, 4900, 4680, 2000);
  Caption(Picture1, "Market Value ($)", 7000, 4700, 1700);
  DesignAmount(mskMarketValueNonFarmingLivestock, 8800, 4680, 2000);
  for (MaskEdBox* m : {&mskBookValueNonFarmingLivestock, &mskMarketValueNonFarmingLivestock}) m->SetFormat("#,##0");
  // Only I, J and K have a description. Each box starts 50 units below its grid: I's grid ends at
  // 5500 + 280 + 620 = 6400 and its box stands at 6450. Moving a grid in the table above means
  // moving its box here.
  const std::pair<TextBox*, double> descriptions[] = {{&txtOtherPersonalProperty, 6450},
                                                      {&txtPropertyOwnedByOthersUsedByBusiness, 7850},
                                                      {&txtPropertyOwnedByBusinessUsedByOthers, 9250}};
  for (const auto& [box, top] : descriptions) {
    Caption(Picture1, "Describe property identified above:", 120, top + 20, 3200);
    DesignText(*box, 62, 3400, top, 7700);
  }
  Caption(Picture1, "SECTION VIII - ALL BUSINESS ENTITIES COMPLETE", 120, 9800, 6000);
  Caption(Picture1,
          "A.  Does the business own any fully depreciated and/or expensed personal property located in Varevava?", 120,
          10100, 9000, 480);
  DesignCombo(cboYesNoOwnFullyDeprecatedPropery, 9400, 10100, 1100);
  // This question is a rich label because part of it is bold; Form_Load supplies the text.
  DesignRichLabel(RichTextBoxIsPropertyReportedInSectionVII, 120, 10700, 9000, 300);
  DesignCombo(cboYesNoReportedInSectionVII, 9400, 10700, 1100);
  Caption(Picture1,
          "C.  Has the business disposed of any assets, or transferred any assets, in or out of Varevava during the "
          "prior year?",
          120, 11200, 9000, 480);
  DesignCombo(cboYesNoDisposedOrTransferedAssets, 9400, 11200, 1100);
}

void frmPage5::ConnectHandlers() {
  ConnectFamilies(kFamilies);
  // Each lambda captures the pointer g by value. The array returned by Grids() is gone after the
  // loop, but the grids it points to are members and stay.
  for (Grid* g : Grids()) {
    g->Change.connect([this, g](int c, int r) { grdTwoRowsChange(*g, c, r); });
    // The focus family, then the cursor off a label or total cell.
    g->GotFocus.connect([this, g] {
      program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
      // The casts cut the position and height to whole units, dropping any fraction: 2980.7
      // becomes 2980.
      ScrollIntoView(static_cast<double>(static_cast<long>(PagePosition(*g))),
                     static_cast<double>(static_cast<long>(g->Height())));
      // Column 1, the total column and the header row take no entries, so the cursor goes to the
      // first cost cell. This must come before the highlight below, which reads the active cell.
      if (g->ActiveCol() == 1 || g->ActiveCol() == kCols || g->ActiveRow() == 1) g->SetActiveCell(2, 2);
      // On focus there is no cell being left, so (1, 1) stands in for it. IsEntryCell rejects that
      // cell, and only the active one counts as an entry cell.
      grid_cells::HighlightEntryCell(*g, &IsEntryCell, 1, 1, g->ActiveCol(), g->ActiveRow());
    });
    g->LeaveCell.connect([g](int col, int row, int newCol, int newRow, bool&) {
      grid_cells::HighlightEntryCell(*g, &IsEntryCell, col, row, newCol, newRow);
    });
    g->LostFocus.connect([this] { program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff); });
  }
}

void frmPage5::Form_Load() {
  Picture1.SetTop(0);
  for (ComboBox* c :
       {&cboYesNoOwnFullyDeprecatedPropery, &cboYesNoReportedInSectionVII, &cboYesNoDisposedOrTransferedAssets}) {
    FillYesNo(*c);
  }
  RichTextRuns(RichTextBoxPage5ExactLocations, kLabelFont)
      .AlignLeft()
      .Bold("NOTE:")
      .Run(
          " Show the original cost of all personal property owned and used in the State of Varevava, by year of "
          "acquisition. Please round-up any values to the nearest whole dollar amount.  Complete ")
      .Bold("Section VII")
      .Run(" for each location conducting business in Varevava at any time during the taxable year.");
  // This runs with the handlers already connected. The labels all go to row 1, which
  // grdTwoRowsChange ignores, so labelling cannot mark the return as changed.
  for (Grid* g : Grids()) LabelPage5Grid(*g);
  RichTextRuns(RichTextBoxIsPropertyReportedInSectionVII, kLabelFont)
      .AlignLeft()
      .Run("B.  If so, is that property reported in ")
      .Bold("Section VII")
      .Run("?");
}

// The upper bound 9 is the column before the total in kCols, so the two must move together. Being
// static, it can be passed to HighlightEntryCell as a plain function pointer.
bool frmPage5::IsEntryCell(int col, int row) { return row == 2 && col >= 2 && col <= 9; }

void frmPage5::LabelPage5Grid(Grid& grid) {
  // The newest year stands on the left. With kTaxYear at 2025, column 2 gives 2025 + 1 - 2 = 2024
  // and column 8 gives 2018, so column 9 carries on from 2017.
  for (int c = 2; c <= 8; ++c) grid.SetText(c, 1, std::to_string(kTaxYear + 1 - c));
  grid.SetText(9, 1, std::to_string(kTaxYear - 8) + " & Prior");
  grid.SetText(10, 1, "Total Cost");
}

// Serves all five grids. Costs of 100 in column 2 and 40 in column 9 put 140 in (10, 2). The sum
// stops at column 9, so the old total is never added to the new one.
void frmPage5::grdTwoRowsChange(Grid& grid, int col, int row) {
  if (row == 1) return;
  program.MarkReturnChanged();
  const std::int64_t sum = grid.SumValues(2, 2, 9, 2);
  grid_cells::WriteAmount(grid, kCols, 2, sum);
  // Typed zeros also sum to zero, so the cells themselves decide whether the total stays as an
  // amount or is blanked.
  if (sum == 0) shared_page::ClearIfAllCellsInRowEmpty(grid, 2, 2, 9);
  if (!program.Return().TrackingEnabled) return;
  clsLocation& location = program.Return().ShownLocation();
  // The grid's name serves as the key, which keeps the five grids apart in the location although
  // they share this method.
  location.LetCell(grid.Name(), col, row, platform::Value(grid.GetText(col, row)));
  // The total is read back from the grid rather than taken from sum, so a blanked total is stored
  // as blank, not as 0.
  location.LetCell(grid.Name(), kCols, 2, platform::Value(grid.GetText(kCols, 2)));
}

}  // namespace varno::individual
