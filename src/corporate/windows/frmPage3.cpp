#include "corporate/windows/frmPage3.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "corporate/windows/design.h"
#include "corporate/windows/frmPage4.h"
#include "corporate/windows/grid_cells.h"
#include "platform/basic/runtime.h"
#include "shell/location.h"
#include "shell/data_entry.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
namespace vb = platform::vb;
namespace lg = location_grid;
namespace cells = grid_cells;

namespace {

constexpr int kGridCols = 9;
constexpr int kGridRows = 10;
constexpr int kTotalCol = 9;
constexpr int kTotalRow = 10;
// Where the grid scrolls the page when it lies outside the visible part.
constexpr int kGridScrollPosition = 5145;

// Appends a run of text to a rich-text box with the given attributes.
void AppendRun(RichTextBox& box, const std::string& text, bool bold, bool underline = false) {
  long characters = 0;
  for (unsigned char ch : box.Text()) characters += (ch & 0xC0) != 0x80 ? 1 : 0;
  box.SetSelStart(characters);
  box.SetSelLength(0);
  box.SetSelFontName("MS Sans Serif");
  box.SetSelFontSize(8);
  box.SetSelBold(bold);
  box.SetSelUnderline(underline);
  box.SetSelText(text);
}

void StartInstruction(RichTextBox& box) {
  box.SetText("");
  box.SetSelAlignment(vbLeftJustify);
}

}  // namespace

