// SPDX-License-Identifier: MIT
// A started game with its battle window, the way the program builds them.
#pragma once

#include <memory>

#include "battle_window.h"
#include "game/game.h"
#include "toolkit/random.h"

struct Battle {
  toolkit::SeededRandom random;
  Game game{random, [] { return 4321.5f; }};
  std::unique_ptr<BattleWindow> window;

  Battle() {
    game.Start();
    window = std::make_unique<BattleWindow>(game);
  }

  Form1& form() { return game.form1(); }
  TankRecord& tank(int i) { return game.module1.Tanks[static_cast<std::size_t>(i)]; }
};

inline void Place(toolkit::Image& image, float left, float top) {
  image.Left = left;
  image.Top = top;
}

// Tank 1 straight above tank 0, both facing up, nothing in between: tank 0's
// next shot hits. Walls and bonuses wait at the right edge, out of the way.
inline void LineUpForAHit(Battle& battle) {
  Form1& form = battle.form();
  for (int i = 0; i < 5; ++i) {
    Place(form.WallImage[static_cast<std::size_t>(i)], 560.0f + 40.0f * i, 300);
    Place(form.BonusImage[static_cast<std::size_t>(i)], 560.0f + 40.0f * i, 20);
  }
  Place(form.Image1[0], 100, 300);
  Place(form.Image1[1], 100, 200);
  TankRecord& shooter = battle.tank(0);
  shooter.Direction = 2;
  shooter.ReloadTicks = 10;
}
