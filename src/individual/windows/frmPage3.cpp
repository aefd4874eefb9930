/*
 * Builds and runs one long scrolling page of a tax return: year grids with computed totals, amount
 * boxes, two signature blocks and a strip of hidden fields. Controls are laid out first, then
 * wired to handlers, partly through tables of control names, and filled with years, zeros and
 * instruction texts once the window loads. An edit in either visible grid re-adds its entry cells,
 * writes the sum into a locked total box and marks the return as changed. The other saved fields
 * reach the same mark through the tables. Two buttons copy the settings of the preparer window
 * into this page.
 */
#include "individual/windows/frmPage3.h"

#include <initializer_list>

#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/frmPreparer.h"
#include "shell/grid_cells.h"
#include "shell/hidden_fields.h"
#include "shell/page_design.h"
#include "shell/return_state.h"
#include "shell/shared_page_procedures.h"
#include "shell/tax_year.h"

namespace varno::individual {

using namespace platform::ui;
using namespace design;
namespace vb = platform::vb;

namespace {

constexpr ChangeOn kChangeAndClick = ChangeOn::kChangeAndClick;
constexpr ChangeOn kChange = ChangeOn::kChange;

// Rows for ConnectFamilies: control name, key handling, change handling, the events that trigger
// it, then optional extras such as the caption box that belongs to a text box. The names are plain
// strings and must equal those the controls are constructed with, since the compiler does not
// check them. A field that belongs to the return needs a row here or in one of the two lists
// below, or its edits do not mark the return through these tables.
constexpr FamilyRow kFamilies[] = {
    // The names, addresses and e-mail addresses of the signature blocks mark on a click into them,
    // and, as every saved field, when typing changes them.
    {"txtCorpOfficerName", KeyFamily::kText, ChangeFamily::kMark, kChangeAndClick},
    {"txtCorpOfficerAddress1", KeyFamily::kText, ChangeFamily::kMark, kChangeAndClick},
    {"txtCorpOfficerAddress2", KeyFamily::kText, ChangeFamily::kMark, kChangeAndClick},
    {"txtCorpOfficerEmailAddress", KeyFamily::kText, ChangeFamily::kMark, kChangeAndClick},
    {"txtPreparerName", KeyFamily::kText, ChangeFamily::kMark, kChangeAndClick},
    {"txtPreparerAddress1", KeyFamily::kText, ChangeFamily::kMark, kChangeAndClick},
    {"txtPreparerAddress2", KeyFamily::kText, ChangeFamily::kMark, kChangeAndClick},
    {"txtPreparerEmailAddress2", KeyFamily::kText, ChangeFamily::kMark, kChangeAndClick},
    {"txtCorpOfficerCity", KeyFamily::kText, ChangeFamily::kMark, kChange, true, "lblCorpOfficerCity"},
    {"txtCorpOfficerState", KeyFamily::kText, ChangeFamily::kMark, kChange, true, "lblCorpOfficerState"},
    {"txtCorpOfficerZipcode", KeyFamily::kText, ChangeFamily::kMark, kChange, true, "lblCorpOfficerZipcode"},
    {"txtPreparerMailingAddressCity", KeyFamily::kText, ChangeFamily::kMark, kChange, true,
     "lblPreparerMailingAddressCity"},
    {"txtPreparerMailingAddressState", KeyFamily::kText, ChangeFamily::kMark, kChange, true,
     "lblPreparerMailingAddressState"},
    {"txtPreparerMailingAddressZipCode", KeyFamily::kText, ChangeFamily::kMark, kChange, true,
     "lblPreparerMailingAddressZipCode"},
    {"mskCorpOfficerDate", KeyFamily::kEnter, ChangeFamily::kMark, kChange, true, {}, true},
    {"mskPreparerDate", KeyFamily::kEnter, ChangeFamily::kMark, kChange, true, {}, true},
    {"mskCorpOfficerPhoneNumber", KeyFamily::kEnter, ChangeFamily::kMark},
    {"mskPreparerPhoneNo", KeyFamily::kEnter, ChangeFamily::kMark},
    {"mskBookValueNonFarmingLivestock", KeyFamily::kDigits, ChangeFamily::kMark},
    {"mskMarketValueNonFarmingLivestock", KeyFamily::kDigits, ChangeFamily::kMark},
    {"mskTotalOtherPersonalProperty", KeyFamily::kDigits, ChangeFamily::kMark},
    {"mskTotalCostPropertyOwnedByOthers", KeyFamily::kDigits, ChangeFamily::kMark},
    {"mskTotalCostPropertyOwnedByBusiness", KeyFamily::kDigits, ChangeFamily::kMark},
};

// clang-format off
constexpr const char* kHiddenMarkOnChange[] = {
    "txtOtherBusinessName", "txtOtherBusinessMDDeptID", "txtOtherBusinessAddress1", "txtOtherBusinessAddress2",
    "txtOtherBusinessCity", "txtOtherBusinessState", "txtOtherBusinessZipCode", "txtExplanation1", "txtExplanation2",
    "mskDateBegan", "txtNatureOfBusiness", "txtFormerBusinessName", "txtFormerBusinessMDDeptID",
    "txtFormerBusinessAddress1", "txtFormerBusinessAddress2", "txtFormerBusinessCity", "txtFormerBusinessState",
    "txtFormerBusinessZipCode", "mskBusinessFiscalYearStart", "mskBusinessFiscalYearEnd", "mskTotalGrossSales"};
// clang-format on
constexpr const char* kHiddenMarkOnClick[] = {"cboYesNoBusinessConductedInVarevava",
                                              "cboYesNoSucceedEstablishedBusiness",
                                              "cboYesNoFirstPersonalPropertyTaxReturn"};

// A question total: "#,##0" above 1, else plain.
std::string FormatTotal(double sum) { return vb::Format(sum, sum > 1 ? "#,##0" : "0"); }

// The value of a cell with its commas removed (its leading number; empty counts as 0).
double CellNumber(const Grid& grid, int col, int row) { return vb::Val(vb::Replace(grid.GetText(col, row), ",", "")); }

// Locks and greys the heading row and the year columns of a grid; the other cells take amounts
// with thousands separators.
void LockLabelCells(Grid& grid, std::initializer_list<int> yearColumns) {
  // Row 1 holds the headings: the grid's own header row and row numbers are not shown.
  grid.SetDisplayRowHeaders(false);
  grid.SetDisplayColHeaders(false);
  // The whole block below the headings becomes numeric first, year columns included, and the loop
  // below turns the year columns into text. In the other order the year cells would end up
  // numeric, although one of them holds a label ending in "& prior". The bounds come from the grid
  // itself, so its column and row counts must be set before this function is called.
  grid.SetNumberCells(2, 2, grid.MaxCols(), grid.MaxRows(), platform::ui::NumberCellType{});
  grid_cells::StyleBlock(grid, 1, 1, grid.MaxCols(), 1, kPageGrey, true);
  for (int c : yearColumns) {
    grid.SetTextCells(c, 2, c, grid.MaxRows());
    grid_cells::StyleBlock(grid, c, 2, c, grid.MaxRows(), kPageGrey, true);
  }
}

}  // namespace

// The handlers are attached after Design, so headings and captions written during layout do not
// run them. Form_Load comes later, on the Load event, when they are attached; that is why it
// switches tracking off around the amounts it presets.
frmPage3::frmPage3(Program& program) : IndividualPage(program, "frmPage3", "page3", 11500, 30000) {
  Design();
  ConnectHandlers();
  Load.connect([this] { Form_Load(); });
}

// ---- Design ----

void frmPage3::Design() {
  Caption(Picture1, "Department ID #", 120, 120, 1600);
  DesignLabel(lblDepartmentIDNumberPage2, "Enter Department ID on AR Page 1", 1800, 120, 4000);
  for (Label* l : {&lblNameOfBusinessPage3, &lblDepartmentIDNumberPage3}) {
    DesignLabel(*l, "", 6000, 120, 3000);
    l->SetVisible(false);
  }
  DesignFrame(frm1996, "", 9300, 60, 2000, 400);
  lblYear.SetCaption("1997");
  lblYear.Move(120, 60, 900, 300);
  Caption(frm1996, "FORM 2", 1080, 60, 800);
  // The three parts take separate vertical bands of the 30000-high page: the questions from 480 to
  // 16380, the signature blocks from 16560 to 25560, and the hidden frame from 29000. Making one
  // band taller means moving the ones below it.
  DesignQuestions();
  DesignSignatureBlocks();
  DesignHidden();
}

// Lays out questions 5 to 10 from top to bottom. Positions are relative to the enclosing frame,
// and Frame1 itself starts at 480, so the vehicles grid placed at 5600 lies at 6080 on the page.
void frmPage3::DesignQuestions() {
  DesignFrame(Frame1, "", 0, 480, 11500, 15900);
  Frame1.SetBorderStyle(0);
  Caption(Frame1, "5.  Tools, machinery, and/or equipment used for manufacturing or research and development:", 120,
          120, 11000);
  DesignRichLabel(RichTextBoxPage5ExactLocations, 120, 420, 11000, 1800);
  Grid& tools = grdToolsMachineryEquipment;
  tools.Move(120, 2300, 11000, 1700);
  // Four acquisition years fit in rows 2 to 5 on each half of the grid, with row 1 left for the
  // headings. The size is fixed in several other places too: the year loops in Form_Load, the sum
  // in the Change handler, the column walk in KeyDown and the limits in KeyPress. Change them
  // together.
  tools.SetMaxCols(8);
  tools.SetMaxRows(5);
  const char* toolHeads[] = {"Year Acquired", "A", "C", "D", "Year Acquired", "A", "C", "D"};
  // Grid columns count from 1 and the array from 0, hence c - 1: column 5 takes toolHeads[4], the
  // second "Year Acquired".
  for (int c = 1; c <= 8; ++c) {
    tools.SetText(c, 1, toolHeads[c - 1]);
    tools.SetColWidth(c, 12);
  }
  // The headings and the two year columns are locked: a key there changes nothing.
  LockLabelCells(tools, {1, 5});
  DesignFrame(Frame2, "", 7000, 4100, 4100, 500);
  Caption(Frame2, "Total Cost", 120, 120, 1200);
  Caption(Frame2, "$", 1400, 120, 200);
  DesignText(txtTotalCostToolsMachineryEquipment, 20, 1650, 100, 2300);
  DesignButton(cmdToolsMachineryEquipmentSupportingSchedule, "Supporting Schedule for Question 5", 120, 4150, 4000);
  DesignRichLabel(RichTextBoxVehiclesWithInterchangeableRegistration, 120, 4800, 11000, 700);
  Grid& vehicles = grdVehiclesWithInterchangeableRegistration;
  vehicles.Move(120, 5600, 8000, 1000);
  vehicles.SetMaxCols(4);
  vehicles.SetMaxRows(3);
  const char* vehicleHeads[] = {"Year Acquired", "Original Cost", "Year Acquired", "Original Cost"};
  for (int c = 1; c <= 4; ++c) {
    vehicles.SetText(c, 1, vehicleHeads[c - 1]);
    vehicles.SetColWidth(c, 16);
  }
  // With columns 1 and 3 locked, the amounts go into four cells: columns 2 and 4 of rows 2 and 3.
  // The Change handler adds up exactly these.
  LockLabelCells(vehicles, {1, 3});
  DesignFrame(Frame5, "", 7000, 6700, 4100, 500);
  Caption(Frame5, "Total Cost", 120, 120, 1200);
  Caption(Frame5, "$", 1400, 120, 200);
  DesignText(txtTotalVehiclesWithInterchangeableRegistration, 20, 1650, 100, 2300);
  // Both totals are computed by the grids' Change handlers, so the user can neither type in them
  // nor tab to them.
  for (TextBox* t : {&txtTotalCostToolsMachineryEquipment, &txtTotalVehiclesWithInterchangeableRegistration}) {
    t->SetLocked(true);
    t->SetBorderStyle(0);
    t->SetTabStop(false);
  }
  Caption(Frame1, "7. Non-farming livestock:", 120, 7400, 3000);
  Caption(Frame1, "Book Value ($)", 3200, 7400, 1600);
  DesignAmount(mskBookValueNonFarmingLivestock, 4900, 7380, 2000);
  Caption(Frame1, "Market Value ($)", 7000, 7400, 1700);
  DesignAmount(mskMarketValueNonFarmingLivestock, 8800, 7380, 2000);
  Caption(Frame1, "8. Other personal property:", 120, 8000, 3000);
  Caption(Frame1, "(including Qualified Data Center personal property, see instructions for more information)", 120,
          8300, 11000);
  Caption(Frame1, "File separate schedule giving a description of property, original cost and the date of acquisition.",
          120, 8600, 11000);
  DesignFrame(Frame3, "", 7000, 9750, 4100, 500);
  Caption(Frame3, "Total Cost", 120, 120, 1200);
  Caption(Frame3, "$", 1400, 120, 200);
  DesignAmount(mskTotalOtherPersonalProperty, 1650, 100, 2300);
  DesignButton(cmdSchedule8, "Schedule 8", 120, 9800, 2000);
  Caption(Frame1, "9. Property owned by others and used or held by the business or lessee or otherwise:", 120, 10600,
          11000);
  DesignRichLabel(RichTextBoxPropertyOwnedByOthers, 120, 10850, 11000, 500);
  DesignFrame(Frame4, "", 7000, 11520, 4100, 500);
  Caption(Frame4, "Total Cost", 120, 120, 1200);
  Caption(Frame4, "$", 1400, 120, 200);
  DesignAmount(mskTotalCostPropertyOwnedByOthers, 1650, 100, 2300);
  DesignButton(cmdSchedule9, "Schedule 9", 120, 11570, 2000);
  Caption(Frame1, "10. Property owned by the business, used by others as lessee or otherwise:", 120, 12300, 11000);
  DesignRichLabel(RichTextBoxPropertyOwnedByBusiness, 120, 12550, 11000, 800);
  DesignFrame(Frame6, "", 7000, 13440, 4100, 500);
  Caption(Frame6, "Total Cost", 120, 120, 1200);
  Caption(Frame6, "$", 1400, 120, 200);
  DesignAmount(mskTotalCostPropertyOwnedByBusiness, 1650, 100, 2300);
  DesignButton(cmdSchedule10, "Schedule 10", 120, 13490, 2000);
  // These amounts are typed by the user, unlike the totals of questions 5 and 6, so the grouping
  // comes from the control's own format: 1234567 reads as 1,234,567.
  for (MaskEdBox* m :
       {&mskBookValueNonFarmingLivestock, &mskMarketValueNonFarmingLivestock, &mskTotalOtherPersonalProperty,
        &mskTotalCostPropertyOwnedByOthers, &mskTotalCostPropertyOwnedByBusiness}) {
    m->SetFormat("#,##0");
  }
}

// One loop lays out the taxpayer's and the preparer's block, so a change to an offset moves the
// same row in both. The address row, for instance, lies at b.top + 720, which is 1080 in the first
// block and 4620 in the second.
void frmPage3::DesignSignatureBlocks() {
  DesignFrame(Frame7, "", 0, 16560, 11500, 9000);
  Frame7.SetBorderStyle(0);
  // Holds references to the page's own controls, not copies, so the loop styles the real members.
  // The struct is needed only while this method runs.
  struct Block {
    double top;
    TextBox &name, &address1, &address2, &city, &state, &zip, &email;
    TextBox &cityCaption, &stateCaption, &zipCaption;
    MaskEdBox &date, &phone;
  };
  // The values are matched to the members of Block by position. Most are text boxes, so two
  // swapped entries still compile and would put, say, the state in the place of the city; keep the
  // order of the declaration.
  const Block blocks[] = {
      {360, txtCorpOfficerName, txtCorpOfficerAddress1, txtCorpOfficerAddress2, txtCorpOfficerCity, txtCorpOfficerState,
       txtCorpOfficerZipcode, txtCorpOfficerEmailAddress, lblCorpOfficerCity, lblCorpOfficerState,
       lblCorpOfficerZipcode, mskCorpOfficerDate, mskCorpOfficerPhoneNumber},
      {3900, txtPreparerName, txtPreparerAddress1, txtPreparerAddress2, txtPreparerMailingAddressCity,
       txtPreparerMailingAddressState, txtPreparerMailingAddressZipCode, txtPreparerEmailAddress2,
       lblPreparerMailingAddressCity, lblPreparerMailingAddressState, lblPreparerMailingAddressZipCode, mskPreparerDate,
       mskPreparerPhoneNo},
  };
  Caption(Frame7, "Taxpayer\u2019s Signature", 120, 60, 4000);
  // The button sits in the gap between the blocks: the first ends with its e-mail row at 360 +
  // 2400 = 2760, and the second starts at 3900.
  DesignButton(Command1, "Click to Enter Preparer's Information", 120, 3420, 4000);
  for (const Block& b : blocks) {
    Caption(Frame7, "Name", 120, b.top + 20, 1700);
    DesignText(b.name, 62, 1900, b.top, 5000);
    Caption(Frame7, "Signature and Date", 120, b.top + 380, 1700);
    DesignDate(b.date, 7000, b.top + 360);
    Caption(Frame7, "Mailing Address", 120, b.top + 740, 1700);
    DesignText(b.address1, 62, 1900, b.top + 720, 7000);
    DesignText(b.address2, 62, 1900, b.top + 1060, 7000);
    DesignText(b.city, 30, 1900, b.top + 1400, 3400);
    DesignText(b.state, 14, 5400, b.top + 1400, 1600);
    DesignText(b.zip, 10, 7100, b.top + 1400, 1600);
    // The caption boxes stand 290 below the city, state and zip row and repeat its left edges and
    // widths. They are text boxes despite their lbl prefix, and kFamilies names each one in the
    // row of the field it captions.
    DesignCaptionBox(b.cityCaption, "City", 1900, b.top + 1690, 3400);
    DesignCaptionBox(b.stateCaption, "State", 5400, b.top + 1690, 1600);
    DesignCaptionBox(b.zipCaption, "Zip Code", 7100, b.top + 1690, 1600);
    Caption(Frame7, "Phone Number", 120, b.top + 2060, 1700);
    // The mask has ten digit places. The blank text "(___) ___-____" that the preparer buttons
    // write has the same shape, so a new mask needs a new blank text as well.
    DesignMasked(b.phone, "(###) ###-####", 1900, b.top + 2040, 1800);
    Caption(Frame7, "Email Address", 120, b.top + 2420, 1700);
    DesignText(b.email, 62, 1900, b.top + 2400, 7000);
  }
  DesignRichLabel(RichTextBox1EndingLeft, 120, 7000, 5500, 1500);
  DesignRichLabel(RichTextBox2EndingRight, 5800, 7000, 5500, 1500);
}

// Hiding the frame covers the controls inside it, so their exact positions do not matter. They
// still get masks, sizes and handlers, because many of them continue to be saved with the return.
void frmPage3::DesignHidden() {
  DesignFrame(FrameHidden, "", 0, 29000, 11500, 500);
  FrameHidden.SetVisible(false);
  for (MaskEdBox* m : {&mskDateBegan, &mskBusinessFiscalYearStart, &mskBusinessFiscalYearEnd}) DesignDate(*m, 120, 0);
  // Row 1 stays free, and the remaining rows hold one year each: eight in grdTools, four in
  // grdVehicles. Form_Load writes up to rows 9 and 5, so these sizes must not fall below that.
  grdTools.SetMaxCols(2);
  grdTools.SetMaxRows(9);
  grdVehicles.SetMaxCols(2);
  grdVehicles.SetMaxRows(5);
  for (ComboBox* c :
       {&cboYesNoReported, &cboYesNoTransferAssets, &cboYesNoOutSideVarevava, &cboYesNoFullyDepreciated}) {
    DesignCombo(*c, 120, 0, 1000);
  }
  DesignText(txtNameOfFirmPreparingReturn, 62, 120, 0, 4000);
  DesignText(txtPreparerEmailAddress, 62, 120, 0, 4000);
  DesignMasked(mskPreparerPhoneNumber, "(###) ###-####", 120, 0, 1600);
  DesignButton(cmdUsePreparers, "Click to Enter Preparer's Information", 120, 0, 3600);
  DesignText(txtBusinessEmailAddress, 62, 120, 29600, 4000);
  // This box is a child of Picture1, not of FrameHidden, so hiding the frame does not cover it and
  // it needs its own call.
  txtBusinessEmailAddress.SetVisible(false);
  cmdUsePreparers.SetVisible(false);
}

// ---- Handlers ----

void frmPage3::ConnectHandlers() {
  ConnectFamilies(kFamilies);
  // ControlByName finds a control by the string it was constructed with, so a renamed control must
  // be renamed in these lists too. Text and mask fields report edits through Change; the combos
  // below report a picked entry through Click.
  for (const char* name : kHiddenMarkOnChange)
    ControlByName(name).Change.connect([this] { program.MarkReturnChanged(); });
  for (const char* name : kHiddenMarkOnClick)
    ControlByName(name).Click.connect([this] { program.MarkReturnChanged(); });
  ConnectGrids();
  Command1.Click.connect([this] { Command1_Click(); });
  ConnectHiddenFocusAndKeys();
  // Pairs each schedule button with the name of the note window it opens. A further schedule needs
  // just another row.
  const std::pair<CommandButton*, const char*> notes[] = {
      {&cmdToolsMachineryEquipmentSupportingSchedule, "frmNoteToolsMachineryEquipment"},
      {&cmdSchedule8, "frmNotePage5I"},
      {&cmdSchedule9, "frmNotePage5J"},
      {&cmdSchedule10, "frmNotePage5K"}};
  for (const auto& [button, window] : notes) {
    // The lambda copies the window name pointer because the array is gone once this method
    // returns; the string literal it points to lives on. The window itself is looked up at the
    // moment of the click.
    button->Click.connect([this, window = window] {
      PageWindow& note = program.Windows().Window(window);
      // Position 0 is the front of the window order, so a note that is already open behind this
      // page comes forward instead of staying covered.
      note.ZOrder(0);
      note.Show();
    });
  }
}

// The older page's controls: the yes/no keys of its seven combos, the e-mail box scrolled into
// view as if it lay in the signature frame, and the preparer button.
void frmPage3::ConnectGrids() {
  // Wires both visible grids in the same way: Change recomputes the total, GotFocus and LeaveCell
  // move the highlight, KeyDown walks from column to column and KeyPress clears a cell on space.
  Grid& tools = grdToolsMachineryEquipment;
  tools.Change.connect([this](int c, int r) { grdToolsMachineryEquipment_Change(c, r); });
  tools.GotFocus.connect([this] { grdToolsMachineryEquipment_GotFocus(); });
  // The last argument is ignored, so the caller's flag keeps its value whatever cell is left or
  // entered.
  tools.LeaveCell.connect([this](int c, int r, int nc, int nr, bool&) {
    grdToolsMachineryEquipment_LeaveCell(c, r, nc, nr);
  });
  tools.KeyDown.connect([this](int& k, int s) { grdToolsMachineryEquipment_KeyDown(k, s); });
  tools.KeyPress.connect([this](int& k) { grdToolsMachineryEquipment_KeyPress(k); });
  // Recomputes the total on key release as well. The tracking test comes first because the Change
  // handler ends by marking the return changed. The cell passed on does not limit the sum.
  tools.KeyUp.connect([this](int&, int) {
    if (program.Return().TrackingEnabled) {
      grdToolsMachineryEquipment_Change(grdToolsMachineryEquipment.ActiveCol(), grdToolsMachineryEquipment.ActiveRow());
    }
  });
  Grid& vehicles = grdVehiclesWithInterchangeableRegistration;
  vehicles.Change.connect([this](int c, int r) { grdVehiclesWithInterchangeableRegistration_Change(c, r); });
  vehicles.GotFocus.connect([this] { grdVehiclesWithInterchangeableRegistration_GotFocus(); });
  vehicles.LeaveCell.connect([this](int c, int r, int nc, int nr, bool&) {
    grdVehiclesWithInterchangeableRegistration_LeaveCell(c, r, nc, nr);
  });
  vehicles.KeyDown.connect([this](int& k, int s) { grdVehiclesWithInterchangeableRegistration_KeyDown(k, s); });
  vehicles.KeyPress.connect([this](int& k) { grdVehiclesWithInterchangeableRegistration_KeyPress(k); });
  vehicles.KeyUp.connect([this](int&, int) {
    Grid& g = grdVehiclesWithInterchangeableRegistration;
    if (program.Return().TrackingEnabled)
      grdVehiclesWithInterchangeableRegistration_Change(g.ActiveCol(), g.ActiveRow());
  });
  for (Grid* g : {&tools, &vehicles}) {
    g->LostFocus.connect([this] { program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff); });
  }
}