frmPage3::frmPage3(Program& program)
    : PageWindow(program, "frmPage3", "page3", 13000, 21000, false),
      Frame9(Picture1, "Frame9"),
      Label2(Frame9, "Label2"),
      lblDepartmentIDNumberPage2(Frame9, "lblDepartmentIDNumberPage2"),
      Label14(Frame9, "Label14"),
      Label1(Frame9, "Label1"),
      RichTextBoxPage4ExactLocations(Frame9, "RichTextBoxPage4ExactLocations"),
      Frame2(Picture1, "Frame2"),
      Label5(Frame2, "Label5"),
      lbl1996(Frame2, "lbl1996"),
      Label10(Frame2, "Label10"),
      Frame8(Picture1, "Frame8"),
      RichTextBoxActualLocation(Frame8, "RichTextBoxActualLocation"),
      txtPhysicalPropertyAddress1(Frame8, "txtPhysicalPropertyAddress1"),
      txtPhysicalPropertyAddress2(Frame8, "txtPhysicalPropertyAddress2"),
      lblPhysicalPropertyCity(Frame8, "lblPhysicalPropertyCity"),
      txtPhysicalPropertyCity(Frame8, "txtPhysicalPropertyCity"),
      lblPhysicalPropertyState(Frame8, "lblPhysicalPropertyState"),
      txtPhysicalPropertyState(Frame8, "txtPhysicalPropertyState"),
      lblPhysicalPropertyZipcode(Frame8, "lblPhysicalPropertyZipcode"),
      txtPhysicalPropertyZipcode(Frame8, "txtPhysicalPropertyZipcode"),
      chkLocationChange(Frame8, "chkLocationChange"),
      RichTextBoxChangeOfLocation(Frame8, "RichTextBoxChangeOfLocation"),
      lblCounty(Frame8, "lblCounty"),
      cboCounty(Frame8, "cboCounty"),
      lblIncorpTown(Frame8, "lblIncorpTown"),
      cboIncorpTown(Frame8, "cboIncorpTown"),
      lblPropertyInIncorporatedTown(Picture1, "lblPropertyInIncorporatedTown"),
      lblYesOrNo(Picture1, "lblYesOrNo"),
      cboYesNoPropertyInIncorporatedTown(Picture1, "cboYesNoPropertyInIncorporatedTown"),
      Frame3(Picture1, "Frame3"),
      RichTextBoxPage3BGPropertyHeader(Frame3, "RichTextBoxPage3BGPropertyHeader"),
      grdOriginalCost(Frame3, "grdOriginalCost"),
      cmdFrmNoteBGPropertyDescription(Frame3, "cmdFrmNoteBGPropertyDescription"),
      txtDescribeBGProp1(Frame3, "txtDescribeBGProp1"),
      txtDescribeBGProp2(Frame3, "txtDescribeBGProp2"),
      txtDescribeBGProp3(Frame3, "txtDescribeBGProp3"),
      Frame7(Frame3, "Frame7"),
      Frame4(Frame7, "Frame4"),
      RichTextBoxPage3InventoryAmounts(Frame4, "RichTextBoxPage3InventoryAmounts"),
      Label6(Frame4, "Label6"),
      mskDollarAmountAverageCommercialInventory(Frame4, "mskDollarAmountAverageCommercialInventory"),
      Frame5(Frame7, "Frame5"),
      lblSupplies(Frame5, "lblSupplies"),
      mskDollarAmountAverageCostSupplies(Frame5, "mskDollarAmountAverageCostSupplies"),
      Frame6(Frame7, "Frame6"),
      lblManufacturing(Frame6, "lblManufacturing"),
      mskDollarAmountAverageManfacturingRandD(Frame6, "mskDollarAmountAverageManfacturingRandD"),
      Frame10(Picture1, "Frame10"),
      lblOpeningInventoryDate(Frame10, "lblOpeningInventoryDate"),
      mskDateOpeningCommercialInventory(Frame10, "mskDateOpeningCommercialInventory"),
      lblOpeningAmount(Frame10, "lblOpeningAmount"),
      mskDollarAmountOpeningCommercialInventory(Frame10, "mskDollarAmountOpeningCommercialInventory"),
      lblClosingInventoryDate(Frame10, "lblClosingInventoryDate"),
      mskDateClosingCommercialInventory(Frame10, "mskDateClosingCommercialInventory"),
      lblClosingAmount(Frame10, "lblClosingAmount"),
      mskDollarAmountClosingCommercialInventory(Frame10, "mskDollarAmountClosingCommercialInventory"),
      mskDateOpeningManufacturingRandD(Picture1, "mskDateOpeningManufacturingRandD"),
      mskDateClosingManufacturingRandD(Picture1, "mskDateClosingManufacturingRandD"),
      mskDollarAmountOpeningManfacturingRandD(Picture1, "mskDollarAmountOpeningManfacturingRandD"),
      mskDollarAmountClosingManfacturingRandD(Picture1, "mskDollarAmountClosingManfacturingRandD"),
      Frame1(Picture1, "Frame1"),
      Label7(Frame1, "Label7") {
  BuildControls();
  LayOut();
  ConnectHandlers();
  // The instruction texts are display only: locked and out of the tab order.
  for (RichTextBox* r : {&RichTextBoxPage4ExactLocations, &RichTextBoxActualLocation, &RichTextBoxChangeOfLocation,
                         &RichTextBoxPage3BGPropertyHeader, &RichTextBoxPage3InventoryAmounts}) {
    r->SetLocked(true);
    r->SetTabStop(false);
  }
  Load.connect([this] { Form_Load(); });
}

// ---- Design values ----

