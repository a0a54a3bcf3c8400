// SPDX-License-Identifier: MIT
// The rules that hold whenever no handler is running, checked after every
// event by the soak and by the fuzzer alike.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/module1.h"
#include "toolkit/controls.h"

class Form2;
class Game;

namespace invariants {

// Every key code the game reacts to: Shift, Ctrl, the arrows, A, D, S, W, F2.
inline constexpr std::array<std::int16_t, 11> kGameKeys{16, 17, 37, 38, 39, 40, 65, 68, 83, 87, 113};

// What the game was just given. Some rules belong to one kind of event:
// only a tick moves a tank, and a tick while the match is stopped must
// change nothing at all.
enum class Event { kStart, kTick, kKey, kClick, kClose };

// An image as the player sees it.
struct Shown {
  float left = 0, top = 0, width = 0, height = 0;
  bool visible = false, stretch = false;
  toolkit::Picture picture;

  friend bool operator==(const Shown&, const Shown&) = default;
};

// All that a stopped match shows, and all that a tick could change.
struct Frozen {
  std::array<TankRecord, 2> tanks{};
  std::array<Shown, 2> sprites;
  std::array<Shown, 5> walls, bonuses;
  std::int16_t bonusTicks = 0, shotShown = 0;
  std::vector<toolkit::DrawnLine> lines;
  std::array<std::string, 6> panel;
};

// Remembers what it saw after the previous event, since most rules compare
// two states: what an event may change, and how.
class Checker {
 public:
  // The rules broken by the game as it stands after `event`; empty when
  // all hold.
  std::vector<std::string> Check(const Game& game, Event event);

 private:
  bool seen_ = false;
  std::array<TankRecord, 2> tanks_{};
  std::array<Shown, 2> sprites_;
  std::int16_t bonusTicks_ = 0;
  const Form2* form2_ = nullptr;
  std::string winnerScore_;
  std::string lead_;
  toolkit::Picture winnerPicture_;
  std::optional<Frozen> frozen_;  // only while the match is stopped
};

}  // namespace invariants
