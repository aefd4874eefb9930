// The SD-1 page as drawn on the recording target: its regions at their design places after the
// factors, the hidden question 5 and 6 grids, the zero rule of the three amounts, the question-8
// note reference, and the page reached through the print dialog's hidden box.
#include "superseded/sd1_page_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage4.h"
#include "corporate/windows/note_window.h"
#include "platform/print/recordingtarget.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/print_status.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "superseded_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

class Sd1PageTest : public OlderPageTest {
 protected:
  corporate::frmPage4& page4() { return corporate::frmPage4::Of(t.program()); }
  void Print(pp::RecordingTarget& target, bool printWithoutNone = false) {
    PrintSD1Page(t.program(), target, printWithoutNone);
  }
};

TEST_F(Sd1PageTest, PlainTextsStandAtTheirDesignPlacesInTheirSizes) {
  pp::RecordingTarget target;
  Print(target);
  const double fx = Fx(target), fy = Fy(target), f = std::min(fx, fy);
  const testing::PrintedRow regions[] = {
      {"Varevava Dept# ", 17 * fx, 9 * fy, -1, false},
      {"Year", 160 * fx, 7 * fy, 11.16 * f, true},
      {"5. Tools, machinery, and/or equipment used for manufacturing or research & development", 9 * fx, 15.5 * fy,
       9.3 * f, true},
      {"Describe C-D property here:", 9 * fx, 85 * fy, 9.3 * f, true},
      {"6. Vehicles with interchangeable Registration and/or Unregistered vehicles", 9 * fx, 100 * fy, 9.3 * f, true},
      {"7. Non-farming livestock:", 9 * fx, 120 * fy, 9.3 * f, true},
      {"Book Value $", 9.5 * fx, 127 * fy, 9.3 * f, false},
      {"Market Value $", 61.5 * fx, 127 * fy, 9.3 * f, false},
      {"8. Other personal property: ", 9 * fx, 135 * fy, 9.3 * f, true},
      {"Describe property identified in B - G above:", 9 * fx, 221 * fy, 9.3 * f, false},
      {"9. Property owned by others and used or held by the business or lessee or otherwise: ", 9 * fx, 237 * fy,
       9.3 * f, true},
      {"10. Property owned by the business and used or held by others as lessee or otherwise: ", 9 * fx, 249 * fy,
       9.3 * f, true},
      {"1100", 7.5 * fx, -1, 8.5, false},  // its line: below
  };
  testing::ExpectPrintedRows(target, regions,
                             {.yTolerance = 0.01, .arial = true, .xTolerance = 0.01, .sizeTolerance = 0.01});
  const pp::DrawOp* year = target.FindText("2025");
  ASSERT_NE(year, nullptr);
  EXPECT_TRUE(year->font.underline);
  EXPECT_FALSE(target.FindText("Form 1")->font.underline);
  const pp::DrawOp* schedule = target.FindAllText("File separate schedule").at(0);
  EXPECT_TRUE(schedule->font.underline);
  EXPECT_FALSE(schedule->font.bold);
  // The footer stands at 270.5 mm, or on the printable area's last line where that would pass it.
  const pp::DrawOp* footer = target.FindText("1100");
  const double footerHeight = footer->heightPt * 25.4 / 72;
  EXPECT_NEAR(footer->y, std::min(270.5 * fy, target.ScaleHeight() - footerHeight), 0.01);
  EXPECT_LE(footer->y + footerHeight, target.ScaleHeight() + 1e-9);
  EXPECT_NEAR(target.FindText("2")->x, 207 * fx, 0.01);
  EXPECT_NEAR(target.FindText("2")->y, footer->y, 1e-9);
  // The year labels: seven years before the tax year, then the eighth "& Prior".
  for (const char* label : {"2024", "2018", "2017 & Prior", "2021 & Prior", "& Prior", "Totals", "Total"}) {
    EXPECT_NE(target.FindText(label), nullptr) << label;
  }
}