void frmPage3::BuildControls() {
  Label2.SetCaption("Department ID #");
  lblDepartmentIDNumberPage2.SetCaption("Enter Department ID on AR Page 1");
  Label14.SetCaption("SECTION VII - ALL BUSINESS ENTITIES COMPLETE");
  Label1.SetCaption("A. PROVIDE THE ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY IN VAREVAVA.");
  Label5.SetCaption("FORM 1");
  lbl1996.SetCaption("1997");
  Label10.SetCaption("Due: April 15th 2025");

  txtPhysicalPropertyAddress1.SetMaxLength(62);
  txtPhysicalPropertyAddress2.SetMaxLength(62);
  txtPhysicalPropertyCity.SetMaxLength(30);
  txtPhysicalPropertyState.SetMaxLength(13);
  txtPhysicalPropertyZipcode.SetMaxLength(10);
  struct Caption {
    TextBox* box;
    const char* text;
  };
  for (const Caption& c : {Caption{&lblPhysicalPropertyCity, "City"}, Caption{&lblPhysicalPropertyState, "State"},
                           Caption{&lblPhysicalPropertyZipcode, "Zip Code"}}) {
    c.box->SetText(c.text);
    c.box->SetEnabled(false);
    c.box->SetTabStop(false);
  }
  chkLocationChange.SetCaption("");
  lblCounty.SetCaption("County:");
  lblIncorpTown.SetCaption("Incorporated Town:");
  cboCounty.SetStyle(vbComboDropdown);
  cboIncorpTown.SetStyle(vbComboDropdown);

  lblPropertyInIncorporatedTown.SetCaption(
      "A.  Is the personal property located inside the limits of an incorporated town?");
  lblYesOrNo.SetCaption("(Yes or No)");
  for (Control* c : std::initializer_list<Control*>{&lblPropertyInIncorporatedTown, &lblYesOrNo,
                                                    &cboYesNoPropertyInIncorporatedTown}) {
    c->SetVisible(false);
  }
  cboYesNoPropertyInIncorporatedTown.SetEnabled(false);

  // Question 1: 9 columns x 10 rows, headings hidden.
  grdOriginalCost.SetMaxCols(kGridCols);
  grdOriginalCost.SetMaxRows(kGridRows);
  grdOriginalCost.SetDisplayRowHeaders(false);
  grdOriginalCost.SetDisplayColHeaders(false);
  grdOriginalCost.SetNumberCells(2, 2, kTotalCol, kTotalRow, lg::AmountCells());
  const char* headings[] = {"Year Aquired", "A", "B", "C", "D", "E", "F", "G", "Total Cost"};
  for (int c = 1; c <= kGridCols; ++c) grdOriginalCost.SetText(c, 1, headings[c - 1]);
  grdOriginalCost.SetColWidth(1, 12);
  for (int c = 2; c <= kGridCols; ++c) grdOriginalCost.SetColWidth(c, 12);
  // Headings and year labels are locked; the totals are grey but take typing, which the change
  // routine then replaces by the computed total.
  cells::StyleBlock(grdOriginalCost, 1, 1, kGridCols, 1, kPageGrey, true);
  cells::StyleBlock(grdOriginalCost, 1, 1, 1, kGridRows, kPageGrey, true);
  cells::StyleBlock(grdOriginalCost, kTotalCol, 2, kTotalCol, kGridRows, kPageGrey, false);
  cells::StyleBlock(grdOriginalCost, 2, kTotalRow, kGridCols, kTotalRow, kPageGrey, false);

  cmdFrmNoteBGPropertyDescription.SetCaption("Click Button to Enter Additional B-G Information ");
  txtDescribeBGProp1.SetMaxLength(70);
  txtDescribeBGProp2.SetMaxLength(100);
  txtDescribeBGProp3.SetMaxLength(100);

  Label6.SetCaption("Average Monthly Inventory $");
  lblSupplies.SetCaption("3. Supplies / Average Cost $");
  lblManufacturing.SetCaption("4. Manufacturing / Research & Development (R&&D) Avg. Monthly Inventory $");
  for (MaskEdBox* box : {&mskDollarAmountAverageCommercialInventory, &mskDollarAmountAverageCostSupplies,
                         &mskDollarAmountAverageManfacturingRandD, &mskDollarAmountOpeningCommercialInventory,
                         &mskDollarAmountClosingCommercialInventory, &mskDollarAmountOpeningManfacturingRandD,
                         &mskDollarAmountClosingManfacturingRandD}) {
    box->SetFormat("#,##0");
    box->SetMaxLength(64);
  }
  for (MaskEdBox* box : {&mskDateOpeningCommercialInventory, &mskDateClosingCommercialInventory,
                         &mskDateOpeningManufacturingRandD, &mskDateClosingManufacturingRandD}) {
    box->SetMask("##/##/####");
    box->SetPromptChar("_");
  }
  lblOpeningInventoryDate.SetCaption("Opening Inventory Date");
  lblClosingInventoryDate.SetCaption("Closing Inventory Date");
  lblOpeningAmount.SetCaption("Amount $");
  lblClosingAmount.SetCaption("Amount $");
  Frame10.SetVisible(false);
  for (Control* c : std::initializer_list<Control*>{&mskDateOpeningManufacturingRandD, &mskDateClosingManufacturingRandD,
                                                    &mskDollarAmountOpeningManfacturingRandD,
                                                    &mskDollarAmountClosingManfacturingRandD}) {
    c->SetVisible(false);
  }

  Frame1.SetCaption("Dead Fields");
  Frame1.SetVisible(false);
  Label7.SetCaption(
      "1. Please provide the original cost by year of acquisition for any furniture, fixtures, tool, machinery "
      "and/or equipment not used for manufacturing or research and development :");
}

