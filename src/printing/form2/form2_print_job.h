#pragma once
// The individual edition's print job: Form 2's four pages, the supporting notes of the B-G
// property and of questions 5 and 8 to 10, the supplemental employer questions, the assessment
// worksheet, the preparation notes and the two letters, by the print dialog's choices. It keeps
// one location and shows none; page 4 is landscape.
#include <span>

#include "printing/job_runner.h"

namespace varno::printing {
struct EditionPrinting;
}  // namespace varno::printing

namespace varno::printing::individual {

// The job's items, one row each.
std::span<const JobItem> Form2Items();

// The job, the print dialog's Form 2 page selection, and the return's identity and shown location
// as page 1 and the hidden location page hold them.
const EditionPrinting& Form2Printing();

}  // namespace varno::printing::individual
