#pragma once
// Location page 2 (Section VIII, questions 5 to 10) of the shown business location. The window
// holds no data of its own: while tracking is on every edit is copied into the shown location
// under the control's (or grid's) name, and ShowLocation writes a location back into these
// controls and runs the grid change routines to rebuild the totals.
//
// Besides the shown questions the window keeps the older Section VII F to K layout (five one-row
// year grids, three description boxes, three yes/no questions) and two "New" grids, all hidden,
// whose values are still kept per location.
#include <cstdint>
#include <string>

#include "shell/page_window.h"

namespace varno::corporate {

// Helpers shared by the location grids of this page and the question-8 grid window.
namespace location_grid {

// Colours of the page grids.
inline constexpr long kHeadingGrey = 0xC0C0C0;

// A total as the page shows it: "#,##0" when above 1, else "0" (0 gives "0", a negative total its
// digits without separators). Exact over the whole 64-bit range.
std::string FormatTotal(std::int64_t total);
// Re-formats an amount text with "#,##0" ("" stays ""; text that is not a number stays as it is).
std::string RegroupAmount(const std::string& text);
// The value a cell holds, as the location record keeps it: "" for an empty cell, a number cell's
// number as plain text ("1000"), any other text as it stands.
std::string CellValueText(const platform::ui::Grid& grid, int col, int row);
// The amount cells of the page grids: whole numbers from 0 to 99,999,999,999 with separators.
platform::ui::NumberCellType AmountCells();

}  // namespace location_grid

class frmPage4 : public PageWindow {
 public:
  explicit frmPage4(Program& program);
  // The run's window of this name.
  static frmPage4& Of(Program& program) { return program.WindowAs<frmPage4>("frmPage4"); }

  // ---- Heading
  platform::ui::Label lbl1996;
  platform::ui::Label lblForm1;
  platform::ui::Label lblDueDate;

  // ---- Question 5
  platform::ui::RichTextBox RichTextBoxPage5ExactLocations;
  platform::ui::Grid grdToolsMachineryEquipment;  // 8 x 5
  platform::ui::Label lblTotalCostQuestion5;
  platform::ui::Label lblDollarQuestion5;
  platform::ui::TextBox txtTotalCostToolsMachineryEquipment;
  platform::ui::CommandButton cmdToolsMachineryEquipmentSupportingSchedule;
  platform::ui::Label lblDescribeQuestion5;
  platform::ui::TextBox txtDescribeQuestion5Line1;
  platform::ui::TextBox txtDescribeQuestion5Line2;

  // ---- Question 6
  platform::ui::RichTextBox RichTextBoxQuestion6;
  platform::ui::Grid grdVehiclesWithInterchangeableRegistration;  // 4 x 3
  platform::ui::Label lblTotalCostQuestion6;
  platform::ui::Label lblDollarQuestion6;
  platform::ui::TextBox txtTotalVehiclesWithInterchangeableRegistration;
  platform::ui::RichTextBox RichTextBoxQuestion6Footer;  // hidden

  // ---- Question 7
  platform::ui::Frame fraQuestion7;
  platform::ui::Label lblQuestion7;
  platform::ui::Label lblBookValue;
  platform::ui::MaskEdBox mskBookValueNonFarmingLivestock;
  platform::ui::Label lblMarketValue;
  platform::ui::MaskEdBox mskMarketValueNonFarmingLivestock;

  // ---- Question 8
  platform::ui::Frame fraQuestion8;
  platform::ui::Label lblQuestion8;
  platform::ui::Label lblTotalCostQuestion8;
  platform::ui::MaskEdBox mskTotalOtherPersonalProperty;
  platform::ui::Label lblQuestion8Schedule;
  platform::ui::CommandButton cmdPage5ScheduleI;
  platform::ui::CommandButton cmdQuestion8Grid;

  // ---- Question 9
  platform::ui::Frame fraQuestion9;
  platform::ui::Label lblQuestion9;
  platform::ui::Label lblTotalCostQuestion9;
  platform::ui::MaskEdBox mskTotalCostPropertyOwnedByOthers;
  platform::ui::RichTextBox RichTextBoxPropertyOwnedByOthers;
  platform::ui::CommandButton cmdPage5ScheduleJ;

  // ---- Question 10
  platform::ui::Frame fraQuestion10;
  platform::ui::Label lblQuestion10;
  platform::ui::Label lblTotalCostQuestion10;
  platform::ui::MaskEdBox mskTotalCostPropertyOwnedByBusiness;
  platform::ui::RichTextBox RichTextBoxPropertyOwnedByBusiness;
  platform::ui::CommandButton cmdPage5ScheduleK;