// Positions (twips, relative to the container), top to bottom in tab order. Hidden controls lie
// below the page.
void frmPage3::LayOut() {
  Frame9.Move(120, 120, 12700, 2500);
  Label2.Move(120, 240, 1800, 255);
  lblDepartmentIDNumberPage2.Move(2000, 240, 4000, 255);
  Label14.Move(120, 600, 8000, 255);
  Label1.Move(120, 900, 12000, 255);
  RichTextBoxPage4ExactLocations.Move(120, 1200, 12400, 1200);

  Frame2.Move(10200, 2700, 2600, 900);
  Label5.Move(120, 120, 1000, 255);
  lbl1996.Move(1200, 120, 800, 255);
  Label10.Move(120, 480, 2400, 255);

  Frame8.Move(120, 3700, 12700, 3000);
  RichTextBoxActualLocation.Move(120, 200, 12400, 300);
  txtPhysicalPropertyAddress1.Move(120, 560, 7000, 300);
  txtPhysicalPropertyAddress2.Move(120, 920, 7000, 300);
  lblPhysicalPropertyCity.Move(120, 1280, 900, 300);
  txtPhysicalPropertyCity.Move(1080, 1280, 3000, 300);
  lblPhysicalPropertyState.Move(4200, 1280, 700, 300);
  txtPhysicalPropertyState.Move(4950, 1280, 1500, 300);
  lblPhysicalPropertyZipcode.Move(6600, 1280, 1000, 300);
  txtPhysicalPropertyZipcode.Move(7650, 1280, 1400, 300);
  chkLocationChange.Move(120, 1760, 300, 300);
  RichTextBoxChangeOfLocation.Move(480, 1760, 5000, 300);
  lblCounty.Move(120, 2300, 900, 300);
  cboCounty.Move(1080, 2300, 3500, 315);
  lblIncorpTown.Move(4800, 2300, 1700, 300);
  cboIncorpTown.Move(6550, 2300, 3500, 315);

  lblPropertyInIncorporatedTown.Move(120, 20000, 7000, 255);
  lblYesOrNo.Move(7200, 20000, 1000, 255);
  cboYesNoPropertyInIncorporatedTown.Move(8300, 20000, 900, 315);

  Frame3.Move(120, 6900, 12700, 9300);
  RichTextBoxPage3BGPropertyHeader.Move(120, 240, 12400, 600);
  grdOriginalCost.Move(120, 900, 12400, 3300);
  cmdFrmNoteBGPropertyDescription.Move(120, 4350, 4000, 400);
  txtDescribeBGProp1.Move(4250, 4400, 8200, 300);
  txtDescribeBGProp2.Move(120, 4850, 12400, 300);
  txtDescribeBGProp3.Move(120, 5250, 12400, 300);
  Frame7.Move(120, 5750, 12400, 3400);
  Frame4.Move(120, 200, 12100, 1400);
  RichTextBoxPage3InventoryAmounts.Move(120, 200, 11800, 700);
  Label6.Move(120, 1000, 3000, 255);
  mskDollarAmountAverageCommercialInventory.Move(3200, 1000, 2000, 300);
  Frame5.Move(120, 1700, 12100, 700);
  lblSupplies.Move(120, 240, 3000, 255);
  mskDollarAmountAverageCostSupplies.Move(3200, 240, 2000, 300);
  Frame6.Move(120, 2500, 12100, 800);
  lblManufacturing.Move(120, 240, 7500, 255);
  mskDollarAmountAverageManfacturingRandD.Move(7700, 240, 2000, 300);

  Frame10.Move(120, 20000, 12700, 900);
  lblOpeningInventoryDate.Move(120, 120, 2000, 255);
  mskDateOpeningCommercialInventory.Move(2200, 120, 1300, 300);
  lblOpeningAmount.Move(3600, 120, 900, 255);
  mskDollarAmountOpeningCommercialInventory.Move(4600, 120, 2000, 300);
  lblClosingInventoryDate.Move(120, 480, 2000, 255);
  mskDateClosingCommercialInventory.Move(2200, 480, 1300, 300);
  lblClosingAmount.Move(3600, 480, 900, 255);
  mskDollarAmountClosingCommercialInventory.Move(4600, 480, 2000, 300);
  mskDateOpeningManufacturingRandD.Move(120, 20100, 1300, 300);
  mskDateClosingManufacturingRandD.Move(1500, 20100, 1300, 300);
  mskDollarAmountOpeningManfacturingRandD.Move(2900, 20100, 2000, 300);
  mskDollarAmountClosingManfacturingRandD.Move(5000, 20100, 2000, 300);

  Frame1.Move(120, 20400, 12700, 500);
  Label7.Move(120, 120, 12400, 255);
}

