// The INI reader's fuzz target. The preferences file's name can come from the environment, so its
// content may be anything: each input is read for the keys the programs use, then a key is written
// into it and read back, which must give the value written, and every other key its old value.
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "platform/ini/profile.h"

namespace varno::fuzz {

const std::string_view kTokens[] = {
    "[",
    "]",
    "=",
    ";",
    "\r\n",
    "\n",
    "\r",
    " ",
    "\t",
    "[PELVAR2025]",
    "[DEFAULTDIRECTORIES2025]",
    "FILE1=",
    "True",
    "False",
    "-0.0e5",
    "\xE9",
    "\xFF",
    "[pelvar2025",
    std::string_view("\0", 1),
};
const std::size_t kTokenCount = std::size(kTokens);

namespace {

using platform::ini::ProfileFile;
using platform::ini::ProfileWithKeys;
using platform::ini::ReadProfileValue;

struct Key {
  const char* section;
  const char* key;
};

constexpr Key kKeys[] = {
    {"PELVAR2025", "FILE1"}, {"pelvar2025", "file2"}, {"DEFAULTDIRECTORIES2025", "Open"}, {"", "x"}, {"A", ""},
};

void CheckInput(const std::string& bytes) {
  for (const Key& k : kKeys) {
    if (std::optional<std::string> value = ReadProfileValue(bytes, k.section, k.key)) {
      platform::ini::ParseIniBoolean(*value);
    }
  }
  const std::string written = "C:\\Returns\\Acme \xC3\xA9.C25";
  const ProfileFile::KeyValue one{"FILE1", written};
  const std::optional<std::string> after = ProfileWithKeys(bytes, "PELVAR2025", std::span(&one, 1));
  if (!after) FuzzFailure("a storable key was refused", bytes);
  if (ReadProfileValue(*after, "PELVAR2025", "FILE1") != written)
    FuzzFailure("the key written did not read back", bytes);
  // The other keys keep their values.
  for (const Key& k : kKeys) {
    if (std::string_view(k.key) == "FILE1" || std::string_view(k.key) == "file2") continue;
    if (ReadProfileValue(*after, k.section, k.key) != ReadProfileValue(bytes, k.section, k.key)) {
      FuzzFailure("writing one key changed another", bytes);
    }
  }
}

}  // namespace

}  // namespace varno::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  varno::fuzz::CheckInput(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