void frmPage3::Form_Load() {
  Picture1.SetTop(0);
  FillInstructionTexts();
  Grid& tools = grdToolsMachineryEquipment;
  // The years run down the left half and continue down the right: rows 2 to 5 give kTaxYear - 1 to
  // kTaxYear - 4, then column 5 gives kTaxYear - 5 to kTaxYear - 7. The last cell gathers kTaxYear
  // - 8 and everything older.
  for (int r = 2; r <= 5; ++r) tools.SetText(1, r, std::to_string(kTaxYear - (r - 1)));
  for (int r = 2; r <= 4; ++r) tools.SetText(5, r, std::to_string(kTaxYear - (r + 3)));
  tools.SetText(5, 5, std::to_string(kTaxYear - 8) + " & prior");
  // This total is in none of the marking tables, so presetting it needs no tracking scope. The
  // three amounts below are kMark rows of kFamilies, and presetting them with tracking on would
  // make an untouched return count as edited.
  txtTotalCostToolsMachineryEquipment.SetText("0");
  {
    // The question totals start at 0 without marking the return changed.
    TrackingScope trackingOff(program.Return());
    for (MaskEdBox* m :
         {&mskTotalCostPropertyOwnedByOthers, &mskTotalOtherPersonalProperty, &mskTotalCostPropertyOwnedByBusiness}) {
      m->SetText("0");
    }
  }
  Grid& vehicles = grdVehiclesWithInterchangeableRegistration;
  // Same order as in the tools grid, down the left pair and then the right: kTaxYear - 1, - 2, -
  // 3, and finally kTaxYear - 4 together with all earlier years.
  vehicles.SetText(1, 2, std::to_string(kTaxYear - 1));
  vehicles.SetText(1, 3, std::to_string(kTaxYear - 2));
  vehicles.SetText(3, 2, std::to_string(kTaxYear - 3));
  vehicles.SetText(3, 3, std::to_string(kTaxYear - 4) + " & prior");
  txtTotalVehiclesWithInterchangeableRegistration.SetText("0");
  FillYesNo(cboYesNoFirstPersonalPropertyTaxReturn);
  FillYesNo(cboYesNoSucceedEstablishedBusiness);
  // The hidden grids keep their years in a single column, so row 9 of grdTools is kTaxYear - 8 and
  // row 5 of grdVehicles is kTaxYear - 4. These are the same years as in the visible grids, but
  // without the "& prior" wording.
  for (int r = 2; r <= 9; ++r) grdTools.SetText(1, r, std::to_string(kTaxYear - (r - 1)));
  for (int r = 2; r <= 5; ++r) grdVehicles.SetText(1, r, std::to_string(kTaxYear - (r - 1)));
  // Amounts may have up to ten digits and may be negative.
  grdTools.SetNumberCells(2, 2, 2, 9, grid_cells::AmountCells(-9999999999.0, 9999999999.0));
  grdVehicles.SetNumberCells(2, 2, 2, 5, grid_cells::AmountCells(-9999999999.0, 9999999999.0));
  Picture1.Move(0, 0);
}

