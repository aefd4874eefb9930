// The corporate program driven through its text front end as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "e2e/e2e_support.h"

namespace varno::e2e {
namespace {

using testing::TempFolder;

// Drives data entry in the taborn program: the start-up caption, page 1, a location's cost grid,
// typed text, preparer settings and the locations menu. Each test pipes in a script and looks for
// the values that its get and caption commands print. State passes between runs only through the
// settings folder, which the preferences test uses on purpose by starting the program twice with
// the same one.
TEST(TabornFrontEnd, PipedCaptionPrintsTheStartUpCaption) {
  TempFolder settings, work;
  ProgramRun run = RunProgram("taborn", "caption\nquit\n", settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0);
  // The whole output is compared, so piped input must produce no prompt, banner or echo beside the
  // caption.
  EXPECT_EQ(run.output, "2025 Varevava Corporate Personal Property Tax Return\n");
}

TEST(TabornFrontEnd, PageOneAndALocationAreEnteredAndReadBack) {
  TempFolder settings, work;
  const std::string script =
      "click frmPage1.optDomesticStock\n"
      "set frmPage1.txtNameOfBusiness Acme Widgets\n"
      "set frmPage1.txtAddress1 1 Main St\n"
      "set frmPage1.mskTotalGrossSales 12345\n"
      "focus frmPage1.txtWorkersAssociatedWithThisBusiness\n"
      "get frmPage1.txtNameOfBusiness\n"
      "get frmPage1.optDomesticStock\n"
      "caption\n"
      "tab 4\n"
      "pick frmPage3.cboCounty ALLEGANY\n"
      "pick frmPage3.cboIncorpTown Cumberland\n"
      "cell frmPage3.grdOriginalCost 2 2 1000\n"
      "cell frmPage3.grdOriginalCost 3 2 2500\n"
      "cell frmPage3.grdOriginalCost 2 3 500\n"
      "get frmPage3.cboCounty\n"
      "get frmPage3.cboIncorpTown\n"
      "get frmPage3.grdOriginalCost 9 2\n"
      "get frmPage3.grdOriginalCost 2 10\n"
      "get frmPage3.grdOriginalCost 9 10\n"
      "quit\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The last three values are totals the grid works out itself: 1,000 + 2,500 = 3,500 at 9 2,
  // 1,000 + 500 = 1,500 at 2 10, and 4,000 for all three entries at 9 10. Costs are typed without
  // commas and read back with them.
  const std::vector<std::string> expected = {
      "Acme Widgets", "True",  "VARNO25 NEW -- NOT SAVED and HAS CHANGED", "ALLEGANY", "Cumberland", "3,500",
      "1,500",        "4,000",
  };
  for (const std::string& line : expected) EXPECT_TRUE(run.HasLine(line)) << line << "\n" << run.output;
  EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

TEST(TabornFrontEnd, TypedDoubleQuoteBecomesAnApostropheAfterOneWarning) {
  TempFolder settings, work;
  // The first quote, inside Bob"s, brings up the warning, which is answered with OK. The second is
  // typed after that and has to be replaced silently, so no further answer is scripted.
  const std::string script =
      "focus frmPage1.txtNameOfBusiness\n"
      "type Bob\"s\n"
      "answer OK\n"
      "type \"\n"
      "get frmPage1.txtNameOfBusiness\n"
      "quit\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  EXPECT_TRUE(run.HasLine("Bob's'")) << run.output;
  EXPECT_TRUE(run.HasLine("Sorry we cannot allow double quotes.")) << run.output;
  size_t first = run.output.find("[MSGBOX]");
  // Without a first message the search below would start at npos + 1, which wraps to 0, so the
  // test stops here instead.
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(run.output.find("[MSGBOX]", first + 1), std::string::npos) << "warned twice:\n" << run.output;
}

TEST(TabornFrontEnd, PreferencesKeepThePreparerSettings) {
  TempFolder settings, work;
  const std::string first =
      "menu Preferences > Preparer's Information\n"
      "set frmPreparer.txtSetup(0) Pat Preparer\n"
      "click frmPreparer.cmdSave\n"
      "quit\n";
  ProgramRun run1 = RunProgram("taborn", first, settings.Path(), work.Path());
  EXPECT_EQ(run1.output.find("error:"), std::string::npos) << run1.output;
  // A new process with the same settings folder reads the field without opening the preparer
  // window from the menu, so the name can only come from what cmdSave stored.
  ProgramRun run2 = RunProgram("taborn", "get frmPreparer.txtSetup(0)\nquit\n", settings.Path(), work.Path());
  EXPECT_TRUE(run2.HasLine("Pat Preparer")) << run2.output;
}

TEST(TabornFrontEnd, LocationsAreAddedSwitchedRenamedAndDeletedFromTheMenu) {
  TempFolder settings, work;
  // Menu paths name locations by their current names, so after the rename the script must say
  // Depot. The rename happens while the other location is displayed. Deleting Depot leaves one
  // location, whose deletion is refused with a message that needs the OK.
  const std::string script =
      "menu Additional Locations > Add\n"
      "answer Warehouse\n"
      "pick frmPage3.cboCounty CALVERT\n"
      "menu Additional Locations > Display/Change > Original Location\n"
      "get frmPage3.cboCounty\n"
      "menu Additional Locations > Rename > Warehouse\n"
      "answer Depot\n"
      "menu Additional Locations > Display/Change > Depot\n"
      "get frmPage3.cboCounty\n"
      "get mdiMain.SSTab1\n"
      "menu Additional Locations > Delete > Depot\n"
      "menu Additional Locations > Delete > Original Location\n"
      "answer OK\n"
      "get mdiMain.SSTab1\n"
      "caption\n"
      "quit\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The county was picked under Warehouse and is read under Depot, so the rename kept the
  // location's data.
  EXPECT_TRUE(run.HasLine("CALVERT")) << run.output;
  EXPECT_TRUE(run.HasLine("Cannot Delete Last Location")) << run.output;
  EXPECT_TRUE(run.HasLine("VARNO25 NEW -- NOT SAVED and HAS CHANGED")) << run.output;
  EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace varno::e2e
