// SPDX-License-Identifier: MIT
// The last life: the stopped match, the game-over window and the restart.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cleared_arena.h"

namespace {

using arena::Fields;
using toolkit::DrawnLine;

// ---------------------------------------------------------------------------
// Who wins.

struct WinnerCase {
  const char* name;
  int shooter;
  std::int32_t shooterScore, victimScore;  // before the killing shot
  // Decided after the kill's 766 points are added. Equal scores name tank 1, whoever fired: 234 +
  // 766 = 1000 against 1000.
  int winner;
  const char* score;
  // The winner's score less the loser's. A victim with 10000 against a killer's 0 + 766 leads by
  // 9234, so losing the last life does not cost the win.
  const char* lead;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WinnerCase. Failures then print the case's name instead of the struct's raw bytes.
void PrintTo(const WinnerCase& c, std::ostream* os) { *os << c.name; }

class Winner : public ClearedArena, public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(Winner, GameOverWindowShowsTheHigherScore) {
  const WinnerCase& c = GetParam();
  const int victim = 1 - c.shooter;
  FaceOff(c.shooter);
  tanks[c.shooter].Score = c.shooterScore;
  tanks[victim].Score = c.victimScore;
  tanks[victim].Lives = 1;
  // Low enough for one ordinary shot to destroy the tank. With a single life left, that shot also
  // ends the match.
  tanks[victim].Health = 50;

  Fire(c.shooter);

  // An interval of 0 stops the timer, and with it the match.
  EXPECT_EQ(form.Timer1.Interval, 0);
  EXPECT_EQ(tanks[victim].Lives, 0);
  // The kill refills the health even when no life remains, so 0 lives and not 0 health marks the
  // loser.
  EXPECT_EQ(tanks[victim].Health, 100);
  EXPECT_EQ(tanks[victim].Exploding, 1);
  EXPECT_EQ(form.Image1[victim].GetPicture(), assets::Get(assets::kExplosion));
  // The killing shot is still drawn.
  EXPECT_EQ(form.Lines(), (std::vector{DrawnLine{232, 216, 300, 216, arena::kRed}}));
  EXPECT_EQ(form.ShotShown, -1);

