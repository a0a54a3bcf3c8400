// SPDX-License-Identifier: MIT
// Millions of ticks of seeded random play, with every rule checked after
// every event. Usage: soak [ticks] [seed]
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "game/game.h"
#include "tests/invariants/invariants.h"

namespace {

struct Totals {
  long long ticks = 0;
  long long keys = 0;
  long long matches = 0;  // ended matches
  long long deaths = 0;
};

class Player {
 public:
  explicit Player(std::uint32_t seed) : random_(seed) {}

  // A key for the next gap between ticks, or 0 for none. Mostly random keys,
  // sometimes a tank lines up with the other and fires, so that matches end.
  std::int16_t NextKey(const Game& game) {
    const int roll = Uniform(100);
    if (roll < 70) return 0;
    if (roll < 85) return invariants::kGameKeys[Uniform(invariants::kGameKeys.size())];
    if (roll < 86) return static_cast<std::int16_t>(Uniform(65536) - 32768);
    return Aim(game, Uniform(2));
  }

  int Uniform(std::size_t n) { return static_cast<int>(random_() % n); }

 private:
  std::int16_t Aim(const Game& game, int shooter) {
    const toolkit::Image& me = game.form1().Image1[shooter];
    const toolkit::Image& them = game.form1().Image1[1 - shooter];
    const float dx = them.Left - me.Left;
    const float dy = them.Top - me.Top;
    // Fire when in line, else close the smaller gap to get in line.
    static constexpr std::int16_t kFire[2] = {17, 16};
    static constexpr std::int16_t kSteer[2][4] = {{37, 38, 39, 40}, {65, 87, 68, 83}};
    if (Uniform(2) == 0) return kFire[shooter];
    const bool horizontal = std::abs(dy) < std::abs(dx);
    const int direction = horizontal ? (dy < 0 ? 2 : 4) : (dx < 0 ? 1 : 3);
    return kSteer[shooter][direction - 1];
  }

  std::mt19937 random_;
};

bool Verify(invariants::Checker& checker, const Game& game, invariants::Event event,
            const Totals& totals) {
  const auto broken = checker.Check(game, event);
  if (broken.empty()) return true;
  std::fprintf(stderr, "soak: broken after %lld ticks and %lld keys:\n", totals.ticks, totals.keys);
  for (const auto& rule : broken) std::fprintf(stderr, "  %s\n", rule.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const long long wanted = argc > 1 ? std::atoll(argv[1]) : 5000000;
  const std::uint32_t seed = argc > 2 ? static_cast<std::uint32_t>(std::atoll(argv[2])) : 20240613u;
  const auto began = std::chrono::steady_clock::now();

  toolkit::SeededRandom random;
  // A clock that moves, so that every match is seeded differently.
  float clock = 1.0f;
  Game game(random, [&clock] { return clock += 1.0f; });
  Player player(seed);
  invariants::Checker checker;
  Totals totals;

  using invariants::Event;
  game.Start();
  if (!Verify(checker, game, Event::kStart, totals)) return 1;
  int lives[2] = {game.module1.Tanks[0].Lives, game.module1.Tanks[1].Lives};

  while (totals.ticks < wanted) {
    if (game.form2() != nullptr) {
      // The match stands still: a tick must change nothing, while keys
      // still reach the main window.
      ++totals.matches;
      for (int n = player.Uniform(4); n >= 0; --n) {
        game.Tick();
        if (!Verify(checker, game, Event::kTick, totals)) return 1;
        if (n == 0) break;
        game.KeyDown(invariants::kGameKeys[player.Uniform(invariants::kGameKeys.size())]);
        if (!Verify(checker, game, Event::kKey, totals)) return 1;
      }
      game.ClickCommand1();
      if (!Verify(checker, game, Event::kClick, totals)) return 1;
    }
    while (const std::int16_t key = player.NextKey(game)) {
      game.KeyDown(key);
      ++totals.keys;
      if (!Verify(checker, game, Event::kKey, totals)) return 1;
    }
    game.Tick();
    ++totals.ticks;
    if (!Verify(checker, game, Event::kTick, totals)) return 1;
    for (int t = 0; t <= 1; ++t) {
      if (game.module1.Tanks[t].Lives < lives[t]) ++totals.deaths;
      lives[t] = game.module1.Tanks[t].Lives;
    }
  }

  game.Close();
  if (!Verify(checker, game, Event::kClose, totals)) return 1;

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("soak: %lld ticks, %lld keys, %lld deaths, %lld matches, seed %u, %.1f s: all rules held\n",
              totals.ticks, totals.keys, totals.deaths, totals.matches, seed, seconds);
  // Random play that never ends a match would leave the game-over window untried.
  if (totals.matches == 0 && wanted >= 100000) {
    std::fprintf(stderr, "soak: no match ended; the play never reached the game-over window\n");
    return 1;
  }
  return 0;
}
