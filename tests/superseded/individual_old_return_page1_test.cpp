// The individual edition's older page 1: what sets it apart from the corporate one (the fifteen
// business types with a cross for the selected one, Section I's question A, nine directors read
// from the page's hidden fields), the edge texts turned or stacked as "&Do Not Rotate Print" says,
// the open return left as it was; and its plain-text preparer letter addressed from its page 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "individual/windows/frmPage1.h"
#include "letters/plain_letter_windows.h"
#include "platform/print/recordingtarget.h"
#include "printing/printer_test_support.h"
#include "shell/frmPreparer.h"
#include "shell/main_window.h"
#include "superseded/old_return_page1.h"
#include "superseded/plain_letter_printers.h"
#include "superseded_test_support.h"
#include "support/test_mirest.h"

namespace varno::superseded::individual_old_page1 {
namespace {

namespace ui = platform::ui;
using printing::HeightMm;
using printing::WidthMm;
using ::varno::individual::frmPage1;

// One target serves every print of a test, and the expected places are design millimetres
// multiplied by the page factors kXf, kYf and kFf.
class IndividualOldPage1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t->Return().ReturnChanged = false;
  }
  void TearDown() override {
    for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << "unexpected box: " << box;
  }
  frmPage1& page() { return frmPage1::Of(t.program()); }
  void Print() {
    // Without clearing, marks from an earlier print would stay in the target and the diagonal
    // counts below would add up from print to print.
    target.Clear();
    PrintIndividualOldReturnPage1(t.program(), target);
  }
  Recorded drawn() const { return {target}; }

  testing::TestMirest t;
  pp::RecordingTarget target;
};

TEST_F(IndividualOldPage1Test, FifteenBusinessTypesAreListedAndOnlyTheSelectedOneIsCrossed) {
  // Ties an option button to its printed place through a member pointer, so the loop can set it on
  // the open page. Eight of the types are sampled, from both columns.
  struct Row {
    ui::OptionButton frmPage1::*option;
    const char* type;
    double x, y;  // the box's top left; 3 mm square; the type's text 5 mm right of it
  };
  const Row rows[] = {
      {&frmPage1::optSoleProprietorship, "Sole Proprietorship", 17, 36.5},
      {&frmPage1::optGeneralPartnership, "General Partnership", 17, 40.7},
      {&frmPage1::optForeignNonStock, "Foreign Non-Stock Corp.", 17, 49.1},
      {&frmPage1::optVERUCertFamilyFarm, "VERU Certified Family Farm", 17, 61.7},
      {&frmPage1::optForeignLimitedLiab, "Foreign Limited Liability Company", 89, 40.7},
      {&frmPage1::optForeignLimitedPart, "Foreign Limited Partnership", 89, 49.1},
      {&frmPage1::optForeignLimLiabPart, "Foreign Limited Liability Partnership", 89, 57.5},
      {&frmPage1::OptRealEstateInvTrust, "Real Estate Investment Trust", 89, 65.9},
  };
  Print();
  // Counted with no type selected, so diagonals that belong to the form itself do not pass for a
  // cross.
  const int baseline = drawn().Diagonals();
  EXPECT_EQ(target.FindText("Domestic Stock Corp."), nullptr);  // a corporate type only
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    const pp::DrawOp& text = drawn().Text(row.type);
    // Only the design place is scaled: Sole Proprietorship has its box at 17, so its text starts
    // at (17 + 5) * kXf.
    EXPECT_NEAR(text.x, (row.x + 5) * kXf, kTol);
    EXPECT_NEAR(text.y, row.y * kYf, kTol);
    (page().*row.option).SetValue(true);
    Print();
    EXPECT_TRUE(drawn().Crossed(row.x * kXf, row.y * kYf, (row.x + 3) * kXf, (row.y + 3) * kYf));
    // A cross is two diagonals. Exactly two more than the baseline means that no other box was
    // crossed along with this one.
    EXPECT_EQ(drawn().Diagonals(), baseline + 2);
    (page().*row.option).SetValue(false);
  }
  // Selecting a type the form has no box for must leave the count at the baseline, which also
  // shows that the last row's cross is gone.
  page().OptForeignStatutoryTrust.SetValue(true);  // not on the older form
  Print();
  EXPECT_EQ(drawn().Diagonals(), baseline);
}

