// The corporate program saves a return, starts again and opens it from the recent files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "e2e/e2e_support.h"

namespace varno::e2e {
namespace {

using testing::TempFolder;

// Saves a return in one run of the program and reads it back in a second run. The two processes
// share the settings folder, which carries the recent-files list, and the returns folder, which
// holds the file itself. The first run must therefore finish and leave the file on disk before the
// second starts.
TEST(TabornFrontEnd, SavedReturnOpensAgainFromTheRecentFiles) {
  TempFolder settings, work, returns;
  const std::string path = (returns.Path() / "acme.C25").string();
  // Each location gets its own county and cost, so a mix-up between them would show on reopening.
  // The address is entered only after Save As, which turns the caption to Changed and gives the
  // later File > Save something new to write.
  const std::string enter =
      "click frmPage1.optDomesticStock\n"
      "set frmPage1.txtNameOfBusiness Acme Widgets\n"
      "set frmPage1.txtDepartmentIDNumber D12345678\n"
      "set frmPage1.mskTotalGrossSales 12345\n"
      "tab 4\n"
      "pick frmPage3.cboCounty ALLEGANY\n"
      "pick frmPage3.cboIncorpTown Cumberland\n"
      "cell frmPage3.grdOriginalCost 2 2 1000\n"
      "menu Additional Locations > Add\n"
      "answer Warehouse\n"
      "pick frmPage3.cboCounty CALVERT\n"
      "cell frmPage3.grdOriginalCost 3 4 2500\n"
      "menu File > Save As\n"
      "answer " +
      path +
      "\n"
      "caption\n"
      "tab 0\n"
      "set frmPage1.txtAddress1 1 Main St\n"
      "caption\n"
      "menu File > Save\n"
      "caption\n"
      "quit\n";
  ProgramRun first = RunProgram("taborn", enter, settings.Path(), work.Path());
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(first.HasLine("VARNO25 using " + path + " (Unchanged)")) << first.output;
  EXPECT_TRUE(first.HasLine("VARNO25 using " + path + " (Changed)")) << first.output;
  ASSERT_TRUE(std::filesystem::exists(path)) << first.output;

  // The recent file appears in the File menu under its full path, so the path itself is the menu
  // item. The first location is read before switching to Warehouse, since both use the same
  // controls.
  const std::string reopen = "menu File > " + path +
                             "\n"
                             "caption\n"
                             "get frmPage1.txtNameOfBusiness\n"
                             "get frmPage1.txtAddress1\n"
                             "get frmPage1.optDomesticStock\n"
                             "get frmPage1.mskTotalGrossSales\n"
                             "get frmPage3.cboCounty\n"
                             "get frmPage3.cboIncorpTown\n"
                             "get frmPage3.grdOriginalCost 2 2\n"
                             "menu Additional Locations > Display/Change > Warehouse\n"
                             "get frmPage3.cboCounty\n"
                             "get frmPage3.grdOriginalCost 3 4\n"
                             "quit\n";
  ProgramRun second = RunProgram("taborn", reopen, settings.Path(), work.Path());
  ASSERT_EQ(second.exitCode, 0) << second.output;
  // "1 Main St" was typed after Save As, so finding it shows that the plain Save updated the file.
  // Gross sales come back as typed, 12345, while grid costs get a comma. CALVERT and 2,500 belong
  // to the second location.
  const std::vector<std::string> expected = {
      "VARNO25 using " + path + " (Unchanged)",
      "Acme Widgets",
      "1 Main St",
      "True",
      "12345",
      "ALLEGANY",
      "Cumberland",
      "1,000",
      "CALVERT",
      "2,500",
  };
  for (const std::string& line : expected) EXPECT_TRUE(second.HasLine(line)) << line << "\n" << second.output;
  EXPECT_EQ(second.output.find("error:"), std::string::npos) << second.output;
}

}  // namespace
}  // namespace varno::e2e
