/*
 * Builds and runs one data-entry window of a business property tax return: the constructor places
 * the controls at fixed design coordinates, hides a large group of them, and connects the events.
 * The list choices, rich texts and year labels wait for the Load event. Fields get their behaviour
 * from shared Use... helpers, while two cost grids share one set of handlers, told apart by a
 * small CostGrid record that carries grid, name, last row and total label. Edits in a grid flow
 * into GridTotal, which writes the sum to that label. A second group of grid handlers near the end
 * works instead on three remembered cells, which hold the cursor's last move between calls.
 */
#include "superseded/frmPage3Old.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/frmPreparer.h"
#include "shell/grid_cells.h"
#include "shell/main_window.h"
#include "shell/page_design.h"
#include "shell/tax_year.h"

namespace varno::superseded {

using namespace platform::ui;
using namespace design;
namespace cells = grid_cells;

namespace {

// The grids are placed at left 11600, past the right edge of this width, while the lowest row of
// fields starts at 18840, inside the height.
constexpr double kPictureWidth = 11500;
constexpr double kPictureHeight = 19300;
// Two pairs of label and amount columns. The key handlers also read this as the last amount
// column, so a change here has to go together with IsAmountColumn and the column list in
// GridTotal.
constexpr int kGridCols = 4;
// Sets the number of year labels too: 4 rows in two label columns give seven single years and one
// closing "and prior" cell.
constexpr int kToolsRows = 4;
// The four vehicle labels are written cell by cell in DesignGrids, so another row needs labels
// added there.
constexpr int kVehiclesRows = 2;
// The tab of the main window's strip that the Enter of the business e-mail box selects.
constexpr int kEmailEnterTab = 4;

// Columns 2 and 4 hold amounts; 1 and 3 their labels.
bool IsAmountColumn(int col) { return col == 2 || col == 4; }
// Has the column and row form that HighlightEntryCell takes as its test. The row plays no part,
// since an amount column takes entries in each of its rows.
bool IsEntryCell(int col, int /*row*/) { return IsAmountColumn(col); }

// Takes addresses of the window's own controls and uses each without a null check.
void HideAll(std::initializer_list<Control*> controls) {
  for (Control* c : controls) c->SetVisible(false);
}

// The change events left to the window.
FieldOptions NoChangeHandling() {
  FieldOptions options;
  options.change = ChangeStyle::kNone;
  return options;
}

// The options keep the caption's address, not a copy, so the caption must outlive them. The
// callers pass controls that belong to the window.
FieldOptions WithCaptionBox(Control& caption) {
  FieldOptions options;
  options.companion = &caption;
  return options;
}

}  // namespace

// The three setup stages run in turn: design, hide, connect. Nothing here fills the Yes/No lists
// or the rich texts; Form_Load does that when the Load event fires.
frmPage3Old::frmPage3Old(Program& program) : PageWindow(program, kName, "page3", kPictureWidth, kPictureHeight) {
  SetCaption(kName);
  DesignHeading();
  DesignSectionVI();
  DesignOtherBusinessAndRemarks();
  DesignMailingAddress();
  DesignHiddenFields();
  DesignGrids();
  HideUnusedControls();
  ConnectFields();
  // Enter or Down on the last tools cell leads to the vehicles grid, and from the last vehicles
  // cell to the livestock book value. The flag makes the tools grid scroll the page to its top on
  // focus, whereas the vehicles grid is scrolled into view where it stands.
  ConnectGrid(Tools(), grdVehicles, true);
  ConnectGrid(Vehicles(), mskLiveStockBookValue, false);
  ConnectButtons();
  Load.connect([this] { Form_Load(); });
}

// A fresh record of pointers on each call, so handlers can keep their own copy cheaply and still
// reach the same grid and label. The text name is what the cell-clearing helper is given to
// identify the grid.
frmPage3Old::CostGrid frmPage3Old::Tools() { return {&grdTools, "grdTools", kToolsRows, &lblTotalTools}; }
frmPage3Old::CostGrid frmPage3Old::Vehicles() {
  return {&grdVehicles, "grdVehicles", kVehiclesRows, &lblTotalVehicles};
}

// ---- Design ----

namespace {

// The three boxes of an address's last line at design `top`, each with its caption under it.
struct CityStateZip {
  TextBox& city;
  TextBox& state;
  TextBox& zip;
};
// The same record type serves for boxes and captions, because the captions are text boxes as well.
// With a top of 5760 the boxes stand at 5760 and their captions at 6060.
void DesignCityStateZip(const CityStateZip& boxes, const CityStateZip& captions, double top) {
  DesignText(boxes.city, 30, 3240, top, 3000);
  DesignText(boxes.state, 15, 6360, top, 1500);
  DesignText(boxes.zip, 10, 7980, top, 1860);
  DesignCaptionBox(captions.city, "City", 3240, top + 300, 3000);
  DesignCaptionBox(captions.state, "State", 6360, top + 300, 1500);
  DesignCaptionBox(captions.zip, "Zip Code", 7980, top + 300, 1860);
}

// A business's rows from design `top`, one row apart: its name, department ID, two address lines,
// then the address's last line with its captions; each of the first three rows named at its left
// (the location's caption stands beside the first address line).
struct BusinessBoxes {
  TextBox& name;
  TextBox& id;
  TextBox& address1;
  TextBox& address2;
};
struct BusinessCaptions {
  Label& name;
  Label& id;
  Label& location;
  const char* nameText;
  const char* idText;
  const char* locationText;
};
// Used for the former and the other business, so a change of spacing moves both blocks. From a top
// of 4320 the rows fall at 4320 for the name, 4680 for the ID, 5040 and 5400 for the address and
// 5760 for the city line. Its captions at 6060 stay clear of the e-mail row at 6480.
void DesignBusinessRows(const BusinessBoxes& boxes, const BusinessCaptions& rowCaptions, const CityStateZip& lastLine,
                        const CityStateZip& captions, double top) {
  constexpr double kRow = 360;
  DesignLabel(rowCaptions.name, rowCaptions.nameText, 240, top, 2900);
  DesignText(boxes.name, 62, 3240, top, 6600);
  DesignLabel(rowCaptions.id, rowCaptions.idText, 240, top + kRow, 2900);
  DesignText(boxes.id, 9, 3240, top + kRow, 1800);
  DesignLabel(rowCaptions.location, rowCaptions.locationText, 240, top + 2 * kRow, 2900);
  DesignText(boxes.address1, 62, 3240, top + 2 * kRow, 6600);
  DesignText(boxes.address2, 62, 3240, top + 3 * kRow, 6600);
  DesignCityStateZip(lastLine, captions, top + 4 * kRow);
}

}  // namespace

void frmPage3Old::DesignHeading() {
  DesignLabel(Label1, "BUSINESS PERSONAL PROPERTY TAX RETURN", 240, 120, 7000);
  Label1.SetFontBold(true);
  DesignLabel(Label2, "VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION, TAXPAYER SERVICES DIVISION", 240, 420,
              8000);
  DesignLabel(Label3, program.Deployment.agencyPostalAddress + "   " + program.Deployment.agencyPhoneNumbers, 240, 720,
              10000);
  DesignFrame(FrmForm1Page1, "", 8640, 120, 2520, 1020);
  DesignLabel(Label6, "Due April 17th", 120, 120, 2200);
  DesignLabel(lblForm1Page1, "FORM 1", 120, 420, 1200);
  DesignLabel(lbl1996, "1997", 1440, 420, 900);
  DesignLabel(lblNameOfBusiness, "Name of Business", 240, 1260, 2000);
  DesignLabel(lblNameOfBusinessPage3, "", 2400, 1260, 5400);
  DesignLabel(lblDepartmentIDNumberPage3, "", 8160, 1260, 1800);
  DesignLabel(Label23, "(Letter prefix and 8 digits)*", 8160, 1560, 3000);
  DesignLabel(Label25, "*Required to ensure the correct Departmental account is credited", 240, 1860, 8000);
  DesignRichLabel(RichTextBoxStop, 240, 2160, 10900, 600);
}

void frmPage3Old::DesignSectionVI() {
  DesignLabel(Label14, "SECTION VI - ALL BUSINESS ENTITIES COMPLETE", 240, 2880, 6000);
  Label14.SetFontBold(true);
  DesignLabel(Label13, "A.  Is this the first Personal Property Tax Return filed by this business entity?", 240, 3240,
              7800);
  DesignCombo(cboYesNoFirstPersonalPropertyTaxReturn, 8160, 3200, 1200);
  DesignLabel(Label12, "B. Does this business entity succeed an already established business entity?", 240, 3600, 7800);
  DesignCombo(cboYesNoSucceedEstablishedBusiness, 8160, 3560, 1200);
  DesignRichLabel(RichTextBoxFormerBusiness, 240, 3960, 10900, 300);
  DesignBusinessRows({txtFormerBusinessName, txtFormerBusinessMDDeptID, txtFormerBusinessAddress1,
                      txtFormerBusinessAddress2},
                     {lblFormerBusinessName, lblFormerBusinessMDDeptID, lblFormerBusinessLocation,
                      "Name of Former Business", "MD Dept. ID of Former Business", "Former Business Location"},
                     {txtFormerBusinessCity, txtFormerBusinessState, txtFormerBusinessZipCode},
                     {lblFormerBusinessCity, lblFormerBusinessState, lblFormerBusinessZipCode}, 4320);

  DesignLabel(lblEmailAddress, "B.  Email Address", 240, 6480, 2800);
  DesignText(txtEmailAddress, 62, 3240, 6480, 6600);
  DesignLabel(Label7, "C.  Is any business conducted in Varevava?", 240, 6900, 6000);
  DesignCombo(cboYesNoBusinessConductedInVarevava, 8160, 6860, 1200);
  DesignLabel(Label17, "D.  Date began:", 240, 7320, 2400);
  DesignDate(mskDateBegan, 3240, 7320);
  DesignLabel(Label9, "E.  Nature of business:", 240, 7740, 2800);
  DesignText(txtNatureOfBusiness, 62, 3240, 7740, 6600);
  DesignLabel(Label10, "F.  If business operates on a fiscal year:    Start:", 240, 8160, 4800);
  DesignDate(mskBusinessFiscalYearStart, 5160, 8160);
  DesignLabel(Label18, "End:", 6720, 8160, 600);
  DesignDate(mskBusinessFiscalYearEnd, 7380, 8160);
  DesignLabel(Label15, "G.  Total Gross Sales, or amount of business transacted during prior year in Varevava:     $",
              240, 8580, 8000, 420);
  DesignAmount(mskTotalGrossSales, 8400, 8580, 2000);
  DesignLabel(Label19, "H.  Explanation:", 240, 9120, 2000);
  DesignText(txtExplanation1, 68, 2400, 9120, 8400);
  DesignText(txtExplanation2, 78, 2400, 9480, 8700);
}

void frmPage3Old::DesignOtherBusinessAndRemarks() {
  DesignRichLabel(RichTextBoxNotUsePersonalProperty, 240, 9900, 10900, 780);
  DesignBusinessRows({txtOtherBusinessName, txtOtherBusinessMDDeptID, txtOtherBusinessAddress1,
                      txtOtherBusinessAddress2},
                     {lblOtherBusinessName, lblOtherBusinessMDDeptID, lblOtherBusinessLocation,
                      "Name of Other Business", "MD Dept. ID of Other Business", "Location of the Other Business"},
                     {txtOtherBusinessCity, txtOtherBusinessState, txtOtherBusinessZipCode},
                     {lblOtherBusinessCity, lblOtherBusinessState, lblOtherBusinessZipCode}, 10800);

  DesignLabel(Label28, "Remarks", 240, 12960, 1200);
  // The five boxes land at 12960, 13320, 13680, 14040 and 14400, which ends them above the mailing
  // address at 14880.
  double top = 12960;
  for (TextBox* box : {&txtRemarks1, &txtRemarks2, &txtRemarks3, &txtRemarks4, &txtRemarks5}) {
    DesignText(*box, 90, 1440, top, 9700);
    top += 360;
  }
}

void frmPage3Old::DesignMailingAddress() {
  DesignRichLabel(richTextBoxMailingAddress, 240, 14880, 3000, 300);
  DesignRichLabel(richTextBoxLabelMDDeptID, 240, 15240, 3000, 300);
  DesignText(txtAddress1, 62, 3240, 14880, 6600);
  DesignText(txtAddress2, 62, 3240, 15240, 6600);
  DesignCityStateZip({txtMailingAddressCity, txtMailingAddressState, txtMailingAddressZipCode},
                     {lblMailingAddressCity, lblMailingAddressState, lblMailingAddressZipCode}, 15600);
  DesignFrame(frmDueDate, "", 8640, 16320, 2520, 900);
  DesignLabel(Label11, "Date Received", 120, 120, 2200);
  DesignLabel(Label54, " by Department", 120, 420, 2200);
}

// The fields that the design keeps out of sight, below the receipt stamp.
void frmPage3Old::DesignHiddenFields() {
  // A step of 1320 for boxes 1200 wide leaves a gap of 120: the lists start at 240, 1560, 2880 and
  // 4200.
  double left = 240;
  for (ComboBox* box :
       {&cboYesNoReported, &cboYesNoTransferAssets, &cboYesNoOutSideVarevava, &cboYesNoFullyDepreciated}) {
    DesignCombo(*box, left, 17400, 1200);
    left += 1320;
  }
  DesignText(txtFirstVarevavaReturn, 100, 240, 17760, 5000);
  DesignText(txtTotalGrossSales1, 62, 5400, 17760, 2800);
  DesignText(txtTotalGrossSales2, 62, 8280, 17760, 2800);
  DesignText(txtNameOfCorpOfficer, 62, 240, 18120, 5000);
  DesignMasked(mskCorporatePhoneNumber, "(###) ###-####", 5400, 18120, 1800);
  DesignText(txtNameOfFirmPreparingReturn, 62, 240, 18480, 5000);
  DesignText(txtPreparerEmailAddress, 62, 5400, 18480, 3000);
  DesignMasked(mskPreparerPhoneNumber, "(###) ###-####", 8520, 18480, 1800);
  DesignText(txtBusinessEmailAddress, 62, 240, 18840, 5000);
  // Starts over for the amount boxes, at 5400, 6600, 7800, 9000 and 10200. The last one ends at
  // 11300, just inside the page width of 11500.
  left = 5400;
  for (MaskEdBox* box : {&mskPropertyOwnedCorpCost, &mskPropertyOthersCost, &mskTotalCostSupplies,
                         &mskLiveStockBookValue, &mskLivestockMarketValue}) {
    DesignAmount(*box, left, 18840, 1100);
    left += 1200;
  }
  DesignButton(cmdNote8, "Schedule 8", 240, 16320, 1500);
  DesignButton(cmdNote10, "Schedule 9", 1860, 16320, 1500);
  DesignButton(cmdNote11, "Schedule 10", 3480, 16320, 1500);
  DesignButton(cmdUsePreparers, "Click to Enter Preparer's Information", 5100, 16320, 3400);
}

void frmPage3Old::DesignGrids() {
  struct Layout {
    Grid* grid;
    int rows;
    double top;
  };
  // Both grids get the same columns, headers and locking from this one loop and differ only in row
  // count and top.
  for (const Layout& l : {Layout{&grdTools, kToolsRows, 16800}, Layout{&grdVehicles, kVehiclesRows, 17100}}) {
    Grid& g = *l.grid;
    // Each row adds 300 to the height, so the tools grid is 1200 high and the vehicles grid 600.
    g.Move(11600, l.top, 4800, 300.0 * l.rows);
    g.SetMaxCols(kGridCols);
    g.SetMaxRows(l.rows);
    g.SetDisplayRowHeaders(false);
    g.SetDisplayColHeaders(false);
    for (int c = 1; c <= kGridCols; ++c) g.SetColWidth(c, 10);
    // The year columns are labels: locked and grey.
    cells::StyleBlock(g, 1, 1, 1, l.rows, kPageGrey, true);
    // The block runs from column 3, row 1 to column 3, last row. Columns 2 and 4 are left out, so
    // that amounts can be typed there.
    cells::StyleBlock(g, 3, 1, 3, l.rows, kPageGrey, true);
  }
  // These labels do not depend on the tax year, so they are set once with the design. The tools
  // grid gets its year labels in Form_Load.
  grdVehicles.SetText(1, 1, "Cars");
  grdVehicles.SetText(1, 2, "Trucks");
  grdVehicles.SetText(3, 1, "Trailers");
  grdVehicles.SetText(3, 2, "Other");
  DesignLabel(Label8, "TOTAL COST $", 11600, 18000, 1500);
  // Shown until GridTotal first runs for the grid; an empty grid's total has the same form.
  DesignLabel(lblTotalTools, "0", 13200, 18000, 1500);
  DesignLabel(lblTotalVehicles, "0", 13200, 18300, 1500);
}

// The controls are hidden but still designed and connected, so code can go on writing to them: the
// preparer button fills three of these boxes and GridTotal sets both total labels. Moving the
// focus to one of them may fail, which is why the key handlers guard such moves.
void frmPage3Old::HideUnusedControls() {
  HideAll({&RichTextBoxFormerBusiness, &txtFormerBusinessName, &txtFormerBusinessMDDeptID, &txtFormerBusinessAddress1,
           &txtFormerBusinessAddress2, &txtFormerBusinessCity, &txtFormerBusinessState, &txtFormerBusinessZipCode,
           &lblFormerBusinessCity, &lblFormerBusinessState, &lblFormerBusinessZipCode, &lblFormerBusinessName,
           &lblFormerBusinessMDDeptID, &lblFormerBusinessLocation});
  // Questions A and B go together with the former business block above, whose instruction text
  // depends on their answers.
  HideAll({&cboYesNoFirstPersonalPropertyTaxReturn, &cboYesNoSucceedEstablishedBusiness, &Label13, &Label12});
  HideAll({&cboYesNoReported, &cboYesNoTransferAssets, &cboYesNoOutSideVarevava, &cboYesNoFullyDepreciated,
           &txtFirstVarevavaReturn, &txtTotalGrossSales1, &txtTotalGrossSales2, &txtNameOfCorpOfficer,
           &txtNameOfFirmPreparingReturn, &txtPreparerEmailAddress, &txtBusinessEmailAddress, &mskCorporatePhoneNumber,
           &mskPreparerPhoneNumber});
  HideAll({&mskPropertyOwnedCorpCost, &mskPropertyOthersCost, &mskTotalCostSupplies, &mskLiveStockBookValue,
           &mskLivestockMarketValue});
  HideAll({&grdTools, &lblTotalTools, &grdVehicles, &lblTotalVehicles, &Label8});
  HideAll({&cmdNote8, &cmdNote10, &cmdNote11, &cmdUsePreparers});
}

// ---- The fields ----

void frmPage3Old::ConnectFields() {
  for (TextBox* box : {&txtRemarks1, &txtRemarks2, &txtRemarks3, &txtRemarks4, &txtRemarks5, &txtNameOfCorpOfficer,
                       &txtNameOfFirmPreparingReturn, &txtFirstVarevavaReturn, &txtTotalGrossSales1,
                       &txtTotalGrossSales2, &txtPreparerEmailAddress, &txtBusinessEmailAddress}) {
    UseTextBox(*box);
  }
  // Must stay after the loop: it replaces the KeyPress handling that UseTextBox gave this box
  // instead of adding to it. Otherwise Enter would be handled twice, or the jump below would be
  // lost.
  txtBusinessEmailAddress.KeyPress.replace([this](int& key) { txtBusinessEmailAddress_KeyPress(key); });
  // A click into these boxes marks the return changed; typing does not.
  for (TextBox* box :
       {&txtEmailAddress, &txtExplanation1, &txtExplanation2, &txtNatureOfBusiness, &txtFormerBusinessName,
        &txtFormerBusinessMDDeptID, &txtFormerBusinessAddress1, &txtFormerBusinessAddress2, &txtOtherBusinessName,
        &txtOtherBusinessMDDeptID, &txtOtherBusinessAddress1, &txtOtherBusinessAddress2}) {
    UseTextBox(*box, NoChangeHandling());
    box->Click.connect([this] { program.MarkReturnChanged(); });
  }
  // Each box is paired with the caption under it, and the pair holds addresses, so the loop works
  // on the window's own controls.
  for (auto [box, caption] : {std::pair{&txtFormerBusinessCity, &lblFormerBusinessCity},
                              std::pair{&txtFormerBusinessState, &lblFormerBusinessState},
                              std::pair{&txtFormerBusinessZipCode, &lblFormerBusinessZipCode},
                              std::pair{&txtOtherBusinessCity, &lblOtherBusinessCity},
                              std::pair{&txtOtherBusinessState, &lblOtherBusinessState},
                              std::pair{&txtOtherBusinessZipCode, &lblOtherBusinessZipCode}}) {
    UseTextBox(*box, WithCaptionBox(*caption));
  }
  for (MaskEdBox* box : {&mskDateBegan, &mskBusinessFiscalYearStart, &mskBusinessFiscalYearEnd,
                         &mskCorporatePhoneNumber, &mskPreparerPhoneNumber}) {
    UseMaskedBox(*box);
  }
  // The amounts: digits only. The cost of the business's own property un-highlights like the
  // others when the focus leaves it.
  for (MaskEdBox* box : {&mskTotalGrossSales, &mskPropertyOthersCost, &mskTotalCostSupplies, &mskLiveStockBookValue,
                         &mskLivestockMarketValue, &mskPropertyOwnedCorpCost}) {
    UseAmountBox(*box);
  }
  // Questions A, B and C mark the return changed on a pick only; the hidden four also on typing.
  for (ComboBox* box : {&cboYesNoFirstPersonalPropertyTaxReturn, &cboYesNoSucceedEstablishedBusiness,
                        &cboYesNoBusinessConductedInVarevava}) {
    UseYesNoCombo(*box, NoChangeHandling());
    box->Click.connect([this] { program.MarkReturnChanged(); });
  }
  for (ComboBox* box :
       {&cboYesNoReported, &cboYesNoTransferAssets, &cboYesNoOutSideVarevava, &cboYesNoFullyDepreciated}) {
    UseYesNoCombo(*box);
  }
}

// Enter jumps to the tools grid and the Form 4A window instead of moving on. The grid is hidden,
// so the focus move may fail: the keystroke itself must not.
void frmPage3Old::txtBusinessEmailAddress_KeyPress(int& keyAscii) {
  if (keyAscii == vbKeyReturn) {
    platform::RunIgnoringErrors([&] { grdTools.SetFocus(); });
    // GridGotFocus also scrolls to the top, but it does not run when the focus move above fails,
    // so the scroll bar is set here in either case.
    VScroll1.SetValue(0);
    // Guarded separately from the focus move, so a failure of one step does not keep the other, or
    // the tab change after them, from running.
    platform::RunIgnoringErrors([&] { program.Windows().Window("frm4A").Show(); });
    program.MainWindow().SSTab1.SetTab(kEmailEnterTab);
    // A zero key code swallows the Enter, so the box does not process it as well.
    keyAscii = 0;
    return;
  }
  // Code 39 is the apostrophe: a key that the filter reports as a double quote enters the text as
  // a single one.
  if (program.entry().FilterDoubleQuote(keyAscii)) keyAscii = 39;
}

void frmPage3Old::Form_Load() {
  Picture1.SetTop(0);
  for (ComboBox* box : {&cboYesNoBusinessConductedInVarevava, &cboYesNoFullyDepreciated, &cboYesNoOutSideVarevava,
                        &cboYesNoTransferAssets, &cboYesNoReported}) {
    FillYesNo(*box);
  }
  RichTextRuns(RichTextBoxStop, kLabelFont)
      .AlignLeft()
      .Bold("NOTE:  ")
      .Run(
          "BEFORE FILLING OUT THIS PERSONAL PROPERTY RETURN MAKE CERTAIN YOU HAVE COMPLETED THE ANNUAL REPORT. A "
          "copy of the Annual Report form can be found online at")
      .Run("\r\n" + program.Deployment.stateFormsUrl, {.underline = true});
  RichTextRuns(RichTextBoxFormerBusiness, kLabelFont)
      .AlignLeft()
      .Run("if you answer <")
      .Bold("Yes")
      .Run("> to BOTH questions, please complete this section;");
  RichTextRuns(RichTextBoxNotUsePersonalProperty, kLabelFont)
      .AlignLeft()
      .Run(
          "If you report Total Gross Sales in question G of Section VI, but do not report any personal property in "
          "Section VII, please explain how business is conducted without using personal property. If the business "
          "is using personal property of another business entity, please provide the name and address of that "
          "business entity below.");
  FillYesNo(cboYesNoFirstPersonalPropertyTaxReturn);
  FillYesNo(cboYesNoSucceedEstablishedBusiness);
  // Acquisition years down the first label column, on down the second; the last takes the years before.
  for (int row = 1; row <= kToolsRows; ++row) grdTools.SetText(1, row, std::to_string(kTaxYear - row));
  // Stops one row short because the last cell is for the older years. With a tax year of 2000 the
  // first column reads 1999 to 1996, this loop writes 1995, 1994 and 1993, and the line after it
  // writes "1992 and prior".
  for (int row = 1; row < kToolsRows; ++row) grdTools.SetText(3, row, std::to_string(kTaxYear - kToolsRows - row));
  grdTools.SetText(3, kToolsRows, std::to_string(kTaxYear - 2 * kToolsRows) + " and prior");
}

// ---- The buttons ----

void frmPage3Old::ConnectButtons() {
  cmdUsePreparers.Click.connect([this] { cmdUsePreparers_Click(); });
  // The window names follow the button captions, not the button names: cmdNote10 is captioned
  // "Schedule 9" and opens frmNoteQuestion9, and cmdNote11 likewise opens frmNoteQuestion10.
  cmdNote8.Click.connect([this] { ShowScheduleWindow("frmNoteQuestion8"); });
  cmdNote10.Click.connect([this] { ShowScheduleWindow("frmNoteQuestion9"); });
  cmdNote11.Click.connect([this] { ShowScheduleWindow("frmNoteQuestion10"); });
}

// Copies the preparer's settings over whatever the three boxes hold, including an empty setting.
void frmPage3Old::cmdUsePreparers_Click() {
  const frmPreparer& settings = program.Preparer();
  txtNameOfFirmPreparingReturn.SetText(settings.txtSetup(1).Text());
  txtPreparerEmailAddress.SetText(settings.txtSetup(6).Text());
  const std::string phone = DataEntry::FormatPhoneNumber(settings.txtSetup(5).Text());
  // FormatPhoneNumber reports a bad number through its returned text, so the wording compared here
  // must match the one it returns. An empty or bad number becomes the blank form of the box's
  // mask, "(___) ___-____", so the box does not receive text that does not fit the mask.
  mskPreparerPhoneNumber.SetText(phone.empty() || phone == "Not a Legal Phone Number" ? "(___) ___-____" : phone);
}

// The schedule's note window at the left and top of the main window's client area, as wide as the
// tab strip and as tall as the client area.
void frmPage3Old::ShowScheduleWindow(const char* window) {
  PageWindow& note = program.Windows().Window(window);
  mdiMain& main = program.MainWindow();
  note.ZOrder(0);
  // Measured anew at each click, so the note window follows the main window's present size.
  note.Move(0, 0, main.SSTab1.Width(), main.ScaleHeight());
  note.Show();
}

// ---- The grids ----

void frmPage3Old::ConnectGrid(const CostGrid& cost, Control& next, bool scrollToTop) {
  // The handlers outlive this call. They copy the cost record, whose pointers stay good as long as
  // the window's controls do, but hold the next control by reference, so it has to be a lasting
  // control and not a temporary.
  Grid& g = *cost.grid;
  g.Change.connect([this, cost](int col, int row) {
    if (cost.grid == &grdTools) {
      grdTools_Change(col, row);
    } else {
      grdVehicles_Change(col, row);
    }
  });
  g.GotFocus.connect([this, cost, scrollToTop] { GridGotFocus(cost, scrollToTop); });
  g.LostFocus.connect([this, cost] { GridLostFocus(cost); });
  // Sets the grid's column and row to its bottom right cell. The flag is left untouched, so this
  // handler does not stop the focus from leaving.
  g.Validate.connect([cost](bool&) {
    cost.grid->SetCol(kGridCols);
    cost.grid->SetRow(cost.lastRow);
  });
  g.LeaveCell.connect([&g](int col, int row, int newCol, int newRow, bool&) {
    cells::HighlightEntryCell(g, &IsEntryCell, col, row, newCol, newRow);
  });
  g.KeyDown.connect([this, cost, &next](int& keyCode, int) { GridKeyDown(cost, next, keyCode); });
  g.Advance.connect([this, cost](bool) { GridAdvance(cost); });
  g.KeyPress.connect([this, cost](int& keyAscii) { GridKeyPress(cost, keyAscii); });
  // Refreshes the total on key release, but only while the return is tracking changes. For the
  // vehicles grid this also marks the return changed.
  g.KeyUp.connect([this, cost](int&, int) {
    if (!program.Return().TrackingEnabled) return;
    GridTotal(cost, cost.grid == &grdVehicles);
  });
}

// A change in the tools grid refreshes the total without marking the return changed; the vehicles
// grid does both. The changed cell is ignored because the whole sum is worked out again.
void frmPage3Old::grdTools_Change(std::int32_t /*col*/, std::int32_t /*row*/) { GridTotal(Tools(), false); }

void frmPage3Old::grdVehicles_Change(std::int32_t /*col*/, std::int32_t /*row*/) { GridTotal(Vehicles(), true); }

// The total of the amount columns, in whole dollars with thousands separators. The cells are not
// stored into the shown location: this window is no page of the return, and its grids have no
// property of the location record (or one of location page 2, which they must not overwrite).
void frmPage3Old::GridTotal(const CostGrid& cost, bool markChanged) {
  if (markChanged) program.MarkReturnChanged();
  // Cells are added first and rounded only when shown, so 10.4 and 10.4 give "21", where rounding
  // each cell would give 20. Amounts of 1200 and 350 show as "1,550", and a sum of zero as "0",
  // because the format ends in a fixed digit.
  double sum = 0;
  for (int row = 1; row <= cost.lastRow; ++row) {
    for (int col : {2, 4}) sum += cost.grid->GetValue(col, row);
  }
  cost.total->SetCaption(platform::vb::Format(sum, "###,###,##0"));
}

void frmPage3Old::GridGotFocus(const CostGrid& cost, bool scrollToTop) {
  Grid& g = *cost.grid;
  if (scrollToTop) {
    VScroll1.SetValue(0);
  } else {
    ScrollIntoView(g.Top(), g.Height());
  }
  // A cursor on a label column goes to the first entry cell; one already on an amount stays where
  // it was.
  if (!IsAmountColumn(g.ActiveCol())) g.SetActiveCell(2, 1);
  // Cell 1, 1 is passed as the cell being left. It is a label, so IsEntryCell rejects it and no
  // real amount cell counts as left.
  cells::HighlightEntryCell(g, &IsEntryCell, 1, 1, g.ActiveCol(), g.ActiveRow());
}

void frmPage3Old::GridLostFocus(const CostGrid& cost) {
  Grid& g = *cost.grid;
  // Paints whole amount columns white, so it does not matter which cell carried the highlight.
  if (cost.grid == &grdVehicles) cells::PaintBlock(g, 2, 1, 2, kVehiclesRows, kWhite);
  if (cost.grid == &grdVehicles) cells::PaintBlock(g, 4, 1, 4, kVehiclesRows, kWhite);
  g.SetCol(kGridCols);
  g.SetRow(cost.lastRow);
}

// Enter and Down on the bottom row go to the top of the next amount column, or, on the last
// entry cell, to the next field. The grid's own move is taken over there (the key is swallowed),
// so that the cursor lands on row 1.
void frmPage3Old::GridKeyDown(const CostGrid& cost, Control& next, int& keyCode) {
  if (keyCode != vbKeyReturn && keyCode != vbKeyDown) return;
  Grid& g = *cost.grid;
  const int col = g.ActiveCol();
  const int row = g.ActiveRow();
  // Above the bottom row the grid's own move to the next row is kept, and the key passes through
  // unchanged.
  if (row != cost.lastRow) return;
  if (col == kGridCols) {
    // The next field is hidden as well; the keystroke must not fail on it.
    platform::RunIgnoringErrors([&] { next.SetFocus(); });
    // The key is swallowed even when the focus move failed, so the cursor then stays on the last
    // cell.
    keyCode = 0;
    return;
  }
  // Column 4 has already returned, so columns 2 and 3 lead to 4 and column 1 to 2. Down in the
  // tools grid at column 2, row 4 lands on column 4, row 1.
  const int target = col > 1 ? 4 : 2;
  g.SetActiveCell(target, 1);
  // Uses the column and row read before the move. Asking the grid again here would give the target
  // as the old cell too.
  cells::HighlightEntryCell(g, &IsEntryCell, col, row, target, 1);
  keyCode = 0;
}

// Up on row 1 of the second amount column goes to the bottom of the first.
void frmPage3Old::GridAdvance(const CostGrid& cost) {
  Grid& g = *cost.grid;
  // The other cells are left to the grid. In the vehicles grid, with two rows, column 4, row 1
  // goes to column 2, row 2.
  if (g.ActiveCol() != 4 || g.ActiveRow() != 1) return;
  g.SetActiveCell(2, cost.lastRow);
  cells::HighlightEntryCell(g, &IsEntryCell, 4, 1, 2, cost.lastRow);
}

// The space bar empties an amount cell and refreshes the total.
void frmPage3Old::GridKeyPress(const CostGrid& cost, int& keyAscii) {
  Grid& g = *cost.grid;
  // Other keys, and a space on a label column, go on to the grid unchanged.
  if (!IsAmountColumn(g.ActiveCol()) || keyAscii != vbKeySpace) return;
  program.entry().ClearActiveGridCellIfAllowed(g, cost.name);
  // The total is refreshed and the key swallowed whether or not the helper cleared the cell. For
  // the vehicles grid this marks the return changed too.
  GridTotal(cost, cost.grid == &grdVehicles);
  keyAscii = 0;
}

// ---- Procedures that no event runs ----

namespace {

// "YES" when the window's active cell is the slot's cell; then the slot remembers the window's.
std::string CompareWithSlot(const frmPage3Old::RememberedCell& active, frmPage3Old::RememberedCell& slot) {
  // Compares only the cell that was left, not the one entered, and does so before the slot is
  // overwritten. A slot holding column 2, row 3 against an active cell at column 2, row 4 gives
  // "NO"; a second call without a move gives "YES".
  const bool same = active.col == slot.col && active.row == slot.row;
  slot = active;
  return same ? "YES" : "NO";
}

// The explicit cast is needed because a braced initializer rejects an int that might not fit in 16
// bits. Grid columns and rows are far below that limit.
std::int16_t To16(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

// The Down key checks this slot and the Up key the second one. Each check overwrites only its own
// slot, so presses of one key do not disturb the memory of the other.
std::string frmPage3Old::CompareWithFirstSlot() { return CompareWithSlot(activeCell, firstSlot); }

std::string frmPage3Old::CompareWithSecondSlot() { return CompareWithSlot(activeCell, secondSlot); }

// Reads the remembered cell and not the grid, so the answer concerns the row last left, which may
// differ from the row the cursor is on.
std::string frmPage3Old::ActiveRowIs10() const { return activeCell.row == 10 ? "YES" : "NO"; }

std::string frmPage3Old::ActiveRowIs1() const { return activeCell.row == 1 ? "YES" : "NO"; }

void frmPage3Old::grdTools_LeaveCellOld(int col, int row, int newCol, int newRow) {
  // The record's order is old column, new column, old row, new row, unlike the parameters, which
  // give each cell as a column and row pair. Mixing them up would compile without complaint.
  activeCell = {To16(col), To16(newCol), To16(row), To16(newRow)};
  cells::HighlightEntryCell(grdTools, &IsEntryCell, col, row, newCol, newRow);
}

void frmPage3Old::RememberToolsCell() {
  // Keeps the cell last left and updates only where the cursor is now.
  activeCell = {activeCell.col, To16(grdTools.ActiveCol()), activeCell.row, To16(grdTools.ActiveRow())};
  // Called for the effect and not the answer: after both calls the two slots hold the same cell as
  // activeCell.
  CompareWithFirstSlot();
  CompareWithSecondSlot();
}

void frmPage3Old::MoveToolsCursorOffYears() {
  if (!IsAmountColumn(grdTools.ActiveCol())) grdTools.SetActiveCell(2, 1);
}

void frmPage3Old::grdTools_GotFocusOld() {
  // The cursor must be off the label columns before it is remembered and highlighted, or both
  // steps would work on a label cell.
  MoveToolsCursorOffYears();
  RememberToolsCell();
  cells::HighlightEntryCell(grdTools, &IsEntryCell, 1, 1, grdTools.ActiveCol(), grdTools.ActiveRow());
}

void frmPage3Old::grdTools_KeyPressOld(int& keyAscii) {
  if (keyAscii != vbKeySpace || !IsAmountColumn(grdTools.ActiveCol())) return;
  program.entry().ClearActiveGridCellIfAllowed(grdTools, "grdTools");
  if (IsAmountColumn(grdTools.ActiveCol())) {
    grdTools_Change(grdTools.ActiveCol(), grdTools.ActiveRow());
  } else {
    program.ui().Beep();
  }
  keyAscii = 0;
}

// A cursor that stayed where it was on the last Down (or Up) stands at the edge of its column:
// it wraps to the next (or previous) column. On the last entry cell the older handler moves the
// focus to a control it never names, which does nothing here.
void frmPage3Old::grdTools_KeyDownOld(int& keyCode, int /*shift*/) {
  const int col = grdTools.ActiveCol();
  const int row = grdTools.ActiveRow();
  // The zeros do not reach the grid, as each path that leaves them unset returns first.
  int target = 0;
  int targetRow = 0;
  if (keyCode == vbKeyReturn) {
    // Enter is turned into a Down keystroke, which then comes back through this handler as Down.
    program.ui().SendKeys("{DOWN}");
    return;
  }
  // The key is tested first, so the comparison, which overwrites its slot, runs for Down only.
  // Moving from row 3 to row 4 of column 2 remembers row 3 as the row left. The first Down on row
  // 4 stores it and answers "NO"; the cursor cannot move, so the second finds it again, answers
  // "YES" and goes to column 4, row 1.
  if (keyCode == vbKeyDown && CompareWithFirstSlot() == "YES") {
    if (col == kGridCols && row == kToolsRows) return;
    target = col == 1 ? 2 : 4;
    targetRow = 1;
  } else if (keyCode == vbKeyUp && CompareWithSecondSlot() == "YES") {
    // Columns 1 and 2 lead to column 1, columns 3 and 4 to column 2, each time on the bottom row.
    target = col <= 2 ? 1 : 2;
    targetRow = kToolsRows;
  } else {
    return;
  }
  grdTools.SetActiveCell(target, targetRow);
  cells::HighlightEntryCell(grdTools, &IsEntryCell, col, row, target, targetRow);
}

void frmPage3Old::MarkChangedOld() { program.MarkReturnChanged(); }

void frmPage3Old::HighlightOffOld() { program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff); }

void frmPage3Old::TextBoxGotFocusOld() {
  Control* active = ActiveControl();
  // The control's top and height are read below, so without an active control there is nothing to
  // highlight or scroll to.
  if (active == nullptr) return;
  program.entry().HighlightActiveControl(active, Highlight::kOn);
  ScrollIntoView(active->Top(), active->Height());
}

void frmPage3Old::TextBoxKeyPressOld(int& keyAscii) {
  program.entry().EnterToTab(keyAscii);
  // An Enter that is still there after EnterToTab is swallowed, so the text box does not process
  // it; other keys go on to the quote filter.
  if (keyAscii == vbKeyReturn) {
    keyAscii = 0;
    return;
  }
  if (program.entry().FilterDoubleQuote(keyAscii)) keyAscii = '\'';
}

void frmPage3Old::AmountKeyPressOld(int& keyAscii) {
  program.entry().EnterToTab(keyAscii);
  if (keyAscii == vbKeyReturn) {
    keyAscii = 0;
    return;
  }
  // Reached by keys other than Enter. Unlike the text box handler above, no substitute character
  // is set here; the key is left to the digit filter.
  program.entry().FilterDigitKey(keyAscii);
}

}  // namespace varno::superseded
