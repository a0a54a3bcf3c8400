// SPDX-License-Identifier: MIT
// The tank table: the state of both tanks for the whole run.
#pragma once

#include <array>
#include <cstdint>

// One tank. Its place and size are not here: they are its sprite's
// (Form1::Image1). Truth values are -1 (or 1 for Exploding) and 0.
struct TankRecord {
  std::int16_t Speed = 0;       // pixels per tick: 0, or 10 after a direction key
  std::int16_t Direction = 0;   // 1 left, 2 up, 3 right, 4 down; 0 before the first key
  std::int16_t Health = 0;      // a multiple of 50, 50 to 300
  float LastLeft = 0;           // sprite place before this tick's move
  float LastTop = 0;
  std::int32_t Score = 0;
  std::int16_t Lives = 0;
  std::int16_t ReloadTicks = 0;  // ticks since the last shot, up to 10
  std::int16_t BlastTicks = 0;   // ticks of the current explosion
  std::int16_t Exploding = 0;    // 1 from a death until the respawn
  std::int16_t PowerShot = 0;    // -1 while the power bonus is held
};

// Index 0 is the arrow-key player, index 1 the A/W/D/S player.
struct Module1 {
  std::array<TankRecord, 2> Tanks{};
};
