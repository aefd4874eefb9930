/*
 * Lays out and runs one page of a business tax return: an address block, a grid of original cost
 * by year and class, and inventory amounts. The constructor places the controls, connects their
 * events and leaves the lists and starting values to Form_Load. An edit in a plain field goes to
 * StoreField, which turns the control's name into a property of the shown location. An edit in the
 * grid goes to grdOriginalCost_Change, which recomputes the totals before it writes cells to the
 * same location. Focus handlers scroll a field into view by adding the Tops of the frames it is
 * nested in.
 */
#include "corporate/windows/frmPage3.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "corporate/windows/design.h"
#include "corporate/windows/frmPage4.h"
#include "corporate/windows/grid_cells.h"
#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/shared_page_procedures.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
namespace vb = platform::vb;
namespace lg = location_grid;
namespace cells = grid_cells;
using design::kLabelFont;
using design::RichTextRuns;

namespace {

// Grid positions count from 1, column before row. Column 1 holds the year labels, 2 to 8 the
// classes A to G and 9 the row totals; row 1 holds the headings, 2 to 9 the years and 10 the
// column totals.
constexpr int kGridCols = 9;
constexpr int kGridRows = 10;
constexpr int kTotalCol = 9;
constexpr int kTotalRow = 10;
// Where the grid scrolls the page when it lies outside the visible part.
constexpr int kGridScrollPosition = 5145;

// The page's own control looks: a label one line high, and boxes 300 twips high.
void PlaceLabel(Label& l, const char* caption, double left, double top, double width) {
  l.SetCaption(caption);
  l.Move(left, top, width, 255);
}
void PlaceText(TextBox& t, int maxLength, double left, double top, double width) {
  t.SetMaxLength(maxLength);
  t.Move(left, top, width, 300);
}
// The disabled box that names the City, State or Zip Code field beside it.
void PlaceCaptionBox(TextBox& t, const char* caption, double left, double top, double width) {
  t.SetText(caption);
  t.SetEnabled(false);
  t.SetTabStop(false);
  t.Move(left, top, width, 300);
}
// The format groups thousands and shows no decimals, so 1234567 appears as 1,234,567.
void PlaceAmount(MaskEdBox& m, double left, double top) {
  m.SetFormat("#,##0");
  m.SetMaxLength(64);
  m.Move(left, top, 2000, 300);
}
// The mask takes digits only and keeps the slashes in place; each digit not yet typed shows as an
// underscore.
void PlaceDate(MaskEdBox& m, double left, double top) {
  m.SetMask("##/##/####");
  m.SetPromptChar("_");
  m.Move(left, top, 1300, 300);
}

// The families connect the focus and the keys of a saved field; its change is connected by the
// page to StoreField, which maps the control to its location property.
FieldOptions Stored(Control* frame, Control* companion = nullptr) {
  FieldOptions o;
  o.frame = frame;
  o.companion = companion;
  o.change = ChangeStyle::kNone;
  return o;
}

}  // namespace

frmPage3::frmPage3(Program& program) : PageWindow(program, "frmPage3", "page3", 13000, 21000, false) {
  // The layout comes before the handlers are connected, so no text set by Design can reach
  // StoreField or the grid's change routine and count as an edit.
  Design();
  ConnectHandlers();
  // The instruction texts are display only: locked and out of the tab order.
  for (RichTextBox* r : {&RichTextBoxPage4ExactLocations, &RichTextBoxActualLocation, &RichTextBoxChangeOfLocation,
                         &RichTextBoxPage3BGPropertyHeader, &RichTextBoxPage3InventoryAmounts}) {
    r->SetLocked(true);
    r->SetTabStop(false);
  }
  // The constructor only registers Form_Load; the county list and the zero totals are not there
  // until the Load event fires.
  Load.connect([this] { Form_Load(); });
}

// ---- Design values (twips inside the container; hidden controls lie below the page) ----

void frmPage3::Design() {
  DesignHeading();
  DesignAddressBlock();
  DesignIncorporatedTownQuestion();
  DesignOriginalCostGrid();
  DesignDescriptionAndInventories();
  DesignHiddenInventories();
  Frame1.Move(120, 20400, 12700, 500);
  Frame1.SetCaption("Dead Fields");
  Frame1.SetVisible(false);
  PlaceLabel(Label7,
             "1. Please provide the original cost by year of acquisition for any furniture, fixtures, tool, machinery "
             "and/or equipment not used for manufacturing or research and development :",
             120, 120, 12400);
}

