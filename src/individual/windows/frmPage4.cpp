/*
 * Builds the first location page, ties its fields to the shown location and totals its cost grid.
 * The constructor lays out the controls, connects the handlers and leaves the lists, year labels
 * and rich text to the Load event. Most fields take their key and change handling from one table,
 * while the cost grid and the county and town clicks are wired separately. A grid edit marks the
 * return as changed, rewrites the row total and then the grand total and, while tracking is on,
 * copies the affected cells into the shown location.
 */
#include "individual/windows/frmPage4.h"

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

// Shared by every row below, so an edit to any listed field gets the same treatment: the return is
// marked and the value goes to the shown location.
constexpr ChangeFamily kStore = ChangeFamily::kMarkAndStore;

// Each row names its control by the string given to it in the header, so the two must change
// together, including the spelling "Manfacturing". Values left off the end of a row take the
// FamilyRow defaults. The city, state and ZIP rows also name the caption box that belongs to the
// field. The last string of a mask box row is the control's name without "msk".
constexpr FamilyRow kFamilies[] = {
    {"txtPhysicalPropertyAddress1", KeyFamily::kText, kStore},
    {"txtPhysicalPropertyAddress2", KeyFamily::kText, kStore},
    {"txtDescribeBGProp1", KeyFamily::kText, kStore},
    {"txtDescribeBGProp2", KeyFamily::kText, kStore},
    {"txtPhysicalPropertyCity", KeyFamily::kText, kStore, ChangeOn::kChange, true, "lblPhysicalPropertyCity"},
    {"txtPhysicalPropertyState", KeyFamily::kText, kStore, ChangeOn::kChange, true, "lblPhysicalPropertyState"},
    {"txtPhysicalPropertyZipcode", KeyFamily::kText, kStore, ChangeOn::kChange, true, "lblPhysicalPropertyZipcode"},
    {"cboCounty", KeyFamily::kText, kStore},
    {"cboIncorpTown", KeyFamily::kText, kStore},
    {"cboYesNoPropertyInIncorporatedTown", KeyFamily::kYesNo, kStore, ChangeOn::kClick},
    {"chkLocationChange", KeyFamily::kNone, kStore, ChangeOn::kClick, false},
    {"mskDateOpeningCommercialInventory",
     KeyFamily::kEnter,
     kStore,
     ChangeOn::kChange,
     true,
     {},
     true,
     "DateOpeningCommercialInventory"},
    {"mskDateClosingCommercialInventory",
     KeyFamily::kEnter,
     kStore,
     ChangeOn::kChange,
     true,
     {},
     true,
     "DateClosingCommercialInventory"},
    {"mskDateOpeningManufacturingRandD",
     KeyFamily::kEnter,
     kStore,
     ChangeOn::kChange,
     true,
     {},
     true,
     "DateOpeningManufacturingRandD"},
    {"mskDateClosingManufacturingRandD",
     KeyFamily::kEnter,
     kStore,
     ChangeOn::kChange,
     true,
     {},
     true,
     "DateClosingManufacturingRandD"},
    {"mskDollarAmountOpeningCommercialInventory",
     KeyFamily::kDigits,
     kStore,
     ChangeOn::kChange,
     true,
     {},
     false,
     "DollarAmountOpeningCommercialInventory"},
    {"mskDollarAmountClosingCommercialInventory",
     KeyFamily::kDigits,
     kStore,
     ChangeOn::kChange,
     true,
     {},
     false,
     "DollarAmountClosingCommercialInventory"},
    {"mskDollarAmountAverageCommercialInventory",
     KeyFamily::kDigits,
     kStore,
     ChangeOn::kChange,
     true,
     {},
     false,
     "DollarAmountAverageCommercialInventory"},
    {"mskDollarAmountAverageCostSupplies",
     KeyFamily::kDigits,
     kStore,
     ChangeOn::kChange,
     true,
     {},
     false,
     "DollarAmountAverageCostSupplies"},
    {"mskDollarAmountOpeningManfacturingRandD",
     KeyFamily::kDigits,
     kStore,
     ChangeOn::kChange,
     true,
     {},
     false,
     "DollarAmountOpeningManfacturingRandD"},
    {"mskDollarAmountClosingManfacturingRandD",
     KeyFamily::kDigits,
     kStore,
     ChangeOn::kChange,
     true,
     {},
     false,
     "DollarAmountClosingManfacturingRandD"},
    {"mskDollarAmountAverageManfacturingRandD",
     KeyFamily::kDigits,
     kStore,
     ChangeOn::kChange,
     true,
     {},
     false,
     "DollarAmountAverageManfacturingRandD"},
};

}  // namespace

// Design runs before ConnectHandlers, so the headings and captions it writes reach none of the
// handlers connected there. Form_Load is connected last and runs only when the window loads, after
// the whole page is in place.
frmPage4::frmPage4(Program& program) : IndividualPage(program, "frmPage4", "page4", 9285, 21000) {
  Design();
  ConnectHandlers();
  Load.connect([this] { Form_Load(); });
}

