#pragma once
// The individual edition's print job: Form 2's four pages, the supporting notes of the B-G
// property and of questions 5 and 8 to 10, the supplemental employer questions, the assessment
// worksheet, the preparation notes and the two letters, by the print dialog's choices, for every
// copy. It keeps one location and shows none; page 4 is landscape and the job turns the printer
// back to portrait after it.
#include <span>
#include <string>

#include "platform/print/printtarget.h"
#include "printing/print_job.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing::individual {

enum class Form2Item {
  Page1, Page2, Page3, Page4,
  BGPropertyNotes, Question5Notes, Question8Notes, Question9Notes, Question10Notes,
  SupplementalEmployerQuestions, AssessmentWorksheet, PreparationNotes, PreparerLetter, BillingLetter,
};

// One item of the job: its log line, its printer, and the note window whose empty note makes the
// job log `blankLine` instead of printing it.
struct Form2ItemRow {
  Form2Item item;
  const char* logLine;
  PagePrinter print;
  const char* noteWindow;  // nullptr: printed whatever it holds
  const char* blankLine;
};
std::span<const Form2ItemRow> Form2Items();

// Runs the job into `target`; `fileName`, when given, is named in the log. False when the user
// cancelled it. Tracking is off while it runs.
bool RunForm2PrintJob(Program& program, platform::print::PrintTarget& target, const std::string& fileName);

}  // namespace varno::printing::individual
