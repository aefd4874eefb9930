#include "superseded/old_supplemental_questions.h"

#include "printing/supplemental_questions_printer.h"

namespace varno::superseded {

// Squares 4 mm wide and high from design x 30 to 34.
inline constexpr printing::SupplementalLayout kOlderSupplementalLayout{34, 4, ""};

void PrintSupplementalEmployerQuestionsOld(Program& program, platform::print::PrintTarget& target) {
  printing::PrintSupplementalEmployerQuestions(program, target, kOlderSupplementalLayout);
}

}  // namespace varno::superseded
