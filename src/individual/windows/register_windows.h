#pragma once
// The individual edition's own windows, registered by name with the edition's program: the Form 2
// pages, the location pages, the SD-1 page and the supporting-documentation notes. The windows
// both editions share (Forms 4A to 4C, the extensions, the notes and status window, ...) are
// registered by the edition itself.
namespace varno {
class Program;
}

namespace varno::individual {

// Registers frmPage1 to frmPage5, frmSD1 and the note windows of NoteWindow::WindowNames().
void RegisterIndividualWindows(Program& program);

}  // namespace varno::individual