void frmPage3::DesignHeading() {
  Frame9.Move(120, 120, 12700, 2500);
  PlaceLabel(Label2, "Department ID #", 120, 240, 1800);
  PlaceLabel(lblDepartmentIDNumberPage2, "Enter Department ID on AR Page 1", 2000, 240, 4000);
  PlaceLabel(Label14, "SECTION VII - ALL BUSINESS ENTITIES COMPLETE", 120, 600, 8000);
  PlaceLabel(Label1, "A. PROVIDE THE ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY IN VAREVAVA.", 120, 900, 12000);
  RichTextBoxPage4ExactLocations.Move(120, 1200, 12400, 1200);

  Frame2.Move(10200, 2700, 2600, 900);
  PlaceLabel(Label5, "FORM 1", 120, 120, 1000);
  PlaceLabel(lbl1996, "1997", 1200, 120, 800);
  PlaceLabel(Label10, "Due: April 15th 2025", 120, 480, 2400);
}

void frmPage3::DesignAddressBlock() {
  // Positions below are relative to Frame8. The text rows start 360 twips apart (560, 920, 1280),
  // which leaves a gap of 60 between boxes 300 high.
  Frame8.Move(120, 3700, 12700, 3000);
  RichTextBoxActualLocation.Move(120, 200, 12400, 300);
  PlaceText(txtPhysicalPropertyAddress1, 62, 120, 560, 7000);
  PlaceText(txtPhysicalPropertyAddress2, 62, 120, 920, 7000);
  PlaceCaptionBox(lblPhysicalPropertyCity, "City", 120, 1280, 900);
  PlaceText(txtPhysicalPropertyCity, 30, 1080, 1280, 3000);
  PlaceCaptionBox(lblPhysicalPropertyState, "State", 4200, 1280, 700);
  PlaceText(txtPhysicalPropertyState, 13, 4950, 1280, 1500);
  PlaceCaptionBox(lblPhysicalPropertyZipcode, "Zip Code", 6600, 1280, 1000);
  PlaceText(txtPhysicalPropertyZipcode, 10, 7650, 1280, 1400);
  chkLocationChange.SetCaption("");
  chkLocationChange.Move(120, 1760, 300, 300);
  RichTextBoxChangeOfLocation.Move(480, 1760, 5000, 300);
  lblCounty.SetCaption("County:");
  lblCounty.Move(120, 2300, 900, 300);
  lblIncorpTown.SetCaption("Incorporated Town:");
  lblIncorpTown.Move(4800, 2300, 1700, 300);
  // This combo style accepts typed text as well as a pick from the list, which is why both boxes
  // need a Change and a Click handler.
  for (auto [box, left] : {std::pair{&cboCounty, 1080.0}, std::pair{&cboIncorpTown, 6550.0}}) {
    box->SetStyle(vbComboDropdown);
    box->Move(left, 2300, 3500, 315);
  }
}

void frmPage3::DesignIncorporatedTownQuestion() {
  PlaceLabel(lblPropertyInIncorporatedTown,
             "A.  Is the personal property located inside the limits of an incorporated town?", 120, 20000, 7000);
  PlaceLabel(lblYesOrNo, "(Yes or No)", 7200, 20000, 1000);
  cboYesNoPropertyInIncorporatedTown.Move(8300, 20000, 900, 315);
  // The question is hidden, yet it stays a working field: Form_Load fills its list, its events are
  // connected and its name is among the saved controls. Removing it would also mean removing it
  // from those places.
  for (Control* c : std::initializer_list<Control*>{&lblPropertyInIncorporatedTown, &lblYesOrNo,
                                                    &cboYesNoPropertyInIncorporatedTown}) {
    c->SetVisible(false);
  }
  cboYesNoPropertyInIncorporatedTown.SetEnabled(false);
}

