// The print dialog's hidden boxes that no code of the job reads ("Print Form 4A", "Print Form
// 4B/4C" and the others of each edition): revealed and ticked in a selected-pages print, each
// prints nothing and says so in "Printing Status" after the live items; unticked, nothing is said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/print/recordingtarget.h"
#include "platform/ui/buttons.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/print_status.h"
#include "shell/main_window.h"
#include "support/reveal.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

using printing::frmVARNO;

struct UnreadCase {
  platform::ui::CheckBox frmVARNO::*box;
  std::string line;
};

// Page 1 and the hidden box ticked under "Print Selected Pages"; the log as the job left it, and
// the pages it printed.
template <class Edition>
void ExpectEachBoxSaysItPrintsNothing(const std::vector<UnreadCase>& cases) {
  for (const UnreadCase& c : cases) {
    SCOPED_TRACE(c.line);
    testing::TestEdition<Edition> t;
    t.Start();
    t.program().MainWindow().mnuPrint.UserClick();
    frmVARNO& d = frmVARNO::Of(t.program());
    d.OptPrintSelectedPages.UserClick();
    d.ChkPrintPage1.UserClick();
    platform::ui::CheckBox& box = d.*c.box;
    EXPECT_FALSE(box.Visible());
    for (bool ticked : {false, true}) {
      if (ticked) {
        testing::RevealControl(box);
        box.UserClick();
      }
      // Each job loads "Printing Status" anew.
      std::string log;
      printing::frmPrintMsg::Of(t.program()).Unload.connect([&](bool&) {
        log = printing::frmPrintMsg::Of(t.program()).RichTextBox1.Text();
      });
      platform::print::RecordingTarget target;
      printing::RunPrintJob(t.program(), target);
      EXPECT_EQ(target.Pages().size(), 1u) << log;
      const std::string said = "Printing Page 1\r\n" + c.line + "\r\n";
      EXPECT_EQ(log.size() >= said.size() && log.ends_with(said), ticked) << log;
      EXPECT_EQ(log.find("NOT printed") != std::string::npos, ticked) << log;
    }
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
  }
}

TEST(UnreadPrintBoxesTest, TheCorporateHiddenBoxesThatPrintNothingSaySo) {
  ExpectEachBoxSaysItPrintsNothing<Taborn>({
      {&frmVARNO::ChkPrintform4A, "Form 4A NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkPrintForm4B4C, "Form 4B/4C NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkprintTransfers, "Transfers NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkPrintAddLocPage1, "Location P3 NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkPrintAddLocPage2, "Location P4 NOT printed (the box prints nothing)"},
  });
}

TEST(UnreadPrintBoxesTest, TheIndividualHiddenBoxesThatPrintNothingSaySo) {
  ExpectEachBoxSaysItPrintsNothing<Mirest>({
      {&frmVARNO::ChkPrintform4A, "Form 4A NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkPrintForm4B4C, "Form 4B/4C NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkprintTransfers, "Transfers NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkSummaryAssessment, "Summary Assessment NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkPrintDiversity, "Diversity Addendum NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkPrintPage6, "Page 6 NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkPrintPage7, "Page 7 NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkPrintPage8, "Page 8 NOT printed (the box prints nothing)"},
      {&frmVARNO::ChkScheduleIGrid, "Schedule 8 grid NOT printed (the box prints nothing)"},
  });
}

}  // namespace
}  // namespace varno::superseded
