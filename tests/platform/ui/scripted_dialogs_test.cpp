// The test dialog service: what it records, how it answers, and how an unexpected box fails.
#include "platform/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/application.h"

namespace platform::ui {
namespace {

// Checks a dialog service that plays the user: a test queues answers, shows boxes, and compares
// the replies with what the service recorded. Answers are used in the order they were queued, and
// each has to suit the box that takes it by kind and by what the box offers; otherwise
// UnexpectedDialog is thrown. Message boxes and beeps also come through an Application holding a
// pointer to the service, which supplies the title when the caller gives none. File, color and
// printer dialogs pass a CommonDialogState by reference, so an answer is written back into the
// caller's own state.
TEST(ScriptedDialogs, RecordsEveryFieldOfAMessageBox) {
  struct Case {
    const char* prompt;
    int flags;
    const char* title;
    int answer;
    int buttons, icon, defaultButton;
    const char* shownTitle;
  };
  const std::vector<Case> cases = {
      {"Tax Forms Changed -- Do you wish to Save before exit?", vbYesNoCancel + vbQuestion + vbDefaultButton3, "Exit",
       vbCancel, vbYesNoCancel, vbQuestion, 3, "Exit"},
      {"Are you sure you want to exit?", vbYesNo + vbCritical + vbDefaultButton2, "VARNO", vbNo, vbYesNo, vbCritical, 2,
       "VARNO"},
      {"Invalid Directory", vbOKOnly, "", vbOK, vbOKOnly, 0, 1, "Personal Property Tax - 2025"},
      {"Can't divide by zero", vbOKOnly + vbExclamation, "Calculator", vbOK, vbOKOnly, vbExclamation, 1, "Calculator"},
      {"Balance", vbOKCancel + vbInformation, "", vbCancel, vbOKCancel, vbInformation, 1,
       "Personal Property Tax - 2025"},
  };
  ScriptedDialogs dialogs;
  Application app(&dialogs);
  app.SetTitle("Personal Property Tax - 2025");
  // All answers are queued before the first box opens, so the replies Cancel, No, OK, OK, Cancel
  // also prove the order of use.
  for (const Case& c : cases) dialogs.AnswerMsgBox(c.answer);
  for (const Case& c : cases) EXPECT_EQ(app.MsgBox(c.prompt, c.flags, c.title), c.answer) << c.prompt;
  // This must be an ASSERT: the loop below indexes Boxes() by case and would read past the end if
  // a record were missing.
  ASSERT_EQ(dialogs.BoxCount(), static_cast<int>(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const RecordedBox& b = dialogs.Boxes()[i];
    EXPECT_EQ(b.kind, BoxKind::MsgBox);
    EXPECT_EQ(b.prompt, cases[i].prompt);
    EXPECT_EQ(b.title, cases[i].shownTitle);
    // The one flags argument is recorded as three parts. The first case, vbYesNoCancel +
    // vbQuestion + vbDefaultButton3, gives buttons vbYesNoCancel, icon vbQuestion and default
    // button 3, a plain position. Without a default flag the position is 1, and without an icon
    // flag the icon is 0.
    EXPECT_EQ(b.buttons, cases[i].buttons) << cases[i].prompt;
    EXPECT_EQ(b.icon, cases[i].icon) << cases[i].prompt;
    EXPECT_EQ(b.defaultButton, cases[i].defaultButton) << cases[i].prompt;
    EXPECT_EQ(b.result, cases[i].answer);
  }
  EXPECT_TRUE(dialogs.Unexpected().empty());
  EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

// Lambdas that capture nothing convert to these plain function pointers, so each case reaches its
// service only through the parameter. The cases cover an empty queue and a queued answer that does
// not fit, such as vbYes for a box with OK alone.
TEST(ScriptedDialogs, UnexpectedBoxesFailAndCannotBeSwallowed) {
  struct Case {
    const char* what;
    void (*queue)(ScriptedDialogs&);
    void (*show)(ScriptedDialogs&);
  };
  const Case cases[] = {
      {"no answer", [](ScriptedDialogs&) {}, [](ScriptedDialogs& d) { d.MsgBox("Invalid Directory"); }},
      {"answer the buttons do not offer", [](ScriptedDialogs& d) { d.AnswerMsgBox(vbYes); },
       [](ScriptedDialogs& d) { d.MsgBox("Invalid Directory", vbOKOnly); }},
      {"answer for another kind of box", [](ScriptedDialogs& d) { d.AnswerInputBox("3"); },
       [](ScriptedDialogs& d) { d.MsgBox("Cannot Delete Last Location"); }},
      {"input box without answer", [](ScriptedDialogs&) {},
       [](ScriptedDialogs& d) { d.InputBox("How many locations", "Locations", "1"); }},
      {"open dialog without answer", [](ScriptedDialogs& d) { d.AnswerSave("/tmp/x.C25"); },
       [](ScriptedDialogs& d) {
         CommonDialogState s;
         d.ShowOpen(s);
       }},
  };
  for (const Case& c : cases) {
    // A new service for each case keeps the counts of exactly one failure and one box below true.
    ScriptedDialogs dialogs;
    c.queue(dialogs);
    // A step run with errors ignored must not hide the failure.
    bool escaped = false;
    try {
      // UnexpectedDialog has to pass through RunIgnoringErrors to reach the catch. If it were
      // swallowed there, escaped would stay false and the case would fail.
      RunIgnoringErrors([&] { c.show(dialogs); });
    } catch (const UnexpectedDialog& e) {
      escaped = true;
      EXPECT_NE(std::string(e.what()).find("unexpected"), std::string::npos);
    }
    EXPECT_TRUE(escaped) << c.what;
    EXPECT_EQ(dialogs.Unexpected().size(), 1u) << c.what;
    EXPECT_EQ(dialogs.BoxCount(), 1) << c.what;  // recorded all the same
  }
}

TEST(ScriptedDialogs, InputBoxAnswersAndCancel) {
  ScriptedDialogs dialogs;
  // No Application takes part here, so the title for boxes without one is set on the service
  // directly.
  dialogs.SetAppTitle("Personal Property Tax - 2025");
  dialogs.AnswerInputBox("North Yard");
  dialogs.CancelInputBox();
  EXPECT_EQ(dialogs.InputBox("Please enter Identification for the Additonal Location", "Location ID"), "North Yard");
  // A cancelled input box returns an empty string, so the cancel itself is read from the record's
  // flag. The last argument asks for masked entry.
  EXPECT_EQ(dialogs.InputBox("How Many Files do you want to create?", "", "", true), "");
  const RecordedBox& last = dialogs.LastBox();
  EXPECT_TRUE(last.cancelled);
  EXPECT_TRUE(last.masked);
  EXPECT_EQ(last.title, "Personal Property Tax - 2025");
  EXPECT_EQ(dialogs.Boxes()[0].title, "Location ID");
}

TEST(ScriptedDialogs, CommonDialogsAnswerPathsOrCancel) {
  ScriptedDialogs dialogs;
  dialogs.AnswerOpen("/returns/acme.C25");
  dialogs.CancelSave();
  dialogs.CancelOpen();
  dialogs.AnswerPrinter("/tmp/print");
  dialogs.AnswerColor(0xFF0000);

  CommonDialogState open;
  open.Filter = "Company Files (C25)|*.C25|All Files (*.*)|*.*";
  open.Flags = 4100;
  // CancelError matters only when the user cancels; this dialog is answered, so the path simply
  // arrives in FileName.
  open.CancelError = true;
  dialogs.ShowOpen(open);
  EXPECT_EQ(open.FileName, "/returns/acme.C25");
  EXPECT_EQ(dialogs.LastBox().state.Flags, 4100);
  EXPECT_EQ(dialogs.LastBox().state.Filter, open.Filter);

  CommonDialogState save;
  save.FileName = "proposed.C25";
  dialogs.ShowSave(save);  // no CancelError: flagged, untouched
  EXPECT_TRUE(save.cancelled);
  EXPECT_EQ(save.FileName, "proposed.C25");

  CommonDialogState again;
  again.CancelError = true;
  // With CancelError set, the queued cancel arrives as a RuntimeError carrying kErrCancel. FAIL()
  // is reached only if ShowOpen returns normally.
  try {
    dialogs.ShowOpen(again);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrCancel);
  }

  CommonDialogState printer;
  dialogs.ShowPrinter(printer);
  EXPECT_EQ(printer.PrinterFolder, "/tmp/print");
  CommonDialogState color;
  dialogs.ShowColor(color);
  EXPECT_EQ(color.Color, 0xFF0000);
  EXPECT_TRUE(dialogs.Unexpected().empty());
}

TEST(ScriptedDialogs, ThePrinterDialogTakesAListedPrinterOrAFolder) {
  ScriptedDialogs dialogs;
  dialogs.AnswerPrinterChoice("Annex");
  dialogs.AnswerPrinter("/tmp/print");
  dialogs.AnswerPrinterChoice("Lobby");
  CommonDialogState state;
  // One state goes through all three calls, so each result builds on the one before: choosing
  // Annex leaves the earlier folder alone, while choosing a folder empties the printer name.
  state.PrinterFolder = "/tmp/earlier";
  state.Printers = {"Office", "Annex"};
  dialogs.ShowPrinter(state);
  EXPECT_EQ(state.PrinterName, "Annex");
  EXPECT_EQ(state.PrinterFolder, "/tmp/earlier");
  dialogs.ShowPrinter(state);  // a folder chooses PDF files
  EXPECT_EQ(state.PrinterName, "");
  EXPECT_EQ(state.PrinterFolder, "/tmp/print");
  EXPECT_THROW(dialogs.ShowPrinter(state), UnexpectedDialog);  // a printer the dialog does not list
  ASSERT_EQ(dialogs.Unexpected().size(), 1u);
  EXPECT_NE(dialogs.Unexpected()[0].find("Lobby"), std::string::npos);
}

TEST(ScriptedDialogs, ThePrinterSetupTakesAListedPrinterOrKeepsTheChoice) {
  ScriptedDialogs dialogs;
  dialogs.AnswerPrinterSetupChoice("Annex");
  dialogs.AnswerPrinterSetup();
  dialogs.AnswerPrinterSetupChoice("Lobby");
  CommonDialogState state;
  state.PrinterFolder = "/tmp/earlier";
  state.Printers = {"Office", "Annex"};
  dialogs.ShowPrinterSetup(state);
  EXPECT_EQ(state.PrinterName, "Annex");
  EXPECT_EQ(state.PrinterFolder, "/tmp/earlier");
  // The name Annex comes from the first call; this answer names no printer and must leave both
  // fields as they were.
  dialogs.ShowPrinterSetup(state);  // OK alone changes nothing
  EXPECT_EQ(state.PrinterName, "Annex");
  EXPECT_EQ(state.PrinterFolder, "/tmp/earlier");
  EXPECT_THROW(dialogs.ShowPrinterSetup(state), UnexpectedDialog);  // a printer the dialog does not list
  ASSERT_EQ(dialogs.Unexpected().size(), 1u);
  EXPECT_NE(dialogs.Unexpected()[0].find("Lobby"), std::string::npos);
}

TEST(ScriptedDialogs, BeepsAreCounted) {
  ScriptedDialogs dialogs;
  Application app(&dialogs);
  app.Beep();
  app.Beep();
  EXPECT_EQ(dialogs.Beeps(), 2);
  dialogs.Reset();
  EXPECT_EQ(dialogs.Beeps(), 0);
  // Without a dialog service a beep can be dropped, but a message box has to return an answer, so
  // it throws.
  Application silent;
  EXPECT_NO_THROW(silent.Beep());
  EXPECT_THROW(silent.MsgBox("x"), std::logic_error);
}

}  // namespace
}  // namespace platform::ui
