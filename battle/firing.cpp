// SPDX-License-Identifier: MIT
// An instant shot along the tank's direction: it stops at the nearest wall in
// line, or at the other tank when that is no farther away.
#include <cstdint>

#include "battle/form1.h"
#include "battle/score.h"

namespace {

constexpr float kNothingInLine = 10000.0f;

// The shooter's box, read once per shot.
struct Box {
  float L, T, W, H;
};

// Whether `candidate` lies across the shooter's centre line for `direction`,
// and if so its gap: the distance from the shooter's front edge to the
// candidate's facing edge, positive only for a candidate ahead.
bool InLine(std::int16_t direction, const Box& s, const toolkit::Image& c, float& gap) {
  const float l = c.Left, t = c.Top, w = c.Width, h = c.Height;
  switch (direction) {
    case 1:
    case 3: {
      const float cy = static_cast<float>(double(s.T) + double(s.H) / 2);
      const float bottom = static_cast<float>(double(t) + double(h));
      if (!(t < cy && cy < bottom)) return false;
      gap = direction == 1 ? static_cast<float>(double(s.L) - l - w)
                           : static_cast<float>(double(l) - s.L - s.W);
      return true;
    }
    case 2:
    case 4: {
      const float cx = static_cast<float>(double(s.L) + double(s.W) / 2);
      const float right = static_cast<float>(double(l) + double(w));
      if (!(l < cx && cx < right)) return false;
      gap = direction == 2 ? static_cast<float>(double(s.T) - t - h)
                           : static_cast<float>(double(t) - s.T - s.H);
      return true;
    }
    default:
      return false;  // no direction yet: nothing is in line
  }
}

}  // namespace

void Form1::ControlFire(std::int16_t TankNum) {
  TankRecord& S = Tanks[TankNum];
  const std::int16_t other = TankNum == 0 ? 1 : 0;
  TankRecord& O = Tanks[other];

  if (S.Exploding == 1) return;
  if (S.ReloadTicks < 10) return;

  float Nearest = kNothingInLine;
  S.ReloadTicks = 0;
  const toolkit::Image& shooter = Image1[TankNum];
  const Box s{shooter.Left, shooter.Top, shooter.Width, shooter.Height};

  float Gap = 0;
  for (const toolkit::Image& wall : WallImage) {
    if (InLine(S.Direction, s, wall, Gap) && Gap > 0 && Gap < Nearest) Nearest = Gap;
  }

  const bool TargetInLine = InLine(S.Direction, s, Image1[other], Gap);
  if (TargetInLine && Gap > 0 && Gap <= Nearest) {
    Nearest = Gap;
    AddPoints(S.Score, 100);
    O.Health = static_cast<std::int16_t>(O.Health - (S.PowerShot == -1 ? 100 : 50));
    if (O.Health < 1) {
      AddPoints(S.Score, 666);
      TankDie(other);
    }
  }

  const float midX = static_cast<float>(double(s.L) + double(s.W) / 2);
  const float midY = static_cast<float>(double(s.T) + double(s.H) / 2);
  const float right = static_cast<float>(double(s.L) + double(s.W));
  const float bottom = static_cast<float>(double(s.T) + double(s.H));
  // Each coordinate is rounded once, from the box and the length.
  switch (S.Direction) {
    case 1: Line(s.L, midY, static_cast<float>(double(s.L) - Nearest), midY, kShotColor); break;
    case 2: Line(midX, s.T, midX, static_cast<float>(double(s.T) - Nearest), kShotColor); break;
    case 3: Line(right, midY, static_cast<float>(double(s.L) + s.W + Nearest), midY, kShotColor); break;
    case 4: Line(midX, bottom, midX, static_cast<float>(double(s.T) + s.H + Nearest), kShotColor); break;
    default: break;
  }
  ShotShown = -1;
}
