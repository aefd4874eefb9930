// The return-level note windows as a user meets them: "<-Today" beside each status date, the
// "Finished" buttons that bring back the page a note belongs to, and which notes the return file
// keeps.
#include <gtest/gtest.h>

#include <string>

#include "corporate/windows/return_notes.h"
#include "platform/ui/controls.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

constexpr int kStatusAndNotesTab = 10;

class NotesTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    t.Start();
    t.clock().SetDateTime(2025, 3, 7, 9, 30);
    t->Return().ReturnChanged = false;
  }

  frmNoteGeneral& general() { return t->Windows().WindowAs<frmNoteGeneral>("frmNoteGeneral"); }
  std::string PathOf(const std::string& name) { return t.programFolder().Str() + "/" + name; }
};

TEST_F(NotesTest, TodayButtonsFillTheirDateAndMarkTheReturn) {
  t->MainWindow().SSTab1.SetTab(kStatusAndNotesTab);
  frmNoteGeneral& w = general();
  ASSERT_TRUE(w.Visible());
  struct Row {
    CommandButton* today;
    MaskEdBox* date;
    std::string before;  // what the box holds first
  };
  const Row rows[] = {
      {&w.Command1, &w.mskDateReturnCompleted, ""},
      {&w.Command3, &w.mskDateReturnFiled, "12/31/2024"},
      {&w.Command2, &w.mskDateOfExtensionRequest, "0401"},  // a date half typed
  };
  for (bool tracking : {true, false}) {
    for (const Row& r : rows) {
      SCOPED_TRACE(r.today->Name() + (tracking ? ", tracking" : ", not tracking"));
      EXPECT_EQ(r.today->Caption(), "<-Today");
      r.date->SetText(r.before);
      t->Return().TrackingEnabled = tracking;
      t->Return().ReturnChanged = false;
      r.today->UserClick();
      EXPECT_EQ(r.date->Text(), "03/07/2025");
      EXPECT_EQ(r.date->Mask(), "##/##/####");
      EXPECT_EQ(t->Return().ReturnChanged, tracking);
      t->Return().TrackingEnabled = true;
    }
  }
  // The other dates are left as they are.
  t.clock().SetDateTime(2025, 11, 2);
  w.Command3.UserClick();
  EXPECT_EQ(w.mskDateReturnFiled.Text(), "11/02/2025");
  EXPECT_EQ(w.mskDateReturnCompleted.Text(), "03/07/2025");
}

// Leaving a date that "<-Today" filled raises no message; the date is valid.
TEST_F(NotesTest, TodaysDatePassesTheDateCheck) {
  t->MainWindow().SSTab1.SetTab(kStatusAndNotesTab);
  frmNoteGeneral& w = general();
  ASSERT_TRUE(w.mskDateReturnFiled.UserFocus());
  w.Command3.UserClick();
  w.mskDateOfExtensionRequest.UserFocus();
  EXPECT_TRUE(t.dialogs().Boxes().empty());
  EXPECT_EQ(w.mskDateReturnFiled.Text(), "03/07/2025");
}

struct FinishedCase {
  const char* note;
  const char* page;
  const char* field;  // "" when no field takes the focus
};

const FinishedCase kFinished[] = {
    {"frmNotePage5VIIIB", "frmPage4", "mskTotalCostPropertyOwnedByBusiness"},
    {"frmNotePage5VIIIC", "frmPage4", "mskTotalCostPropertyOwnedByBusiness"},
    {"frmDispo", "frm4B4C", "mskDateOfDisposal"},
    {"Line14BalanceSheet", "frm4A", ""},
};

// "Finished" brings the note's page to the front with the focus on its field; the note stays open
// behind the page. It does so also after a tab click has hidden that page.
TEST_F(NotesTest, FinishedBringsBackThePageOfTheNote) {
  for (bool pageHidden : {false, true}) {
    for (const FinishedCase& c : kFinished) {
      SCOPED_TRACE(std::string(c.note) + (pageHidden ? ", page hidden" : ""));
      PageWindow& page = t->Windows().Window(c.page);
      auto& note = dynamic_cast<SupportingNoteWindow&>(t->Windows().Window(c.note));
      page.Show();
      note.ZOrder(0);
      note.Show();
      if (pageHidden) page.Hide();
      ASSERT_TRUE(note.txtNote.UserFocus());
      EXPECT_EQ(note.Command1.Caption(), "Finished");
      note.Command1.UserClick();
      EXPECT_TRUE(page.Visible());
      EXPECT_EQ(t->MainWindow().ActiveForm(), &page);
      if (*c.field != '\0') {
        EXPECT_EQ(page.ActiveControl(), page.FindControl(c.field));
      }
      EXPECT_TRUE(note.Visible());
      EXPECT_FALSE(t->Return().ReturnChanged);
    }
  }
}