// ---- Handlers ----

void frmPage3::ConnectHandlers() {
  auto store = [this](Control& field) { return [this, &field] { StoreField(field); }; };
  // The families connect focus and keys; the change handling is StoreField, which maps the
  // control to its location property.
  auto plain = [](Control& /*field*/, Control* frame) {
    FieldOptions o;
    o.frame = frame;
    o.change = ChangeStyle::kNone;
    return o;
  };
  auto text = [&](TextBox& box, Control* frame, Control* companion = nullptr) {
    FieldOptions o = plain(box, frame);
    o.companion = companion;
    UseTextBox(box, o);
    box.Change.connect(store(box));
  };
  text(txtPhysicalPropertyAddress1, &Frame8);
  text(txtPhysicalPropertyAddress2, &Frame8);
  text(txtPhysicalPropertyCity, &Frame8, &lblPhysicalPropertyCity);
  text(txtPhysicalPropertyState, &Frame8, &lblPhysicalPropertyState);
  text(txtPhysicalPropertyZipcode, &Frame8, &lblPhysicalPropertyZipcode);
  text(txtDescribeBGProp1, &Frame3);
  text(txtDescribeBGProp2, &Frame3);
  text(txtDescribeBGProp3, &Frame3);

  // The change-of-location box: Enter moves on; no "x" ticking on this page.
  UseCheckBox(chkLocationChange, plain(chkLocationChange, &Frame8));
  chkLocationChange.KeyPress.connect([this](int& key) {
    program.entry().EnterToTab(key);
    if (key == 13) key = 0;
  });
  chkLocationChange.Click.connect(store(chkLocationChange));

  // County and town: typing stores; a pick runs the cascade.
  for (ComboBox* box : {&cboCounty, &cboIncorpTown}) {
    UseCombo(*box, plain(*box, &Frame8));
    box->KeyPress.connect([this](int& key) {
      program.entry().EnterToTab(key);
      if (key == 13) key = 0;
      if (program.entry().FilterDoubleQuote(key)) key = 39;
    });
    box->Change.connect(store(*box));
  }
  cboCounty.Click.connect([this] { cboCounty_Click(); });
  cboIncorpTown.Click.connect([this] { cboIncorpTown_Click(); });

  UseYesNoCombo(cboYesNoPropertyInIncorporatedTown, plain(cboYesNoPropertyInIncorporatedTown, nullptr));
  cboYesNoPropertyInIncorporatedTown.Click.connect(store(cboYesNoPropertyInIncorporatedTown));
  cboYesNoPropertyInIncorporatedTown.Change.connect(store(cboYesNoPropertyInIncorporatedTown));

  // Amount boxes of questions 2 to 4: scrolled by the Tops of their three frames.
  struct Amount {
    MaskEdBox* box;
    Frame* inner;
  };
  for (const Amount& a : {Amount{&mskDollarAmountAverageCommercialInventory, &Frame4},
                          Amount{&mskDollarAmountAverageCostSupplies, &Frame5},
                          Amount{&mskDollarAmountAverageManfacturingRandD, &Frame6}}) {
    MaskEdBox* box = a.box;
    Frame* inner = a.inner;
    UseAmountBox(*box, plain(*box, nullptr));
    box->Change.connect(store(*box));
    if (box == &mskDollarAmountAverageCommercialInventory) {
      box->GotFocus.connect([this, box, inner] {
        program.entry().OffScreenScrollActiveControl(*box, inner->Top() + Frame7.Top() + Frame3.Top(), *this);
      });
    } else {
      box->GotFocus.connect([this, box, inner] {
        program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
        ScrollIntoView(Frame3.Top() + inner->Top() + Frame7.Top() + box->Top(), box->Height());
      });
    }
  }
  // Hidden boxes: no frame added.
  for (MaskEdBox* box : {&mskDollarAmountOpeningCommercialInventory, &mskDollarAmountClosingCommercialInventory,
                         &mskDollarAmountOpeningManfacturingRandD, &mskDollarAmountClosingManfacturingRandD}) {
    UseAmountBox(*box, plain(*box, nullptr));
    box->Change.connect(store(*box));
  }
  for (MaskEdBox* box : {&mskDateOpeningCommercialInventory, &mskDateClosingCommercialInventory,
                         &mskDateOpeningManufacturingRandD, &mskDateClosingManufacturingRandD}) {
    UseMaskedBox(*box, plain(*box, nullptr));
    box->Change.connect(store(*box));
  }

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
  for (int r = 2; r <= 8; ++r) grdOriginalCost.SetText(1, r, std::to_string(kTaxYear - (r - 1)));
  grdOriginalCost.SetText(1, 9, std::to_string(kTaxYear - 8) + " & prior");
  grdOriginalCost.SetText(1, 10, "Totals");
  design::FillYesNo(cboYesNoPropertyInIncorporatedTown);
  cboIncorpTown.Clear();
  cboCounty.Clear();
  for (const std::string& county : program.TaxRateTable.Counties()) cboCounty.AddItem(county);
  for (int c = 2; c <= kTotalCol; ++c) grdOriginalCost.SetText(c, kTotalRow, "0");
  for (int r = 2; r <= kTotalRow; ++r) grdOriginalCost.SetText(kTotalCol, r, "0");
}

