// SPDX-License-Identifier: MIT
// The game tick: its order, explosions and respawns, reloading and moves.
#include "assets/picture_catalog.h"
#include "battle_fixture.h"

// BonusTicks counts up to 100, and the tick that finds it there places the bonuses and sets it
// back to 0 instead of counting on. The period is therefore 101 ticks, and the second placement
// falls on the 202nd.
TEST_F(BattleTest, BonusesArePlacedAnewOnEvery101stTick) {
  StartGame();
  for (int i = 0; i < 100; ++i) game.Tick();
  EXPECT_EQ(form.BonusTicks, 100);
  EXPECT_EQ(random.DrawsTaken(), 20u);  // still only Form_Load's
  // Left and top for five bonuses. They are queued only now, so the check for no draws left ties
  // the placement to this very tick.
  random.Add({0.5f, 0.9f, 0.5f, 0.9f, 0.5f, 0.9f, 0.5f, 0.9f, 0.5f, 0.9f});
  game.Tick();
  EXPECT_EQ(form.BonusTicks, 0);
  EXPECT_EQ(random.DrawsLeft(), 0u);
  EXPECT_EQ(form.BonusImage[3].Left, 383.0f);
  for (int i = 0; i < 100; ++i) game.Tick();
  random.Add({0.1f, 0.9f, 0.1f, 0.9f, 0.1f, 0.9f, 0.1f, 0.9f, 0.1f, 0.9f});
  game.Tick();  // the 202nd
  EXPECT_EQ(random.DrawsLeft(), 0u);
  EXPECT_EQ(form.BonusTicks, 0);
}

TEST_F(BattleTest, TheNextTickClearsEveryShotLine) {
  StartGame();
  form.Line(1, 2, 3, 4, Form1::kShotColor);
  form.Line(5, 6, 7, 8, Form1::kShotColor);
  // Set by hand to the value a real shot leaves behind. Two lines are drawn because both tanks can
  // fire between two ticks.
  form.ShotShown = -1;
  game.Tick();
  EXPECT_TRUE(form.Lines().empty());
  EXPECT_EQ(form.ShotShown, 0);
}

// A destroyed tank grows for ten ticks from its top-left corner, then comes
// back at 32 x 32 at a random place and moves on in the same tick.
TEST_F(BattleTest, ExplosionGrowsThenTheTankRespawnsAndMoves) {
  StartGame();
  ClearArena();
  tanks[0].Direction = 3;
  tanks[0].Speed = 10;
  PlaceTank(0, 100, 100);
  PlaceTank(1, 600, 100);
  form.TankDie(0);
  EXPECT_EQ(form.Image1[0].GetPicture(), assets::Get(assets::kExplosion));
  // Step n adds n pixels: 32 + 1 = 33, 33 + 2 = 35, 35 + 3 = 38, up to 77 + 10 = 87.
  const float sizes[] = {33, 35, 38, 42, 47, 53, 60, 68, 77, 87};
  for (int tick = 1; tick <= 10; ++tick) {
    game.Tick();
    SCOPED_TRACE(tick);
    EXPECT_EQ(tanks[0].BlastTicks, tick);
    EXPECT_EQ(form.Image1[0].Width, sizes[tick - 1]);
    EXPECT_EQ(form.Image1[0].Height, sizes[tick - 1]);
    EXPECT_EQ(form.Image1[0].Left, 100.0f);
    EXPECT_EQ(form.Image1[0].Top, 100.0f);
  }
  // Queued after the ten growing ticks, as the respawn draws its place on the eleventh.
  random.Add({0.25f, 0.25f});
  game.Tick();
  EXPECT_EQ(tanks[0].Exploding, 0);
  EXPECT_EQ(tanks[0].BlastTicks, 0);
  // With stretching off, the picture goes back to its own size of 32 x 32.
  EXPECT_FALSE(form.Image1[0].GetStretch());
  EXPECT_EQ(form.Image1[0].Width, 32.0f);
  // 0.25 x 11970 / 15 = 199.5, then 10 to the right.
  EXPECT_EQ(form.Image1[0].Left, 209.5f);
  EXPECT_EQ(form.Image1[0].Top, 149.5f);
  // The move that follows the respawn puts the tank picture back, turned to the direction held
  // before the explosion.
  EXPECT_EQ(form.Image1[0].GetPicture(), assets::Get(assets::kRedTankRight));
}

