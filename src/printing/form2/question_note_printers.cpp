/*
 * Prints the supporting notes of questions 8, 9 and 10 by handing one shared note printer a window
 * name, a title, a footer tail and a phrase naming the page; only questions 9 and 10 read page 2
 * for that tail.
 */
#include "printing/form2/question_note_printers.h"

#include <string>

#include "individual/windows/frmPage2.h"
#include "platform/ui/textbox.h"
#include "printing/supporting_note_printers.h"
#include "shell/program.h"

namespace varno::printing::individual {
namespace {

// A blank and page 2's street address, which nothing of this edition fills.
std::string StreetAddressTail(Program& program) {
  // An empty address box still gives a tail of one blank, not an empty string.
  return " " + ::varno::individual::frmPage2::Of(program).txtStreetNumberName.Text();
}

}  // namespace

void PrintQuestion8Notes(Program& program, platform::print::PrintTarget& target) {
  // The window name must match this item's row in the job table, whose blank test reads that note.
  printing::PrintSupportingNote(program, target, "frmNotePage5I", "  --  Question 8 Supporting Documentation", "",
                                "schedule I page.");
}

void PrintQuestion9Notes(Program& program, platform::print::PrintTarget& target) {
  printing::PrintSupportingNote(program, target, "frmNotePage5J", "  --  Question 9 Supporting Documentation",
                                StreetAddressTail(program), "schedule J page.");
}

void PrintQuestion10Notes(Program& program, platform::print::PrintTarget& target) {
  printing::PrintSupportingNote(program, target, "frmNotePage5K", "  --  Question 10 Supporting Documentation",
                                StreetAddressTail(program), "schedule K page.");
}

}  // namespace varno::printing::individual
