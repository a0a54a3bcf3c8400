// SPDX-License-Identifier: MIT
#include "toolkit/random.h"

#include <bit>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace toolkit {

void SeededRandom::Randomize(float seed) {
  // Every bit of the seed counts, so that seeds a fraction of a second apart
  // give different games.
  engine_.seed(std::bit_cast<std::uint32_t>(seed));
}

float SeededRandom::Rnd() {
  // 24 random bits fill a float's mantissa exactly: the result is a multiple
  // of 2^-24 below 1, never 1 itself (std::generate_canonical<float> can be).
  return static_cast<float>(engine_() >> 8) * 0x1p-24f;
}

float ScriptedRandom::Rnd() {
  if (next_ >= draws_.size()) {
    throw std::out_of_range("ScriptedRandom: the script has no more draws");
  }
  return draws_[next_++];
}

void ScriptedRandom::Add(std::vector<float> draws) {
  draws_.insert(draws_.end(), draws.begin(), draws.end());
}

float SecondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const double whole = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  const auto sinceSecond = now - system_clock::from_time_t(seconds);
  const double fraction = duration<double>(sinceSecond).count();
  return static_cast<float>(whole + fraction);
}

}  // namespace toolkit
