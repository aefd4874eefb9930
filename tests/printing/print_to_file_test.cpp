// The PDF file of a print as the user meets it: the name the printer dialog proposes and the name
// the user gives it, the replace question (Yes replaces, No goes back to the dialog), a job that
// prints nothing and says why, the copies box's bound and arrows, and a file that cannot be written
// (a read-only folder, a full disk) reported as "Print Error", in a batch's report too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "platform/print/pdftarget.h"
#include "platform/ui/buttons.h"
#include "platform/ui/scrollbars.h"
#include "platform/ui/textbox.h"
#include "printing/job_runner.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/print_status.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"
#include "support/temp_folder.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace fs = std::filesystem;
namespace pp = platform::print;
using platform::ui::vbChecked;
using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

// A PDF target whose file fails as the folder or the disk would make it fail: the temporary file
// cannot be created (a read-only folder), a write finds no room (a full disk) or the written file
// cannot be made durable (a failing disk); or the disk is slow to make it durable.
class FaultyPdfTarget : public pp::PdfTarget {
 public:
  enum class Fault { ReadOnlyFolder, FullDisk, FailingFlush, SlowFlush };
  FaultyPdfTarget(Fault fault, const fs::path& file) : pp::PdfTarget(pp::VirtualPrinter{}, file), fault_(fault) {}

 protected:
  int CreateTemporaryFile(std::string& pattern) override {
    if (fault_ == Fault::ReadOnlyFolder) {
      errno = EROFS;
      return -1;
    }
    return pp::PdfTarget::CreateTemporaryFile(pattern);
  }
  ssize_t WriteToFile(int fd, const char* bytes, size_t size) override {
    if (fault_ == Fault::FullDisk) {
      errno = ENOSPC;
      return -1;
    }
    return pp::PdfTarget::WriteToFile(fd, bytes, size);
  }
  int SyncFile(int fd) override {
    if (fault_ == Fault::FailingFlush) {
      errno = EIO;
      return -1;
    }
    if (fault_ == Fault::SlowFlush) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return pp::PdfTarget::SyncFile(fd);
  }

 private:
  Fault fault_;
};

class PrintToFileTest : public ::testing::Test {
 public:
  void SetUp() override {
    t.Start();
    corporate::frmPage1::Of(p()).txtNameOfBusiness.SetText("ACME Tools");
    corporate::frmPage1::Of(p()).txtDepartmentIDNumber.SetText("D07654321");
    p().MainWindow().mnuPrint.UserClick();
  }
  void TearDown() override {
    for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << "unexpected box: " << box;
  }

  Taborn& p() { return t.program(); }
  frmVARNO& dialog() { return frmVARNO::Of(p()); }

  std::vector<std::string> Pdfs() const {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(folder.Path())) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
  }
  // The file names the printer dialogs shown so far proposed.
  std::vector<std::string> ProposedNames() {
    std::vector<std::string> names;
    for (const auto& box : t.dialogs().Boxes()) {
      if (box.kind == platform::ui::BoxKind::Printer) names.push_back(box.state.FileName);
    }
    return names;
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
  }
  std::string Bytes(const std::string& name) const { return testsupport::ReadBytes((folder.Path() / name).string()); }
  // The print dialog's Print with the printer dialog answered with the folder, and the end of the
  // job's message.
  void Print() {
    t.dialogs().AnswerPrinter(folder.Str());
    t.dialogs().AnswerMsgBox(vbOK);
    dialog().cmdPrint.UserClick();
  }

  testing::TestProgram t;
  testing::TempFolder folder;
};

