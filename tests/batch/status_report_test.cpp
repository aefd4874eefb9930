// The status-of-returns report as a user drives it: Reports > Status of Returns on a folder, the
// grid of names, IDs and dates, the scope and status choices, and the printed list with its
// headings, its millimetre layout, its continuation pages, copies and Cancel.
#include "batch/status_report.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/frmReturnsCompleted.h"
#include "batch/frmStatusOfReturns.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/return_notes.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/noting_dialogs.h"
#include "printing/print_status.h"
#include "shell/default_directories.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"
#include "support/pdf_tools.h"
#include "support/program_test.h"
#include "support/test_cupsd.h"

// AddressSanitizer counts the heap itself (malloc's counts stay empty under it).
#if defined(__SANITIZE_ADDRESS__)
#define VARNO_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNO_TEST_ASAN 1
#endif
#endif
#ifdef VARNO_TEST_ASAN
// The sanitizer runtime's own count (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace varno::batch {
namespace {

namespace fs = std::filesystem;
namespace pp = platform::print;
using platform::ui::vbOK;
using platform::ui::vbYes;
using testing::RunTool;

constexpr const char* kDate = "03/15/2025";
constexpr const char* kNoDate = "";

// ---- The choices on their own ----

struct ChoiceCase {
  StatusChoice choice;
  const char* heading;
  // Which of the rows below the choice lists ("1" listed), in their order.
  const char* listed;
};

// Rows: every combination of the three dates, then dates that are no dates (an empty box, only the
// mask's prompts, a day the month lacks), then a row without a business name.
const std::vector<ReturnStatus> kRows = {
    {"None", "1", kNoDate, kNoDate, kNoDate},
    {"Ext", "2", kNoDate, kNoDate, kDate},
    {"Filed", "3", kNoDate, kDate, kNoDate},
    {"FiledExt", "4", kNoDate, kDate, kDate},
    {"Done", "5", kDate, kNoDate, kNoDate},
    {"DoneExt", "6", kDate, kNoDate, kDate},
    {"DoneFiled", "7", kDate, kDate, kNoDate},
    {"All3", "8", kDate, kDate, kDate},
    {"Prompts", "9", "__/__/____", "__/__/____", "  /  /    "},
    {"BadDay", "10", "02/30/2025", "00/00/0000", "02/29/2025"},
    {"", "11", kDate, kDate, kDate},
};

const ChoiceCase kChoiceCases[] = {
    {StatusChoice::None, "(Listing of All Clients)",
     "1111111111"
     "0"},
    {StatusChoice::Completed, "(Listing of Clients With Completed Returns)",
     "0000111100"
     "0"},
    {StatusChoice::NotCompleted, "(Listing of Clients Without Completed Returns)",
     "1111000011"
     "0"},
    {StatusChoice::Filed, "(Listing of Clients With Filed Returns)",
     "0011001100"
     "0"},
    {StatusChoice::ExtensionRequested, "(Listing of Clients With Extension Requested)",
     "0101010100"
     "0"},
    {StatusChoice::NoExtension, "(Listing of Clients Without Extension Requested)",
     "1010101011"
     "0"},
    {StatusChoice::NotFiledNoExtension, "(Listing of Clients Without Filed Return nor Extension Requested)",
     "1000100011"
     "0"},
};

TEST(StatusChoices, EachChoiceHasItsHeadingAndItsRowTest) {
  for (const ChoiceCase& c : kChoiceCases) {
    EXPECT_EQ(HeadingOf(c.choice), c.heading);
    std::string listed;
    for (const ReturnStatus& row : kRows) listed += IsListed(row, c.choice, false) ? '1' : '0';
    EXPECT_EQ(listed, c.listed) << c.heading;
    // "All" lists every return with a name, whatever the choice.
    std::string all;
    for (const ReturnStatus& row : kRows) all += IsListed(row, c.choice, true) ? '1' : '0';
    EXPECT_EQ(all,
              "1111111111"
              "0")
        << c.heading;
  }
}

TEST(StatusChoices, FlagsCountOnlyRealDatesAsPresent) {
  EXPECT_EQ(StatusFlags(kRows[0]), "000");
  EXPECT_EQ(StatusFlags(kRows[3]), "011");
  EXPECT_EQ(StatusFlags(kRows[5]), "101");
  EXPECT_EQ(StatusFlags(kRows[8]), "000");
  EXPECT_EQ(StatusFlags(kRows[9]), "000");
  EXPECT_EQ(StatusTitle(false), "State of Varevava 2025 Status of Corporate Returns");
  EXPECT_EQ(StatusTitle(true), "State of Varevava 2025 Status of Corporate Returns (Continued)");
}

// ---- The windows ----

// A recording printer that keeps the "Printing Status" log as it stood at the end of each copy,
// and can act as the user while it draws.
class WatchedTarget : public pp::RecordingTarget {
 public:
  WatchedTarget(Program& p, pp::VirtualPrinter printer = {}) : pp::RecordingTarget(std::move(printer)), program(p) {}
  Program& program;
  std::vector<std::string> logs;
  std::function<void(const pp::DrawOp&)> onDraw;

