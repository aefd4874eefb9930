// The location note windows: their design, the store into the shown location (the Change store
// while tracking, the Validate store always), "Finished", and the buttons of location page 2 that
// open them.
#include "corporate/windows/note_window.h"

#include <map>
#include <memory>

#include "corporate/page4/page4_fixture.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// One row per note window, giving its expected names, texts and behaviour. targetWindow and
// targetField say where "Finished" must put the focus.
struct NoteDesign {
  std::string window;
  std::string tag;
  std::string title;
  std::string box;
  std::string boxTag;
  std::string targetWindow;
  std::string targetField;
  // True when "Finished" also hides the note; otherwise the note stays visible behind the page
  // that comes forward.
  bool hidesItself;
};

// Names and tags are compared literally because the numbers in them do not run in step: the
// Question 9 window is tagged "schedule10" and its box "txtNotes10", while the Question 10 box is
// tagged "txtNotes9". The last row returns to frmPage3 instead of frmPage4.
const NoteDesign kNotes[] = {
    {"frmNoteToolsMachineryEquipment", "question5SupportingDocumentation", "Question 5 -- Supporting Documentation",
     "txtNoteToolsMachineryEquipment", "txtNoteToolsMachineryEquipment", "frmPage4", "grdToolsMachineryEquipment",
     true},
    {"frmNoteQuestion8", "schedule8", "Question 8 -- Supporting Documentation", "txtNotePage5I", "txtNotes8",
     "frmPage4", "mskTotalOtherPersonalProperty", false},
    {"frmNoteQuestion9", "schedule10", "Question 9 -- Supporting Documentation", "txtNotePage5J", "txtNotes10",
     "frmPage4", "mskTotalCostPropertyOwnedByOthers", false},
    {"frmNoteQuestion10", "schedule11", "Question 10 -- Supporting Documentation", "txtNotePage5K", "txtNotes9",
     "frmPage4", "mskTotalCostPropertyOwnedByBusiness", false},
    {"frmNoteBGPropertyDescription", "bgproperty", "Supporting Documentation for B-G Property",
     "txtNoteBGPropertyDescription", "txtNotesBGProperty", "frmPage3", "txtDescribeBGProp1", false},
};

// Adds note windows to the started program. A test may ask for the same note several times and
// gets the same object, with its text and visibility as they were left.
class NoteWindowTest : public Page4Test {
 protected:
  // The program's note window of that name; a window of our own while the program does not carry
  // them yet.
  NoteWindow& Note(const std::string& name) {
    // The cast gives null both for an unknown name and for a window of another type, so either
    // case falls through to the window made here.
    if (auto* registered = dynamic_cast<NoteWindow*>(t->Windows().PageWindowByName(name))) return *registered;
    auto& own = own_[name];
    if (!own) {
      own = std::make_unique<NoteWindow>(t.program(), name);
      // A window made here is outside the program's list, so the helper loads it and stretches it
      // over the main window's client area itself.
      own->LoadForm();
      const double w = t->MainWindow().ScaleWidth(), h = t->MainWindow().ScaleHeight();
      own->Move(0, 0, w, h);
    }
    return *own;
  }
  void Open(NoteWindow& note) {
    note.ZOrder(0);
    note.Show();
  }
  // The order matters: the windows in own_ were built on the program, so they are destroyed last,
  // after the program's interface has ended, and ending it cannot meet a deleted window.
  void TearDown() override {
    Page4Test::TearDown();
    t->ui().End();
    own_.clear();
  }

  // Keyed by window name. The windows live behind pointers, so a reference from Note stays valid
  // when another note is added.
  std::map<std::string, std::unique_ptr<NoteWindow>> own_;
};

TEST_F(NoteWindowTest, Design) {
  // Comparing the counts makes a newly added note window fail here until it gets a row in kNotes.
  EXPECT_EQ(NoteWindow::WindowNames().size(), std::size(kNotes));
  for (const NoteDesign& d : kNotes) {
    NoteWindow& note = Note(d.window);
    EXPECT_EQ(note.Name(), d.window);
    EXPECT_EQ(note.Tag(), d.tag);
    EXPECT_EQ(note.Label1.Caption(), d.title);
    EXPECT_EQ(note.Label1.FontSize(), 12);
    EXPECT_TRUE(note.Label1.FontBold());
    EXPECT_EQ(note.txtNote.Name(), d.box);
    // The property name is the key the text is stored under in the location, which is why the
    // other tests read it back with Stored(d.box).
    EXPECT_EQ(note.PropertyName(), d.box);
    EXPECT_EQ(note.txtNote.Tag(), d.boxTag);
    EXPECT_TRUE(note.txtNote.MultiLine());
    EXPECT_EQ(note.txtNote.ScrollBars(), vbVertical);
    EXPECT_EQ(note.Command1.Caption(), "Finished");
    EXPECT_EQ(note.TargetWindow(), d.targetWindow);
    EXPECT_EQ(note.TargetField(), d.targetField);
    // The member is txtNote in each window, but the lookup by name has to find it under the
    // window's own box name.
    EXPECT_EQ(&note.ControlByName(d.box), &note.txtNote);
  }
  // A note window name outside the supported list is refused in the constructor, even though it
  // begins with frmNote.
  EXPECT_THROW(NoteWindow(t.program(), "frmNoteGeneral"), platform::RuntimeError);
}