void frmPage3::FillInstructionTexts() {
  StartInstruction(RichTextBoxPage3BGPropertyHeader);
  AppendRun(RichTextBoxPage3BGPropertyHeader,
            "1. Please provide the original cost by year of acquisition for any furniture, fixtures, tool, "
            "machinery and/orequipment not used for manufacturing or research and development : ",
            true);
  StartInstruction(RichTextBoxPage3InventoryAmounts);
  AppendRun(RichTextBoxPage3InventoryAmounts,
            "2. Commercial Inventory - Furnish amounts from your most recent Varevava Income Tax Return. **Note : "
            "Businesses that need a Traders\u2019 License (Retail sales) must report commercial inventory here.**",
            true);
  StartInstruction(RichTextBoxChangeOfLocation);
  AppendRun(RichTextBoxChangeOfLocation, "Check here if this is a change of ", true);
  AppendRun(RichTextBoxChangeOfLocation, "location", true, true);
  AppendRun(RichTextBoxChangeOfLocation, ".", true);
  StartInstruction(RichTextBoxActualLocation);
  AppendRun(RichTextBoxActualLocation,
            "Please provide the actual, physical location of all personal property (address)", true);
  StartInstruction(RichTextBoxPage4ExactLocations);
  AppendRun(RichTextBoxPage4ExactLocations,
            "Show the exact physical location(s) of all personal property owned and used in the State of Varevava, "
            "including county, city or town, and street address",
            false);
  AppendRun(RichTextBoxPage4ExactLocations, " (PO Boxes are not acceptable). ", true);
  AppendRun(RichTextBoxPage4ExactLocations,
            " This ensures proper distribution of assessments. If property is located in two or more "
            "jurisdictions, provide a breakdown for each location by completing additional copies of Section VII "
            "(Pages 4 and 5 of Form 1). For 5 or more locations, please include the information per location in "
            "an electronic format (see Form 1 Instructions).",
            false);
}

