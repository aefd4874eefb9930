#pragma once
// Page 2 of an older layout of Form 2: the live page 2 (remarks, Section III question 1 with the
// cost table and the B to G description, questions 2 to 4) with the older wording of question 1,
// the division's footer and the "Print Error" report that names page 1. Nothing calls it.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws the page; never starts or ends one. Empty amounts get "0" unless the print dialog's
// "Print without "NONE"" is ticked. A failure ends the page with "Print Error".
void PrintForm2Page2Old(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
