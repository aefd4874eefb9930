/*
 * Lays out and runs the window captioned Page 6, where the costs asked for in questions 5 to 10
 * are entered for the shown location. The constructor places the controls, gives the grids their
 * size and cell types and then connects the events; year labels and instruction texts follow when
 * the window loads. An edit in a grid runs its Change routine, which recomputes the totals, marks
 * the return changed and, while tracking is on, copies the entry into the shown location under the
 * grid's own name. Grids of older layouts are hidden but stay built and connected in the same way.
 * The column and row numbers of each grid are repeated in its builder, entry test, sums and key
 * handling, so a change of layout has to be made in all of them.
 */
#include "corporate/windows/frmPage4.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "corporate/windows/design.h"
#include "corporate/windows/grid_cells.h"
#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/location.h"
#include "shell/shared_page_procedures.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
namespace vb = platform::vb;

// ---- Shared grid helpers ------------------------------------------------------------------------

namespace location_grid {

namespace {

// Groups a run of digits by thousands ("1234567" -> "1,234,567").
std::string GroupDigits(const std::string& digits) {
  // A separator goes in wherever the count of digits still to come, n - i, is a multiple of 3,
  // except before the first digit. For "1234567" (n = 7) that is at i = 1 with 6 left and at i = 4
  // with 3 left. The text must be digits only, since a sign would be counted as a digit.
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The digits of a whole number written as optional "-", digits and thousands separators; false
// for any other text.
bool PlainWholeNumber(const std::string& text, bool& negative, std::string& digits) {
  // Both results are reset first, so nothing left from an earlier call can mix in. When the
  // function returns false, digits may hold the part read so far and must not be used.
  negative = false;
  digits.clear();
  std::size_t i = 0;
  // A minus counts only as the very first character; a later one makes the text fail like any
  // other foreign character.
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c != ',') {
      // A decimal point, a blank or a currency sign ends here. Commas are skipped wherever they
      // stand, so "1,2345" is read as 12345.
      return false;
    }
  }
  // An empty text, a lone "-" and a text of commas only have no digits and are refused.
  if (digits.empty()) return false;
  // Leading zeros go, and a run of nothing but zeros becomes a single "0": "007" gives "7" and
  // "000" gives "0".
  const std::size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? "0" : digits.substr(first);
  return true;
}

}  // namespace

// Small totals and negative ones skip the grouping, because GroupDigits would take the minus for a
// digit and turn -123 into "-,123". So 1234567 gives "1,234,567", 0 gives "0" and -1234 gives
// "-1234".
std::string FormatTotal(std::int64_t total) {
  if (total <= 1) return std::to_string(total);
  return GroupDigits(std::to_string(total));
}

// Works on the text itself where it can, so a plain whole number of any length keeps all its
// digits instead of passing through a floating-point value. Empty text stays empty and does not
// become "0". The result is stable: "1234" gives "1,234", and "1,234" gives "1,234" again.
std::string RegroupAmount(const std::string& text) {
  if (text.empty()) return text;
  bool negative = false;
  std::string digits;
  if (PlainWholeNumber(text, negative, digits)) {
    // Taken before the sign is put back, so "-0" is shown as "0".
    if (digits == "0") return "0";
    return (negative ? "-" : "") + GroupDigits(digits);
  }
  // Whatever is not a plain whole number, for instance a text with a decimal point, is left to the
  // Basic-style formatter.
  return vb::Format(platform::Value(text), "#,##0");
}

// Gives the text under which a cell is stored in the location. An empty cell yields "" and not
// "0", so a location can tell no entry from a typed zero. A number cell yields its value converted
// by CStr, while heading cells and number cells whose text is not a number yield the text as it
// stands.
std::string CellValueText(const Grid& grid, int col, int row) {
  std::string text = grid.GetText(col, row);
  if (text.empty() || !grid.IsNumberCell(col, row)) return text;
  double n = 0;
  if (!vb::TryParseNumber(text, n)) return text;  // text a number cell keeps as it is
  return vb::CStr(grid.GetValue(col, row));
}

// All nine grids of this page take their amount cells from here, so a changed limit applies to the
// hidden grids as well as to the visible ones.
NumberCellType AmountCells() { return grid_cells::AmountCells(0, 99999999999.0); }

}  // namespace location_grid

namespace lg = location_grid;
namespace cells = grid_cells;
using namespace design;

namespace {

// The years of the page's year labels.
std::string YearLabel(int yearsBeforeTaxYear) { return std::to_string(kTaxYear - yearsBeforeTaxYear); }

// Hidden controls of older layouts lie here, below the page.
constexpr double kHiddenTop = 20000;

// Takes pointers to the common base type, so that one list can mix labels, grids, boxes and
// buttons.
void HideAll(std::initializer_list<Control*> controls) {
  for (Control* c : controls) c->SetVisible(false);
}

// An instruction box: shown text only, not a stop of the tab order.
void InstructionBox(RichTextBox& box, double left, double top, double width, double height) {
  box.Move(left, top, width, height);
  box.SetTabStop(false);
  box.SetLocked(true);
  box.SetBackColor(lg::kHeadingGrey);
}

}  // namespace

// ---- Construction -------------------------------------------------------------------------------

frmPage4::frmPage4(Program& program) : PageWindow(program, "frmPage4", "page4", 13000, 21000, /*backToTopLeft=*/true) {
  // The order matters: the grids need their size before texts and cell types go in, and the
  // handlers are connected last so that filling the grids here cannot run a Change routine and
  // mark the return changed. Form_Load is only registered here; it runs when the Load event fires.
  SetCaption("Page 6");
  LayOut();
  BuildGrids();
  ConnectHandlers();
  Load.connect([this] { Form_Load(); });
}

// Positions are fixed numbers, none worked out from its neighbour. From question 7 on, each frame
// starts 120 below the end of the one before: question 7 ends at 8640 + 1080 = 9720 and question 8
// starts at 9840. Making one block taller therefore means moving every block under it, down to the
// end of question 10 at 13440 + 2040 = 15480.
void frmPage4::LayOut() {
  DesignHeading();
  DesignQuestion5();
  DesignQuestion6();
  DesignQuestion7();
  DesignQuestion8();
  DesignQuestion9();
  DesignQuestion10();
  DesignAmountBoxes();
  DesignOlderLayout();
  DesignDeadFieldsAndButtons();
}

void frmPage4::DesignHeading() {
  DesignLabel(lbl1996, "1997", 11400, 120, 1200, 255, false);
  DesignLabel(lblForm1, "FORM 1", 11400, 390, 1200, 255, false);
  DesignLabel(lblDueDate, "Due: April 15th " + YearText(), 10800, 660, 2000, 255, false);
}

void frmPage4::DesignQuestion5() {
  InstructionBox(RichTextBoxPage5ExactLocations, 240, 960, 12360, 2280);
  grdToolsMachineryEquipment.Move(240, 3360, 9600, 1500);
  DesignLabel(lblTotalCostQuestion5, "Total Cost", 10080, 3960, 1200, 255, false);
  DesignLabel(lblDollarQuestion5, "$", 10080, 4260, 200, 255, false);
  // Written by the Change routines of both grdToolsMachineryEquipment and
  // grdToolsMachineryEquipmentNew, so it shows the total of whichever grid changed last.
  txtTotalCostToolsMachineryEquipment.Move(10320, 4260, 1800, 285);
  txtTotalCostToolsMachineryEquipment.SetBackColor(lg::kHeadingGrey);
  DesignButton(cmdToolsMachineryEquipmentSupportingSchedule, "Supporting Schedule for Question 5", 240, 4980, 3600);
  DesignLabel(lblDescribeQuestion5, "Describe property identified in C and D above:", 240, 5460, 6000, 255, false);
  txtDescribeQuestion5Line1.Move(240, 5760, 12360, 285);
  txtDescribeQuestion5Line1.SetMaxLength(100);
  txtDescribeQuestion5Line2.Move(240, 6120, 12360, 285);
  txtDescribeQuestion5Line2.SetMaxLength(140);
}

