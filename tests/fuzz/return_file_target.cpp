// The return-file readers' fuzz target, built four times: the corporate (Taborn) or individual
// (Mirest) edition, and this year's reader or last year's import (VARNO_FUZZ_EDITION,
// VARNO_FUZZ_LAST_YEAR). One program is started once; each input is what follows the marker in a
// file of that kind and goes straight to the reader, as an open does after the marker. Any message
// box is answered (OK, No, or the default), a file dialog cancelled. After a read that failed the
// return must be a cleared one.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "corporate/file/corporate_return_file.h"
#include "fuzz/answering_dialogs.h"
#include "fuzz/fuzz_target.h"
#include "individual/file/individual_return_file.h"
#include "platform/basic/errors.h"
#include "platform/basic/itemfile.h"
#include "platform/ui/dialogs.h"
#include "returnfile/return_file.h"
#include "shell/program.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno::fuzz {

const std::string_view kTokens[] = {
    "\"",
    "\",",
    "\r\n",
    ",",
    "#TRUE#",
    "#FALSE#",
    "#NULL#",
    "#1999-12-31#",
    "0",
    "-1",
    "1E+300",
    "32768",
    "2147483648",
    "99999999999",
    "3.5",
    "\"\"",
    "\"{\\rtf1 \\par}\"",
    "\"<Tax Year>\"",
    "\xE9",
    "\xFF",
    std::string_view("\0", 1),
};
const std::size_t kTokenCount = std::size(kTokens);

namespace {

using namespace platform::ui;

#if VARNO_FUZZ_EDITION == 1
using Edition = testing::TestProgram;
const ReturnFileFormat& Format() { return CorporateReturnFile(); }
#else
using Edition = testing::TestMirest;
const ReturnFileFormat& Format() { return individual::IndividualReturnFile(); }
#endif

// The started program and its dialogs.
struct Run {
  Edition edition;
  // The import question Yes, so that last year's reader runs.
  AnsweringDialogs dialogs{"Import Prior Year Data?"};
  Run() {
    edition.Start();
    edition->ui().SetDialogService(&dialogs);
  }
};

void CheckInput(const std::string& bytes) {
  // Started at the first input and kept: the fuzzer hands inputs one by one and never says which
  // is the last, so the program ends with the process.
  static Run* run = new Run();
  Program& program = run->edition.program();
  program.Return().ReturnChanged = false;
  platform::ItemReader in{std::string(bytes)};
#if VARNO_FUZZ_LAST_YEAR
  const bool read = ImportPriorYearFile(program, Format(), in);
#else
  const bool read = ReadReturnFile(program, Format(), in);
#endif
  if (!read && (!program.Return().TrackingEnabled || !program.Return().CurrentReturnPath.empty())) {
    FuzzFailure("a failed read left the return half-open", bytes);
  }
  // The next input, like every open, starts from a cleared return (a failed read cleared it).
  if (read) program.ClearReturn(false);
  program.ui().CollectUnloaded();
}

}  // namespace

}  // namespace varno::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  varno::fuzz::CheckInput(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