TEST_F(PrintToFileTest, TheDialogProposesTheReturnsNameAndWhatASelectionHolds) {
  struct Case {
    const char* what;
    void (*choose)(PrintToFileTest& test);
    std::string proposed;
  };
  const Case cases[] = {
      {"all pages, a new return", [](PrintToFileTest&) {}, "ACME Tools.pdf"},
      {"all pages of a saved return",
       [](PrintToFileTest& test) { test.p().Return().CurrentReturnPath = "/returns/client 7.C25"; }, "client 7.pdf"},
      {"one selected page",
       [](PrintToFileTest& test) {
         test.dialog().OptPrintSelectedPages.UserClick();
         test.dialog().ChkPrintPage7.UserClick();
       },
       "ACME Tools - page 7.pdf"},
      {"selected pages and notes",
       [](PrintToFileTest& test) {
         test.dialog().OptPrintSelectedPages.UserClick();
         test.dialog().ChkPrintPage2.UserClick();
         test.dialog().chkPrintGeneralNotes.UserClick();
       },
       "ACME Tools - page 2, prep notes.pdf"},
      {"the current page",
       [](PrintToFileTest& test) {
         test.p().Windows().Window("frmPage2").Show();
         test.dialog().OptPrintCurrentPage.UserClick();
       },
       "ACME Tools - page 2.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p().Return().CurrentReturnPath.clear();
    dialog().OptPrintAllPages.UserClick();
    c.choose(*this);
    EXPECT_EQ(ProposedPdfName(p()), c.proposed);
    t.dialogs().CancelPrinter();
    dialog().cmdPrint.UserClick();
    EXPECT_EQ(ProposedNames().back(), c.proposed);
  }
  EXPECT_TRUE(Pdfs().empty());
}

// The name given in the printer dialog, as a desktop file dialog takes it: its folder part dropped,
// ".pdf" added, a name of dots only naming no file; the folder shown resolved; every name the
// folder takes written, and a longer one refused in the job's "Print Error" box before anything is
// drawn, the dialog then shown again.
TEST_F(PrintToFileTest, TheNameTheUserGivesIsTheFilesName) {
  const long longest = ::pathconf(folder.Path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 8);
  const std::string longestStem(static_cast<size_t>(longest) - 4, 'n');
  const auto pdfName = [](const std::string& given) { return given.ends_with(".pdf") ? given : given + ".pdf"; };
  struct Case {
    std::string folder;  // below the test's folder
    std::string given;
    std::string written;  // empty: refused, and "Second try" given in the dialog shown again
  };
  const Case cases[] = {
      {"", "Year end", "Year end.pdf"},
      {"", "for the bank.PDF", "for the bank.pdf"},
      {"", "../elsewhere/copy.pdf", "copy.pdf"},
      {"", " . ", "ACME Tools.pdf"},
      {"", "..pdf", "..pdf"},
      {"", ".pdf", ".pdf"},
      {"", "sub/..", "ACME Tools.pdf"},
      {"sub/..", "in the folder", "in the folder.pdf"},
      {"sub/../.", "..", "ACME Tools.pdf"},
      {"", longestStem, longestStem + ".pdf"},
      {"", longestStem + ".pdf", longestStem + ".pdf"},
      {"", longestStem + "n", ""},
      {"", std::string(300, 'm') + ".pdf", ""},
  };
  fs::create_directory(folder.Path() / "sub");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given.substr(0, 20) + " in " + c.folder);
    const std::string given = (folder.Path() / c.folder).string();
    const int boxesBefore = t.dialogs().BoxCount();
    t.dialogs().AnswerPrinterFile(given, c.given);
    if (c.written.empty()) {
      t.dialogs().AnswerMsgBox(vbOK);  // the "Print Error"
      t.dialogs().AnswerPrinterFile(given, "Second try");
    }
    t.dialogs().AnswerMsgBox(vbOK);
    dialog().cmdPrint.UserClick();
    const std::string written = c.written.empty() ? "Second try.pdf" : c.written;
    const fs::path file = folder.Path() / written;
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(t.dialogs().LastBox().prompt.rfind(
                  std::string("The pages were printed to ").append(file.string()).append("\r\n"), 0),
              0u)
        << t.dialogs().LastBox().prompt;
    std::string remembered;
    p().ReadIniValue("PELVAR" + YearText(), "PRINT FOLDER", remembered);
    EXPECT_EQ(remembered, folder.Str());  // resolved, as the messages show it
    EXPECT_EQ(t.dialogs().BoxCount() - boxesBefore, c.written.empty() ? 4 : 2);
    if (c.written.empty()) {
      const auto& error = t.dialogs().Boxes()[static_cast<size_t>(boxesBefore) + 1];
      const std::string refused = (folder.Path() / pdfName(c.given)).string();
      EXPECT_EQ(error.title, "Print Error");
      const std::string expected = std::string("Error 52\nBad file name or number: ")
                                       .append(refused)
                                       .append(" (File name too long)\n\nThe error occurred while printing to ")
                                       .append(refused)
                                       .append(".");
      EXPECT_EQ(error.prompt, expected);
      EXPECT_EQ(t.dialogs().Boxes()[static_cast<size_t>(boxesBefore) + 2].state.FileName, pdfName(c.given));
    }
    fs::remove(file);
  }
  EXPECT_EQ(Pdfs(), std::vector<std::string>{"sub"});
}

