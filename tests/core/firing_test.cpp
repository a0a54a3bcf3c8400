// SPDX-License-Identifier: MIT
// Shots: the gates, the line of fire, what stops a shot, damage and points.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "cleared_arena.h"

namespace {

using arena::Fields;
using arena::kRed;
using toolkit::DrawnLine;

// ---------------------------------------------------------------------------
// The gates.

struct GateCase {
  const char* name;
  std::int16_t exploding;
  std::int16_t reloadTicks;
  bool fires;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name on
// failure; without it the report would show the raw bytes of the struct.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class FireGate : public ClearedArena, public ::testing::WithParamInterface<GateCase> {};

TEST_P(FireGate, OnlyALoadedLiveTankFires) {
  const GateCase& c = GetParam();
  FaceOff();
  tanks[0].Exploding = c.exploding;
  tanks[0].ReloadTicks = c.reloadTicks;
  // Taken after the case's values are set, so a refused shot can be checked to leave both records
  // exactly as they were.
  const auto before = tanks;

  Fire(0);

  if (c.fires) {
    EXPECT_EQ(tanks[0].ReloadTicks, 0);
    // A plain hit costs 50 of the 100 health.
    EXPECT_EQ(tanks[1].Health, 50);
    EXPECT_EQ(form.Lines().size(), 1u);
    EXPECT_EQ(form.ShotShown, -1);
  } else {
    for (int t = 0; t <= 1; ++t) EXPECT_EQ(Fields(tanks[t]), Fields(before[t])) << "tank " << t;
    EXPECT_TRUE(form.Lines().empty());
    EXPECT_EQ(form.ShotShown, 0);
  }
}

// Nine and ten reload ticks stand on either side of the limit; the exploding tank is fully loaded,
// so only its explosion can hold the shot back.
INSTANTIATE_TEST_SUITE_P(Firing, FireGate,
                         ::testing::Values(GateCase{"Exploding", 1, 10, false},
                                           GateCase{"ReloadNine", 0, 9, false},
                                           GateCase{"ReloadTen", 0, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using Firing = ClearedArena;

// A shot sets ReloadTicks to 0 and each tick adds 1. The repeats at 1 to 9 must neither fire nor
// reset the count, or a held key would never fire again; the tenth tick loads the gun.
TEST_F(Firing, HeldFireKeyWaitsForTheReload) {
  FaceOff();
  // Enough health to take both hits without being destroyed, which would refill it and hide the
  // loss.
  tanks[1].Health = 300;
  Fire(0);
  ASSERT_EQ(tanks[1].Health, 250);

  for (int tick = 1; tick <= 9; ++tick) {
    game.Tick();
    Fire(0);  // an automatic repeat
    // The tick has already cleared the first shot's line, so a line found here could only come
    // from the repeat.
    EXPECT_TRUE(form.Lines().empty()) << "tick " << tick;
    EXPECT_EQ(tanks[0].ReloadTicks, tick);
  }
  game.Tick();
  Fire(0);
  EXPECT_EQ(tanks[1].Health, 200);
  EXPECT_EQ(tanks[0].ReloadTicks, 0);
}

TEST_F(Firing, ShotWithoutDirectionUsesTheReloadButDrawsNothing) {
  PutTank(0, 200, 200);  // no direction key yet
  PutTank(1, 200, 100);  // straight above, where the sprite faces

  Fire(0);

  EXPECT_EQ(tanks[0].ReloadTicks, 0);
  EXPECT_EQ(form.ShotShown, -1);
  EXPECT_TRUE(form.Lines().empty());
  EXPECT_EQ(tanks[1].Health, 100);
  EXPECT_EQ(tanks[0].Score, 0);

  game.Tick();
  // The tick clears the shown flag even though this shot left no line to remove.
  EXPECT_EQ(form.ShotShown, 0);
}

TEST_F(Firing, BonusesNeitherStopNorTakeAShot) {
  FaceOff();
  // The bonus lies across the centre line y = 216, between the front edge at 232 and the target at
  // 300, so it would stop the shot if it counted as a wall.
  form.BonusImage[2].Left = 250;
  form.BonusImage[2].Top = 200;

  Fire(0);

  EXPECT_EQ(tanks[1].Health, 50);
  EXPECT_EQ(form.Lines(), (std::vector{DrawnLine{232, 216, 300, 216, kRed}}));
  EXPECT_EQ(form.BonusImage[2].Left, 250);
  EXPECT_EQ(form.BonusImage[2].Top, 200);
  EXPECT_TRUE(form.BonusImage[2].Visible);
  EXPECT_EQ(tanks[0].PowerShot, 0);
}

// ---------------------------------------------------------------------------
// The line of fire. The shooter stands at (200, 200), 32 x 32: its centre
// lines are x = 216 and y = 216, its front edges x = 200 and 232 and
// y = 200 and 232. Walls keep their own sizes: 0 and 4 are 185 x 39, 1 and 2
// are 32 x 127, 3 is 84 x 79.

struct WallAt {
  // Also settles the wall's size, since a case sets only its position.
  int index;
  float left, top;
};

struct ShotCase {
  const char* name;
  std::int16_t direction;
  float targetLeft, targetTop;  // the other tank, 32 x 32
  std::vector<WallAt> walls;
  bool hit;
  float endX, endY;  // where the drawn line ends
};

// The gap runs from the shooter's front edge to the facing edge of the obstacle. In NearestWallUp
// wall 0 ends at 100 + 39 = 139, a gap of 61, and wall 4 at 20 + 39 = 59, a gap of 141, so the
// line stops at 139. In WallOverShooterDoesNotStopIt the gap is 150 - 232 = -82 and the wall is
// passed over. Walls that a case does not name stay parked outside the field. With nothing in line
// the end is 232 + 10000 = 10232 or 200 - 10000 = -9800.
const ShotCase kShots[] = {
    // Nothing in line: the line runs 10000 px, past the window's edge.
    {"NothingInLineLeft", 1, 600, 400, {}, false, -9800, 216},
    {"NothingInLineUp", 2, 600, 400, {}, false, 216, -9800},
    {"NothingInLineRight", 3, 600, 400, {}, false, 10232, 216},
    {"NothingInLineDown", 4, 600, 400, {}, false, 216, 10232},
    // The line ends on the near edge of the target...
    {"HitLeft", 1, 100, 200, {}, true, 132, 216},
    {"HitUp", 2, 200, 100, {}, true, 216, 132},
    {"HitRight", 3, 300, 200, {}, true, 300, 216},
    {"HitDown", 4, 200, 300, {}, true, 216, 300},
    // ...or of the nearest wall in line, whatever the walls' order.
    {"NearestWallLeft", 1, 600, 400, {{1, 100, 150}, {2, 50, 150}}, false, 132, 216},
    {"NearestWallUp", 2, 600, 400, {{4, 150, 20}, {0, 150, 100}}, false, 216, 139},
    {"NearestWallRight", 3, 600, 400, {{0, 400, 200}, {1, 300, 150}, {2, 350, 150}}, false,
     300, 216},
    {"NearestWallDown", 4, 600, 400, {{3, 180, 300}, {0, 150, 400}}, false, 216, 300},
    // An edge exactly on the centre line is not in line.
    {"TargetTopOnCentreLine", 3, 300, 216, {}, false, 10232, 216},
    {"TargetBottomOnCentreLine", 3, 300, 184, {}, false, 10232, 216},
    {"TargetJustAcrossCentreLine", 3, 300, 184.5f, {}, true, 300, 216},
    {"TargetLeftOnCentreLine", 2, 216, 100, {}, false, 216, -9800},
    {"TargetRightOnCentreLine", 4, 184, 300, {}, false, 216, 10232},
    {"WallTopOnCentreLine", 3, 400, 200, {{0, 260, 216}}, true, 400, 216},
    {"WallRightOnCentreLine", 2, 200, 20, {{1, 184, 50}}, true, 216, 52},
    // Only a positive gap counts.
    {"TargetTouchingFrontEdgeRight", 3, 232, 200, {}, false, 10232, 216},
    {"TargetTouchingFrontEdgeUp", 2, 200, 168, {}, false, 216, -9800},
    {"TargetOverlappingShooter", 3, 220, 200, {}, false, 10232, 216},
    {"WallTouchingFrontEdgeDoesNotStopIt", 3, 350, 200, {{1, 232, 150}}, true, 350, 216},
    {"TargetWithShootersLeftEdgeFiringLeft", 1, 200, 210, {}, false, -9800, 216},
    {"TargetWithShootersLeftEdgeFiringRight", 3, 200, 210, {}, false, 10232, 216},
    {"TargetBehindFiringLeft", 1, 300, 200, {{1, 100, 150}}, false, 132, 216},
    {"TargetBehindFiringUp", 2, 200, 300, {{0, 150, 100}}, false, 216, 139},
    {"TargetBehindFiringRight", 3, 100, 200, {{1, 300, 150}}, false, 300, 216},
    {"TargetBehindFiringDown", 4, 200, 100, {{3, 180, 300}}, false, 216, 300},
    {"WallOverShooterDoesNotStopIt", 3, 350, 200, {{0, 150, 190}}, true, 350, 216},
    {"WallOverShooterNothingBeyond", 1, 600, 400, {{0, 150, 190}}, false, -9800, 216},
    // The target against the nearest wall: a tie is a hit.
    {"TargetAsFarAsWall", 3, 300, 200, {{1, 300, 150}}, true, 300, 216},
    {"TargetBeyondWallRight", 3, 300, 200, {{1, 280, 150}}, false, 280, 216},
    {"TargetBeyondWallUp", 2, 200, 50, {{0, 150, 100}}, false, 216, 139},
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

// The start of the line: the middle of the front edge, by direction.
constexpr std::array<std::array<float, 2>, 5> kFront{
    {{0, 0}, {200, 216}, {216, 200}, {232, 216}, {216, 232}}};

class LineOfFire : public ClearedArena,
                   public ::testing::WithParamInterface<std::tuple<ShotCase, int>> {};

// Each case runs twice, with either tank as the shooter, so a rule that worked for one tank index
// only would show up.
TEST_P(LineOfFire, StopsAtTheNearestWallOrTheTarget) {
  const auto& [c, shooter] = GetParam();
  const int target = 1 - shooter;
  PutTank(shooter, 200, 200, c.direction);
  PutTank(target, c.targetLeft, c.targetTop);
  for (const WallAt& w : c.walls) PutWall(w.index, w.left, w.top);

  Fire(shooter);

  EXPECT_EQ(tanks[target].Health, c.hit ? 50 : 100);
  EXPECT_EQ(tanks[shooter].Score, c.hit ? 100 : 0);
  // The cases use directions 1 to 4; row 0 just keeps the direction usable as an index.
  const auto& [x1, y1] = kFront[c.direction];
  // Comparing the whole list also proves that the shot drew exactly one line.
  EXPECT_EQ(form.Lines(), (std::vector{DrawnLine{x1, y1, c.endX, c.endY, kRed}}));
  EXPECT_EQ(form.ShotShown, -1);
}

INSTANTIATE_TEST_SUITE_P(Firing, LineOfFire,
                         ::testing::Combine(::testing::ValuesIn(kShots), ::testing::Values(0, 1)),
                         [](const auto& info) {
                           // The tank number keeps the names of a case's two runs apart, as in
                           // HitLeft_Tank0 and HitLeft_Tank1; GoogleTest requires unique names.
                           return std::string(std::get<0>(info.param).name) + "_Tank" +
                                  std::to_string(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------------------
// Damage and points.

struct DamageCase {
  const char* name;
  std::int16_t health;
  std::int16_t powerShot;
  // The starting health divided by the loss per hit, for example 300 / 50 = 6 plain shots or 300 /
  // 100 = 3 power shots.
  int shotsToDestroy;
  // Each hit earns 100 and the destruction another 666, so PlainAt100 gives 2 * 100 + 666 = 866
  // and PowerAt300 gives 3 * 100 + 666 = 966.
  std::int32_t finalScore;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class Damage : public ClearedArena, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(Damage, HitsCostHealthUntilTheTankIsDestroyed) {
  const DamageCase& c = GetParam();
  const int loss = c.powerShot == -1 ? 100 : 50;
  FaceOff();
  tanks[0].PowerShot = c.powerShot;
  tanks[1].Health = c.health;
  // Gives the target something to lose: destruction must set this back to 0, while the shooter
  // keeps its own.
  tanks[1].PowerShot = -1;

  // Fires all but the last shot, so inside the loop the target has to survive with its exact
  // remaining health.
  for (int shot = 1; shot < c.shotsToDestroy; ++shot) {
    // No ticks run in this test, so the gun is loaded by hand before each shot.
    tanks[0].ReloadTicks = 10;
    Fire(0);
    EXPECT_EQ(tanks[1].Health, c.health - shot * loss) << "shot " << shot;
    EXPECT_EQ(tanks[0].Score, shot * 100) << "shot " << shot;
    EXPECT_EQ(tanks[1].Exploding, 0) << "shot " << shot;
  }
  tanks[0].ReloadTicks = 10;
  Fire(0);

  EXPECT_EQ(tanks[0].Score, c.finalScore);
  EXPECT_EQ(tanks[0].PowerShot, c.powerShot) << "firing must not use up the power shot";
  // This is the refill for the next life, not what the last hit left.
  EXPECT_EQ(tanks[1].Health, 100);
  EXPECT_EQ(tanks[1].PowerShot, 0);
  EXPECT_EQ(tanks[1].Lives, 4);
  EXPECT_EQ(tanks[1].Exploding, 1);
  EXPECT_EQ(form.Image1[1].GetPicture(), assets::Get(assets::kExplosion));
  // The target still has lives, so the timer keeps running and no game-over window opens.
  EXPECT_EQ(form.Timer1.Interval, 10);
  EXPECT_EQ(game.form2(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Firing, Damage,
                         ::testing::Values(DamageCase{"PlainAt100", 100, 0, 2, 866},
                                           DamageCase{"PowerAt100", 100, -1, 1, 766},
                                           DamageCase{"PlainAt300", 300, 0, 6, 1266},
                                           DamageCase{"PowerAt300", 300, -1, 3, 966}),
                         [](const auto& info) { return std::string(info.param.name); });

// An explosion does not protect a tank. The three shots take health from 50 to 0 and refill it to
// 100, then to 50, then past 0 and back to 100, and lives go from 5 to 4 to 3.
TEST_F(Firing, ExplodingTankIsHitAndDestroyedAgain) {
  FaceOff();
  tanks[1].Health = 50;
  Fire(0);
  ASSERT_EQ(tanks[1].Exploding, 1);
  for (int tick = 0; tick < 4; ++tick) game.Tick();
  ASSERT_EQ(tanks[1].BlastTicks, 4);
  ASSERT_EQ(form.Image1[1].Width, 42);

  // Only four ticks have passed since the first shot, too few to reload.
  tanks[0].ReloadTicks = 10;
  Fire(0);
  EXPECT_EQ(tanks[1].Health, 50);
  EXPECT_EQ(tanks[1].Lives, 4);
  // 100 + 666 for the first, destroying shot and 100 for this one.
  EXPECT_EQ(tanks[0].Score, 866);
  // The explosion has grown to the right and down from a fixed left edge, so the line still ends
  // at 300.
  EXPECT_EQ(form.Lines(), (std::vector{DrawnLine{232, 216, 300, 216, kRed}}));

  tanks[0].PowerShot = -1;
  tanks[0].ReloadTicks = 10;
  Fire(0);
  EXPECT_EQ(tanks[1].Health, 100);
  EXPECT_EQ(tanks[1].Lives, 3);
  // 866 + 100 for the hit + 666 for the second destruction.
  EXPECT_EQ(tanks[0].Score, 1632);
  // The explosion goes on from where it was.
  EXPECT_EQ(tanks[1].BlastTicks, 4);
  // A restarted explosion would lose the grown size; the next tick instead adds 5 to the 42.
  EXPECT_EQ(form.Image1[1].Width, 42);
  EXPECT_EQ(form.Image1[1].Height, 42);
  EXPECT_TRUE(form.Image1[1].GetStretch());
  game.Tick();
  EXPECT_EQ(tanks[1].BlastTicks, 5);
  EXPECT_EQ(form.Image1[1].Width, 47);
}

}  // namespace
