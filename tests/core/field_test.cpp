// SPDX-License-Identifier: MIT
// The field bounds and the separation of two overlapping tanks. With the
// outer size 798 x 598 and the 67-pixel panel the limits are 798 and 531.
#include "battle_fixture.h"

namespace {

struct BoundsCase {
  float left, top, size;
  float expectLeft, expectTop;
};

struct PushCase {
  const char* name;
  float left0, top0, left1, top1;
  float expectLeft0, expectTop0, expectLeft1, expectTop1;
};

}  // namespace

TEST_F(BattleTest, FieldBoundsCountTheSpriteTwiceOnTheRightAndBottom) {
  const BoundsCase cases[] = {
      {0.0f, 0.0f, 32, 0.0f, 0.0f},          // on the limit: left alone
      {-0.5f, -0.5f, 32, 0.0f, 0.0f},        //
      {734.0f, 467.0f, 32, 734.0f, 467.0f},  // 734 + 64 = 798, 467 + 64 = 531
      {734.5f, 467.25f, 32, 734.0f, 467.0f},
      {790.02f, 592.02f, 32, 734.0f, 467.0f},  // a respawn past both limits
      {700.0f, 400.0f, 87, 624.0f, 357.0f},    // a grown explosion
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
    PlaceTank(0, c.left, c.top);
    form.Image1[0].Width = c.size;
    form.Image1[0].Height = c.size;
    PlaceTank(1, 100, 100);
    form.HoldTanksInsideField();
    EXPECT_EQ(form.Image1[0].Left, c.expectLeft);
    EXPECT_EQ(form.Image1[0].Top, c.expectTop);
    EXPECT_EQ(form.Image1[1].Left, 100.0f);
  }
}

// Tank 0 goes off by half the depth, tank 1 by half of what is left.
TEST_F(BattleTest, OverlappingTanksArePushedApartOnBothAxes) {
  const PushCase cases[] = {
      {"tank 0 above left", 100, 200, 120, 210, 94, 189, 123, 215.5f},
      {"tank 0 below right", 120, 210, 100, 200, 126, 221, 97, 194.5f},
      {"equal left edges", 100, 200, 100, 220, 100, 194, 100, 223},
      {"equal top edges", 0, 200, 20, 200, -6, 200, 23, 200},
      {"same place", 300, 300, 300, 300, 300, 300, 300, 300},
      {"only touching", 100, 200, 132, 200, 100, 200, 132, 200},
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceTank(0, c.left0, c.top0);
    PlaceTank(1, c.left1, c.top1);
    form.PushTanksApart();
    EXPECT_EQ(form.Image1[0].Left, c.expectLeft0);
    EXPECT_EQ(form.Image1[0].Top, c.expectTop0);
    EXPECT_EQ(form.Image1[1].Left, c.expectLeft1);
    EXPECT_EQ(form.Image1[1].Top, c.expectTop1);
  }
}

TEST_F(BattleTest, BoundsComeBeforeTheSeparationInEachTick) {
  StartGame();
  ClearArena();
  PlaceTank(0, 0, 200);
  PlaceTank(1, 20, 200);
  game.Tick();
  EXPECT_EQ(form.Image1[0].Left, -6.0f);
  // Lifted back to 0 by the bounds, then pushed by the rest of the overlap.
  game.Tick();
  EXPECT_EQ(form.Image1[0].Left, -4.5f);
  EXPECT_EQ(form.Image1[1].Left, 25.25f);
}
