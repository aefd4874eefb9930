// The console's dialog service: what a box prints, which answers it takes, the end of input.
#include "platform/console/console_dialogs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/basic/errors.h"

namespace {

namespace fs = std::filesystem;
using platform::console::ConsoleDialogs;
using namespace platform::ui;

// A dialog service over string streams, with the application title set.
struct Boxes {
  // The streams are declared before the dialogs because members are built in declaration order and
  // the service is constructed on both of them.
  std::istringstream in;
  std::ostringstream out;
  ConsoleDialogs dialogs;
  explicit Boxes(const std::string& input) : in(input), dialogs(in, out) { dialogs.SetAppTitle("App Title"); }
};

// The flags are a sum of a button set, an icon and a default button. For vbYesNo + vbCritical +
// vbDefaultButton2 the header shows the set YesNo and its second button, No, as the default; the
// icon isn't printed. An empty title falls back to the application title, and answers match
// without regard to case or surrounding blanks.
TEST(ConsoleDialogsTest, MessageBoxPrintsItsFieldsAndTakesAFittingAnswer) {
  struct Case {
    std::string prompt;
    int flags;
    std::string title;
    std::string input;
    std::string header;  // the bracketed line
    int result;
  };
  const Case cases[] = {
      {"Are you sure you want to exit?", vbYesNo + vbCritical + vbDefaultButton2, "VARNO", "answer Yes\n",
       "[MSGBOX] title=VARNO buttons=YesNo default=No", vbYes},
      {"Tax Forms Changed", vbYesNoCancel + vbQuestion + vbDefaultButton3, "Exit", "answer cancel\n",
       "[MSGBOX] title=Exit buttons=YesNoCancel default=Cancel", vbCancel},
      {"Invalid Directory", vbOKOnly, "", "answer ok\n", "[MSGBOX] title=App Title buttons=OK default=OK", vbOK},
      {"Calculator?", vbOKCancel + vbInformation, "", "answer  OK \n",
       "[MSGBOX] title=App Title buttons=OKCancel default=OK", vbOK},
      {"Second copy?", vbYesNo, "", "answer NO\n", "[MSGBOX] title=App Title buttons=YesNo default=Yes", vbNo},
      {"Retry?", vbRetryCancel, "T", "answer retry\n", "[MSGBOX] title=T buttons=RetryCancel default=Retry", vbRetry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    Boxes b(c.input);
    EXPECT_EQ(b.dialogs.MsgBox(c.prompt, c.flags, c.title), c.result);
    // Compares the whole output, so an accepted answer must print nothing of its own.
    EXPECT_EQ(b.out.str(), c.header + "\n" + c.prompt + "\n");
    // The answer was the last line of the script, yet the end of input counts only once a read
    // finds nothing more.
    EXPECT_FALSE(b.dialogs.InputEnded());
  }
}

// A pair of CR and LF is one break in either order, while two pairs in a row leave an empty line
// between them. Text ending in a break gets an empty last line: "date.\n" prints "date." and then
// a blank line.
TEST(ConsoleDialogsTest, PromptLinesBreakAtEveryKindOfLineEnd) {
  struct Case {
    std::string prompt;
    std::string lines;
  };
  const Case cases[] = {
      {"a\r\nb", "a\nb\n"},
      {"a\n\rb", "a\nb\n"},
      {"a\nb", "a\nb\n"},
      {"a\r\n\r\nb", "a\n\nb\n"},
      {"Please enter:\n\n A number between 0 and 9 ", "Please enter:\n\n A number between 0 and 9 \n"},
      {"date.\n", "date.\n\n"},
  };
  for (const Case& c : cases) {
    Boxes b("answer ok\n");
    b.dialogs.MsgBox(c.prompt);
    EXPECT_EQ(b.out.str(), "[MSGBOX] title=App Title buttons=OK default=OK\n" + c.lines);
  }
}

TEST(ConsoleDialogsTest, AnswerThatDoesNotFitAndOtherCommandsLeaveTheBoxUp) {
  // A Yes/No box has no OK button, so "answer OK" is as unfit as "Maybe". The empty line is passed
  // over without an error, which is why four lines before the fitting answer give three errors.
  Boxes b("answer Maybe\nanswer OK\nmenu File > Save\n\nanswer no\n");
  EXPECT_EQ(b.dialogs.MsgBox("Save?", vbYesNo), vbNo);
  const std::string out = b.out.str();
  EXPECT_NE(out.find("error: answer one of Yes, No\n"), std::string::npos) << out;
  // One error per refused line: Maybe, OK and the menu command.
  std::size_t errors = 0;
  // Each search starts one character past the last hit, so the loop moves on and ends at npos.
  for (std::size_t p = out.find("error: "); p != std::string::npos; p = out.find("error: ", p + 1)) ++errors;
  EXPECT_EQ(errors, 3u) << out;
}

// The handler gets each look command as the whole line with its arguments, in script order, and
// the box stays up until the answer arrives.
TEST(ConsoleDialogsTest, LookCommandsGoToTheLookHandlerWhileTheBoxWaits) {
  Boxes b("show\nget frmPage1.txtName\ncaption\nanswer ok\n");
  std::vector<std::string> looked;
  b.dialogs.SetLookHandler([&](const std::string& line) { looked.push_back(line); });
  EXPECT_EQ(b.dialogs.MsgBox("Hello"), vbOK);
  EXPECT_EQ(looked, (std::vector<std::string>{"show", "get frmPage1.txtName", "caption"}));
  EXPECT_EQ(b.out.str().find("error:"), std::string::npos);
}

// A Cancel button wins over the default: vbYesNoCancel with the first button as default still
// gives vbCancel, not vbYes. Sets without Cancel give their default button, so vbYesNo +
// vbDefaultButton2 gives vbNo.
TEST(ConsoleDialogsTest, EndOfInputGivesCancelWhereThereIsOneElseTheDefault) {
  struct Case {
    int flags;
    int result;
  };
  const Case cases[] = {
      {vbYesNoCancel + vbDefaultButton1, vbCancel},
      {vbOKCancel, vbCancel},
      {vbYesNo + vbDefaultButton2, vbNo},
      {vbYesNo, vbYes},
      {vbOKOnly, vbOK},
      {vbAbortRetryIgnore + vbDefaultButton3, vbIgnore},
  };
  for (const Case& c : cases) {
    // One look command comes first, so the end of input is met while the box is already waiting.
    Boxes b("show\n");
    b.dialogs.SetLookHandler([](const std::string&) {});
    EXPECT_EQ(b.dialogs.MsgBox("Question", c.flags), c.result) << c.flags;
    EXPECT_TRUE(b.dialogs.InputEnded());
    // A later box does not wait either.
    EXPECT_EQ(b.dialogs.MsgBox("Again", c.flags), c.result);
  }
}

// "answer ok" takes the proposed default, here "1". Cancel, an empty answer and the end of input
// all return an empty string, so a caller can't tell them apart by the result.
TEST(ConsoleDialogsTest, InputBoxTakesTextOkCancelAndEndOfInput) {
  struct Case {
    std::string input;
    std::string result;
  };
  const Case cases[] = {
      {"answer 3\n", "3"},  {"answer Main Street Store\n", "Main Street Store"},
      {"answer ok\n", "1"}, {"answer Cancel\n", ""},
      {"answer\n", ""},     {"", ""},
  };
  for (const Case& c : cases) {
    Boxes b(c.input);
    EXPECT_EQ(b.dialogs.InputBox("How many locations", "Locations", "1"), c.result) << c.input;
    EXPECT_EQ(b.out.str(), "[INPUTBOX] title=Locations default=1\nHow many locations\n");
  }
}

TEST(ConsoleDialogsTest, MaskedInputBoxNeverPrintsWhatWasTyped) {
  Boxes b("answer tigerlily\n");
  EXPECT_EQ(b.dialogs.InputBox("How old are you:", "Input Required", "", true), "tigerlily");
  EXPECT_EQ(b.out.str().find("tigerlily"), std::string::npos);
  // The header and the prompt are the entire output, which also rules out a masked echo such as a
  // row of stars.
  EXPECT_EQ(b.out.str(), "[INPUTBOX] title=Input Required default=\nHow old are you:\n");
}

// A temporary folder with one return file in it.
class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test name keep test runs that share the temporary directory out
    // of each other's folder.
    dir_ = fs::temp_directory_path() / ("varno_console_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before a dialog looks for it.
    std::ofstream(dir_ / "acme.C25") << "x";
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The state most file tests start from. Relative answers resolve against InitDir, a name without
  // an extension gets DefaultExt, and CancelError makes a cancel raise an error; tests change
  // single fields where they need another case.
  CommonDialogState OpenState() const {
    CommonDialogState s;
    s.Filter = "Company Files (C25)|*.C25|All Files (*.*)|*.*";
    s.InitDir = dir_.string();
    s.Flags = 4100;
    s.DefaultExt = "C25";
    s.CancelError = true;
    return s;
  }
  fs::path dir_;
};

// FileName comes back as a full path however the file was named: "acme" gains the default
// extension and the dialog's folder, giving the same result as the absolute path. A missing file
// prints an error and the dialog waits for the next answer.
TEST_F(FileDialogTest, OpenPrintsItsFieldsAndTakesAnExistingFile) {
  struct Case {
    std::string input;
    fs::path chosen;
    bool refusedFirst;
  };
  const Case cases[] = {
      {"answer acme.C25\n", dir_ / "acme.C25", false},
      {"answer acme\n", dir_ / "acme.C25", false},
      {"answer " + (dir_ / "acme.C25").string() + "\n", dir_ / "acme.C25", false},
      {"answer missing.C25\nanswer acme.C25\n", dir_ / "acme.C25", true},
  };
  for (const Case& c : cases) {
    Boxes b(c.input);
    CommonDialogState s = OpenState();
    b.dialogs.ShowOpen(s);
    EXPECT_EQ(s.FileName, c.chosen.string()) << c.input;
    EXPECT_FALSE(s.cancelled);
    const std::string header =
        "[OPEN] filter=Company Files (C25)|*.C25|All Files (*.*)|*.* initdir=" + dir_.string() + " filename=\n";
    // rfind with position 0 can match only at the start of the text, so this is a prefix test.
    EXPECT_EQ(b.out.str().rfind(header, 0), 0u) << b.out.str();
    // Compares two truth values: the error must appear in the case that names a missing file and
    // be absent from the others.
    EXPECT_EQ(b.out.str().find("error: file not found") != std::string::npos, c.refusedFirst) << b.out.str();
  }
}

// A link that leads round in a circle is not a missing file: the dialog says what the readers say
// of it, the error's text and the path.
TEST_F(FileDialogTest, OpenSaysALinkInACircleAsTheReadersSayIt) {
  // A relative link target is resolved from the link's own folder, so this link points at itself
  // and following it can't reach a file.
  fs::create_symlink("loop.C25", dir_ / "loop.C25");
  Boxes b("answer loop.C25\nanswer acme.C25\n");
  CommonDialogState s = OpenState();
  b.dialogs.ShowOpen(s);
  EXPECT_EQ(s.FileName, (dir_ / "acme.C25").string());
  // The path in the message is the resolved one in the dialog's folder, not the bare name that was
  // typed.
  EXPECT_NE(b.out.str().find("error: Path/File access error: " + (dir_ / "loop.C25").string() + "\n"),
            std::string::npos)
      << b.out.str();
  EXPECT_EQ(b.out.str().find("file not found"), std::string::npos) << b.out.str();
}

TEST_F(FileDialogTest, CancelRaisesErrorWithCancelErrorElseMarksCancelled) {
  // An explicit cancel and the end of input must behave alike, both with the raised error and with
  // the cancelled mark.
  for (const std::string input : {"answer cancel\n", ""}) {
    Boxes b(input);
    CommonDialogState s = OpenState();
    try {
      b.dialogs.ShowOpen(s);
      // Reached only if ShowOpen returns normally, which would otherwise let the test pass without
      // checking any error.
      ADD_FAILURE() << "no error on cancel";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number, platform::kErrCancel);
    }
    EXPECT_EQ(s.FileName, "");

    Boxes quiet(input);
    CommonDialogState q = OpenState();
    // Without CancelError the call returns normally and the proposed name stays in FileName. A
    // caller must therefore look at cancelled, since a filled FileName doesn't prove that a file
    // was chosen.
    q.CancelError = false;
    q.FileName = "proposed.C25";
    quiet.dialogs.ShowOpen(q);
    EXPECT_TRUE(q.cancelled);
    EXPECT_EQ(q.FileName, "proposed.C25");
  }
}

TEST_F(FileDialogTest, SaveAsksBeforeReplacingAnExistingFile) {
  // The answers alternate between two boxes: the file name, No to replacing it, the name again
  // because the save dialog is still up, then Yes.
  Boxes b("answer acme.C25\nanswer no\nanswer acme.C25\nanswer yes\n");
  CommonDialogState s = OpenState();
  s.Flags = 34822;
  s.FileName = "new.C25";
  b.dialogs.ShowSave(s);
  EXPECT_EQ(s.FileName, (dir_ / "acme.C25").string());
  const std::string out = b.out.str();
  EXPECT_EQ(out.rfind("[SAVE] ", 0), 0u) << out;
  EXPECT_NE(out.find("filename=new.C25\n"), std::string::npos) << out;
  // Asked twice: the No kept the dialog up.
  const std::string ask = "[MSGBOX] title=Save As buttons=YesNo default=No\n" + (dir_ / "acme.C25").string() +
                          " already exists.\nDo you want to replace it?\n";
  const std::size_t first = out.find(ask);
  ASSERT_NE(first, std::string::npos) << out;
  // The search resumes one character past the first question, so it can only find a second one.
  EXPECT_NE(out.find(ask, first + 1), std::string::npos) << out;
}

TEST_F(FileDialogTest, SaveRefusesAFolderThatDoesNotExist) {
  // "answer ok" accepts the proposed name. After the refused folder, "fresh" is completed with the
  // dialog's folder and the default extension to fresh.C25.
  Boxes b("answer nothere/x.C25\nanswer ok\n");
  CommonDialogState s = OpenState();
  s.Flags = 34822;
  s.FileName = "fresh";
  b.dialogs.ShowSave(s);
  EXPECT_NE(b.out.str().find("error: folder not found: " + (dir_ / "nothere").string()), std::string::npos)
      << b.out.str();
  EXPECT_EQ(s.FileName, (dir_ / "fresh.C25").string());
}

// No name is proposed here, so the answer is taken as a folder. The error follows the header
// directly, and the next line of input is tried against the same dialog.
TEST_F(FileDialogTest, PrinterDialogTakesAnExistingFolder) {
  Boxes b("answer /no/such/folder\nanswer " + dir_.string() + "\n");
  CommonDialogState s;
  s.PrinterFolder = "/tmp";
  s.Copies = 2;
  b.dialogs.ShowPrinter(s);
  EXPECT_EQ(s.PrinterFolder, dir_.string());
  EXPECT_EQ(b.out.str().rfind("[PRINTER] folder=/tmp copies=2\nerror: ", 0), 0u) << b.out.str();
}

// Where a name is proposed, the dialog takes what a desktop dialog takes: a name ending in ".pdf"
// (".pdf" and "..pdf" too) or a path to one, a relative one in the dialog's folder, and keeps the
// folder resolved.
TEST_F(FileDialogTest, PrinterDialogTakesAPdfNameOrPathAndShowsTheFolderResolved) {
  // The folder must exist for answers that pass through it, such as "sub/../copy.pdf", and for
  // "sub/." to name a folder to print into.
  fs::create_directory(dir_ / "sub");
  const std::string sub = (dir_ / "sub").string();
  struct Case {
    std::string answer;
    std::string folder, file;  // chosen
  };
  // An answer that resolves to a folder changes only the folder, so "sub/.." gives the dialog's
  // own folder and keeps Proposed.pdf. An answer ending in ".pdf", in either case, is split into
  // the resolved folder and the file name.
  const Case cases[] = {
      {".pdf", dir_.string(), ".pdf"},
      {"..pdf", dir_.string(), "..pdf"},
      {"Year end.PDF", dir_.string(), "Year end.PDF"},
      {"sub/../copy.pdf", dir_.string(), "copy.pdf"},
      {"sub/..", dir_.string(), "Proposed.pdf"},
      {"sub/.", sub, "Proposed.pdf"},
      {sub + "/../sub/.pdf", sub, ".pdf"},
      {"nothere/a.pdf\nanswer sub/a.pdf", sub, "a.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The last case holds a line break of its own, so it becomes two answers: a refused one and
    // the one that is taken.
    Boxes b("answer " + c.answer + "\n");
    CommonDialogState s;
    s.PrinterFolder = dir_.string();
    s.FileName = "Proposed.pdf";
    b.dialogs.ShowPrinter(s);
    EXPECT_EQ(s.PrinterFolder, c.folder);
    EXPECT_EQ(s.FileName, c.file);
    EXPECT_FALSE(s.cancelled);
    EXPECT_EQ(b.out.str().find("error:") != std::string::npos, c.answer.find("nothere") != std::string::npos)
        << b.out.str();
  }
}

// A printer is matched without regard to case and returned in the list's spelling, so "annex"
// gives "Annex". "ok" keeps the proposed printer. Both "PDF" and an existing folder clear
// PrinterName, which selects PDF files, and the folder also replaces PrinterFolder.
TEST_F(FileDialogTest, PrinterDialogListsThePrintersAboveThePdfTarget) {
  struct Case {
    std::string proposed;  // the printer proposed; empty: PDF files
    std::string input;
    std::string printer;  // chosen
    std::string folder;   // chosen
  };
  const Case cases[] = {
      {"", "answer annex\n", "Annex", "/tmp"},
      {"Office", "answer ok\n", "Office", "/tmp"},
      {"Office", "answer PDF\n", "", "/tmp"},
      {"Office", "answer Lobby\nanswer " + dir_.string() + "\n", "", dir_.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Boxes b(c.input);
    CommonDialogState s;
    s.PrinterFolder = "/tmp";
    s.Printers = {"Office", "Annex"};
    s.PrinterName = c.proposed;
    b.dialogs.ShowPrinter(s);
    EXPECT_EQ(s.PrinterName, c.printer);
    EXPECT_EQ(s.PrinterFolder, c.folder);
    // The printer field appears only when a printer is proposed. The case never sets Copies, so
    // "copies=1" is the state's initial value.
    const std::string shown = "[PRINTER] folder=/tmp copies=1" + (c.proposed.empty() ? "" : " printer=" + c.proposed) +
                              "\nprinter Office\nprinter Annex\n";
    EXPECT_EQ(b.out.str().rfind(shown, 0), 0u) << b.out.str();
    // An unknown printer is not taken: the error names what the box takes.
    EXPECT_EQ(b.out.str().find("error:") != std::string::npos, c.input.find("Lobby") != std::string::npos);
  }
}

// A count of 0 leaves the copies field out of the header, for the setup dialog and for the print
// dialog alike. "ok" with no printer proposed leaves PrinterName empty, and the folder isn't
// touched by choosing a printer.
TEST_F(FileDialogTest, PrinterSetupChoosesAPrinterAndNoCopiesAreAskedWithoutACount) {
  struct Case {
    bool setup;
    int copies;
    std::string input;
    std::string shown;  // the dialog's first line
    std::string printer;
  };
  const Case cases[] = {
      {true, 0, "answer Annex\n", "[PRINTSETUP] folder=/tmp\n", "Annex"},
      {true, 0, "answer ok\n", "[PRINTSETUP] folder=/tmp\n", ""},
      {false, 0, "answer office\n", "[PRINTER] folder=/tmp\n", "Office"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Boxes b(c.input);
    CommonDialogState s;
    s.PrinterFolder = "/tmp";
    s.Copies = c.copies;
    s.Printers = {"Office", "Annex"};
    if (c.setup) b.dialogs.ShowPrinterSetup(s);
    else b.dialogs.ShowPrinter(s);
    EXPECT_EQ(s.PrinterName, c.printer);
    EXPECT_EQ(s.PrinterFolder, "/tmp");
    EXPECT_EQ(b.out.str().rfind(c.shown + "printer Office\nprinter Annex\n", 0), 0u) << b.out.str();
  }
}

TEST(ConsoleDialogsTest, ColorDialogTakesHexOrDecimal) {
  struct Case {
    std::string input;
    long color;
  };
  // "&H" marks hexadecimal, and plain digits are decimal. In the last case "junk" is refused and
  // "ok" then keeps the starting colour, 0x10.
  const Case cases[] = {{"answer &HC0C0C0\n", 0xC0C0C0}, {"answer 255\n", 255}, {"answer junk\nanswer ok\n", 0x10}};
  for (const Case& c : cases) {
    Boxes b(c.input);
    CommonDialogState s;
    s.Color = 0x10;
    b.dialogs.ShowColor(s);
    EXPECT_EQ(s.Color, c.color) << c.input;
    // The current colour is printed as hexadecimal padded to six digits, so 0x10 shows as
    // &H000010.
    EXPECT_EQ(b.out.str().rfind("[COLOR] color=&H000010\n", 0), 0u);
  }
}

}  // namespace
