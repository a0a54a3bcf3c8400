// SPDX-License-Identifier: MIT
// A whole game on a scripted random source: every draw is the test's.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <vector>

#include "game/game.h"
#include "toolkit/random.h"

namespace toolkit {

inline void PrintTo(const DrawnLine& line, std::ostream* os) {
  *os << "(" << line.x1 << ", " << line.y1 << ") -> (" << line.x2 << ", " << line.y2 << ") rgb("
      << int(line.color.red) << ", " << int(line.color.green) << ", " << int(line.color.blue)
      << ")";
}

inline void PrintTo(const Picture& picture, std::ostream* os) {
  *os << "picture " << picture.id << " (" << picture.width << " x " << picture.height << ")";
}

}  // namespace toolkit

class BattleTest : public ::testing::Test {
 protected:
  static constexpr float kSeed = 4321.25f;

  toolkit::ScriptedRandom random;
  std::size_t drawsAtLastSeed = 0;  // shows whether seeding came before a placement
  Game game{random, [this] {
              drawsAtLastSeed = random.DrawsTaken();
              return kSeed;
            }};
  Form1& form = game.form1();
  std::array<TankRecord, 2>& tanks = game.module1.Tanks;

  // Draws that put the five walls in a row along the top and the bonuses
  // along the bottom, none of them overlapping a wall.
  static std::vector<float> FreeLayoutDraws() {
    return {
        0.0f, 0.0f,   // wall 0 at 0, 0
        0.5f, 0.0f,   // wall 1 at 383, 0
        0.6f, 0.0f,   // wall 2 at 459.6, 0
        0.8f, 0.0f,   // wall 3 at 571.2, 0
        0.0f, 0.5f,   // wall 4 at 0, 246
        0.1f, 0.9f,   // bonuses along the bottom
        0.3f, 0.9f,   //
        0.5f, 0.9f,   //
        0.7f, 0.9f,   //
        0.9f, 0.9f,   //
    };
  }

  // Form_Load on the free layout.
  void StartGame() {
    random.Add(FreeLayoutDraws());
    game.Start();
    ASSERT_EQ(random.DrawsLeft(), 0u);
  }

  // Puts walls and bonuses far outside the arena, so that only what a test
  // places itself takes part.
  void ClearArena() {
    for (int i = 0; i < 5; ++i) {
      form.WallImage[i].Left = 5000.0f + 400.0f * i;
      form.WallImage[i].Top = 5000.0f;
      form.BonusImage[i].Left = -5000.0f - 100.0f * i;
      form.BonusImage[i].Top = -5000.0f;
    }
  }

  void PlaceTank(int t, float left, float top) {
    form.Image1[t].Left = left;
    form.Image1[t].Top = top;
  }
};
