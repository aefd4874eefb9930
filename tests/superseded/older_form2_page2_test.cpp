// The older Form 2 page 2 as printed: the live page's regions where the page puts them, question 1
// in the older wording, the division's footer in place of the live one, the zero rule of the five
// amounts, and a failure reported as a failure on page 1.
#include "superseded/older_form2_page2.h"

#include <gtest/gtest.h>

#include <string>

#include "individual/windows/frmPage2.h"
#include "platform/ui/maskedit.h"
#include "printing/print_dialog.h"
#include "superseded/older_form2_test_support.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;

// Print draws on the shared target for the tests that need one page, while the zero and failure
// tests pass a target of their own. Amounts hands out the fixture's own array, refilled from the
// window on each call, so the pointer is good for as long as the fixture lives.
class OlderPage2Test : public OlderForm2Test {
 protected:
  windows::frmPage2& page() { return windows::frmPage2::Of(program()); }
  void Print() { PrintForm2Page2Old(program(), target); }
  ui::MaskEdBox* const* Amounts() {
    amounts_[0] = &page().mskDollarAmountAverageCommercialInventory;
    amounts_[1] = &page().mskDollarAmountOpeningCommercialInventory;
    amounts_[2] = &page().mskDollarAmountClosingCommercialInventory;
    amounts_[3] = &page().mskDollarAmountAverageCostSupplies;
    amounts_[4] = &page().mskDollarAmountAverageManfacturingRandD;
    return amounts_;
  }

 private:
  ui::MaskEdBox* amounts_[5] = {};
};

TEST_F(OlderPage2Test, RegionsStandWhereThePageSaysWithQuestionOneInTheOlderWording) {
  Print();
  const PageFactors fa = f();
  ASSERT_LT(fa.x, 1);
  ASSERT_LT(fa.y, 1);
  const double ff = fa.font;
  // The older wording breaks its line after "not used for", so the second line starts with
  // "manufacturing". The row for that second line has no fixed height: it stands one regular 8.68
  // line below 70.
  const std::string q1 =
      "1. Please provide the original cost by year of acquisition.  For any furniture, fixtures, tools, machinery "
      "and/or equipment not used for";
  const testing::PrintedRow rows[] = {
      {"Department ID", 10 * fa.x, 8 * fa.y, 9.3 * ff, true},
      {"If you answered yes to Question G, in Section II, please comment in remarks and/or complete Form SD-1, "
       "Supplemental Details.",
       13 * fa.x, 24 * fa.y, 8.68 * ff, false},
      {"REMARKS:", 13 * fa.x, 31 * fa.y, 8.68 * ff, false},
      {"SECTION III - ALL BUSINESS ENTITIES COMPLETE", 10 * fa.x, 64 * fa.y, 9.3 * ff, true},
      {q1, 10 * fa.x, 70 * fa.y, 8.68 * ff, false},
      {"manufacturing or research & development:", 10 * fa.x, 70 * fa.y + HeightMm(Arial(8.68 * ff)), 8.68 * ff, false},
      {"Describe property identified in B - G above:", 10 * fa.x, 164 * fa.y, 9.3 * ff, false},
      {"2. Commercial Inventory - Furnish amounts from your most recent Varevava Income Tax Return.", 10 * fa.x,
       187 * fa.y, 9.3 * ff, true},
      {"3. Supplies Average Cost $", 10 * fa.x, 229 * fa.y, 9.3 * ff, true},
  };
  testing::ExpectPrintedRows(target, rows, {.arial = true, .transparent = true});
  EXPECT_TRUE(printing::individual::HasBox(target, 173 * fa.x, 5 * fa.y, 207 * fa.x, 22 * fa.y));
  EXPECT_TRUE(printing::individual::HasBox(target, 7 * fa.x, 79 * fa.y, 202 * fa.x, 158 * fa.y));
  EXPECT_NE(target.FindText("2017 & Prior"), nullptr);
  // The break one word earlier, with "for" opening the second line, must not occur. Together with
  // the two rows above this settles which wording was printed.
  EXPECT_EQ(target.FindText("for manufacturing or research & development:"), nullptr);
}

TEST_F(OlderPage2Test, TheDivisionFooterTakesTheLiveFootersPlace) {
  Print();
  ExpectDivisionFooter(target, f(), program().Deployment.agencyWebAddress);
  // Finding the division's footer is not enough, as both footers could have been drawn. The live
  // revision mark and the page count must therefore be missing as well.
  EXPECT_EQ(target.FindText("PPR Form 2 Revised 02/06/2025"), nullptr);
  EXPECT_EQ(target.FindTextContaining("Page 2 of 4"), nullptr);
  // Printing the page may not start another one, so everything stays on a single sheet.
  EXPECT_EQ(target.Pages().size(), 1u);
}

TEST_F(OlderPage2Test, EmptyAmountsGetZeroUnlessPrintWithoutNoneIsTicked) {
  struct Case {
    bool withoutNone;
    const char* kept;
  };
  // kept is what the boxes hold after printing and not only what the page shows, since the zero is
  // written back into the window.
  for (const Case& c : {Case{false, "0"}, Case{true, ""}}) {
    SCOPED_TRACE(c.withoutNone);
    printing::frmVARNO::Of(program()).chkblankform.SetValue(c.withoutNone ? ui::vbChecked : ui::vbUnchecked);
    ui::MaskEdBox* const* amounts = Amounts();
    for (int i = 0; i < 5; ++i) amounts[i]->SetText("");
    // Clearing the flag comes after emptying the boxes, so the check below sees only changes made
    // by the printing.
    t->Return().ReturnChanged = false;
    pp::RecordingTarget page{printing::WideMargins()};
    PrintForm2Page2Old(program(), page);
    int zeros = 0;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(amounts[i]->Text(), c.kept) << amounts[i]->Name();
      // Each box's formatted text is looked up over the whole page, so equal texts are counted
      // more than once. If all five format alike and each is drawn once, every lookup finds five
      // and the sum is 25. That is why the check below is a lower bound and not an exact count.
      if (!c.withoutNone) zeros += static_cast<int>(page.FindAllText(amounts[i]->FormattedText()).size());
    }
    EXPECT_EQ(t->Return().ReturnChanged, !c.withoutNone);
    if (!c.withoutNone) {
      EXPECT_GE(zeros, 5);
    }
  }
}

TEST_F(OlderPage2Test, AFailureIsReportedAsAFailureOnPageOne) {
  printing::individual::FailingTarget failing(printing::WideMargins());
  t.dialogs().AnswerMsgBox(ui::vbOK);
  PrintForm2Page2Old(program(), failing);
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_EQ(t.dialogs().LastBox().buttons, ui::vbOKOnly);
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error 482\nPrinter error\n\nThe error occurred while printing page 1.");
  // The caption at the head of the page is there and the form mark is not, so the failure cut the
  // page short before its footer.
  EXPECT_NE(failing.FindText("Department ID"), nullptr);
  EXPECT_EQ(failing.FindText("VERU_PPR Form 2"), nullptr);
}

}  // namespace
}  // namespace varno::superseded
