// SPDX-License-Identifier: MIT
// The game tick: everything that happens without a key, in a fixed order.
// Every step reads afresh what the steps before it wrote.
#include <cstdint>

#include "battle/form1.h"
#include "game/game.h"

namespace {

constexpr std::int16_t kBonusTicksBeforeReplacing = 100;
constexpr std::int16_t kBlastTicks = 10;
constexpr std::int16_t kReloadTicks = 10;

}  // namespace

void Form1::Timer1_Timer() {
  BonusTicks += 1;
  if (BonusTicks > kBonusTicksBeforeReplacing) {
    StayBonusImage();
    BonusTicks = 0;
  }

  // Before this tick's pickups, which therefore show on the next tick.
  ShowTankInfo();

  if (ShotShown == -1) {
    Cls();
    ShotShown = 0;
  }

  for (int t = 0; t <= 1; ++t) {
    TankRecord& tank = Tanks[t];
    toolkit::Image& sprite = Image1[t];
    if (tank.Exploding == 1) tank.BlastTicks += 1;
    if (tank.BlastTicks > kBlastTicks) {
      tank.BlastTicks = 0;
      tank.Exploding = 0;
      sprite.SetStretch(false);
      // Anywhere within the outer window; the field bounds below bring it in.
      sprite.Left = static_cast<float>(double(game_.Rnd()) * double(Width) / 15.0);
      sprite.Top = static_cast<float>(double(game_.Rnd()) * double(Height) / 15.0);
    }
    if (tank.Exploding == 1) {
      // Grows to the right and downwards: the top-left corner stays.
      sprite.SetStretch(true);
      sprite.Width = tank.BlastTicks + sprite.Width;
      sprite.Height = tank.BlastTicks + sprite.Height;
    }
  }

  Tanks[0].ReloadTicks += 1;
  Tanks[1].ReloadTicks += 1;
  for (TankRecord& tank : Tanks) {
    if (tank.ReloadTicks > kReloadTicks) tank.ReloadTicks = kReloadTicks;
  }

  for (int t = 0; t <= 1; ++t) {
    Tanks[t].LastLeft = Image1[t].Left;
    Tanks[t].LastTop = Image1[t].Top;
  }

  for (int t = 0; t <= 1; ++t) {
    const TankRecord& tank = Tanks[t];
    if (tank.Exploding != 0) continue;
    toolkit::Image& sprite = Image1[t];
    const float speed = tank.Speed;
    switch (tank.Direction) {
      case 1: sprite.Left = sprite.Left - speed; break;
      case 2: sprite.Top = sprite.Top - speed; break;
      case 3: sprite.Left = sprite.Left + speed; break;
      case 4: sprite.Top = sprite.Top + speed; break;
      default: continue;  // no key yet: no move, no new picture
    }
    const auto& facing = t == 0 ? Image3 : Image4;
    sprite.SetPicture(facing[tank.Direction - 1].GetPicture());
  }

  HoldTanksInsideField();
  PushTanksApart();
  ControlCrossWall1();
  ControlCrossBonus();
}