void frmPage3::DesignOriginalCostGrid() {
  // Question 1: 9 columns x 10 rows, headings hidden.
  Frame3.Move(120, 6900, 12700, 9300);
  RichTextBoxPage3BGPropertyHeader.Move(120, 240, 12400, 600);
  Grid& g = grdOriginalCost;
  g.Move(120, 900, 12400, 3300);
  g.SetMaxCols(kGridCols);
  g.SetMaxRows(kGridRows);
  // The grid's own headers are off because row 1 and column 1 are ordinary cells used as headings.
  // Data therefore starts at cell (2, 2).
  g.SetDisplayRowHeaders(false);
  g.SetDisplayColHeaders(false);
  g.SetNumberCells(2, 2, kTotalCol, kTotalRow, lg::AmountCells());
  // One heading is needed for each of the kGridCols columns. The loop reads headings[c - 1] up to
  // column 9, so a shorter list would be read past its end.
  const char* headings[] = {"Year Aquired", "A", "B", "C", "D", "E", "F", "G", "Total Cost"};
  for (int c = 1; c <= kGridCols; ++c) g.SetText(c, 1, headings[c - 1]);
  for (int c = 1; c <= kGridCols; ++c) g.SetColWidth(c, 12);
  // Headings and year labels are locked; the totals are grey but take typing, which the change
  // routine then replaces by the computed total.
  cells::StyleBlock(g, 1, 1, kGridCols, 1, kPageGrey, true);
  cells::StyleBlock(g, 1, 1, 1, kGridRows, kPageGrey, true);
  // The last argument leaves the total cells unlocked, unlike the two blocks above.
  cells::StyleBlock(g, kTotalCol, 2, kTotalCol, kGridRows, kPageGrey, false);
  cells::StyleBlock(g, 2, kTotalRow, kGridCols, kTotalRow, kPageGrey, false);
}

void frmPage3::DesignDescriptionAndInventories() {
  // The B-G description under the grid, then questions 2 to 4 in Frame7, each in its own frame.
  cmdFrmNoteBGPropertyDescription.SetCaption("Click Button to Enter Additional B-G Information ");
  cmdFrmNoteBGPropertyDescription.Move(120, 4350, 4000, 400);
  PlaceText(txtDescribeBGProp1, 70, 4250, 4400, 8200);
  PlaceText(txtDescribeBGProp2, 100, 120, 4850, 12400);
  PlaceText(txtDescribeBGProp3, 100, 120, 5250, 12400);
  // Frame7 stands inside Frame3, and Frame4, Frame5 and Frame6 stand inside Frame7. The focus
  // handlers rely on this nesting: the average inventory box lies at 6900 + 5750 + 200 + 1000 =
  // 13850 on the page.
  Frame7.Move(120, 5750, 12400, 3400);
  Frame4.Move(120, 200, 12100, 1400);
  RichTextBoxPage3InventoryAmounts.Move(120, 200, 11800, 700);
  PlaceLabel(Label6, "Average Monthly Inventory $", 120, 1000, 3000);
  PlaceAmount(mskDollarAmountAverageCommercialInventory, 3200, 1000);
  Frame5.Move(120, 1700, 12100, 700);
  PlaceLabel(lblSupplies, "3. Supplies / Average Cost $", 120, 240, 3000);
  PlaceAmount(mskDollarAmountAverageCostSupplies, 3200, 240);
  Frame6.Move(120, 2500, 12100, 800);
  // The doubled ampersand displays as one; a single ampersand in a caption would mark the next
  // character as an access key.
  PlaceLabel(lblManufacturing, "4. Manufacturing / Research & Development (R&&D) Avg. Monthly Inventory $", 120, 240,
             7500);
  PlaceAmount(mskDollarAmountAverageManfacturingRandD, 7700, 240);
}