void frmPage3::FillInstructionTexts() {
  // The web address here and the e-mail address at the end come from the deployment settings, so
  // they can differ between installations without a change to these texts.
  const std::string& web = program.Deployment.agencyWebAddress;
  // The runs follow one another as written, each with its own formatting. Spaces between them must
  // therefore be part of the texts, as the trailing blanks here and the leading blank in " showing
  // names" further down are.
  RichTextRuns(RichTextBoxPage5ExactLocations, kLabelFont)
      .AlignLeft()
      .Run("State the original cost of the property by year of acquisition.  ")
      .Run("Include all fully depreciated property and property expensed under IRS rules.  ", {.underline = true})
      .Run("If this business is engaged in manufacturing / R&D, and is claiming such an exemption for the first time, ")
      .Bold(
          "a manufacturing / R&D exemption application must be submitted within 6 months after the date of the "
          "first assessment notice for the taxable year that includes the manufacturing / R&D property. ")
      .Run("Visit the website " + web + " for an application.\r\n\r\n" +
           "If the property is located in a taxable jurisdiction, a detailed schedule by depreciation category should "
           "be included to take advantage of higher depreciation allowances.  ");
  RichTextRuns(RichTextBoxVehiclesWithInterchangeableRegistration, kLabelFont)
      .AlignLeft()
      .Bold("6. Vehicles with interchangeable Registration and/or Unregistered vehicles:  ")
      .Run("(dealer, recycler, finance company, ")
      .Bold("special mobile equipment, ")
      .Run("and transporter plates) and unregistered vehicles should be reported here.  See specific instructions");
  RichTextRuns(RichTextBoxPropertyOwnedByOthers, kLabelFont)
      .AlignLeft()
      .Run("File separate schedule", {.underline = true})
      .Run(
          " showing names and addresses of owners, lease number, description of property, installation date and "
          "separate cost in each case.");
  RichTextRuns(RichTextBoxPropertyOwnedByBusiness, kLabelFont)
      .AlignLeft()
      .Run("File separate schedule", {.underline = true})
      .Run(
          " showing names and addresses of lessees, lease number, description of property, installation date and "
          "original cost by year of acquisition for each location. Schedule should group leases by county where the "
          "property is located. Manufacturer lessors should submit the retail selling price of the property not the "
          "manufacturing cost.");
  RichTextRuns(RichTextBox1EndingLeft, kLabelFont)
      .AlignLeft()
      .Run(
          "Please sign and mail the return to\r\nVarevava State Department of Assessments and Taxation\r\n"
          "Business Personal Property Division\r\nP.O. Box 17052\r\nBaltimore Varevava 21297-1052");
  RichTextRuns(RichTextBox2EndingRight, kLabelFont)
      .AlignLeft()
      .Run(
          "If you have questions or comments contact the\r\nBusiness Personal Property Division\r\n"
          "Phone: 410-767-1170, 888-246-5941 within Varevava\r\nEmail: " +
          program.Deployment.agencyEmailAddress + "\r\n");
}

