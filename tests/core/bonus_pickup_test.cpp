// SPDX-License-Identifier: MIT
// Taking bonuses: the effect of each kind, and who takes what first.
#include <limits>

#include "battle/overlap.h"
#include "battle_fixture.h"

class BonusTest : public BattleTest {
 protected:
  // The game is not started here, so Form_Load takes no draws and the tests can count draws from
  // zero. The tanks stand far enough apart that a bonus put on one does not reach the other.
  void SetUp() override {
    ClearArena();
    PlaceTank(0, 300, 200);
    PlaceTank(1, 600, 400);
  }

  void PutBonusOn(int bonus, const toolkit::Image& sprite) {
    form.BonusImage[bonus].Left = sprite.Left + 10;
    form.BonusImage[bonus].Top = sprite.Top + 10;
  }
};

// A bonus's index is also its kind. Health ends as the smaller of Health + 100 and 300, lives as
// the smaller of Lives + 1 and 3, so 4 or 5 lives come down to 3. Points stop at the largest
// 32-bit value instead of overflowing.
TEST_F(BonusTest, EachKindHasItsEffectAndTheBonusMovesOn) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* name;
    int kind;
    TankRecord before, after;
  };
  auto record = [](std::int16_t health, std::int16_t lives, std::int32_t score, std::int16_t power) {
    TankRecord r;
    r.Health = health;
    r.Lives = lives;
    r.Score = score;
    r.PowerShot = power;
    return r;
  };
  const Case cases[] = {
      {"power shot", 0, record(100, 5, 0, 0), record(100, 5, 0, -1)},
      {"power shot held already", 0, record(100, 5, 0, -1), record(100, 5, 0, -1)},
      {"health 150", 1, record(150, 5, 0, 0), record(250, 5, 0, 0)},
      {"health 250", 1, record(250, 5, 0, 0), record(300, 5, 0, 0)},
      {"health 300", 1, record(300, 5, 0, 0), record(300, 5, 0, 0)},
      {"life 1", 2, record(100, 1, 0, 0), record(100, 2, 0, 0)},
      {"life 2", 2, record(100, 2, 0, 0), record(100, 3, 0, 0)},
      {"life 3", 2, record(100, 3, 0, 0), record(100, 3, 0, 0)},
      {"life 4", 2, record(100, 4, 0, 0), record(100, 3, 0, 0)},
      {"life 5", 2, record(100, 5, 0, 0), record(100, 3, 0, 0)},
      {"1000 points", 3, record(100, 5, 7, 0), record(100, 5, 1007, 0)},
      {"10000 points", 4, record(100, 5, 7, 0), record(100, 5, 10007, 0)},
      {"points stop at the largest score", 4, record(100, 5, kMax - 5, 0), record(100, 5, kMax, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tanks[0] = c.before;
    PutBonusOn(c.kind, form.Image1[0]);
    // Two draws are enough for one move: the parked walls cannot cause a second try, and 383,
    // 449.1 is clear of both tanks, so nobody takes the bonus again in this call.
    random.Add({0.5f, 0.9f});  // its new place, off the tank
    form.ControlCrossBonus();
    EXPECT_EQ(random.DrawsLeft(), 0u);
    EXPECT_EQ(tanks[0].Health, c.after.Health);
    EXPECT_EQ(tanks[0].Lives, c.after.Lives);
    EXPECT_EQ(tanks[0].Score, c.after.Score);
    EXPECT_EQ(tanks[0].PowerShot, c.after.PowerShot);
    // 0.5 * 766 = 383.
    EXPECT_EQ(form.BonusImage[c.kind].Left, 383.0f);
    EXPECT_TRUE(form.BonusImage[c.kind].Visible);
  }
}

TEST_F(BonusTest, ExplodingOrOnlyTouchingTanksTakeNothing) {
  tanks[0].Exploding = 1;
  PutBonusOn(3, form.Image1[0]);
  form.BonusImage[4].Left = form.Image1[1].Left + 32;  // right edge on its left edge
  form.BonusImage[4].Top = form.Image1[1].Top;
  form.ControlCrossBonus();
  EXPECT_EQ(tanks[0].Score, 0);
  EXPECT_EQ(tanks[1].Score, 0);
  // A taken bonus draws a new place, so no draws means that no bonus moved either.
  EXPECT_EQ(random.DrawsTaken(), 0u);
}

TEST_F(BonusTest, TankZeroIsServedFirstAndTankOneGetsTheBonusWhereItLands) {
  // Tank 1 now covers 310 to 342 across and 210 to 242 down, while tank 0 ends at 332 and 232. A
  // bonus at 335, 235 therefore overlaps tank 1 and clears tank 0.
  PlaceTank(1, 310, 210);
  PutBonusOn(3, form.Image1[0]);  // at 310, 210: under both tanks
  // Its new place after tank 0 took it, 335, 235, lies on tank 1 alone;
  // then it goes away. Served the other way round, tank 0 would get nothing.
  random.Add({335.0f / 766.0f, 235.0f / 499.0f, 0.5f, 0.9f});
  form.ControlCrossBonus();
  EXPECT_EQ(tanks[0].Score, 1000) << "tank 0 is not served first";
  EXPECT_EQ(tanks[1].Score, 1000) << "tank 1 did not take the bonus where it landed";
  EXPECT_EQ(random.DrawsLeft(), 0u);
}

TEST_F(BonusTest, ABonusPlacedBackOnItsTakerWaitsForTheNextCall) {
  PutBonusOn(4, form.Image1[0]);
  // Lands at 305, 205, inside tank 0 again. A second pickup in the same call would make the score
  // 20000 and need two more draws.
  random.Add({305.0f / 766.0f, 205.0f / 499.0f});
  form.ControlCrossBonus();
  EXPECT_EQ(tanks[0].Score, 10000);
  EXPECT_TRUE(Overlaps(form.BonusImage[4], form.Image1[0]));
}

TEST_F(BonusTest, SeveralBonusesUnderOneTankAreTakenInIndexOrder) {
  PutBonusOn(1, form.Image1[0]);
  PutBonusOn(3, form.Image1[0]);
  // The first pair goes to bonus 1 and the second to bonus 3, giving Left values of about 76.6 and
  // 536.2. Taking them in the other order would swap the two.
  random.Add({0.1f, 0.9f, 0.7f, 0.9f});
  form.ControlCrossBonus();
  // Health starts at 0 in a game that was not started, so this is just the 100 from the bonus.
  EXPECT_EQ(tanks[0].Health, 100);
  EXPECT_EQ(tanks[0].Score, 1000);
  EXPECT_EQ(form.BonusImage[1].Left, static_cast<float>(double(0.1f) * 766.0));
  EXPECT_EQ(form.BonusImage[3].Left, static_cast<float>(double(0.7f) * 766.0));
}

TEST_F(BonusTest, ATickShowsAPickupOnlyOnTheNextTick) {
  tanks[0].Lives = 5;
  PutBonusOn(3, form.Image1[0]);
  random.Add({0.5f, 0.9f});
  game.Tick();
  EXPECT_EQ(tanks[0].Score, 1000);
  // The tick writes the score label before it looks for pickups, so the new score has to wait one
  // tick.
  EXPECT_EQ(form.Label11.Caption, "0");
  game.Tick();
  EXPECT_EQ(form.Label11.Caption, "1000");
}
