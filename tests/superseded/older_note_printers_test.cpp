// The older note printers as printed, and the print job's items behind the dialog's hidden Section
// VIII boxes: the Section VIII and disposal notes with their titles and footers, the four notes
// whose window reference is never set, and the job's log and pages when a hidden box is ticked.
#include "superseded/older_note_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/return_notes.h"
#include "platform/print/recordingtarget.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/print_status.h"
#include "shell/main_window.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;
using Printer = std::function<void(Program&, pp::PrintTarget&)>;

// Each test starts a full program, fills note windows with text, prints into a recording target
// and compares the text operations it caught. Page 1 gets an ID and a business name first, because
// the expected footers quote both. Printers are called directly in two tests; the hidden boxes are
// driven through the print dialog and the print job instead. Message boxes count as results too:
// one that no test announced fails the test at its end.
class OlderNotePrintersTest : public ::testing::Test {
 protected:
  // The start comes first, since page 1 is reached through the running program. The values set
  // here come back in the footers as "ACME TOOL CO D07654321".
  void SetUp() override {
    t.Start();
    auto& page1 = corporate::frmPage1::Of(t.program());
    page1.txtDepartmentIDNumber.SetText("D07654321");
    page1.txtNameOfBusiness.SetText("ACME TOOL CO");
  }
  // A test that provokes a message box has to queue its answer before printing, or this check
  // fails it.
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  // Finds the window by name and returns a reference to its live text box, so text set through it
  // is what the printers read.
  ui::TextBox& NoteOf(const char* window) {
    return t->Windows().WindowAs<corporate::SupportingNoteWindow>(window).txtNote;
  }
  // Flattens the pages into one list in drawing order and drops lines and boxes. Page breaks are
  // lost, so a caller that cares about them checks the page count itself.
  static std::vector<std::string> Texts(const pp::RecordingTarget& target) {
    std::vector<std::string> texts;
    for (const pp::RecordedPage& page : target.Pages())
      for (const pp::DrawOp& op : page.ops)
        if (op.kind == pp::OpKind::Text) texts.push_back(op.text);
    return texts;
  }

  testing::TestProgram t;
};