void frmPage3::DesignHiddenInventories() {
  // Opening and closing commercial inventories in Frame10; those of manufacturing / R&D alone.
  Frame10.Move(120, 20000, 12700, 900);
  // Hiding the frame hides the boxes in it. The manufacturing boxes have no hidden frame around
  // them, so the loop at the end hides them one by one.
  Frame10.SetVisible(false);
  PlaceLabel(lblOpeningInventoryDate, "Opening Inventory Date", 120, 120, 2000);
  PlaceDate(mskDateOpeningCommercialInventory, 2200, 120);
  PlaceLabel(lblOpeningAmount, "Amount $", 3600, 120, 900);
  PlaceAmount(mskDollarAmountOpeningCommercialInventory, 4600, 120);
  PlaceLabel(lblClosingInventoryDate, "Closing Inventory Date", 120, 480, 2000);
  PlaceDate(mskDateClosingCommercialInventory, 2200, 480);
  PlaceLabel(lblClosingAmount, "Amount $", 3600, 480, 900);
  PlaceAmount(mskDollarAmountClosingCommercialInventory, 4600, 480);
  PlaceDate(mskDateOpeningManufacturingRandD, 120, 20100);
  PlaceDate(mskDateClosingManufacturingRandD, 1500, 20100);
  PlaceAmount(mskDollarAmountOpeningManfacturingRandD, 2900, 20100);
  PlaceAmount(mskDollarAmountClosingManfacturingRandD, 5000, 20100);
  for (MaskEdBox* box : {&mskDateOpeningManufacturingRandD, &mskDateClosingManufacturingRandD,
                         &mskDollarAmountOpeningManfacturingRandD, &mskDollarAmountClosingManfacturingRandD}) {
    box->SetVisible(false);
  }
}

// ---- Handlers ----

void frmPage3::ConnectHandlers() {
  ConnectAddressFields();
  ConnectCountyAndTown();
  ConnectInventoryAmounts();
  ConnectOriginalCostGrid();
}

// Connects an event of a field to StoreField. The handler keeps a reference to the field, so the
// field must live as long as the event can fire. The field's name must also be listed in one of
// the two property tables, or LocationProperty finds nothing for it.
void frmPage3::StoreOn(Control& field, Event<>& event) {
  event.connect([this, &field] { StoreField(field); });
}

void frmPage3::ConnectAddressFields() {
  // One row per text box: the box, the frame it stands in, and the disabled caption box beside it,
  // or null where there is none. The caption is handed on as the companion of the field.
  struct Field {
    TextBox& box;
    Frame& frame;
    TextBox* caption;
  };
  const Field fields[] = {
      {txtPhysicalPropertyAddress1, Frame8, nullptr},
      {txtPhysicalPropertyAddress2, Frame8, nullptr},
      {txtPhysicalPropertyCity, Frame8, &lblPhysicalPropertyCity},
      {txtPhysicalPropertyState, Frame8, &lblPhysicalPropertyState},
      {txtPhysicalPropertyZipcode, Frame8, &lblPhysicalPropertyZipcode},
      {txtDescribeBGProp1, Frame3, nullptr},
      {txtDescribeBGProp2, Frame3, nullptr},
      {txtDescribeBGProp3, Frame3, nullptr},
  };
  for (const Field& f : fields) {
    UseTextBox(f.box, Stored(&f.frame, f.caption));
    StoreOn(f.box, f.box.Change);
  }

  // The change-of-location box: Enter moves on; no "x" ticking on this page.
  FieldOptions locationChange = Stored(&Frame8);
  locationChange.keyFilter = PassEveryKey;
  UseCheckBox(chkLocationChange, locationChange);
  // A check box has no typed text, so the click is the event that stores it.
  StoreOn(chkLocationChange, chkLocationChange.Click);
}

void frmPage3::ConnectCountyAndTown() {
  // Typing stores; a pick runs the cascade.
  for (ComboBox* box : {&cboCounty, &cboIncorpTown}) {
    FieldOptions place = Stored(&Frame8);
    place.keyFilter = DoubleQuoteFilter();
    UseCombo(*box, place);
    StoreOn(*box, box->Change);
  }
  // The two Click handlers go through the shared page procedures rather than straight to
  // StoreField, because picking a county also affects the town box.
  cboCounty.Click.connect([this] { cboCounty_Click(); });
  cboIncorpTown.Click.connect([this] { cboIncorpTown_Click(); });

  UseYesNoCombo(cboYesNoPropertyInIncorporatedTown, Stored(nullptr));
  // Both events store here, since a pick raises Click and typed text raises Change. No other field
  // depends on the answer, so no further routine is run.
  StoreOn(cboYesNoPropertyInIncorporatedTown, cboYesNoPropertyInIncorporatedTown.Click);
  StoreOn(cboYesNoPropertyInIncorporatedTown, cboYesNoPropertyInIncorporatedTown.Change);
}

