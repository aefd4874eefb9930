// The plain-text client letters as printed: the date, the two address blocks with their optional
// lines, the text over pages numbered at their foot, the closing at its column, the billing amount,
// and an empty letter that stops after the addresses.
#include "superseded/plain_letter_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "letters/plain_letter_windows.h"
#include "platform/print/recordingtarget.h"
#include "shell/frmPreparer.h"
#include "shell/main_window.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;

// The fixture fills in the sender on the preparer window and the client on page 1, and a test then
// sets the letter's body and prints into a recording target. The printed text is read back page by
// page in drawing order, which is how the tests see address lines dropping out, page numbers and
// the closing. The preparer and billing letters have a window and a printer each but share the
// same setup.
class PlainLetterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    // The clock is fixed because the letter prints the current date, here "3/7/25".
    t.clock().SetDateTime(2025, 3, 7, 10, 0, 0);
    // Entries 1 to 4 form the sender's address block; the name at 0 and the telephone number at 5
    // appear in the closing, so an empty letter shows neither.
    const char* setup[] = {"Pat Preparer", "Ledger & Co", "1 Main St", "Suite 2", "Annapolis", "410-555-0100"};
    for (int i = 0; i < 6; ++i) t->Preparer().txtSetup(i).SetText(setup[i]);
    auto& page1 = corporate::frmPage1::Of(t.program());
    page1.txtNameOfBusiness.SetText("ACME TOOL CO");
    page1.txtAddress1.SetText("9 Mill Rd");
    page1.txtAddress2.SetText("");
    page1.mailingAddressRow.txtCity.SetText("Towson");
    page1.mailingAddressRow.txtState.SetText("MD");
    page1.mailingAddressRow.txtZipCode.SetText("21204");
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

 public:
  // Public because the case lambdas below reach it through a PlainLetterTest reference: inside a
  // test's derived class, C++ refuses a protected member reached through the base type.
  testing::TestProgram t;

 protected:
  platform::ui::TextBox& Body(bool billing) {
    if (billing) return t->Windows().WindowAs<frmBillingLetter>("frmBillingLetter").txtSetupBody1;
    return t->Windows().WindowAs<frmPreparerLetter>("frmPreparerLetter").txtSetupBody1;
  }
  static std::vector<std::string> TextsOf(const pp::RecordedPage& page) {
    std::vector<std::string> texts;
    for (const pp::DrawOp& op : page.ops)
      if (op.kind == pp::OpKind::Text) texts.push_back(op.text);
    return texts;
  }
};

TEST_F(PlainLetterTest, AnEmptyLetterPrintsTheDateAndBothAddressesOnly) {
  struct Case {
    const char* what;
    std::function<void(PlainLetterTest&)> change;
    std::vector<std::string> texts;
  };
  // The cases share one program and run in order. The second clears fields that the first expects
  // to be filled, so they cannot be swapped.
  const std::vector<Case> cases = {
      {"every optional line",
       [](PlainLetterTest&) {},
       {"3/7/25", "Ledger & Co", "1 Main St", "Suite 2", "Annapolis", "ACME TOOL CO", "9 Mill Rd", "Towson, MD 21204"}},
      {"no optional line",
       [](PlainLetterTest& f) {
         f.t->Preparer().txtSetup(3).SetText("");
         f.t->Preparer().txtSetup(4).SetText("");
         // Clearing the city alone drops the whole "Towson, MD 21204" line, although state and ZIP
         // code are still filled.
         corporate::frmPage1::Of(f.t.program()).mailingAddressRow.txtCity.SetText("");
       },
       {"3/7/25", "Ledger & Co", "1 Main St", "ACME TOOL CO", "9 Mill Rd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(*this);
    // An empty body ends the letter after the addresses, so the expected lists hold no closing.
    Body(false).SetText("");
    pp::RecordingTarget target;
    PrintPreparerLetterPage(t.program(), target);
    ASSERT_EQ(target.Pages().size(), 1u);
    EXPECT_EQ(TextsOf(target.Pages()[0]), c.texts);
    EXPECT_EQ(target.ScaleMode(), pp::vbTwips) << "the caller's scale mode comes back";
  }
}

TEST_F(PlainLetterTest, TheTextRunsOverNumberedPagesAndTheClosingStandsAtItsColumn) {
  std::string text;
  // Two hundred lines are enough for a first page, at least one full middle page and a last page.
  // The numbered texts let the body be told from the rest of the letter.
  for (int i = 1; i <= 200; ++i) text += (i > 1 ? "\r\n" : "") + ("Line " + std::to_string(i));
  Body(false).SetText(text);
  pp::RecordingTarget target;
  // A mode other than twips shows that the caller's own mode is restored and not a fixed one.
  target.SetScaleMode(pp::vbMillimeters);
  PrintPreparerLetterPage(t.program(), target);
  EXPECT_EQ(target.ScaleMode(), pp::vbMillimeters);
  ASSERT_GE(target.Pages().size(), 3u);
  std::vector<int> bodyLines;
  for (size_t page = 0; page < target.Pages().size(); ++page) {
    const std::vector<std::string> texts = TextsOf(target.Pages()[page]);
    int lines = 0;
    // Counts the texts that begin with "Line "; the comparison adds 1 or 0.
    for (const std::string& s : texts) lines += s.rfind("Line ", 0) == 0;
    bodyLines.push_back(lines);
    const bool last = page + 1 == target.Pages().size();
    // One comparison covers both sides: every page but the last must end with its number, and the
    // last must not.
    EXPECT_EQ(texts.back() == "Page " + std::to_string(page + 1), !last) << "page " << page + 1;
  }
  int total = 0;
  for (int n : bodyLines) total += n;
  // No line may be lost or printed twice at a page break.
  EXPECT_EQ(total, 200);
  // Page 1 holds 15 counted lines before its text, every further page 3.
  EXPECT_EQ(bodyLines[1], bodyLines[0] + 12);
  // The closing column: the page width less 2520 twips less the printed width of the name.
  const pp::DrawOp* sincerely = target.FindText("Sincerely,");
  // The last match is taken because the name wanted is the one in the closing.
  const pp::DrawOp* name = target.FindAllText("Pat Preparer").back();
  ASSERT_NE(sincerely, nullptr);
  EXPECT_NEAR(sincerely->x, name->x, 1e-6);
  // At 20 twips to the point, 2520 twips are 126 points. Start, 126 points and the name's own
  // width add up to a fixed right limit, so a longer name moves the column to the left.
  EXPECT_NEAR(sincerely->xPt + 2520 / 20.0 + name->widthPt, target.Pages()[0].info.widthPt - 18, 0.5);
  EXPECT_EQ(TextsOf(target.Pages().back()).back(), "410-555-0100");
}

TEST_F(PlainLetterTest, TheBillingLetterAddsItsAmountUnlessNothingIsCharged) {
  Body(true).SetText("For the return of 2025");
  for (const char* amount : {"$0.00", "$125.00"}) {
    SCOPED_TRACE(amount);
    // The amount is read from the main window's billing caption. At "$0.00" it is left out, yet
    // the letter still runs on to its closing.
    t->MainWindow().lblBillings.SetCaption(amount);
    pp::RecordingTarget target;
    PrintBillingLetterPage(t.program(), target);
    EXPECT_EQ(target.FindText(amount) != nullptr, std::string(amount) != "$0.00");
    EXPECT_NE(target.FindText("Sincerely,"), nullptr);
  }
}

}  // namespace
}  // namespace varno::superseded
