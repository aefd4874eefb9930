/*
 * Prints page 2 by passing a constant layout to the shared page-2 printer, so changes to that
 * printer show here too.
 */
#include "superseded/older_form2_page2.h"

#include "printing/form2/form2_page2_printer.h"
#include "superseded/older_form2_footer.h"

namespace varno::superseded {
namespace {

// The inner pair holds the footer function and the text its error report names.
const printing::individual::Form2Page2Layout kOlderLayout{
    {"1. Please provide the original cost by year of acquisition.  For any furniture, fixtures, tools, machinery "
     "and/or equipment not used for",
     "manufacturing or research & development:"},
    {PrintOlderForm2Footer, kOlderForm2ErrorWhat},
};

}  // namespace

void PrintForm2Page2Old(Program& program, platform::print::PrintTarget& target) {
  printing::individual::PrintForm2Page2(program, target, kOlderLayout);
}

}  // namespace varno::superseded
