// SPDX-License-Identifier: MIT
#include "tick_pacer.h"

void TickPacer::Start(std::int64_t nowMs, int intervalMs) {
  intervalMs_ = intervalMs;
  // Ticks fall due half an interval before each expiry, so that an expiry a
  // millisecond early or late still brings exactly one tick.
  baselineMs_ = nowMs - intervalMs / 2;
  delivered_ = 0;
}

int TickPacer::TicksDue(std::int64_t nowMs) {
  std::int64_t due = (nowMs - baselineMs_) / intervalMs_ - delivered_;
  if (due <= 0) return 0;
  if (due > kMostInARow) {
    // Drop the backlog: pretend the timer started that much later.
    baselineMs_ += (due - kMostInARow) * intervalMs_;
    due = kMostInARow;
  }
  delivered_ += due;
  return static_cast<int>(due);
}
