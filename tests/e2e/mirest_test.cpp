// The individual program through its text front end: it starts with its own caption and tabs, a
// return entered on Form 2 is saved, and a new run opens it again with every value back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace varno::e2e {
namespace {

using testing::TempFolder;

// Gives an empty string when the file is missing or empty, so a caller's comparison fails with a
// readable message instead of an exception.
std::string FirstLine(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::getline(in, line);
  // Binary reading keeps the \r of a \r\n ending, and getline removes just the \n. The empty check
  // must come first, as back() on an empty string is undefined.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

TEST(MirestFrontEnd, StartsAsTheIndividualEdition) {
  TempFolder settings, work;
  ProgramRun run = RunProgram("mirest", "caption\nshow\nquit\n", settings.Path(), work.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.HasLine("2025 Varevava Business Personal Property Tax Return")) << run.output;
  // The position in this list is the tab's number, which the scripts use: "Page 4" sits at 6,
  // after the assessment at 4 and the notes at 5. A reordered tab would send those scripts to
  // another window.
  const std::vector<std::string> tabs = {
      "Page 1", "Page 2", "Page 3", "Extensions", "Assessment", "Status and  Notes", "Page 4", "Sup Emp Quest"};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // For i = 0 this builds the line `    tab 0 "Page 1"`; the quotes make the whole caption
    // count, not just its beginning.
    const std::string line = "    tab " + std::to_string(i) + " \"" + tabs[i] + "\"";
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  }
  // A plain start must not open a message box, which would wait for an answer this script does not
  // give.
  EXPECT_EQ(run.output.find("[MSGBOX]"), std::string::npos) << run.output;
}

// The tax help of the individual edition is delivered beside the program: Help > Tax Help finds it
// (this headless run has no viewer to show it in).
TEST(MirestFrontEnd, TaxHelpFindsItsHelpFile) {
  TempFolder settings, work;
  ProgramRun run = RunProgram("mirest", "menu Help > Tax Help\nquit\n", settings.Path(), work.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Looks in the folder this run's program was started from. The file check and the message check
  // below belong together: the first shows the file was delivered, the second that the menu item
  // did not miss it.
  EXPECT_TRUE(std::filesystem::exists(run.programFolder->Path() / "mirest.html"));
  EXPECT_EQ(run.output.find("Help file mirest.html not found."), std::string::npos) << run.output;
}

TEST(MirestFrontEnd, SavedReturnOpensAgainInANewRun) {
  // Both runs share the settings and work folders, because the second picks the saved return by
  // its path from the File menu. The return itself goes into a folder of its own.
  TempFolder settings, work, returns;
  const std::string path = (returns.Path() / "bakery.I25").string();
  // The assessment is read after all amounts are entered and before saving, so it can be compared
  // with the reopened return. The caption is asked once on each side of Save As to show the change
  // of state.
  const std::string enter =
      "click frmPage1.optSoleProprietorship\n"
      "set frmPage1.txtNameOfBusiness Corner Bakery\n"
      "set frmPage1.txtDepartmentIDNumber P01234567\n"
      "pick frmPage1.cboCounty ALLEGANY\n"
      "pick frmPage1.cboIncorpTown Cumberland\n"
      "tab 1\n"
      "cell frmPage2.grdOriginalCost 7 2 20000\n"
      "tab 2\n"
      "cell frmPage3.grdToolsMachineryEquipment 2 2 500\n"
      "cell frmPage3.grdVehiclesWithInterchangeableRegistration 2 2 800\n"
      "tab 6\n"
      "set frmSD1.txtMannerDisposalsSD1 Sold\n"
      "tab 5\n"
      "set frmNoteGeneral.txtGeneralNotes Call before filing\n"
      "tab 4\n"
      "get frmAssess.lblTotalAG\n"
      "get frmAssess.lblTotalTaxesDue\n"
      "caption\n"
      "menu File > Save As\n"
      "answer " +
      path +
      "\n"
      "caption\n"
      "quit\n";
  ProgramRun first = RunProgram("mirest", enter, settings.Path(), work.Path());
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(first.HasLine("VARNO25 NEW -- NOT SAVED and HAS CHANGED")) << first.output;
  EXPECT_TRUE(first.HasLine("VARNO25 using " + path + " (Unchanged)")) << first.output;
  ASSERT_TRUE(std::filesystem::exists(path)) << first.output;
  // The saved file opens with this version mark, and the quotes are part of the line in the file.
  EXPECT_EQ(FirstLine(path), "\"Domwick2025v01.31.2025\"");

  const std::string reopen = "menu File > " + path +
                             "\n"
                             "caption\n"
                             "get frmPage1.txtNameOfBusiness\n"
                             "get frmPage1.txtDepartmentIDNumber\n"
                             "get frmPage1.optSoleProprietorship\n"
                             "get frmPage1.cboCounty\n"
                             "get frmPage1.cboIncorpTown\n"
                             "get frmPage2.grdOriginalCost 7 2\n"
                             "get frmPage3.grdToolsMachineryEquipment 2 2\n"
                             "get frmPage3.grdVehiclesWithInterchangeableRegistration 2 2\n"
                             "get frmSD1.txtMannerDisposalsSD1\n"
                             "get frmNoteGeneral.txtGeneralNotes\n"
                             "tab 4\n"
                             "get frmAssess.lblTotalAG\n"
                             "quit\n";
  ProgramRun second = RunProgram("mirest", reopen, settings.Path(), work.Path());
  ASSERT_EQ(second.exitCode, 0) << second.output;
  // Values appear as the fields display them: 20000 was typed and reads back as 20,000, while 500
  // and 800 need no separator.
  const std::vector<std::string> expected = {
      "VARNO25 using " + path + " (Unchanged)",
      "Corner Bakery",
      "P01234567",
      "True",
      "ALLEGANY",
      "Cumberland",
      "20,000",
      "500",
      "800",
      "Sold",
      "Call before filing",
  };
  // Each value is looked for anywhere in the output, so the order of the queries is not checked
  // here.
  for (const std::string& line : expected) EXPECT_TRUE(second.HasLine(line)) << line << "\n" << second.output;
  // The assessment of the reopened return is the one of the first run.
  const std::vector<std::string> firstLines = first.Lines();
  // rfind with position 0 tests whether a line starts with a dollar sign. find_if stops at the
  // first such line; lblTotalAG is queried before lblTotalTaxesDue, and the second run asks for
  // lblTotalAG alone.
  const auto assessed =
      std::find_if(firstLines.begin(), firstLines.end(), [](const std::string& l) { return l.rfind('$', 0) == 0; });
  // Must stay an ASSERT: going on without a match would dereference the end iterator below.
  ASSERT_NE(assessed, firstLines.end()) << first.output;
  EXPECT_TRUE(second.HasLine(*assessed)) << *assessed << "\n" << second.output;
  EXPECT_EQ(second.output.find("error:"), std::string::npos) << second.output;
}

}  // namespace
}  // namespace varno::e2e
