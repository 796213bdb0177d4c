#include <gtest/gtest.h>

#include "platform/ScreenIdleMode.h"

TEST(ScreenIdleMode, AwakeWhileAnyHolderHoldsItEachCountingOnce) {
  using H = ScreenIdleMode::Holder;
  EXPECT_FALSE(ScreenIdleMode::isKeptAwake());
  ScreenIdleMode::normal(H::Casting);  // letting go of nothing changes nothing
  EXPECT_FALSE(ScreenIdleMode::isKeptAwake());
  // Casting holds it; the player screen too; asking twice counts once.
  ScreenIdleMode::keepAwake(H::Casting);
  ScreenIdleMode::keepAwake(H::PlayerScreen);
  ScreenIdleMode::keepAwake(H::PlayerScreen);
  // A cast session ending while a video plays here leaves the screen awake.
  ScreenIdleMode::normal(H::Casting);
  EXPECT_TRUE(ScreenIdleMode::isKeptAwake());
  EXPECT_TRUE(ScreenIdleMode::isHeldBy(H::PlayerScreen));
  EXPECT_FALSE(ScreenIdleMode::isHeldBy(H::Casting));
  ScreenIdleMode::normal(H::PlayerScreen);
  EXPECT_FALSE(ScreenIdleMode::isKeptAwake());
}
