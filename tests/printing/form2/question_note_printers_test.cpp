// The question 8 to 10 notes as printed: their titles and footers built from page 1 (and, for
// questions 9 and 10, page 2's street address), an empty department ID and business name, and the
// error report naming the schedule.
#include "printing/form2/question_note_printers.h"

#include <gtest/gtest.h>

#include <string>

#include "form2_fixture.h"
#include "form2_test_support.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/note_windows.h"
#include "platform/ui/buttons.h"
#include "platform/ui/textbox.h"

namespace varno::printing::individual {
namespace {

namespace pp = platform::print;

// A printer that fails at the first text it is asked to draw.
class FailingTextTarget : public pp::RecordingTarget {
 protected:
  void OnDraw(const pp::DrawOp& op) override {
    if (op.kind == pp::OpKind::Text) throw platform::RuntimeError(482, "Printer error");
    RecordingTarget::OnDraw(op);
  }
};

using NotePrinter = void (*)(Program&, pp::PrintTarget&);

struct NoteCase {
  const char* window;
  NotePrinter print;
  const char* question;
  bool streetInFooter;
  const char* errorWhat;
};
const NoteCase kNotes[] = {
    {"frmNotePage5I", PrintQuestion8Notes, "8", false, "schedule I page."},
    {"frmNotePage5J", PrintQuestion9Notes, "9", true, "schedule J page."},
    {"frmNotePage5K", PrintQuestion10Notes, "10", true, "schedule K page."},
};

class QuestionNotesTest : public Form2Fixture {
 protected:
  windows::frmPage1& page1() { return windows::frmPage1::Of(program()); }
};

TEST_F(QuestionNotesTest, TitleAndFooterComeFromPageOneAndPageTwo) {
  page1().txtNameOfBusiness.SetText("Sam's Bakery");
  page1().txtDepartmentIDNumber.SetText("P01234567");
  windows::frmPage2::Of(program()).txtStreetNumberName.SetText("8 Oven Lane");
  for (const NoteCase& c : kNotes) {
    SCOPED_TRACE(c.window);
    windows::NoteWindow::Of(program(), c.window).txtNote.SetText("One line of support.");
    pp::RecordingTarget target;
    c.print(program(), target);
    const std::string title =
        std::string("Department ID#  P01234567  --  Question ") + c.question + " Supporting Documentation";
    ASSERT_NE(target.FindText(title), nullptr);
    EXPECT_FALSE(target.FindText(title)->font.bold);
    EXPECT_EQ(target.FindText(title)->font.name, "Arial");
    EXPECT_NE(target.FindText("One line of support."), nullptr);
    const std::string footer =
        std::string("Page 1  --  Sam's Bakery P01234567") + (c.streetInFooter ? " 8 Oven Lane" : "");
    EXPECT_NE(target.FindText(footer), nullptr);
    EXPECT_EQ(target.Pages().size(), 1u);
    // The line stands at the left margin of 0.75 inch.
    EXPECT_NEAR(target.FindText("One line of support.")->x, 0.75 * 1440, 1e-6);
  }
}

TEST_F(QuestionNotesTest, EmptyIdentityKeepsTheFixedParts) {
  for (const NoteCase& c : kNotes) {
    SCOPED_TRACE(c.window);
    windows::NoteWindow::Of(program(), c.window).txtNote.SetText("x");
    pp::RecordingTarget target;
    c.print(program(), target);
    EXPECT_NE(target.FindText(std::string("Department ID#    --  Question ") + c.question +
                              " Supporting Documentation"),
              nullptr);
    // An empty business name: the footer text begins with the blank; questions 9 and 10 end with one.
    EXPECT_NE(target.FindText(std::string("Page 1  --   ") + (c.streetInFooter ? " " : "")), nullptr);
  }
}

TEST_F(QuestionNotesTest, AFailureIsReportedNamingTheSchedule) {
  for (const NoteCase& c : kNotes) {
    SCOPED_TRACE(c.window);
    windows::NoteWindow::Of(program(), c.window).txtNote.SetText("x");
    FailingTextTarget failing;
    dialogs.AnswerMsgBox(platform::ui::vbOK);
    c.print(program(), failing);
    EXPECT_EQ(dialogs.LastBox().title, "Print Error");
    EXPECT_EQ(dialogs.LastBox().prompt,
              std::string("Error 482\nPrinter error\n\nThe error occurred while printing ") + c.errorWhat);
  }
}

}  // namespace
}  // namespace varno::printing::individual
