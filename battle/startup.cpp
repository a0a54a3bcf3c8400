// SPDX-License-Identifier: MIT
#include "battle/form1.h"
#include "game/game.h"

void Form1::Form_Load() {
  game_.Randomize();
  StayWallImage();
  // After the walls, so that the bonuses are kept off the walls' new places.
  StayBonusImage();
  Tanks[0].Health = 100;
  Tanks[1].Health = 100;
  Tanks[0].Lives = 5;
  Tanks[1].Lives = 5;
}

void Form1::Form_Unload(std::int16_t& /*Cancel*/) { game_.UnloadForm2(); }
