#pragma once
// A headless individual-edition program for tests (see TestEdition), as TestProgram gives the
// corporate one.
#include "editions/mirest.h"
#include "support/test_program.h"

namespace varno::testing {

using TestMirest = TestEdition<Mirest>;
extern template class TestEdition<Mirest>;

}  // namespace varno::testing
