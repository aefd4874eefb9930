// The older Form 2 page 3 as printed: the live page's regions where the page puts them, the
// preparer's contact caption further left than the taxpayer's, the preparer's name and address
// joined with blanks alone, the form mark as the only footer, the zero rule of the seven totals,
// and a failure reported as a failure on page 1.
#include "superseded/older_form2_page3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "individual/windows/frmPage3.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "superseded/older_form2_test_support.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;

// Print draws on the shared target with the window as it stands. Tests that print several times,
// or that make the printing fail, bring their own target instead, so nothing drawn in one pass is
// found in the next.
class OlderPage3Test : public OlderForm2Test {
 protected:
  windows::frmPage3& page() { return windows::frmPage3::Of(program()); }
  void Print() { PrintForm2Page3Old(program(), target); }
};

TEST_F(OlderPage3Test, RegionsStandWhereThePageSays) {
  Print();
  const PageFactors fa = f();
  // A factor of 1 would hide any coordinate printed without scaling, so the test insists on a page
  // that is really narrowed.
  ASSERT_LT(fa.x, 1);
  const double ff = fa.font;
  const testing::PrintedRow rows[] = {
      {"Department ID", 10 * fa.x, 8 * fa.y, 9.3 * ff, true},
      {"5. Tools, machinery, and/or equipment used for manufacturing or research and development:", 10 * fa.x,
       20.5 * fa.y, 9.3 * ff, true},
      {"7. Non-farming livestock:", 10 * fa.x, 124 * fa.y, 9.3 * ff, true},
      {"Taxpayer's Signature", 10 * fa.x, 207 * fa.y, 9.3 * ff, true},
      {"Preparer's Signature", 10 * fa.x, 218 * fa.y, 9.3 * ff, false},
      {"Name and Address of Preparer", 10 * fa.x, 229 * fa.y, 9.3 * ff, false},
      {"Please sign and mail the return to", 10 * fa.x, 236 * fa.y, 8.68 * ff, false},
      {"If you have questions or comments contact the", 113 * fa.x, 236 * fa.y, 8.68 * ff, false},
  };
  testing::ExpectPrintedRows(target, rows, {.arial = true, .transparent = true});
  EXPECT_TRUE(printing::individual::HasBox(target, 173 * fa.x, 5 * fa.y, 207 * fa.x, 20 * fa.y));
  EXPECT_TRUE(printing::individual::HasBox(target, 19 * fa.x, 56 * fa.y, 161 * fa.x, 79 * fa.y));
  EXPECT_TRUE(printing::individual::HasBox(target, 16 * fa.x, 96 * fa.y, 147 * fa.x, 117 * fa.y));
  // The two captions name different last years, 2017 and 2021, so each has to be found by itself.
  // The word is spelt with a small "p" here, whereas page 2 prints "2017 & Prior".
  EXPECT_NE(target.FindText("2017 & prior"), nullptr);
  EXPECT_NE(target.FindText("2021 & prior"), nullptr);
}

// The taxpayer's caption stands at 144, bold; the preparer's at 134, regular.
TEST_F(OlderPage3Test, ThePreparersContactCaptionStandsFurtherLeft) {
  Print();
  const PageFactors fa = f();
  const std::vector<const pp::DrawOp*> captions = target.FindAllText("Phone Number & E-mail Address");
  // The count is asserted before the list is indexed. The indexes rely on drawing order: the
  // taxpayer's caption comes first and the preparer's second, so printing them the other way round
  // would fail the checks below.
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_NEAR(captions[0]->x, 144 * fa.x, kTol);
  // Each caption shares its height with the signature caption on its left, 207 for the taxpayer
  // and 218 for the preparer.
  EXPECT_NEAR(captions[0]->y, 207 * fa.y, kTol);
  EXPECT_TRUE(captions[0]->font.bold);
  EXPECT_NEAR(captions[1]->x, 134 * fa.x, kTol);
  EXPECT_NEAR(captions[1]->y, 218 * fa.y, kTol);
  EXPECT_FALSE(captions[1]->font.bold);
}

TEST_F(OlderPage3Test, ThePreparersNameAndAddressAreJoinedWithBlanksAlone) {
  struct Case {
    std::vector<std::string> parts;  // name, address 1 and 2, city, state, ZIP
    std::string printed;
  };
  // An empty part after the name drops out together with its blank, so a missing state leaves
  // "Towson 21204" with one blank, and a missing ZIP code leaves none at the end. The name is the
  // exception: when it is empty, the blank after it still opens the line.
  const Case cases[] = {
      {{"Pat Preparer", "1 Main St", "Suite 4", "Towson", "MD", "21204"},
       "Pat Preparer 1 Main St Suite 4 Towson MD 21204"},
      {{"Pat Preparer", "1 Main St", "", "Towson", "", "21204"}, "Pat Preparer 1 Main St Towson 21204"},
      {{"", "1 Main St", "", "Towson", "MD", ""}, " 1 Main St Towson MD"},
  };
  windows::frmPage3& w = page();
  // The order follows the parts of a case, name first and ZIP code last, as the loop sets them by
  // index.
  ui::TextBox* boxes[] = {&w.txtPreparerName,
                          &w.txtPreparerAddress1,
                          &w.txtPreparerAddress2,
                          &w.txtPreparerMailingAddressCity,
                          &w.txtPreparerMailingAddressState,
                          &w.txtPreparerMailingAddressZipCode};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    for (size_t i = 0; i < 6; ++i) boxes[i]->SetText(c.parts[i]);
    pp::RecordingTarget page{printing::WideMargins()};
    PrintForm2Page3Old(program(), page);
    const pp::DrawOp* line = page.FindText(c.printed);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->font.bold);
    EXPECT_NEAR(line->x, 10 * f().x, kTol);
    // The line rests at 228, one millimetre above the caption "Name and Address of Preparer" at
    // 229.
    EXPECT_NEAR(line->y, printing::individual::TopOnLine(*line, 228, f()), kTol);
  }
}

