// SPDX-License-Identifier: MIT
// Holding the tanks inside the arena and pushing two overlapping tanks apart.
#include <cmath>

#include "battle/form1.h"
#include "battle/overlap.h"

void Form1::HoldTanksInsideField() {
  // A sprite's size counts twice against the right and bottom limits.
  for (toolkit::Image& sprite : Image1) {
    const double rightLimit = double(Width) / 15.0;
    const double bottomLimit = double(Height) / 15.0 - double(Frame1.Height);
    if (sprite.Left < 0) sprite.Left = 0;
    if (sprite.Left + 2 * sprite.Width > static_cast<float>(rightLimit)) {
      sprite.Left = static_cast<float>(rightLimit - 2.0 * sprite.Width);
    }
    if (sprite.Top < 0) sprite.Top = 0;
    if (sprite.Top + 2 * sprite.Height > static_cast<float>(bottomLimit)) {
      sprite.Top = static_cast<float>(bottomLimit - 2.0 * sprite.Height);
    }
  }
}

void Form1::PushTanksApart() {
  toolkit::Image& a = Image1[0];
  toolkit::Image& b = Image1[1];
  if (!Overlaps(b, a)) return;

  // Tank 0 moves off by half the overlap; tank 1 then by half of what is
  // left, measured again. A quarter stays for the next ticks.
  auto depth = [](float nearEdge, float size, float farEdge) {
    return std::fabs(double(size) + double(nearEdge) - double(farEdge));
  };
  if (a.Left < b.Left) {
    a.Left = static_cast<float>(a.Left - depth(a.Left, a.Width, b.Left) / 2);
    b.Left = static_cast<float>(b.Left + depth(a.Left, a.Width, b.Left) / 2);
  }
  if (a.Left > b.Left) {
    a.Left = static_cast<float>(a.Left + depth(b.Left, b.Width, a.Left) / 2);
    b.Left = static_cast<float>(b.Left - depth(b.Left, b.Width, a.Left) / 2);
  }
  if (a.Top > b.Top) {
    a.Top = static_cast<float>(a.Top + depth(b.Top, b.Height, a.Top) / 2);
    b.Top = static_cast<float>(b.Top - depth(b.Top, b.Height, a.Top) / 2);
  }
  if (a.Top < b.Top) {
    a.Top = static_cast<float>(a.Top - depth(a.Top, a.Height, b.Top) / 2);
    b.Top = static_cast<float>(b.Top + depth(a.Top, a.Height, b.Top) / 2);
  }
}
