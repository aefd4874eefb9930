/*
 * Prints page 3 through the shared page-3 printer, varying only the layout data.
 */
#include "superseded/older_form2_page3.h"

#include "printing/form2/form2_page3_printer.h"
#include "superseded/older_form2_footer.h"

namespace varno::superseded {
namespace {

constexpr double kPreparerContactCaptionX = 134;

// `false` selects joining the preparer's name and address with blanks alone.
const printing::individual::Form2Page3Layout kOlderLayout{
    kPreparerContactCaptionX, false, {PrintOlderForm2MarkOnly, kOlderForm2ErrorWhat}};

}  // namespace

void PrintForm2Page3Old(Program& program, platform::print::PrintTarget& target) {
  printing::individual::PrintForm2Page3(program, target, kOlderLayout);
}

}  // namespace varno::superseded
