// SPDX-License-Identifier: MIT
// The rules that hold whenever no handler is running, checked after every
// event by the soak and by the fuzzer alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Form2;
class Game;

namespace invariants {

// Every key code the game reacts to: Shift, Ctrl, the arrows, A, D, S, W, F2.
inline constexpr std::array<std::int16_t, 11> kGameKeys{16, 17, 37, 38, 39, 40, 65, 68, 83, 87, 113};

// Remembers what it saw after the previous event, since some rules compare
// two states: scores fall only at a restart, and the game-over window of one
// match is filled once.
class Checker {
 public:
  // The rules broken by the game as it stands now; empty when all hold.
  std::vector<std::string> Check(const Game& game);

 private:
  bool seen_ = false;
  std::array<std::int32_t, 2> scores_{};
  const Form2* form2_ = nullptr;
  std::string winnerScore_;
  std::string lead_;
};

}  // namespace invariants
