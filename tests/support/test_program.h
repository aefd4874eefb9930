#pragma once
// A headless corporate program for tests (see TestEdition).
#include "editions/taborn.h"
#include "support/test_edition.h"

namespace varno::testing {

using TestProgram = TestEdition<Taborn>;
extern template class TestEdition<Taborn>;

}  // namespace varno::testing
