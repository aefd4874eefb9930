#pragma once
// Form 1 page 3 of 8, Section V: the attestation, the two signature blocks (A, the corporate
// officer or principal of the entity, B, the firm or individual other than the taxpayer who
// prepared the return) and the payment and mailing instructions.
//
// Pages 3 and 4 open with the same year box and department-ID line and close with the same
// footer, so those two regions are declared here for both.
#include <string_view>

#include "platform/print/printtarget.h"
#include "printing/page_drawing.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// The year box of Form 1's pages 2 to 6 and 8: the tax year and "Form 1", bold, in a box drawn with the
// 5-pixel pen, which it leaves in force.
void PrintForm1YearBox(PrintTarget& target, const FormPage& page);

// The year box with the tax year and "Form 1", "Department ID #" and the department ID on its
// rule, then three blank lines. Leaves the pen at 4 pixels.
void PrintYearBoxAndDepartmentId(PrintTarget& target, const FormPage& page, std::string_view departmentId);

// The form's revision, the agency's web address and "Page n of 8" at the foot, then "1100".
void PrintFormFooter(PrintTarget& target, const FormPage& page, std::string_view webAddress, int pageNumber);

// Draws page 3 from the Section V window and page 1's department ID. It draws one page and never
// starts a new one; a failure ends the page with the "Print Error" message.
void PrintForm1Page3(Program& program, PrintTarget& target);

}  // namespace varno::printing
