// SPDX-License-Identifier: MIT
// Both players share the keyboard. Codes are Windows virtual-key codes.
#include <cstdint>

#include "battle/form1.h"

namespace {

enum KeyCode : std::int16_t {
  kShift = 16,
  kControl = 17,
  kLeft = 37,
  kUp = 38,
  kRight = 39,
  kDown = 40,
  kA = 65,
  kD = 68,
  kS = 83,
  kW = 87,
  kF2 = 113,
};

// Moves nothing itself: the next tick does, and the tank drives on without further keys. A
// direction chosen during an explosion takes effect after the respawn.
void Steer(TankRecord& tank, std::int16_t direction) {
  tank.Speed = 10;
  tank.Direction = direction;
}

}  // namespace

void Form1::Form_KeyDown(std::int16_t KeyCode, std::int16_t /*Shift*/) {
  // Bonuses stay put, so a wall may land on one.
  if (KeyCode == kF2) StayWallImage();
  switch (KeyCode) {
    // ControlFire ignores the key while the tank is exploding or reloading.
    case kShift: ControlFire(1); break;
    case kControl: ControlFire(0); break;
    case kLeft: Steer(Tanks[0], 1); break;
    case kUp: Steer(Tanks[0], 2); break;
    case kRight: Steer(Tanks[0], 3); break;
    case kDown: Steer(Tanks[0], 4); break;
    case kA: Steer(Tanks[1], 1); break;
    case kW: Steer(Tanks[1], 2); break;
    case kD: Steer(Tanks[1], 3); break;
    case kS: Steer(Tanks[1], 4); break;
    default: break;
  }
}
