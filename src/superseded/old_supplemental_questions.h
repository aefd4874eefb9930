#pragma once
// The older layout of the supplemental employer questions sheet: the live sheet's texts in the
// same order with 4 mm answer squares, and a "Print Error" report without a closing line. Both
// editions carry it and neither calls it.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

void PrintSupplementalEmployerQuestionsOld(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