TEST_F(PrintToFileTest, AnExistingFileIsReplacedOnYesAndNoGoesBackToTheDialog) {
  WriteFile("ACME Tools.pdf", "earlier");
  // No: the dialog again, with the name the user gave it last; a new name is written.
  t.dialogs().AnswerPrinterFile(folder.Str(), "ACME Tools");
  t.dialogs().AnswerMsgBox(vbNo);
  t.dialogs().AnswerPrinterFile(folder.Str(), "ACME Tools second");
  t.dialogs().AnswerMsgBox(vbOK);
  dialog().cmdPrint.UserClick();
  const std::string question =
      (folder.Path() / "ACME Tools.pdf").string() + " already exists.\r\nDo you want to replace it?";
  EXPECT_EQ(ProposedNames(), (std::vector<std::string>{"ACME Tools.pdf", "ACME Tools.pdf"}));
  EXPECT_EQ(Bytes("ACME Tools.pdf"), "earlier");
  EXPECT_EQ(Pdfs(), (std::vector<std::string>{"ACME Tools second.pdf", "ACME Tools.pdf"}));
  EXPECT_EQ(Bytes("ACME Tools second.pdf").rfind("%PDF", 0), 0u);

  // Yes: the file is replaced.
  t.dialogs().AnswerPrinter(folder.Str());
  t.dialogs().AnswerMsgBox(vbYes);
  t.dialogs().AnswerMsgBox(vbOK);
  dialog().cmdPrint.UserClick();
  EXPECT_EQ(Bytes("ACME Tools.pdf").rfind("%PDF", 0), 0u);
  EXPECT_EQ(Pdfs().size(), 2u);
  int questions = 0;
  for (const auto& box : t.dialogs().Boxes()) questions += box.prompt == question ? 1 : 0;
  EXPECT_EQ(questions, 2);
}

