#include "individual/windows/note_windows.h"

#include <utility>

#include "platform/basic/errors.h"

namespace varno::individual {

namespace {

// The question-5 note does not belong to the location; like every saved field it marks the return
// changed when it is edited. The B-G note returns to page 2 and first enables the location page's
// description; the schedule notes return to their totals on page 3.
// A note of the return, stored into the shown location when the user leaves its box; "Finished"
// brings the page the note belongs to forward, with the focus on the note's field there.
NoteBoxDesign ReturnNote(std::string window, std::string tag, std::string title, std::string box,
                         std::string targetWindow, std::string targetField) {
  NoteBoxDesign d;
  d.window = std::move(window);
  d.tag = std::move(tag);
  d.title = std::move(title);
  d.box = std::move(box);
  d.targetWindow = std::move(targetWindow);
  d.targetField = std::move(targetField);
  return d;
}

std::vector<NoteBoxDesign> Designs() {
  NoteBoxDesign bg = ReturnNote("frmNoteBGPropertyDescription", "bgproperty",
                                "Supporting Documentation for B-G Property", "txtNoteBGPropertyDescription", "frmPage2",
                                "txtDescribeBGProp1");
  bg.enableWindow = "frmPage4";
  bg.enableField = "txtDescribeBGProp1";
  NoteBoxDesign tools = ReturnNote("frmNoteToolsMachineryEquipment", "question5SupportingDocumentation",
                                   "Page 3 Question 5 -- Supporting Documentation", "txtNoteToolsMachineryEquipment",
                                   "frmPage3", "grdToolsMachineryEquipment");
  tools.storesOnValidate = false;
  return {bg, tools,
          ReturnNote("frmNotePage5I", "schedule8", "Page 3 Schedule 8 - Supporting Documentation", "txtNotePage5I",
                     "frmPage3", "mskTotalOtherPersonalProperty"),
          ReturnNote("frmNotePage5J", "schedule9", "Page 3 Schedule 9 - Supporting Documentation", "txtNotePage5J",
                     "frmPage3", "mskTotalCostPropertyOwnedByOthers"),
          ReturnNote("frmNotePage5K", "schedule10", "Page 3 Schedule 10 - Supporting Documentation", "txtNotePage5K",
                     "frmPage3", "mskTotalCostPropertyOwnedByBusiness")};
}

}  // namespace

const NoteBoxDesign& NoteWindow::DesignFor(const std::string& windowName) {
  static const std::vector<NoteBoxDesign> designs = Designs();
  for (const NoteBoxDesign& d : designs) {
    if (d.window == windowName) return d;
  }
  throw platform::RuntimeError(platform::kErrInvalidCall, "Unknown note window " + windowName);
}

const std::vector<std::string>& NoteWindow::WindowNames() {
  static const std::vector<std::string> names = {"frmNoteBGPropertyDescription", "frmNoteToolsMachineryEquipment",
                                                 "frmNotePage5I", "frmNotePage5J", "frmNotePage5K"};
  return names;
}

NoteWindow::NoteWindow(Program& program, const std::string& windowName)
    : NoteBoxWindow(program, DesignFor(windowName)) {}

}  // namespace varno::individual
