// SPDX-License-Identifier: MIT
// Walls and bonuses at random places, kept off the walls.
#include "battle/overlap.h"
#include "battle_fixture.h"

namespace {

constexpr float kLastBelowOne = 0x1.fffffep-1f;

struct RangeCase {
  const char* name;
  bool wall;
  int index;
  float left;  // at the draw 0.5
  float top;
};

}  // namespace

// The ranges come from the outer size, 798 x 598, less the picture and the
// panel: 766 x 499 for a bonus, 613 x 492, 714 x 452 and 766 x 404 for walls.
TEST_F(BattleTest, PlacesScaleTheDrawsToTheRanges) {
  const RangeCase cases[] = {
      {"bonus", false, 2, 383.0f, 249.5f},
      {"long wall", true, 0, 306.5f, 246.0f},
      {"block wall", true, 3, 357.0f, 226.0f},
      {"tall wall", true, 1, 383.0f, 202.0f},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearArena();
    random.Add({0.5f, 0.5f});
    if (c.wall) {
      form.SetWallPosition(static_cast<std::int16_t>(c.index));
    } else {
      form.SetBonusPosition(static_cast<std::int16_t>(c.index));
    }
    const toolkit::Image& image = c.wall ? form.WallImage[c.index] : form.BonusImage[c.index];
    EXPECT_EQ(image.Left, c.left);
    EXPECT_EQ(image.Top, c.top);
    EXPECT_TRUE(image.Visible);
  }
  // The largest draw stays inside the range and keeps its fraction.
  ClearArena();
  random.Add({kLastBelowOne, kLastBelowOne});
  form.SetBonusPosition(0);
  EXPECT_EQ(form.BonusImage[0].Left, static_cast<float>(double(kLastBelowOne) * 766.0));
  EXPECT_LT(form.BonusImage[0].Left, 766.0f);
  EXPECT_EQ(random.DrawsLeft(), 0u);
}

TEST_F(BattleTest, FirstFreePlaceEndsThePlacement) {
  ClearArena();
  form.WallImage[0].Left = 0;
  form.WallImage[0].Top = 0;  // covers 0..185 x 0..39
  random.Add({0.0f, 0.0f, 0.5f, 0.5f, 0.25f, 0.25f});
  form.SetBonusPosition(1);
  // The first try lies on the wall; the second is free and kept.
  EXPECT_EQ(random.DrawsTaken(), 4u);
  EXPECT_EQ(form.BonusImage[1].Left, 383.0f);
  EXPECT_EQ(form.BonusImage[1].Top, 249.5f);
}

TEST_F(BattleTest, AfterHundredAndOneBlockedTriesTheLastPlaceIsKept) {
  ClearArena();
  form.WallImage[2].Left = 0;
  form.WallImage[2].Top = 0;
  std::vector<float> draws(200, 0.0f);  // 100 tries at 0, 0: on the wall
  draws.insert(draws.end(), {0.01f, 0.01f, 0.5f, 0.5f});
  random.Add(draws);
  form.SetBonusPosition(4);
  EXPECT_EQ(random.DrawsTaken(), 202u);
  EXPECT_EQ(form.BonusImage[4].Left, static_cast<float>(double(0.01f) * 766.0));
  EXPECT_TRUE(Overlaps(form.BonusImage[4], form.WallImage[2]));
  EXPECT_TRUE(form.BonusImage[4].Visible);
}

// A bonus drawn at 383, 249.5 with a wall just beside it on each side.
TEST_F(BattleTest, TouchingAWallIsFree) {
  struct Side {
    const char* name;
    float wallLeft, wallTop;
  } sides[] = {
      {"wall on the left", 383.0f - 185.0f, 240.0f},
      {"wall on the right", 383.0f + 32.0f, 240.0f},
      {"wall above", 300.0f, 249.5f - 39.0f},
      {"wall below", 300.0f, 249.5f + 32.0f},
  };
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    ClearArena();
    form.WallImage[0].Left = side.wallLeft;
    form.WallImage[0].Top = side.wallTop;
    const std::size_t before = random.DrawsTaken();
    random.Add({0.5f, 0.5f});
    form.SetBonusPosition(0);
    EXPECT_EQ(random.DrawsTaken() - before, 2u);
  }
}

TEST_F(BattleTest, AWallIsNotKeptOffItsOwnFormerPlace) {
  ClearArena();
  form.WallImage[3].Left = 357.0f;
  form.WallImage[3].Top = 226.0f;
  random.Add({0.5f, 0.5f});
  form.SetWallPosition(3);
  EXPECT_EQ(random.DrawsTaken(), 2u);
  EXPECT_EQ(form.WallImage[3].Left, 357.0f);
}

TEST_F(BattleTest, AWallIsKeptOffTheFormerPlaceOfALaterWall) {
  ClearArena();
  form.WallImage[4].Left = 306.5f;
  form.WallImage[4].Top = 246.0f;
  std::vector<float> draws{0.5f, 0.5f, 0.0f, 0.0f};  // wall 0: refused, then free
  draws.insert(draws.end(), {0.3f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.0f, 0.9f});
  random.Add(draws);
  form.StayWallImage();
  EXPECT_EQ(random.DrawsLeft(), 0u);
  EXPECT_EQ(form.WallImage[0].Left, 0.0f);
  EXPECT_EQ(form.WallImage[0].Top, 0.0f);
  EXPECT_EQ(form.WallImage[4].Top, static_cast<float>(double(0.9f) * 492.0));
}

TEST_F(BattleTest, PlacingOneBonusMovesNothingElse) {
  StartGame();
  std::array<float, 5> bonusLefts{}, wallLefts{};
  for (int i = 0; i < 5; ++i) {
    bonusLefts[i] = form.BonusImage[i].Left;
    wallLefts[i] = form.WallImage[i].Left;
  }
  const float tankLeft = form.Image1[0].Left;
  // Right onto tank 0 at 48, 213: nothing moves it away.
  random.Add({48.0f / 766.0f, 213.0f / 499.0f});
  form.SetBonusPosition(2);
  for (int i = 0; i < 5; ++i) {
    if (i != 2) {
      EXPECT_EQ(form.BonusImage[i].Left, bonusLefts[i]);
    }
    EXPECT_EQ(form.WallImage[i].Left, wallLefts[i]);
  }
  EXPECT_TRUE(Overlaps(form.BonusImage[2], form.Image1[0]));
  EXPECT_EQ(form.Image1[0].Left, tankLeft);
}