TEST_F(IndividualOldPage1Test, QuestionAAndTheNineDirectorsComeFromTheHiddenFields) {
  page().cboYesNoInVarevavaBusi.SetText("Yes");
  // The field names follow no single pattern, so the table fixes which field prints where: five
  // names down the left column, then four down the right, 8 mm apart. `line` is the height of the
  // rule that the name stands on, not the top of its text.
  const struct {
    ui::TextBox frmPage1::*box;
    const char* name;
    double x, line;
  } directors[] = {
      {&frmPage1::txtDirectorNames1, "Dana One", 24, 240.5},   {&frmPage1::txtDirectorsName, "Eli Two", 24, 248.5},
      {&frmPage1::txtDirectorsName3, "Fay Three", 24, 256.5},  {&frmPage1::txtDirectorsNames4, "Gus Four", 24, 264.5},
      {&frmPage1::txtDirectorsName5, "Hal Five", 24, 272.5},   {&frmPage1::txtDirectorsName6, "Ivy Six", 113, 240.5},
      {&frmPage1::txtDirectorsName7, "Jon Seven", 113, 248.5}, {&frmPage1::txtDirectorNames8, "Kim Eight", 113, 256.5},
      {&frmPage1::txtDirectorNames9, "Lee Nine", 113, 264.5},
  };
  for (const auto& d : directors) (page().*d.box).SetText(d.name);
  page().txtPresident.SetText("Ada Byron");
  // Reset after the fields are filled, so that the check at the end judges the printing alone.
  t->Return().ReturnChanged = false;
  Print();
  EXPECT_NEAR(drawn().Text("A.").y, 144 * kYf, kTol);
  const pp::DrawOp& last = drawn().Text("Varevava?");
  // The question is set flush right against 80. Its width is added unscaled here, whereas the
  // centred answer below has half its width taken off before the x factor is applied.
  EXPECT_NEAR(last.x + WidthMm(last.font, "Varevava?"), 80 * kXf, kTol);
  EXPECT_NEAR(last.y, 144 * kYf, kTol);
  EXPECT_TRUE(drawn().HasLine(81 * kXf, 146.3 * kYf, 102 * kXf, 146.3 * kYf));
  const pp::DrawOp& yes = drawn().Text("Yes");
  EXPECT_TRUE(yes.font.bold);
  // 91.5 is the middle of the answer's rule, (81 + 102) / 2.
  EXPECT_NEAR(yes.x, (91.5 - WidthMm(yes.font, "Yes") / 2) * kXf, kTol);
  const auto yesOrNo = target.FindAllText("(Yes or No)");
  // The hint may be printed for other questions too, so it is enough that one of them lies under
  // this answer's rule.
  EXPECT_TRUE(std::any_of(yesOrNo.begin(), yesOrNo.end(),
                          [](const pp::DrawOp* op) { return Near(op->x, 85.5 * kXf) && Near(op->y, 147 * kYf); }));
  for (const auto& d : directors) {
    SCOPED_TRACE(d.name);
    const pp::DrawOp& op = drawn().Text(d.name);
    EXPECT_NEAR(op.x, d.x * kXf, kTol);
    // The text's height is taken from the rule before the y factor: the first name's top is at
    // (240.5 - height) * kYf.
    EXPECT_NEAR(op.y, (d.line - HeightMm(op.font)) * kYf, kTol);
  }
  EXPECT_NE(target.FindText("Ada Byron"), nullptr);
  EXPECT_FALSE(t->Return().ReturnChanged);
}

TEST_F(IndividualOldPage1Test, EdgeTextsAreTurnedOrStackedAsDoNotRotatePrintSays) {
  page().txtDepartmentIDNumber.SetText("P01234567");
  for (bool stacked : {false, true}) {
    SCOPED_TRACE(stacked ? "stacked" : "turned");
    // The printer reads the menu's check mark at each print, so the same page can be printed both
    // ways in one test.
    t->MainWindow().mnuNoRotate.SetChecked(stacked);
    Print();
    EXPECT_EQ(drawn().TurnedTexts(), stacked ? 0 : 15);
    // When stacked, the phrase is no longer drawn as one text, so a search for the whole of it
    // finds nothing.
    EXPECT_EQ(target.FindText("Department ID Number Here") != nullptr, !stacked);
    EXPECT_EQ(target.FindText("PLEASE STAPLE CHECK HERE") != nullptr, !stacked);
    // The label can occur elsewhere on the page, so its place decides: only stacked printing puts
    // one at 199, 125.
    const auto ids = target.FindAllText("ID #");
    const bool above = std::any_of(ids.begin(), ids.end(), [](const pp::DrawOp* op) {
      return Near(op->x, 199 * kXf) && Near(op->y, 125 * kYf);
    });
    EXPECT_EQ(above, stacked);
    // Both ways must leave the target's font regular and at 10 points times the font factor, or
    // whatever is drawn next would inherit the edge texts' font.
    EXPECT_FALSE(target.FontBold());
    EXPECT_NEAR(target.FontSize(), 10 * kFf, kTol);
  }
  EXPECT_EQ(page().txtDepartmentIDNumber.Text(), "P01234567");
}

TEST_F(IndividualOldPage1Test, ThePreparerLetterIsAddressedFromTheIndividualPage1) {
  // The order is that of the txtSetup indexes: 0 is the preparer, 1 the firm, 2 the street, 4 the
  // city and 5 the phone. Index 3 stays blank on purpose, so the letter must cope with an empty
  // setup field.
  const char* setup[] = {"Pat Preparer", "Ledger & Co", "1 Main St", "", "Annapolis", "410-555-0100"};
  for (int i = 0; i < 6; ++i) t->Preparer().txtSetup(i).SetText(setup[i]);
  page().txtNameOfBusiness.SetText("Corner Bakery");
  page().txtAddress1.SetText("12 Main Street");
  page().txtMailingAddressCity.SetText("Towson");
  page().txtMailingAddressState.SetText("MD");
  page().txtMailingAddressZipCode.SetText("21204");
  t->Windows().WindowAs<frmPreparerLetter>("frmPreparerLetter").txtSetupBody1.SetText("Your return is ready.");
  // Called directly, since the fixture's Print draws page 1 and not the letter.
  PrintPreparerLetterPage(t.program(), target);
  // City, state and ZIP code come from three separate boxes and must be joined into one line,
  // "Towson, MD 21204". Only the presence of each line is checked, not its place.
  for (const char* line : {"Ledger & Co", "Corner Bakery", "12 Main Street", "Towson, MD 21204",
                           "Your return is ready.", "Sincerely,", "Pat Preparer"}) {
    EXPECT_NE(target.FindText(line), nullptr) << line;
  }
}

}  // namespace
}  // namespace varno::superseded::individual_old_page1