TEST_F(NoteWindowTest, TypingStoresWhileTrackingAndFinishedStoresAlways) {
  // Set beforehand so that the double quote typed below brings up no warning.
  t->Session.doubleQuoteWarningShown = true;
  for (const NoteDesign& d : kNotes) {
    NoteWindow& note = Note(d.window);
    Open(note);
    ASSERT_TRUE(note.txtNote.UserFocus()) << d.window;
    note.txtNote.TypeText("Line \"one\"");
    note.txtNote.TypeChar(13);
    EXPECT_EQ(note.txtNote.Text(), "Line 'one'\r\n") << d.window;
    EXPECT_TRUE(note.txtNote.HasFocus()) << d.window;  // Enter starts a line, it does not move on
    EXPECT_EQ(Stored(d.box), "Line 'one'\r\n") << d.window;
    EXPECT_TRUE(t->Return().ReturnChanged);

    // With tracking off the typed "two" reaches the box but not the location, so the stored text
    // still ends after the first line and the return stays unmarked.
    t->Return().TrackingEnabled = false;
    t->Return().ReturnChanged = false;
    note.txtNote.TypeText("two");
    EXPECT_EQ(Stored(d.box), "Line 'one'\r\n") << d.window;
    EXPECT_FALSE(t->Return().ReturnChanged);

    // "Finished": the focus leaves the note first, and that stores the note whatever the tracking.
    note.Command1.UserClick();
    // Switched back on only after the click, which proves that the store happened without
    // tracking. The next row of the loop needs it on again.
    t->Return().TrackingEnabled = true;
    EXPECT_EQ(Stored(d.box), "Line 'one'\r\ntwo") << d.window;

    PageWindow& target = t->Windows().Window(d.targetWindow);
    EXPECT_TRUE(target.Visible()) << d.window;
    EXPECT_EQ(t->MainWindow().ActiveForm(), &target) << d.window;
    EXPECT_EQ(target.ActiveControl(), target.FindControl(d.targetField)) << d.window;
    EXPECT_EQ(note.Visible(), !d.hidesItself) << d.window;
  }
}

TEST_F(NoteWindowTest, FinishedBringsThePageForwardFromAnotherTab) {
  NoteWindow& q8 = Note("frmNoteQuestion8");
  NoteWindow& q5 = Note("frmNoteToolsMachineryEquipment");
  Open(q8);
  Open(q5);
  // Leaving the tab hides the page, so "Finished" has to show the page again as well as move the
  // focus.
  t->MainWindow().SSTab1.UserSelectTab(8);  // the assessment
  EXPECT_FALSE(page().Visible());
  q5.Command1.UserClick();
  EXPECT_TRUE(page().Visible());
  EXPECT_EQ(t->MainWindow().ActiveForm(), &page());
  EXPECT_TRUE(page().grdToolsMachineryEquipment.HasFocus());
  EXPECT_FALSE(q5.Visible());
  EXPECT_TRUE(q8.Visible());  // stays open behind the page

  // The same path for a note that does not hide itself. It is opened again first because the page
  // now lies in front of it.
  Open(q8);
  t->MainWindow().SSTab1.UserSelectTab(8);
  q8.Command1.UserClick();
  EXPECT_EQ(t->MainWindow().ActiveForm(), &page());
  EXPECT_TRUE(page().mskTotalOtherPersonalProperty.HasFocus());
}

TEST_F(NoteWindowTest, ANoteStaysWithItsLocation) {
  NoteWindow& note = Note("frmNoteQuestion9");
  Open(note);
  ASSERT_TRUE(note.txtNote.UserFocus());
  note.txtNote.TypeText("lessor list");
  // Locations count from 1: the existing one is locations()(1), and the added one is shown below
  // with index 2.
  clsLocation& second = t->Return().locations().Add();
  // Switch to the second location as the locations menu does.
  t->Return().TrackingEnabled = false;
  t->Return().SetShownLocationIndex(2);
  // The second location is already the shown one when the box is refilled. With tracking on, this
  // change would count as an edit and be stored there.
  note.txtNote.SetText(second.Get("txtNotePage5J").ToText());
  t->Return().TrackingEnabled = true;
  note.txtNote.TypeText("other");
  EXPECT_EQ(t->Return().locations()(1).Get("txtNotePage5J").ToText(), "lessor list");
  EXPECT_EQ(second.Get("txtNotePage5J").ToText(), "other");
}

TEST_F(NoteWindowTest, PageButtonsOpenTheirWindows) {
  struct Case {
    CommandButton* button;
    std::string window;
  };
  const Case cases[] = {{&page().cmdToolsMachineryEquipmentSupportingSchedule, "frmNoteToolsMachineryEquipment"},
                        {&page().cmdPage5ScheduleI, "frmNoteQuestion8"},
                        {&page().cmdPage5ScheduleJ, "frmNoteQuestion9"},
                        {&page().cmdPage5ScheduleK, "frmNoteQuestion10"},
                        {&page().cmdQuestion8Grid, "frmOtherPersonalPropertyGrid"}};
  // The tab is selected anew for each button, because the window opened by the previous one is
  // lying over the page.
  for (const Case& c : cases) {
    PageWindow* window = t->Windows().PageWindowByName(c.window);
    if (window == nullptr) continue;  // not carried by the program yet
    t->MainWindow().SSTab1.UserSelectTab(5);
    c.button->UserClick();
    EXPECT_TRUE(window->Visible()) << c.window;
    EXPECT_EQ(t->MainWindow().ActiveForm(), window) << c.window;
  }
}

}  // namespace
}  // namespace varno::corporate
