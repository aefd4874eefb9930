#pragma once
// What every fuzz target gives: the entry point that takes one input's bytes, in libFuzzer's
// shape. A target checks what must hold for any input and calls FuzzFailure when it does not; a
// crash is left to the sanitizers. Built with libFuzzer (clang) a target is coverage-guided;
// otherwise the plain driver (replay_main.cpp, one program for all targets) replays a corpus and a
// fixed-seed run of mutations.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace varno::fuzz {

// Pieces of the target's format that steer the plain driver's mutations into the reader's harder
// paths (libFuzzer finds its own).
extern const std::string_view kTokens[];
extern const std::size_t kTokenCount;

// Says what broke and stops the run, so that both drivers keep the input.
[[noreturn]] void FuzzFailure(const char* what, std::string_view detail = {});

// The bytes as readable text: printable ASCII as it is, anything else as \xNN.
std::string Printable(std::string_view bytes);

}  // namespace varno::fuzz
