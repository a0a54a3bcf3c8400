// SPDX-License-Identifier: MIT
// The one pseudo-random sequence of the program, and the clock that seeds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace toolkit {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Starts a new sequence from the seed.
  virtual void Randomize(float seed) = 0;
  // The next number r of the sequence, 0 <= r < 1.
  virtual float Rnd() = 0;
};

// The generator the program plays with.
class SeededRandom final : public RandomSource {
 public:
  void Randomize(float seed) override;
  float Rnd() override;

 private:
  std::mt19937 engine_;
};

// Hands out the numbers it was given, in order, so that a test can say what
// every draw returns. Running out is a fault of the test.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {}

  void Randomize(float seed) override { seeds_.push_back(seed); }
  float Rnd() override;

  // Appends further numbers to the script.
  void Add(std::vector<float> draws);
  std::size_t DrawsTaken() const { return next_; }
  std::size_t DrawsLeft() const { return draws_.size() - next_; }
  const std::vector<float>& Seeds() const { return seeds_; }

 private:
  std::vector<float> draws_;
  std::size_t next_ = 0;
  std::vector<float> seeds_;
};

// Seconds since local midnight, with their fraction.
float SecondsSinceMidnight();

}  // namespace toolkit
