// SPDX-License-Identifier: MIT
// The generator the game plays with: what placement and respawns rely on.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "game/game.h"
#include "toolkit/random.h"

namespace {

// Times of day as the clock gives them: midnight, a fraction of a second
// apart, one float apart, the last second of the day.
const float kSeeds[] = {
    0.0f, 0.25f, 1.0f, 45296.25f, 45296.5f, std::nextafter(45296.25f, 1e9f), 86399.99f};

std::vector<float> Draws(toolkit::SeededRandom& random, int count) {
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Rnd());
  return draws;
}

TEST(SeededRandom, EveryDrawLiesInZeroToOneAndSpreadsEvenly) {
  constexpr int kDraws = 100000;
  for (float seed : kSeeds) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    toolkit::SeededRandom random;
    random.Randomize(seed);
    std::array<int, 10> tenths{};
    for (int i = 0; i < kDraws; ++i) {
      const float r = random.Rnd();
      ASSERT_TRUE(r >= 0.0f && r < 1.0f) << "draw " << i << " is " << r;
      ++tenths[static_cast<int>(r * 10)];
    }
    // Fixed seeds, so no chance: the bound is ten times the spread of a fair count.
    for (int tenth = 0; tenth < 10; ++tenth) {
      EXPECT_NEAR(tenths[tenth], kDraws / 10, 1000) << "draws in tenth " << tenth;
    }
  }
}

TEST(SeededRandom, EachSeedStartsItsOwnSequenceAndRepeatsIt) {
  std::vector<std::vector<float>> sequences;
  for (float seed : kSeeds) {
    toolkit::SeededRandom random;
    random.Randomize(seed);
    sequences.push_back(Draws(random, 8));
    // Seeding again after some draws starts the same sequence over.
    random.Randomize(seed);
    EXPECT_EQ(Draws(random, 8), sequences.back()) << "seed " << seed << " did not repeat";
  }
  for (std::size_t a = 0; a < sequences.size(); ++a) {
    for (std::size_t b = a + 1; b < sequences.size(); ++b) {
      EXPECT_NE(sequences[a], sequences[b])
          << "seeds " << kSeeds[a] << " and " << kSeeds[b] << " give the same sequence";
    }
  }
}

std::array<std::pair<float, float>, 5> WallPlaces(const Game& game) {
  std::array<std::pair<float, float>, 5> places;
  for (int i = 0; i < 5; ++i) {
    places[i] = {game.form1().WallImage[i].Left, game.form1().WallImage[i].Top};
  }
  return places;
}

// Through the game itself: the clock is read at start and at each new match.
TEST(SeededRandom, AnotherTimeOfDayGivesAnotherLayout) {
  toolkit::SeededRandom first, second;
  float now = 45296.25f;
  Game game(first, [&now] { return now; });
  Game other(second, [] { return 45296.5f; });
  game.Start();
  other.Start();
  const auto atStart = WallPlaces(game);
  EXPECT_NE(WallPlaces(other), atStart) << "two starts at different times, the same walls";

  game.module1.Tanks[0].Lives = 1;
  game.form1().TankDie(0);
  ASSERT_NE(game.form2(), nullptr);
  now = 45310.75f;
  game.ClickCommand1();
  EXPECT_NE(WallPlaces(game), atStart) << "the new match has the last one's walls";
}

}  // namespace