void frmPage3::ConnectInventoryAmounts() {
  // Questions 2 to 4: scrolled by the Tops of their three frames.
  for (auto [box, inner] : {std::pair{&mskDollarAmountAverageCommercialInventory, &Frame4},
                            std::pair{&mskDollarAmountAverageCostSupplies, &Frame5},
                            std::pair{&mskDollarAmountAverageManfacturingRandD, &Frame6}}) {
    // This must come before the GotFocus.replace calls below: it connects the family's own focus
    // handler, which the page then swaps for its own scrolling.
    UseAmountBox(*box, Stored(nullptr));
    StoreOn(*box, box->Change);
    if (box == &mskDollarAmountAverageCommercialInventory) {
      // The captures copy the two pointers, because the loop variables are gone by the time the
      // box gets the focus. The Tops are read at that moment and not now, so a frame moved later
      // is still followed. With the design values the offset is 200 + 5750 + 6900 = 12850.
      box->GotFocus.replace([this, box = box, inner = inner] {
        program.entry().OffScreenScrollActiveControl(*box, inner->Top() + Frame7.Top() + Frame3.Top(), *this);
      });
    } else {
      box->GotFocus.replace([this, box = box, inner = inner] {
        program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
        // This call takes the full position on the page, the box's own Top included. For the
        // supplies box that is 6900 + 1700 + 5750 + 240 = 14590, with a height of 300.
        ScrollIntoView(Frame3.Top() + inner->Top() + Frame7.Top() + box->Top(), box->Height());
      });
    }
  }
  // The hidden opening and closing inventories: no frame added.
  for (MaskEdBox* box : {&mskDollarAmountOpeningCommercialInventory, &mskDollarAmountClosingCommercialInventory,
                         &mskDollarAmountOpeningManfacturingRandD, &mskDollarAmountClosingManfacturingRandD}) {
    UseAmountBox(*box, Stored(nullptr));
    StoreOn(*box, box->Change);
  }
  for (MaskEdBox* box : {&mskDateOpeningCommercialInventory, &mskDateClosingCommercialInventory,
                         &mskDateOpeningManufacturingRandD, &mskDateClosingManufacturingRandD}) {
    UseMaskedBox(*box, Stored(nullptr));
    StoreOn(*box, box->Change);
  }
  // Must stay last. It replaces the focus handlers of four boxes that the two loops above have
  // just set up; called earlier, it would have the family handlers connected after its own.
  ConnectOlderInventoryBlock();
}

void frmPage3::ConnectOlderInventoryBlock() {
  // The commercial-inventory block of Frame10 scrolls as if it stood in the average inventory's
  // frame: the Tops of Frame4, Frame7 and Frame3 are added.
  for (MaskEdBox* box : {&mskDateOpeningCommercialInventory, &mskDateClosingCommercialInventory,
                         &mskDollarAmountOpeningCommercialInventory, &mskDollarAmountClosingCommercialInventory}) {
    box->GotFocus.replace([this, box] {
      program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
      // Gives 200 + 5750 + 6900 = 12850 with the design values. The boxes' own Tops are not part
      // of the offset, as the box itself is passed along.
      const double offset = vb::Round(Frame4.Top() + Frame7.Top() + Frame3.Top());
      program.entry().OffScreenScrollActiveControl(*box, offset, *this);
    });
  }
}

void frmPage3::ConnectOriginalCostGrid() {
  // The grid has its own set of handlers in place of a field family, because one edit changes
  // several cells and each is stored by column and row.
  grdOriginalCost.Change.connect([this](int col, int row) { grdOriginalCost_Change(col, row); });
  grdOriginalCost.GotFocus.connect([this] { grdOriginalCost_GotFocus(); });
  grdOriginalCost.LeaveCell.connect([this](int col, int row, int newCol, int newRow, bool&) {
    grdOriginalCost_LeaveCell(col, row, newCol, newRow);
  });
  grdOriginalCost.KeyDown.connect([this](int& keyCode, int shift) { grdOriginalCost_KeyDown(keyCode, shift); });
  grdOriginalCost.KeyPress.connect([this](int& keyAscii) { grdOriginalCost_KeyPress(keyAscii); });
  grdOriginalCost.KeyUp.connect([this](int& keyCode, int shift) { grdOriginalCost_KeyUp(keyCode, shift); });
  cmdFrmNoteBGPropertyDescription.Click.connect([this] { cmdFrmNoteBGPropertyDescription_Click(); });
}

