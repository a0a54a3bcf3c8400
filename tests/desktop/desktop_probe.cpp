// SPDX-License-Identifier: MIT
// Looks at the running game from outside, as an X client of its own:
//   desktop_probe grab WINDOW OUT.png        saves what the window shows
//   desktop_probe check-start SHOT.png ASSETS checks a screenshot before any key
//   desktop_probe check-moved SHOT.png ASSETS checks that both tanks drove or turned
//   desktop_probe ticks WINDOW SECONDS       tick rate, from the bonuses' jumps every 101 ticks
//   desktop_probe close WINDOW               asks the window to close, as a window manager does
// Exit status 0 when every check holds.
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
#include <vector>

#include "tests/desktop/close_window.h"

namespace {

constexpr int kClientWidth = 792;
constexpr int kClientHeight = 573;
constexpr int kPanelTop = 507;
constexpr int kPanelWidth = 790;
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

int Usage() {
  std::fprintf(stderr,
               "usage: desktop_probe grab WINDOW OUT.png | check-start SHOT ASSETS |"
               " check-moved SHOT ASSETS | ticks WINDOW SECONDS | close WINDOW\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  const WId window = std::strtoul(argv[2], nullptr, 0);
  if (command == "close") return SendDeleteWindow(window) ? 0 : 1;

  if (argc != 4) return Usage();
  if (command == "check-start") return CheckStart(Load(argv[2]), argv[3]);
  if (command == "check-moved") return CheckMoved(Load(argv[2]), argv[3]);

  QGuiApplication app(argc, argv);
  if (command == "grab") return Grab(window).save(argv[3]) ? 0 : 1;
  if (command == "ticks") return Ticks(window, std::atof(argv[3]));
  return Usage();
}