void frmPage4::DesignQuestion6() {
  InstructionBox(RichTextBoxQuestion6, 240, 6600, 12360, 840);
  grdVehiclesWithInterchangeableRegistration.Move(240, 7560, 6000, 900);
  DesignLabel(lblTotalCostQuestion6, "Total Cost", 6480, 7800, 1200, 255, false);
  DesignLabel(lblDollarQuestion6, "$", 6480, 8100, 200, 255, false);
  txtTotalVehiclesWithInterchangeableRegistration.Move(6720, 8100, 1800, 285);
  txtTotalVehiclesWithInterchangeableRegistration.SetBackColor(lg::kHeadingGrey);
  InstructionBox(RichTextBoxQuestion6Footer, 8760, 7560, 3840, 900);
  // Hidden, yet FillInstructionTexts still fills it on load, so the text is ready if the box is
  // ever shown.
  RichTextBoxQuestion6Footer.SetVisible(false);
}

void frmPage4::DesignQuestion7() {
  DesignFrame(fraQuestion7, "", 240, 8640, 12360, 1080);
  DesignLabel(lblQuestion7, "7. Non farming livestock :", 120, 240, 3000, 255, false);
  DesignLabel(lblBookValue, "Book Value ($)", 3360, 240, 2000, 255, false);
  // Tops inside a question frame count from the frame and not from the page: 540 here lies at 8640
  // + 540 = 9180 on the page. That is why ConnectFields hands the frame along with each amount
  // box.
  mskBookValueNonFarmingLivestock.Move(3360, 540, 2000, 285);
  DesignLabel(lblMarketValue, "Market Value ($)", 6000, 240, 2000, 255, false);
  mskMarketValueNonFarmingLivestock.Move(6000, 540, 2000, 285);
}

void frmPage4::DesignQuestion8() {
  DesignFrame(fraQuestion8, "", 240, 9840, 12360, 1560);
  DesignLabel(lblQuestion8, "8. Other personal property:", 120, 240, 3000, 255, false);
  DesignLabel(lblTotalCostQuestion8, "Total Cost $", 7800, 240, 1200, 255, false);
  mskTotalOtherPersonalProperty.Move(9120, 240, 2400, 285);
  DesignLabel(lblQuestion8Schedule,
              "File separate schedule giving a description of property, original cost and the date of acquisition.",
              120, 600, 9000, 255, false);
  DesignButton(cmdPage5ScheduleI, "Schedule 8", 120, 1020, 2400);
  DesignButton(cmdQuestion8Grid, "Schedule 8 Grid", 2760, 1020, 2400);
}

void frmPage4::DesignQuestion9() {
  DesignFrame(fraQuestion9, "", 240, 11520, 12360, 1800);
  DesignLabel(lblQuestion9, "9. Property owned by others and used or held by the business as lessee or otherwise:", 120,
              240, 7400, 495);
  DesignLabel(lblTotalCostQuestion9, "Total Cost $", 7800, 240, 1200, 255, false);
  mskTotalCostPropertyOwnedByOthers.Move(9120, 240, 2400, 285);
  InstructionBox(RichTextBoxPropertyOwnedByOthers, 120, 780, 12000, 540);
  DesignButton(cmdPage5ScheduleJ, "Schedule 9", 120, 1380, 2400);
}

void frmPage4::DesignQuestion10() {
  DesignFrame(fraQuestion10, "", 240, 13440, 12360, 2040);
  DesignLabel(lblQuestion10, "10. Property owned by the business, used by others as lessee or otherwise:", 120, 240,
              7400, 495);
  DesignLabel(lblTotalCostQuestion10, "Total Cost $", 7800, 240, 1200, 255, false);
  mskTotalCostPropertyOwnedByBusiness.Move(9120, 240, 2400, 285);
  InstructionBox(RichTextBoxPropertyOwnedByBusiness, 120, 780, 12000, 780);
  DesignButton(cmdPage5ScheduleK, "Schedule 10", 120, 1620, 2400);
}

void frmPage4::DesignAmountBoxes() {
  // "#,##0", no mask.
  for (MaskEdBox* box : {&mskBookValueNonFarmingLivestock, &mskMarketValueNonFarmingLivestock}) {
    box->SetMask("");
    box->SetFormat("#,##0");
    // The limit counts characters, separators included when they are typed: "999,999,999" takes 11
    // and fits, "1,000,000,000" takes 13 and does not.
    box->SetMaxLength(12);
  }
  for (MaskEdBox* box :
       {&mskTotalOtherPersonalProperty, &mskTotalCostPropertyOwnedByOthers, &mskTotalCostPropertyOwnedByBusiness}) {
    box->SetMask("");
    box->SetFormat("#,##0");
    box->SetMaxLength(16);
  }
}

void frmPage4::DesignOlderLayout() {
  // The older Section VII F to K layout, hidden below the page: a one-row year grid per question,
  // three of them with a description box.
  struct GridRow {
    // The label and the grid are references to the window's own controls, so a row of the table
    // copies no control, and the loop below can move and hide them although the table is const.
    Label& label;
    const char* caption;
    Grid& grid;
  };
  const GridRow grids[] = {
      {lblToolsMachinery,
       "F.  Tools, machinery, and/or equipment used for manufacturing or research and development:", grdToolsMachinery},
      {lblVehicles, "G.  Vehicles with interchangeable Registration and/or Unregistered vehicles:", grdVehicles},
      {lblOtherPersonalProperty, "I.  Other personal property not already identified:", grdOtherPersonalProperty},
      {lblPropertyOwnedByOthersUsedByBusiness,
       "J.  Property owned by others and used or held by the business as lessee or otherwise:",
       grdPropertyOwnedByOthersUsedByBusiness},
      {lblPropertyOwnedByBusinessUsedByOthers,
       "K.  Property owned by the business, but used or held by others as lessee or otherwise:",
       grdPropertyOwnedByBusinessUsedByOthers},
  };
  for (const GridRow& r : grids) {
    // The five pairs are placed on one and the same spot. Nothing shows it while they are hidden,
    // but a pair that is made visible again needs a place of its own first.
    DesignLabel(r.label, r.caption, 240, kHiddenTop, 12000, 255, false);
    r.grid.Move(240, kHiddenTop, 12000, 600);
    HideAll({&r.label, &r.grid});
  }
  const std::pair<Label&, TextBox&> descriptions[] = {
      {lblDescribeOtherPersonalProperty, txtOtherPersonalProperty},
      {lblDescribePropertyOwnedByOthers, txtPropertyOwnedByOthersUsedByBusiness},
      {lblDescribePropertyOwnedByBusiness, txtPropertyOwnedByBusinessUsedByOthers},
  };
  // The pairs hold references, so label and box still name the real controls and can be changed
  // through the const binding.
  for (const auto& [label, box] : descriptions) {
    DesignLabel(label, "Describe property identified above:", 240, kHiddenTop, 4000, 255, false);
    box.Move(4320, kHiddenTop, 8000, 285);
    box.SetMaxLength(62);
    HideAll({&label, &box});
  }
  DesignOlderYesNoQuestions();
}

