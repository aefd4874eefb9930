// The developer mode's sample data of the individual edition: reached through the page-1 year box
// and the access word, asking how many locations, and filling every page, grid and note.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "individual/windows/frmSD1.h"
#include "platform/basic/runtime.h"
#include "platform/basic/value.h"
#include "platform/ui/grid.h"
#include "returnfile/field_index.h"
#include "shell/location.h"
#include "windows_fixture.h"

namespace varno::individual {
namespace {

using platform::Value;
using windowstest::kTestWord;
using windowstest::WindowsTest;

// Drives the sample data through the same controls a user would, then reads the results back by
// window and control name or straight from a grid's cells.
class SampleDataTest : public WindowsTest {
 protected:
  // Opens the developer mode, clicks "Generate Data" and answers the location question.
  void Generate(const std::string& locations) {
    // Each answer is queued just before the action that opens its box: first the access word for
    // the double click, then the number of locations for the button.
    dialogs().AnswerInputBox(kTestWord);
    frmPage1::Of(p()).FrmForm1Page1.UserDblClick();
    // The button has to be showing before it is clicked. An ASSERT in a helper leaves only the
    // helper, so the calling test would still run its own checks.
    ASSERT_TRUE(frmPage1::Of(p()).cmdGenerateData.Visible());
    dialogs().AnswerInputBox(locations);
    frmPage1::Of(p()).cmdGenerateData.UserClick();
    // The last box recorded is the location question, since the access word was asked earlier.
    const auto& box = dialogs().Boxes().back();
    EXPECT_EQ(box.prompt, "How many locations");
    EXPECT_EQ(box.title, "Locations");
    EXPECT_EQ(box.defaultText, "1");
  }
  // Reads a field of any window as text, so one comparison serves every kind of control: an option
  // gives True or False and a check box 1 or 0.
  std::string Text(const char* window, const char* control) {
    return ResolveField(p(), window, control).DefaultValue().ToText();
  }
  // The commas are taken out first because Val stops at the first character that is not part of a
  // number: 1,000,120 would otherwise read as 1. An empty cell gives 0.
  std::int64_t Amount(const platform::ui::Grid& g, int c, int r) {
    return static_cast<std::int64_t>(platform::vb::Val(platform::vb::Replace(g.GetText(c, r), ",", "")));
  }
};

// An empty answer is also what Basic's InputBox returns on Cancel. Showing the button and asking
// the question must not mark the return as changed.
TEST_F(SampleDataTest, AnEmptyAnswerLeavesEveryWindowUnchanged) {
  Generate("");
  EXPECT_FALSE(p().Return().ReturnChanged);
  EXPECT_EQ(frmPage1::Of(p()).txtNameOfBusiness.Text(), "");
  EXPECT_EQ(frmPage2::Of(p()).grdOriginalCost.GetText(2, 2), "");
  EXPECT_EQ(Text("frmSupplemental", "txtEmailNeedMoreInfo"), "");
}

TEST_F(SampleDataTest, FillsPage1WithTheGivenValuesAndStoresCountyAndTown) {
  Generate("3");
  struct Field {
    const char* control;
    const char* value;
  };
  const Field fields[] = {{"optSoleProprietorship", "True"},
                          {"optGeneralPartnership", "False"},
                          {"chkLocationChange", "1"},
                          {"cboCounty", "Calvert"},
                          {"cboIncorpTown", "North Beach"},
                          {"cboYesNoC_TotalOriginalCostProperty", "No"},
                          {"cboYesNoD_OwnLeaseUsePropertyInVarevava", "Yes"},
                          {"cboYesNoF_BusinessConductedVarevava", "Yes"},
                          {"mskStartDate", "01/01/2018"},
                          {"mskEndDate", "12/31/2018"},
                          {"cboYesNoH_FullyDepreciatedExpensedPropertyVarevava", "No"},
                          {"cboYesNoPart2H_PropertyReportedReturn", "Yes"},
                          {"cboYesNoI_DisposedTransferredAssets", "No"},
                          {"mskTotalGrossSalesPage1", "123456789"},
                          {"txtDepartmentIDNumber", "A12345678"},
                          {"txtFedEmpIDNo", "987654321"},
                          {"chkUsePreparer", "1"},
                          {"cboYesNoInVarevavaBusi", "Yes"},
                          {"cboLeaseOwn", "No"},
                          {"txtDirectorNames1", "Director 1"},
                          {"txtDirectorsName", "Director 2"},
                          {"txtDirectorNames9", "Director 9"},
                          {"txtAddress1", "Mailing Address 1"},
                          {"txtAddress2", "Mailing Address 2"},
                          {"chkAmendedReturn", "1"},
                          {"chkChangeOfAddress", "1"}};
  // The control's name is added to the message, since the loop would otherwise not tell which
  // field differs.
  for (const Field& f : fields) EXPECT_EQ(Text("frmPage1", f.control), f.value) << f.control;
  // These two are only required to be filled; their exact text is left open.
  EXPECT_NE(Text("frmPage1", "txtPresidentAddress"), "");
  EXPECT_NE(Text("frmPage1", "txtTreasurerZipcode"), "");
  // Locations are counted from 1. County and town are checked here again because they must reach
  // the location's stored fields and not just the combo boxes.
  clsLocation& shown = p().Return().locations()(1);
  EXPECT_EQ(shown.Get("cboCounty"), Value("Calvert"));
  EXPECT_EQ(shown.Get("cboIncorpTown"), Value("North Beach"));
  // The edition keeps its one location whatever the answer.
  EXPECT_EQ(p().Return().locations().Count(), 1);
  EXPECT_TRUE(p().Return().ReturnChanged);
  // Change tracking has to be on once the filling is over, or later edits would go unnoticed.
  EXPECT_TRUE(p().Return().TrackingEnabled);
}

TEST_F(SampleDataTest, Page2GrandTotalIsTheSumOfTheEntryCellsAndEveryTotalIsFilled) {
  Generate("1");
  const platform::ui::Grid& g = frmPage2::Of(p()).grdOriginalCost;
  std::int64_t sum = 0;
  // The entry cells are columns 2 to 8 by rows 2 to 9, 56 in all. Column 9 holds the row totals
  // and row 10 the column totals.
  for (int c = 2; c <= 8; ++c) {
    for (int r = 2; r <= 9; ++r) {
      // Each cell's value depends on its place, so a swapped row and column shows up: column 2,
      // row 2 is 1000000 + 20 + 100 = 1000120, and column 8, row 9 is 1000790.
      EXPECT_EQ(Amount(g, c, r), 1000000 + 10 * r + 100 * (c - 1));
      sum += 1000000 + 10 * r + 100 * (c - 1);
    }
  }
  // The corner cell is compared with the sum of the formula values, 56025480, not with the grid's
  // own subtotals.
  EXPECT_EQ(Amount(g, 9, 10), sum);
  for (int r = 2; r <= 9; ++r) {
    std::int64_t row = 0;
    // Row and column totals are added up from the cells as displayed. Row 2 comes to 7002940 and
    // column 2 to 8001240.
    for (int c = 2; c <= 8; ++c) row += Amount(g, c, r);
    EXPECT_EQ(Amount(g, 9, r), row) << r;
  }
  for (int c = 2; c <= 8; ++c) {
    std::int64_t col = 0;
    for (int r = 2; r <= 9; ++r) col += Amount(g, c, r);
    EXPECT_EQ(Amount(g, c, 10), col) << c;
  }
  EXPECT_EQ(Text("frmPage2", "mskDollarAmountClosingCommercialInventory"), "32222222");
  EXPECT_NE(Text("frmNoteBGPropertyDescription", "txtNoteBGPropertyDescription"), "");
}

TEST_F(SampleDataTest, Page3GridsAndQuestionTotals) {
  Generate("1");
  frmPage3& page = frmPage3::Of(p());
  std::int64_t tools = 0;
  // Column 5 is left out of the sum. The 24 cells run from 2000101 in column 2, row 2 to 2000704
  // in column 8, row 5 and add up to 48009660.
  for (int c : {2, 3, 4, 6, 7, 8}) {
    for (int r = 2; r <= 5; ++r) tools += 2000000 + (r - 1) + 100 * (c - 1);
  }
  // The total box holds formatted text, so the expected sum is put through the same thousands
  // format, giving 48,009,660.
  EXPECT_EQ(page.txtTotalCostToolsMachineryEquipment.Text(), platform::vb::Format(static_cast<double>(tools), "#,##0"));
  // Four vehicle amounts, two ending in 1 and two in 2, that add up to 12008006.
  const std::int64_t vehicles = 3001001 + 3001002 + 3003001 + 3003002;
  EXPECT_EQ(page.txtTotalVehiclesWithInterchangeableRegistration.Text(),
            platform::vb::Format(static_cast<double>(vehicles), "#,##0"));
  EXPECT_EQ(Text("frmPage3", "mskTotalCostPropertyOwnedByBusiness"), "1010101010");
  EXPECT_EQ(Text("frmPage3", "mskTotalCostPropertyOwnedByOthers"), "99999999");
  EXPECT_EQ(Text("frmPage3", "mskTotalOtherPersonalProperty"), "88888888");
  EXPECT_EQ(Text("frmPage3", "txtPreparerName"), "Preparer Name");
  EXPECT_EQ(Text("frmPage3", "txtPreparerMailingAddressZipCode"), "12345");
  EXPECT_EQ(Text("frmNoteToolsMachineryEquipment", "txtNoteToolsMachineryEquipment"),
            "Question 5 support documentation");
  EXPECT_EQ(Text("frmNotePage5K", "txtNotePage5K"), "Question 10 support documentation");
}

TEST_F(SampleDataTest, Sd1EndBalanceOfEachRowIs8000000Plus4r) {
  Generate("1");
  const platform::ui::Grid& g = frmSD1::Of(p()).grdSD1;
  // Twelve rows, from 8000012 in row 3 to 8000056 in row 14 for column 10. Column 11 runs from
  // 8000018 to 8000084.
  for (int r = 3; r <= 14; ++r) {
    EXPECT_EQ(Amount(g, 10, r), 8000000 + 4 * r) << r;
    // (3r + 5r + 7r - 9r) + 4000000 * 2 in the total columns.
    EXPECT_EQ(Amount(g, 11, r), 8000000 + 6 * r) << r;
  }
  // The check boxes are set to a mix of 1 and 0, so ticking all of them alike would fail.
  EXPECT_EQ(Text("frmSD1", "chkRegisteredVehiclesSD1"), "1");
  EXPECT_EQ(Text("frmSD1", "chkAircraftSD1"), "0");
  EXPECT_EQ(Text("frmSD1", "chkVeteransSD1"), "1");
  EXPECT_EQ(Text("frmSD1", "mskDateOfTransfersSD1"), "11/11/2018");
}

TEST_F(SampleDataTest, FillsTheSharedWindowsAndNotes) {
  Generate("1");
  EXPECT_EQ(Text("frmSupplemental", "NoOfWorkersOption3"), "True");
  EXPECT_EQ(Text("frmSupplemental", "EmployerObligationsOption2"), "True");
  EXPECT_EQ(Text("frmSpecialInstructions", "chk12"), "1");
  EXPECT_EQ(Text("frmSpecialInstructions", "chkOneOrMore"), "1");
  EXPECT_EQ(Text("frmSpecialInstructions", "mskAffidavitDate"), "02/08/2023");
  EXPECT_EQ(Text("frm4A", "txtStamp"), "Stamp Me");
  // The same number as page 1's department ID, here on a label of another window.
  EXPECT_EQ(Text("frm4A", "lblPg4ACorpID"), "A12345678");
  EXPECT_EQ(Text("frm4B4C", "mskDateOfDisposal"), "03/03/2003");
  EXPECT_EQ(Text("frmNoteGeneral", "txtGeneralNotes"), "Some Preparation Notes");
  EXPECT_EQ(Text("frmDispo", "txtNotesDisposals"), "Some Disposal Notes");
  EXPECT_EQ(Text("frmNotePage5VIIIB", "txtNotePage5VIIIB"), "Some Unreported Property");
  EXPECT_EQ(Text("frmNotePage5VIIIC", "txtNotePage5VIIIC"), "Some Transfer Notes");
  EXPECT_EQ(Text("Line14BalanceSheet", "txtLine14BalanceSheet"), "Some Line 14 Balance Sheet Notes");
  // Form 4B's totals were run over the filled cells: row 11 holds the column total.
  auto& form4b = dynamic_cast<platform::ui::Grid&>(ResolveField(p(), "frm4B4C", "grdForm4B"));
  std::int64_t column2 = 0;
  // Rows 2 to 10 hold 9800 + r, from 9802 to 9810, which gives 88254 for the column.
  for (int r = 2; r <= 10; ++r) column2 += 10000 - 200 + r;
  EXPECT_EQ(Amount(form4b, 2, 11), column2);
}

}  // namespace
}  // namespace varno::individual
