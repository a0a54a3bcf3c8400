// SPDX-License-Identifier: MIT
// Looks at the running game from outside, as an X client of its own:
//   desktop_probe grab WINDOW OUT.png        saves what the window shows
//   desktop_probe check-start SHOT.png ASSETS checks a screenshot before any key
//   desktop_probe check-moved SHOT.png ASSETS checks that both tanks drove or turned
//   desktop_probe ticks WINDOW SECONDS       tick rate, from the bonuses' jumps every 101 ticks
//   desktop_probe close WINDOW               asks the window to close, as a window manager does
//   desktop_probe destroy WINDOW             destroys the window, as a misbehaving client could
//   desktop_probe play WINDOW ASSETS DIR     plays a match to its end with keys alone
//   desktop_probe enter WINDOW START.png SECONDS LAST.png
//                                            presses Enter, then waits for the panel to show
//                                            a new match
// Exit status 0 when every check holds.
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/desktop/x_client.h"

namespace {

constexpr int kClientWidth = 792;
constexpr int kClientHeight = 573;
constexpr int kPanelTop = 507;
constexpr int kPanelWidth = 790;
constexpr int kTankSize = 32;
// The field holds a tank's left edge in [0, 734] and its top in [0, 467].
constexpr int kRightmost = 734;
constexpr int kBottomRow = 467;
constexpr QPoint kRedStart{48, 213};
constexpr QPoint kBlueStart{552, 210};
// The bonuses are placed anew every 101 ticks; nothing else changes on
// screen while nobody presses a key.
constexpr int kTicksBetweenBonusJumps = 101;

int failures = 0;

void Report(bool holds, const std::string& what) {
  std::printf("%s: %s\n", holds ? "ok  " : "FAIL", what.c_str());
  if (!holds) ++failures;
}

QImage Load(const QString& path) {
  QImage image(path);
  if (image.isNull()) {
    std::fprintf(stderr, "desktop_probe: cannot read %s\n", qPrintable(path));
    std::exit(2);
  }
  return image.convertToFormat(QImage::Format_ARGB32);
}

// The share of the region's pixels that equal what `expected` says; pixels
// for which it says nothing do not count.
double Share(const QImage& shot, const QRect& region,
             const std::function<std::optional<QRgb>(int, int)>& expected) {
  long counted = 0, equal = 0;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      const std::optional<QRgb> want = expected(x, y);
      if (!want) continue;
      ++counted;
      if (qRgb(qRed(*want), qGreen(*want), qBlue(*want)) == (shot.pixel(x, y) | 0xff000000u)) ++equal;
    }
  }
  return counted == 0 ? 0.0 : double(equal) / double(counted);
}

std::function<std::optional<QRgb>(int, int)> Picture(const QImage& picture, QPoint at = {0, 0}) {
  return [&picture, at](int x, int y) -> std::optional<QRgb> {
    const QRgb pixel = picture.pixel(x - at.x(), y - at.y());
    if (qAlpha(pixel) != 255) return std::nullopt;  // shows what lies below
    return pixel;
  };
}

std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", share * 100);
  return text;
}

// How much of a tank's opaque picture shows at its start place. Bonuses may
// lie over it, so a little less than all of it is enough.
double TankShows(const QImage& shot, const QImage& tank, QPoint at) {
  return Share(shot, QRect(at, QSize(32, 32)), Picture(tank, at));
}

