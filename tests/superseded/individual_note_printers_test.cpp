// The individual edition's older note printers as printed: each note under its schedule or
// section title, the footer ending with page 2's street line, an empty note still one page, blank
// identity parts keeping their blanks, and a failure reported with the note's own wording.
#include "superseded/individual_note_printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "printing/printer_test_support.h"
#include "support/test_mirest.h"

namespace varno::superseded::individual_edition {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;
using Printer = void (*)(Program&, pp::PrintTarget&);

// One printer with the strings its test runs need. The window and box are found by name at run
// time, so a misspelt name shows up only when the test runs. errorWhat is just the tail of the
// failure message, full stop included.
struct NoteRow {
  const char* name;
  Printer print;
  const char* window;
  const char* box;
  const char* title;
  const char* errorWhat;
};
// All three tests walk this table, so a row added here is covered by each of them. The two Section
// rows expect "schedule" in the failure message although their titles say "Section"; the two
// wordings are compared separately and literally.
const NoteRow kNotes[] = {
    {"schedule I", PrintScheduleINotesOld, "frmNotePage5I", "txtNotePage5I", "Schedule I Supporting Documentation",
     "schedule I page."},
    {"schedule J", PrintScheduleJNotesOld, "frmNotePage5J", "txtNotePage5J", "Schedule J Supporting Documentation",
     "schedule J page."},
    {"schedule K", PrintScheduleKNotesOld, "frmNotePage5K", "txtNotePage5K", "Schedule K Supporting Documentation",
     "schedule K page."},
    {"Section VIII B", PrintSectionVIIIBNotes, "frmNotePage5VIIIB", "txtNotePage5VIIIB",
     "Section VIII B Supporting Documentation", "schedule VIII B page."},
    {"Section VIII C", PrintSectionVIIICNotes, "frmNotePage5VIIIC", "txtNotePage5VIIIC",
     "Section VIII C Supporting Documentation", "schedule VIII C page."},
};

class IndividualNotePrintersTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  // A message box that no test answered beforehand counts as a failure, even when the printed page
  // is right.
  void TearDown() override {
    for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << "unexpected box: " << box;
  }

  // Fills the three footer parts from two windows: name and ID on page 1, street on page 2.
  void SetIdentity(const std::string& name, const std::string& id, const std::string& street) {
    ::varno::individual::frmPage1::Of(t.program()).txtNameOfBusiness.SetText(name);
    ::varno::individual::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText(id);
    ::varno::individual::frmPage2::Of(t.program()).txtStreetNumberName.SetText(street);
  }
  ui::TextBox& NoteBox(const NoteRow& note) {
    auto* box = t->Windows().WindowAs<ui::Form>(note.window).FindChild<ui::TextBox>(note.box);
    // Throws because a function returning a reference cannot use ASSERT; the exception fails the
    // running test with the missing box's name.
    if (box == nullptr) throw std::runtime_error(std::string("no note box ") + note.box);
    return *box;
  }
  // Keeps the order in which the texts were drawn, so a comparison with it also checks that title,
  // body and footer follow one another.
  static std::vector<std::string> Texts(const pp::RecordingTarget& target) {
    std::vector<std::string> texts;
    for (const pp::DrawOp* op : target.TextOps()) texts.push_back(op->text);
    return texts;
  }

  testing::TestMirest t;
};

TEST_F(IndividualNotePrintersTest, EachNotePrintsUnderItsTitleWithTheStreetLineInItsFooter) {
  SetIdentity("ACME TOOL CO", "D07654321", "12 Canal Street");
  for (const NoteRow& note : kNotes) {
    SCOPED_TRACE(note.name);
    // The line break must split the note into two drawn texts, and the row's name in the first
    // line shows that each printer reads its own box.
    NoteBox(note).SetText(std::string("Moved the ") + note.name + " press\r\nSecond line");
    pp::RecordingTarget target;
    note.print(t.program(), target);
    ASSERT_EQ(target.Pages().size(), 1u);
    const std::vector<std::string> expected = {note.title, std::string("Moved the ") + note.name + " press",
                                               "Second line", "Page 1  --  ACME TOOL CO D07654321 12 Canal Street"};
    EXPECT_EQ(Texts(target), expected);
    const pp::DrawOp* line = target.FindText("Second line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->font.name, "Arial");
    // The left margin is three quarters of an inch in twips: 0.75 * 1440 = 1080.
    EXPECT_NEAR(line->x, 0.75 * 1440, 1e-3);
  }
}

TEST_F(IndividualNotePrintersTest, AnEmptyNoteIsOnePageAndBlankIdentityPartsKeepTheirBlanks) {
  SetIdentity("", "", "");
  for (const NoteRow& note : kNotes) {
    SCOPED_TRACE(note.name);
    NoteBox(note).SetText("");
    pp::RecordingTarget target;
    note.print(t.program(), target);
    ASSERT_EQ(target.Pages().size(), 1u);
    // The footer ends in four blanks: two that follow the dashes and one on each side of the empty
    // ID. The empty body adds no text between title and footer.
    EXPECT_EQ(Texts(target), (std::vector<std::string>{note.title, "Page 1  --    "}));
  }
}

TEST_F(IndividualNotePrintersTest, AFailureIsReportedWithTheNotesOwnWording) {
  for (const NoteRow& note : kNotes) {
    SCOPED_TRACE(note.name);
    const int before = t.dialogs().BoxCount();
    // Queued before printing because the box opens inside the print call; without an answer it
    // would be reported in TearDown.
    t.dialogs().AnswerMsgBox(ui::vbOK);
    // No note text is needed to reach the failure: the title is drawn even for an empty note, and
    // drawing text is what fails here.
    printing::FailingTarget<pp::OpKind::Text> failing;
    note.print(t.program(), failing);
    ASSERT_EQ(t.dialogs().BoxCount(), before + 1);
    EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
    EXPECT_EQ(t.dialogs().LastBox().buttons, ui::vbOKOnly);
    EXPECT_EQ(t.dialogs().LastBox().prompt,
              std::string("Error 482\nPrinter error\n\nThe error occurred while printing ") + note.errorWhat);
  }
}

}  // namespace
}  // namespace varno::superseded::individual_edition
