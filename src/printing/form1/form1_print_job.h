#pragma once
// The corporate edition's print job: Form 1's eight pages, the pages of every further business
// location, the supporting notes and the question 8 grid, the diversity addendum, the supplemental
// employer questions, the letters, the preparation notes and the assessment worksheets, by the
// print dialog's choices. Pages 5 to 8 are landscape.
#include <span>

#include "printing/job_runner.h"

namespace varno::printing {

struct EditionPrinting;

// The job's items, one row each.
std::span<const JobItem> Form1Items();

// The job, the dialog's own page selection, and the return's identity and shown location as
// page 1 and the Section VII page hold them.
const EditionPrinting& Form1Printing();

}  // namespace varno::printing