 protected:
  void OnDraw(const pp::DrawOp& op) override {
    pp::RecordingTarget::OnDraw(op);
    if (onDraw) onDraw(op);
  }
  void OnEndDoc() override {
    pp::RecordingTarget::OnEndDoc();
    logs.push_back(printing::frmPrintMsg::Of(program).RichTextBox1.Text());
  }
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

class StatusReportTest : public testing::ProgramTest {
 protected:
  StatusReportTest() : testing::ProgramTest(testing::LeftoverAnswers::kAllowed) {}

  Taborn& p() { return t.program(); }
  corporate::frmPage1& page1() { return corporate::frmPage1::Of(p()); }
  corporate::frmNoteGeneral& notes() { return p().Windows().WindowAs<corporate::frmNoteGeneral>("frmNoteGeneral"); }

  // Saves a return with the status's values as `file` in the folder and clears it again.
  void Save(const std::string& file, const ReturnStatus& s) {
    page1().txtNameOfBusiness.SetText(s.name);
    page1().txtDepartmentIDNumber.SetText(s.departmentId);
    notes().mskDateReturnCompleted.SetText(s.completed);
    notes().mskDateReturnFiled.SetText(s.filed);
    notes().mskDateOfExtensionRequest.SetText(s.extensionRequested);
    ASSERT_TRUE(p().SaveReturn((folder.Path() / file).string()));
    p().ClearReturn(false);
  }

  // `count` completed returns made from one saved file: "Client 0001" with ID "D0001", ..., in
  // files "r0001.C25" on.
  void SaveMany(int count) {
    Save("template.tmp", {"NAMEMARK", "IDMARK", kDate, kNoDate, kNoDate});
    const std::string bytes = ReadBytes(folder.Path() / "template.tmp");
    fs::remove(folder.Path() / "template.tmp");
    for (int i = 1; i <= count; ++i) {
      char number[12];
      std::snprintf(number, sizeof number, "%04d", i);
      std::string file = Replaced(bytes, "NAMEMARK", std::string("Client ") + number);
      file = Replaced(file, "IDMARK", std::string("D") + number);
      WriteBytes(folder.Path() / (std::string("r") + number + ".C25"), file);
    }
  }

  // Reports > Status of Returns on the folder, then "Continue =>".
  frmStatusOfReturns& OpenReport() {
    p().DefaultDirectories().txtThisYear.SetText(folder.Str());
    p().MainWindow().mnuStatusOfReturns.UserClick();
    frmReturnsCompleted::Of(p()).Command1.UserClick();
    return frmStatusOfReturns::Of(p());
  }

  bool Print(frmStatusOfReturns& report, pp::RecordingTarget& target) {
    return report.PrintReport([&](int) { return frmStatusOfReturns::CopyTarget{&target, ""}; });
  }

  // The names printed in the first column, in order.
  static std::vector<std::string> PrintedNames(const pp::RecordingTarget& target) {
    std::vector<std::string> names;
    for (const pp::DrawOp* op : target.TextOps()) {
      if (!op->font.bold && std::abs(op->x - 5) < 1e-6) names.push_back(op->text);
    }
    return names;
  }

