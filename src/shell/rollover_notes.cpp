/*
 * Shows a fixed dialog whose rich-text box is filled from a table of notes when the form loads.
 * Form_Load walks the table in order, numbers each note and writes it through one RichTextRuns,
 * which appends at the end of the box. The first note takes a path of its own, because its
 * explanation is built in code around an address from the program's deployment settings.
 */
#include "shell/rollover_notes.h"

#include "platform/basic/runtime.h"
#include "shell/program.h"
#include "shell/rich_text_runs.h"

namespace varno {

using namespace platform::ui;

namespace {

struct Note {
  const char* lead;  // printed bold before the text, may be empty
  const char* text;
};

// The order matters: Form_Load picks the first note for its special layout and the sixth for its
// colour by position, so inserting or moving an entry means changing those numbers too. Only the
// lead of the first note and the text of the others are read.
const Note kNotes[] = {
    {"New Microsoft Defender Ransomware protection on Windows 10 may affect your access to your stored data "
     "files:",
     ""},
    {"",
     "Last year the type of business options combined domestic and foreign entities.  This year they are "
     "separate options.  The import selects the domestic type, so the return of a foreign entity must be "
     "changed by hand on page 1."},
    {"",
     "** The State of Varevava Department of Taxation has made extensive changes to Form 1 this year, please "
     "review the entire form for accuracy. **"},
    {"",
     "As the state's instructions require, the first location prints in the format of Form 1 pages 3 and 4 "
     "and every other location in the format of the state's workbook."},
    {"",
     "Form 1 now allows one signature.  The import brings the corporate officer's data into the signature at "
     "the bottom of page 1, and a button there replaces it with the preparer's data from the preferences."},
    {"",
     "You will only see this message once.  If you need to see it again, look under Help in the menu above "
     "and select What's New."},
};

}  // namespace

frmRolloverNotes::frmRolloverNotes(Program& program)
    : Form(program.ui(), "frmRolloverNotes"),
      program(program),
      RichTextBox1(*this, "RichTextBox1"),
      cmdOK(*this, "cmdOK") {
  SetCaption("Notes");
  SetStartUpPosition(vbStartUpOwner);
  SetBorderStyle(vbFixedDialog);
  Move(0, 0, 9000, 7200);
  RichTextBox1.Move(120, 120, 8700, 6000);
  RichTextBox1.SetLocked(true);
  cmdOK.SetCaption("OK");
  // As the cancel button, OK also answers the Escape key.
  cmdOK.SetCancel(true);
  cmdOK.Move(3900, 6300, 1200, 375);
  Load.connect([this] { Form_Load(); });
  cmdOK.Click.connect([this] { UnloadForm(); });
}

void frmRolloverNotes::Form_Load() {
  // The writer empties the box when it is built, so loading the form again does not repeat the
  // notes.
  RichTextRuns runs(RichTextBox1, kLabelFont);
  runs.AlignLeft();
  const RunLook plain{.bold = true, .size = 10, .color = 0};
  runs.Run("\r\n\r\n", plain);
  int number = 1;
  for (const Note& note : kNotes) {
    // Colours are in the blue-green-red order of Windows: 0x0000FF prints the sixth note, the one
    // on where to find this window again, in red, and 0xFF0000 below prints the "Note n: "
    // headings in blue.
    const long textColor = number == 6 ? 0x0000FF : 0;
    runs.Run("Note " + std::to_string(number) + ": ", {.bold = true, .size = 10, .color = 0xFF0000});
    if (number == 1) {
      AppendRansomwareNote(runs, note.lead, textColor);
    } else {
      runs.Run(note.text, {.bold = true, .size = 10, .color = textColor});
    }
    runs.Run("\r\n\r\n", {.bold = true, .size = 10, .color = textColor});
    ++number;
  }
}

void frmRolloverNotes::AppendRansomwareNote(RichTextRuns& runs, const std::string& lead, long color) {
  const RunLook small{.bold = true, .size = 8, .color = color};
  runs.Run(lead, {.bold = true, .size = 10, .color = color});
  runs.Run(
      "\r\nThe ransomware protection of the system can block saving and opening files in the Documents "
      "folder.  Allow this program through the protection's notifications, or keep your return files in "
      "a folder of their own.  ",
      small);
  // The address has to follow as a run of its own, since underline and colour apply to a whole
  // run.
  runs.Run("If you are using a network you may want to follow suggestions in the article found at: ", small);
  runs.Run(program.Deployment.ransomwareArticleUrl, {.bold = true, .underline = true, .size = 8, .color = 0xFF0000});
  runs.Run(
      ".  If you have any problems with this it is caused by a Microsoft update and not our software.  "
      "Please get in touch with your IT department to help you with this.",
      small);
}

}  // namespace varno
