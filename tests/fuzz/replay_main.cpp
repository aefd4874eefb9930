// The plain driver of the fuzz targets, for builds without libFuzzer: every file of the corpus
// folders and files given is handed to the named target, then `--mutations N` inputs made from them
// with a fixed seed (byte changes, the target's tokens, cuts, copies and splices). A broken check or
// a crash stops the run with the input told.
//
//   fuzz_replay <target> [--mutations N] [--seed S] corpus-folder-or-file ...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/replay_targets.h"

namespace {

namespace fs = std::filesystem;
using varno::fuzz::ReplayTarget;

// Binary mode keeps line ends and control bytes unchanged; a file that cannot be opened gives an
// empty input.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Folders are read one level deep, regular files only. A folder that cannot be opened adds
// nothing, because the error goes into `ec` instead of being thrown.
void AddInputs(const fs::path& where, std::vector<std::string>& inputs) {
  std::error_code ec;
  if (fs::is_regular_file(where, ec)) {
    inputs.push_back(ReadFile(where));
    return;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(where, ec)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());  // the same order, so a seed gives the same run
  for (const fs::path& file : files) inputs.push_back(ReadFile(file));
}

// Keeps references to the seeds and the target, so both must outlive it. The seeds must not be
// empty, since Next indexes them with whatever Pick returns.
class Mutator {
 public:
  Mutator(std::uint32_t seed, const std::vector<std::string>& seeds, const ReplayTarget& target)
      : rng_(seed), seeds_(seeds), target_(target) {}

  // Stacks one to eight changes on a copy of one seed, so the corpus itself stays as it was read.
  std::string Next() {
    std::string s = seeds_[Pick(seeds_.size())];
    const int steps = 1 + static_cast<int>(Pick(8));
    for (int i = 0; i < steps; ++i) Mutate(s);
    return s;
  }

 private:
  // Gives 0 to n - 1; for n = 0 it gives 0, which avoids a division by zero but is no valid index.
  std::size_t Pick(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }

  void Mutate(std::string& s) {
    // The position may be the very end, so inserts can append; overwriting a byte therefore checks
    // the bound first.
    const std::size_t at = Pick(s.size() + 1);
    switch (Pick(7)) {
      case 0:
        if (at < s.size()) s[at] = static_cast<char>(rng_());
        break;
      case 1: s.insert(at, target_.tokens[Pick(*target_.tokenCount)]); break;
      case 2: s.erase(at, Pick(64)); break;
      case 3: s.resize(at); break;
      // substr copies the piece before the insert, so the string is not read while it changes.
      case 4: s.insert(at, s.substr(Pick(s.size() + 1), Pick(128))); break;
      case 5: s.insert(at, 1 + Pick(300), s.empty() ? '"' : s[Pick(s.size())]); break;
      default: {
        // Joins the head of this input to the tail of a seed: "ABCDEF" cut at 3 and "wxyz" from 2
        // give "ABCyz".
        const std::string& other = seeds_[Pick(seeds_.size())];
        s = s.substr(0, at) + other.substr(Pick(other.size() + 1));
      }
    }
  }

  std::mt19937 rng_;
  const std::vector<std::string>& seeds_;
  const ReplayTarget& target_;
};

// The entry's result is ignored: a failed check shows itself by ending the process.
void Run(const ReplayTarget& target, const std::string& input) {
  target.entry(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

const ReplayTarget* FindTarget(std::string_view name) {
  for (std::size_t i = 0; i < varno::fuzz::kReplayTargetCount; ++i) {
    if (varno::fuzz::kReplayTargets[i].name == name) return &varno::fuzz::kReplayTargets[i];
  }
  return nullptr;
}

void ListTargets() {
  std::fprintf(stderr, "targets:");
  for (std::size_t i = 0; i < varno::fuzz::kReplayTargetCount; ++i) {
    // The length is passed along because a string view need not end in a zero byte.
    std::fprintf(stderr, " %.*s", static_cast<int>(varno::fuzz::kReplayTargets[i].name.size()),
                 varno::fuzz::kReplayTargets[i].name.data());
  }
  std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
  const ReplayTarget* target = argc > 1 ? FindTarget(argv[1]) : nullptr;
  if (target == nullptr) {
    std::fprintf(stderr, "usage: fuzz_replay <target> [--mutations N] [--seed S] corpus-folder-or-file ...\n");
    ListTargets();
    return 2;
  }
  long mutations = 0;
  std::uint32_t seed = 20251217;
  std::vector<std::string> seeds;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, without its value, falls through and is taken as a path.
    if (arg == "--mutations" && i + 1 < argc) {
      mutations = std::atol(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else {
      AddInputs(arg, seeds);
    }
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "no corpus files given\n");
    return 2;
  }
  // The unchanged corpus runs first, so an input that already fails there stops the run before any
  // mutation.
  for (const std::string& s : seeds) Run(*target, s);
  Mutator mutator(seed, seeds, *target);
  for (long i = 0; i < mutations; ++i) Run(*target, mutator.Next());
  std::printf("%zu corpus files and %ld mutated inputs (seed %u) read\n", seeds.size(), mutations, seed);
  return 0;
}
