/*
 * Checks a lock file that lets one copy of a program run at a time; several lock objects on the
 * same path stand in for the separate copies, and a temporary folder holds the file.
 */
#include "platform/os/instance_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "os_test_support.h"

namespace platform::os {
namespace {

TEST(SingleInstanceLockTest, SecondCopyIsRefusedUntilTheFirstLetsGo) {
  ostest::TempFolder folder;
  const std::string path = folder.File("taborn.lock");
  SingleInstanceLock first(path);
  SingleInstanceLock second(path);
  ASSERT_TRUE(first.TryAcquire());
  EXPECT_TRUE(first.Held());
  EXPECT_TRUE(first.TryAcquire());  // asking again keeps it
  EXPECT_FALSE(second.TryAcquire());
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_TRUE(second.TryAcquire());
  {
    SingleInstanceLock third(path);
    EXPECT_FALSE(third.TryAcquire());
  }
  // Destruction lets go.
  { SingleInstanceLock moved = std::move(second); }
  // The lock went from second to moved and was let go when that block ended, so it is free
  // although second is still in scope.
  SingleInstanceLock fourth(path);
  EXPECT_TRUE(fourth.TryAcquire());
}

TEST(SingleInstanceLockTest, EachProgramHasItsOwnLockInTheSettingsFolder) {
  ostest::TempFolder folder;
  // This must be set before ForProgram builds its paths, or the locks would land in the user's own
  // settings folder.
  ostest::ScopedEnv xdg("XDG_CONFIG_HOME", folder.Path());
  SingleInstanceLock taborn = SingleInstanceLock::ForProgram("taborn");
  SingleInstanceLock mirest = SingleInstanceLock::ForProgram("mirest");
  EXPECT_EQ(taborn.Path(), folder.File("varno/taborn.lock"));
  EXPECT_TRUE(taborn.TryAcquire());
  EXPECT_TRUE(mirest.TryAcquire());
  EXPECT_TRUE(std::filesystem::exists(folder.File("varno/taborn.lock")));
  EXPECT_FALSE(SingleInstanceLock::ForProgram("taborn").TryAcquire());
}

}  // namespace
}  // namespace platform::os
