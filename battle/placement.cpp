// SPDX-License-Identifier: MIT
// Walls and bonuses go to random places in the arena, kept off the walls.
#include <cstdint>

#include "battle/form1.h"
#include "battle/overlap.h"
#include "game/game.h"

namespace {

constexpr std::int16_t kMostRetries = 100;

// Tries random places for `image` until one overlaps none of the walls that
// `testsWall` names, at most 101 places; the last place tried is kept.
template <typename WallFilter>
void Place(Game& game, Form1& form, toolkit::Image& image, WallFilter testsWall) {
  image.Visible = false;
  std::int16_t Tries = 0;
  bool Blocked;
  do {
    Blocked = false;
    const double width = double(form.Width) / toolkit::Form::kTwipsPerPixel - double(image.Width);
    image.Left = static_cast<float>(double(game.Rnd()) * width);
    const double height = double(form.Height) / toolkit::Form::kTwipsPerPixel -
                          double(image.Height) - double(form.Frame1.Height);
    image.Top = static_cast<float>(double(game.Rnd()) * height);
    for (std::int16_t j = 0; j <= 4; ++j) {
      if (testsWall(j) && Overlaps(form.WallImage[j], image)) Blocked = true;
    }
    ++Tries;
  } while (Blocked && Tries <= kMostRetries);
  image.Visible = true;
}

}  // namespace

void Form1::SetWallPosition(std::int16_t WallNum) {
  // A wall is never kept off its own former place.
  Place(game_, *this, WallImage[WallNum], [WallNum](std::int16_t j) { return j != WallNum; });
}

void Form1::SetBonusPosition(std::int16_t BonusNum) {
  Place(game_, *this, BonusImage[BonusNum], [](std::int16_t) { return true; });
}

void Form1::StayWallImage() {
  for (std::int16_t i = 0; i <= 4; ++i) SetWallPosition(i);
}

void Form1::StayBonusImage() {
  for (std::int16_t i = 0; i <= 4; ++i) SetBonusPosition(i);
}
