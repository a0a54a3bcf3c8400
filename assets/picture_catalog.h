// SPDX-License-Identifier: MIT
// Every picture of the game: its id, its own size and its file in assets/.
// The core needs the sizes (an image takes its picture's size); the front end
// loads the files, compiled in as resources under ":/assets/".
#pragma once

#include <array>

#include "toolkit/picture.h"

namespace assets {

enum PictureId : int {
  kNoPicture = 0,
  kGrass,
  kRedTankLeft,
  kRedTankUp,
  kRedTankRight,
  kRedTankDown,
  kBlueTankLeft,
  kBlueTankUp,
  kBlueTankRight,
  kBlueTankDown,
  kExplosion,
  kBonusPowerShot,
  kBonusHealth,
  kBonusLife,
  kBonus1000,
  kBonus10000,
  kWallLong,   // 185 x 39
  kWallBlock,  // 84 x 79
  kWallTall,   // 32 x 127
  kPictureCount
};

struct PictureFile {
  toolkit::Picture picture;
  const char* file;  // name inside assets/
};

inline constexpr std::array<PictureFile, kPictureCount - 1> kPictureFiles{{
    {{kGrass, 800, 800}, "grass.png"},
    {{kRedTankLeft, 32, 32}, "red_tank_left.png"},
    {{kRedTankUp, 32, 32}, "red_tank_up.png"},
    {{kRedTankRight, 32, 32}, "red_tank_right.png"},
    {{kRedTankDown, 32, 32}, "red_tank_down.png"},
    {{kBlueTankLeft, 32, 32}, "blue_tank_left.png"},
    {{kBlueTankUp, 32, 32}, "blue_tank_up.png"},
    {{kBlueTankRight, 32, 32}, "blue_tank_right.png"},
    {{kBlueTankDown, 32, 32}, "blue_tank_down.png"},
    {{kExplosion, 32, 32}, "explosion.png"},
    {{kBonusPowerShot, 32, 32}, "bonus_power_shot.png"},
    {{kBonusHealth, 32, 32}, "bonus_health.png"},
    {{kBonusLife, 32, 32}, "bonus_life.png"},
    {{kBonus1000, 32, 32}, "bonus_1000.png"},
    {{kBonus10000, 32, 32}, "bonus_10000.png"},
    {{kWallLong, 185, 39}, "wall_long.png"},
    {{kWallBlock, 84, 79}, "wall_block.png"},
    {{kWallTall, 32, 127}, "wall_tall.png"},
}};

// The picture with this id; the empty picture for kNoPicture.
constexpr toolkit::Picture Get(PictureId id) {
  for (const PictureFile& entry : kPictureFiles) {
    if (entry.picture.id == id) return entry.picture;
  }
  return {};
}

}  // namespace assets