// ---- Totals ----

bool frmPage3::IsToolsEntryCell(int col, int row) { return col >= 2 && col <= 8 && col != 5 && row >= 2; }
// Columns 1 and 3 hold years and row 1 the headings: (2, 2) is an entry cell, (3, 2) and (2, 1)
// are not. There is no upper limit here, so the size of the grid has to provide it.
bool frmPage3::IsVehiclesEntryCell(int col, int row) { return col != 1 && col != 3 && row >= 2; }

// Adds all 24 entry cells again instead of applying a difference, so the total cannot drift and
// clearing or overwriting a cell needs no special case. Commas are removed before Val reads a
// cell, because Val stops at the first one and would take "1,200" as 1. Cells of "1,200" and "300"
// give 1500, shown as "1,500"; an empty grid gives "0".
void frmPage3::grdToolsMachineryEquipment_Change(int /*col*/, int /*row*/) {
  double sum = 0;
  for (int c : {2, 3, 4, 6, 7, 8}) {
    for (int r = 2; r <= 5; ++r) sum += CellNumber(grdToolsMachineryEquipment, c, r);
  }
  txtTotalCostToolsMachineryEquipment.SetText(FormatTotal(sum));
  program.MarkReturnChanged();
}

void frmPage3::grdVehiclesWithInterchangeableRegistration_Change(int /*col*/, int /*row*/) {
  double sum = 0;
  // These are the entry cells of the 4 by 3 grid, skipping year columns 1 and 3. Enlarging the
  // grid means extending this list, or new cells would be left out of the total.
  for (auto [c, r] : {std::pair{2, 2}, std::pair{2, 3}, std::pair{4, 2}, std::pair{4, 3}}) {
    sum += CellNumber(grdVehiclesWithInterchangeableRegistration, c, r);
  }
  txtTotalVehiclesWithInterchangeableRegistration.SetText(FormatTotal(sum));
  program.MarkReturnChanged();
}

