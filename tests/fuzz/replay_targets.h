#pragma once
// The fuzz targets one replaying program holds (fuzz_replay, the plain driver's build): each by
// its name, with its entry point and the tokens that steer its mutations.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace varno::fuzz {

struct ReplayTarget {
  std::string_view name;
  int (*entry)(const std::uint8_t* data, std::size_t size);
  const std::string_view* tokens;
  const std::size_t* tokenCount;
};

extern const ReplayTarget kReplayTargets[];
extern const std::size_t kReplayTargetCount;

}  // namespace varno::fuzz