int CheckStart(const QImage& shot, const QString& assets) {
  const QImage grass = Load(assets + "/grass.png");
  const QImage red = Load(assets + "/red_tank_up.png");
  const QImage blue = Load(assets + "/blue_tank_up.png");

  Report(shot.width() == kClientWidth && shot.height() == kClientHeight,
         "the window shows " + std::to_string(shot.width()) + " x " + std::to_string(shot.height()) +
             " pixels");
  if (shot.width() < kClientWidth || shot.height() < kClientHeight) return 1;

  // Walls and bonuses can reach into these regions, so most, not all, must match.
  const QRect arena(0, 0, kClientWidth, kPanelTop);
  const double grassInArena = Share(shot, arena, Picture(grass));
  Report(grassInArena > 0.8, "grass background in the arena: " + Percent(grassInArena));

  const QRect strip(kPanelWidth, kPanelTop, kClientWidth - kPanelWidth, kClientHeight - kPanelTop);
  const double grassInStrip = Share(shot, strip, Picture(grass));
  Report(grassInStrip > 0.75, "grass in the strip right of the panel: " + Percent(grassInStrip));

  const QRect panel(0, kPanelTop, kPanelWidth, kClientHeight - kPanelTop);
  const double grassInPanel = Share(shot, panel, Picture(grass));
  Report(grassInPanel < 0.02, "the panel covers the grass from y = 507: grass " + Percent(grassInPanel));
  std::map<QRgb, long> colours;
  for (int y = panel.top(); y <= panel.bottom(); ++y) {
    for (int x = panel.left(); x <= panel.right(); ++x) ++colours[shot.pixel(x, y)];
  }
  long most = 0;
  for (const auto& [colour, count] : colours) most = std::max(most, count);
  const double plain = double(most) / double(panel.width() * panel.height());
  Report(plain > 0.5, "the panel has one background colour: " + Percent(plain));

  // The two tanks differ only in their wheels and hubs, so each must match
  // its own picture almost exactly.
  const double redShows = TankShows(shot, red, kRedStart);
  const double blueShows = TankShows(shot, blue, kBlueStart);
  Report(redShows > 0.97, "red tank facing up at (48, 213): " + Percent(redShows));
  Report(blueShows > 0.97, "blue tank facing up at (552, 210): " + Percent(blueShows));
  Report(TankShows(shot, blue, kRedStart) < redShows, "the tank at (48, 213) is the red one");
  Report(TankShows(shot, red, kBlueStart) < blueShows, "the tank at (552, 210) is the blue one");
  return failures == 0 ? 0 : 1;
}

int CheckMoved(const QImage& shot, const QString& assets) {
  // A tank held by a wall still turns; turned a quarter, about half of its
  // picture facing up still matches.
  const double red = TankShows(shot, Load(assets + "/red_tank_up.png"), kRedStart);
  const double blue = TankShows(shot, Load(assets + "/blue_tank_up.png"), kBlueStart);
  Report(red < 0.8, "the red tank drove or turned: " + Percent(red) + " of it still as it started");
  Report(blue < 0.8, "the blue tank drove or turned: " + Percent(blue) + " of it still as it started");
  return failures == 0 ? 0 : 1;
}

QImage Grab(WId window) {
  return QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(
      QImage::Format_RGB32);
}

int Ticks(WId window, double seconds) {
  QElapsedTimer clock;
  clock.start();
  QImage last = Grab(window);
  std::vector<double> jumps;
  double lastChange = -1;
  while (clock.elapsed() < seconds * 1000) {
    const QImage now = Grab(window);
    if (now != last) {
      const double at = clock.nsecsElapsed() / 1e9;
      // A pickup after a jump changes the panel a tick later: one jump.
      if (lastChange < 0 || at - lastChange > 0.2) jumps.push_back(at);
      lastChange = at;
      last = now;
    }
    QThread::msleep(1);
  }
  if (jumps.size() < 3) {
    std::printf("FAIL: only %zu bonus jumps in %.1f s: the tick is not running\n", jumps.size(), seconds);
    return 1;
  }
  const double span = jumps.back() - jumps.front();
  const double rate = kTicksBetweenBonusJumps * double(jumps.size() - 1) / span;
  std::printf("ticks per second: %.1f (%zu bonus jumps over %.2f s)\n", rate, jumps.size(), span);
  return 0;
}

