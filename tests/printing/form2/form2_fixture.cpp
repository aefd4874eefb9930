/*
 * Starts the program, registers the print dialog only if startup has not, then clears
 * ReturnChanged so each test begins unchanged.
 */
#include "form2_fixture.h"

#include <memory>

#include "printing/print_dialog.h"

namespace varno::printing::individual {

Form2Fixture::Form2Fixture() {
  t.Start();
  if (t->Windows().FormByName("frmVARNO") == nullptr) {
    t->Windows().RegisterWindow<frmVARNO>("frmVARNO", [this] { return std::make_unique<frmVARNO>(t.program()); });
  }
  t->Return().ReturnChanged = false;
}

}  // namespace varno::printing::individual