// ---- The tools grid ----

void frmPage3::grdToolsMachineryEquipment_GotFocus() {
  Grid& g = grdToolsMachineryEquipment;
  // The grid lies near the top of the page, so scrolling to 0 brings it into view without the
  // calculation the vehicles grid needs.
  VScroll1.SetValue(0);
  // Focus must not rest on a year or a heading, as those are locked; it goes to the first amount
  // cell instead.
  if (g.ActiveCol() == 1 || g.ActiveCol() == 5 || g.ActiveRow() == 1) g.SetActiveCell(2, 2);
  // Gives the active cell its highlight although no cell was really left. (1, 1) serves as the old
  // cell because IsToolsEntryCell rejects it.
  grdToolsMachineryEquipment_LeaveCell(1, 1, g.ActiveCol(), g.ActiveRow());
}

// Serves the grid's own event and also the direct calls from GotFocus and KeyDown.
// IsToolsEntryCell decides which cells take part, so headings and years keep their grey.
void frmPage3::grdToolsMachineryEquipment_LeaveCell(int oldCol, int oldRow, int newCol, int newRow) {
  grid_cells::HighlightEntryCell(grdToolsMachineryEquipment, &IsToolsEntryCell, oldCol, oldRow, newCol, newRow);
}

void frmPage3::grdToolsMachineryEquipment_KeyDown(int& keyCode, int /*shift*/) {
  Grid& g = grdToolsMachineryEquipment;
  int left = 0;
  // Describes the grid to the shared walk: down to row 5, then on to the next column, passing over
  // year column 5 and ending after column 8.
  const shared_page::ColumnWalk walk{.lastRow = 5, .lastCol = 8, .maxCol = 8, .topRow = 1, .skipCol = 5};
  switch (shared_page::WalkToNextColumn(g, keyCode, walk, left)) {
    case shared_page::WalkResult::kLastCell:
      // After the last cell the focus moves on to question 6. Setting the focus can fail, for
      // example when the target cannot take it at that moment, and such an error is dropped so
      // that a key press does not end in an error.
      platform::RunIgnoringErrors([&] { grdVehiclesWithInterchangeableRegistration.SetFocus(); });
      break;
    // The walk stores the column just left in `left`. Row 1 is passed as the new row, which
    // IsToolsEntryCell rejects, so in this call only the cell left in row 5 can count as an entry
    // cell.
    case shared_page::WalkResult::kNextColumn: grdToolsMachineryEquipment_LeaveCell(left, 5, g.ActiveCol(), 1); break;
    case shared_page::WalkResult::kNone: break;
  }
}