void frmPage4::Design() {
  Caption(Picture1, "Personal Property Tax Return - Due by April 15th", 120, 120, 6000);
  Caption(Picture1, "STATE OF VAREVAVA, DEPARTMENT OF ASSESSMENTS AND TAXATION, TAXPAYER SERVICES DIVISION", 120, 420,
          7000, 480);
  Caption(Picture1,
          program.Deployment.agencyPostalAddress + "  " + program.Deployment.agencyPhoneNumbers + "  " +
              program.Deployment.agencyWebAddress + "  " + program.Deployment.agencyEmailAddress,
          120, 960, 7000, 480);
  DesignFrame(frm1996, "", 7200, 120, 1900, 900);
  // Controls inside a frame are placed from the frame's own corner: this label stands 120 units
  // into a frame that itself starts at 7200.
  lbl1996.SetCaption("1997");
  lbl1996.Move(120, 120, 800, 300);
  Caption(frm1996, "FORM 2", 960, 120, 800);
  Caption(frm1996, "PAGE 4 of 5", 120, 480, 1600);
  Caption(Picture1, "SECTION VII - ALL ENTITIES COMPLETE", 120, 1560, 6000);
  DesignRichLabel(RichTextBoxPage4ExactLocations, 120, 1860, 9000, 1200);
  DesignRichLabel(RichTextBoxActualLocation, 120, 3120, 9000, 300);
  DesignText(txtPhysicalPropertyAddress1, 62, 120, 3480, 7000);
  DesignText(txtPhysicalPropertyAddress2, 62, 120, 3820, 7000);
  DesignText(txtPhysicalPropertyCity, 30, 120, 4160, 3400);
  DesignText(txtPhysicalPropertyState, 13, 3620, 4160, 1600);
  DesignText(txtPhysicalPropertyZipcode, 10, 5320, 4160, 1600);
  // The three caption boxes repeat the left edge and width of the fields above them and sit 290
  // units lower (4160 to 4450). Move or resize a field and its caption box together.
  DesignCaptionBox(lblPhysicalPropertyCity, "City", 120, 4450, 3400);
  DesignCaptionBox(lblPhysicalPropertyState, "State", 3620, 4450, 1600);
  DesignCaptionBox(lblPhysicalPropertyZipcode, "Zip Code", 5320, 4450, 1600);
  DesignCheck(chkLocationChange, "", 120, 4860, 300, kPageGrey);
  DesignRichLabel(RichTextBoxChangeOfLocation, 480, 4860, 5000, 300);
  Caption(Picture1, "A.  Is the personal property located inside the limits of an incorporated town?", 120, 5280, 7200,
          255);
  DesignCombo(cboYesNoPropertyInIncorporatedTown, 7400, 5260, 1100);
  Caption(Picture1, "County:", 120, 5700, 900);
  DesignCombo(cboCounty, 1080, 5680, 3000);
  Caption(Picture1, "Incorporated Town:", 4200, 5700, 1700);
  DesignCombo(cboIncorpTown, 5950, 5680, 3000);
  // Row 1 holds the headings, rows 2 to 9 the years and row 10 the grand total. Column 1 holds the
  // year, columns 2 to 8 the categories A to G and column 9 the row total. Form_Load and
  // grdOriginalCost_Change use these positions as plain numbers, so a change of shape must be made
  // in all three places.
  Grid& g = grdOriginalCost;
  g.Move(120, 6200, 9000, 3400);
  g.SetMaxCols(9);
  g.SetMaxRows(10);
  const char* headings[] = {"Year Aquired", "A", "B", "C", "D", "E", "F", "G", "Total Cost"};
  // Grid columns count from 1 and the array from 0, so column 2 takes headings[1], "A", and column
  // 9 takes headings[8], "Total Cost".
  for (int c = 1; c <= 9; ++c) g.SetText(c, 1, headings[c - 1]);
  g.SetText(8, 10, "Total:");
  Caption(Picture1, "Describe property identified in B - G above:", 120, 9760, 4000);
  DesignButton(cmdFrmNoteBGPropertyDescription, "Click Button to Enter Additional B-G Information ", 4200, 9700, 4900);
  DesignText(txtDescribeBGProp1, 70, 120, 10160, 9000);
  DesignText(txtDescribeBGProp2, 100, 120, 10500, 9000);
  // The two arrays are paired by index, so their order must match: opening then closing,
  // commercial first. For i = 2 the opening manufacturing date and its amount both land at 11000 +
  // 400 * 2 = 11800, side by side.
  MaskEdBox* dates[] = {&mskDateOpeningCommercialInventory, &mskDateClosingCommercialInventory,
                        &mskDateOpeningManufacturingRandD, &mskDateClosingManufacturingRandD};
  MaskEdBox* amounts[] = {&mskDollarAmountOpeningCommercialInventory, &mskDollarAmountClosingCommercialInventory,
                          &mskDollarAmountOpeningManfacturingRandD, &mskDollarAmountClosingManfacturingRandD};
  for (int i = 0; i < 4; ++i) {
    DesignDate(*dates[i], 120, 11000 + 400.0 * i);
    DesignAmount(*amounts[i], 1800, 11000 + 400.0 * i, 2200);
  }
  DesignAmount(mskDollarAmountAverageCommercialInventory, 120, 12700, 2200);
  DesignAmount(mskDollarAmountAverageCostSupplies, 2500, 12700, 2200);
  DesignAmount(mskDollarAmountAverageManfacturingRandD, 4900, 12700, 2200);
  // The format groups thousands and shows no decimals, so 1234567 reads 1,234,567 and zero reads
  // 0.
  for (MaskEdBox* m : amounts) m->SetFormat("#,##0");
  for (MaskEdBox* m : {&mskDollarAmountAverageCommercialInventory, &mskDollarAmountAverageCostSupplies,
                       &mskDollarAmountAverageManfacturingRandD}) {
    m->SetFormat("#,##0");
  }
}

