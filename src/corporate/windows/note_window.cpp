#include "corporate/windows/note_window.h"

#include "platform/basic/errors.h"
#include "returnfile/location.h"
#include "shell/data_entry.h"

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
    : PageWindow(program, windowName, DesignFor(windowName).tag, 0, 0),
      Label1(*this, "Label1"),
      txtNote(*this, DesignFor(windowName).box),
      Command1(*this, "Command1"),
      design_(DesignFor(windowName)) {
  // The window has no page picture and no resize handling: its controls keep their design places.
  Resize.disconnect();
  VScroll1.Change.disconnect();
  VScroll1.Scroll.disconnect();
  HScroll1.Change.disconnect();
  HScroll1.Scroll.disconnect();
  Picture1.SetVisible(false);
  VScroll1.SetVisible(false);
  HScroll1.SetVisible(false);
  SetCaption(design_.title);

  Label1.Move(360, 60, 8544, 330);
  Label1.SetCaption(design_.title);
  Label1.SetAlignment(vbCenter);
  Label1.SetBackStyle(vbTransparent);
  Label1.SetFontName("MS Sans Serif");
  Label1.SetFontSize(12);
  Label1.SetFontBold(true);

  txtNote.Move(360, 456, 8544, 4020);
  txtNote.SetMultiLine(true);
  txtNote.SetScrollBars(vbVertical);
  txtNote.SetTag(design_.boxTag);

  Command1.Move(3960, 4620, 1335, 375);
  Command1.SetCaption("Finished");

  txtNote.KeyPress.connect([this](int& key) { txtNote_KeyPress(key); });
  txtNote.Change.connect([this] { txtNote_Change(); });
  txtNote.Validate.connect([this](bool& cancel) { txtNote_Validate(cancel); });
  Command1.Click.connect([this] { Command1_Click(); });
}

const std::string& NoteWindow::TargetWindow() const { return design_.targetWindow; }
const std::string& NoteWindow::TargetField() const { return design_.targetField; }

void NoteWindow::txtNote_KeyPress(int& keyAscii) {
  // Enter starts a new line here; only the double quote is replaced.
  if (program.entry().FilterDoubleQuote(keyAscii) == "Yes") keyAscii = 39;
}

void NoteWindow::txtNote_Change() {
  program.MarkReturnChanged();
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
