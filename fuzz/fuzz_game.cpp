// SPDX-License-Identifier: MIT
// Plays the game from the fuzzer's bytes and stops at the first broken rule.
//
// Each byte is one event; its low three bits choose the kind, the other five
// a small argument:
//   0  1..32 ticks            1  16..512 ticks
//   2  a key the game handles 3  any key code, from the next two bytes
//   4  the game-over button   5  queue an edge draw (0, just below 1, ...)
//   6  queue a draw from the next three bytes
//   7  close the main window (later events must change nothing)
// Draws that the input has not queued come from a fixed seeded sequence.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "game/game.h"
#include "tests/invariants/invariants.h"

namespace {

using invariants::Event;

// Long inputs of tick bursts would make single runs slow, and slow runs
// find less.
constexpr long kMostTicksPerInput = 20000;

constexpr float kEdgeDraws[] = {0.0f, 0x1.fffffep-1f, 0.5f, 0x1p-24f, 0.25f, 0.75f, 0x1.fffffcp-1f};

class InputRandom final : public toolkit::RandomSource {
 public:
  void Randomize(float seed) override { fallback_.Randomize(seed); }
  float Rnd() override {
    if (queued_.empty()) return fallback_.Rnd();
    const float r = queued_.front();
    queued_.pop_front();
    return r;
  }
  void Queue(float r) { queued_.push_back(r); }

 private:
  std::deque<float> queued_;
  toolkit::SeededRandom fallback_;
};

class Run {
 public:
  Run() : game_(random_, [] { return 45296.25f; }) {}

  void Start() {
    game_.Start();
    Verify(Event::kStart, "start-up");
  }

  void Play(const std::uint8_t* data, std::size_t size) {
    std::size_t i = 0;
    auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    while (i < size) {
      const std::uint8_t byte = next();
      const int arg = byte >> 3;
      switch (byte & 7) {
        case 0: Ticks(1 + arg); break;
        case 1: Ticks(16 * (1 + arg)); break;
        case 2:
          game_.KeyDown(invariants::kGameKeys[arg % invariants::kGameKeys.size()]);
          Verify(Event::kKey, "key");
          break;
        case 3: {
          const std::uint8_t low = next();
          const std::uint8_t high = next();
          game_.KeyDown(static_cast<std::int16_t>(low | (high << 8)));
          Verify(Event::kKey, "any key");
          break;
        }
        case 4:
          game_.ClickCommand1();
          Verify(Event::kClick, "game-over button");
          break;
        case 5: random_.Queue(kEdgeDraws[arg % std::size(kEdgeDraws)]); break;
        case 6: {
          const std::uint32_t bits = next() | (next() << 8) | ((next() & 0xffu) << 16);
          random_.Queue(static_cast<float>(bits) * 0x1p-24f);
          break;
        }
        case 7:
          game_.Close();
          Verify(Event::kClose, "close");
          break;
      }
    }
  }

 private:
  void Ticks(int count) {
    for (int n = 0; n < count && ticks_ < kMostTicksPerInput; ++n, ++ticks_) {
      game_.Tick();
      Verify(Event::kTick, "tick");
    }
  }

  void Verify(Event kind, const char* event) {
    ++events_;
    const auto broken = checker_.Check(game_, kind);
    if (broken.empty()) return;
    std::fprintf(stderr, "broken after event %ld (%s):\n", events_, event);
    for (const auto& rule : broken) std::fprintf(stderr, "  %s\n", rule.c_str());
    std::abort();
  }

  InputRandom random_;
  Game game_;
  invariants::Checker checker_;
  long events_ = 0;
  long ticks_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Run run;
  run.Start();
  run.Play(data, size);
  return 0;
}
