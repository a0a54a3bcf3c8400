// SPDX-License-Identifier: MIT
#include "tests/invariants/invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <tuple>

#include "game/game.h"

namespace invariants {

namespace {

// Builds a message only for a rule that is broken: the checker runs after
// every one of millions of ticks.
class Report {
 public:
  explicit Report(std::vector<std::string>& broken) : broken_(broken) {}

  // `format` and `args` as for printf.
  template <typename... Args>
  void Expect(bool holds, const char* format, Args... args) {
    if (!holds) [[unlikely]]
      Fail(format, args...);
  }
  void Expect(bool holds, const char* rule) { Expect(holds, "%s", rule); }

 private:
  [[gnu::noinline]] void Fail(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    broken_.emplace_back(text);
  }

  std::vector<std::string>& broken_;
};

auto Fields(const TankRecord& r) {
  return std::make_tuple(r.Speed, r.Direction, r.Health, r.LastLeft, r.LastTop, r.Score, r.Lives,
                         r.ReloadTicks, r.BlastTicks, r.Exploding, r.PowerShot);
}

bool SameRecords(const std::array<TankRecord, 2>& a, const std::array<TankRecord, 2>& b) {
  return Fields(a[0]) == Fields(b[0]) && Fields(a[1]) == Fields(b[1]);
}

Shown ShownOf(const toolkit::Image& image) {
  return {image.Left,    image.Top,          image.Width,       image.Height,
          image.Visible, image.GetStretch(), image.GetPicture()};
}

template <std::size_t N>
std::array<Shown, N> ShownOf(const std::array<toolkit::Image, N>& images) {
  std::array<Shown, N> shown;
  for (std::size_t i = 0; i < N; ++i) shown[i] = ShownOf(images[i]);
  return shown;
}

Frozen FreezeOf(const Game& game) {
  const Form1& f = game.form1();
  return {game.module1.Tanks,
          ShownOf(f.Image1),
          ShownOf(f.WallImage),
          ShownOf(f.BonusImage),
          f.BonusTicks,
          f.ShotShown,
          f.Lines(),
          {f.Label2.Caption, f.Label4.Caption, f.Label6.Caption, f.Label11.Caption,
           f.Label9.Caption, f.Label7.Caption}};
}

void CheckNothingChanged(Report& report, const Frozen& before, const Frozen& now) {
  const char* stopped = "a tick while the match is stopped";
  report.Expect(SameRecords(before.tanks, now.tanks), "%s changed a tank's record", stopped);
  report.Expect(before.sprites == now.sprites, "%s changed a tank's sprite", stopped);
  report.Expect(before.walls == now.walls, "%s moved a wall", stopped);
  report.Expect(before.bonuses == now.bonuses, "%s moved a bonus", stopped);
  report.Expect(before.bonusTicks == now.bonusTicks, "%s counted BonusTicks", stopped);
  report.Expect(before.shotShown == now.shotShown && before.lines == now.lines,
                "%s cleared the shot line", stopped);
  report.Expect(before.panel == now.panel, "%s refreshed the status panel", stopped);
}

bool Finite(const toolkit::Image& image) {
  return std::isfinite(image.Left) && std::isfinite(image.Top) && std::isfinite(image.Width) &&
         std::isfinite(image.Height);
}

// Walls and bonuses never stretch, outside a placement all are shown, and
// each lies where placement puts it: a fraction below 1 of the outer
// window's extent less its own size, and less the panel's height downwards.
void CheckPlacedImage(Report& report, const Form1& form, const toolkit::Image& image,
                      const char* kind, int index) {
  report.Expect(Finite(image), "%s %d: its place is not finite", kind, index);
  report.Expect(image.Width == float(image.GetPicture().width) &&
                    image.Height == float(image.GetPicture().height),
                "%s %d lost its picture's size", kind, index);
  report.Expect(image.Visible, "%s %d is hidden", kind, index);
  const double across = double(form.Width) / 15.0 - double(image.Width);
  const double down =
      double(form.Height) / 15.0 - double(image.Height) - double(form.Frame1.Height);
  report.Expect(
      image.Left >= 0 && image.Left <= float(across) && image.Top >= 0 && image.Top <= float(down),
      "%s %d at %g, %g lies outside its placement range %g x %g", kind, index, double(image.Left),
      double(image.Top), across, down);
}

// The edges a wall stop can give a sprite: against a wall's left or right
// side, or its top or bottom side.
bool AgainstAWall(const Form1& form, const toolkit::Image& s, bool across) {
  for (const toolkit::Image& wall : form.WallImage) {
    if (across ? (s.Left == wall.Left - s.Width || s.Left == wall.Left + wall.Width)
               : (s.Top == wall.Top - s.Height || s.Top == wall.Top + wall.Height)) {
      return true;
    }
  }
  return false;
}

// Float rounding of the bounds and the pushes, far below a pixel.
constexpr double kSlack = 1.0 / 1024;

// Overlapping, or all but: a push leaves a quarter of the overlap on each
// axis it moves along, and rounding can make a tiny quarter vanish.
bool AllButOverlap(const toolkit::Image& a, const toolkit::Image& b) {
  auto before = [](float edge, float otherEdge, float otherSize) {
    return double(edge) < double(otherEdge) + double(otherSize) + kSlack;
  };
  return before(a.Left, b.Left, b.Width) && before(b.Left, a.Left, a.Width) &&
         before(a.Top, b.Top, b.Height) && before(b.Top, a.Top, a.Height);
}

// Where a tank may stand after a tick, along one axis. The field bounds put
// the edge in [0, limit - 2 x size]. The push apart that follows moves
// tank 0 by half the overlap and tank 1 by a quarter, and the overlap is
// less than the size of the tank nearer 0: a push towards 0 is less than
// that share of the tank's own size, a push away from 0 of the other's.
// A tank stopped at a wall stands against it, possibly outside the field.
bool MayStand(float edge, float size, float otherSize, double limit, double share, bool pushed) {
  const double towardsZero = pushed ? share * size : 0;
  const double away = pushed ? share * otherSize : 0;
  return edge >= -towardsZero - kSlack && double(edge) + 2.0 * size <= limit + away + kSlack;
}

void CheckPlacesAfterTick(Report& report, const Form1& form,
                          const std::array<TankRecord, 2>& tanks) {
  const double right = double(form.Width) / 15.0;
  const double bottom = double(form.Height) / 15.0 - double(form.Frame1.Height);
  bool walled[2][2];  // [tank][across]
  for (int t = 0; t <= 1; ++t) {
    for (int across = 0; across <= 1; ++across) {
      walled[t][across] = tanks[t].Exploding == 0 && AgainstAWall(form, form.Image1[t], across);
    }
  }
  // A push leaves the sprites overlapping, unless a wall stop moved one.
  const bool pushed = AllButOverlap(form.Image1[0], form.Image1[1]) || walled[0][0] ||
                      walled[0][1] || walled[1][0] || walled[1][1];
  for (int t = 0; t <= 1; ++t) {
    const toolkit::Image& s = form.Image1[t];
    const toolkit::Image& o = form.Image1[1 - t];
    const double share = t == 0 ? 0.5 : 0.25;
    report.Expect(walled[t][1] || MayStand(s.Left, s.Width, o.Width, right, share, pushed),
                  "tank %d ends a tick at left %g, width %g: outside the field bounds and the "
                  "push, and not against a wall",
                  t, double(s.Left), double(s.Width));
    report.Expect(walled[t][0] || MayStand(s.Top, s.Height, o.Height, bottom, share, pushed),
                  "tank %d ends a tick at top %g, height %g: outside the field bounds and the "
                  "push, and not against a wall",
                  t, double(s.Top), double(s.Height));
  }
}

// What an event may change of what the checker saw after the one before.
struct Step {
  Event event;
  bool stopped;    // the match was stopped before it
  bool ticked;     // a tick that ran
  bool restarted;  // the game-over button ended the stopped match
  bool inPlay;     // a key while the match runs: a shot may reload, hit, destroy
};

// The bounds of a tank's record and the size of its sprite.
void CheckTank(Report& report, int t, const TankRecord& tank, const toolkit::Image& sprite) {
  report.Expect(tank.Speed == 0 || tank.Speed == 10, "tank %d: Speed %d is not 0 or 10", t,
                tank.Speed);
  report.Expect(tank.Direction >= 0 && tank.Direction <= 4, "tank %d: Direction %d outside 0..4", t,
                tank.Direction);
  report.Expect((tank.Speed == 0) == (tank.Direction == 0),
                "tank %d: Speed %d and Direction %d disagree", t, tank.Speed, tank.Direction);
  report.Expect(tank.Health >= 50 && tank.Health <= 300 && tank.Health % 50 == 0,
                "tank %d: Health %d is not a multiple of 50 from 50 to 300", t, tank.Health);
  report.Expect(tank.Lives >= 0 && tank.Lives <= 5, "tank %d: Lives %d outside 0..5", t,
                tank.Lives);
  report.Expect(tank.ReloadTicks >= 0 && tank.ReloadTicks <= 10,
                "tank %d: ReloadTicks %d outside 0..10", t, tank.ReloadTicks);
  report.Expect(tank.BlastTicks >= 0 && tank.BlastTicks <= 10,
                "tank %d: BlastTicks %d outside 0..10", t, tank.BlastTicks);
  report.Expect(tank.Exploding == 0 || tank.Exploding == 1, "tank %d: Exploding %d is not 0 or 1",
                t, tank.Exploding);
  report.Expect(tank.Exploding == 1 || tank.BlastTicks == 0,
                "tank %d: BlastTicks %d counts without an explosion", t, tank.BlastTicks);
  report.Expect(tank.PowerShot == 0 || tank.PowerShot == -1, "tank %d: PowerShot %d is not 0 or -1",
                t, tank.PowerShot);
  report.Expect(tank.Score >= 0, "tank %d: Score %d is negative", t, tank.Score);
  report.Expect(std::isfinite(tank.LastLeft) && std::isfinite(tank.LastTop),
                "tank %d: LastLeft or LastTop is not finite", t);
  report.Expect(Finite(sprite), "tank %d: the sprite's place is not finite", t);
  if (tank.Exploding == 0) {
    report.Expect(sprite.Width == 32 && sprite.Height == 32 && !sprite.GetStretch(),
                  "tank %d: the sprite is %g x %g outside an explosion, not 32 x 32", t,
                  double(sprite.Width), double(sprite.Height));
  } else {
    // From 32 x 32 each tick adds the tick's count: 33, 35, 38, ...
    const float size = 32.0f + float(tank.BlastTicks * (tank.BlastTicks + 1) / 2);
    report.Expect(sprite.Width == size && sprite.Height == size,
                  "tank %d: the explosion is %g x %g after %d ticks, not %g", t,
                  double(sprite.Width), double(sprite.Height), tank.BlastTicks, double(size));
  }
}

// What the event did to a tank: which fields it may change, and how.
void CheckTankStep(Report& report, int t, const Step& step, const TankRecord& was,
                   const Shown& wasSprite, const TankRecord& tank, const toolkit::Image& sprite) {
  if (step.restarted) {
    report.Expect(tank.Score == 0 && tank.Health == 100 && tank.Lives == 5 && tank.PowerShot == 0,
                  "tank %d: the restart left Score %d, Health %d, Lives %d, PowerShot %d", t,
                  tank.Score, tank.Health, tank.Lives, tank.PowerShot);
  } else {
    report.Expect(tank.Score >= was.Score, "tank %d: Score fell within a match, %d to %d", t,
                  was.Score, tank.Score);
    // A death takes one life, in a shot; the life bonus, in a tick, gives
    // one and leaves at most 3.
    const bool death = step.inPlay && tank.Lives == was.Lives - 1;
    const bool lifeBonus = step.ticked && tank.Lives == std::min(was.Lives + 1, 3);
    report.Expect(tank.Lives == was.Lives || death || lifeBonus,
                  "tank %d: Lives went from %d to %d other than by a death, the life bonus or "
                  "the restart",
                  t, was.Lives, tank.Lives);
  }

  // Only a running tick counts; a shot resets the reload, a death starts
  // an explosion.
  const char* how = step.stopped ? "while the match is stopped" : "other than the tick counts";
  const bool shot = step.inPlay && was.ReloadTicks == 10 && tank.ReloadTicks == 0;
  const int reload = step.ticked ? std::min(was.ReloadTicks + 1, 10) : was.ReloadTicks;
  report.Expect(tank.ReloadTicks == reload || shot, "tank %d: ReloadTicks went from %d to %d %s", t,
                was.ReloadTicks, tank.ReloadTicks, how);
  const bool exploding = step.ticked && was.Exploding == 1;
  const bool respawns = exploding && was.BlastTicks == 10;
  const int blast = respawns ? 0 : exploding ? was.BlastTicks + 1 : was.BlastTicks;
  report.Expect(tank.BlastTicks == blast, "tank %d: BlastTicks went from %d to %d %s", t,
                was.BlastTicks, tank.BlastTicks, how);
  const bool destroyed = step.inPlay && tank.Exploding == 1;
  report.Expect(tank.Exploding == (respawns ? 0 : was.Exploding) || destroyed,
                "tank %d: Exploding went from %d to %d %s", t, was.Exploding, tank.Exploding,
                step.stopped ? how : "other than by a death or the respawn");

  // Only a tick moves a tank or changes its size.
  if (step.event != Event::kTick) {
    report.Expect(sprite.Left == wasSprite.left && sprite.Top == wasSprite.top &&
                      sprite.Width == wasSprite.width && sprite.Height == wasSprite.height,
                  "tank %d: a key or the restart moved it from %g, %g to %g, %g", t,
                  double(wasSprite.left), double(wasSprite.top), double(sprite.Left),
                  double(sprite.Top));
  }
}

}  // namespace

std::vector<std::string> Checker::Check(const Game& game, Event event) {
  std::vector<std::string> broken;
  Report report(broken);
  const Form1& form1 = game.form1();
  const auto& tanks = game.module1.Tanks;
  const Form2* form2 = game.form2();

  if (game.Ended()) {
    report.Expect(form2 == nullptr, "the game-over window outlived the main window");
    return broken;
  }

  const bool stopped = seen_ && form2_ != nullptr;
  const Step step{event, stopped, seen_ && event == Event::kTick && !stopped,
                  stopped && event == Event::kClick && form2 == nullptr,
                  seen_ && event == Event::kKey && !stopped};
  int livesAtZero = 0;
  for (int t = 0; t <= 1; ++t) {
    CheckTank(report, t, tanks[t], form1.Image1[t]);
    if (tanks[t].Lives == 0) ++livesAtZero;
    if (seen_) CheckTankStep(report, t, step, tanks_[t], sprites_[t], tanks[t], form1.Image1[t]);
  }

  report.Expect(form1.ShotShown == 0 || form1.ShotShown == -1, "ShotShown %d is not 0 or -1",
                form1.ShotShown);
  report.Expect(form1.BonusTicks >= 0 && form1.BonusTicks <= 100, "BonusTicks %d outside 0..100",
                form1.BonusTicks);
  if (seen_) {
    const int bonusTicks = !step.ticked ? bonusTicks_ : bonusTicks_ == 100 ? 0 : bonusTicks_ + 1;
    report.Expect(form1.BonusTicks == bonusTicks, "BonusTicks went from %d to %d %s", bonusTicks_,
                  form1.BonusTicks,
                  stopped ? "while the match is stopped" : "other than the tick counts");
  }
  for (int i = 0; i <= 4; ++i) {
    CheckPlacedImage(report, form1, form1.WallImage[i], "wall", i);
    CheckPlacedImage(report, form1, form1.BonusImage[i], "bonus", i);
  }
  if (step.ticked) CheckPlacesAfterTick(report, form1, tanks);

  if (form2 != nullptr) {
    report.Expect(form1.Timer1.Interval == 0,
                  "Timer1.Interval %d while the game-over window is open", form1.Timer1.Interval);
  } else {
    report.Expect(form1.Timer1.Interval == 10, "Timer1.Interval %d in play", form1.Timer1.Interval);
  }
  // Lives reach 0 only at the end of a match, and only the loser's.
  report.Expect(livesAtZero == (form2 != nullptr ? 1 : 0),
                "%d tanks without lives while the game-over window is %s", livesAtZero,
                form2 != nullptr ? "open" : "closed");

  if (form2 != nullptr) {
    if (form2_ == nullptr) {
      // Just shown: the winner has the higher score, tank 1 on a tie, and
      // the window shows that tank facing up.
      const int winner = tanks[0].Score > tanks[1].Score ? 0 : 1;
      const std::int32_t lead = tanks[winner].Score - tanks[1 - winner].Score;
      const toolkit::Picture& picture =
          (winner == 0 ? form1.Image3[1] : form1.Image4[1]).GetPicture();
      report.Expect(form2->Label5.Caption == std::to_string(tanks[winner].Score),
                    "the game-over window shows the score %s, not tank %d's %d",
                    form2->Label5.Caption.c_str(), winner, tanks[winner].Score);
      report.Expect(form2->Label6.Caption == std::to_string(lead),
                    "the game-over window shows the lead %s, not tank %d's %d",
                    form2->Label6.Caption.c_str(), winner, lead);
      report.Expect(form2->Image1.GetPicture() == picture,
                    "the game-over window shows picture %d, not the winner's (tank %d, picture %d)",
                    form2->Image1.GetPicture().id, winner, picture.id);
      winnerScore_ = form2->Label5.Caption;
      lead_ = form2->Label6.Caption;
      winnerPicture_ = form2->Image1.GetPicture();
    } else {
      // A second end of the same match would refill or replace the window.
      report.Expect(form2 == form2_ && form2->Label5.Caption == winnerScore_ &&
                        form2->Label6.Caption == lead_ &&
                        form2->Image1.GetPicture() == winnerPicture_,
                    "the game-over window changed before the restart");
    }
  }

  // A stopped match keeps still; keys may steer, fire in vain and move
  // walls, but a tick changes nothing at all.
  if (stopped && event == Event::kTick && frozen_) {
    CheckNothingChanged(report, *frozen_, FreezeOf(game));
  }
  if (form2 != nullptr) {
    frozen_ = FreezeOf(game);
  } else {
    frozen_.reset();
  }

  seen_ = true;
  form2_ = form2;
  tanks_ = tanks;
  sprites_ = ShownOf(form1.Image1);
  bonusTicks_ = form1.BonusTicks;
  return broken;
}

}  // namespace invariants
