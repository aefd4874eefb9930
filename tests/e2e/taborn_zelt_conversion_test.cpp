// The conversion out of the older product's database through the real corporate program's text
// front end: after the access word, `reveal` the hidden "Convert Zelt..." item, choose the company
// table of a folder, pick a company, read the review window and convert; page 2's hidden fields
// then hold the company's location, original cost and inventory.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "shell/developer_settings.h"
#include "superseded/zelt_fixture.h"

namespace varno::e2e {
namespace {

using testing::TempFolder;

std::string AccessWordOfProgramFolder() {
  return ReadDeveloperSettings(std::string(VARNO_SOURCE_DIR) + "/data/").accessWord;
}

TEST(TabornZeltConversion, ThePickedCompanyIsReviewedAndFillsPageTwo) {
  TempFolder settings, work, database;
  zelttest::WriteDatabase(database.Path(), {zelttest::HarborCompany(), zelttest::BirchCompany()},
                          {zelttest::HarborLocation(), zelttest::BirchLocation()});
  const std::string script = "dblclick frmPage1.FrmForm1Page1\nanswer " + AccessWordOfProgramFolder() +
                             "\n"
                             "reveal menu File > Convert Zelt...\n"
                             "menu File > Convert Zelt...\n"
                             "answer " +
                             (database.Path() / zelttest::CompanyFile()).string() +
                             "\n"
                             "pick frmSelectConversion.List1 A100 Harbor Tools\n"
                             "show frmSelectConversion\n"
                             "click frmSelectConversion.Command1\n"
                             "get frmPage2.txtStreetNumberName\n"
                             "get frmPage2.cboYesNoInsideIncorpTown\n"
                             "get frmPage2.grdOriginalCost 2 2\n"
                             "get frmPage2.grdOriginalCost 2 8\n"
                             "get frmPage2.mskOpeningDate\n"
                             "get frmPage2.mskPage2Amount1\n"
                             "quit\n"
                             "answer No\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.HasLine("revealed mdiMain.mnuConZelt")) << run.output;
  const std::string& out = run.output;
  EXPECT_NE(out.find("[WINDOW] frmSelectConversion caption=Zelt Conversion"), std::string::npos) << out;
  for (const char* shown : {"Harbor Tools", "12 Dock Street", "Domestic Limited Liability Co.", "D1234567"}) {
    EXPECT_NE(out.find(shown), std::string::npos) << shown << "\n" << out;
  }
  for (const char* value : {"12 Dock Street", "Yes", "1,500", "500", "01/01/1997", "4200"}) {
    EXPECT_TRUE(run.HasLine(value)) << value << "\n" << out;
  }
}

}  // namespace
}  // namespace varno::e2e
