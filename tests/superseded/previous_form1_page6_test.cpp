// The previous edition's page 6 as printed on its landscape sheet: the exemption labels with their
// squares crossed for the boxes ticked, the specified types and transfer and disposal values in
// their cells, dates only when entered, the buyer at full size, and the portrait page after it.
#include "superseded/previous_form1_page6.h"

#include <gtest/gtest.h>

#include <string>

#include "corporate/windows/frmPage6.h"
#include "platform/ui/buttons.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "superseded/previous_form1_page3.h"
#include "superseded/previous_pages_test_support.h"
#include "support/printed_rows.h"

namespace varno::superseded {
namespace {

// The window is looked up by its name and type in the program's window list. The exemption boxes
// are reached through its exemption member, the transfer and disposal boxes directly.
class PreviousPage6Test : public PreviousPageTest {
 protected:
  corporate::frmPage6& window() { return program().Windows().WindowAs<corporate::frmPage6>("frmPage6"); }
  void Print() { PrintForm1Page6Old(program(), target); }

  // Holds one job for each test. The orientation test puts a second page on it, and the other
  // tests print a single page.
  pp::RecordingTarget target;
};

TEST_F(PreviousPage6Test, LandscapePageThenPortraitAgain) {
  Print();
  target.NewPage();
  // Page 3 serves as the portrait page that follows. It is printed without any reset in between,
  // so a landscape setting carried over from page 6 would show up here.
  PrintForm1Page3Old(program(), target);
  target.EndDoc();
  ASSERT_EQ(target.Pages().size(), 2u);
  EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORLandscape);
  EXPECT_EQ(target.Pages()[1].info.orientation, pp::vbPRORPortrait);
  EXPECT_LT(target.Pages()[1].info.widthPt, target.Pages()[1].info.heightPt);
}

TEST_F(PreviousPage6Test, FixedTextsStandWhereThePageSays) {
  Print();
  const PageFactors f = FrameFactors(target, true);
  const double ff = f.font;
  const pp::FontSpec label = Arial(12.4 * ff);
  const std::string& web = t->Deployment.agencyWebAddress;
  using Row = testing::PrintedRow;
  // The upper part takes its font sizes from the font factor, but the transfers and disposals
  // table takes them from f.y: "TRANSFERS" is 9 times f.y and its captions are 7.6 times f.y.
  // Using one factor for both would put one of the parts off wherever the two factors differ.
  const Row rows[] = {
      {"Page 6", CentredX(Arial(8.06 * ff, true), 240, 265, "Page 6", f.x), 25 * f.y, 8.06 * ff, true},
      {"* EXEMPTION CLAIMED", CentredX(label, 7, 252, "* EXEMPTION CLAIMED", f.x), 40 * f.y, 12.4 * ff, false},
      {"Type of Organization", 28 * f.x, 49 * f.y, 12.4 * ff, false},
      {"Type of Property", 154 * f.x, 49 * f.y, 12.4 * ff, false},
      {"Charitable/Educational", 12 * f.x, 58 * f.y, 12.4 * ff, false},
      {"Rental Heavy Equipment", 94 * f.x, 68 * f.y, 12.4 * ff, false},
      {"Farming Implements (Farmers Only)", 176 * f.x, 63 * f.y, 12.4 * ff, false},
      {"complete the information below:", 14 * f.x, 84 * f.y + HeightMm(Arial(9.3 * ff)), 9.3 * ff, false},
      {"TRANSFERS", 9 * f.x, 99 * f.y, 9 * f.y, true},
      {"DISPOSALS", 9 * f.x, 108 * f.y, 9 * f.y, true},
      {"Date of transfer:", 48 * f.x, 96.5 * f.y, 7.6 * f.y, false},
      {"Location where transferred?", 74 * f.x, 96.5 * f.y, 7.6 * f.y, false},
      {"Address, City & State", 74 * f.x, 99 * f.y, 7.6 * f.y, false},
      {"Name of buyer? (For Sales Only)", 138 * f.x, 106.5 * f.y, 7.6 * f.y, false},
      {web, CentredX(Arial(14.88 * ff), 1, 275, web, f.x), 203 * f.y, 14.88 * ff, false},
      {"1100", 7.5 * f.x, 205 * f.y, 8.06 * ff, false},
  };
  testing::ExpectPrintedRows(target, rows);
  // The row check does not cover underlining. The second line makes sure that it is switched off
  // again after the two heads and does not run on into the labels.
  EXPECT_TRUE(target.FindText("Type of Organization")->font.underline);
  EXPECT_FALSE(target.FindText("Charitable/Educational")->font.underline);
  // One ends the list of organizations and one the list of properties. Each has its own text box
  // for the specified type.
  EXPECT_EQ(target.FindAllText("Other (Specify):").size(), 2u);
  const DrawnShapes shapes{target, f};
  const pp::DrawOp* grey = shapes.Find(pp::OpKind::Box, 7, 95, 43, 115);
  ASSERT_NE(grey, nullptr);
  EXPECT_TRUE(grey->filled);
  EXPECT_EQ(grey->drawWidth, 4);
  EXPECT_TRUE(shapes.HasBox(7, 38, 252, 80));
  EXPECT_TRUE(shapes.HasLine(171, 56, 171, 80));
  // This rule starts at 105, so it divides the disposals row only: the manner of disposal ends at
  // 134 and the buyer follows. In the transfers row above, the address runs across that place.
  EXPECT_TRUE(shapes.HasLine(134, 105, 134, 115));
}

// Every square is drawn; exactly the ticked ones are crossed corner to corner.
TEST_F(PreviousPage6Test, ExemptionSquaresAreCrossedForTheBoxesTicked) {
  auto& e = window().exemption;
  // The four ticks are spread over all three columns of squares, with empty squares left beside
  // them, so a cross in the wrong row or column is noticed.
  e.chkCharitableSD1.SetValue(platform::ui::vbChecked);
  e.chkOtherTypeOfOrganizationSD1.SetValue(platform::ui::vbChecked);
  e.chkRentalHeavyEquipment.SetValue(platform::ui::vbChecked);
  e.chkVesselsSD1.SetValue(platform::ui::vbChecked);
  Print();
  const DrawnShapes shapes{target, FrameFactors(target, true)};
  struct Square {
    double x, y;
    bool crossed;
  };
  // Squares are 3 mm wide and start 4 mm left of their label: the one at 90, 69 belongs to "Rental
  // Heavy Equipment" at 94. The four crossed here match the four boxes ticked above.
  for (const Square& s : {Square{8, 59, true}, Square{8, 64, false}, Square{8, 69, false}, Square{8, 74, true},
                          Square{90, 59, false}, Square{90, 64, false}, Square{90, 69, true}, Square{90, 74, false},
                          Square{172, 59, true}, Square{172, 64, false}}) {
    SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
    // Exactly one box, so a square that is missing or drawn twice fails.
    EXPECT_EQ(shapes.Count(pp::OpKind::Box, s.x, s.y, s.x + 3, s.y + 3), 1);
    // A cross is two diagonals, and an empty square has none.
    EXPECT_EQ(shapes.Diagonals(s.x, s.y), s.crossed ? 2 : 0);
  }
}

TEST_F(PreviousPage6Test, ValuesStandInTheirCells) {
  corporate::frmPage6& w = window();
  w.exemption.txtSpecifyTypeOfOrganizationSD1.SetText("Museum");
  // 32 letters of about 3 mm each at 9 points need some 96 mm, while the cell from 126 to 170
  // offers 44, so this text has to shrink.
  w.exemption.txtOtherSpecifyTypeOfProperty.SetText(std::string(32, 'W'));
  w.mskDateOfTransfersSD1.SetText("03/15/2024");
  w.txtAddressTransfersSD1.SetText("12 Harbour Road");
  w.txtCityTransfersSD1.SetText("Dover");
  w.txtStateTransfersSD1.SetText("DE");
  w.txtMannerDisposalsSD1.SetText("Sold at auction");
  w.txtNameOfBuyerDisposalsSD1.SetText(std::string(23, 'W'));
  Print();
  const PageFactors f = FrameFactors(target, true);
  // x1 is where the text starts, x2 the right edge it may not pass, and y the line it stands on.
  struct Fitted {
    std::string text;
    double x1, x2, y;
  };
  // City and state come from two boxes and print as one text, "Dover, DE", on the line below the
  // street address.
  for (const Fitted& v : {Fitted{"Museum", 44, 88, 77}, Fitted{std::string(32, 'W'), 126, 170, 77},
                          Fitted{"12 Harbour Road", 110, 252, 100}, Fitted{"Dover, DE", 110, 252, 104},
                          Fitted{"Sold at auction", 74, 134, 114}}) {
    SCOPED_TRACE(v.text);
    const pp::DrawOp* op = target.FindText(v.text);
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->font.bold);
    EXPECT_NEAR(op->x, v.x1 * f.x, kTol);
    EXPECT_NEAR(op->y, TopOnLine(v.y, op->font, f.y), kTol);
    EXPECT_LE(WidthMm(op->font, v.text), (v.x2 - v.x1) * f.x + kTol);
  }
  // The long text ends up below 9 points times f.y and the short one keeps exactly that size, so
  // fitting shrinks only where the width calls for it.
  EXPECT_LT(target.FindText(std::string(32, 'W'))->font.size, 9 * f.y);
  EXPECT_NEAR(target.FindText("Museum")->font.size, 9 * f.y, kTol);
  const std::string date = w.mskDateOfTransfersSD1.FormattedText();
  const pp::DrawOp* transfer = target.FindText(date);
  ASSERT_NE(transfer, nullptr);
  EXPECT_TRUE(transfer->font.bold);
  EXPECT_NEAR(transfer->x, CentredX(transfer->font, 43, 71, date, f.x), kTol);
  EXPECT_NEAR(transfer->y, TopOnLine(104, transfer->font, f.y), kTol);
  // The date cell runs from 43 to 71, hence 28.
  EXPECT_LE(WidthMm(transfer->font, date), 28 * f.x + kTol);
  // The buyer at full size from x 138, its top at 110.
  const pp::DrawOp* buyer = target.FindText(std::string(23, 'W'));
  ASSERT_NE(buyer, nullptr);
  EXPECT_FALSE(buyer->font.bold);
  EXPECT_NEAR(buyer->font.size, 11.16 * f.font, kTol);
  EXPECT_NEAR(buyer->x, 138 * f.x, kTol);
  EXPECT_NEAR(buyer->y, 110 * f.y, kTol);
}

// Empty date boxes print nothing in the date cells; an empty city and state still print ", ".
TEST_F(PreviousPage6Test, EmptyDatesPrintNothingAndTheAddressLineKeepsItsComma) {
  Print();
  const PageFactors f = FrameFactors(target, true);
  for (const pp::DrawOp* op : target.TextOps()) {
    // The area spans the date column across both rows, transfers and disposals, so one loop covers
    // both dates.
    const bool inDateColumn = op->x >= 43 * f.x && op->x < 71 * f.x && op->y > 95 * f.y && op->y < 115 * f.y;
    if (inDateColumn) {
      // The captions "Date of ..." stand in the same column and are allowed. rfind with position 0
      // tests whether the text begins with those words.
      EXPECT_TRUE(op->text.empty() || op->text.rfind("Date of", 0) == 0) << op->text;
    }
  }
  // The separator prints even with nothing on either side of it, because city and state are joined
  // without looking at whether they are empty.
  EXPECT_NE(target.FindText(", "), nullptr);
}

}  // namespace
}  // namespace varno::superseded