  // ---- Hidden: the older Section VII F to K layout
  platform::ui::Label lblToolsMachinery;
  platform::ui::Grid grdToolsMachinery;  // 10 x 2
  platform::ui::Label lblVehicles;
  platform::ui::Grid grdVehicles;
  platform::ui::Label lblOtherPersonalProperty;
  platform::ui::Grid grdOtherPersonalProperty;
  platform::ui::Label lblDescribeOtherPersonalProperty;
  platform::ui::TextBox txtOtherPersonalProperty;
  platform::ui::Label lblPropertyOwnedByOthersUsedByBusiness;
  platform::ui::Grid grdPropertyOwnedByOthersUsedByBusiness;
  platform::ui::Label lblDescribePropertyOwnedByOthers;
  platform::ui::TextBox txtPropertyOwnedByOthersUsedByBusiness;
  platform::ui::Label lblPropertyOwnedByBusinessUsedByOthers;
  platform::ui::Grid grdPropertyOwnedByBusinessUsedByOthers;
  platform::ui::Label lblDescribePropertyOwnedByBusiness;
  platform::ui::TextBox txtPropertyOwnedByBusinessUsedByOthers;
  platform::ui::Label lblOwnFullyDepreciated;
  platform::ui::Label lblYesOrNo;
  platform::ui::ComboBox cboYesNoOwnFullyDeprecatedPropery;
  platform::ui::RichTextBox RichTextBoxIsPropertyReportedInSectionVII;
  platform::ui::ComboBox cboYesNoReportedInSectionVII;
  platform::ui::Label lblDisposedOrTransfered;
  platform::ui::ComboBox cboYesNoDisposedOrTransferedAssets;

  // ---- Hidden: "Dead Fields"
  platform::ui::Frame fraDeadFields;
  platform::ui::Grid grdToolsMachineryEquipmentNew;                  // 5 x 10
  platform::ui::Grid grdVehiclesWithInterchangeableRegistrationNew;  // 2 x 6

  // ---- Hidden buttons
  platform::ui::CommandButton cmdPage5SectionVIIIB;
  platform::ui::CommandButton cmdPage5SectionVIIIC;
  platform::ui::CommandButton cmdSeeLocationData;

  // ---- Public routines
  // The change routine of the five one-row grids: the row total into (10, 2), then (tracking on)
  // the changed cell and the total into the location property named like the grid.
  void grdTwoRowsChange(platform::ui::Grid& grid, int col, int row);
  // Year headers of a one-row grid.
  void LabelPage5Grid(platform::ui::Grid& grid);
  void grdOtherPersonalProperty_Change(int col, int row);
  // Empties the cell right of the range when every cell of the range is empty.
  void ClearIfAllCellsInRowEmpty(platform::ui::Grid& grid, std::int16_t row, std::int16_t firstCol,
                                 std::int16_t lastCol);
  void grdPropertyOwnedByBusinessUsedByOthers_Change(int col, int row);
  void grdPropertyOwnedByOthersUsedByBusiness_Change(int col, int row);
  void grdToolsMachinery_Change(int col, int row);
  // Empties the grid's active cell (as a one-cell block, edit mode off).
  void ClearCell(platform::ui::Grid& grid);
  // The scroll value that brings a field (top, height) into view on this page.
  std::int32_t OffScreenScrollTextBox(std::int16_t fieldTop, std::int16_t fieldHeight,
                                      std::int16_t scrollValue, std::int16_t scrollMax);
  // Question 5: the total of the 24 entry cells into the total box; (tracking on) the cell and the
  // total into the location.
  void grdToolsMachineryEquipment_Change(int col, int row);
  void grdToolsMachineryEquipmentNew_Change(int col, int row);
  void grdVehicles_Change(int col, int row);
  // Question 6: the total of the 4 entry cells into the total box; (tracking on) the cell and the
  // total into the location.
  void grdVehiclesWithInterchangeableRegistration_Change(int col, int row);
  void grdVehiclesWithInterchangeableRegistrationNew_Change(int col, int row);

  // Entry cells of the grids (the cells the leave-cell routine paints).
  static bool IsToolsEntryCell(int col, int row);
  static bool IsVehiclesEntryCell(int col, int row);
  static bool IsOneRowEntryCell(int col, int row);

 private:
  void BuildGrids();
  void LayOut();
  void ConnectHandlers();
  void Form_Load();
  void FillInstructionTexts();

  // Focus gained: highlight, then scroll the field into view through OffScreenScrollTextBox.
  void ScrollFieldIntoView(platform::ui::Control& field, const platform::ui::Control* frame);
  void ReformatTotalBox(platform::ui::TextBox& box);
  // Brings a window to the front and shows it.
  void ShowWindow(platform::ui::Form& window);

  // Question-5 grid.
  void grdToolsMachineryEquipment_GotFocus();
  void grdToolsMachineryEquipment_KeyDown(int& keyCode, int shift);
  void grdToolsMachineryEquipment_KeyPress(int& keyAscii);
  void grdToolsMachineryEquipment_KeyUp(int& keyCode, int shift);
  void StoreToolsCell(int col, int row);
  // Question-6 grid.
  void grdVehiclesWithInterchangeableRegistration_GotFocus();
  void grdVehiclesWithInterchangeableRegistration_KeyDown(int& keyCode, int shift);
  void grdVehiclesWithInterchangeableRegistration_KeyPress(int& keyAscii);
  void grdVehiclesWithInterchangeableRegistration_KeyUp(int& keyCode, int shift);
  // One-row grids.
  void ConnectOneRowGrid(platform::ui::Grid& grid, void (frmPage4::*change)(int, int));
  void OneRowGrid_GotFocus(platform::ui::Grid& grid);
  void OneRowGrid_KeyDown(platform::ui::Grid& grid, int& keyCode);
  void GridKeyPressClearCell(platform::ui::Grid& grid, int& keyAscii);
  // The leave-cell routine: an old entry cell white, a new entry cell highlighted.
  void HighlightGridCell(platform::ui::Grid& grid, bool (*isEntry)(int, int), int oldCol, int oldRow,
                         int newCol, int newRow);
};

}  // namespace varno::corporate