// What a job cannot print it says before the printer dialog asks for a file, as a desktop program
// does; only pages that turn out blank while printing are said after it.
TEST_F(PrintToFileTest, AJobThatPrintsNothingSaysWhyAndWritesNoFile) {
  enum class Choice { AllPages, NoBox, NoPageBehindTheWindow, BlankNote };
  struct Case {
    const char* what;
    std::string copies;
    Choice choice;
    std::string message;
    bool asksForPrinter;
  };
  const std::string nothingChosen = "Nothing was printed: the pages chosen hold nothing to print.";
  const Case cases[] = {
      {"no copies", "0", Choice::AllPages, "Nothing was printed: the number of copies is less than 1.", false},
      {"no number", "many", Choice::AllPages, "Nothing was printed: the number of copies is less than 1.", false},
      {"too many copies", "1000", Choice::AllPages, "Nothing was printed: at most 999 copies can be printed at a time.",
       false},
      {"a number beyond any count", "99999999999999999999999", Choice::AllPages,
       "Nothing was printed: at most 999 copies can be printed at a time.", false},
      {"no page chosen", "1", Choice::NoBox, nothingChosen, false},
      {"a current page that prints nothing", "1", Choice::NoPageBehindTheWindow, nothingChosen, false},
      {"a blank note chosen", "1", Choice::BlankNote, nothingChosen, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialog().OptPrintAllPages.UserClick();
    if (c.choice == Choice::NoBox || c.choice == Choice::BlankNote) dialog().OptPrintSelectedPages.UserClick();
    if (c.choice == Choice::BlankNote) dialog().ChkSchedule5Doc.UserClick();
    if (c.choice == Choice::NoPageBehindTheWindow) {
      p().Windows().Window("frmPage6").Show();  // its Tag "page6" names no item
      dialog().OptPrintCurrentPage.UserClick();
    }
    dialog().TxtCopies.SetText(c.copies);
    const int boxesBefore = t.dialogs().BoxCount();
    if (c.asksForPrinter) t.dialogs().AnswerPrinter(folder.Str());
    t.dialogs().AnswerMsgBox(vbOK);
    dialog().cmdPrint.UserClick();
    EXPECT_EQ(t.dialogs().LastBox().prompt, c.message);
    EXPECT_EQ(t.dialogs().LastBox().title, "Print VARNO");
    EXPECT_EQ(t.dialogs().BoxCount() - boxesBefore, c.asksForPrinter ? 2 : 1);
    EXPECT_TRUE(Pdfs().empty());
    EXPECT_FALSE(p().Windows().IsWindowLoaded("frmPrintMsg"));
  }
}

// All pages leave pages 4 to 8 (and the support documents) out while Section IV A is not "Yes", as
// the form's rule says; the log of each copy says what was left out and why, and the end of the job
// says it once, as the first copy found the dialog (the first copy's end unchecks "Support Doc",
// whose items it did not reach).
TEST_F(PrintToFileTest, AllPagesSayWhatTheyLeaveOutWhileSectionIVAIsNotYes) {
  struct Case {
    std::string sectionIVA;
    bool supportDoc;
    std::string leftOut;  // empty: nothing left out
  };
  const Case cases[] = {
      {"", false, "Pages 4 to 8 NOT printed (Section IV A unanswered)"},
      {"No", true, "Pages 4 to 8 and the support documents NOT printed (Section IV A answered No)"},
      {"Yes", true, ""},
  };
  auto& sectionIVA = p().Windows().WindowAs<corporate::frmPage2>("frmPage2").cboSectionIVA20000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sectionIVA);
    sectionIVA.SetText(c.sectionIVA);
    dialog().OptPrintAllPages.UserClick();
    if (c.supportDoc) dialog().chkIncludeSupportDoc.UserClick();
    dialog().TxtCopies.SetText("2");
    std::string log;
    frmPrintMsg::Of(p()).Unload.connect([&](bool&) { log = frmPrintMsg::Of(p()).RichTextBox1.Text(); });
    Print();
    const std::string file = (folder.Path() / "ACME Tools.pdf").string();
    const std::string end = t.dialogs().LastBox().prompt;
    if (c.leftOut.empty()) {
      EXPECT_EQ(end, "The pages were printed to " + file);
      EXPECT_EQ(log.find("NOT printed (Section IV A"), std::string::npos) << log;
      EXPECT_NE(log.find("Printing Page 8\r\n"), std::string::npos) << log;
    } else {
      EXPECT_EQ(end, "The pages were printed to " + file + "\r\n\r\n" + c.leftOut);
      const std::string said = "Printing Page 3\r\n" + c.leftOut + "\r\n";
      const size_t first = log.find(said);
      ASSERT_NE(first, std::string::npos) << log;
      EXPECT_NE(log.find("Printing Page 3\r\nPages 4 to 8 NOT printed (Section IV A", first + 1), std::string::npos)
          << log;  // the second copy's
      EXPECT_EQ(log.find("Printing Page 4"), std::string::npos) << log;
    }
    fs::remove(file);
  }
}

TEST_F(PrintToFileTest, TheCopiesArrowsStepTheBoxBetweenOneAndTheMostCopies) {
  struct Case {
    std::string before;
    bool up;
    std::string after;
  };
  platform::ui::UpDown& arrows = dialog().UpDown1;
  EXPECT_TRUE(arrows.Visible());
  EXPECT_EQ(arrows.Max(), kMaxCopies);
  for (const Case& c : {Case{"1", true, "2"}, Case{"5", true, "6"}, Case{"1", false, "1"}, Case{"7 copies", false, "6"},
                        Case{"999", true, "999"}, Case{"1000", false, "999"}, Case{"", true, "1"}}) {
    dialog().TxtCopies.SetText(c.before);
    c.up ? arrows.UserUp() : arrows.UserDown();
    EXPECT_EQ(dialog().TxtCopies.Text(), c.after) << c.before << (c.up ? " up" : " down");
  }
}

