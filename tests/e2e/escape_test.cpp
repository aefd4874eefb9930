// Esc through the text front end: `key ESCAPE` runs the dialog's cancel button as the desktop's
// Esc key does, and is never typed into the box that has the focus.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

namespace varno::e2e {
namespace {

using testing::TempFolder;

TEST(EscapeFrontEnd, CancelsTheRateWindowTheFoldersAndTheCalculator) {
  TempFolder settings, work;
  const std::string script =
      "tab 8\n"
      "click frmAssess.cmdModTaxRates\n"
      "focus frmModTaxRates.mskCountyTaxRate\n"
      "key ESCAPE\n"
      "show\n"
      "menu Preferences > Default Directories\n"
      "set frmDefaultDirectories.txtThisYear /typed/but/not/saved\n"
      "key ESCAPE\n"
      "show frmDefaultDirectories\n"
      "get frmDefaultDirectories.txtThisYear\n"
      "click Toolbar1.Calculator\n"
      "key ESCAPE\n"
      "show\n"
      "quit\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("Please enter"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[MSGBOX]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
  // Neither the rate window nor the calculator is left on the screen; the folders window is hidden
  // with the folders as the preferences hold them.
  EXPECT_EQ(run.output.find("[WINDOW] frmModTaxRates"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[WINDOW] Calculator"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("[WINDOW] frmDefaultDirectories caption=Default Directories (hidden)"), std::string::npos)
      << run.output;
  EXPECT_FALSE(run.HasLine("/typed/but/not/saved")) << run.output;
}

}  // namespace
}  // namespace varno::e2e