// One tank's look in its four directions: the places of the pixels of its
// own colour (its wheels' red or blue), which no other picture shares in
// that pattern.
class TankFinder {
 public:
  TankFinder(const QString& assets, const QString& prefix, QRgb colour)
      : colour_(colour & 0xffffff) {
    for (const char* direction : {"left", "up", "right", "down"}) {
      const QImage picture = Load(assets + "/" + prefix + "_" + direction + ".png");
      std::vector<QPoint> own;
      for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
          const QRgb pixel = picture.pixel(x, y);
          if (qAlpha(pixel) == 255 && (pixel & 0xffffff) == colour_) own.push_back({x, y});
        }
      }
      looks_.push_back(std::move(own));
    }
  }

  // The tank's top-left corner in the arena, if it shows (not while it explodes).
  std::optional<QPoint> Find(const QImage& shot) const {
    std::optional<QPoint> best;
    double bestShare = 0.9;  // a bonus may cover a little of it
    for (const std::vector<QPoint>& look : looks_) {
      const QPoint first = look.front();
      for (int y = 0; y <= kPanelTop - kTankSize; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y + first.y()));
        for (int x = 0; x <= kClientWidth - kTankSize; ++x) {
          if ((row[x + first.x()] & 0xffffff) != colour_) continue;
          int equal = 0;
          for (const QPoint& p : look) {
            if ((shot.pixel(x + p.x(), y + p.y()) & 0xffffff) == colour_) ++equal;
          }
          const double share = double(equal) / double(look.size());
          if (share >= bestShare) {
            bestShare = share;
            best = QPoint(x, y);
          }
        }
      }
    }
    return best;
  }

 private:
  QRgb colour_;
  std::vector<std::vector<QPoint>> looks_;
};

// The panel's values, row by row (score, lives, health): where each
// player's label stands, and room for its longest text.
struct ValueRow {
  const char* name;
  QPoint blue, red;
};
constexpr ValueRow kValueRows[] = {
    {"score", {174, 12}, {669, 15}}, {"lives", {174, 27}, {687, 30}}, {"health", {174, 45}, {687, 48}}};
constexpr QSize kValueSize{54, 15};

constexpr QRect kPanel{0, kPanelTop, kPanelWidth, kClientHeight - kPanelTop};
constexpr const ValueRow& kLives = kValueRows[1];

QImage Value(const QImage& panel, QPoint at) {
  return panel.copy(QRect(at, kValueSize)).convertToFormat(QImage::Format_RGB32);
}

constexpr QRgb kBrick = 0xfe6c3e;  // (254, 108, 62)

// Brick pixels in the bottom row, where walls would stop the tanks and the shots.
int BricksInBottomRow(const QImage& shot) {
  int bricks = 0;
  for (int y = kBottomRow; y < kBottomRow + kTankSize; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = 0; x < kClientWidth; ++x) {
      if ((row[x] & 0xffffff) == kBrick) ++bricks;
    }
  }
  return bricks;
}

// A tank's place over time, to tell one that a wall holds: above the row,
// or hidden under the wall (walls lie above tanks) longer than an
// explosion lasts.
struct Track {
  std::optional<QPoint> at;
  qint64 sinceMs = 0;
  qint64 seenMs = 0;
  void See(std::optional<QPoint> now, qint64 ms) {
    if (now != at) sinceMs = ms;
    if (now) seenMs = ms;
    at = now;
  }
  bool HeldByAWall(qint64 ms) const {
    return (at && at->y() < kBottomRow && ms - sinceMs > 500) || ms - seenMs > 1000;
  }
  bool InTheRow() const { return at && at->y() == kBottomRow; }
};