std::string frmPage3::LocationProperty(const std::string& controlName) {
  static const char* const kSameName[] = {
      "txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity",
      "txtPhysicalPropertyState",    "txtPhysicalPropertyZipcode",  "chkLocationChange",
      "cboCounty",                   "cboIncorpTown",               "txtDescribeBGProp1",
      "txtDescribeBGProp2",          "txtDescribeBGProp3",          "cboYesNoPropertyInIncorporatedTown",
      "grdOriginalCost"};
  for (const char* name : kSameName) {
    if (controlName == name) return controlName;
  }
  static const char* const kMasked[] = {
      "mskDollarAmountAverageCommercialInventory", "mskDollarAmountAverageCostSupplies",
      "mskDollarAmountAverageManfacturingRandD",   "mskDateOpeningCommercialInventory",
      "mskDollarAmountOpeningCommercialInventory", "mskDateClosingCommercialInventory",
      "mskDollarAmountClosingCommercialInventory", "mskDateOpeningManufacturingRandD",
      "mskDateClosingManufacturingRandD",          "mskDollarAmountOpeningManfacturingRandD",
      "mskDollarAmountClosingManfacturingRandD"};
  for (const char* name : kMasked) {
    if (controlName == name) return controlName.substr(3);
  }
  return std::string();
}

bool frmPage3::IsEntryCell(int col, int row) { return col >= 2 && col <= 8 && row >= 2 && row <= 9; }

void frmPage3::StoreField(Control& field) {
  program.MarkReturnChanged();
  if (!program.TrackingEnabled) return;
  program.locations()(program.ShownLocationIndex).Let(LocationProperty(field.Name()), ControlValue(field));
}

// ---- County and town ----

void frmPage3::cboCounty_Click() {
  const std::string county = cboCounty.Text();
  program.TaxRateTable.SetCountyName(county);
  if (county != cboCounty.Tag()) {
    const std::vector<std::string>& towns = program.TaxRateTable.CountyCities();
    cboIncorpTown.Clear();
    for (const std::string& town : towns) cboIncorpTown.AddItem(town);
    if (cboIncorpTown.ListCount() > 0) cboIncorpTown.RemoveItem(0);
    cboIncorpTown.AddItem("");
    // The emptied town box belongs to the shown location as well: a town of the previous county
    // must not stay stored beside the new county.
    StoreField(cboIncorpTown);
    program.CustomTaxRateInUse = 0;
    program.locations()(program.ShownLocationIndex).Let("CustomTaxRate", platform::Value(0));
  }
  cboCounty.SetTag(county);
  StoreField(cboCounty);
}

void frmPage3::cboIncorpTown_Click() {
  const std::string town = cboIncorpTown.Text();
  if (town != cboIncorpTown.Tag()) {
    program.CustomTaxRateInUse = 0;
    program.locations()(program.ShownLocationIndex).Let("CustomTaxRate", platform::Value(0));
  }
  cboIncorpTown.SetTag(town);
  StoreField(cboIncorpTown);
}

// ---- The original-cost grid ----

void frmPage3::grdOriginalCost_Change(int col, int row) {
  if (row == 1 || col == 1) return;
  if (col < 1 || col > kGridCols || row < 1 || row > kGridRows) return;
  program.MarkReturnChanged();
  Grid& g = grdOriginalCost;
  cells::WriteAmount(g, kTotalCol, row, g.SumValues(2, row, 8, row));
  const std::int64_t grand = g.SumValues(kTotalCol, 2, kTotalCol, 9);
  cells::WriteAmount(g, kTotalCol, kTotalRow, grand);
  cells::WriteAmount(g, col, kTotalRow, g.SumValues(col, 2, col, 9));

  clsLocation& location = program.locations()(program.ShownLocationIndex);
  location.LetCell("grdOriginalCost", col, row, platform::Value(lg::CellValueText(g, col, row)));
  location.LetCell("grdOriginalCost", kTotalCol, row, platform::Value(lg::CellValueText(g, kTotalCol, row)));
  location.LetCell("grdOriginalCost", kTotalCol, kTotalRow, platform::Value(static_cast<double>(grand)));
  for (int k = 2; k <= 8; ++k) location.LetCell("grdOriginalCost", k, kTotalRow, platform::Value(lg::CellValueText(g, k, kTotalRow)));
}