void frmPage4::DesignOlderYesNoQuestions() {
  DesignLabel(lblOwnFullyDepreciated,
              "A.  Does the business own any fully depreciated and/or expensed personal property located in Varevava?",
              240, kHiddenTop, 9000, 495, false);
  DesignLabel(lblYesOrNo, "(Yes or No)", 9360, kHiddenTop, 1200, 255, false);
  InstructionBox(RichTextBoxIsPropertyReportedInSectionVII, 240, kHiddenTop, 9000, 285);
  DesignLabel(
      lblDisposedOrTransfered,
      "C.  Has the business disposed of any assets, or transferred any assets, in or out of Varevava during the "
      "prior year?",
      240, kHiddenTop, 9000, 495, false);
  // These lists are disabled as well as hidden, though Form_Load fills them and ConnectFields
  // connects them like the fields in use. Bringing one back takes both SetEnabled and SetVisible.
  for (ComboBox* box :
       {&cboYesNoOwnFullyDeprecatedPropery, &cboYesNoReportedInSectionVII, &cboYesNoDisposedOrTransferedAssets}) {
    box->Move(10680, kHiddenTop, 900, 315);
    box->SetEnabled(false);
  }
  HideAll({&lblOwnFullyDepreciated, &lblYesOrNo, &cboYesNoOwnFullyDeprecatedPropery,
           &RichTextBoxIsPropertyReportedInSectionVII, &cboYesNoReportedInSectionVII, &lblDisposedOrTransfered,
           &cboYesNoDisposedOrTransferedAssets});
}

void frmPage4::DesignDeadFieldsAndButtons() {
  fraDeadFields.Move(240, kHiddenTop, 12000, 3000);
  fraDeadFields.SetCaption("Dead Fields");
  grdToolsMachineryEquipmentNew.Move(120, 240, 6000, 2600);
  grdVehiclesWithInterchangeableRegistrationNew.Move(6360, 240, 3000, 1600);

  DesignButton(cmdPage5SectionVIIIB, "Section VIII B Documentation", 240, kHiddenTop, 3600);
  DesignButton(cmdPage5SectionVIIIC, "Section VIII C Documentation", 4080, kHiddenTop, 3600);
  DesignButton(cmdSeeLocationData, "See Location Data", 7920, kHiddenTop, 2400);
  // Disabled besides being hidden; ConnectScheduleButtons gives both buttons their Click handlers
  // all the same.
  cmdPage5SectionVIIIB.SetEnabled(false);
  cmdPage5SectionVIIIC.SetEnabled(false);
  HideAll({&fraDeadFields, &cmdPage5SectionVIIIB, &cmdPage5SectionVIIIC, &cmdSeeLocationData});
}

void frmPage4::BuildGrids() {
  BuildQuestionGrids();
  BuildOneRowGrids();
  BuildNewGrids();
  // Runs after the three builders, when each grid has its rows and columns.
  for (Grid* g :
       {&grdToolsMachineryEquipment, &grdVehiclesWithInterchangeableRegistration, &grdToolsMachinery, &grdVehicles,
        &grdOtherPersonalProperty, &grdPropertyOwnedByOthersUsedByBusiness, &grdPropertyOwnedByBusinessUsedByOthers,
        &grdToolsMachineryEquipmentNew, &grdVehiclesWithInterchangeableRegistrationNew}) {
    // The grids' built-in headers are switched off because row 1 and, in most places, column 1 are
    // ordinary cells used as headings. Entry cells therefore start at (2, 2), with column before
    // row in all calls of this page.
    g->SetDisplayRowHeaders(false);
    g->SetDisplayColHeaders(false);
    g->SetCol(1);
    g->SetRow(1);
    g->SetActiveCell(1, 1);
  }
}

void frmPage4::BuildQuestionGrids() {
  const NumberCellType amount = lg::AmountCells();
  const long grey = lg::kHeadingGrey;

  // Question 5: years in columns 1 and 5, categories A, C, D beside each.
  Grid& q5 = grdToolsMachineryEquipment;
  // Two blocks of four years stand side by side, which gives 6 amount columns by 4 rows, 24 entry
  // cells. IsToolsEntryCell, the two sums in grdToolsMachineryEquipment_Change and the walk in the
  // KeyDown handler rely on exactly these columns and rows.
  q5.SetMaxCols(8);
  q5.SetMaxRows(5);
  const char* q5Headings[] = {"Year Acquired", "A", "C", "D", "Year Acquired", "A", "C", "D"};
  // Columns count from 1 and the array from 0, hence c - 1. The array needs one heading for each
  // column the loop visits.
  for (int c = 1; c <= 8; ++c) q5.SetText(c, 1, q5Headings[c - 1]);
  // The blocks leave out column 5, which holds the years of the right half.
  q5.SetNumberCells(2, 2, 4, 5, amount);
  q5.SetNumberCells(6, 2, 8, 5, amount);
  // The block for the whole grid comes first; the ones after it cover parts of the same cells with
  // the heading grey and would be painted over if the order were turned round.
  cells::StyleBlock(q5, 1, 1, 8, 5, kWhite, false);
  cells::StyleBlock(q5, 1, 1, 8, 1, grey, true);
  cells::StyleBlock(q5, 1, 2, 1, 5, grey, true);
  cells::StyleBlock(q5, 5, 2, 5, 5, grey, true);

  // Question 6: years in columns 1 and 3.
  Grid& q6 = grdVehiclesWithInterchangeableRegistration;
  // Same pattern as question 5 with a single amount column beside each year column, so the entry
  // cells are (2, 2), (2, 3), (4, 2) and (4, 3).
  q6.SetMaxCols(4);
  q6.SetMaxRows(3);
  const char* q6Headings[] = {"Year Acquired", "Original Cost", "Year Acquired", "Original Cost"};
  for (int c = 1; c <= 4; ++c) q6.SetText(c, 1, q6Headings[c - 1]);
  q6.SetNumberCells(2, 2, 2, 3, amount);
  q6.SetNumberCells(4, 2, 4, 3, amount);
  cells::StyleBlock(q6, 1, 1, 4, 3, kWhite, false);
  cells::StyleBlock(q6, 1, 1, 4, 1, grey, true);
  cells::StyleBlock(q6, 1, 2, 1, 3, grey, true);
  cells::StyleBlock(q6, 3, 2, 3, 3, grey, true);
}

void frmPage4::BuildOneRowGrids() {
  const NumberCellType amount = lg::AmountCells();
  const long grey = lg::kHeadingGrey;

  // One-row year grids: entries in row 2, columns 2 to 9; the row total in column 10.
  for (Grid* g : {&grdToolsMachinery, &grdVehicles, &grdOtherPersonalProperty, &grdPropertyOwnedByOthersUsedByBusiness,
                  &grdPropertyOwnedByBusinessUsedByOthers}) {
    // The five grids must stay alike, since they share IsOneRowEntryCell, grdTwoRowsChange and the
    // OneRowGrid handlers, in which columns 9 and 10 and row 2 are written as plain numbers.
    g->SetMaxCols(10);
    g->SetMaxRows(2);
    g->SetText(1, 1, "Year Acquired");
    g->SetText(1, 2, "Original Cost");
    // Column 10 is made an amount cell too, because grdTwoRowsChange writes the row total into it
    // and reads it back as a value. Only its grey style and the entry test set it apart from the
    // entries.
    g->SetNumberCells(2, 2, 10, 2, amount);
    cells::StyleBlock(*g, 1, 1, 10, 2, kWhite, false);
    cells::StyleBlock(*g, 1, 1, 10, 1, grey, true);
    cells::StyleBlock(*g, 1, 2, 1, 2, grey, true);
    cells::StyleBlock(*g, 10, 2, 10, 2, grey, true);
  }
}

