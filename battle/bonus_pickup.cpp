// SPDX-License-Identifier: MIT
// A tank that lies on a bonus takes it, and the bonus goes elsewhere at once.
#include <cstdint>

#include "battle/form1.h"
#include "battle/overlap.h"
#include "battle/score.h"

namespace {

void ApplyBonus(TankRecord& tank, std::int16_t kind) {
  switch (kind) {
    case 0:
      tank.PowerShot = -1;
      break;
    case 1:
      tank.Health += 100;
      if (tank.Health > 300) tank.Health = 300;
      break;
    case 2:
      // Caps at 3, below the 5 lives a match starts with.
      tank.Lives += 1;
      if (tank.Lives >= 3) tank.Lives = 3;
      break;
    case 3:
      AddPoints(tank.Score, 1000);
      break;
    case 4:
      AddPoints(tank.Score, 10000);
      break;
  }
}

}  // namespace

void Form1::ControlCrossBonus() {
  // Tank 0 is served first.
  for (std::int16_t t = 0; t <= 1; ++t) {
    for (std::int16_t b = 0; b <= 4; ++b) {
      if (Tanks[t].Exploding != 0) continue;
      if (!Overlaps(BonusImage[b], Image1[t])) continue;
      ApplyBonus(Tanks[t], b);
      SetBonusPosition(b);
    }
  }
}
