#pragma once
// The individual edition's second location page (Sections VII and VIII): five one-row grids of
// original cost by year with their totals, the livestock values, three descriptions and three
// Yes/No questions of the shown location. No tab or menu shows it: ShowLocation writes the
// location into it and a new return empties it.
#include <array>
#include <span>

#include "individual/windows/individual_page.h"
#include "platform/ui/controls.h"

namespace varno::individual {

class frmPage5 : public IndividualPage {
 public:
  explicit frmPage5(Program& program);
  static frmPage5& Of(Program& program) { return program.Windows().WindowAs<frmPage5>("frmPage5"); }

  // The one-row grids: 10 columns by 2 rows; row 2 columns 2 to 9 the costs, (10, 2) the total.
  static constexpr int kCols = 10;
  static constexpr int kRows = 2;

  platform::ui::Frame frm1996{Picture1, "frm1996"};
  platform::ui::Label lbl1996{frm1996, "lbl1996"};
  platform::ui::RichTextBox RichTextBoxPage5ExactLocations{Picture1, "RichTextBoxPage5ExactLocations"};
  platform::ui::Grid grdToolsMachinery{Picture1, "grdToolsMachinery"};
  platform::ui::Grid grdVehicles{Picture1, "grdVehicles"};
  platform::ui::MaskEdBox mskBookValueNonFarmingLivestock{Picture1, "mskBookValueNonFarmingLivestock"};
  platform::ui::MaskEdBox mskMarketValueNonFarmingLivestock{Picture1, "mskMarketValueNonFarmingLivestock"};
  platform::ui::Grid grdOtherPersonalProperty{Picture1, "grdOtherPersonalProperty"};
  platform::ui::TextBox txtOtherPersonalProperty{Picture1, "txtOtherPersonalProperty"};
  platform::ui::Grid grdPropertyOwnedByOthersUsedByBusiness{Picture1, "grdPropertyOwnedByOthersUsedByBusiness"};
  platform::ui::TextBox txtPropertyOwnedByOthersUsedByBusiness{Picture1, "txtPropertyOwnedByOthersUsedByBusiness"};
  platform::ui::Grid grdPropertyOwnedByBusinessUsedByOthers{Picture1, "grdPropertyOwnedByBusinessUsedByOthers"};
  platform::ui::TextBox txtPropertyOwnedByBusinessUsedByOthers{Picture1, "txtPropertyOwnedByBusinessUsedByOthers"};
  platform::ui::ComboBox cboYesNoOwnFullyDeprecatedPropery{Picture1, "cboYesNoOwnFullyDeprecatedPropery"};
  platform::ui::RichTextBox RichTextBoxIsPropertyReportedInSectionVII{Picture1,
                                                                      "RichTextBoxIsPropertyReportedInSectionVII"};
  platform::ui::ComboBox cboYesNoReportedInSectionVII{Picture1, "cboYesNoReportedInSectionVII"};
  platform::ui::ComboBox cboYesNoDisposedOrTransferedAssets{Picture1, "cboYesNoDisposedOrTransferedAssets"};

  // The five grids, in page order.
  std::array<platform::ui::Grid*, 5> Grids();

  // Recomputes the total cell (10, 2) of one of the five grids: empty when row 2 is empty.
  void grdTwoRowsChange(platform::ui::Grid& grid, int col, int row);
  // Entry cells of the five grids: row 2, columns 2 to 9.
  static bool IsEntryCell(int col, int row);
  // The year headers of a five-year grid: 2024 down to 2018, "2017 & Prior", "Total Cost".
  static void LabelPage5Grid(platform::ui::Grid& grid);

 private:
  void Design();
  void ConnectHandlers();
  void Form_Load();
};

}  // namespace varno::individual
