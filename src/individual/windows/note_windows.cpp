#include "individual/windows/note_windows.h"

#include "platform/basic/errors.h"

namespace varno::individual {

namespace {

// The question-5 note neither marks the return changed nor belongs to the location; the B-G note
// returns to page 2 and first enables the location page's description; the schedule notes return
// to their totals on page 3.
std::vector<NoteBoxDesign> Designs() {
  NoteBoxDesign bg{"frmNoteBGPropertyDescription", "bgproperty", "Supporting Documentation for B-G Property",
                   "txtNoteBGPropertyDescription", "", "frmPage2", "txtDescribeBGProp1"};
  bg.enableWindow = "frmPage4";
  bg.enableField = "txtDescribeBGProp1";
  NoteBoxDesign tools{"frmNoteToolsMachineryEquipment", "question5SupportingDocumentation",
                      "Page 3 Question 5 -- Supporting Documentation", "txtNoteToolsMachineryEquipment", "",
                      "frmPage3", "grdToolsMachineryEquipment"};
  tools.marksChanged = false;
  tools.storesOnValidate = false;
  NoteBoxDesign schedule8{"frmNotePage5I", "schedule8", "Page 3 Schedule 8 - Supporting Documentation",
                          "txtNotePage5I", "", "frmPage3", "mskTotalOtherPersonalProperty"};
  NoteBoxDesign schedule9{"frmNotePage5J", "schedule9", "Page 3 Schedule 9 - Supporting Documentation",
                          "txtNotePage5J", "", "frmPage3", "mskTotalCostPropertyOwnedByOthers"};
  NoteBoxDesign schedule10{"frmNotePage5K", "schedule10", "Page 3 Schedule 10 - Supporting Documentation",
                           "txtNotePage5K", "", "frmPage3", "mskTotalCostPropertyOwnedByBusiness"};
  return {bg, tools, schedule8, schedule9, schedule10};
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