void frmPage3::Form_Load() {
  FillInstructionTexts();
  Picture1.SetTop(0);
  // Rows 2 to 8 count back one year each from the year before the tax year. With a tax year of
  // 2025, row 2 reads 2024 and row 8 reads 2018; row 9 then gathers 2017 and everything older.
  for (int r = 2; r <= 8; ++r) grdOriginalCost.SetText(1, r, std::to_string(kTaxYear - (r - 1)));
  grdOriginalCost.SetText(1, 9, std::to_string(kTaxYear - 8) + " & prior");
  grdOriginalCost.SetText(1, 10, "Totals");
  design::FillYesNo(cboYesNoPropertyInIncorporatedTown);
  // Both lists are emptied first, so a second load does not add the counties twice. No towns are
  // added here, since they depend on the county.
  cboIncorpTown.Clear();
  cboCounty.Clear();
  for (const std::string& county : program.TaxRateTable.Counties()) cboCounty.AddItem(county);
  // The two loops zero the total row and the total column and leave the entry cells untouched. The
  // corner cell (9, 10) is set by both.
  for (int c = 2; c <= kTotalCol; ++c) grdOriginalCost.SetText(c, kTotalRow, "0");
  for (int r = 2; r <= kTotalRow; ++r) grdOriginalCost.SetText(kTotalCol, r, "0");
}

// Each chain adds its runs in reading order. The spaces between differently styled runs belong to
// the strings themselves, so trimming a string would join two words.
void frmPage3::FillInstructionTexts() {
  RichTextRuns(RichTextBoxPage3BGPropertyHeader, kLabelFont)
      .AlignLeft()
      .Bold(
          "1. Please provide the original cost by year of acquisition for any furniture, fixtures, tool, "
          "machinery and/orequipment not used for manufacturing or research and development : ");
  RichTextRuns(RichTextBoxPage3InventoryAmounts, kLabelFont)
      .AlignLeft()
      .Bold(
          "2. Commercial Inventory - Furnish amounts from your most recent Varevava Income Tax Return. **Note : "
          "Businesses that need a Traders\u2019 License (Retail sales) must report commercial inventory here.**");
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
      .Run(
          "Show the exact physical location(s) of all personal property owned and used in the State of Varevava, "
          "including county, city or town, and street address")
      .Bold(" (PO Boxes are not acceptable). ")
      .Run(
          " This ensures proper distribution of assessments. If property is located in two or more "
          "jurisdictions, provide a breakdown for each location by completing additional copies of Section VII "
          "(Pages 4 and 5 of Form 1). For 5 or more locations, please include the information per location in "
          "an electronic format (see Form 1 Instructions).");
}

namespace {

// The saved controls that store under their own name.
constexpr const char* kSameNameProperties[] = {"txtPhysicalPropertyAddress1",
                                               "txtPhysicalPropertyAddress2",
                                               "txtPhysicalPropertyCity",
                                               "txtPhysicalPropertyState",
                                               "txtPhysicalPropertyZipcode",
                                               "chkLocationChange",
                                               "cboCounty",
                                               "cboIncorpTown",
                                               "txtDescribeBGProp1",
                                               "txtDescribeBGProp2",
                                               "txtDescribeBGProp3",
                                               "cboYesNoPropertyInIncorporatedTown",
                                               "grdOriginalCost"};

// The amount and date boxes, which store under their name without "msk".
constexpr const char* kMaskedProperties[] = {
    "mskDollarAmountAverageCommercialInventory", "mskDollarAmountAverageCostSupplies",
    "mskDollarAmountAverageManfacturingRandD",   "mskDateOpeningCommercialInventory",
    "mskDollarAmountOpeningCommercialInventory", "mskDateClosingCommercialInventory",
    "mskDollarAmountClosingCommercialInventory", "mskDateOpeningManufacturingRandD",
    "mskDateClosingManufacturingRandD",          "mskDollarAmountOpeningManfacturingRandD",
    "mskDollarAmountClosingManfacturingRandD"};

}  // namespace

// Translates a control name into the name of the location property that keeps its value. A name
// from the second table loses its first three characters, so mskDateOpeningCommercialInventory
// becomes DateOpeningCommercialInventory. A name in neither table gives an empty string, so a new
// saved control must be added to one of them.
std::string frmPage3::LocationProperty(const std::string& controlName) {
  for (const char* name : kSameNameProperties) {
    if (controlName == name) return controlName;
  }
  for (const char* name : kMaskedProperties) {
    if (controlName == name) return controlName.substr(3);
  }
  return std::string();
}

