#include "corporate/windows/note_window.h"

#include "platform/basic/errors.h"
#include "shell/location.h"

namespace varno::corporate {

using namespace platform::ui;

struct NoteWindow::Design {
  std::string window;
  std::string tag;
  std::string title;
  std::string box;        // the note box's name and location property
  std::string boxTag;
  std::string targetWindow;
  std::string targetField;
  bool hidesSelf;
};

const NoteWindow::Design& NoteWindow::DesignFor(const std::string& windowName) {
  static const std::vector<Design> designs = {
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
  for (const Design& d : designs) {
    if (d.window == windowName) return d;
  }
  throw platform::RuntimeError(platform::kErrInvalidCall, "Unknown note window " + windowName);
}

const std::vector<std::string>& NoteWindow::WindowNames() {
  static const std::vector<std::string> names = {"frmNoteToolsMachineryEquipment", "frmNoteQuestion8",
                                                 "frmNoteQuestion9", "frmNoteQuestion10",
                                                 "frmNoteBGPropertyDescription"};
  return names;
}

NoteWindow::NoteWindow(Program& program, const std::string& windowName)
    : NotePage(program, windowName, DesignFor(windowName).tag, DesignFor(windowName).title),
      Label1(*this, "Label1"),
      txtNote(*this, DesignFor(windowName).box),
      Command1(*this, "Command1"),
      design_(DesignFor(windowName)) {
  DesignHeading(Label1, design_.title, 60);
  DesignNoteBox(txtNote, design_.boxTag, 456, 4020);
  DesignFinishedButton(Command1);

  UseNoteBox(txtNote, [this] { txtNote_Change(); });
  txtNote.Validate.connect([this](bool& cancel) { txtNote_Validate(cancel); });
  Command1.Click.connect([this] { Command1_Click(); });
}

const std::string& NoteWindow::TargetWindow() const { return design_.targetWindow; }
const std::string& NoteWindow::TargetField() const { return design_.targetField; }

void NoteWindow::txtNote_Change() {
  if (program.TrackingEnabled) {
    program.locations()(program.ShownLocationIndex).Let(PropertyName(), txtNote.Text());
  }
}

void NoteWindow::txtNote_Validate(bool& /*cancel*/) {
  // The focus leaves the note (as when "Finished" is pressed): stored whatever the tracking.
  program.locations()(program.ShownLocationIndex).Let(PropertyName(), txtNote.Text());
}

void NoteWindow::Command1_Click() {
  PageWindow& page = program.Window(design_.targetWindow);
  // The page is shown before the focus moves, so this works also when another tab's page was
  // brought forward since the note opened.
  page.ZOrder(0);
  page.Show();
  platform::RunIgnoringErrors([&] { page.ControlByName(design_.targetField).SetFocus(); });
  if (design_.hidesSelf) Hide();
}

}  // namespace varno::corporate
