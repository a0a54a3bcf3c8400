// SPDX-License-Identifier: MIT
#include "tests/invariants/invariants.h"

#include <cmath>
#include <string>

#include "game/game.h"

namespace invariants {

namespace {

// Builds a message only for a rule that is broken: the checker runs after
// every one of millions of ticks.
class Report {
 public:
  explicit Report(std::vector<std::string>& broken) : broken_(broken) {}

  void Expect(bool holds, const char* rule, long long value = 0) {
    if (!holds) broken_.push_back(std::string(rule) + " (" + std::to_string(value) + ")");
  }
  void ExpectTank(bool holds, int tank, const char* rule, long long value) {
    if (!holds) Expect(false, ("tank " + std::to_string(tank) + ": " + rule).c_str(), value);
  }

 private:
  std::vector<std::string>& broken_;
};

bool Finite(const toolkit::Image& image) {
  return std::isfinite(image.Left) && std::isfinite(image.Top) && std::isfinite(image.Width) &&
         std::isfinite(image.Height);
}

// Walls and bonuses never stretch, and outside a placement all are shown.
void CheckFixedImage(Report& report, const toolkit::Image& image, const char* kind, int index) {
  report.Expect(Finite(image), kind, index);
  report.Expect(image.Width == float(image.GetPicture().width) &&
                    image.Height == float(image.GetPicture().height),
                "a wall or bonus lost its picture's size", index);
  report.Expect(image.Visible, "a wall or bonus is hidden", index);
}

}  // namespace

std::vector<std::string> Checker::Check(const Game& game) {
  std::vector<std::string> broken;
  Report report(broken);
  const Form1& form1 = game.form1();
  const auto& tanks = game.module1.Tanks;
  const Form2* form2 = game.form2();

  if (game.Ended()) {
    report.Expect(form2 == nullptr, "the game-over window outlived the main window");
    return broken;
  }

  // A restart is the only event that unloads the game-over window.
  const bool restarted = seen_ && form2_ != nullptr && form2 == nullptr;
  int livesAtZero = 0;

  for (int t = 0; t <= 1; ++t) {
    const TankRecord& tank = tanks[t];
    const toolkit::Image& sprite = form1.Image1[t];
    report.ExpectTank(tank.Speed == 0 || tank.Speed == 10, t, "Speed is not 0 or 10", tank.Speed);
    report.ExpectTank(tank.Direction >= 0 && tank.Direction <= 4, t, "Direction outside 0..4",
                      tank.Direction);
    report.ExpectTank((tank.Speed == 0) == (tank.Direction == 0), t,
                      "Speed and Direction disagree; Direction", tank.Direction);
    report.ExpectTank(tank.Health >= 50 && tank.Health <= 300 && tank.Health % 50 == 0, t,
                      "Health is not a multiple of 50 from 50 to 300", tank.Health);
    report.ExpectTank(tank.Lives >= 0 && tank.Lives <= 5, t, "Lives outside 0..5", tank.Lives);
    if (tank.Lives == 0) ++livesAtZero;
    report.ExpectTank(tank.ReloadTicks >= 0 && tank.ReloadTicks <= 10, t,
                      "ReloadTicks outside 0..10", tank.ReloadTicks);
    report.ExpectTank(tank.BlastTicks >= 0 && tank.BlastTicks <= 10, t, "BlastTicks outside 0..10",
                      tank.BlastTicks);
    report.ExpectTank(tank.Exploding == 0 || tank.Exploding == 1, t, "Exploding is not 0 or 1",
                      tank.Exploding);
    report.ExpectTank(tank.Exploding == 1 || tank.BlastTicks == 0, t,
                      "BlastTicks counts without an explosion", tank.BlastTicks);
    report.ExpectTank(tank.PowerShot == 0 || tank.PowerShot == -1, t, "PowerShot is not 0 or -1",
                      tank.PowerShot);
    report.ExpectTank(tank.Score >= 0, t, "Score is negative", tank.Score);
    if (restarted) {
      report.ExpectTank(tank.Score == 0 && tank.Health == 100 && tank.Lives == 5 &&
                            tank.PowerShot == 0,
                        t, "the restart did not reset Score, Health, Lives, PowerShot; Score",
                        tank.Score);
    } else if (seen_) {
      report.ExpectTank(tank.Score >= scores_[t], t, "Score fell within a match, to", tank.Score);
    }
    report.ExpectTank(std::isfinite(tank.LastLeft) && std::isfinite(tank.LastTop), t,
                      "LastLeft or LastTop is not finite; Direction", tank.Direction);
    report.ExpectTank(Finite(sprite), t, "the sprite's place is not finite; Direction",
                      tank.Direction);
    if (tank.Exploding == 0) {
      report.ExpectTank(sprite.Width == 32 && sprite.Height == 32 && !sprite.GetStretch(), t,
                        "the sprite is not 32 x 32 outside an explosion; width",
                        static_cast<long long>(sprite.Width));
    }
  }

  report.Expect(form1.ShotShown == 0 || form1.ShotShown == -1, "ShotShown is not 0 or -1",
                form1.ShotShown);
  report.Expect(form1.BonusTicks >= 0 && form1.BonusTicks <= 100, "BonusTicks outside 0..100",
                form1.BonusTicks);
  for (int i = 0; i <= 4; ++i) {
    CheckFixedImage(report, form1.WallImage[i], "a wall's place is not finite", i);
    CheckFixedImage(report, form1.BonusImage[i], "a bonus's place is not finite", i);
  }

  if (form2 != nullptr) {
    report.Expect(form1.Timer1.Interval == 0, "Timer1.Interval while the game-over window is open",
                  form1.Timer1.Interval);
  } else {
    report.Expect(form1.Timer1.Interval == 10, "Timer1.Interval in play", form1.Timer1.Interval);
  }
  // Lives reach 0 only at the end of a match, and only the loser's.
  report.Expect(livesAtZero == (form2 != nullptr ? 1 : 0),
                "tanks without lives do not match the game-over window's state", livesAtZero);

  if (form2 != nullptr) {
    if (form2_ == nullptr) {
      // Just shown: the winner has the higher score, tank 1 on a tie.
      const int winner = tanks[0].Score > tanks[1].Score ? 0 : 1;
      const std::int32_t lead = tanks[winner].Score - tanks[1 - winner].Score;
      report.Expect(form2->Label5.Caption == std::to_string(tanks[winner].Score),
                    "the game-over window shows the wrong score; winner", winner);
      report.Expect(form2->Label6.Caption == std::to_string(lead),
                    "the game-over window shows the wrong lead; winner", winner);
      winnerScore_ = form2->Label5.Caption;
      lead_ = form2->Label6.Caption;
    } else {
      // A second end of the same match would refill or replace the window.
      report.Expect(form2 == form2_ && form2->Label5.Caption == winnerScore_ &&
                        form2->Label6.Caption == lead_,
                    "the game-over window changed before the restart");
    }
  }

  seen_ = true;
  form2_ = form2;
  scores_ = {tanks[0].Score, tanks[1].Score};
  return broken;
}

}  // namespace invariants