// Forms 4B and 4C open their notes over the main window's client area; "Finished" leads to the
// page each note belongs to.
TEST_F(NotesTest, NotesOpenedFromForms4BAnd4CLeadBackToTheirPage) {
  struct Row {
    const char* button;
    const char* note;
    const char* page;
    const char* field;
  };
  const Row rows[] = {
      {"cmdDisposalDetails", "frmDispo", "frm4B4C", "mskDateOfDisposal"},
      {"cmdTransferDetails", "frmNotePage5VIIIB", "frmPage4", "mskTotalCostPropertyOwnedByBusiness"},
  };
  mdiMain& main = t->MainWindow();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.note);
    PageWindow& forms = t->Windows().Window("frm4B4C");
    forms.ZOrder(0);
    forms.Show();
    forms.ControlByName(r.button).UserClick();
    auto* note = dynamic_cast<SupportingNoteWindow*>(main.ActiveForm());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Name(), r.note);
    EXPECT_EQ(note->Width(), main.ScaleWidth());
    ASSERT_TRUE(note->txtNote.UserFocus());
    note->txtNote.TypeText("see schedule");
    EXPECT_TRUE(t->Return().ReturnChanged);
    note->Command1.UserClick();
    PageWindow& page = t->Windows().Window(r.page);
    EXPECT_EQ(main.ActiveForm(), &page);
    EXPECT_TRUE(page.ControlByName(r.field).HasFocus());
    t->Return().ReturnChanged = false;
  }
}

// Every note marks the return when typed into; the return file keeps the status dates, the
// general notes and the Section VIII notes, not the disposal and line-14 notes.
TEST_F(NotesTest, OnlyTheSavedNotesComeBackFromTheReturnFile) {
  struct Row {
    const char* window;
    const char* box;
    const char* typed;
    std::string reopened;
  };
  const Row rows[] = {
      {"frmNoteGeneral", "txtGeneralNotes", "Filed by mail", "Filed by mail"},
      {"frmNoteGeneral", "mskDateReturnCompleted", "02142025", "02/14/2025"},
      {"frmNoteGeneral", "mskDateReturnFiled", "02152025", "02/15/2025"},
      {"frmNoteGeneral", "mskDateOfExtensionRequest", "01102025", "01/10/2025"},
      {"frmNotePage5VIIIB", "txtNotePage5VIIIB", "Sold to Beta", "Sold to Beta"},
      {"frmNotePage5VIIIC", "txtNotePage5VIIIC", "Scrapped", "Scrapped"},
      {"frmDispo", "txtNotesDisposals", "Truck sold", ""},
      {"Line14BalanceSheet", "txtLine14BalanceSheet", "Prepaid rent", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.window) + "." + r.box);
    PageWindow& w = t->Windows().Window(r.window);
    w.ZOrder(0);
    w.Show();
    Control& box = w.ControlByName(r.box);
    ASSERT_TRUE(box.UserFocus());
    t->Return().ReturnChanged = false;
    ASSERT_TRUE(box.TypeText(r.typed));
    EXPECT_TRUE(t->Return().ReturnChanged);
  }
  const std::string path = PathOf("notes.C25");
  ASSERT_TRUE(t->SaveReturn(path));

  testing::TestProgram other;
  other.Start();
  ASSERT_TRUE(other->OpenReturnFile(path));
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.window) + "." + r.box);
    EXPECT_EQ(other->Windows().Window(r.window).ControlByName(r.box).DefaultValue().ToText(), r.reopened);
  }
  EXPECT_FALSE(other->Return().ReturnChanged);
  EXPECT_TRUE(other.dialogs().Unexpected().empty());
}

}  // namespace
}  // namespace varno::corporate
