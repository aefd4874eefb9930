// Form 2 page 4 as printed: landscape, the year box and the department ID after its caption, the
// table's texts and amounts in their columns, the exemption boxes crossed for the boxes checked,
// the specify texts, the transfers and disposals values, the footer, an empty window's page, and
// the error report.
#include "printing/form2/form2_page4_printer.h"

#include <gtest/gtest.h>

#include <string>

#include "form2_fixture.h"
#include "form2_test_support.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmSD1.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"

namespace varno::printing::individual {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

// The page 4 tests fill the frmSD1 window, print once and compare the recorded operations with
// design places, as the page 3 tests do. Here the factors come from the landscape frame, so they
// must not be mixed with those of the portrait pages.
class Form2Page4Test : public Form2Fixture {
 protected:
  windows::frmSD1& sd1() { return windows::frmSD1::Of(program()); }
  void Print() { PrintForm2Page4(program(), target); }
  PageFactors f() const { return FrameFactors(target, kLandscapeFrame, true); }
  const pp::DrawOp& Text(const std::string& text) const { return TextOp(target, text); }

  pp::RecordingTarget target{WideMargins()};
};

// The page number and the web address start at 215 mm; an address too long for the rest of the
// sheet moves them left so that they end inside the printable area, 5 mm from its side.
TEST_F(Form2Page4Test, ThePageNumberAndAddressEndOnThePage) {
  struct Case {
    const char* address;
    bool atDesignPlace;
  };
  const Case cases[] = {{"https://x.gov/", true},
                        {"https://assessments.varevava.gov/", false},
                        {"https://assessments.varevava.gov/business-personal-property/forms/", false}};
  for (const Case& c : cases) {
    // A fresh sheet for each address keeps the operations of earlier cases out of the search.
    pp::RecordingTarget sheet{WideMargins()};
    program().Deployment.agencyWebAddress = c.address;
    PrintForm2Page4(program(), sheet);
    const PageFactors fa = FrameFactors(sheet, kLandscapeFrame, true);
    const pp::DrawOp& page = TextOp(sheet, std::string("Page 4 of 4 ") + c.address);
    // ScaleWidth() answers in the current scale mode. It must be in millimetres to be compared
    // with the recorded positions and the converted width.
    sheet.SetScaleMode(pp::vbMillimeters);
    const double end = page.x + page.widthPt * 25.4 / 72;
    const double lastEnd = sheet.ScaleWidth() - 5 * fa.x;
    EXPECT_LE(end, lastEnd + kTol) << c.address;
    if (c.atDesignPlace) {
      EXPECT_NEAR(page.x, 215 * fa.x, kTol) << c.address;
    } else {
      EXPECT_LT(page.x, 215 * fa.x) << c.address;
      // A moved text must end exactly at the limit, so it goes left by no more than it has to. The
      // case above requires a short address to stay at 215.
      EXPECT_NEAR(end, lastEnd, kTol) << c.address;
    }
  }
}

TEST_F(Form2Page4Test, PageIsLandscapeWithTheSectionIvTitleAndFooter) {
  Print();
  ASSERT_EQ(target.Pages().size(), 1u);
  EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORLandscape);
  EXPECT_GT(target.Pages()[0].info.widthPt, target.Pages()[0].info.heightPt);
  const PageFactors fa = f();
  // The margins must really shrink the frame. At a factor of 1, a place the printer forgot to
  // scale would look the same as a scaled one.
  ASSERT_LT(fa.x, 1);
  const pp::DrawOp& title = Text("BUSINESS PERSONAL PROPERTY RETURN SUPPLEMENTAL DETAILS (SECTION IV)");
  EXPECT_TRUE(title.font.bold);
  EXPECT_NEAR(title.x, 56 * fa.x, kTol);
  EXPECT_NEAR(title.y, 19 * fa.y, kTol);
  EXPECT_NEAR(title.font.size, 9.92 * fa.font, kTol);
  const pp::DrawOp& footer = Text("TPS_BPP Form 2 2025 Revised 02/06/2025");
  EXPECT_NEAR(footer.x, 26 * fa.x, kTol);
  EXPECT_NEAR(footer.y, 202 * fa.y, kTol);
  EXPECT_FALSE(footer.font.bold);
  const pp::DrawOp& page = Text("Page 4 of 4 " + program().Deployment.agencyWebAddress);
  // Just an upper bound is checked, since the fixture's web address may be long enough to move the
  // text left of 215.
  EXPECT_LE(page.x, 215 * fa.x + kTol);
  EXPECT_NEAR(page.y, 202 * fa.y, kTol);
  EXPECT_TRUE(Text(" 1100 ").font.bold);
  // The year box names Form 2.
  const pp::DrawOp& form = Text("Form 2");
  EXPECT_NEAR(form.y, 11 * fa.y, kTol);
  EXPECT_TRUE(form.font.bold);
  EXPECT_EQ(target.FindText("Form 1"), nullptr);
}

