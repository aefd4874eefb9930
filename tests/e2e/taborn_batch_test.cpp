// The corporate program's batches through the text front end, as a new user runs them: File > Batch
// Print... on a folder tree (Search, a preview, Select All, Print, the printer dialog; every return
// ends in a PDF of its own, which pdfinfo and pdftotext read back), Import Prior Year > Multiple
// Clients on a folder of last year's returns, and Reports > Status of Returns on a folder, printed
// for one status choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/return_notes.h"
#include "e2e/e2e_support.h"
#include "support/pdf_tools.h"
#include "support/return_file_fixture.h"

namespace varno::e2e {
namespace {

namespace fs = std::filesystem;
using testing::RunTool;
using testing::TempFolder;

// Runs the program's batch commands on folders of returns that the tests write first. The helpers
// fill in and save returns through a TestProgram inside the test, then RunProgram works on those
// files with a script, and the checks read both its output and the files it leaves.
// OpenFolderPicks supplies the script lines that walk a folder list down to the test's folder. The
// client lists serve twice, as the data to write and as the values to expect, so a change to them
// reaches both sides.
struct Client {
  std::string file;  // relative to the tree
  std::string name;
  std::string id;
};

// Twenty returns in several folders, written by the program's own writer.
std::vector<Client> WriteClients(const fs::path& tree) {
  std::vector<Client> clients;
  const char* folders[] = {"", "north", "north/harbour", "south", "west"};
  // The remainder of i by 5 spreads the returns evenly, four to a folder: client1 goes to north,
  // client2 to north/harbour and client5 to the top of the tree. The number is part of every file
  // name, so stems stay unique across folders, which the PDFs need because they all land in one
  // folder.
  for (int i = 1; i <= 20; ++i) {
    const std::string folder = folders[i % 5];
    clients.push_back({(folder.empty() ? "" : folder + "/") + "client" + std::to_string(i) + ".C" + TwoDigitYear(),
                       "Client Number " + std::to_string(i), "D" + std::to_string(10000000 + i)});
  }
  testing::TestProgram writer;
  writer.Start();
  auto& page1 = corporate::frmPage1::Of(writer.program());
  for (const Client& c : clients) {
    // Creates the tree itself for the files at the top and both levels for north/harbour before
    // anything is saved there.
    fs::create_directories((tree / c.file).parent_path());
    // One running program writes all the returns, so each starts from a new return before its name
    // and ID are set.
    writer->MakeNew();
    page1.txtNameOfBusiness.SetText(c.name);
    page1.txtDepartmentIDNumber.SetText(c.id);
    EXPECT_TRUE(writer->SaveReturn((tree / c.file).string()));
  }
  return clients;
}

// The picks that open `folder` in a folder list, from the root down.
std::string OpenFolderPicks(const fs::path& folder, const std::string& list = "WinSeek.dirList") {
  // The list is opened one level at a time, starting at the root. For /tmp/x the picks are /, /tmp
  // and /tmp/x. relative_path() leaves out the leading slash, so the root is not picked twice; the
  // folder has to be an absolute path.
  std::string picks = "pick " + list + " /\n";
  fs::path at = "/";
  for (const fs::path& part : folder.relative_path()) {
    at /= part;
    picks += "pick " + list + " " + at.string() + "\n";
  }
  return picks;
}

// The tree is searched from its top, so the count of 20 also shows that subfolders are included.
// One found file is picked to check the preview before Select All takes them all. The answers
// follow the order of the dialogs: first the folder for the PDFs, then OK for the closing report.
TEST(TabornFrontEnd, ABatchPrintsEveryReturnOfAFolderTreeIntoItsOwnPdf) {
  TempFolder settings, work, data, pdfs;
  const fs::path tree = data.Path() / "clients";
  const std::vector<Client> clients = WriteClients(tree);
  // Index 4 holds client5, because the numbering starts at 1; 5 % 5 = 0 puts it in the tree's top
  // folder.
  const std::string previewed = (tree / clients[4].file).string();  // client5.C25 at the top
  const std::string script = "menu File > Batch Print...\n" + OpenFolderPicks(tree) +
                             "click WinSeek.cmdSearch\n"
                             "get WinSeek.lblCount\n"
                             "pick WinSeek.lstFoundFiles " +
                             previewed +
                             "\n"
                             "get WinSeek.lblViewData\n"
                             "click WinSeek.CmdSelectAll\n"
                             "click WinSeek.CmdPrint\n"
                             "click frmVARNO.cmdPrint\n"
                             "answer " +
                             pdfs.Str() +
                             "\n"
                             "answer OK\n"
                             "caption\n"
                             "quit\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
  // The leading space belongs to the text of the count label.
  EXPECT_TRUE(run.HasLine(" 20")) << run.output;
  // The doubled backslashes stand for a literal backslash and n: the front end prints a text of
  // several lines as one line, with its breaks written out.
  EXPECT_NE(run.output.find("Client Number 5\\n\\n\\n, , "), std::string::npos) << run.output;
  EXPECT_TRUE(run.HasLine("Batch Print: 20 of 20 returns printed.")) << run.output;
  // After the batch the program holds a new, unsaved return, not the last one it printed.
  EXPECT_TRUE(run.HasLine("VARNO" + TwoDigitYear() + " NEW -- NOT SAVED!")) << run.output;
  for (const Client& c : clients) {
    // The PDF takes only the stem of the return's file name, so north/client1 becomes client1.pdf
    // directly in the chosen folder.
    const fs::path pdf = pdfs.Path() / (fs::path(c.file).stem().string() + ".pdf");
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    // The report names each return with its PDF.
    EXPECT_TRUE(run.HasLine((tree / c.file).string() + " -- " + pdf.string())) << c.file;
    // Error output is merged in, so a failed check shows what the tool complained about.
    const std::string info = RunTool("pdfinfo \"" + pdf.string() + "\" 2>&1");
    EXPECT_GE(PageCount(info), 1) << info;
    const std::string text = RunTool("pdftotext \"" + pdf.string() + "\" - 2>&1");
    // Finding this client's own name and ID shows that the PDF holds the right return, not just
    // that some PDF was written.
    EXPECT_NE(text.find(c.name), std::string::npos) << c.file;
    EXPECT_NE(text.find(c.id), std::string::npos) << c.file;
  }
}

// Last year's returns of `names` in `folder` (NAME.C24), made by turning this year's files into
// last year's layout.
void WriteLastYearsClients(const fs::path& folder, const std::vector<std::string>& names) {
  fs::create_directories(folder);
  testing::TestProgram writer;
  writer.Start();
  auto& page1 = corporate::frmPage1::Of(writer.program());
  for (const std::string& name : names) {
    // The return is first saved in this year's layout under a scratch name, then converted as
    // bytes and written under the prior year's extension. The scratch file is removed each time,
    // so only the prior-year files are left in the folder that the import will list.
    const fs::path scratch = folder / "scratch.tmp";
    writer->MakeNew();
    page1.txtNameOfBusiness.SetText(name + " Last Year");
    EXPECT_TRUE(writer->SaveReturn(scratch.string()));
    filetest::WriteBytes((folder / (name + ".C" + PriorTwoDigitYear())).string(),
                         filetest::ToPriorYearFile(filetest::ReadBytes(scratch.string())));
    fs::remove(scratch);
  }
}

// Three returns are imported while one target, BETA, already exists. Answering No to its overwrite
// question skips that return alone, which gives 2 of 3. ACME's new file is then opened to show
// that the import wrote a return the program can read.
TEST(TabornFrontEnd, ABatchImportRollsAFolderOfLastYearsReturnsForward) {
  TempFolder settings, work, data;
  const fs::path last = data.Path() / "last", out = data.Path() / "out";
  WriteLastYearsClients(last, {"ACME", "BETA", "GAMMA"});
  fs::create_directories(out);
  const std::string existing = (out / ("BETA.C" + TwoDigitYear())).string();
  // The content need not be a return: it only has to come back byte for byte after the overwrite
  // is refused.
  filetest::WriteBytes(existing, "kept as it was\r\n");
  const std::string acme = (out / ("ACME.C" + TwoDigitYear())).string();
  // Two folder lists are walked: the search window's for the source and the conversion window's
  // for the target. No answers the overwrite question and OK the report; the next answer is the
  // path for File > Open.
  const std::string script = "menu File > Import Prior Year > Multiple Clients\n" + OpenFolderPicks(last) +
                             "get WinSeek.filList\n"
                             "click WinSeek.CmdSelectAll\n"
                             "click WinSeek.CmdImport\n" +
                             OpenFolderPicks(out, "frmBatchConvert.Dir1") +
                             "click frmBatchConvert.Command1\n"
                             "answer No\n"
                             "answer OK\n"
                             "caption\n"
                             "menu File > Open ...\n"
                             "answer " +
                             acme +
                             "\n"
                             "get frmPage1.txtNameOfBusiness\n"
                             "caption\n"
                             "quit\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
  EXPECT_TRUE(run.HasLine("File " + existing + " already exists.")) << run.output;
  EXPECT_TRUE(run.HasLine("Do you wish to overwrite it?")) << run.output;
  EXPECT_TRUE(run.HasLine("Batch Import: 2 of 3 returns imported.")) << run.output;
  EXPECT_TRUE(run.HasLine("VARNO" + TwoDigitYear() + " NEW -- NOT SAVED!")) << run.output;
  // The name carries the "Last Year" suffix given when the prior-year file was written, so it must
  // have come through the import.
  EXPECT_TRUE(run.HasLine("ACME Last Year")) << run.output;
  EXPECT_TRUE(run.HasLine("VARNO" + TwoDigitYear() + " using " + acme + " (Unchanged)")) << run.output;
  EXPECT_EQ(filetest::ReadBytes(existing), "kept as it was\r\n");
  // Refusing BETA does not keep the other returns from being imported.
  EXPECT_TRUE(fs::exists(out / ("GAMMA.C" + TwoDigitYear())));
}

// One return for the status report. Whether it is listed as neither filed nor extended depends on
// the filed and extension dates; a completed date alone does not take it off that list.
struct StatusClient {
  std::string file;
  std::string name;
  std::string id;
  std::string completed, filed, extension;  // "" when the return has no such date
};

void WriteStatusClients(const fs::path& folder, const std::vector<StatusClient>& clients) {
  fs::create_directories(folder);
  testing::TestProgram writer;
  writer.Start();
  auto& page1 = corporate::frmPage1::Of(writer.program());
  // The three dates live in the notes window, not on page 1, so both windows are filled before the
  // return is saved.
  auto& notes = writer->Windows().WindowAs<corporate::frmNoteGeneral>("frmNoteGeneral");
  for (const StatusClient& c : clients) {
    writer->MakeNew();
    page1.txtNameOfBusiness.SetText(c.name);
    page1.txtDepartmentIDNumber.SetText(c.id);
    notes.mskDateReturnCompleted.SetText(c.completed);
    notes.mskDateReturnFiled.SetText(c.filed);
    notes.mskDateOfExtensionRequest.SetText(c.extension);
    EXPECT_TRUE(writer->SaveReturn((folder / c.file).string()));
  }
}

// The window's grid shows all the returns, while the printed list is narrowed by the two options
// clicked before printing. The grid is therefore read first, including two clients that the PDF
// must leave out.
TEST(TabornFrontEnd, TheStatusReportListsReturnsNeitherFiledNorExtended) {
  TempFolder settings, work, data;
  const fs::path folder = data.Path() / "returns";
  const std::string yy = TwoDigitYear();
  // The five cases are filed, extended, no dates, completed only, and both filed and extended.
  // Only Cedar and Dogwood have neither a filed nor an extension date, so they alone belong in the
  // PDF.
  const std::vector<StatusClient> clients = {
      {"a.C" + yy, "Alder Filed Co", "D100", "02/01/2025", "03/01/2025", ""},
      {"b.C" + yy, "Birch Extended Co", "D200", "", "", "03/10/2025"},
      {"c.C" + yy, "Cedar Waiting Co", "D300", "", "", ""},
      {"d.C" + yy, "Dogwood Ready Co", "D400", "02/20/2025", "", ""},
      {"e.C" + yy, "Elm Both Co", "D500", "", "04/01/2025", "03/15/2025"},
  };
  WriteStatusClients(folder, clients);
  // In the grid reads the first number picks the field and the second the return: 1 is the name, 2
  // the ID, 4 the filed date and 5 the extension date. So 5 5 is Elm's extension date, 03/15/2025.
  const std::string script = "menu Reports > Status of Returns\n" +
                             OpenFolderPicks(folder, "frmReturnsCompleted.dirDirectory") +
                             "click frmReturnsCompleted.Command1\n"
                             "get frmStatusOfReturns.grdStatusofReturns 1 1\n"
                             "get frmStatusOfReturns.grdStatusofReturns 2 1\n"
                             "get frmStatusOfReturns.grdStatusofReturns 4 1\n"
                             "get frmStatusOfReturns.grdStatusofReturns 1 5\n"
                             "get frmStatusOfReturns.grdStatusofReturns 5 5\n"
                             "caption\n"
                             "click frmStatusOfReturns.OptPrintSelected\n"
                             "click frmStatusOfReturns.OptNotFiledNoExt\n"
                             "click frmStatusOfReturns.CmdPrintStatusReport\n"
                             "answer OK\n"
                             "quit\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
  for (const char* shown : {"Alder Filed Co", "D100", "03/01/2025", "Elm Both Co", "03/15/2025"}) {
    EXPECT_TRUE(run.HasLine(shown)) << shown << "\n" << run.output;
  }
  EXPECT_TRUE(run.HasLine(YearText() + " Varevava Business Personal Property Tax")) << run.output;
  // Without a print folder chosen yet, the list goes beside the returns it lists.
  const fs::path pdf = folder / "Status of Returns.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << run.output;
  EXPECT_NE(run.output.find(pdf.string()), std::string::npos) << run.output;
  const std::string info = RunTool("pdfinfo \"" + pdf.string() + "\" 2>&1");
  EXPECT_EQ(PageCount(info), 1) << info;
  const std::string text = RunTool("pdftotext -layout \"" + pdf.string() + "\" - 2>&1");
  // Dogwood's completed date is checked too, because a return that is ready but not filed still
  // belongs on this list.
  for (const char* part : {"State of Varevava 2025 Status of Corporate Returns",
                           "(Listing of Clients Without Filed Return nor Extension Requested)", "Business Name",
                           "Dept ID", "Cedar Waiting Co", "D300", "Dogwood Ready Co", "02/20/2025"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  // These three were read into the grid as well, so their absence here comes from the print
  // choice.
  for (const char* absent : {"Alder Filed Co", "Birch Extended Co", "Elm Both Co"}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
  }
}

}  // namespace
}  // namespace varno::e2e
