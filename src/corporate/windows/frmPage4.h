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
  static frmPage4& Of(Program& program) { return program.Windows().WindowAs<frmPage4>("frmPage4"); }

  // ---- Heading
  platform::ui::Label lbl1996{Picture1, "lbl1996"};
  platform::ui::Label lblForm1{Picture1, "lblForm1"};
  platform::ui::Label lblDueDate{Picture1, "lblDueDate"};

  // ---- Question 5
  platform::ui::RichTextBox RichTextBoxPage5ExactLocations{Picture1, "RichTextBoxPage5ExactLocations"};
  platform::ui::Grid grdToolsMachineryEquipment{Picture1, "grdToolsMachineryEquipment"};  // 8 x 5
  platform::ui::Label lblTotalCostQuestion5{Picture1, "lblTotalCostQuestion5"};
  platform::ui::Label lblDollarQuestion5{Picture1, "lblDollarQuestion5"};
  platform::ui::TextBox txtTotalCostToolsMachineryEquipment{Picture1, "txtTotalCostToolsMachineryEquipment"};
  platform::ui::CommandButton cmdToolsMachineryEquipmentSupportingSchedule{
      Picture1, "cmdToolsMachineryEquipmentSupportingSchedule"};
  platform::ui::Label lblDescribeQuestion5{Picture1, "lblDescribeQuestion5"};
  platform::ui::TextBox txtDescribeQuestion5Line1{Picture1, "txtDescribeQuestion5Line1"};
  platform::ui::TextBox txtDescribeQuestion5Line2{Picture1, "txtDescribeQuestion5Line2"};

  // ---- Question 6
  platform::ui::RichTextBox RichTextBoxQuestion6{Picture1, "RichTextBoxQuestion6"};
  // 4 x 3
  platform::ui::Grid grdVehiclesWithInterchangeableRegistration{Picture1, "grdVehiclesWithInterchangeableRegistration"};
  platform::ui::Label lblTotalCostQuestion6{Picture1, "lblTotalCostQuestion6"};
  platform::ui::Label lblDollarQuestion6{Picture1, "lblDollarQuestion6"};
  platform::ui::TextBox txtTotalVehiclesWithInterchangeableRegistration{
      Picture1, "txtTotalVehiclesWithInterchangeableRegistration"};
  platform::ui::RichTextBox RichTextBoxQuestion6Footer{Picture1, "RichTextBoxQuestion6Footer"};  // hidden

  // ---- Question 7
  platform::ui::Frame fraQuestion7{Picture1, "fraQuestion7"};
  platform::ui::Label lblQuestion7{fraQuestion7, "lblQuestion7"};
  platform::ui::Label lblBookValue{fraQuestion7, "lblBookValue"};
  platform::ui::MaskEdBox mskBookValueNonFarmingLivestock{fraQuestion7, "mskBookValueNonFarmingLivestock"};
  platform::ui::Label lblMarketValue{fraQuestion7, "lblMarketValue"};
  platform::ui::MaskEdBox mskMarketValueNonFarmingLivestock{fraQuestion7, "mskMarketValueNonFarmingLivestock"};

  // ---- Question 8
  platform::ui::Frame fraQuestion8{Picture1, "fraQuestion8"};
  platform::ui::Label lblQuestion8{fraQuestion8, "lblQuestion8"};
  platform::ui::Label lblTotalCostQuestion8{fraQuestion8, "lblTotalCostQuestion8"};
  platform::ui::MaskEdBox mskTotalOtherPersonalProperty{fraQuestion8, "mskTotalOtherPersonalProperty"};
  platform::ui::Label lblQuestion8Schedule{fraQuestion8, "lblQuestion8Schedule"};
  platform::ui::CommandButton cmdPage5ScheduleI{fraQuestion8, "cmdPage5ScheduleI"};
  platform::ui::CommandButton cmdQuestion8Grid{fraQuestion8, "cmdQuestion8Grid"};

  // ---- Question 9
  platform::ui::Frame fraQuestion9{Picture1, "fraQuestion9"};
  platform::ui::Label lblQuestion9{fraQuestion9, "lblQuestion9"};
  platform::ui::Label lblTotalCostQuestion9{fraQuestion9, "lblTotalCostQuestion9"};
  platform::ui::MaskEdBox mskTotalCostPropertyOwnedByOthers{fraQuestion9, "mskTotalCostPropertyOwnedByOthers"};
  platform::ui::RichTextBox RichTextBoxPropertyOwnedByOthers{fraQuestion9, "RichTextBoxPropertyOwnedByOthers"};
  platform::ui::CommandButton cmdPage5ScheduleJ{fraQuestion9, "cmdPage5ScheduleJ"};

  // ---- Question 10
  platform::ui::Frame fraQuestion10{Picture1, "fraQuestion10"};
  platform::ui::Label lblQuestion10{fraQuestion10, "lblQuestion10"};
  platform::ui::Label lblTotalCostQuestion10{fraQuestion10, "lblTotalCostQuestion10"};
  platform::ui::MaskEdBox mskTotalCostPropertyOwnedByBusiness{fraQuestion10, "mskTotalCostPropertyOwnedByBusiness"};
  platform::ui::RichTextBox RichTextBoxPropertyOwnedByBusiness{fraQuestion10, "RichTextBoxPropertyOwnedByBusiness"};
  platform::ui::CommandButton cmdPage5ScheduleK{fraQuestion10, "cmdPage5ScheduleK"};

  // ---- Hidden: the older Section VII F to K layout
  platform::ui::Label lblToolsMachinery{Picture1, "lblToolsMachinery"};
  platform::ui::Grid grdToolsMachinery{Picture1, "grdToolsMachinery"};  // 10 x 2
  platform::ui::Label lblVehicles{Picture1, "lblVehicles"};
  platform::ui::Grid grdVehicles{Picture1, "grdVehicles"};
  platform::ui::Label lblOtherPersonalProperty{Picture1, "lblOtherPersonalProperty"};
  platform::ui::Grid grdOtherPersonalProperty{Picture1, "grdOtherPersonalProperty"};
  platform::ui::Label lblDescribeOtherPersonalProperty{Picture1, "lblDescribeOtherPersonalProperty"};
  platform::ui::TextBox txtOtherPersonalProperty{Picture1, "txtOtherPersonalProperty"};
  platform::ui::Label lblPropertyOwnedByOthersUsedByBusiness{Picture1, "lblPropertyOwnedByOthersUsedByBusiness"};
  platform::ui::Grid grdPropertyOwnedByOthersUsedByBusiness{Picture1, "grdPropertyOwnedByOthersUsedByBusiness"};
  platform::ui::Label lblDescribePropertyOwnedByOthers{Picture1, "lblDescribePropertyOwnedByOthers"};
  platform::ui::TextBox txtPropertyOwnedByOthersUsedByBusiness{Picture1, "txtPropertyOwnedByOthersUsedByBusiness"};
  platform::ui::Label lblPropertyOwnedByBusinessUsedByOthers{Picture1, "lblPropertyOwnedByBusinessUsedByOthers"};
  platform::ui::Grid grdPropertyOwnedByBusinessUsedByOthers{Picture1, "grdPropertyOwnedByBusinessUsedByOthers"};
  platform::ui::Label lblDescribePropertyOwnedByBusiness{Picture1, "lblDescribePropertyOwnedByBusiness"};
  platform::ui::TextBox txtPropertyOwnedByBusinessUsedByOthers{Picture1, "txtPropertyOwnedByBusinessUsedByOthers"};
  platform::ui::Label lblOwnFullyDepreciated{Picture1, "lblOwnFullyDepreciated"};
  platform::ui::Label lblYesOrNo{Picture1, "lblYesOrNo"};
  platform::ui::ComboBox cboYesNoOwnFullyDeprecatedPropery{Picture1, "cboYesNoOwnFullyDeprecatedPropery"};
  platform::ui::RichTextBox RichTextBoxIsPropertyReportedInSectionVII{Picture1,
                                                                      "RichTextBoxIsPropertyReportedInSectionVII"};
  platform::ui::ComboBox cboYesNoReportedInSectionVII{Picture1, "cboYesNoReportedInSectionVII"};
  platform::ui::Label lblDisposedOrTransfered{Picture1, "lblDisposedOrTransfered"};
  platform::ui::ComboBox cboYesNoDisposedOrTransferedAssets{Picture1, "cboYesNoDisposedOrTransferedAssets"};

  // ---- Hidden: "Dead Fields"
  platform::ui::Frame fraDeadFields{Picture1, "fraDeadFields"};
  // 5 x 10
  platform::ui::Grid grdToolsMachineryEquipmentNew{fraDeadFields, "grdToolsMachineryEquipmentNew"};
  // 2 x 6
  platform::ui::Grid grdVehiclesWithInterchangeableRegistrationNew{fraDeadFields,
                                                                   "grdVehiclesWithInterchangeableRegistrationNew"};

  // ---- Hidden buttons
  platform::ui::CommandButton cmdPage5SectionVIIIB{Picture1, "cmdPage5SectionVIIIB"};
  platform::ui::CommandButton cmdPage5SectionVIIIC{Picture1, "cmdPage5SectionVIIIC"};
  platform::ui::CommandButton cmdSeeLocationData{Picture1, "cmdSeeLocationData"};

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
  std::int32_t OffScreenScrollTextBox(std::int16_t fieldTop, std::int16_t fieldHeight, std::int16_t scrollValue,
                                      std::int16_t scrollMax);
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
  // Entry cells of the hidden "New" grids, as their highlight treats them.
  static bool IsNewToolsEntryCell(int col, int row);
  static bool IsNewVehiclesEntryCell(int col, int row);
  // The hidden "New" grids as a user would reach them: the focus puts the cursor on the first
  // entry cell, and space empties a cell of the tools grid (a year label with a beep).
  void grdToolsMachineryEquipmentNew_GotFocus();
  void grdToolsMachineryEquipmentNew_KeyPress(int& keyAscii);
  void grdVehiclesWithInterchangeableRegistrationNew_GotFocus();
  static bool IsOneRowEntryCell(int col, int row);

 private:
  void BuildGrids();
  void BuildQuestionGrids();
  void BuildOneRowGrids();
  void BuildNewGrids();
  void LayOut();
  void DesignHeading();
  void DesignQuestion5();
  void DesignQuestion6();
  void DesignQuestion7();
  void DesignQuestion8();
  void DesignQuestion9();
  void DesignQuestion10();
  void DesignAmountBoxes();
  void DesignOlderLayout();
  void DesignOlderYesNoQuestions();
  void DesignDeadFieldsAndButtons();
  void ConnectHandlers();
  void ConnectFields();
  // The routines of a grid whose entry cells the user types into (questions 5 and 6).
  struct EntryGridHandlers {
    void (frmPage4::*change)(int, int);
    bool (*isEntry)(int, int);
    void (frmPage4::*gotFocus)();
    void (frmPage4::*keyDown)(int&, int);
    void (frmPage4::*keyPress)(int&);
    void (frmPage4::*keyUp)(int&, int);
  };
  // Change, LeaveCell (the entry-cell highlight), GotFocus and the keys of such a grid.
  void ConnectEntryGrid(platform::ui::Grid& grid, const EntryGridHandlers& handlers);
  void ConnectNewGrids();
  void ConnectScheduleButtons();
  void Form_Load();
  void LabelQuestion5Years();
  void LabelQuestion6Years();
  void LabelNewGridYears();
  void FillInstructionTexts();
  // The "New" tools grid's column totals, grand total and row totals; returns the grand total.
  std::int64_t WriteNewToolsTotals();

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
  void HighlightGridCell(platform::ui::Grid& grid, bool (*isEntry)(int, int), int oldCol, int oldRow, int newCol,
                         int newRow);
};

}  // namespace varno::corporate
