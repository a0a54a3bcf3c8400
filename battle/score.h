// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>

// Scores have no cap, but a 32-bit sum must not overflow: it stops at the
// largest value instead.
inline void AddPoints(std::int32_t& score, std::int32_t points) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  score = score > kMax - points ? kMax : score + points;
}