TEST_F(PrintToFileTest, CopiesAreReadWithoutOverflow) {
  struct Case {
    std::string text;
    int copies;
  };
  for (const Case& c : {Case{"3", 3}, Case{" 12 copies", 12}, Case{"999", 999}, Case{"1000", kMaxCopies + 1},
                        Case{"4294967297", kMaxCopies + 1}, Case{"x1", 0}, Case{"", 0}}) {
    EXPECT_EQ(CopiesOf(c.text), c.copies) << c.text;
  }
  for (double value : {0.5, 1.0, 2.9, 1e12, 1e300}) {
    EXPECT_EQ(CopiesOf(value), value < 1 ? 0 : value > kMaxCopies ? kMaxCopies + 1 : static_cast<int>(value)) << value;
  }
}

struct FaultCase {
  const char* what;
  FaultyPdfTarget::Fault fault;
  const char* systemText;
};
const FaultCase kFaults[] = {
    {"a read-only folder", FaultyPdfTarget::Fault::ReadOnlyFolder, "Read-only file system"},
    {"a full disk", FaultyPdfTarget::Fault::FullDisk, "No space left on device"},
    {"a failing disk", FaultyPdfTarget::Fault::FailingFlush, "Input/output error"},
};

TEST_F(PrintToFileTest, AFileThatCannotBeWrittenIsReportedAsAPrintError) {
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.what);
    dialog().MakePdfTarget = [&](const fs::path& file) { return std::make_unique<FaultyPdfTarget>(c.fault, file); };
    t.dialogs().AnswerPrinter(folder.Str());
    t.dialogs().AnswerMsgBox(vbOK);  // the "Print Error"; no "printed to" follows
    const int boxesBefore = t.dialogs().BoxCount();
    dialog().cmdPrint.UserClick();
    EXPECT_EQ(t.dialogs().BoxCount() - boxesBefore, 2);  // the printer dialog and the error
    const auto& error = t.dialogs().LastBox();
    EXPECT_EQ(error.title, "Print Error");
    EXPECT_EQ(error.prompt.rfind("Error ", 0), 0u) << error.prompt;
    EXPECT_NE(error.prompt.find(c.systemText), std::string::npos) << error.prompt;
    const std::string file = (folder.Path() / "ACME Tools.pdf").string();
    EXPECT_NE(error.prompt.find("\n\nThe error occurred while printing to " + file + "."), std::string::npos)
        << error.prompt;
    EXPECT_TRUE(Pdfs().empty());  // neither the file nor its temporary file is left
    EXPECT_FALSE(p().Windows().IsWindowLoaded("frmPrintMsg"));
  }
}

TEST_F(PrintToFileTest, ABatchReportsAFileThatCannotBeWrittenWithTheReason) {
  testing::TempFolder returns;
  const std::string file = (returns.Path() / "client.C25").string();
  ASSERT_TRUE(p().SaveReturn(file));
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.what);
    p().Return().BatchPrintActive = true;
    dialog().BatchFiles = {file};
    dialog().MakePdfTarget = [&](const fs::path& pdf) { return std::make_unique<FaultyPdfTarget>(c.fault, pdf); };
    t.dialogs().AnswerPrinter(folder.Str());
    t.dialogs().AnswerMsgBox(vbOK);  // the "Print Error"
    t.dialogs().AnswerMsgBox(vbOK);  // the batch's report
    dialog().cmdPrint.UserClick();
    const std::string report = t.dialogs().LastBox().prompt;
    EXPECT_EQ(report.rfind("Batch Print: 0 of 1 returns printed.\r\n\r\nNot done:\r\n" + file + " -- Error ", 0), 0u)
        << report;
    EXPECT_NE(report.find(c.systemText), std::string::npos) << report;
    EXPECT_NE(report.find("The error occurred while printing to " + (folder.Path() / "client.pdf").string()),
              std::string::npos)
        << report;
    EXPECT_TRUE(Pdfs().empty());
  }
}

