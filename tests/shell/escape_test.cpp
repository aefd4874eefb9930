// Esc in every dialog of both programs: it runs the dialog's cancel button (the one captioned
// Cancel, else the Exit or OK of a window with one way out), is never taken as typed text, and the
// letter editor, which has no such button, closes as its close box does, asking about a changed
// letter first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "assessment/frmModTaxRates.h"
#include "letters/frmedit.h"
#include "platform/ui/controls.h"
#include "printing/print_status.h"
#include "shell/default_directories.h"
#include "shell/frmPreparer.h"
#include "shell/help.h"
#include "shell/main_window.h"
#include "shell/rollover_notes.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno {
namespace {

using namespace platform::ui;

Form& ShowByName(Program& program, const std::string& name) {
  Form* form = program.Windows().FormByName(name);
  if (form == nullptr) throw std::logic_error("no window " + name);
  form->Show(vbModeless);
  return *form;
}

Form& ShowShellWindow(Form& form) {
  form.Show(vbModeless);
  return form;
}

// Whether a window of that name is loaded and shown (a window Esc unloaded is gone from the list
// once the key's action has ended).
bool Shown(Program& program, const std::string& name) {
  for (Form* form : program.ui().Forms()) {
    if (form->Name() == name && form->IsLoaded() && form->Visible()) return true;
  }
  return false;
}

struct EscapeCase {
  const char* window;                   // the window's name
  std::function<Form&(Program&)> open;  // shows it
  const char* pressedIn;                // the control Esc is pressed in; "" the focused one
  const char* button;                   // its cancel button; "" none: closed as by its close box
  bool staysOpen;                       // Printing Status: the job stops, the window stays
};

std::vector<EscapeCase> EscapeCases() {
  auto byName = [](const char* name) { return [name](Program& p) -> Form& { return ShowByName(p, name); }; };
  return {
      {"frmRolloverNotes", [](Program& p) -> Form& { return ShowShellWindow(p.RolloverNotes()); }, "", "cmdOK", false},
      {"Calculator", byName("Calculator"), "", "cmdCalcExit", false},
      {"frmVARNO", byName("frmVARNO"), "TxtCopies", "cmdCancel", false},
      {"frmPrintMsg", byName("frmPrintMsg"), "", "CmdCancel", true},
      {"frmGrandTotalAssessment", byName("frmGrandTotalAssessment"), "", "Command1", false},
      {"frmReadAssumptions", byName("frmReadAssumptions"), "", "Command1", false},
      {"frmModTaxRates", byName("frmModTaxRates"), "mskCountyTaxRate", "cmdCancel", false},
      {"WinSeek", byName("WinSeek"), "txtSearchSpec", "cmdExit", false},
      {"frmBatchConvert", byName("frmBatchConvert"), "", "Command2", false},
      {"frmReturnsCompleted", byName("frmReturnsCompleted"), "", "Command2", false},
      {"frmStatusOfReturns", byName("frmStatusOfReturns"), "TxtCopies", "Command1", false},
      {"frmPreparer", [](Program& p) -> Form& { return ShowShellWindow(p.Preparer()); }, "txtSetup", "cmdCancel",
       false},
      {"frmDefaultDirectories", [](Program& p) -> Form& { return ShowShellWindow(p.DefaultDirectories()); },
       "txtThisYear", "cmdCancel", false},
      {"frmDefaultDirectoriesBrowse", [](Program& p) -> Form& { return ShowShellWindow(p.DefaultDirectoriesBrowse()); },
       "", "cmdCancel", false},
      {"frmAbout", [](Program& p) -> Form& { return ShowShellWindow(p.About()); }, "", "cmdOK", false},
      {"frmedit",
       [](Program& p) -> Form& {
         frmedit& editor = frmedit::Of(p);
         editor.ChangeFrmedit("", "", "Preparer", "Show");
         return editor;
       },
       "RichTextBox1", "", false},
      {"frmMargins", byName("frmMargins"), "", "cmdCancel", false},
      {"frmFont", byName("frmFont"), "", "cmdCancel", false},
      {"frmSelectConversion", byName("frmSelectConversion"), "", "Command2", false},
      {"frm97Changes", byName("frm97Changes"), "", "cmdCancel", false},
  };
}

// A dialog: a window of its own, neither the main window nor one of its child windows, with a
// button.
bool IsDialog(Program& program, Form& form) {
  if (form.MDIChild() || &form == &program.MainWindow()) return false;
  const auto& controls = form.Controls();
  return std::any_of(controls.begin(), controls.end(),
                     [](Control* control) { return dynamic_cast<CommandButton*>(control) != nullptr; });
}

// The edition's dialogs. Each registered window is loaded on its own and unloaded again, so that no
// window's start finds another one loaded.
std::set<std::string> Dialogs(Program& program) {
  std::set<std::string> dialogs;
  for (const std::string& name : program.Windows().Names()) {
    if (Form* form = program.Windows().FormByName(name); form != nullptr && IsDialog(program, *form)) {
      dialogs.insert(name);
    }
    program.Windows().UnloadWindow(name);
  }
  for (Form* form :
       std::initializer_list<Form*>{&program.Preparer(), &program.DefaultDirectories(),
                                    &program.DefaultDirectoriesBrowse(), &program.RolloverNotes(), &program.About()}) {
    if (IsDialog(program, *form)) dialogs.insert(form->Name());
  }
  return dialogs;
}

// The table holds every dialog of the edition: one that is added without its Esc fails here.
template <class EditionTest>
void ExpectTheTableHoldsEveryDialog() {
  EditionTest t;
  t.Start();
  std::set<std::string> inTable;
  for (const EscapeCase& c : EscapeCases()) inTable.insert(c.window);
  for (const std::string& dialog : Dialogs(t.program())) {
    EXPECT_TRUE(inTable.count(dialog) == 1) << dialog << " has buttons and no row in the Esc table";
  }
}

TEST(Escape, TheTableHoldsEveryCorporateDialog) { ExpectTheTableHoldsEveryDialog<testing::TestProgram>(); }

TEST(Escape, TheTableHoldsEveryIndividualDialog) { ExpectTheTableHoldsEveryDialog<testing::TestMirest>(); }

// The control Esc is pressed in: the named one (the first of a control array), else the focused.
Control* KeyTarget(Form& form, const std::string& name) {
  if (name.empty()) return form.ActiveControl();
  if (Control* control = form.FindControl(name)) return control;
  return form.FindControl(name, 0);
}

template <class EditionTest>
void ExpectEscapeRunsTheCancelButtonOfEveryDialog() {
  for (const EscapeCase& c : EscapeCases()) {
    SCOPED_TRACE(c.window);
    EditionTest t;
    t.Start();
    Program& program = t.program();
    Form& window = c.open(program);
    ASSERT_TRUE(window.Visible());
    Control* target = KeyTarget(window, c.pressedIn);
    ASSERT_NE(target, nullptr);
    CommandButton* cancel = window.CancelButton();
    EXPECT_EQ(cancel != nullptr ? cancel->Name() : "", c.button);
    // Any message box (a key filter refusing the key as a character) fails the test.
    target->PressKey(vbKeyEscape);
    EXPECT_EQ(Shown(program, c.window), c.staysOpen);
    EXPECT_EQ(t.dialogs().BoxCount(), 0);
    if (c.staysOpen) {
      EXPECT_TRUE(printing::frmPrintMsg::Of(program).PrintCancelRequested);
    }
  }
}

TEST(Escape, RunsTheCancelButtonOfEveryCorporateDialog) {
  ExpectEscapeRunsTheCancelButtonOfEveryDialog<testing::TestProgram>();
}

TEST(Escape, RunsTheCancelButtonOfEveryIndividualDialog) {
  ExpectEscapeRunsTheCancelButtonOfEveryDialog<testing::TestMirest>();
}

// A changed letter: Esc asks as the editor's close box does; the answer No closes the editor
// without saving.
TEST(Escape, TheLetterEditorAsksAboutAChangedLetter) {
  testing::TestProgram t;
  t.Start();
  frmedit& editor = frmedit::Of(t.program());
  editor.ChangeFrmedit("", "", "Preparer", "Show");
  editor.RichTextBox1.TypeText("Dear client");
  t.dialogs().AnswerMsgBox(vbNo);
  editor.RichTextBox1.PressKey(vbKeyEscape);
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Letter has changed, do you want to save it as a Template?");
  EXPECT_EQ(t.dialogs().LastBox().title, "Letter Changed");
  EXPECT_FALSE(editor.Visible());
  EXPECT_EQ(editor.RichTextBox1.Text().find("Dear client"), std::string::npos);
}

// Esc in a rate box cancels the window; the rates stay as they were and nothing is said.
TEST(Escape, InARateBoxCancelsTheRateWindowWithoutAMessage) {
  testing::TestProgram t;
  t.Start();
  auto& rates = t->Windows().WindowAs<frmModTaxRates>("frmModTaxRates");
  rates.Show(vbModeless);
  rates.mskTownShipTaxRate.TypeText("0.5");
  rates.mskTownShipTaxRate.PressKey(vbKeyEscape);
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
  EXPECT_FALSE(t->Windows().IsWindowLoaded("frmModTaxRates"));
}

}  // namespace
}  // namespace varno