  const Form2* form2 = game.form2();
  // Fatal on purpose, as the checks below dereference the window.
  ASSERT_NE(form2, nullptr);
  EXPECT_EQ(form2->Image1.GetPicture(),
            assets::Get(c.winner == 0 ? assets::kRedTankUp : assets::kBlueTankUp));
  // Stretched into the design's frame, not at the picture's own size.
  EXPECT_EQ(form2->Image1.Width, 70);
  EXPECT_EQ(form2->Image1.Height, 67);
  EXPECT_EQ(form2->Label5.Caption, c.score);
  EXPECT_EQ(form2->Label6.Caption, c.lead);
}

INSTANTIATE_TEST_SUITE_P(
    MatchEnd, Winner,
    ::testing::Values(WinnerCase{"KillerAhead", 0, 0, 500, 0, "766", "266"},
                      WinnerCase{"TankOneKillsAhead", 1, 5000, 0, 1, "5766", "5766"},
                      WinnerCase{"EqualScoresNameTankOne", 0, 234, 1000, 1, "1000", "0"},
                      WinnerCase{"EqualScoresNameTankOneAsKiller", 1, 234, 1000, 1, "1000", "0"},
                      WinnerCase{"LastLifeLoserAheadTankOne", 0, 0, 10000, 1, "10000", "9234"},
                      WinnerCase{"LastLifeLoserAheadTankZero", 1, 0, 10000, 0, "10000", "9234"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The stopped match and the restart.

class MatchEnd : public ClearedArena {
 protected:
  // The killer, holding a power shot, destroys the other tank's last life.
  // The tick before it is the last one the status panel shows.
  void EndMatch(int killer = 0) {
    const int victim = 1 - killer;
    FaceOff(killer);
    // These values differ from a new match's 0 points, 100 health and 5 lives, so a restart that
    // forgot to reset one of them would be noticed.
    tanks[killer].Score = 200;
    tanks[killer].PowerShot = -1;
    tanks[killer].Health = 250;
    tanks[killer].Lives = 3;
    tanks[victim].Lives = 1;
    tanks[victim].PowerShot = -1;
    // Brings the values above onto the panel. The kill's points come after this tick and stay off
    // the panel, because the match then stands still.
    game.Tick();
    Fire(killer);
    // A fatal failure leaves only this helper, not the test that called it, and it requires the
    // helper to return void.
    ASSERT_NE(game.form2(), nullptr);
  }

  void Restart() {
    // Must be queued before the click, which places five walls and five bonuses at once.
    random.Add(arena::PlacementDraws());
    // Counts the draws already taken, not those just queued, so it marks the point at which the
    // restart has to seed.
    drawsBeforeRestart = random.DrawsTaken();
    bonusTicksBeforeRestart = form.BonusTicks;
    game.ClickCommand1();
  }

  void EndMatchAndRestart() {
    EndMatch();
    game.KeyDown(37);  // tank 0 steered while the match stands still
    Restart();
  }

  // The six numbers of the panel: tank 1's score, lives, health, then tank 0's.
  std::array<std::string, 6> Panel() const {
    return {form.Label2.Caption,  form.Label4.Caption, form.Label6.Caption,
            form.Label11.Caption, form.Label9.Caption, form.Label7.Caption};
  }

  std::size_t drawsBeforeRestart = 0;
  std::int16_t bonusTicksBeforeRestart = 0;
};

TEST_F(MatchEnd, NothingRunsUntilTheRestart) {
  EndMatch();
  // The killer shows 200, its score before the killing shot.
  const std::array<std::string, 6> lastTick{"0", "1", "100", "200", "3", "250"};
  ASSERT_EQ(Panel(), lastTick);
  const auto records = tanks;
  const std::int16_t bonusTicks = form.BonusTicks;

  for (int tick = 0; tick < 3; ++tick) game.Tick();
  Fire(0);  // the killer has not reloaded
  Fire(1);  // the victim is exploding

  EXPECT_EQ(Panel(), lastTick);
  for (int t = 0; t <= 1; ++t) EXPECT_EQ(Fields(tanks[t]), Fields(records[t])) << "tank " << t;
  EXPECT_EQ(form.BonusTicks, bonusTicks);
  // One explosion step would have made it 33.
  EXPECT_EQ(form.Image1[1].Width, 32);
  // The killing shot's line, which a running tick would have cleared.
  EXPECT_EQ(form.Lines().size(), 1u);
  EXPECT_EQ(form.ShotShown, -1);
}

class RestartBy : public MatchEnd, public ::testing::WithParamInterface<int> {};

TEST_P(RestartBy, SeedsThenPlacesAnewAndResetsTheMatchValues) {
  // The parameter is the killer's index, so both tanks are tried as winner and as loser.
  EndMatch(GetParam());
  Restart();

  EXPECT_EQ(game.form2(), nullptr);
  EXPECT_EQ(form.Timer1.Interval, 10);
  // One seed from the first start and one from the restart. They are equal because the test's
  // clock gives the same time twice.
  EXPECT_EQ(random.Seeds(), (std::vector{kSeed, kSeed}));
  // Seeding after the first draw would let part of the new layout come from the old sequence.
  EXPECT_EQ(drawsAtLastSeed, drawsBeforeRestart) << "seeded after a placement had drawn";
  // Ten pictures at two draws each: all were free at the first try, and nothing else drew.
  EXPECT_EQ(random.DrawsTaken(), drawsBeforeRestart + 20);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_EQ(form.WallImage[i].Left, arena::kWallPlaces[i].left) << "wall " << i;
    EXPECT_EQ(form.WallImage[i].Top, arena::kWallPlaces[i].top) << "wall " << i;
    EXPECT_EQ(form.BonusImage[i].Left, arena::kBonusPlaces[i].left) << "bonus " << i;
    EXPECT_EQ(form.BonusImage[i].Top, arena::kBonusPlaces[i].top) << "bonus " << i;
  }
  for (int t = 0; t <= 1; ++t) {
    EXPECT_EQ(tanks[t].Score, 0) << "tank " << t;
    EXPECT_EQ(tanks[t].Health, 100) << "tank " << t;
    EXPECT_EQ(tanks[t].Lives, 5) << "tank " << t;
    EXPECT_EQ(tanks[t].PowerShot, 0) << "tank " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(MatchEnd, RestartBy, ::testing::Values(0, 1),
                         [](const auto& info) { return "Killer" + std::to_string(info.param); });

// A restart resets score, health, lives and power shot only. Explosion, reload, steering, tank
// places and the bonus count go on from where the match stopped.
TEST_F(MatchEnd, PlayCarriesOverIntoTheNewMatch) {
  EndMatchAndRestart();

  EXPECT_EQ(tanks[1].Exploding, 1);
  EXPECT_EQ(tanks[1].BlastTicks, 0);
  EXPECT_EQ(tanks[0].ReloadTicks, 0);
  EXPECT_EQ(tanks[1].ReloadTicks, 10);
  EXPECT_EQ(tanks[0].Speed, 10);
  // The key pressed while the match stood still was taken. It moves the tank only in the first
  // tick, from 200 to 190.
  EXPECT_EQ(tanks[0].Direction, 1);
  EXPECT_EQ(tanks[1].Direction, 0);
  EXPECT_EQ(form.Image1[0].Left, 200);
  EXPECT_EQ(form.Image1[1].Left, 300);
  EXPECT_EQ(form.Image1[1].GetPicture(), assets::Get(assets::kExplosion));
  EXPECT_EQ(form.BonusTicks, bonusTicksBeforeRestart);
  // The killing shot stays drawn until the first tick of the new match.
  EXPECT_EQ(form.ShotShown, -1);
  EXPECT_EQ(form.Lines().size(), 1u);

  game.Tick();
  EXPECT_TRUE(form.Lines().empty());
  EXPECT_EQ(form.ShotShown, 0);
  EXPECT_EQ(form.BonusTicks, bonusTicksBeforeRestart + 1);
  EXPECT_EQ(Panel(), (std::array<std::string, 6>{"0", "5", "100", "0", "5", "100"}));
  EXPECT_EQ(form.Image1[0].Left, 190);
  EXPECT_EQ(tanks[1].BlastTicks, 1);
  EXPECT_EQ(form.Image1[1].Width, 33);
}

TEST_F(MatchEnd, KillerReloadsAndVictimRespawnsInTheNewMatch) {
  EndMatchAndRestart();

  // The killing shot left ReloadTicks at 0, so nine ticks bring it to 9. The refused shot must
  // leave the count alone, or the tenth tick would not complete the reload.
  for (int tick = 1; tick <= 9; ++tick) game.Tick();
  Fire(0);
  EXPECT_TRUE(form.Lines().empty()) << "fired before the 10th tick";
  game.Tick();
  Fire(0);
  EXPECT_EQ(form.Lines().size(), 1u) << "no shot on the 10th tick";
  EXPECT_EQ(tanks[1].Exploding, 1);

  // Left and top of the respawn: 0.5 x 11970 / 15 = 399 and 0.5 x 8970 / 15 = 299. Tank 1 has no
  // direction, so no move is added.
  random.Add({0.5f, 0.5f});
  game.Tick();  // the 11th
  EXPECT_EQ(tanks[1].Exploding, 0);
  EXPECT_EQ(form.Image1[1].Left, 399);
  EXPECT_EQ(form.Image1[1].Top, 299);
  EXPECT_EQ(form.Image1[1].Width, 32);
  EXPECT_EQ(random.DrawsLeft(), 0u);
}

TEST_F(MatchEnd, NextMatchEndShowsOnlyItsOwnValues) {
  EndMatchAndRestart();
  // Tank 1, still exploding, loses its last life once more; this time its
  // score is the higher one.
  tanks[1].Lives = 1;
  tanks[1].Health = 50;
  tanks[1].Score = 5000;
  // Spares the ten ticks of reloading. Without any tick, tank 0 also stays at 200, beside its
  // target at 300.
  tanks[0].ReloadTicks = 10;
  // Key 37 had turned tank 0 to the left, away from tank 1.
  tanks[0].Direction = 3;

  Fire(0);

  EXPECT_EQ(form.Timer1.Interval, 0);
  const Form2* form2 = game.form2();
  ASSERT_NE(form2, nullptr);
  EXPECT_EQ(form2->Image1.GetPicture(), assets::Get(assets::kBlueTankUp));
  EXPECT_EQ(form2->Label5.Caption, "5000");
  // 5000 less the 766 of this kill alone. Points kept from the first match would make the lead
  // smaller.
  EXPECT_EQ(form2->Label6.Caption, "4234");
}

TEST_F(MatchEnd, ClickWithoutGameOverWindowDoesNothing) {
  PutTank(0, 200, 200, 3);
  tanks[0].Score = 300;
  const auto records = tanks;
  const float wallLeft = form.WallImage[0].Left;

  game.ClickCommand1();

  for (int t = 0; t <= 1; ++t) EXPECT_EQ(Fields(tanks[t]), Fields(records[t])) << "tank " << t;
  // The one seed is from the start; a restart would have added a second.
  EXPECT_EQ(random.Seeds().size(), 1u);
  EXPECT_EQ(form.WallImage[0].Left, wallLeft);
}

}  // namespace