TEST_F(Form2Page4Test, DepartmentIdStandsTwoMillimetresAfterItsCaption) {
  windows::frmPage1::Of(program()).txtDepartmentIDNumber.SetText("P00099999");
  Print();
  const PageFactors fa = f();
  const pp::DrawOp& caption = Text("DEPARTMENT ID # (required):");
  EXPECT_TRUE(caption.font.bold);
  EXPECT_NEAR(caption.font.size, 8.68 * fa.font, kTol);
  // The caption's end is measured from its recorded width and is already in real millimetres, so
  // only the distances added to it are scaled. An end at 100 with a factor of 0.9 puts the line
  // from 101.8 to 137.8, which is 40 design millimetres long.
  const double end = caption.x + caption.widthPt / 72 * 25.4;
  EXPECT_TRUE(HasLine(target, end + 2 * fa.x, 16 * fa.y, end + 42 * fa.x, 16 * fa.y, 1e-4));
  const pp::DrawOp& id = Text("P00099999");
  EXPECT_NEAR(id.x, end + 2 * fa.x, 1e-4);
  EXPECT_NEAR(id.y, BoldValueTop(16, fa), kTol);
}

TEST_F(Form2Page4Test, AmountsEndInTheirColumnsOnTheirRowsLines) {
  ui::Grid& grid = sd1().grdSD1;
  // The first index is the column and the second the row. A row is the item's number plus 2: "1.
  // Inventory" is row 3 and "12. Exempt Personal Property" is row 14.
  grid.SetText(2, 3, "5,000");             // inventory, beginning within Varevava
  grid.SetText(9, 8, "12");                // tools for manufacturing, transfers out total
  grid.SetText(11, 14, "99,999,999,999");  // exempt property, end total: too wide
  Print();
  const PageFactors fa = f();
  struct Cell {
    std::string text;
    double right, lineY;
  };
  for (const Cell& c : {Cell{"5,000", 78, 58}, Cell{"12", 224, 99.5}}) {
    SCOPED_TRACE(c.text);
    const pp::DrawOp& op = Text(c.text);
    // Amounts are printed at 9 points without the font factor, and the size drops only if the
    // amount does not fit its column.
    EXPECT_NEAR(op.font.size, 9, kTol);
    EXPECT_NEAR(op.x, LeftEndingAt(op, c.right, fa), 1e-4);
    EXPECT_NEAR(op.y, TopOnLine(op, c.lineY, fa), 1e-4);
  }
  const pp::DrawOp& wide = Text("99,999,999,999");
  EXPECT_LT(wide.font.size, 9);
  // The column runs from 244 to 263, and 1 mm of it stays free beside the amount. At a factor of
  // 0.9 that is 19 * 0.9 = 17.1, so the text may be at most 16.1 mm wide.
  EXPECT_LE(wide.widthPt / 72 * 25.4 + 1, (263 - 244) * fa.x + kTol);
}

TEST_F(Form2Page4Test, ExemptionBoxesAreCrossedForCheckedBoxesOnly) {
  Sd1ExemptionBox& e = sd1().exemption;
  e.chkReligiousSD1.SetValue(ui::vbChecked);
  e.chkVesselsSD1.SetValue(ui::vbChecked);
  e.chkAircraftSD1.SetValue(ui::vbGrayed);
  e.txtOtherSpecifyTypeOfProperty.SetText("Kiosks");
  Print();
  const PageFactors fa = f();
  EXPECT_TRUE(Crossed(target, fa, 28, 159, 31, 162));
  EXPECT_TRUE(Crossed(target, fa, 162, 156, 165, 159));
  EXPECT_FALSE(Crossed(target, fa, 113, 159, 116, 162));  // greyed is not ticked
  // This box was never set and lies directly above the crossed one at 28, so a cross drawn one row
  // too high would be caught.
  EXPECT_FALSE(Crossed(target, fa, 28, 155.5, 31, 158.5));
  // The frame of a box is drawn even when the box is not ticked.
  EXPECT_TRUE(HasBox(target, 113 * fa.x, 166 * fa.y, 116 * fa.x, 169 * fa.y));
  // The description after "Other" prints although its box is not ticked.
  const pp::DrawOp& kiosks = Text("Kiosks");
  EXPECT_TRUE(kiosks.font.bold);
  EXPECT_NEAR(kiosks.y, 165.75 * fa.y, kTol);
  EXPECT_NEAR(Text("Type of Property").y, 152 * fa.y, kTol);
  EXPECT_TRUE(Text("Type of Property").font.underline);
}

