// SPDX-License-Identifier: MIT
// The game as it starts, and as the status panel shows it.
#include <limits>

#include "assets/picture_catalog.h"
#include "battle_fixture.h"

namespace {

// The six numbers of the panel: left half (tank 1), then right half (tank 0).
std::array<std::string, 6> PanelNumbers(const Form1& f) {
  // The label numbers do not follow the panel's order: in the right half score, lives and health
  // are 11, 9 and 7.
  return {f.Label2.Caption, f.Label4.Caption, f.Label6.Caption,
          f.Label11.Caption, f.Label9.Caption, f.Label7.Caption};
}

}  // namespace

TEST_F(BattleTest, BeforeLoadEverythingIsAsDesigned) {
  for (const TankRecord& tank : tanks) {
    EXPECT_EQ(tank.Health, 0);
    EXPECT_EQ(tank.Lives, 0);
    EXPECT_EQ(tank.Score, 0);
  }
  EXPECT_EQ(form.Timer1.Interval, 10);
  EXPECT_EQ(form.ShotShown, 0);
  EXPECT_EQ(form.BonusTicks, 0);
  // In twips, 15 to the pixel: 11970 / 15 = 798 and 8970 / 15 = 598.
  EXPECT_EQ(form.Width, 11970.0f);
  EXPECT_EQ(form.Height, 8970.0f);
  EXPECT_EQ(form.Frame1.Height, 67.0f);
  // The captions come from the design and not from the records, so they show 3 lives while the
  // table still holds 0.
  EXPECT_EQ(PanelNumbers(form), (std::array<std::string, 6>{"0", "3", "0", "0", "3", "0"}));
  EXPECT_EQ(game.form2(), nullptr);
}

TEST_F(BattleTest, LoadSeedsPlacesWallsThenBonusesAndSetsHealthAndLives) {
  StartGame();
  // Exactly one seed, so loading reads the clock once.
  EXPECT_EQ(random.Seeds(), std::vector<float>{kSeed});
  // Wall 1 is a tall one with a range of 766 for its left edge: 0.5 x 766 = 383.
  EXPECT_EQ(form.WallImage[1].Left, 383.0f);
  EXPECT_EQ(form.WallImage[4].Top, 246.0f);
  // The product is formed in double and then rounded to float. The expected value repeats those
  // steps so that the exact comparison holds.
  EXPECT_EQ(form.BonusImage[0].Left, static_cast<float>(double(0.1f) * 766.0));
  EXPECT_EQ(form.BonusImage[0].Top, static_cast<float>(double(0.9f) * 499.0));
  for (const TankRecord& tank : tanks) {
    EXPECT_EQ(tank.Health, 100);
    EXPECT_EQ(tank.Lives, 5);
    EXPECT_EQ(tank.Score, 0);
    EXPECT_EQ(tank.Speed, 0);
    EXPECT_EQ(tank.Direction, 0);
    EXPECT_EQ(tank.ReloadTicks, 0);
    EXPECT_EQ(tank.Exploding, 0);
    EXPECT_EQ(tank.PowerShot, 0);
  }
  // The tanks stand at their start places, facing up.
  EXPECT_EQ(form.Image1[0].Left, 48.0f);
  EXPECT_EQ(form.Image1[0].Top, 213.0f);
  EXPECT_EQ(form.Image1[1].Left, 552.0f);
  EXPECT_EQ(form.Image1[1].Top, 210.0f);
  EXPECT_EQ(form.Image1[0].GetPicture(), assets::Get(assets::kRedTankUp));
  EXPECT_EQ(form.Image1[1].GetPicture(), assets::Get(assets::kBlueTankUp));
  EXPECT_EQ(form.Image1[0].Width, 32.0f);
}

TEST_F(BattleTest, PanelShowsTheTableFromTheFirstTickOn) {
  StartGame();
  // Loading fills the records but leaves the labels alone; it is the tick that copies the values
  // over.
  EXPECT_EQ(PanelNumbers(form), (std::array<std::string, 6>{"0", "3", "0", "0", "3", "0"}));
  game.Tick();
  EXPECT_EQ(PanelNumbers(form), (std::array<std::string, 6>{"0", "5", "100", "0", "5", "100"}));
}

TEST_F(BattleTest, PanelNumbersArePlainDecimal) {
  tanks[1].Score = 10000;
  tanks[1].Lives = 3;
  tanks[1].Health = 300;
  // The widest positive value, to show that all ten digits appear without grouping or exponent.
  // The -50 below shows that negative health is not cut off at 0.
  tanks[0].Score = std::numeric_limits<std::int32_t>::max();
  tanks[0].Lives = 0;
  tanks[0].Health = -50;
  form.ShowTankInfo();
  EXPECT_EQ(PanelNumbers(form),
            (std::array<std::string, 6>{"10000", "3", "300", "2147483647", "0", "-50"}));
}

TEST_F(BattleTest, ClosingUnloadsTheGameOverWindowAndEndsTheProgram) {
  StartGame();
  // Opens the window without a finished match, so that Close has one to unload.
  game.ShowForm2();
  game.Close();
  EXPECT_EQ(game.form2(), nullptr);
  EXPECT_TRUE(game.Ended());
  game.Tick();  // nothing runs after the end
  // A tick that still ran would have counted this up to 1.
  EXPECT_EQ(form.BonusTicks, 0);
}