// A batch puts each return's PDF in place while it prints the next returns: a return whose file
// fails is reported once as the job reports it and is not done, and the returns before and after it
// are printed.
TEST_F(PrintToFileTest, ABatchGoesOnPastAReturnWhoseFileCannotBeWritten) {
  testing::TempFolder returns;
  std::vector<std::string> files;
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
    files.push_back((returns.Path() / (std::string(name) + ".C25")).string());
    ASSERT_TRUE(p().SaveReturn(files.back()));
  }
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(folder.Path())) fs::remove(e.path());
    p().Return().BatchPrintActive = true;
    dialog().BatchFiles = files;
    dialog().MakePdfTarget = [&](const fs::path& pdf) -> std::unique_ptr<pp::PdfTarget> {
      if (pdf.filename() == "b.pdf") return std::make_unique<FaultyPdfTarget>(c.fault, pdf);
      return std::make_unique<pp::PdfTarget>(pp::VirtualPrinter{}, pdf);
    };
    t.dialogs().AnswerPrinter(folder.Str());
    t.dialogs().AnswerMsgBox(vbOK);  // the "Print Error"
    t.dialogs().AnswerMsgBox(vbOK);  // the batch's report
    const int boxesBefore = t.dialogs().BoxCount();
    dialog().cmdPrint.UserClick();
    EXPECT_EQ(t.dialogs().BoxCount() - boxesBefore, 3);  // the printer dialog, the error, the report
    const auto& error = t.dialogs().Boxes()[t.dialogs().BoxCount() - 2];
    EXPECT_EQ(error.title, "Print Error");
    const std::string b = (folder.Path() / "b.pdf").string();
    EXPECT_NE(error.prompt.find(c.systemText), std::string::npos) << error.prompt;
    EXPECT_NE(error.prompt.find("\n\nThe error occurred while printing to " + b + "."), std::string::npos)
        << error.prompt;
    std::string done;
    for (const char* name : {"a", "c", "d", "e", "f"}) {
      done += "\r\n" + (returns.Path() / (std::string(name) + ".C25")).string() + " -- " +
              (folder.Path() / (std::string(name) + ".pdf")).string();
    }
    const std::string report = t.dialogs().LastBox().prompt;
    EXPECT_EQ(report.rfind("Batch Print: 5 of 6 returns printed.\r\n\r\nDone:" + done + "\r\n\r\nNot done:\r\n" +
                               files[1] + " -- Error ",
                           0),
              0u)
        << report;
    EXPECT_NE(report.find(c.systemText), std::string::npos) << report;
    EXPECT_EQ(Pdfs(), (std::vector<std::string>{"a.pdf", "c.pdf", "d.pdf", "e.pdf", "f.pdf"}));
  }
}

// Two returns of one name in a batch: the second finds the first one's PDF in place, as when it was
// written before, even when the disk is slow to put it there, and asks whether to replace it; No
// gives it the next numbered name.
TEST_F(PrintToFileTest, ABatchsSecondReturnOfOneNameFindsTheFirstOnesPdf) {
  testing::TempFolder north, south;
  const std::string first = (north.Path() / "client.C25").string();
  const std::string second = (south.Path() / "client.C25").string();
  ASSERT_TRUE(p().SaveReturn(first));
  ASSERT_TRUE(p().SaveReturn(second));
  p().Return().BatchPrintActive = true;
  dialog().BatchFiles = {first, second};
  dialog().MakePdfTarget = [](const fs::path& pdf) {
    return std::make_unique<FaultyPdfTarget>(FaultyPdfTarget::Fault::SlowFlush, pdf);
  };
  t.dialogs().AnswerPrinter(folder.Str());
  t.dialogs().AnswerMsgBox(vbNo);  // "... already exists. Do you want to replace it?"
  t.dialogs().AnswerMsgBox(vbOK);  // the batch's report
  dialog().cmdPrint.UserClick();
  const std::string pdf = (folder.Path() / "client.pdf").string();
  EXPECT_EQ(t.dialogs().Boxes()[t.dialogs().BoxCount() - 2].prompt,
            pdf + " already exists.\r\nDo you want to replace it?");
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Batch Print: 2 of 2 returns printed.\r\n\r\nDone:\r\n" + first + " -- " +
                                              pdf + "\r\n" + second + " -- " +
                                              (folder.Path() / "client (2).pdf").string());
  EXPECT_EQ(Pdfs(), (std::vector<std::string>{"client (2).pdf", "client.pdf"}));
}

}  // namespace
}  // namespace varno::printing