TEST_F(BattleTest, ARespawnBeyondTheLimitsIsBroughtBackInTheSameTick) {
  StartGame();
  ClearArena();
  form.TankDie(1);
  // Skips the ten growing ticks, so the next tick is the respawn.
  tanks[1].BlastTicks = 10;
  random.Add({0.99f, 0.99f});  // 790.02, 592.02: past the limits
  game.Tick();
  // No direction key yet: no move, and the explosion picture stays.
  EXPECT_EQ(form.Image1[1].Left, 734.0f);
  // 0.99 x 598 = 592.02 is cut back to 467, the lowest top edge a tank may have.
  EXPECT_EQ(form.Image1[1].Top, 467.0f);
  EXPECT_EQ(form.Image1[1].GetPicture(), assets::Get(assets::kExplosion));
}

TEST_F(BattleTest, RespawnDrawsComeTankZeroFirstLeftBeforeTop) {
  StartGame();
  ClearArena();
  // Both tanks respawn in one tick, and the four draws differ, so a swapped order of tanks or of
  // edges would show.
  for (TankRecord& tank : tanks) {
    tank.Exploding = 1;
    tank.BlastTicks = 10;
  }
  random.Add({0.1f, 0.2f, 0.3f, 0.4f});
  game.Tick();
  // The form's size is in twips, hence the division by 15. Without a direction the tank stays
  // exactly where it was drawn.
  EXPECT_EQ(form.Image1[0].Left, static_cast<float>(double(0.1f) * 11970.0 / 15.0));
  EXPECT_EQ(form.Image1[0].Top, static_cast<float>(double(0.2f) * 8970.0 / 15.0));
  EXPECT_EQ(form.Image1[1].Left, static_cast<float>(double(0.3f) * 11970.0 / 15.0));
  EXPECT_EQ(form.Image1[1].Top, static_cast<float>(double(0.4f) * 8970.0 / 15.0));
}

TEST_F(BattleTest, ReloadCountsUpToTenAlsoWhileExploding) {
  StartGame();
  ClearArena();
  form.TankDie(1);
  random.Add({0.5f, 0.5f});  // its respawn
  // Twelve ticks reach past the limit of 10 and past tank 1's respawn on the eleventh, which must
  // not restart its count.
  for (int tick = 1; tick <= 12; ++tick) {
    game.Tick();
    EXPECT_EQ(tanks[0].ReloadTicks, std::min(tick, 10));
    EXPECT_EQ(tanks[1].ReloadTicks, std::min(tick, 10));
  }
}

// One tick moves exactly one edge by 10 pixels and turns the sprite.
TEST_F(BattleTest, MovesFollowTheDirectionAndTurnTheSprite) {
  struct Move {
    int tank;
    std::int16_t direction;
    float left, top;
    assets::PictureId picture;
  } moves[] = {
      {0, 1, 290, 200, assets::kRedTankLeft},  {0, 2, 300, 190, assets::kRedTankUp},
      {0, 3, 310, 200, assets::kRedTankRight}, {0, 4, 300, 210, assets::kRedTankDown},
      {1, 1, 290, 200, assets::kBlueTankLeft}, {1, 2, 300, 190, assets::kBlueTankUp},
      {1, 3, 310, 200, assets::kBlueTankRight}, {1, 4, 300, 210, assets::kBlueTankDown},
  };
  StartGame();
  ClearArena();
  for (const Move& m : moves) {
    SCOPED_TRACE(testing::Message() << "tank " << m.tank << " direction " << m.direction);
    const int other = 1 - m.tank;
    PlaceTank(m.tank, 300, 200);
    PlaceTank(other, 600, 400);
    tanks[m.tank].Direction = m.direction;
    tanks[m.tank].Speed = 10;
    // Stops the tank that an earlier case set in motion. Without this, tank 0 would still drive
    // down while tank 1 is tested.
    tanks[other].Direction = 0;
    game.Tick();
    // The place before the move. The wall check compares it with the new place to tell which side
    // a tank came from.
    EXPECT_EQ(tanks[m.tank].LastLeft, 300.0f);
    EXPECT_EQ(tanks[m.tank].LastTop, 200.0f);
    EXPECT_EQ(form.Image1[m.tank].Left, m.left);
    EXPECT_EQ(form.Image1[m.tank].Top, m.top);
    EXPECT_EQ(form.Image1[m.tank].GetPicture(), assets::Get(m.picture));
    EXPECT_EQ(form.Image1[other].Left, 600.0f);
  }
}

TEST_F(BattleTest, AnExplodingTankNeitherMovesNorTurns) {
  StartGame();
  ClearArena();
  PlaceTank(0, 300, 200);
  tanks[0].Direction = 1;
  tanks[0].Speed = 10;
  form.TankDie(0);
  game.Tick();
  // A move would have given 290. The explosion grows to the right and downwards, so it leaves this
  // edge alone.
  EXPECT_EQ(form.Image1[0].Left, 300.0f);
  EXPECT_EQ(form.Image1[0].GetPicture(), assets::Get(assets::kExplosion));
}
