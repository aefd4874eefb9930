// Tracking switched for a stretch of code: whatever way the stretch ends, tracking is back as the
// scope found it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/return_state.h"

namespace varno {
namespace {

// How the stretch of code under the scope ends.
enum class Ending { kNormal, kEarlyReturn, kError };

// Runs a stretch under a scope that switches tracking to `during`; gives the value seen inside.
bool RunStretch(ReturnState& state, bool during, Ending ending) {
  TrackingScope scope(state, during);
  const bool seen = state.TrackingEnabled;
  if (ending == Ending::kEarlyReturn) return seen;
  if (ending == Ending::kError) throw std::runtime_error("failed on the way");
  return seen;
}

TEST(TrackingScope, GivesBackTheEarlierValueHoweverTheStretchEnds) {
  struct Case {
    bool before;
    bool during;
    Ending ending;
  };
  const Case cases[] = {
      {true, false, Ending::kNormal},  {true, false, Ending::kEarlyReturn},  {true, false, Ending::kError},
      {false, false, Ending::kNormal}, {false, false, Ending::kEarlyReturn}, {false, false, Ending::kError},
      {false, true, Ending::kNormal},  {false, true, Ending::kEarlyReturn},  {false, true, Ending::kError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "before " << c.before << ", during " << c.during << ", ending "
                                      << static_cast<int>(c.ending));
    ReturnState state;
    state.TrackingEnabled = c.before;
    if (c.ending == Ending::kError) {
      EXPECT_THROW(RunStretch(state, c.during, c.ending), std::runtime_error);
    } else {
      EXPECT_EQ(RunStretch(state, c.during, c.ending), c.during);
    }
    EXPECT_EQ(state.TrackingEnabled, c.before);
  }
}

TEST(TrackingScope, SwitchesOffUnlessToldOn) {
  ReturnState state;
  {
    TrackingScope off(state);
    EXPECT_FALSE(state.TrackingEnabled);
  }
  EXPECT_TRUE(state.TrackingEnabled);
}

// Each scope gives back what it found, not simply "on": an inner scope inside an outer one that
// switched tracking off leaves it off for the rest of the outer one.
TEST(TrackingScope, NestedScopesGiveBackWhatEachFound) {
  ReturnState state;
  {
    TrackingScope outer(state);
    {
      TrackingScope inner(state);
      EXPECT_FALSE(state.TrackingEnabled);
      {
        TrackingScope on(state, true);
        EXPECT_TRUE(state.TrackingEnabled);
      }
      EXPECT_FALSE(state.TrackingEnabled);
    }
    EXPECT_FALSE(state.TrackingEnabled);
    try {
      TrackingScope on(state, true);
      throw std::runtime_error("failed inside");
    } catch (const std::runtime_error&) {
      EXPECT_FALSE(state.TrackingEnabled);
    }
  }
  EXPECT_TRUE(state.TrackingEnabled);
}

}  // namespace
}  // namespace varno