// Returns control names, not property names: the 13 unprefixed ones first, then the 11 with "msk".
// A caller that needs the property has to pass each name through LocationProperty.
std::vector<std::string> frmPage3::SavedControlNames() {
  std::vector<std::string> names(std::begin(kSameNameProperties), std::end(kSameNameProperties));
  names.insert(names.end(), std::begin(kMaskedProperties), std::end(kMaskedProperties));
  return names;
}

// True for the 56 cells that hold entered costs: classes A to G in columns 2 to 8, years in rows 2
// to 9. Headings, year labels and totals are excluded, and so is position (0, 0).
bool frmPage3::IsEntryCell(int col, int row) { return col >= 2 && col <= 8 && row >= 2 && row <= 9; }

void frmPage3::StoreField(Control& field) {
  // The return is marked as changed before the tracking test, so the mark is set even when the
  // value itself is not written to the location.
  program.MarkReturnChanged();
  if (!program.Return().TrackingEnabled) return;
  program.Return().ShownLocation().Let(LocationProperty(field.Name()), field.DefaultValue());
}

// ---- County and town ----

void frmPage3::cboCounty_Click() {
  // The emptied town box belongs to the shown location as well: a town of the previous county
  // must not stay stored beside the new county.
  shared_page::CountyClick(
      program, cboCounty, cboIncorpTown, [this](Control& field) { StoreField(field); },
      /*storeClearedTown=*/true);
}

// StoreField is passed in as a callback, so the shared routine can store the town without knowing
// this page's property names.
void frmPage3::cboIncorpTown_Click() {
  shared_page::TownClick(program, cboIncorpTown, [this](Control& field) { StoreField(field); });
}

// ---- The original-cost grid ----

void frmPage3::grdOriginalCost_Change(int col, int row) {
  // Headings and year labels are not amounts, so changes there neither mark the return nor touch
  // the totals. The next test drops positions outside the grid, such as a zero column or row.
  if (row == 1 || col == 1) return;
  if (col < 1 || col > kGridCols || row < 1 || row > kGridRows) return;
  program.MarkReturnChanged();
  Grid& g = grdOriginalCost;
  // The order of the three writes matters. The grand total adds up the row totals, so the edited
  // row's total must be current first. If the edit was in row 10, this line puts a sum of that row
  // in the corner, and the grand total then overwrites it. For example, 300 in (2, 3) beside 200
  // in (4, 3) makes (9, 3) 500, which then enters the grand total.
  cells::WriteAmount(g, kTotalCol, row, g.SumValues(2, row, 8, row));
  const std::int64_t grand = g.SumValues(kTotalCol, 2, kTotalCol, 9);
  cells::WriteAmount(g, kTotalCol, kTotalRow, grand);
  // This also replaces a number typed into the total row by the real column sum. For column 9 it
  // repeats the sum just computed, so the corner keeps its value.
  cells::WriteAmount(g, col, kTotalRow, g.SumValues(col, 2, col, 9));

  clsLocation& location = program.Return().ShownLocation();
  // The cell is read back after the totals are written, so an amount typed over a total is stored
  // as the computed value and not as typed.
  location.LetCell("grdOriginalCost", col, row, platform::Value(lg::CellValueText(g, col, row)));
  location.LetCell("grdOriginalCost", kTotalCol, row, platform::Value(lg::CellValueText(g, kTotalCol, row)));
  // The grand total is stored as a number taken from the sum, while the other cells are stored
  // from their cell text.
  location.LetCell("grdOriginalCost", kTotalCol, kTotalRow, platform::Value(static_cast<double>(grand)));
  for (int k = 2; k <= 8; ++k)
    location.LetCell("grdOriginalCost", k, kTotalRow, platform::Value(lg::CellValueText(g, k, kTotalRow)));
}

// Supplies this page's fixed scroll position to the shared grid routine and returns the value to
// set on the scroll bar. The current scroll value is passed by reference, so the caller hands over
// a copy in a local variable.
std::int32_t frmPage3::OffScreenScrollgrdOriginalCost(std::int16_t fieldTop, std::int16_t fieldHeight,
                                                      std::int16_t& scrollVertValue) {
  return cells::GridScrollValue(program, fieldTop, fieldHeight, scrollVertValue, kGridScrollPosition);
}