TEST_F(OlderPage3Test, TheFormMarkIsTheOnlyFooter) {
  Print();
  const PageFactors fa = f();
  // The two marks scale differently. "VERU_PPR Form 2" keeps its size of 8.5 and starts at 0
  // whatever the factors are, while "1100" shrinks with the font factor.
  const testing::PrintedRow rows[] = {
      {"VERU_PPR Form 2", 0, 265 * fa.y, 8.5, false},
      {"1100", 200 * fa.x, 265.5 * fa.y, 6.2 * fa.font, false},
  };
  testing::ExpectPrintedRows(target, rows);
  // The division's line, which closes pages 1 and 2, has to be absent here, and so do the live
  // page's revision mark and page count.
  EXPECT_EQ(target.FindText(kDivisionLine), nullptr);
  EXPECT_EQ(target.FindText("PPR Form 2 Revised 02/06/2025"), nullptr);
  EXPECT_EQ(target.FindTextContaining("Page 3 of 4"), nullptr);
}

TEST_F(OlderPage3Test, EmptyTotalsGetZeroUnlessPrintWithoutNoneIsTicked) {
  windows::frmPage3& w = page();
  // The totals sit in two kinds of box, two in plain text boxes and five in masked ones, so they
  // are kept in separate arrays and every step below is done once for each.
  ui::TextBox* texts[] = {&w.txtTotalCostToolsMachineryEquipment, &w.txtTotalVehiclesWithInterchangeableRegistration};
  ui::MaskEdBox* masked[] = {&w.mskBookValueNonFarmingLivestock, &w.mskMarketValueNonFarmingLivestock,
                             &w.mskTotalOtherPersonalProperty, &w.mskTotalCostPropertyOwnedByOthers,
                             &w.mskTotalCostPropertyOwnedByBusiness};
  for (bool withoutNone : {false, true}) {
    SCOPED_TRACE(withoutNone);
    printing::frmVARNO::Of(program()).chkblankform.SetValue(withoutNone ? ui::vbChecked : ui::vbUnchecked);
    // The boxes are emptied on each pass because the first one, with the option unticked, leaves
    // "0" in them. Without this the second pass would find nothing empty and prove nothing.
    for (ui::TextBox* box : texts) box->SetText("");
    for (ui::MaskEdBox* box : masked) box->SetText("");
    pp::RecordingTarget page{printing::WideMargins()};
    PrintForm2Page3Old(program(), page);
    const std::string kept = withoutNone ? "" : "0";
    // The boxes are read after printing, since the rule changes the window itself and not only the
    // page.
    for (ui::TextBox* box : texts) EXPECT_EQ(box->Text(), kept) << box->Name();
    for (ui::MaskEdBox* box : masked) EXPECT_EQ(box->Text(), kept) << box->Name();
    // The total of question 5 ends one "i" before the box's right edge, on its bottom.
    const std::vector<const pp::DrawOp*> zeros = page.FindAllText("0");
    // With the option ticked no text on the whole page may be exactly "0", so the check covers
    // every total at once.
    EXPECT_EQ(zeros.empty(), withoutNone);
    if (!withoutNone) {
      // The total is set flush right: its left edge is worked back from 204 by the width of the
      // text. The first "0" drawn is taken for question 5's total, so a zero printed ahead of it
      // would upset this check.
      EXPECT_NEAR(zeros.front()->x, printing::individual::LeftEndingAt(*zeros.front(), 204, f()), kTol);
      EXPECT_NEAR(zeros.front()->y, printing::individual::TopOnLine(*zeros.front(), 79, f()), kTol);
    }
  }
}

TEST_F(OlderPage3Test, AFailureIsReportedAsAFailureOnPageOne) {
  printing::individual::FailingTarget failing(printing::WideMargins());
  t.dialogs().AnswerMsgBox(ui::vbOK);
  PrintForm2Page3Old(program(), failing);
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error 482\nPrinter error\n\nThe error occurred while printing page 1.");
  // The form mark belongs to the foot of the page, so its absence shows that nothing more was
  // drawn there once the failure had occurred.
  EXPECT_EQ(failing.FindText("VERU_PPR Form 2"), nullptr);
}

}  // namespace
}  // namespace varno::superseded