void frmPage4::ConnectHandlers() {
  ConnectFamilies(kFamilies);
  grdOriginalCost.Change.connect([this](int c, int r) { grdOriginalCost_Change(c, r); });
  // Both click handlers take a copy of this lambda, because the local one ends with this method
  // while the handlers live on. It gives their fields the same mark-and-store step as the table
  // rows.
  auto store = [this](Control& field) { shared_page::MarkAndStore(program, field); };
  // The county handler also receives the town list, as the choice of county concerns both boxes.
  // The town handler needs only its own.
  cboCounty.Click.connect([this, store] { shared_page::CountyClick(program, cboCounty, cboIncorpTown, store); });
  cboIncorpTown.Click.connect([this, store] { shared_page::TownClick(program, cboIncorpTown, store); });
}

void frmPage4::Form_Load() {
  Picture1.SetTop(0);
  // Years run downwards from the one before the tax year. With kTaxYear at 2025, row 2 reads 2024,
  // row 8 reads 2018 and row 9 gathers the rest as "2017 & prior".
  for (int r = 2; r <= 8; ++r) grdOriginalCost.SetText(1, r, std::to_string(kTaxYear - (r - 1)));
  grdOriginalCost.SetText(1, 9, std::to_string(kTaxYear - 8) + " & prior");
  FillYesNo(cboYesNoPropertyInIncorporatedTown);
  // Unlike the Yes/No box, these two lists are left empty by the load, so no town or county can be
  // picked until they are filled elsewhere.
  cboIncorpTown.Clear();
  cboCounty.Clear();
  // The sentence is built in runs because only the word "location" is underlined. The blank before
  // it belongs to the preceding run.
  RichTextRuns(RichTextBoxChangeOfLocation, kLabelFont)
      .AlignLeft()
      .Bold("Check here if this is a change of ")
      .Run("location", {.bold = true, .underline = true})
      .Bold(".");
  RichTextRuns(RichTextBoxActualLocation, kLabelFont)
      .AlignLeft()
      .Bold("Please provide the actual, physical location of all personal property (address)");
  RichTextRuns(RichTextBoxPage4ExactLocations, kLabelFont)
      .AlignLeft()
      .Bold("NOTE:")
      .Run(
          " Show the exact physical location(s) of all personal property owned and used in the State of Varevava, "
          "including county, town , and street address (PO Boxes are not acceptable.) Doing this will assure proper "
          "distribution of assessments. If property is located in two or more jurisdictions, provide a break-down "
          "for each location by completing additional copies of ")
      .Bold("Section VII.")
      .Run(" For 5 or more locations, please provide the information per location in an electronic format (")
      .Run("see", {.underline = true})
      .Run(" instructions.)\r\n");
}

// Works on one row at a time, then on the total column. With 100 in column 2 and 250 in column 5
// of row 3, cell (9, 3) becomes 350; if row 2 already totals 50 and the other rows are empty, (9,
// 10) becomes 400.
void frmPage4::grdOriginalCost_Change(int col, int row) {
  // Heading cells carry no amounts, so a change there must neither mark the return nor start a
  // sum.
  if (row == 1) return;
  program.MarkReturnChanged();
  Grid& g = grdOriginalCost;
  grid_cells::WriteAmount(g, 9, row, g.SumValues(2, row, 8, row));
  // A zero sum can mean typed zeros or no entries at all. The row's cells settle it, and the total
  // is blanked only when they are empty. Column 9 lies outside the summed range, so the total just
  // written does not affect this test.
  if (g.SumValues(2, row, 8, row) == 0) DataEntry::ClearTotalIfRowEmpty(g, row, 2, 8);
  // This adds up the row totals, not the entries, so it must follow the update of column 9 above.
  grid_cells::WriteAmount(g, 9, 10, g.SumValues(9, 2, 9, 9));
  // Marking and totals happen in any case; only the copy into the location depends on tracking.
  if (!program.Return().TrackingEnabled) return;
  clsLocation& location = program.Return().ShownLocation();
  // An edit at (3, 5) stores (3, 5), (9, 5) and (9, 10). The texts are read back from the grid
  // after the totals are written, so a blanked total is stored as blank.
  for (auto [c, r] : {std::pair{col, row}, std::pair{9, row}, std::pair{9, 10}}) {
    location.LetCell("grdOriginalCost", c, r, platform::Value(g.GetText(c, r)));
  }
}

}  // namespace varno::individual