void frmPage3::grdOriginalCost_GotFocus() {
  Grid& g = grdOriginalCost;
  // The grid's place on the page is its Top plus that of its frame, 900 + 6900 = 7800 by design.
  // Position and height (3300) must fit in 16 bits, the width the scroll routine takes.
  auto top = static_cast<std::int16_t>(vb::CInt(g.Top() + Frame3.Top()));
  auto height = static_cast<std::int16_t>(vb::CInt(g.Height()));
  auto value = static_cast<std::int16_t>(VScroll1.Value());
  VScroll1.SetValue(OffScreenScrollgrdOriginalCost(top, height, value));
  // Focus that lands in the year labels or the row totals is moved to class A of the latest year.
  // This has to precede the call below, which reads the active cell again.
  if (g.ActiveCol() == 1 || g.ActiveCol() == kTotalCol) g.SetActiveCell(2, 2);
  // Entering the grid is treated as a move from (0, 0), which is no entry cell, so there is only a
  // new cell to highlight and no old one.
  grdOriginalCost_LeaveCell(0, 0, g.ActiveCol(), g.ActiveRow());
}

void frmPage3::grdOriginalCost_LeaveCell(int oldCol, int oldRow, int newCol, int newRow) {
  cells::HighlightEntryCell(grdOriginalCost, &IsEntryCell, oldCol, oldRow, newCol, newRow);
}

void frmPage3::grdOriginalCost_KeyDown(int& keyCode, int /*shift*/) {
  Grid& g = grdOriginalCost;
  int left = 0;
  const shared_page::ColumnWalk walk{.lastRow = kTotalRow, .lastCol = 8, .maxCol = kTotalCol, .topRow = 1};
  switch (shared_page::WalkToNextColumn(g, keyCode, walk, left)) {
    // After the last cell the walk has nowhere to go in the grid, so a Tab keystroke takes the
    // focus on to the next control.
    case shared_page::WalkResult::kLastCell: program.ui().SendKeys("{TAB}"); break;
    // The active cell has already moved to the next column, so the one just left is a column back.
    // Its last entry cell, in row 9, is painted white again: after a move from column 4 to 5 that
    // is (4, 9).
    case shared_page::WalkResult::kNextColumn: cells::PaintCell(g, g.ActiveCol() - 1, 9, kWhite); break;
    case shared_page::WalkResult::kNone: break;
  }
}

void frmPage3::grdOriginalCost_KeyPress(int& keyAscii) {
  Grid& g = grdOriginalCost;
  const int c = g.ActiveCol();
  int r = g.ActiveRow();
  if (r < 1) r = 2;
  // Only entry cells go further; keys pressed in headings, year labels or totals are left to the
  // grid and store nothing here.
  if (c == 1 || c == kTotalCol || r == 1 || r == kTotalRow) return;
  if (keyAscii == vbKeySpace) {
    program.entry().ClearActiveGridCellIfAllowed(g, "grdOriginalCost");
    // The totals are recomputed by a direct call, so a cleared amount drops out of them at once.
    // Setting the key to 0 afterwards keeps the space from being typed into the emptied cell.
    grdOriginalCost_Change(c, r);
    keyAscii = 0;
  }
  if (program.Return().TrackingEnabled) {
    // Stores just this one cell as it stands when the key arrives. Totals are left to the change
    // routine.
    program.Return().ShownLocation().LetCell("grdOriginalCost", c, r, platform::Value(lg::CellValueText(g, c, r)));
  }
}

// The key is not looked at, so releasing an arrow key also recomputes and stores the active cell.
// If that cell is a heading or a year label, the change routine returns at once.
void frmPage3::grdOriginalCost_KeyUp(int& /*keyCode*/, int /*shift*/) {
  if (program.Return().TrackingEnabled)
    grdOriginalCost_Change(grdOriginalCost.ActiveCol(), grdOriginalCost.ActiveRow());
}

void frmPage3::cmdFrmNoteBGPropertyDescription_Click() {
  PageWindow& note = program.Windows().Window("frmNoteBGPropertyDescription");
  // Order 0 puts the note window in front of the others, so it is not hidden behind this page when
  // shown.
  note.ZOrder(0);
  note.Show();
}

}  // namespace varno::corporate
