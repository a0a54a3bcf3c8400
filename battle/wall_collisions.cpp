// SPDX-License-Identifier: MIT
// Walls are solid: a tank that ends a tick inside a wall is set back against
// the side it came from. The side follows from the tank's motion in this
// tick, never from how deep it is in.
#include <cmath>

#include "battle/form1.h"
#include "battle/overlap.h"

namespace {

// Whole pixels moved, rounded down: 0.99 up is no motion, 0.01 down is.
double Motion(float last, float now) { return std::floor(double(last) - double(now)); }

}  // namespace

void Form1::ControlCrossWall1() {
  for (const toolkit::Image& wall : WallImage) {
    for (int t = 0; t <= 1; ++t) {
      TankRecord& tank = Tanks[t];
      if (tank.Exploding != 0) continue;
      toolkit::Image& sprite = Image1[t];
      if (!Overlaps(wall, sprite)) continue;

      // After a correction the motion is 0, so at most one applies.
      auto settle = [&] {
        tank.LastLeft = sprite.Left;
        tank.LastTop = sprite.Top;
      };
      if (Motion(tank.LastTop, sprite.Top) < 0) {  // moved down
        sprite.Top = wall.Top - sprite.Height;
        settle();
      }
      if (Motion(tank.LastTop, sprite.Top) > 0) {  // moved up
        sprite.Top = wall.Top + wall.Height;
        settle();
      }
      if (Motion(tank.LastLeft, sprite.Left) < 0) {  // moved right
        sprite.Left = wall.Left - sprite.Width;
        settle();
      }
      if (Motion(tank.LastLeft, sprite.Left) > 0) {  // moved left
        sprite.Left = wall.Left + wall.Width;
        settle();
      }
    }
  }
}