TEST_F(OlderNotePrintersTest, ReturnNotesPrintWithTheirOwnTitleAndTheBusinessFooter) {
  struct Case {
    const char* name;
    Printer print;
    const char* window;
    const char* title;
    const char* footer;
  };
  // Whole strings are compared, so the trailing blank counts: the two Section VIII footers end
  // with one after the ID, the disposals footer does not.
  const Case cases[] = {
      {"Section VIII B", PrintSectionVIIIBNotes, "frmNotePage5VIIIB", "Section VIII B Supporting Documentation",
       "Page 1  --  ACME TOOL CO D07654321 "},
      {"Section VIII C", PrintSectionVIIICNotes, "frmNotePage5VIIIC", "Section VIII C Supporting Documentation",
       "Page 1  --  ACME TOOL CO D07654321 "},
      {"disposals", PrintDisposalNotes, "frmDispo", "Disposals Supporting Documentation",
       "Page 1  --  ACME TOOL CO D07654321"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case name inside the text makes each note distinct, so a printer reading another case's
    // window would fail. The line break must come out as two separate text operations.
    NoteOf(c.window).SetText(std::string("Moved the ") + c.name + " press\r\nSecond line");
    pp::RecordingTarget target;
    c.print(t.program(), target);
    ASSERT_EQ(target.Pages().size(), 1u);
    const std::vector<std::string> expected = {c.title, std::string("Moved the ") + c.name + " press", "Second line",
                                               c.footer};
    EXPECT_EQ(Texts(target), expected);
    const pp::DrawOp* line = target.FindText("Second line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->font.name, "Arial");
    // The text starts three quarters of an inch in: at 1440 twips to the inch that is x = 1080.
    EXPECT_NEAR(line->x, 0.75 * 1440, 1e-3);
  }
}

TEST_F(OlderNotePrintersTest, NotesBehindAReferenceNothingSetsOnlyReportObjectRequired) {
  struct Case {
    const char* name;
    Printer print;
    const char* errorWhat;
  };
  const Case cases[] = {
      {"transfers", PrintTransferNotes, "transfers page."},
      {"question 8", PrintQuestion8NotesOld, "schedule I page."},
      {"question 9", PrintQuestion9NotesOld, "schedule J page."},
      {"question 10", PrintQuestion10NotesOld, "schedule K page."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The count keeps growing through the loop, so each case measures one new box against its own
    // starting value.
    const int boxesBefore = t.dialogs().BoxCount();
    t.dialogs().AnswerMsgBox(ui::vbOK);
    pp::RecordingTarget target;
    c.print(t.program(), target);
    // The error comes before any text is drawn, so not even a title reaches the target.
    EXPECT_TRUE(Texts(target).empty());
    ASSERT_EQ(t.dialogs().BoxCount(), boxesBefore + 1);
    EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
    EXPECT_EQ(t.dialogs().LastBox().prompt,
              std::string("Error 424\nObject required\n\nThe error occurred while printing ") + c.errorWhat);
  }
}

// A developer who has revealed the hidden boxes ticks them under "Print Selected Pages".
TEST_F(OlderNotePrintersTest, HiddenSectionBoxesPrintTheirNotesOrLogThemBlank) {
  // One note has text and the other is empty, so a single job shows both outcomes: a printed
  // section and one logged as blank.
  NoteOf("frmNotePage5VIIIB").SetText("Equipment leased to a sister company");
  NoteOf("frmNotePage5VIIIC").SetText("");
  t->MainWindow().mnuPrint.UserClick();
  printing::frmVARNO& d = printing::frmVARNO::Of(t.program());
  d.OptPrintSelectedPages.UserClick();
  // The boxes start hidden. They are shown and enabled before the click, so that it stands for one
  // a user could make.
  for (ui::CheckBox* box : {&d.ChkSectionVIIIBdoc, &d.ChkSectionVIIICdoc}) {
    EXPECT_FALSE(box->Visible());
    box->SetVisible(true);
    box->SetEnabled(true);
    box->UserClick();
  }
  std::string log;
  // The log is copied while the message window unloads, because the test looks at it after the job
  // has ended.
  printing::frmPrintMsg::Of(t.program()).Unload.connect([&](bool&) {
    log = printing::frmPrintMsg::Of(t.program()).RichTextBox1.Text();
  });
  pp::RecordingTarget target;
  printing::RunPrintJob(t.program(), target);
  EXPECT_NE(log.find("Printing Section VIII B\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Section VIII C NOT printed (Blank)\r\n"), std::string::npos) << log;
  // The blank section must not be announced as printing as well as being logged as blank.
  EXPECT_EQ(log.find("Printing Section VIII C"), std::string::npos) << log;
  EXPECT_NE(target.FindText("Section VIII B Supporting Documentation"), nullptr);
  EXPECT_NE(target.FindText("Equipment leased to a sister company"), nullptr);
  EXPECT_EQ(target.FindText("Section VIII C Supporting Documentation"), nullptr);
}

TEST_F(OlderNotePrintersTest, TheHiddenSD1BoxFollowsThePrintModes) {
  t->MainWindow().mnuPrint.UserClick();
  printing::frmVARNO& d = printing::frmVARNO::Of(t.program());
  EXPECT_FALSE(d.ChkPrintSD1.Enabled());
  d.OptPrintSelectedPages.UserClick();
  EXPECT_TRUE(d.ChkPrintSD1.Enabled());
  EXPECT_FALSE(d.ChkPrintSD1.Visible());
  // Ticked first so that the next mode change has something to clear; on an unticked box the check
  // for 0 would prove nothing.
  d.ChkPrintSD1.SetValue(ui::vbChecked);
  d.OptPrintCurrentPage.UserClick();
  EXPECT_FALSE(d.ChkPrintSD1.Enabled());
  EXPECT_EQ(d.ChkPrintSD1.Value(), 0);
  // Back to selected pages and ticked again, so that "all pages" is also tested from a ticked box.
  d.OptPrintSelectedPages.UserClick();
  d.ChkPrintSD1.SetValue(ui::vbChecked);
  d.OptPrintAllPages.UserClick();
  EXPECT_FALSE(d.ChkPrintSD1.Enabled());
  EXPECT_EQ(d.ChkPrintSD1.Value(), 0);
}

}  // namespace
}  // namespace varno::superseded
