// The plain driver of a fuzz target, for builds without libFuzzer: every file of the corpus folders
// and files given is handed to the target, then `--mutations N` inputs made from them with a fixed
// seed (byte changes, the target's tokens, cuts, copies and splices). A broken check or a crash
// stops the run with the input told.
//
//   fuzz_<target> [--mutations N] [--seed S] corpus-folder-or-file ...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;
using varno::fuzz::kTokenCount;
using varno::fuzz::kTokens;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

class Mutator {
 public:
  Mutator(std::uint32_t seed, const std::vector<std::string>& seeds) : rng_(seed), seeds_(seeds) {}

  std::string Next() {
    std::string s = seeds_[Pick(seeds_.size())];
    const int steps = 1 + static_cast<int>(Pick(8));
    for (int i = 0; i < steps; ++i) Mutate(s);
    return s;
  }

 private:
  std::size_t Pick(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }

  void Mutate(std::string& s) {
    const std::size_t at = Pick(s.size() + 1);
    switch (Pick(7)) {
      case 0:
        if (at < s.size()) s[at] = static_cast<char>(rng_());
        break;
      case 1: s.insert(at, kTokens[Pick(kTokenCount)]); break;
      case 2: s.erase(at, Pick(64)); break;
      case 3: s.resize(at); break;
      case 4: s.insert(at, s.substr(Pick(s.size() + 1), Pick(128))); break;
      case 5: s.insert(at, 1 + Pick(300), s.empty() ? '"' : s[Pick(s.size())]); break;
      default: {
        const std::string& other = seeds_[Pick(seeds_.size())];
        s = s.substr(0, at) + other.substr(Pick(other.size() + 1));
      }
    }
  }

  std::mt19937 rng_;
  const std::vector<std::string>& seeds_;
};

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  long mutations = 0;
  std::uint32_t seed = 20251217;
  std::vector<std::string> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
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
  for (const std::string& s : seeds) Run(s);
  Mutator mutator(seed, seeds);
  for (long i = 0; i < mutations; ++i) Run(mutator.Next());
  std::printf("%zu corpus files and %ld mutated inputs (seed %u) read\n", seeds.size(), mutations, seed);
  return 0;
}
