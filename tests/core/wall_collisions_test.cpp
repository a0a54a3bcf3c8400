// SPDX-License-Identifier: MIT
// A tank inside a wall is set back on the side it came from, judged by its
// motion in this tick alone. The wall is 185 x 39 at 100, 200.
#include "battle/overlap.h"
#include "battle_fixture.h"

namespace {

struct WallCase {
  const char* name;
  float lastLeft, lastTop, left, top;
  float expectLeft, expectTop;
};

}  // namespace

class WallTest : public BattleTest {
 protected:
  void SetUp() override {
    ClearArena();
    form.WallImage[0].Left = 100;
    form.WallImage[0].Top = 200;
    PlaceTank(1, 700, 450);
  }

  void Drive(float lastLeft, float lastTop, float left, float top) {
    tanks[0].LastLeft = lastLeft;
    tanks[0].LastTop = lastTop;
    PlaceTank(0, left, top);
    form.ControlCrossWall1();
  }
};

TEST_F(WallTest, TheTankIsSetOnTheSideItCameFrom) {
  const WallCase cases[] = {
      {"down onto the top", 150, 160, 150, 170, 150, 168},
      {"up into the bottom", 150, 245, 150, 235, 150, 239},
      {"right into the left side", 60, 210, 70, 210, 68, 210},
      {"left into the right side", 290, 210, 280, 210, 285, 210},
      {"along the top, touching", 140, 168, 150, 168, 150, 168},
      {"up by half a pixel is no motion", 150, 190.5f, 150, 190, 150, 190},
      {"down by half a pixel is", 150, 189.5f, 150, 190, 150, 168},
      {"down and right: the top side wins", 140, 160, 150, 170, 150, 168},
      {"right from deep in the right half", 240, 210, 250, 210, 68, 210},
      {"standing still inside", 150, 210, 150, 210, 150, 210},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.name);
    Drive(c.lastLeft, c.lastTop, c.left, c.top);
    EXPECT_EQ(form.Image1[0].Left, c.expectLeft);
    EXPECT_EQ(form.Image1[0].Top, c.expectTop);
  }
}

TEST_F(WallTest, ACorrectionResetsTheLastPlace) {
  Drive(150, 160, 150, 170);
  EXPECT_EQ(tanks[0].LastLeft, 150.0f);
  EXPECT_EQ(tanks[0].LastTop, 168.0f);
}

TEST_F(WallTest, OneCorrectionPerTankLeavesItInALaterWall) {
  // Wall 1 stands where the correction by wall 0 puts the tank.
  form.WallImage[1].Left = 140;
  form.WallImage[1].Top = 100;  // 32 x 127: down to 227
  Drive(150, 160, 150, 170);
  EXPECT_EQ(form.Image1[0].Top, 168.0f);
  EXPECT_TRUE(Overlaps(form.WallImage[1], form.Image1[0]));
}

TEST_F(WallTest, AnExplodingTankIsNeverCorrected) {
  tanks[0].Exploding = 1;
  Drive(150, 160, 150, 170);
  EXPECT_EQ(form.Image1[0].Top, 170.0f);
}

// The bonuses go to whoever stands on them once the walls have stopped the
// tanks: driving up into the wall's bottom edge at 239 sets the tank back
// 4 px, onto a bonus that its place after the move did not touch.
TEST_F(WallTest, AWallStopCanPutATankOnABonusInTheSameTick) {
  PlaceTank(0, 150, 245);
  tanks[0].Direction = 2;
  tanks[0].Speed = 10;
  form.BonusImage[3].Left = 150;
  form.BonusImage[3].Top = 268;
  random.Add({0.5f, 0.9f});  // the bonus's new place
  game.Tick();
  ASSERT_EQ(form.Image1[0].Top, 239.0f);
  EXPECT_EQ(tanks[0].Score, 1000) << "the bonus was handed out before the wall stop";
  EXPECT_EQ(random.DrawsLeft(), 0u);
}

TEST_F(WallTest, ATankKeepsEndingEachTickAtTheSamePlaceInFrontOfTheWall) {
  random.Add(FreeLayoutDraws());
  game.Start();
  SetUp();
  PlaceTank(0, 150, 150);
  tanks[0].Direction = 4;
  tanks[0].Speed = 10;
  for (int i = 0; i < 5; ++i) {
    game.Tick();
    EXPECT_EQ(form.Image1[0].Top, i < 1 ? 160.0f : 168.0f);
  }
}
