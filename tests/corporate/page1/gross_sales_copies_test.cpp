// Page 1's total gross sales and its copies: page 2 keeps a hidden copy of the amount that the
// return file saves, and Section VI shows it. The copies follow page 1 while the user types, and a
// saved return comes back with the same amount in page 1 and in page 2.
#include <gtest/gtest.h>

#include <string>

#include "corporate/locations_menu.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "corporate/windows/frmSectionVI.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno::corporate {
namespace {

using testing::LeftoverAnswers;
using testing::ProgramTest;
using testing::TestProgram;

// The three boxes that hold the amount in a program.
struct GrossSalesBoxes {
  explicit GrossSalesBoxes(Program& p)
      : page1(frmPage1::Of(p).mskTotalGrossSales),
        page2(p.Windows().WindowAs<frmPage2>("frmPage2").mskTotalGrossSales),
        sectionVI(p.Windows().WindowAs<frmSectionVI>("frmSectionVI").mskTotalGrossSales) {}
  platform::ui::MaskEdBox& page1;
  platform::ui::MaskEdBox& page2;
  platform::ui::MaskEdBox& sectionVI;
};

class GrossSalesCopiesTest : public ProgramTest {
 protected:
  GrossSalesCopiesTest() : ProgramTest(LeftoverAnswers::kAllowed) {}
  void SetUp() override {
    t.Start();
    // A return with three locations; adding them shows the location pages, so page 1 comes back
    // to the front for the typing.
    for (const char* name : {"Warehouse", "Depot"}) {
      t.dialogs().AnswerInputBox(name);
      mnuAddLocation_Click(t.program());
    }
    ASSERT_EQ(t->Return().locations().Count(), 3);
    t->MainWindow().SSTab1.SetTab(0);
  }
  std::string PathOf(const std::string& name) { return t.programFolder().Str() + "/" + name; }
};

TEST_F(GrossSalesCopiesTest, TypingOnPage1FillsPage2AndSectionVI) {
  GrossSalesBoxes boxes(t.program());
  ASSERT_TRUE(boxes.page1.TypeText("12345"));
  EXPECT_EQ(boxes.page1.Text(), "12345");
  EXPECT_EQ(boxes.page2.Text(), "12345");
  EXPECT_EQ(boxes.sectionVI.Text(), "12345");

  // Emptied again on page 1 (the user deletes the digits): both copies are emptied.
  boxes.page1.SetText("");
  EXPECT_EQ(boxes.page2.Text(), "");
  EXPECT_EQ(boxes.sectionVI.Text(), "");
}

// Save and open again, in the same run and in a new one: page 2 holds page 1's amount, as it did
// before the save.
TEST_F(GrossSalesCopiesTest, SavedAndReopenedReturnKeepsPage1AndPage2Alike) {
  GrossSalesBoxes boxes(t.program());
  ASSERT_TRUE(boxes.page1.TypeText("12345"));
  EXPECT_EQ(boxes.page2.Text(), "12345");
  const std::string path = PathOf("sales.C25");
  ASSERT_TRUE(t->SaveReturn(path));

  ASSERT_TRUE(t->OpenReturnFile(path));
  EXPECT_EQ(t->Return().locations().Count(), 3);
  EXPECT_EQ(boxes.page1.Text(), "12345");
  EXPECT_EQ(boxes.page2.Text(), "12345");

  TestProgram other;
  other.Start();
  ASSERT_TRUE(other->OpenReturnFile(path));
  GrossSalesBoxes reopened(other.program());
  EXPECT_EQ(other->Return().locations().Count(), 3);
  EXPECT_EQ(reopened.page1.Text(), "12345");
  EXPECT_EQ(reopened.page2.Text(), "12345");
  EXPECT_EQ(reopened.sectionVI.Text(), "12345");
  EXPECT_TRUE(other.dialogs().Unexpected().empty());
}

// Section VI's box takes page 1's amount again when a return is opened; page 2's copy is page 1's
// amount as well, not the Section VI amount the file holds.
TEST_F(GrossSalesCopiesTest, ReopenedReturnTakesPage1sAmountOverSectionVIs) {
  GrossSalesBoxes boxes(t.program());
  ASSERT_TRUE(boxes.page1.TypeText("700"));
  boxes.sectionVI.SetText("999");
  EXPECT_EQ(boxes.page2.Text(), "700");
  const std::string path = PathOf("sales.C25");
  ASSERT_TRUE(t->SaveReturn(path));

  TestProgram other;
  other.Start();
  ASSERT_TRUE(other->OpenReturnFile(path));
  GrossSalesBoxes reopened(other.program());
  EXPECT_EQ(reopened.page1.Text(), "700");
  EXPECT_EQ(reopened.page2.Text(), "700");
  EXPECT_EQ(reopened.sectionVI.Text(), "700");

  // In the same run page 1's box already holds the amount, so no typing copies it on the way:
  // the file itself gives page 2 page 1's amount.
  ASSERT_TRUE(t->OpenReturnFile(path));
  EXPECT_EQ(boxes.page1.Text(), "700");
  EXPECT_EQ(boxes.page2.Text(), "700");
}

}  // namespace
}  // namespace varno::corporate
