// The assessment tab, the rate override and the calculator of the corporate program, driven
// through its text front end as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace varno::e2e {
namespace {

using testing::TempFolder;

// Feeds command scripts to the taborn program and checks the lines it prints back. The first test
// enters costs, reads the assessment and the taxes worked out from it, then replaces both rates
// and reads the taxes again; the second works the calculator by clicks and by typing. Both use
// their own settings and work folders and end their scripts with quit.
TEST(TabornAssessment, ALocationsAssessmentTaxesAndCustomRatesAreRead) {
  TempFolder settings, work;
  const std::string script =
      "tab 4\n"
      "pick frmPage3.cboCounty ALLEGANY\n"
      "pick frmPage3.cboIncorpTown Cumberland\n"
      "cell frmPage3.grdOriginalCost 7 2 20000\n"
      "cell frmPage3.grdOriginalCost 2 2 1005\n"
      "tab 5\n"
      "cell frmPage4.grdVehiclesWithInterchangeableRegistration 2 2 1000\n"
      "cell frmPage4.grdToolsMachineryEquipment 2 2 5000\n"
      "tab 8\n"
      "get frmAssess.lblCountyTax\n"
      "get frmAssess.lblTownshipTax\n"
      "get frmAssess.lblTotalAG\n"
      "get frmAssess.lblCountyRate\n"
      "get frmAssess.lblCityRate\n"
      "get frmAssess.lblCountyTaxesDue\n"
      "get frmAssess.lblCityTaxesDue\n"
      "get frmAssess.lblTotalTaxesDue\n"
      "get frmAssess.grdAssessment 3 3\n"
      "get frmAssess.grdAssessment 4 3\n"
      "get frmAssess.grdAssessment 4 36\n"
      "get frmAssess.grdAssessment 4 58\n"
      "click frmAssess.cmdModTaxRates\n"
      "set frmModTaxRates.mskCountyTaxRate 0.01\n"
      "set frmModTaxRates.mskTownShipTaxRate 0.005\n"
      "click frmModTaxRates.cmdApply\n"
      "get frmAssess.lblCountyTaxesDue\n"
      "get frmAssess.lblCityTaxesDue\n"
      "get frmAssess.lblTotalTaxesDue\n"
      "quit\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The taxes are the assessment times each rate, in whole dollars: 11,705 x 0.02062 = 241.36
  // gives $241 and 11,705 x 0.02648 = 309.95 gives $310. The 4,500 is the 5,000 of tools at 90%,
  // shown in the grid but not part of the $11,705. At 0.005 the tax of 58.525 becomes $59.
  const std::vector<std::string> expected = {
      // 10,000 (F) + 905 (A, 1,005 at 90%) + 800 (vehicles); question 5 is left out.
      "ALLEGANY",
      "CUMBERLAND",
      "$11,705",
      "0.02062",
      "0.02648",
      "$241",
      "$310",
      "$551",
      "90%",
      "905",
      "4,500",
      "0",
      // Custom rates 0.01 and 0.005.
      "$117",
      "$59",
      "$176",
  };
  const std::vector<std::string> lines = run.Lines();
  std::size_t at = 0;
  // The scan moves only forward, so the list must keep the order of the script's get commands;
  // other output in between is skipped. Once one line is missing, the scan stands at the end and
  // the later ones fail too.
  for (const std::string& line : expected) {
    while (at < lines.size() && lines[at] != line) ++at;
    EXPECT_LT(at, lines.size()) << "missing, in order: " << line << "\n" << run.output;
  }
  EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

TEST(TabornAssessment, TheCalculatorWithMouseAndKeyboard) {
  TempFolder settings, work;
  const std::string script =
      "click Toolbar1.Calculator\n"
      "click Calculator.Number(1)\n"
      "click Calculator.Number(2)\n"
      "click Calculator.Operator(1)\n"
      "click Calculator.Number(3)\n"
      "click Calculator.Operator(4)\n"
      "get Calculator.Readout\n"
      "type 7*6\n"
      "key ENTER\n"
      "get Calculator.Readout\n"
      "type 9/0=\n"
      "answer OK\n"
      "get Calculator.Readout\n"
      "click Calculator.cmdCalcExit\n"
      "quit\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // 12, Operator(1), 3 and Operator(4) give 15, and the typed 7*6 with ENTER gives 42. Dividing 9
  // by 0 raises a message that must be answered before the readout is asked for again.
  for (const char* line : {"15", "42", "Can't divide by zero", "9."}) {
    EXPECT_TRUE(run.HasLine(line)) << line << "\n" << run.output;
  }
  EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace varno::e2e