void frmPage4::BuildNewGrids() {
  const NumberCellType amount = lg::AmountCells();
  const long grey = lg::kHeadingGrey;

  // "New" tools grid: years by rows, categories A, C, D, row totals in column 5, column totals in
  // row 10.
  Grid& tn = grdToolsMachineryEquipmentNew;
  tn.SetMaxCols(5);
  tn.SetMaxRows(10);
  const char* tnHeadings[] = {"Category A", "Category C", "Category D", "Total Cost"};
  // Column 1 gets no heading, so the headings start at column 2 and the index is c - 2.
  for (int c = 2; c <= 5; ++c) tn.SetText(c, 1, tnHeadings[c - 2]);
  // The block takes in the total column 5 and the total row 10, into which WriteNewToolsTotals
  // writes.
  tn.SetNumberCells(2, 2, 5, 10, amount);
  cells::StyleBlock(tn, 1, 1, 5, 10, kWhite, false);
  cells::StyleBlock(tn, 1, 1, 5, 1, grey, true);
  cells::StyleBlock(tn, 1, 2, 1, 10, grey, true);
  cells::StyleBlock(tn, 5, 2, 5, 10, grey, true);
  cells::StyleBlock(tn, 2, 10, 5, 10, grey, true);

  // "New" vehicles grid: years by rows, the amounts in column 2, their total in (2, 6).
  Grid& vn = grdVehiclesWithInterchangeableRegistrationNew;
  vn.SetMaxCols(2);
  vn.SetMaxRows(6);
  vn.SetText(1, 1, "Year Acquired");
  vn.SetText(2, 1, "Original Cost");
  // Rows 2 to 5 take entries; row 6 belongs to the same block because it receives the total.
  vn.SetNumberCells(2, 2, 2, 6, amount);
  cells::StyleBlock(vn, 1, 1, 2, 6, kWhite, false);
  cells::StyleBlock(vn, 1, 1, 2, 1, grey, true);
  cells::StyleBlock(vn, 1, 2, 1, 6, grey, true);
  cells::StyleBlock(vn, 2, 6, 2, 6, grey, true);
}

void frmPage4::ConnectHandlers() {
  ConnectFields();
  // The braces fill EntryGridHandlers by position. The KeyDown and KeyUp routines have the same
  // signature, so swapping them would compile and only show when keys are pressed.
  ConnectEntryGrid(grdToolsMachineryEquipment,
                   {&frmPage4::grdToolsMachineryEquipment_Change, &IsToolsEntryCell,
                    &frmPage4::grdToolsMachineryEquipment_GotFocus, &frmPage4::grdToolsMachineryEquipment_KeyDown,
                    &frmPage4::grdToolsMachineryEquipment_KeyPress, &frmPage4::grdToolsMachineryEquipment_KeyUp});
  ConnectEntryGrid(grdVehiclesWithInterchangeableRegistration,
                   {&frmPage4::grdVehiclesWithInterchangeableRegistration_Change, &IsVehiclesEntryCell,
                    &frmPage4::grdVehiclesWithInterchangeableRegistration_GotFocus,
                    &frmPage4::grdVehiclesWithInterchangeableRegistration_KeyDown,
                    &frmPage4::grdVehiclesWithInterchangeableRegistration_KeyPress,
                    &frmPage4::grdVehiclesWithInterchangeableRegistration_KeyUp});
  // One-row grids.
  ConnectOneRowGrid(grdToolsMachinery, &frmPage4::grdToolsMachinery_Change);
  ConnectOneRowGrid(grdVehicles, &frmPage4::grdVehicles_Change);
  ConnectOneRowGrid(grdOtherPersonalProperty, &frmPage4::grdOtherPersonalProperty_Change);
  ConnectOneRowGrid(grdPropertyOwnedByOthersUsedByBusiness, &frmPage4::grdPropertyOwnedByOthersUsedByBusiness_Change);
  ConnectOneRowGrid(grdPropertyOwnedByBusinessUsedByOthers, &frmPage4::grdPropertyOwnedByBusinessUsedByOthers_Change);
  // The two "New" grids have handlers for only some of the events, so they are connected apart
  // instead of through ConnectEntryGrid.
  ConnectNewGrids();
  ConnectScheduleButtons();
}

void frmPage4::ConnectFields() {
  // The settings from which all fields below start. Variants are made on copies, so that a frame
  // or key filter set for one field does not carry over to the next.
  FieldOptions store;
  store.change = ChangeStyle::kStoreLocation;

  // Description lines of question 5.
  UseTextBox(txtDescribeQuestion5Line1, store);
  UseTextBox(txtDescribeQuestion5Line2, store);

  // The five amount boxes scroll by the Top of their frame plus their own Top.
  const std::pair<MaskEdBox*, Frame*> amounts[] = {{&mskBookValueNonFarmingLivestock, &fraQuestion7},
                                                   {&mskMarketValueNonFarmingLivestock, &fraQuestion7},
                                                   {&mskTotalOtherPersonalProperty, &fraQuestion8},
                                                   {&mskTotalCostPropertyOwnedByOthers, &fraQuestion9},
                                                   {&mskTotalCostPropertyOwnedByBusiness, &fraQuestion10}};
  for (const auto& [box, frame] : amounts) {
    FieldOptions options = store;
    options.frame = frame;
    UseAmountBox(*box, options);
    // This replaces the field's GotFocus handler instead of adding one, so it has to come after
    // the call that sets the field up.
    ScrollFieldIntoView(*box, frame);
  }

  // Hidden description boxes: Enter moves on; no double-quote filter.
  for (TextBox* box :
       {&txtOtherPersonalProperty, &txtPropertyOwnedByOthersUsedByBusiness, &txtPropertyOwnedByBusinessUsedByOthers}) {
    FieldOptions noQuoteFilter = store;
    noQuoteFilter.keyFilter = PassEveryKey;
    UseTextBox(*box, noQuoteFilter);
    // No frame is passed, so the box's own Top is taken as its place on the page.
    ScrollFieldIntoView(*box, nullptr);
  }

  // Hidden yes/no questions.
  for (ComboBox* box :
       {&cboYesNoOwnFullyDeprecatedPropery, &cboYesNoReportedInSectionVII, &cboYesNoDisposedOrTransferedAssets}) {
    UseYesNoCombo(*box, store);
    ScrollFieldIntoView(*box, nullptr);
  }

  // Total boxes: re-format only.
  txtTotalCostToolsMachineryEquipment.Change.connect([this] { ReformatTotalBox(txtTotalCostToolsMachineryEquipment); });
  txtTotalVehiclesWithInterchangeableRegistration.Change.connect([this] {
    ReformatTotalBox(txtTotalVehiclesWithInterchangeableRegistration);
  });
}

// The set of handlers is captured by value, because the braced argument it comes from is gone once
// the call ends while the connections live on. The grid is kept as a pointer for the same reason:
// the parameter ends with the call, the grid it refers to does not.
void frmPage4::ConnectEntryGrid(Grid& grid, const EntryGridHandlers& h) {
  Grid* g = &grid;
  grid.Change.connect([this, h](int c, int r) { (this->*h.change)(c, r); });
  // The unnamed flag at the end is left as it arrives, so this handler has no say in whether the
  // move takes place.
  grid.LeaveCell.connect([this, g, h](int c, int r, int nc, int nr, bool&) {
    HighlightGridCell(*g, h.isEntry, c, r, nc, nr);
  });
  grid.GotFocus.connect([this, h] { (this->*h.gotFocus)(); });
  grid.KeyDown.connect([this, h](int& k, int s) { (this->*h.keyDown)(k, s); });
  grid.KeyPress.connect([this, h](int& k) { (this->*h.keyPress)(k); });
  grid.KeyUp.connect([this, h](int& k, int s) { (this->*h.keyUp)(k, s); });
}

