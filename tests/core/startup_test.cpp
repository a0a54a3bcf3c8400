// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/game.h"

TEST(Startup, Smoke) {
  toolkit::SeededRandom random;
  Game game(random, [] { return 1.0f; });
  game.Start();
  EXPECT_EQ(game.module1.Tanks[0].Lives, 5);
}