// Plays until the game-over window appears: the blue tank parks on the
// bottom row; the red one drives along it with Ctrl held down from the
// first moment, pressed once, so that every shot after the first comes
// from the key's automatic repeats. It drives at the blue tank, which it
// hits while closing in, and away again before they touch (a tank that
// touches the other misses it). F2 moves the walls off the row, and off a
// tank that a wall holds above it.
int Play(WId window, const QString& assets, const QString& folder) {
  Desktop desktop;
  if (!desktop.ok()) {
    std::printf("FAIL: no X display for the keys\n");
    return 1;
  }
  const TankFinder red(assets, "red_tank", qRgb(255, 0, 0));
  const TankFinder blue(assets, "blue_tank", qRgb(0, 0, 255));
  QDir().mkpath(folder);

  enum class Heading { Left, Right, Down };
  Heading heading = Heading::Down;
  auto drive = [&](Heading to) {
    desktop.Tap(to == Heading::Left ? "Left" : to == Heading::Right ? "Right" : "Down");
    heading = to;
  };
  desktop.Tap("s");
  drive(Heading::Down);
  desktop.Down("Control_L");

  constexpr qint64 kLongestMs = 60'000;
  QElapsedTimer clock;
  clock.start();
  qint64 lastF2 = -1000, lastSaved = -10'000;
  int walls = 0, turns = 0, frames = 0, kills = 0;
  Track redTrack, blueTrack;
  QImage shot, lives;
  bool over = false;
  while (clock.elapsed() < kLongestMs) {
    const std::vector<unsigned long> managed = desktop.ManagedWindows();
    // The game-over window: the program's one other window.
    over = std::any_of(managed.begin(), managed.end(),
                       [window](unsigned long other) { return other != window; });
    if (over) break;
    shot = Grab(window);
    ++frames;
    const qint64 now = clock.elapsed();
    // Each kill, or a life bonus, changes the blue player's lives.
    if (const QImage nowLives = Value(shot.copy(kPanel), kLives.blue); nowLives != lives) {
      if (!lives.isNull()) ++kills;
      lives = nowLives;
    }
    if (now - lastSaved >= 5000) {
      shot.save(QStringLiteral("%1/play-%2.png").arg(folder).arg(now / 1000, 3, 10, QLatin1Char('0')));
      lastSaved = now;
    }
    redTrack.See(red.Find(shot), now);
    blueTrack.See(blue.Find(shot), now);

    const bool wallsInTheWay =
        BricksInBottomRow(shot) > 0 || redTrack.HeldByAWall(now) || blueTrack.HeldByAWall(now);
    if (wallsInTheWay && now - lastF2 >= 150) {
      desktop.Tap("F2");
      lastF2 = now;
      ++walls;
    }
    if (redTrack.at && redTrack.at->y() < kBottomRow && heading != Heading::Down) {
      // Pushed out of the row by the other tank coming back next to it.
      drive(Heading::Down);
      ++turns;
    } else if (redTrack.InTheRow()) {
      const int x = redTrack.at->x();
      const bool target = blueTrack.InTheRow();
      const int gap = target ? std::abs(blueTrack.at->x() - x) : 0;
      const Heading toward = target && blueTrack.at->x() > x ? Heading::Right : Heading::Left;
      const Heading away = toward == Heading::Left ? Heading::Right : Heading::Left;
      const bool atEdge =
          (heading == Heading::Left && x <= 0) || (heading == Heading::Right && x >= kRightmost);
      std::optional<Heading> next;
      if (heading == Heading::Down) {
        next = target ? toward : (x < kRightmost / 2 ? Heading::Right : Heading::Left);
      } else if (target && heading == toward && gap < 80) {
        next = away;
      } else if (target && heading != toward && (gap > 450 || atEdge)) {
        next = toward;
      } else if (!target && atEdge) {
        next = heading == Heading::Left ? Heading::Right : Heading::Left;
      }
      if (next && *next != heading) {
        drive(*next);
        ++turns;
      }
    }
    QThread::msleep(2);
  }
  desktop.Up("Control_L");
  const double seconds = clock.elapsed() / 1000.0;
  if (!over) {
    if (!shot.isNull()) shot.save(folder + "/play-last.png");
    std::printf("FAIL: no end of the match after %.0f s of one press of Ctrl, held: the blue "
                "player's lives changed %d times (%d frames, %d turns, F2 %d times); screenshots in %s\n",
                seconds, kills, frames, turns, walls, qPrintable(folder));
    return 1;
  }
  std::printf("ok  : one press of Ctrl, held, kept firing to the end of the match in %.1f s: the "
              "blue player's lives changed %d times (%d turns, F2 %d times)\n",
              seconds, kills, turns, walls);
  return 0;
}