void frmPage4::ConnectNewGrids() {
  grdToolsMachineryEquipmentNew.Change.connect([this](int c, int r) { grdToolsMachineryEquipmentNew_Change(c, r); });
  grdToolsMachineryEquipmentNew.LeaveCell.connect([this](int c, int r, int nc, int nr, bool&) {
    HighlightGridCell(grdToolsMachineryEquipmentNew, &IsNewToolsEntryCell, c, r, nc, nr);
  });
  grdVehiclesWithInterchangeableRegistrationNew.Change.connect([this](int c, int r) {
    grdVehiclesWithInterchangeableRegistrationNew_Change(c, r);
  });
  grdVehiclesWithInterchangeableRegistrationNew.LeaveCell.connect([this](int c, int r, int nc, int nr, bool&) {
    HighlightGridCell(grdVehiclesWithInterchangeableRegistrationNew, &IsNewVehiclesEntryCell, c, r, nc, nr);
  });
  grdToolsMachineryEquipmentNew.GotFocus.connect([this] { grdToolsMachineryEquipmentNew_GotFocus(); });
  grdToolsMachineryEquipmentNew.KeyPress.connect([this](int& k) { grdToolsMachineryEquipmentNew_KeyPress(k); });
  grdVehiclesWithInterchangeableRegistrationNew.GotFocus.connect([this] {
    grdVehiclesWithInterchangeableRegistrationNew_GotFocus();
  });
}

void frmPage4::grdToolsMachineryEquipmentNew_GotFocus() {
  Grid& g = grdToolsMachineryEquipmentNew;
  VScroll1.SetValue(0);
  // Entry starts at (2, 2) on every focus, whichever cell was active before. The highlight call
  // names (1, 1) as the cell left: it is a heading, which the entry test refuses, so it stands for
  // no previous entry cell.
  g.SetActiveCell(2, 2);
  HighlightGridCell(g, &IsNewToolsEntryCell, 1, 1, 2, 2);
}

void frmPage4::grdVehiclesWithInterchangeableRegistrationNew_GotFocus() {
  Grid& g = grdVehiclesWithInterchangeableRegistrationNew;
  VScroll1.SetValue(program.entry().OffScreenScrollValue(DataEntry::To16(g.Top()), DataEntry::To16(g.Height()),
                                                         DataEntry::To16(VScroll1.Value()),
                                                         DataEntry::To16(VScroll1.Max())));
  if (IsNewVehiclesEntryCell(g.ActiveCol(), g.ActiveRow())) g.SetActiveCell(2, 2);
  HighlightGridCell(g, &IsNewVehiclesEntryCell, 1, 1, g.ActiveCol(), g.ActiveRow());
}

void frmPage4::grdToolsMachineryEquipmentNew_KeyPress(int& keyAscii) {
  if (keyAscii != vbKeySpace) return;
  Grid& g = grdToolsMachineryEquipmentNew;
  // Column and row are read before the cell is cleared, so the change is reported for the cell in
  // which the space was pressed.
  const int col = g.ActiveCol();
  const int row = g.ActiveRow();
  // Totals are computed and cannot be cleared by hand. The key is not consumed here and goes on to
  // the grid.
  if (col == 5 || row == 10) return;
  ClearCell(g);
  if (col == 1) {
    program.ui().Beep();
  } else {
    grdToolsMachineryEquipmentNew_Change(col, row);
  }
  // Setting the code to 0 swallows the key, so no blank is typed into the cell.
  keyAscii = 0;
}

// The windows are looked up by name at the moment of the click, not while connecting, so they need
// not exist yet when this window is constructed.
void frmPage4::ConnectScheduleButtons() {
  // Each brings its window to the front and shows it.
  cmdToolsMachineryEquipmentSupportingSchedule.Click.connect([this] {
    ShowWindow(program.Windows().Window("frmNoteToolsMachineryEquipment"));
  });
  cmdPage5ScheduleI.Click.connect([this] { ShowWindow(program.Windows().Window("frmNoteQuestion8")); });
  cmdQuestion8Grid.Click.connect([this] { ShowWindow(program.Windows().Window("frmOtherPersonalPropertyGrid")); });
  cmdPage5ScheduleJ.Click.connect([this] { ShowWindow(program.Windows().Window("frmNoteQuestion9")); });
  cmdPage5ScheduleK.Click.connect([this] { ShowWindow(program.Windows().Window("frmNoteQuestion10")); });
  cmdPage5SectionVIIIB.Click.connect([this] { ShowWindow(program.Windows().Window("frmNotePage5VIIIB")); });
  cmdPage5SectionVIIIC.Click.connect([this] { ShowWindow(program.Windows().Window("frmNotePage5VIIIC")); });
}

// The Change routine is given per grid, while focus, keys and highlighting go to shared routines
// that receive the grid as an argument.
void frmPage4::ConnectOneRowGrid(Grid& grid, void (frmPage4::*change)(int, int)) {
  Grid* g = &grid;
  grid.Change.connect([this, change](int c, int r) { (this->*change)(c, r); });
  grid.LeaveCell.connect([this, g](int c, int r, int nc, int nr, bool&) {
    HighlightGridCell(*g, &IsOneRowEntryCell, c, r, nc, nr);
  });
  grid.GotFocus.connect([this, g] { OneRowGrid_GotFocus(*g); });
  grid.KeyDown.connect([this, g](int& k, int) { OneRowGrid_KeyDown(*g, k); });
  grid.KeyPress.connect([this, g](int& k) { GridKeyPressClearCell(*g, k); });
  grid.KeyUp.connect([this, g](int&, int) {
    // With tracking on, each key release recomputes the row and stores the active cell. After a
    // key that moved the active cell, that is the cell arrived at.
    if (program.Return().TrackingEnabled) grdTwoRowsChange(*g, g->ActiveCol(), g->ActiveRow());
  });
}

// ---- Load ---------------------------------------------------------------------------------------

void frmPage4::Form_Load() {
  // Everything below writes into cells that BuildGrids has already sized. At this point the
  // handlers are connected, unlike during construction.
  Picture1.SetTop(0);
  LabelQuestion5Years();
  for (ComboBox* box :
       {&cboYesNoOwnFullyDeprecatedPropery, &cboYesNoDisposedOrTransferedAssets, &cboYesNoReportedInSectionVII}) {
    FillYesNo(*box);
  }
  FillInstructionTexts();
  LabelNewGridYears();
  LabelQuestion6Years();
  for (Grid* g : {&grdToolsMachinery, &grdVehicles, &grdOtherPersonalProperty, &grdPropertyOwnedByBusinessUsedByOthers,
                  &grdPropertyOwnedByOthersUsedByBusiness}) {
    LabelPage5Grid(*g);
  }
}

void frmPage4::LabelQuestion5Years() {
  Grid& q5 = grdToolsMachineryEquipment;
  // One pass labels both halves: r = 2 gives 1 and 5 years before the tax year, r = 5 gives 4 and
  // 8. So 2024 and 2020 stand side by side in row 2, 2021 and 2017 in row 5.
  for (int r = 2; r <= 5; ++r) {
    q5.SetText(1, r, YearLabel(r - 1));  // 2024 .. 2021
    q5.SetText(5, r, YearLabel(r + 3));  // 2020 .. 2017
  }
  // Adds to the text the loop has just written, so it must follow the loop. A second run does not
  // double the ending, because the loop first sets the bare year again.
  q5.SetText(5, 5, q5.GetText(5, 5) + " & Prior");
}

void frmPage4::LabelQuestion6Years() {
  Grid& q6 = grdVehiclesWithInterchangeableRegistration;
  // The years run down the left half and then down the right one: 2024 and 2023 in column 1, 2022
  // and "2021 & prior" in column 3.
  q6.SetText(1, 2, YearLabel(1));
  q6.SetText(1, 3, YearLabel(2));
  q6.SetText(3, 2, YearLabel(3));
  q6.SetText(3, 3, YearLabel(4) + " & prior");
}