TEST_F(Sd1PageTest, CellsOfTheHiddenGridsPrintBoldAtNinePointsInTheirBands) {
  page4().grdToolsMachineryEquipmentNew.SetText(3, 4, "1,234");
  page4().grdVehiclesWithInterchangeableRegistrationNew.SetText(2, 6, "5,678");
  page4().grdToolsMachineryEquipment.SetText(3, 4, "999");  // the shown grid is not printed
  corporate::frmOtherPersonalPropertyGrid::Of(t.program()).grdOtherPersonalPropertyNew.SetText(9, 10, "4,321");
  pp::RecordingTarget target;
  Print(target);
  const double fx = Fx(target);
  struct Cell {
    const char* text;
    double x1, x2;  // its band
  };
  for (const Cell& c : {Cell{"1,234", 51, 72.5}, Cell{"5,678", 116, 136}, Cell{"4,321", 179, 202}}) {
    SCOPED_TRACE(c.text);
    const pp::DrawOp* op = target.FindText(c.text);
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->font.bold);
    EXPECT_NEAR(op->font.size, 9, 0.01);
    EXPECT_GT(op->x, c.x1 * fx);
    EXPECT_LT(op->x + op->widthPt * 25.4 / 72, c.x2 * fx);
  }
  EXPECT_EQ(target.FindText("999"), nullptr);
}

TEST_F(Sd1PageTest, EmptyAmountsPrintZeroUnlessPrintedWithoutNone) {
  // The totals rows of the empty grids show zeros of their own; the four amounts add theirs.
  size_t zeros[2] = {};
  for (bool printWithoutNone : {false, true}) {
    for (ui::MaskEdBox* box :
         {&page4().mskBookValueNonFarmingLivestock, &page4().mskMarketValueNonFarmingLivestock,
          &page4().mskTotalCostPropertyOwnedByOthers, &page4().mskTotalCostPropertyOwnedByBusiness}) {
      box->SetText("");
    }
    pp::RecordingTarget target;
    Print(target, printWithoutNone);
    zeros[printWithoutNone] = target.FindAllText("0").size();
  }
  EXPECT_EQ(zeros[false], zeros[true] + 4);
}

TEST_F(Sd1PageTest, TheQuestion8NoteIsReferredToWheneverItHoldsText) {
  auto& note = t->Windows().WindowAs<corporate::NoteWindow>("frmNoteQuestion8").txtNote;
  for (const char* text : {"", " ", "Forklifts"}) {
    SCOPED_TRACE(text);
    note.SetText(text);
    pp::RecordingTarget target;
    Print(target);
    EXPECT_EQ(target.FindText("See Attached Question 8 Supporting Documentation") != nullptr, *text != '\0');
  }
}

// A developer who has revealed the hidden box ticks it under "Print Selected Pages": the page is
// logged and printed, and the zeros it writes do not reach the stored location.
TEST_F(Sd1PageTest, TheHiddenBoxPrintsThePageAndLeavesTheLocationAsStored) {
  page4().mskBookValueNonFarmingLivestock.SetText("");
  t->Return().ReturnChanged = false;
  t->MainWindow().mnuPrint.UserClick();
  printing::frmVARNO& d = printing::frmVARNO::Of(t.program());
  d.OptPrintSelectedPages.UserClick();
  d.ChkPrintSD1.SetVisible(true);
  d.ChkPrintSD1.UserClick();
  std::string log;
  printing::frmPrintMsg::Of(t.program()).Unload.connect([&](bool&) {
    log = printing::frmPrintMsg::Of(t.program()).RichTextBox1.Text();
  });
  pp::RecordingTarget target;
  printing::RunPrintJob(t.program(), target);
  EXPECT_NE(log.find("Printing Form SD-1\r\n"), std::string::npos) << log;
  EXPECT_NE(target.FindText("7. Non-farming livestock:"), nullptr);
  EXPECT_TRUE(t->Return().ShownLocation().Get(LocationField::mskBookValueNonFarmingLivestock).ToText().empty());
  EXPECT_FALSE(t->Return().ReturnChanged);
}

}  // namespace
}  // namespace varno::superseded
