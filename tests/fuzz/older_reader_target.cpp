// The older return-file readers' fuzz target, built four times (VARNO_FUZZ_OLDER): the corporate
// edition's old (1) and oldest (2) layouts, the individual edition's older (3) and last year's (4)
// layouts. One program is started once; each input is what follows the marker in a file of that
// layout and goes straight to the reader, as an open hands a file over. The individual reader's
// mode is the input's first byte: "I" imports, anything else loads. Any message box is answered
// OK. After a read that failed the return must be a cleared one.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/answering_dialogs.h"
#include "fuzz/fuzz_target.h"
#include "platform/basic/itemfile.h"
#include "platform/ui/dialogs.h"
#include "shell/location.h"
#include "shell/program.h"
#include "superseded/corporate_older_readers.h"
#include "superseded/individual_older_readers.h"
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
    "3",
    "32768",
    "\"\"",
    "\"02/29/2024\"",
    "\"__/__/____\"",
    "\"abc\"",
    "\"Mt. Rainier\"",
    "\"<Tax Year>\"",
    "\xE9",
    std::string_view("\0", 1),
};
const std::size_t kTokenCount = std::size(kTokens);

namespace {

using namespace platform::ui;

#if VARNO_FUZZ_OLDER <= 2
using Edition = testing::TestProgram;
#else
using Edition = testing::TestMirest;
#endif

struct Run {
  Edition edition;
  AnsweringDialogs dialogs;
  Run() {
    edition.Start();
    edition->ui().SetDialogService(&dialogs);
  }
};

bool ReadInput(Program& program, std::string bytes) {
#if VARNO_FUZZ_OLDER <= 2
  platform::ItemReader in{std::move(bytes)};
  return VARNO_FUZZ_OLDER == 1 ? superseded::ImportPriorYearFileOld(program, in)
                               : superseded::ImportPriorYearFileOlder(program, in);
#else
  const bool import = !bytes.empty() && bytes[0] == 'I';
  platform::ItemReader in{bytes.empty() ? std::string() : bytes.substr(1)};
  const auto layout = VARNO_FUZZ_OLDER == 3 ? superseded::OlderLayout::kOlder : superseded::OlderLayout::kLastYear;
  return superseded::ReadOlderIndividualFile(program, in, layout,
                                             import ? superseded::ReadMode::kImport : superseded::ReadMode::kLoad);
#endif
}

void CheckInput(const std::string& bytes) {
  // Started at the first input and kept: the program ends with the process.
  static Run* run = new Run();
  Program& program = run->edition.program();
  program.Return().ReturnChanged = false;
  const bool read = ReadInput(program, bytes);
  if (!read && (!program.Return().TrackingEnabled || !program.Return().CurrentReturnPath.empty() ||
                program.Return().locations().Count() != 1)) {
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