  testing::TempFolder folder;
};

TEST_F(StatusReportTest, TheReportReadsEveryReturnOfTheFolderIntoItsGrid) {
  Save("b.C25", {"Beta Co", "D2", kDate, kNoDate, kDate});
  Save("a.C25", {"Alpha Inc", "D1", kNoDate, kDate, kNoDate});
  Save("c.C24x", {"Not Listed", "D3", kDate, kDate, kDate});
  // The picker shows this year's files of the default folder; Continue reads them in its order.
  p().DefaultDirectories().txtThisYear.SetText(folder.Str());
  p().MainWindow().mnuStatusOfReturns.UserClick();
  frmReturnsCompleted& picker = frmReturnsCompleted::Of(p());
  EXPECT_EQ(picker.Caption(), "Completed Returns Folder");
  EXPECT_EQ(picker.flsFileList.Pattern(), "*.C25");
  ASSERT_EQ(picker.flsFileList.ListCount(), 2);
  picker.Command1.UserClick();

  frmStatusOfReturns& report = frmStatusOfReturns::Of(p());
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmReturnsCompleted"));
  EXPECT_TRUE(report.Visible());
  const platform::ui::Grid& grid = report.grdStatusofReturns;
  EXPECT_EQ(grid.MaxRows(), 500);
  EXPECT_EQ(grid.GetText(1, 0), "Name of Business");
  EXPECT_EQ(grid.GetText(5, 0), "Date of Extension Request");
  EXPECT_EQ(grid.GetText(1, 1), "Alpha Inc");
  EXPECT_EQ(grid.GetText(2, 1), "D1");
  EXPECT_EQ(grid.GetText(4, 1), kDate);
  EXPECT_EQ(grid.GetText(1, 2), "Beta Co");
  EXPECT_EQ(grid.GetText(3, 2), kDate);
  EXPECT_EQ(grid.GetText(5, 2), kDate);
  EXPECT_EQ(grid.GetText(1, 3), "");
  // The main window holds a new, empty return; the last file read is the newest recent file.
  EXPECT_EQ(p().MainWindow().Caption(), "2025 Varevava Business Personal Property Tax");
  EXPECT_TRUE(p().Return().CurrentReturnPath.empty());
  EXPECT_EQ(page1().txtNameOfBusiness.Text(), "");
  EXPECT_FALSE(p().Return().BatchImportActive);
  std::string recent;
  p().ReadIniPath("FILESOPENED" + YearText(), "FILE1", recent);
  EXPECT_EQ(fs::path(recent), folder.Path() / "b.C25");

  // A new report reads the folder again.
  Save("d.C25", {"Delta", "D4", kNoDate, kNoDate, kNoDate});
  EXPECT_EQ(OpenReport().grdStatusofReturns.GetText(1, 3), "Delta");
}

TEST_F(StatusReportTest, ChangingTheDriveListsItsReturnFiles) {
  Save("a.C25", {"Alpha Inc", "D1", kDate, kNoDate, kNoDate});
  const char* home = std::getenv("HOME");
  const std::string oldHome = home == nullptr ? "" : home;
  ::setenv("HOME", folder.Str().c_str(), 1);
  p().MainWindow().mnuStatusOfReturns.UserClick();
  frmReturnsCompleted& picker = frmReturnsCompleted::Of(p());
  ::setenv("HOME", oldHome.c_str(), 1);
  picker.flsFileList.SetPattern("*.*");
  int entry = 0;
  while (entry < picker.drvDriveList.ListCount() && picker.drvDriveList.List(entry) != folder.Str()) ++entry;
  ASSERT_LT(entry, picker.drvDriveList.ListCount());
  picker.drvDriveList.UserPick(entry);
  EXPECT_EQ(picker.dirDirectory.Path(), folder.Str());
  EXPECT_EQ(picker.flsFileList.Path(), folder.Str());
  EXPECT_EQ(picker.flsFileList.Pattern(), "*.C25");
  ASSERT_EQ(picker.flsFileList.ListCount(), 1);
  EXPECT_EQ(picker.ListedFiles(), std::vector<std::string>{(folder.Path() / "a.C25").string()});
}

TEST_F(StatusReportTest, PickerCancelReadsNothingAndAnEmptyFolderLeavesTheReturnAlone) {
  page1().txtNameOfBusiness.SetText("Open Return");
  const std::string caption = p().MainWindow().Caption();
  p().DefaultDirectories().txtThisYear.SetText(folder.Str());
  p().MainWindow().mnuStatusOfReturns.UserClick();
  frmReturnsCompleted::Of(p()).Command2.UserClick();
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmReturnsCompleted"));
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmStatusOfReturns"));

  frmStatusOfReturns& report = OpenReport();
  EXPECT_EQ(report.grdStatusofReturns.GetText(1, 1), "");
  EXPECT_EQ(page1().txtNameOfBusiness.Text(), "Open Return");
  EXPECT_EQ(p().MainWindow().Caption(), caption);
}

TEST_F(StatusReportTest, AChangedReturnIsOfferedForSavingOnceAndADamagedFileIsSkipped) {
  Save("a.C25", {"Alpha Inc", "D1", kDate, kNoDate, kNoDate});
  WriteBytes(folder.Path() / "b.C25", "\"NO RETURN\"\r\n");
  Save("c.C25", {"Gamma", "D3", kNoDate, kNoDate, kNoDate});
  page1().txtNameOfBusiness.SetText("Unsaved Work");
  t.dialogs().AnswerMsgBox(platform::ui::vbNo);  // the save question, before the first file
  t.dialogs().AnswerMsgBox(vbOK);                // the damaged file's report
  frmStatusOfReturns& report = OpenReport();
  ASSERT_GE(t.dialogs().BoxCount(), 2);
  EXPECT_NE(t.dialogs().Boxes()[0].prompt.find("Do you wish to Save"), std::string::npos);
  EXPECT_NE(t.dialogs().Boxes()[1].prompt.find("Unrecognizable File Format"), std::string::npos);
  EXPECT_EQ(report.grdStatusofReturns.GetText(1, 1), "Alpha Inc");
  EXPECT_EQ(report.grdStatusofReturns.GetText(1, 2), "Gamma");
  EXPECT_EQ(report.grdStatusofReturns.GetText(1, 3), "");
}

TEST_F(StatusReportTest, CancelAtTheSaveQuestionReadsNothing) {
  Save("a.C25", {"Alpha Inc", "D1", kDate, kNoDate, kNoDate});
  page1().txtNameOfBusiness.SetText("Unsaved Work");
  t.dialogs().AnswerMsgBox(platform::ui::vbCancel);
  frmStatusOfReturns& report = OpenReport();
  EXPECT_EQ(report.grdStatusofReturns.GetText(1, 1), "");
  EXPECT_EQ(page1().txtNameOfBusiness.Text(), "Unsaved Work");
}

TEST_F(StatusReportTest, TheScopeOptionsEnableAndClearTheStatusChoices) {
  frmStatusOfReturns& report = OpenReport();
  EXPECT_TRUE(report.OptPrintAll.Value());
  EXPECT_EQ(report.TxtCopies.Text(), "1");
  for (auto* option : report.StatusOptions()) EXPECT_FALSE(option->Enabled());
  report.OptPrintSelected.UserClick();
  for (auto* option : report.StatusOptions()) EXPECT_TRUE(option->Enabled());
  report.OptNoExt.UserClick();
  EXPECT_EQ(report.ChosenStatus(), StatusChoice::NoExtension);
  EXPECT_TRUE(report.OptPrintSelected.Value());  // the two groups are apart
  report.OptPrintAll.UserClick();
  EXPECT_FALSE(report.OptPrintSelected.Value());
  EXPECT_TRUE(report.OptPrintSelected.Enabled());
  EXPECT_EQ(report.ChosenStatus(), StatusChoice::None);
  for (auto* option : report.StatusOptions()) EXPECT_FALSE(option->Enabled());
}

TEST_F(StatusReportTest, EachChoicePrintsItsHeadingAndItsReturns) {
  for (size_t i = 0; i < kRows.size(); ++i) Save("r" + std::to_string(10 + i) + ".C25", kRows[i]);
  frmStatusOfReturns& report = OpenReport();
  const std::vector<platform::ui::OptionButton*> options = report.StatusOptions();
  for (const ChoiceCase& c : kChoiceCases) {
    report.OptPrintSelected.UserClick();
    if (c.choice != StatusChoice::None) options[static_cast<size_t>(c.choice) - 1]->UserClick();
    WatchedTarget target(p());
    ASSERT_TRUE(Print(report, target));
    EXPECT_NE(target.FindText(c.heading), nullptr) << c.heading;
    std::vector<std::string> expected;
    for (size_t r = 0; r < kRows.size(); ++r) {
      if (c.listed[r] == '1') expected.push_back(kRows[r].name);
    }
    EXPECT_EQ(PrintedNames(target), expected) << c.heading;
  }
  // "All" again lists every named return under the all-clients heading.
  report.OptPrintAll.UserClick();
  WatchedTarget target(p());
  ASSERT_TRUE(Print(report, target));
  EXPECT_NE(target.FindText("(Listing of All Clients)"), nullptr);
  EXPECT_EQ(PrintedNames(target).size(), kRows.size() - 1);
}

// A printable area of 190 by 280 mm: x = 190/203, y = 1 and the font factor is x.
pp::VirtualPrinter NarrowPrinter() {
  pp::VirtualPrinter printer;
  printer.pageHeightInches = 11.5;
  printer.offsetXInches = (8.5 * 25.4 - 190) / 2 / 25.4;
  printer.offsetYInches = (11.5 * 25.4 - 280) / 2 / 25.4;
  return printer;
}

TEST_F(StatusReportTest, TheListIsDrawnAtItsMillimetrePositions) {
  Save("a.C25", {"Alpha Inc", "D1", kDate, kNoDate, "06/01/2025"});
  frmStatusOfReturns& report = OpenReport();
  WatchedTarget target(p(), NarrowPrinter());
  ASSERT_TRUE(Print(report, target));
  const double x = 190.0 / 203, f = x;
  struct Expected {
    const char* text;
    double xMm;
    double size;
    bool bold;
  };
  const Expected kTexts[] = {
      {"State of Varevava 2025 Status of Corporate Returns", 13, 12.4, true},
      {"(Listing of All Clients)", 18, 12.4, true},
      {"Extension", 185, 8.68, true},
      {"Business Name", 5, 8.68, true},
      {"Dept ID", 125, 8.68, true},
      {"Completed", 145, 8.68, true},
      {"Date Filed", 165, 8.68, true},
      {"Requested", 185, 8.68, true},
      {"Alpha Inc", 5, 8.68, false},
      {"D1", 125, 8.68, false},
      {kDate, 145, 8.68, false},
      {"06/01/2025", 185, 8.68, false},
  };
  for (const Expected& e : kTexts) {
    const pp::DrawOp* op = target.FindText(e.text);
    ASSERT_NE(op, nullptr) << e.text;
    EXPECT_EQ(op->scaleMode, pp::vbMillimeters);
    EXPECT_NEAR(op->x, e.xMm * x, 1e-6) << e.text;
    EXPECT_NEAR(op->font.size, e.size * f, 1e-6) << e.text;
    EXPECT_EQ(op->font.bold, e.bold) << e.text;
  }
  EXPECT_NEAR(target.FindText(kTexts[0].text)->y, 8, 1e-6);
  const auto dates = target.FindAllText("Date");
  ASSERT_EQ(dates.size(), 2u);
  EXPECT_NEAR(dates[0]->x, 185 * x, 1e-6);
  EXPECT_NEAR(dates[1]->x, 145 * x, 1e-6);
  // The row stands one blank line below the last heading line, between the heading's rule and its own.
  const double line = target.FindText("Alpha Inc")->heightPt / 72 * 25.4;
  const pp::DrawOp* names = target.FindText("Business Name");
  EXPECT_NEAR(target.FindText("Alpha Inc")->y, names->y + 2 * line, 1e-6);
  const auto rules = target.OpsOfKind(pp::OpKind::Line);
  ASSERT_EQ(rules.size(), 2u);
  for (const pp::DrawOp* rule : rules) {
    EXPECT_NEAR(rule->x, 5 * x, 1e-6);
    EXPECT_NEAR(rule->x2, 200 * x, 1e-6);
    EXPECT_EQ(rule->drawWidth, 3);
    EXPECT_NEAR(rule->y, rule->y2, 1e-9);
  }
  EXPECT_NEAR(rules[0]->y, names->y + 2 * line, 1e-6);
  EXPECT_NEAR(rules[1]->y, names->y + 3 * line, 1e-6);
}

TEST_F(StatusReportTest, Row65StartsAContinuationPage) {
  SaveMany(66);
  frmStatusOfReturns& report = OpenReport();
  report.OptPrintSelected.UserClick();
  report.OptReturnCompleted.UserClick();  // every return made by SaveMany is completed
  WatchedTarget target(p());
  ASSERT_TRUE(Print(report, target));
  ASSERT_EQ(target.Pages().size(), 2u);  // 64 + 2
  EXPECT_EQ(target.EndedDocuments(), 1);
  auto namesOn = [&](int page) {
    std::vector<std::string> names;
    for (const pp::DrawOp& op : target.Pages()[static_cast<size_t>(page)].ops) {
      if (op.kind == pp::OpKind::Text && !op.font.bold && op.x == 5) names.push_back(op.text);
    }
    return names;
  };
  EXPECT_EQ(namesOn(0).size(), 64u);
  EXPECT_EQ(namesOn(0).back(), "Client 0064");
  EXPECT_EQ(namesOn(1), (std::vector<std::string>{"Client 0065", "Client 0066"}));
  const auto titleOf = [&](int page) { return target.Pages()[static_cast<size_t>(page)].ops.front().text; };
  EXPECT_EQ(titleOf(0), StatusTitle(false));
  EXPECT_EQ(titleOf(1), StatusTitle(true));
  // The heading repeats, and one blank title line stands above the continuation's column headings.
  const auto headings = target.FindAllText("(Listing of Clients With Completed Returns)");
  ASSERT_EQ(headings.size(), 2u);
  const auto columnHeads = target.FindAllText("Business Name");
  ASSERT_EQ(columnHeads.size(), 2u);
  const double titleLine = headings[0]->heightPt / 72 * 25.4;
  EXPECT_NEAR(columnHeads[1]->y - headings[1]->y, columnHeads[0]->y - headings[0]->y + titleLine, 1e-6);
  // Each page: the rule under the column headings and one under each row.
  const auto rulesOn = [&](int page) {
    int rules = 0;
    for (const pp::DrawOp& op : target.Pages()[static_cast<size_t>(page)].ops) rules += op.kind == pp::OpKind::Line;
    return rules;
  };
  EXPECT_EQ(rulesOn(0), 65);
  EXPECT_EQ(rulesOn(1), 3);
}

TEST_F(StatusReportTest, MoreThan500FilesAreAllReadAndPrinted) {
  SaveMany(520);
  const auto start = std::chrono::steady_clock::now();
  frmStatusOfReturns& report = OpenReport();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("read_seconds", std::to_string(seconds));
  EXPECT_EQ(report.grdStatusofReturns.MaxRows(), 520);
  EXPECT_EQ(report.grdStatusofReturns.GetText(1, 520), "Client 0520");
  EXPECT_EQ(report.grdStatusofReturns.GetText(2, 501), "D0501");
  WatchedTarget target(p());
  ASSERT_TRUE(Print(report, target));
  EXPECT_EQ(PrintedNames(target).size(), 520u);
  EXPECT_EQ(target.Pages().size(), 9u);  // 8 full pages and 8 rows
}

// The live heap in bytes: what AddressSanitizer counts in the test build, what malloc counts
// elsewhere.
std::size_t AllocatedBytes() {
#ifdef VARNO_TEST_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Takes the heap's size at every message box, inside the long action that shows it.
class MeasuringDialogs : public platform::ui::NotingDialogs {
 public:
  using NotingDialogs::NotingDialogs;
  int MsgBox(const std::string& prompt, int buttons, const std::string& title) override {
    bytes.push_back(AllocatedBytes());
    return NotingDialogs::MsgBox(prompt, buttons, title);
  }
  std::vector<std::size_t> bytes;
};

// Each file is read into the open return, which is cleared again; the windows the clearing unloads
// (a return's letter editors among them) go at once, not when the report has read every file. A
// damaged file after the 20th and after the 200th return shows a message box, where the heap is
// measured: it has not grown with the 180 returns between them.
TEST_F(StatusReportTest, MemoryStaysFlatOverTwoHundredFiles) {
  SaveMany(200);
  WriteBytes(folder.Path() / "r0020z.C25", "no return\r\n");
  WriteBytes(folder.Path() / "r0200z.C25", "no return\r\n");
  t.dialogs().AnswerMsgBox(vbOK);
  t.dialogs().AnswerMsgBox(vbOK);
  std::vector<std::size_t> measured;
  {
    MeasuringDialogs measuring(p().ui());
    frmStatusOfReturns& report = OpenReport();
    EXPECT_EQ(report.grdStatusofReturns.GetText(1, 200), "Client 0200");
    measured = measuring.bytes;
  }
  ASSERT_EQ(measured.size(), 2u);
  constexpr std::size_t kMargin = std::size_t{4} * 1024 * 1024;
  EXPECT_LT(measured[1], measured[0] + kMargin)
      << "after 20 returns " << measured[0] << " bytes, after 200 " << measured[1];
}

TEST_F(StatusReportTest, EachCopyIsADocumentOfItsOwnWithItsProgressLine) {
  Save("a.C25", {"Alpha Inc", "D1", kDate, kNoDate, kNoDate});
  frmStatusOfReturns& report = OpenReport();
  struct Case {
    const char* copies;
    int documents;
  };
  for (const Case& c : {Case{"2", 2}, Case{"0", 0}, Case{"two", 0}, Case{"1", 1}}) {
    report.TxtCopies.SetText(c.copies);
    WatchedTarget target(p());
    EXPECT_TRUE(Print(report, target));
    EXPECT_EQ(target.EndedDocuments(), c.documents) << c.copies;
    EXPECT_EQ(PrintedNames(target).size(), static_cast<size_t>(c.documents)) << c.copies;
    EXPECT_FALSE(p().Windows().IsWindowLoaded("frmPrintMsg"));
    if (c.documents == 2) {
      ASSERT_EQ(target.logs.size(), 2u);
      EXPECT_EQ(target.logs[1],
                "Printing Copy 1: Corporate Status of Returns\r\nPrinting Copy 2: Corporate Status of Returns\r\n");
    }
  }
}

TEST_F(StatusReportTest, CancelStopsAfterTheRowAndDiscardsTheDocument) {
  SaveMany(10);
  frmStatusOfReturns& report = OpenReport();
  report.TxtCopies.SetText("2");
  WatchedTarget target(p());
  int rowsDrawn = 0;
  target.onDraw = [&](const pp::DrawOp& op) {
    if (op.kind == pp::OpKind::Text && !op.font.bold && op.x == 5 && ++rowsDrawn == 3) {
      printing::frmPrintMsg::Of(p()).CmdCancel.UserClick();
    }
  };
  EXPECT_FALSE(Print(report, target));
  EXPECT_EQ(rowsDrawn, 3);
  EXPECT_EQ(target.EndedDocuments(), 0);
  EXPECT_EQ(target.KilledDocuments(), 1);
  EXPECT_TRUE(target.Pages().empty());
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmPrintMsg"));
  // The grid and the choices stay; the next print is a document of its own.
  report.TxtCopies.SetText("1");
  target.onDraw = nullptr;
  EXPECT_TRUE(Print(report, target));
  EXPECT_EQ(target.EndedDocuments(), 1);
  EXPECT_EQ(PrintedNames(target).size(), 10u);
}

TEST_F(StatusReportTest, PrintWritesThePdfIntoThePrintFolder) {
  Save("a.C25", {"Alpha Inc", "D1", kDate, kNoDate, kNoDate});
  Save("b.C25", {"Beta Co", "D2", kNoDate, kNoDate, kNoDate});
  testing::TempFolder pdfs;
  p().WriteIniValue("PELVAR" + YearText(), "PRINT FOLDER", pdfs.Str());
  frmStatusOfReturns& report = OpenReport();
  report.OptPrintSelected.UserClick();
  report.OptNotFiledNoExt.UserClick();
  t.dialogs().AnswerMsgBox(vbOK);
  report.CmdPrintStatusReport.UserClick();
  const fs::path pdf = pdfs.Path() / "Status of Returns.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_NE(t.dialogs().LastBox().prompt.find(pdf.string()), std::string::npos);
  const std::string text = RunTool("pdftotext -layout \"" + pdf.string() + "\" - 2>&1");
  for (const char* part : {"State of Varevava 2025 Status of Corporate Returns",
                           "(Listing of Clients Without Filed Return nor Extension Requested)", "Business Name",
                           "Alpha Inc", "Beta Co", "D2", kDate}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  // Printing again asks before it replaces the file; "No" takes the next free name.
  report.TxtCopies.SetText("2");
  t.dialogs().AnswerMsgBox(platform::ui::vbNo);
  t.dialogs().AnswerMsgBox(vbOK);
  report.CmdPrintStatusReport.UserClick();
  EXPECT_TRUE(fs::exists(pdfs.Path() / "Status of Returns (2).pdf"));
  EXPECT_TRUE(fs::exists(pdfs.Path() / "Status of Returns (Copy 2).pdf"));
}

TEST_F(StatusReportTest, APdfThatCannotBeWrittenIsReported) {
  Save("a.C25", {"Alpha Inc", "D1", kDate, kNoDate, kNoDate});
  testing::TempFolder pdfs;
  fs::create_directory(pdfs.Path() / "Status of Returns.pdf");
  p().WriteIniValue("PELVAR" + YearText(), "PRINT FOLDER", pdfs.Str());
  frmStatusOfReturns& report = OpenReport();
  report.TxtCopies.SetText("2");
  t.dialogs().AnswerMsgBox(vbYes);  // replace the "file", which is a folder
  t.dialogs().AnswerMsgBox(vbOK);
  report.CmdPrintStatusReport.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_NE(t.dialogs().LastBox().prompt.find("Error = "), std::string::npos);
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmPrintMsg"));
  EXPECT_FALSE(fs::exists(pdfs.Path() / "Status of Returns (Copy 2).pdf"));
}

TEST_F(StatusReportTest, SetupShowsThePrinterSetupAndChangesNothing) {
  frmStatusOfReturns& report = OpenReport();
  t.dialogs().CancelPrinterSetup();
  report.Command2.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().kind, platform::ui::BoxKind::PrinterSetup);
  EXPECT_EQ(t.dialogs().LastBox().state.Flags, 64);
  report.Command1.UserClick();
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmStatusOfReturns"));
}

// Setup is where the list's printer is chosen. Without a scheduler it offers PDF files only and
// forgets a printer chosen earlier; the folder it shows becomes the print folder.
TEST_F(StatusReportTest, SetupWithoutASchedulerOffersOnlyPdfFilesAndRemembersItsFolder) {
  Save("a.C25", {"Alpha Inc", "D1", kDate, kNoDate, kNoDate});
  testing::TempFolder sockets;
  const std::string nobody = (sockets.Path() / "cups.sock").string();  // no scheduler listens there
  cupsSetServer(nobody.c_str());
  frmStatusOfReturns& report = OpenReport();
  report.CMDialog1.PrinterName = "Office";  // chosen in an earlier setup, gone now
  t.dialogs().AnswerPrinterSetup();
  report.Command2.UserClick();
  cupsSetServer(nullptr);
  const platform::ui::CommonDialogState& shown = t.dialogs().LastBox().state;
  EXPECT_TRUE(shown.Printers.empty());
  EXPECT_EQ(shown.PrinterName, "");
  EXPECT_EQ(shown.PrinterFolder, folder.Str());  // nothing remembered: the folder whose returns were read
  std::string remembered;
  p().ReadIniPath("PELVAR" + YearText(), "PRINT FOLDER", remembered);
  EXPECT_EQ(remembered, folder.Str());

  t.dialogs().AnswerMsgBox(vbOK);
  report.CmdPrintStatusReport.UserClick();
  const fs::path pdf = folder.Path() / "Status of Returns.pdf";
  EXPECT_EQ(t.dialogs().LastBox().prompt, "The list was printed to\r\n" + pdf.string());
}

// The list printed to a printer of the test's own CUPS scheduler, whose printer writes what it
// receives to a file.
class StatusReportPrinterTest : public StatusReportTest {
 protected:
  void SetUp() override {
    if (!scheduler.SkipReason().empty()) GTEST_SKIP() << scheduler.SkipReason();
    ASSERT_EQ(scheduler.AddPdfPrinter("Office", received), "");
    StatusReportTest::SetUp();
  }
  // A report of one return, its PDF files remembered to go to `pdfs`, with "Office" chosen in Setup;
  // then Print with the message boxes that follow answered OK. `log` gets the "Printing Status" log.
  void PrintToOffice(int boxes) {
    Save("a.C25", {"Alpha Inc", "D1", kDate, kNoDate, kNoDate});
    p().WriteIniValue("PELVAR" + YearText(), "PRINT FOLDER", pdfs.Str());
    frmStatusOfReturns& report = OpenReport();
    t.dialogs().AnswerPrinterSetupChoice("Office");
    report.Command2.UserClick();
    offered = t.dialogs().LastBox().state.Printers;
    printing::frmPrintMsg& status = printing::frmPrintMsg::Of(p());
    status.Unload.connect([this, &status](bool&) { log = status.RichTextBox1.Text(); });
    for (int box = 0; box < boxes; ++box) t.dialogs().AnswerMsgBox(vbOK);
    report.CmdPrintStatusReport.UserClick();
  }

  testing::TestScheduler scheduler;
  fs::path received = scheduler.Folder() / "office.out";
  testing::TempFolder pdfs;
  std::vector<std::string> offered;
  std::string log;
};

TEST_F(StatusReportPrinterTest, TheListGoesToThePrinterChosenInSetupAndItsPdfIsKept) {
  PrintToOffice(1);  // the end of the print says where the list went
  EXPECT_EQ(offered, std::vector<std::string>{"Office"});
  const fs::path pdf = pdfs.Path() / "Status of Returns.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_NE(log.find("Printing to printer Office (" + pdf.string() + ")\r\n"), std::string::npos) << log;
  const std::string end = t.dialogs().LastBox().prompt;
  const std::string lead = "The list was printed to\r\nprinter Office (job ";
  ASSERT_EQ(end.rfind(lead, 0), 0u) << end;
  EXPECT_NE(end.find("; the PDF file is " + pdf.string()), std::string::npos) << end;
  ASSERT_EQ(scheduler.WaitForJob(std::stoi(end.substr(lead.size()))), IPP_JSTATE_COMPLETED) << scheduler.ErrorLog();
  const testing::PdfContent arrived = testing::ReadPdf(received);
  EXPECT_EQ(arrived.pages, testing::ReadPdf(pdf).pages) << arrived.info;
  EXPECT_NE(arrived.text.find("Status of Corporate Returns"), std::string::npos) << arrived.text;
  EXPECT_NE(arrived.text.find("Alpha Inc"), std::string::npos) << arrived.text;
}

TEST_F(StatusReportPrinterTest, APrinterThatRefusesTheListSaysWhyAndThePdfIsKept) {
  ASSERT_EQ(scheduler.RejectJobs("Office"), "");
  PrintToOffice(2);  // the refusal, then the end of the print
  const fs::path pdf = pdfs.Path() / "Status of Returns.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_FALSE(fs::exists(received));
  const auto& boxes = t.dialogs().Boxes();
  ASSERT_GE(boxes.size(), 2u);
  const auto& refusal = boxes[boxes.size() - 2];
  EXPECT_EQ(refusal.prompt.rfind("The printer Office refused the job: ", 0), 0u) << refusal.prompt;
  EXPECT_NE(refusal.prompt.find("not accepting jobs"), std::string::npos) << refusal.prompt;
  EXPECT_NE(refusal.prompt.find("\r\nThe pages were kept in " + pdf.string()), std::string::npos) << refusal.prompt;
  EXPECT_EQ(refusal.icon, platform::ui::vbExclamation);
  EXPECT_EQ(refusal.title, "Status of Returns");
  EXPECT_EQ(boxes.back().prompt, "The list was printed to\r\n" + pdf.string());
}

}  // namespace
}  // namespace varno::batch