void frmPage4::LabelNewGridYears() {
  // The "New" tools grid: years by rows, totals at 0.
  Grid& tn = grdToolsMachineryEquipmentNew;
  for (int r = 2; r <= 8; ++r) tn.SetText(1, r, YearLabel(r - 1));  // 2024 .. 2018
  // Row 9 goes on from the loop, which ends at r = 8 with 7 years back, and gathers the eighth
  // year and all earlier ones.
  tn.SetText(1, 9, YearLabel(8) + " & prior");
  tn.SetText(1, 10, "Totals");
  for (int r = 2; r <= 10; ++r) tn.SetValue(5, r, 0);

  // The "New" vehicles grid; the last year as Str gives it, with its leading blank.
  Grid& vn = grdVehiclesWithInterchangeableRegistrationNew;
  for (int r = 2; r <= 4; ++r) vn.SetText(1, r, YearLabel(r - 1));  // 2024 .. 2022
  vn.SetText(1, 5, vb::Str(kTaxYear - 4) + " & Prior");
  vn.SetText(1, 6, "Total");
  vn.SetValue(2, 6, 0);
}

// Each chain adds its runs in the order written. The web address is taken from the deployment
// settings when the window loads, so it is not part of the text here.
void frmPage4::FillInstructionTexts() {
  RichTextRuns(RichTextBoxPage5ExactLocations, kInheritedFont)
      .AlignLeft()
      .Bold("5. Tools, machinery, and/or equipment used or manufacturing or research and development :")
      .Break()
      .Run("State the original cost of the property by year of acquisition. ")
      .Run("Include all fully depreciated property expensed and such Property expensed under IRS rules.",
           {.underline = true})
      .Run(
          "  If this business is engaged in manufacturing / R&D, and is claiming such an exemption for the first "
          "time, a manufacturing / R&D exemption application must be submitted by September 1, or within 6 months "
          "after the date of the first assessment notice for the taxable year that includes the manufacturing / "
          "R&D property. An application and additional information are available on the Department's web site at " +
          program.Deployment.agencyWebAddress +
          ". If the property is located in a taxable jurisdiction, a detailed schedule by depreciation category "
          "should be included to take advantage of higher depreciation allowances.")
      .Break();
  RichTextRuns(RichTextBoxQuestion6, kInheritedFont)
      .AlignLeft()
      .Bold("6. Vehicles with interchangeable Registration and/or Unregistered vehicles :")
      .Run(
          "(dealer, recycler, finance Company, special mobile equipment, and transporter plates) and unregistered "
          "vehicles should be reported here. See specific instructions.")
      .Break();
  RichTextRuns(RichTextBoxQuestion6Footer, kInheritedFont)
      .AlignLeft()
      .Bold(kCrLf + "Report all dealer, recycler, finance company," + kCrLf +
            "special mobile equipment, transporter plates," + kCrLf + "and unregistered vehicles.");
  RichTextRuns(RichTextBoxPropertyOwnedByOthers, kInheritedFont)
      .Run("File separate schedule", {.underline = true})
      .Run(
          " showing names and addresses of owners, lease number, description of property, installation date and "
          "separate cost in each case.");
  RichTextRuns(RichTextBoxPropertyOwnedByBusiness, kInheritedFont)
      .Run(
          "File separate schedule showing names and addresses of lessees, lease number, description of property, "
          "installation date and original cost by year of acquisition for each location. Schedule should group "
          "leases by county where the property is located. Manufacturer lessors should submit the retail selling "
          "price of the property, not the manufacturing cost. See specific instructions.");
  // Question B of the hidden yes/no questions.
  RichTextRuns(RichTextBoxIsPropertyReportedInSectionVII, kInheritedFont)
      .AlignLeft()
      .Run("B.  If so, is that property reported in ")
      .Bold("Section VII")
      .Run("?");
}

// ---- Public routines ----------------------------------------------------------------------------

void frmPage4::LabelPage5Grid(Grid& grid) {
  // The column number gives the year directly: c = 2 is kTaxYear - 1 and c = 9 is kTaxYear - 8,
  // the open-ended last year. The grid must already have its 10 columns.
  for (int c = 2; c <= 8; ++c) grid.SetText(c, 1, std::to_string(kTaxYear + 1 - c));  // 2024 .. 2018
  grid.SetText(9, 1, std::to_string(kTaxYear + 1 - 9) + " & Prior");
  grid.SetText(10, 1, "Total Cost");
}

void frmPage4::ClearIfAllCellsInRowEmpty(Grid& grid, std::int16_t row, std::int16_t firstCol, std::int16_t lastCol) {
  shared_page::ClearIfAllCellsInRowEmpty(grid, row, firstCol, lastCol);
}

void frmPage4::ClearCell(Grid& grid) { shared_page::ClearCell(program, grid); }

std::int32_t frmPage4::OffScreenScrollTextBox(std::int16_t fieldTop, std::int16_t fieldHeight, std::int16_t scrollValue,
                                              std::int16_t scrollMax) {
  return shared_page::OffScreenScrollTextBox(program, fieldTop, fieldHeight, scrollValue, scrollMax);
}

// Says which cells take amounts; row 1 holds headings and columns 1 and 5 hold years. The
// highlighting and the tests in the handlers must draw the same line, or a year cell would be
// treated as an entry.
bool frmPage4::IsToolsEntryCell(int col, int row) { return row > 1 && row <= 5 && col >= 2 && col <= 8 && col != 5; }
bool frmPage4::IsVehiclesEntryCell(int col, int row) { return row > 1 && row <= 3 && (col == 2 || col == 4); }
bool frmPage4::IsNewToolsEntryCell(int col, int row) {
  return col >= 2 && col <= 8 && col != 5 && row >= 2 && row <= 9;
}
bool frmPage4::IsNewVehiclesEntryCell(int col, int row) { return col == 2 && row != 1 && row != 6; }
// Column 10 is left out because it holds the row total.
bool frmPage4::IsOneRowEntryCell(int col, int row) { return row == 2 && col >= 2 && col <= 9; }

// The total is built anew from all entry cells, not adjusted by the difference, so a missed event
// cannot leave it wrong for good. The two halves are summed apart to keep the years of column 5
// out: 100 in (2, 2) and 250 in (7, 3) give "350". The box is set before StoreToolsCell runs,
// because that routine stores the text found in it.
void frmPage4::grdToolsMachineryEquipment_Change(int col, int row) {
  Grid& g = grdToolsMachineryEquipment;
  const std::int64_t total = cells::SaturatingAdd(g.SumValues(2, 2, 4, 5), g.SumValues(6, 2, 8, 5));
  txtTotalCostToolsMachineryEquipment.SetText(lg::FormatTotal(total));
  program.MarkReturnChanged();
  // Label cells store nothing, not even the total.
  if (program.Return().TrackingEnabled && row != 1 && col != 1 && col != 5) StoreToolsCell(col, row);
}

void frmPage4::StoreToolsCell(int col, int row) {
  clsLocation& location = program.Return().ShownLocation();
  // The cell is stored as a value through CellValueText, the total as the text shown in the box,
  // separators included.
  location.LetCell("grdToolsMachineryEquipment", col, row, lg::CellValueText(grdToolsMachineryEquipment, col, row));
  location.Let("txtTotalCostToolsMachineryEquipment", txtTotalCostToolsMachineryEquipment.Text());
}

// Works like question 5 with one difference: a change in a heading or year cell stores no cell
// here, but the total is still stored.
void frmPage4::grdVehiclesWithInterchangeableRegistration_Change(int col, int row) {
  Grid& g = grdVehiclesWithInterchangeableRegistration;
  const std::int64_t total = cells::SaturatingAdd(g.SumValues(2, 2, 2, 3), g.SumValues(4, 2, 4, 3));
  txtTotalVehiclesWithInterchangeableRegistration.SetText(lg::FormatTotal(total));
  program.MarkReturnChanged();
  if (!program.Return().TrackingEnabled) return;
  clsLocation& location = program.Return().ShownLocation();
  if (row != 1 && col != 1 && col != 3) {
    location.LetCell("grdVehiclesWithInterchangeableRegistration", col, row, lg::CellValueText(g, col, row));
  }
  location.Let("txtTotalVehiclesWithInterchangeableRegistration",
               txtTotalVehiclesWithInterchangeableRegistration.Text());
}

