// SPDX-License-Identifier: MIT
// One keyboard, two players.
#include "battle_fixture.h"

// Directions 1 to 4 are left, up, right and down for both tanks. The test runs without StartGame,
// as KeyDown steers even before the game has loaded.
TEST_F(BattleTest, DirectionKeysSteerTheirTank) {
  struct Key {
    std::int16_t code;
    int tank;
    std::int16_t direction;
  } keys[] = {
      {37, 0, 1}, {38, 0, 2}, {39, 0, 3}, {40, 0, 4},
      {65, 1, 1}, {87, 1, 2}, {68, 1, 3}, {83, 1, 4},
  };
  for (const Key& key : keys) {
    SCOPED_TRACE(key.code);
    // Wipes the previous key's steering. Without it tank 0 would still hold direction 4 from key
    // 40 when key 65 is tried, and the check on the other tank would fail.
    tanks = {};
    game.KeyDown(key.code);
    EXPECT_EQ(tanks[key.tank].Speed, 10);
    EXPECT_EQ(tanks[key.tank].Direction, key.direction);
    EXPECT_EQ(tanks[1 - key.tank].Direction, 0);
  }
}

TEST_F(BattleTest, TheLaterDirectionKeyWinsAndRepeatsChangeNothing) {
  game.KeyDown(37);
  game.KeyDown(39);
  game.KeyDown(39);
  EXPECT_EQ(tanks[0].Direction, 3);
  EXPECT_EQ(tanks[0].Speed, 10);
}

TEST_F(BattleTest, CtrlFiresTankZeroAndShiftTankOne) {
  StartGame();
  ClearArena();
  // 10 is a finished reload. StartGame leaves 0, at which neither tank could fire.
  tanks[0].ReloadTicks = 10;
  tanks[1].ReloadTicks = 10;
  game.KeyDown(17);
  EXPECT_EQ(tanks[0].ReloadTicks, 0);
  EXPECT_EQ(tanks[1].ReloadTicks, 10);
  EXPECT_EQ(form.ShotShown, -1);
  game.KeyDown(16, 1);
  EXPECT_EQ(tanks[1].ReloadTicks, 0);
}

TEST_F(BattleTest, F2PlacesOnlyTheWalls) {
  StartGame();
  const float bonusLeft = form.BonusImage[0].Left;
  std::vector<float> walls = FreeLayoutDraws();
  // Keeps two draws, left then top, for each of the five walls. Placing the bonuses too would take
  // draws beyond these ten.
  walls.resize(10);
  walls[1] = 0.2f;  // wall 0 lower than before
  random.Add(walls);
  game.KeyDown(113);
  EXPECT_EQ(random.DrawsLeft(), 0u);
  EXPECT_EQ(form.WallImage[0].Top, static_cast<float>(double(0.2f) * 492.0));
  EXPECT_EQ(form.BonusImage[0].Left, bonusLeft);
  EXPECT_EQ(tanks[0].Direction, 0);
}

TEST_F(BattleTest, EveryOtherKeyIsIgnored) {
  StartGame();
  tanks[0].ReloadTicks = 10;
  tanks[1].ReloadTicks = 10;
  const auto before = tanks;
  // 112 and 114 flank 113, and 18 follows 17, so a range test in place of exact codes would show
  // here.
  for (std::int16_t code : {13, 32, 18, 112, 114, 81, 69, 90, 97, 119, 0, -1}) {
    game.KeyDown(code);
  }
  for (int t = 0; t < 2; ++t) {
    EXPECT_EQ(tanks[t].Direction, before[t].Direction);
    EXPECT_EQ(tanks[t].ReloadTicks, 10);
  }
  EXPECT_EQ(form.ShotShown, 0);
  EXPECT_EQ(random.DrawsLeft(), 0u);
}