void frmPage3::grdToolsMachineryEquipment_KeyPress(int& keyAscii) {
  Grid& g = grdToolsMachineryEquipment;
  const int col = g.ActiveCol();
  int row = g.ActiveRow();
  // A row below 1 is treated as the first entry row. The adjusted value matters only for the test
  // that follows: ClearCell receives the grid alone, and the Change handler ignores its arguments.
  if (row < 1) row = 2;
  // Years and headings cannot be cleared. Row 6 is one past the last row of this grid.
  if (col == 1 || col == 5 || row == 1 || row == 6) return;
  if (keyAscii != vbKeySpace) return;
  // The cell must be emptied before the total is recomputed, or the old amount would still be in
  // the sum.
  shared_page::ClearCell(program, g);
  grdToolsMachineryEquipment_Change(col, row);
  // Setting the key to 0 swallows it, so the space is not typed into the cell just cleared.
  keyAscii = 0;
}

// ---- The vehicles grid ----

void frmPage3::grdVehiclesWithInterchangeableRegistration_GotFocus() {
  Grid& g = grdVehiclesWithInterchangeableRegistration;
  // The grid's top is relative to Frame1, so the frame's own top is added to get the position on
  // the page: 5600 + 480 = 6080. Fix drops any fraction before the conversion.
  const auto top = DataEntry::To16(vb::Fix(g.Top() + Frame1.Top()));
  const auto height = DataEntry::To16(vb::Fix(g.Height()));
  // The shared helper derives the new scroll position from the grid's place and height and the
  // present position and limit of the scroll bar.
  VScroll1.SetValue(shared_page::OffScreenScrollTextBox(program, top, height, DataEntry::To16(VScroll1.Value()),
                                                        DataEntry::To16(VScroll1.Max())));
  // The same rule as in the tools grid, with year columns 1 and 3: a locked cell gives way to the
  // first amount cell, and (1, 1) then stands in as the cell left.
  if (g.ActiveCol() == 1 || g.ActiveCol() == 3 || g.ActiveRow() == 1) g.SetActiveCell(2, 2);
  grdVehiclesWithInterchangeableRegistration_LeaveCell(1, 1, g.ActiveCol(), g.ActiveRow());
}