// Shared by the five one-row grids. The sum of columns 2 to 9 goes into column 10: 500 in column 2
// and 1500 in column 9 give 2000. A change in the heading row returns at once and does not even
// mark the return changed.
void frmPage4::grdTwoRowsChange(Grid& grid, int col, int row) {
  if (row == 1) return;
  program.MarkReturnChanged();
  const std::int64_t total = grid.SumValues(2, 2, 9, 2);
  cells::WriteAmount(grid, 10, 2, total);
  // A sum of 0 arises from typed zeros as well as from an empty row, so the cells themselves have
  // to be checked. This comes before the store below, so that what is stored for column 10 is what
  // the grid finally shows.
  if (total == 0) ClearIfAllCellsInRowEmpty(grid, 2, 2, 9);
  if (!program.Return().TrackingEnabled) return;
  // The control's name is also the key under which the location keeps the cells, so renaming one
  // of these grids changes where its entries are stored. A grid with any other name gets its total
  // but is not stored.
  const std::string& name = grid.Name();
  if (name != "grdToolsMachinery" && name != "grdVehicles" && name != "grdOtherPersonalProperty" &&
      name != "grdPropertyOwnedByOthersUsedByBusiness" && name != "grdPropertyOwnedByBusinessUsedByOthers") {
    return;
  }
  clsLocation& location = program.Return().ShownLocation();
  // The changed cell and the row total are stored together, so the two cannot drift apart in the
  // location.
  location.LetCell(name, col, row, lg::CellValueText(grid, col, row));
  location.LetCell(name, 10, 2, lg::CellValueText(grid, 10, 2));
}

// The five Change routines differ only in the grid they pass on.
void frmPage4::grdToolsMachinery_Change(int col, int row) { grdTwoRowsChange(grdToolsMachinery, col, row); }
void frmPage4::grdVehicles_Change(int col, int row) { grdTwoRowsChange(grdVehicles, col, row); }
void frmPage4::grdOtherPersonalProperty_Change(int col, int row) {
  grdTwoRowsChange(grdOtherPersonalProperty, col, row);
}
void frmPage4::grdPropertyOwnedByOthersUsedByBusiness_Change(int col, int row) {
  grdTwoRowsChange(grdPropertyOwnedByOthersUsedByBusiness, col, row);
}
void frmPage4::grdPropertyOwnedByBusinessUsedByOthers_Change(int col, int row) {
  grdTwoRowsChange(grdPropertyOwnedByBusinessUsedByOthers, col, row);
}

// The totals inside the grid are written first, and their grand total goes to the text box of
// question 5. Stored are the changed cell and the text of that box; the row and column totals are
// not stored here.
void frmPage4::grdToolsMachineryEquipmentNew_Change(int col, int row) {
  Grid& g = grdToolsMachineryEquipmentNew;
  const std::int64_t grand = WriteNewToolsTotals();
  txtTotalCostToolsMachineryEquipment.SetText(lg::FormatTotal(grand));
  program.MarkReturnChanged();
  if (!program.Return().TrackingEnabled) return;
  clsLocation& location = program.Return().ShownLocation();
  location.LetCell("grdToolsMachineryEquipmentNew", col, row, lg::CellValueText(g, col, row));
  location.Let("txtTotalCostToolsMachineryEquipment", txtTotalCostToolsMachineryEquipment.Text());
}

// Sums rows 2 to 9 of the three category columns into row 10, then each row into column 5. Total
// cells are never part of a sum, so repeated runs give the same result. With 100 in (2, 2), 50 in
// (3, 2) and 25 in (2, 3), row 10 gets 125, 50 and 0, the grand total is 175, and column 5 gets
// 150 in row 2 and 25 in row 3.
std::int64_t frmPage4::WriteNewToolsTotals() {
  Grid& g = grdToolsMachineryEquipmentNew;
  std::int64_t grand = 0;
  for (int c = 2; c <= 4; ++c) {
    const std::int64_t sum = g.SumValues(c, 2, c, 9);
    cells::WriteAmount(g, c, 10, sum);
    grand = cells::SaturatingAdd(grand, sum);
  }
  cells::WriteAmount(g, 5, 10, grand);
  for (int r = 2; r <= 9; ++r) cells::WriteAmount(g, 5, r, g.SumValues(2, r, 4, r));
  return grand;
}

void frmPage4::grdVehiclesWithInterchangeableRegistrationNew_Change(int col, int row) {
  Grid& g = grdVehiclesWithInterchangeableRegistrationNew;
  // Stops at row 5, because row 6 receives this very total and would otherwise be added to itself
  // on the next change.
  const std::int64_t total = g.SumValues(2, 2, 2, 5);
  program.MarkReturnChanged();
  if (program.Return().TrackingEnabled && row != 1 && col != 1) {
    program.Return().ShownLocation().LetCell("grdVehiclesWithInterchangeableRegistrationNew", col, row,
                                             lg::CellValueText(g, col, row));
  }
  cells::WriteAmount(g, 2, 6, total);
}

// ---- Field handlers -----------------------------------------------------------------------------

void frmPage4::ScrollFieldIntoView(Control& field, const Control* frame) {
  // The handler outlives this call, so it keeps a pointer to the field and not the parameter.
  Control* f = &field;
  field.GotFocus.replace([this, f, frame] {
    program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
    // Worked out at each focus, so a field or frame moved later is still found. For the book value
    // box it is 540 + 8640 = 9180; without the frame's Top the page would scroll as if the box lay
    // near its upper end.
    const double top = f->Top() + (frame != nullptr ? frame->Top() : 0);
    // Positions and scroll values pass through 16-bit integers, whose limit is 32767. kHiddenTop
    // at 20000 stays inside it; a control placed beyond the limit would not.
    VScroll1.SetValue(OffScreenScrollTextBox(vb::CInt(top), vb::CInt(f->Height()),
                                             static_cast<std::int16_t>(VScroll1.Value()),
                                             static_cast<std::int16_t>(VScroll1.Max())));
  });
}

// Setting the text from within the box's own Change handler settles, since text that is already
// grouped comes back unchanged: "1,234" stays "1,234".
void frmPage4::ReformatTotalBox(TextBox& box) {
  // Neither marks the return changed nor stores: only the display of the total changes.
  box.SetText(lg::RegroupAmount(box.Text()));
}

// Raised as well as shown, so a window that is already open but covered comes to the front.
void frmPage4::ShowWindow(Form& window) {
  window.ZOrder(0);
  window.Show();
}

// ---- Grid handlers ------------------------------------------------------------------------------

void frmPage4::HighlightGridCell(Grid& grid, bool (*isEntry)(int, int), int oldCol, int oldRow, int newCol,
                                 int newRow) {
  cells::HighlightEntryCell(grid, isEntry, oldCol, oldRow, newCol, newRow);
}

void frmPage4::grdToolsMachineryEquipment_GotFocus() {
  Grid& g = grdToolsMachineryEquipment;
  // The grid lies high on the page, from 3360 to 4860, so the page simply goes back to its top
  // instead of having a scroll value worked out.
  VScroll1.SetValue(0);
  // Focus that lands on a heading or year cell is sent to the first entry cell; an active entry
  // cell is kept, so returning to the grid goes on where it was left.
  if (g.ActiveRow() == 1 || g.ActiveCol() == 1 || g.ActiveCol() == 5) g.SetActiveCell(2, 2);
  HighlightGridCell(g, &IsToolsEntryCell, 1, 1, g.ActiveCol(), g.ActiveRow());
}