// Presses Enter (at the X server: it goes to the active window), then
// waits for the panel to show the values of a new match: the same for both
// players, and those of the start. They show for one tick at least, from
// the restart's first tick until a bonus taken then shows. One taken in the
// first ticks after start-up may have changed one player's values in
// `start`; such a row counts by the first rule alone. On failure leaves
// the last look at the panel in `last`.
int Enter(WId window, const QImage& start, double seconds, const QString& last) {
  Desktop desktop;
  if (!desktop.ok()) return 1;
  const QImage startPanel = start.copy(kPanel);
  bool startKnown[std::size(kValueRows)];
  for (std::size_t r = 0; r < std::size(kValueRows); ++r) {
    startKnown[r] = Value(startPanel, kValueRows[r].blue) == Value(startPanel, kValueRows[r].red);
    if (!startKnown[r]) {
      std::printf("note: the players' %s differed at start (a bonus taken at once)\n", kValueRows[r].name);
    }
  }
  desktop.Tap("Return");
  QElapsedTimer clock;
  clock.start();
  QImage panel;
  std::string wrong;
  while (clock.elapsed() < seconds * 1000) {
    // Only the panel: a small grab, so that no tick goes by unseen.
    panel = QGuiApplication::primaryScreen()
                ->grabWindow(window, kPanel.x(), kPanel.y(), kPanel.width(), kPanel.height())
                .toImage();
    wrong.clear();
    for (std::size_t r = 0; r < std::size(kValueRows); ++r) {
      const QImage blue = Value(panel, kValueRows[r].blue);
      if (blue != Value(panel, kValueRows[r].red)) {
        wrong += std::string(" the players' ") + kValueRows[r].name + " differ;";
      } else if (startKnown[r] && blue != Value(startPanel, kValueRows[r].blue)) {
        wrong += std::string(" ") + kValueRows[r].name + " not as at start;";
      }
    }
    if (wrong.empty()) return 0;
    QThread::usleep(500);
  }
  panel.save(last);
  std::printf("the panel after %.0f s:%s it is in %s\n", seconds, wrong.c_str(), qPrintable(last));
  return 1;
}

int Usage() {
  std::fprintf(stderr,
               "usage: desktop_probe grab WINDOW OUT.png | check-start SHOT ASSETS |"
               " check-moved SHOT ASSETS | ticks WINDOW SECONDS | close WINDOW | destroy WINDOW |"
               " play WINDOW ASSETS DIR | enter WINDOW START SECONDS LAST\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  const WId window = std::strtoul(argv[2], nullptr, 0);
  if (command == "close") return SendDeleteWindow(window) ? 0 : 1;
  if (command == "destroy") return DestroyWindow(window) ? 0 : 1;

  if (argc < 4) return Usage();
  if (command == "check-start") return CheckStart(Load(argv[2]), argv[3]);
  if (command == "check-moved") return CheckMoved(Load(argv[2]), argv[3]);

  QGuiApplication app(argc, argv);
  if (command == "grab") return Grab(window).save(argv[3]) ? 0 : 1;
  if (command == "ticks") return Ticks(window, std::atof(argv[3]));
  if (command == "play" && argc == 5) return Play(window, argv[3], argv[4]);
  if (command == "enter" && argc == 6) return Enter(window, Load(argv[3]), std::atof(argv[4]), argv[5]);
  return Usage();
}