void frmPage3::grdVehiclesWithInterchangeableRegistration_LeaveCell(int oldCol, int oldRow, int newCol, int newRow) {
  grid_cells::HighlightEntryCell(grdVehiclesWithInterchangeableRegistration, &IsVehiclesEntryCell, oldCol, oldRow,
                                 newCol, newRow);
}

void frmPage3::grdVehiclesWithInterchangeableRegistration_KeyDown(int& keyCode, int /*shift*/) {
  int left = 0;
  // This grid ends at row 3 of column 4 and passes over year column 3.
  const shared_page::ColumnWalk walk{.lastRow = 3, .lastCol = 4, .maxCol = 4, .topRow = 1, .skipCol = 3};
  // Only the step past the last cell is handled here, moving the focus to the book value of
  // question 7. `left` is filled by the walk but not read.
  if (shared_page::WalkToNextColumn(grdVehiclesWithInterchangeableRegistration, keyCode, walk, left) ==
      shared_page::WalkResult::kLastCell) {
    platform::RunIgnoringErrors([&] { mskBookValueNonFarmingLivestock.SetFocus(); });
  }
}

void frmPage3::grdVehiclesWithInterchangeableRegistration_KeyPress(int& keyAscii) {
  Grid& g = grdVehiclesWithInterchangeableRegistration;
  const int col = g.ActiveCol();
  int row = g.ActiveRow();
  if (row < 1) row = 2;
  // Row 4 is one past the last row here, as row 6 is in the tools grid; the rest follows the same
  // steps of clearing, adding up and swallowing the key.
  if (col == 1 || col == 3 || row == 1 || row == 4) return;
  if (keyAscii != vbKeySpace) return;
  shared_page::ClearCell(program, g);
  grdVehiclesWithInterchangeableRegistration_Change(col, row);
  keyAscii = 0;
}