std::int32_t frmPage3::OffScreenScrollgrdOriginalCost(std::int16_t fieldTop, std::int16_t fieldHeight,
                                                      std::int16_t& scrollVertValue) {
  mdiMain& main = program.MainWindow();
  const double H = main.ScaleHeight();
  const double T = main.SSTab1.Height();
  std::int32_t v = scrollVertValue;
  if (fieldTop > H - 0.5 * T - fieldHeight + scrollVertValue) v = kGridScrollPosition;
  if (fieldTop < scrollVertValue) v = kGridScrollPosition;
  platform::RunIgnoringErrors([&] {
    Form* active = main.ActiveForm();
    if (active == nullptr) return;
    if (auto* bar = dynamic_cast<VScrollBar*>(active->FindControl("VScroll1"))) {
      if (v > bar->Max()) v = bar->Max();
    }
  });
  return v < 0 ? 0 : v;
}

void frmPage3::grdOriginalCost_GotFocus() {
  Grid& g = grdOriginalCost;
  auto top = static_cast<std::int16_t>(vb::CInt(g.Top() + Frame3.Top()));
  auto height = static_cast<std::int16_t>(vb::CInt(g.Height()));
  auto value = static_cast<std::int16_t>(VScroll1.Value());
  VScroll1.SetValue(OffScreenScrollgrdOriginalCost(top, height, value));
  if (g.ActiveCol() == 1 || g.ActiveCol() == kTotalCol) g.SetActiveCell(2, 2);
  grdOriginalCost_LeaveCell(0, 0, g.ActiveCol(), g.ActiveRow());
}

void frmPage3::grdOriginalCost_LeaveCell(int oldCol, int oldRow, int newCol, int newRow) {
  cells::HighlightEntryCell(grdOriginalCost, &IsEntryCell, oldCol, oldRow, newCol, newRow);
}

void frmPage3::grdOriginalCost_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != vbKeyReturn && keyCode != vbKeyDown) return;
  Grid& g = grdOriginalCost;
  const int c = g.ActiveCol();
  const int r = g.ActiveRow();
  if (r != kTotalRow) return;
  if (c == 8) {
    program.ui().SendKeys("{TAB}");
    return;
  }
  const int next = std::min(c + 1, kTotalCol);
  g.SetActiveCell(next, 1);
  cells::PaintCell(g, next - 1, 9, kWhite);
}

void frmPage3::grdOriginalCost_KeyPress(int& keyAscii) {
  Grid& g = grdOriginalCost;
  const int c = g.ActiveCol();
  int r = g.ActiveRow();
  if (r < 1) r = 2;
  if (c == 1 || c == kTotalCol || r == 1 || r == kTotalRow) return;
  if (keyAscii == vbKeySpace) {
    program.entry().ClearActiveGridCellIfAllowed(g, "grdOriginalCost");
    grdOriginalCost_Change(c, r);
    keyAscii = 0;
  }
  if (program.TrackingEnabled) {
    program.locations()(program.ShownLocationIndex).LetCell("grdOriginalCost", c, r, platform::Value(lg::CellValueText(g, c, r)));
  }
}

void frmPage3::grdOriginalCost_KeyUp(int& /*keyCode*/, int /*shift*/) {
  if (program.TrackingEnabled) grdOriginalCost_Change(grdOriginalCost.ActiveCol(), grdOriginalCost.ActiveRow());
}

void frmPage3::cmdFrmNoteBGPropertyDescription_Click() {
  PageWindow& note = program.Window("frmNoteBGPropertyDescription");
  note.ZOrder(0);
  note.Show();
}

}  // namespace varno::corporate
