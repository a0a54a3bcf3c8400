// SPDX-License-Identifier: MIT
// How many game ticks are due, from the milliseconds since the timer started.
// A timer that fires late gets its missed ticks made up, a few at a time; a
// long stall is not made up, so a machine that stalls slows the game down
// instead of fast-forwarding it.
#pragma once

#include <cstdint>

class TickPacer {
 public:
  static constexpr int kMostInARow = 4;

  // Counting starts afresh at `nowMs`, with ticks every `intervalMs` (> 0).
  void Start(std::int64_t nowMs, int intervalMs);
  // The ticks to deliver now; they count as delivered.
  int TicksDue(std::int64_t nowMs);

 private:
  std::int64_t baselineMs_ = 0;
  std::int64_t delivered_ = 0;
  int intervalMs_ = 10;
};