// ---- The preparer's information ----

void frmPage3::Command1_Click() {
  // Copies the preparer window's fields over whatever the block holds, empty ones included. The
  // positions in txtSetup are fixed: 0 name, 2 and 3 address, 4 city, 5 phone, 6 e-mail, 7 state.
  // Reordering that array would silently mix up these fields.
  frmPreparer& preparer = program.Preparer();
  txtPreparerName.SetText(preparer.txtSetup[0].Text());
  txtPreparerAddress1.SetText(preparer.txtSetup[2].Text());
  txtPreparerAddress2.SetText(preparer.txtSetup[3].Text());
  txtPreparerEmailAddress2.SetText(preparer.txtSetup[6].Text());
  txtPreparerMailingAddressCity.SetText(preparer.txtSetup[4].Text());
  txtPreparerMailingAddressState.SetText(preparer.txtSetup[7].Text());
  txtPreparerMailingAddressZipCode.SetText(preparer.mskPreparerZipCode.Text());
  // FormatPhoneNumber can answer with an empty text or with a message instead of a number. Both
  // are replaced by the blank mask, so the message never lands in the phone box. The comparison is
  // exact, so its wording must match what the function returns.
  const std::string phone = DataEntry::FormatPhoneNumber(preparer.txtSetup[5].Text());
  mskPreparerPhoneNo.SetText(phone.empty() || phone == "Not a Legal Phone Number" ? "(___) ___-____" : phone);
}

// Attaches focus and key behaviour to hidden fields by name, one row per control. The rows have
// static storage and so outlive this call.
void frmPage3::ConnectHiddenFocusAndKeys() {
  constexpr HiddenFocus G1 = HiddenFocus::kHighlightScroll;
  constexpr HiddenFocus none = HiddenFocus::kNone;
  // clang-format off
  static constexpr HiddenFieldRow kRows[] = {
      {"cboYesNoFirstPersonalPropertyTaxReturn", none, false, HiddenKeys::kYesNo},
      {"cboYesNoSucceedEstablishedBusiness", none, false, HiddenKeys::kYesNo},
      {"cboYesNoBusinessConductedInVarevava", none, false, HiddenKeys::kYesNo},
      {"cboYesNoReported", none, false, HiddenKeys::kYesNo},
      {"cboYesNoTransferAssets", none, false, HiddenKeys::kYesNo},
      {"cboYesNoOutSideVarevava", none, false, HiddenKeys::kYesNo},
      {"cboYesNoFullyDepreciated", none, false, HiddenKeys::kYesNo},
      // The e-mail box scrolls as if it stood in the signature frame.
      {"txtBusinessEmailAddress", G1, false, HiddenKeys::kNone, false, false, "Frame7"},
      {"mskDateBegan", G1, false, HiddenKeys::kNone},
      {"mskPreparerPhoneNumber", G1, true, HiddenKeys::kNone},
      {"txtPreparerEmailAddress", G1, false, HiddenKeys::kQuote},
  };
  // clang-format on
  ConnectHiddenFieldRows(*this, kRows);
  cmdUsePreparers.Click.connect([this] { cmdUsePreparers_Click(); });
}

// Fills the older, hidden preparer fields, taking the firm from position 1 and sharing positions 5
// and 6 with Command1_Click. The three targets are in none of the marking tables, so copying into
// them does not mark the return changed through those tables.
void frmPage3::cmdUsePreparers_Click() {
  frmPreparer& preparer = program.Preparer();
  txtNameOfFirmPreparingReturn.SetText(preparer.txtSetup[1].Text());
  txtPreparerEmailAddress.SetText(preparer.txtSetup[6].Text());
  const std::string phone = DataEntry::FormatPhoneNumber(preparer.txtSetup[5].Text());
  mskPreparerPhoneNumber.SetText(phone.empty() || phone == "Not a Legal Phone Number" ? "(___) ___-____" : phone);
}

}  // namespace varno::individual