void frmPage4::grdToolsMachineryEquipment_KeyDown(int& keyCode, int /*shift*/) {
  Grid& g = grdToolsMachineryEquipment;
  int left = 0;
  // Rows 2 to 4: the grid's own move goes down a row; from row 5 the key's own move lands on row 2
  // of the next column.
  const shared_page::ColumnWalk walk{.lastRow = 5, .lastCol = 8, .maxCol = 9, .topRow = 1, .skipCol = 5};
  switch (shared_page::WalkToNextColumn(g, keyCode, walk, left)) {
    case shared_page::WalkResult::kLastCell:
      // Giving the focus can fail, for instance while the box cannot take it; the error is dropped
      // so that the key press does not end in one.
      platform::RunIgnoringErrors([&] { txtDescribeQuestion5Line1.SetFocus(); });
      break;
    case shared_page::WalkResult::kNextColumn:
      // Row 1 is named as the new cell because the key's own move is still to come. A heading is
      // no entry cell, so this call deals only with the cell left in row 5, and LeaveCell handles
      // the step to row 2.
      HighlightGridCell(g, &IsToolsEntryCell, left, 5, g.ActiveCol(), 1);
      break;
    case shared_page::WalkResult::kNone: break;
  }
}

void frmPage4::grdToolsMachineryEquipment_KeyPress(int& keyAscii) {
  Grid& g = grdToolsMachineryEquipment;
  int row = g.ActiveRow();
  if (row < 1) row = 2;
  const int col = g.ActiveCol();
  if (row == 1 || col == 1 || col == 5) return;  // heading and year cells: left to the grid
  // A space clears the cell. The Change routine is called by hand so that the total follows, and
  // the key is then consumed so that no blank is typed.
  if (keyAscii == 32) {
    ClearCell(g);
    grdToolsMachineryEquipment_Change(g.ActiveCol(), g.ActiveRow());
    keyAscii = 0;
  }
  // Reached for every key in an entry cell, not only for the space; column and row are those from
  // before the key was handled.
  if (program.Return().TrackingEnabled) StoreToolsCell(col, row);
}

void frmPage4::grdToolsMachineryEquipment_KeyUp(int& /*keyCode*/, int /*shift*/) {
  Grid& g = grdToolsMachineryEquipment;
  // Recomputes and stores for the cell that is active when the key is released. Without tracking
  // nothing happens here, and the total follows from the grid's Change event alone.
  if (program.Return().TrackingEnabled) grdToolsMachineryEquipment_Change(g.ActiveCol(), g.ActiveRow());
}

void frmPage4::grdVehiclesWithInterchangeableRegistration_GotFocus() {
  Grid& g = grdVehiclesWithInterchangeableRegistration;
  ScrollIntoView(g.Top(), g.Height());
  if (g.ActiveRow() == 1 || g.ActiveCol() == 1 || g.ActiveCol() == 3) g.SetActiveCell(2, 2);
  HighlightGridCell(g, &IsVehiclesEntryCell, 1, 1, g.ActiveCol(), g.ActiveRow());
}

void frmPage4::grdVehiclesWithInterchangeableRegistration_KeyDown(int& keyCode, int /*shift*/) {
  Grid& g = grdVehiclesWithInterchangeableRegistration;
  int left = 0;
  // The walk ends at (4, 3) and passes over the year column 3. These numbers have to match the
  // size set in BuildQuestionGrids.
  const shared_page::ColumnWalk walk{.lastRow = 3, .lastCol = 4, .maxCol = 4, .topRow = 1, .skipCol = 3};
  switch (shared_page::WalkToNextColumn(g, keyCode, walk, left)) {
    case shared_page::WalkResult::kLastCell:
      // After the last cell the focus goes on to the first box of question 7, with failures
      // ignored as in question 5.
      platform::RunIgnoringErrors([&] { mskBookValueNonFarmingLivestock.SetFocus(); });
      break;
    case shared_page::WalkResult::kNextColumn:
      HighlightGridCell(g, &IsVehiclesEntryCell, left, 3, g.ActiveCol(), 1);
      break;
    case shared_page::WalkResult::kNone: break;
  }
}

void frmPage4::grdVehiclesWithInterchangeableRegistration_KeyPress(int& keyAscii) {
  Grid& g = grdVehiclesWithInterchangeableRegistration;
  int row = g.ActiveRow();
  if (row < 1) row = 2;
  const int col = g.ActiveCol();
  if (row == 1 || col == 1 || col == 3) return;
  // Only the space is acted on; other keys are left to the grid, and the KeyUp handler stores
  // their result.
  if (keyAscii == 32) {
    ClearCell(g);
    grdVehiclesWithInterchangeableRegistration_Change(g.ActiveCol(), g.ActiveRow());
    keyAscii = 0;
  }
}

void frmPage4::grdVehiclesWithInterchangeableRegistration_KeyUp(int& /*keyCode*/, int /*shift*/) {
  Grid& g = grdVehiclesWithInterchangeableRegistration;
  if (program.Return().TrackingEnabled) grdVehiclesWithInterchangeableRegistration_Change(g.ActiveCol(), g.ActiveRow());
}

void frmPage4::OneRowGrid_GotFocus(Grid& grid) {
  // Block mode is switched off first, before the active cell is read and moved.
  grid.SetBlockMode(false);
  ScrollIntoView(grid.Top(), grid.Height());
  // The total column 10 is treated like a heading: focus landing there goes back to the first
  // entry.
  if (grid.ActiveRow() == 1 || grid.ActiveCol() == 1 || grid.ActiveCol() == 10) grid.SetActiveCell(2, 2);
  HighlightGridCell(grid, &IsOneRowEntryCell, 1, 1, grid.ActiveCol(), grid.ActiveRow());
}

// There is a single entry row, so Enter and Down both step to the right. All other keys, and any
// row but 2, are left to the grid.
void frmPage4::OneRowGrid_KeyDown(Grid& grid, int& keyCode) {
  if (keyCode != vbKeyReturn && keyCode != vbKeyDown) return;
  const int col = grid.ActiveCol();
  if (grid.ActiveRow() != 2) return;
  const int next = col + 1 > 10 ? 10 : col + 1;
  grid.SetActiveCell(next, 2);
  HighlightGridCell(grid, &IsOneRowEntryCell, col, 2, next, 2);
  // From the last entry, column 9, the active cell steps onto the total and a Tab is sent to leave
  // the grid. From column 2 the step simply goes to column 3 and no Tab follows.
  if (col == 9) program.ui().SendKeys("{TAB}");
}

void frmPage4::GridKeyPressClearCell(Grid& grid, int& keyAscii) {
  int row = grid.ActiveRow();
  if (row < 1) row = 2;
  const int col = grid.ActiveCol();
  // Headings and the total take no keys here, so the total cannot be cleared by hand.
  if (row == 1 || col == 1 || col == 10) return;
  if (keyAscii == 32) {
    ClearCell(grid);
    // Recomputes column 10 before the lines below store it; after a space they would otherwise
    // store the total from before the clearing.
    grdTwoRowsChange(grid, grid.ActiveCol(), grid.ActiveRow());
    keyAscii = 0;
  }
  if (!program.Return().TrackingEnabled) return;
  const std::string& name = grid.Name();
  clsLocation& location = program.Return().ShownLocation();
  // Runs for each key that gets this far. The grid's name is used as the key without a check,
  // which holds because ConnectOneRowGrid connects this handler only to the five grids that
  // grdTwoRowsChange stores.
  location.LetCell(name, col, row, lg::CellValueText(grid, col, row));
  location.LetCell(name, 10, 2, lg::CellValueText(grid, 10, 2));
}

}  // namespace varno::corporate