TEST_F(Form2Page4Test, WhereTransferredJoinsOnlyTheFilledPartsAndNeverShrinks) {
  struct Case {
    const char* what;
    std::string address, city, state, printed;
  };
  const Case cases[] = {
      {"city only", "", "Easton", "", "Easton"},
      {"address and state", "5 Dock Rd", "", "DE", "5 Dock Rd, DE"},
      {"all three", "5 Dock Rd", "Lewes", "DE", "5 Dock Rd, Lewes, DE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three boxes are set in each round, so the empty strings also clear what the case before
    // left there.
    sd1().txtAddressTransfersSD1.SetText(c.address);
    sd1().txtCityTransfersSD1.SetText(c.city);
    sd1().txtStateTransfersSD1.SetText(c.state);
    pp::RecordingTarget t(WideMargins());
    PrintForm2Page4(program(), t);
    // The factors are taken from target although the page went to t. Both have the same margins
    // and so the same factors.
    const PageFactors fa = f();
    const pp::DrawOp& op = TextOp(t, c.printed);
    EXPECT_NEAR(op.x, 95 * fa.x, kTol);
    EXPECT_NEAR(op.y, 182 * fa.y, kTol);
    // The size must be the full 11.16 points times the font factor, with no reduction to fit.
    EXPECT_NEAR(op.font.size, 11.16 * fa.font, kTol);
    EXPECT_TRUE(op.font.bold);
  }
}

TEST_F(Form2Page4Test, DisposalValuesAndDatesAsEntered) {
  windows::frmSD1& w = sd1();
  w.mskDateOfDisposalsSD1.SetText("03/15/2024");
  w.txtMannerDisposalsSD1.SetText(std::string(60, 'S'));
  w.txtNameOfBuyerDisposalsSD1.SetText("Buyer Co");
  Print();
  const PageFactors fa = f();
  const pp::DrawOp& date = Text("03/15/2024");
  // The date may be made smaller to fit, so its size has an upper bound only, and its top is
  // worked out from the size it really got.
  EXPECT_LE(date.font.size, 11.16 * fa.font + kTol);
  EXPECT_NEAR(date.y, TopOnLine(date, 197, fa), 1e-4);
  const pp::DrawOp& manner = Text(std::string(60, 'S'));
  EXPECT_NEAR(manner.x, 63 * fa.x, kTol);
  // The manner of disposal has the 74 mm from 63 to 137. Sixty wide letters must be fitted into
  // that, because the buyer's name starts at 137.
  EXPECT_LE(manner.widthPt / 72 * 25.4, (137 - 63) * fa.x + kTol);
  const pp::DrawOp& buyer = Text("Buyer Co");
  EXPECT_NEAR(buyer.x, 137 * fa.x, kTol);
  EXPECT_NEAR(buyer.y, 193 * fa.y, kTol);
  EXPECT_NEAR(buyer.font.size, 11.16 * fa.font, kTol);
}

TEST_F(Form2Page4Test, AnEmptyWindowPrintsTheWholeFormWithoutValues) {
  Print();
  for (const char* text :
       {"1. Inventory", "12. Exempt Personal Property", "Types of Property", "Specify", "TRANSFERS", "DISPOSALS",
        "Name of buyer? (For Sales Only)", "* EXEMPTION CLAIMED", "Beginning Month/Day/Year", "End Month/Day/Year"}) {
    EXPECT_NE(target.FindText(text), nullptr) << text;
  }
  // An empty masked date holds its prompt characters, and these must not reach the paper.
  EXPECT_EQ(target.FindTextContaining("/____"), nullptr);
  const PageFactors fa = f();
  for (const pp::DrawOp* op : target.TextOps()) {
    // An empty transfer address must not leave even a separator at its place, 95 by 182.
    EXPECT_FALSE(Near(op->x, 95 * fa.x) && Near(op->y, 182 * fa.y)) << op->text;
  }
  // No window was written into: the page has no zero rule.
  EXPECT_EQ(sd1().grdSD1.GetText(2, 3), "");
  EXPECT_FALSE(program().Return().ReturnChanged);
}

TEST_F(Form2Page4Test, ADrawingErrorIsReportedWithoutAPageSentence) {
  FailingTarget failing(WideMargins());
  dialogs.AnswerMsgBox(ui::vbOK);
  PrintForm2Page4(program(), failing);
  ASSERT_EQ(dialogs.BoxCount(), 1);
  EXPECT_EQ(dialogs.LastBox().prompt, "Error 482\nPrinter error");
  // Nothing with the year box's text was recorded, so the error stopped the page before that box
  // was drawn.
  EXPECT_EQ(failing.FindText("Form 2"), nullptr);
}

}  // namespace
}  // namespace varno::printing::individual
