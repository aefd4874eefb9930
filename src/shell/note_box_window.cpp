/*
 * Builds a note window from one design row and wires its box and button to that row's switches.
 * Typing reaches the change handler, which may mark the return and store the text; leaving the box
 * may store it as well. The button enables a field if the row names one, then shows the target
 * page and moves the focus there.
 */
#include "shell/note_box_window.h"

#include "platform/basic/errors.h"
#include "shell/location.h"
#include "shell/shared_page_procedures.h"

namespace varno {

using namespace platform::ui;

// The design row is kept by reference, so it must outlive the window.
NoteBoxWindow::NoteBoxWindow(Program& program, const NoteBoxDesign& design)
    : NotePage(program, design.window, design.tag, design.title),
      Label1(*this, "Label1"),
      txtNote(*this, design.box),
      Command1(*this, "Command1"),
      design_(design) {
  DesignHeading(Label1, design_.title, 60);
  DesignNoteBox(txtNote, design_.boxTag, 456, 4020);
  DesignFinishedButton(Command1);

  txtNote.KeyPress.connect([this](int& key) { shared_page::NoteBoxKeyPress(this->program, key); });
  txtNote.Change.connect([this] { txtNote_Change(); });
  txtNote.Validate.connect([this](bool& cancel) { txtNote_Validate(cancel); });
  Command1.Click.connect([this] { Command1_Click(); });
}

void NoteBoxWindow::txtNote_Change() {
  if (design_.marksChanged) program.MarkReturnChanged();
  if (design_.storesOnChange && program.Return().TrackingEnabled) shared_page::StoreNoteBox(program, txtNote);
}

void NoteBoxWindow::txtNote_Validate(bool& /*cancel*/) {
  if (design_.storesOnValidate) shared_page::StoreNoteBox(program, txtNote);
}

void NoteBoxWindow::Command1_Click() {
  if (!design_.enableWindow.empty()) {
    // An error while enabling the field is dropped, so that the target page is still shown.
    platform::RunIgnoringErrors([&] {
      program.Windows().Window(design_.enableWindow).ControlByName(design_.enableField).SetEnabled(true);
    });
  }
  // This lookup stands outside the error guards: if it fails, the page is not shown and the note
  // window is not hidden.
  PageWindow& page = program.Windows().Window(design_.targetWindow);
  // The page is shown before the focus moves, so this works also when another tab's page was
  // brought forward since the note opened.
  page.ZOrder(0);
  page.Show();
  platform::RunIgnoringErrors([&] { page.ControlByName(design_.targetField).SetFocus(); });
  if (design_.hidesSelf) Hide();
}

}  // namespace varno
