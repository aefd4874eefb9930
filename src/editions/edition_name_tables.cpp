/*
 * Extends the shell's name tables with those for printing, the assessment, the status list and the
 * notes. Each table pairs a title with a function that collects the window, control or Tag names
 * some code relies on and returns what UnknownNames or UnknownTags reports for them. The helpers
 * above the list only gather names from the program they are given; the checking happens when a
 * table's function is called.
 */
#include "editions/edition_name_tables.h"

#include <string>

#include "assessment/assessment_profile.h"
#include "assessment/frmAssess.h"
#include "batch/frmStatusOfReturns.h"
#include "corporate/windows/return_notes.h"
#include "platform/ui/form.h"
#include "printing/edition_printing.h"
#include "printing/job_runner.h"
#include "printing/note_pages.h"
#include "shell/program.h"
#include "shell/window_registry.h"

namespace varno {

namespace {

// The note windows whose empty note leaves a print item blank.
std::vector<ControlName> PrintNoteWindows(Program& program) {
  std::vector<ControlName> names;
  // Items without a note window are skipped, because a null pointer cannot become a string. The
  // others give a window name with an empty control name.
  for (const printing::JobItem& item : program.Printing().job->items) {
    if (item.noteWindow != nullptr) names.push_back({item.noteWindow, ""});
  }
  return names;
}

std::vector<std::string> CurrentPageTags(Program& program) {
  std::vector<std::string> tags;
  for (const printing::TagRow& row : program.Printing().job->currentPage) tags.emplace_back(row.tag);
  return tags;
}

// The controls the assessment reads, on the pages where the edition keeps them.
std::vector<ControlName> AssessmentInputs(Program& program) {
  // The window names come from the edition's assessment profile, while the control names are
  // fixed, so each edition must use these control names on whichever window its profile gives.
  const AssessmentProfile& profile = frmAssess::Of(program).Profile();
  return {{profile.ratesWindow, "cboCounty"},
          {profile.ratesWindow, "cboIncorpTown"},
          {profile.originalCostWindow, "grdOriginalCost"},
          {profile.manufacturingWindow, "grdToolsMachineryEquipment"},
          {profile.vehiclesWindow, "grdVehiclesWithInterchangeableRegistration"}};
}

// The date boxes of the window that carries the general notes' Tag.
std::vector<ControlName> GeneralNotesDates(Program& program) {
  // If no loaded window carries the Tag, this bracketed text stays as the window name in the
  // entries and tells which Tag was sought. If several carry it, the last one wins.
  std::string window = "(the window tagged \"" + std::string(printing::kGeneralNotesTag) + "\")";
  for (const platform::ui::Form* loaded : LoadedWindows(program)) {
    if (loaded->Tag() == printing::kGeneralNotesTag) window = loaded->Name();
  }
  std::vector<ControlName> names;
  for (const std::string& box : printing::GeneralNotesDateBoxes()) names.push_back({window, box});
  return names;
}

// Where "Finished" of each return-level note window goes.
std::vector<ControlName> ReturnNoteTargets(Program& program) {
  std::vector<ControlName> names;
  for (platform::ui::Form* window : LoadedWindows(program)) {
    if (auto* note = dynamic_cast<corporate::SupportingNoteWindow*>(window))
      names.push_back({note->TargetWindow(), note->TargetField()});
  }
  return names;
}

}  // namespace

std::vector<NameTable> EditionNameTables() {
  // The shell's tables come first and the edition's follow. Nothing is looked up while the list is
  // built: each function reads the program it is called with, so the print job must be set by the
  // time the two print tables run.
  std::vector<NameTable> tables = ShellNameTables();
  tables.push_back({"print items' note windows", [](Program& p) { return UnknownNames(p, PrintNoteWindows(p)); }});
  tables.push_back({"print current page Tags", [](Program& p) { return UnknownTags(p, CurrentPageTags(p)); }});
  tables.push_back({"status of returns columns",
                    [](Program& p) { return UnknownNames(p, batch::StatusColumnNames()); }});
  tables.push_back({"assessment inputs", [](Program& p) { return UnknownNames(p, AssessmentInputs(p)); }});
  tables.push_back({"general notes dates", [](Program& p) { return UnknownNames(p, GeneralNotesDates(p)); }});
  tables.push_back({"return note windows' Finished", [](Program& p) { return UnknownNames(p, ReturnNoteTargets(p)); }});
  return tables;
}

}  // namespace varno
