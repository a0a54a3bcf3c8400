// SPDX-License-Identifier: MIT
// A started game whose walls and bonuses are moved off the field, so that a
// test meets only what it puts down itself. Every draw is scripted and
// the clock is fixed.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "assets/picture_catalog.h"
#include "battle_fixture.h"

namespace arena {

struct Place {
  float left, top;
};

// Twenty draws that place the five walls along the bottom of the field and
// the five bonuses along the top, each at its first try. The fractions are
// binary, so the places come out exact.
inline std::vector<float> PlacementDraws() {
  return {0.875f, 0.875f,  0.5f, 0.875f,  0.625f, 0.875f,  0.0f, 0.9375f,  0.25f, 0.9375f,
          0.125f, 0.0625f, 0.25f, 0.0625f, 0.375f, 0.0625f, 0.5f, 0.0625f, 0.625f, 0.0625f};
}

// Where those draws put them.
inline constexpr std::array<Place, 5> kWallPlaces{
    {{536.375f, 430.5f}, {383, 353.5f}, {478.75f, 353.5f}, {0, 423.75f}, {153.25f, 461.25f}}};
inline constexpr std::array<Place, 5> kBonusPlaces{
    {{95.75f, 31.1875f}, {191.5f, 31.1875f}, {287.25f, 31.1875f}, {383, 31.1875f},
     {478.75f, 31.1875f}}};

inline constexpr toolkit::Color kRed{255, 0, 0};

// Every field of a record, for comparing a whole record at once.
inline auto Fields(const TankRecord& r) {
  return std::make_tuple(r.Speed, r.Direction, r.Health, r.LastLeft, r.LastTop, r.Score, r.Lives,
                         r.ReloadTicks, r.BlastTicks, r.Exploding, r.PowerShot);
}

}  // namespace arena

class ClearedArena : public BattleTest {
 protected:
  ClearedArena() {
    random.Add(arena::PlacementDraws());
    game.Start();
    ClearArena();
  }

  // Speed stays 0, so that ticks leave the tank where it was put.
  void PutTank(int t, float left, float top, std::int16_t direction = 0) {
    form.Image1[t].Left = left;
    form.Image1[t].Top = top;
    tanks[t].Direction = direction;
    tanks[t].ReloadTicks = 10;
  }

  // The shooter at (200, 200) facing right, the other tank 68 px ahead of
  // it at (300, 200), squarely in line.
  void FaceOff(int shooter = 0) {
    PutTank(shooter, 200, 200, 3);
    PutTank(1 - shooter, 300, 200);
  }

  void PutWall(int i, float left, float top) {
    form.WallImage[i].Left = left;
    form.WallImage[i].Top = top;
  }

  void Fire(int t) { game.KeyDown(t == 0 ? 17 : 16); }
};
