// The corporate print preview through the text front end: without the access word `reveal` leaves
// the hidden "Print Preview" item hidden and no preview opens; after the word the preview opens,
// its items draw their pages (listed by `show`), the hidden letter item draws the plain-text
// letter, and its Print writes the older page 1 into a PDF with the edge texts turned, or with
// "Do Not Rotate Print" ticked stacked letter by letter.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/print_preview_e2e_support.h"

namespace varno::e2e::preview {
namespace {

namespace fs = std::filesystem;
using testing::RunTool;
using testing::TempFolder;

TEST(TabornPreview, WithoutTheAccessWordNothingIsRevealedAndNoPreviewOpens) {
  TempFolder settings, work;
  const std::string script =
      "reveal menu File > Print Preview\n"
      "menu File > Print Preview\n"
      "menu File\n"
      "quit\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path(),
                              {"error: the developer mode is off", "error: menu item 'Print Preview' is not shown"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.HasLine("error: the developer mode is off")) << run.output;
  EXPECT_TRUE(run.HasLine("error: menu item 'Print Preview' is not shown")) << run.output;
  EXPECT_FALSE(run.HasLine("  Print Preview")) << run.output;
  EXPECT_EQ(run.output.find("[WINDOW] frmPrintPrev"), std::string::npos) << run.output;
}

// The preview's items drawn and listed, then its Print into `pdfs`.
ProgramRun DrawItemsAndPrint(const fs::path& pdfs, bool doNotRotate) {
  TempFolder settings, work;
  std::string script =
      "set frmPage1.txtNameOfBusiness Harbor Tools\n"
      "set frmPage1.txtDepartmentIDNumber D12345678\n";
  if (doNotRotate) script += "menu Preferences > Do Not Rotate Print\n";
  script += OpenPreviewScript() +
            "menu Page 1\nshow frmPrintPrev\n"
            "menu Page 2\nshow frmPrintPrev\n"
            "menu Form 4A\nshow frmPrintPrev\n"
            "reveal frmPrintPrev.mnuPreparationLetter\n"
            "menu Preparation Letter\nshow frmPrintPrev\n"
            "menu Print\nanswer " +
            pdfs.string() + "\nanswer OK\nquit\nanswer No\n";
  return RunProgram("taborn", script, settings.Path(), work.Path());
}

TEST(TabornPreview, AfterTheWordThePreviewDrawsItsItemsAndPrintsTheOlderPage1WithTurnedEdgeTexts) {
  TempFolder pdfs;
  ProgramRun run = DrawItemsAndPrint(pdfs.Path(), false);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.HasLine("revealed mdiMain.mnuPrintPrev")) << run.output;
  EXPECT_TRUE(run.HasLine("revealed frmPrintPrev.mnuPreparationLetter")) << run.output;
  const std::vector<std::vector<std::string>> shows = DrawnTextsPerShow(run);
  ASSERT_EQ(shows.size(), 4u) << run.output;
  EXPECT_TRUE(Holds(shows[0], "Harbor Tools")) << run.output;
  EXPECT_FALSE(shows[1].empty()) << run.output;
  EXPECT_NE(shows[1], shows[0]);
  EXPECT_TRUE(shows[2].empty()) << run.output;  // "Form 4A" only clears the page
  EXPECT_TRUE(Holds(shows[3], "Harbor Tools")) << run.output;

  const std::vector<fs::path> files = PdfFilesIn(pdfs.Path());
  ASSERT_EQ(files.size(), 1u) << run.output;
  EXPECT_EQ(files[0].filename().string(), "Harbor Tools - old page 1.pdf");
  EXPECT_EQ(PageCount(RunTool("pdfinfo '" + files[0].string() + "' 2>&1")), 1);
  const std::string text = RunTool("pdftotext -layout '" + files[0].string() + "' - 2>&1");
  for (const char* key : {"Personal Property Return", "Page 1 of 4", "Domestic Stock Corp."}) {
    EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
  }
  const WordBox perforation = BoxOfWord(files[0], "PERFORATION");
  ASSERT_TRUE(perforation.Found()) << text;
  EXPECT_TRUE(perforation.Upright());  // turned by 90 degrees: taller than wide
  EXPECT_TRUE(BoxOfWord(files[0], "Here").Found());
}

TEST(TabornPreview, WithDoNotRotatePrintTheEdgeTextsPrintStackedLetterByLetter) {
  TempFolder pdfs;
  ProgramRun run = DrawItemsAndPrint(pdfs.Path(), true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<fs::path> files = PdfFilesIn(pdfs.Path());
  ASSERT_EQ(files.size(), 1u) << run.output;
  const std::string text = RunTool("pdftotext -layout '" + files[0].string() + "' - 2>&1");
  EXPECT_NE(text.find("Personal Property Return"), std::string::npos) << text;
  EXPECT_FALSE(BoxOfWord(files[0], "PERFORATION").Found()) << text;
  EXPECT_EQ(text.find("Department ID Number Here"), std::string::npos) << text;
  // The letters of the first edge text one under another at the left edge.
  const WordBox letter = BoxOfWord(files[0], "T");
  ASSERT_TRUE(letter.Found()) << text;
  EXPECT_LT(letter.xMin, 30);
}

}  // namespace
}  // namespace varno::e2e::preview
