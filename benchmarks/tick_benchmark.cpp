// SPDX-License-Identifier: MIT
// The cost of one game tick in play: both tanks driving, walls and bonuses
// in the way, shots now and then and so respawns; a match that ends is
// restarted at once, so the timer never stops.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>

#include "game/game.h"

namespace {

void BM_TickInPlay(benchmark::State& state) {
  toolkit::SeededRandom random;
  Game game(random, [] { return 36000.0f; });
  game.Start();

  // Keys drawn up front, so the loop measures the game and not the draws.
  constexpr std::array<std::int16_t, 10> kKeys{37, 38, 39, 40, 65, 68, 83, 87, 17, 16};
  std::mt19937 keys(7);
  std::array<std::int16_t, 4096> script{};
  for (auto& key : script) key = kKeys[keys() % kKeys.size()];

  std::size_t tick = 0;
  long long restarts = 0;
  for (auto _ : state) {
    // A key every fourth tick: a tank turns about every eight.
    if (tick % 4 == 0) game.KeyDown(script[(tick / 4) % script.size()]);
    game.Tick();
    if (game.form2() != nullptr) {
      game.ClickCommand1();
      ++restarts;
    }
    ++tick;
  }
  benchmark::DoNotOptimize(game.module1.Tanks);
  state.SetItemsProcessed(static_cast<std::int64_t>(tick));
  state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_TickInPlay);

}  // namespace
