#pragma once
// A started corporate program with helpers that fill the location pages as a user would leave
// them (county, town, question 1, 5 and 6 cells) and read the assessment window.
#include <gtest/gtest.h>

#include <string>

#include "assessment/frmAssess.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "editions/taborn.h"
#include "platform/ui/controls.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno::testing {

// Question 1 categories by their grid column: A is column 2 ... G column 8.
inline constexpr int kCatA = 2, kCatB = 3, kCatC = 4, kCatD = 5, kCatE = 6, kCatF = 7, kCatG = 8;

class AssessmentTest : public ProgramTest {
 protected:
  Taborn& p() { return t.program(); }
  frmAssess& assess() { return frmAssess::Of(p()); }
  corporate::frmPage3& page3() { return corporate::frmPage3::Of(p()); }
  corporate::frmPage4& page4() { return corporate::frmPage4::Of(p()); }
  clsLocation& shown() { return p().Return().ShownLocation(); }

  void SetPlace(const std::string& county, const std::string& town) {
    page3().cboCounty.SetText(county);
    page3().cboIncorpTown.SetText(town);
  }
  // County and town picked from the lists, as the user does (a pick ends custom rates).
  void PickPlace(const std::string& county, const std::string& town) {
    Pick(page3().cboCounty, county);
    Pick(page3().cboIncorpTown, town);
  }
  static void Pick(platform::ui::ComboBox& box, const std::string& entry) {
    for (int i = 0; i < box.ListCount(); ++i) {
      if (box.List(i) == entry) {
        box.SetListIndex(i);
        return;
      }
    }
    ADD_FAILURE() << box.Name() << " does not list " << entry;
  }
  // Question 1: category column (kCatA ...), year index 1 (last year) to 8 (prior).
  void SetOriginalCost(int categoryCol, int yearIndex, const std::string& cost) {
    page3().grdOriginalCost.SetText(categoryCol, yearIndex + 1, cost);
    page3().grdOriginalCost_Change(categoryCol, yearIndex + 1);
  }
  // Question 5 and question 6 cells (column, row of their grids).
  void SetManufacturingCell(int col, int row, const std::string& cost) {
    page4().grdToolsMachineryEquipment.SetText(col, row, cost);
  }
  void SetVehicleCell(int col, int row, const std::string& cost) {
    page4().grdVehiclesWithInterchangeableRegistration.SetText(col, row, cost);
  }

  // The assessment tab as the user selects it.
  void SelectAssessmentTab() { p().MainWindow().SSTab1.SetTab(8); }

  std::string Cell(int col, int row) { return assess().grdAssessment.GetText(col, row); }
};

}  // namespace varno::testing
