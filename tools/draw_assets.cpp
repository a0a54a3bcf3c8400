// SPDX-License-Identifier: MIT
// Draws every picture of the game into a folder:  draw_assets <folder>
// The output is the same on every run (fixed seeds, no clock), so the PNGs in
// assets/ can be regenerated and diffed.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/picture_catalog.h"

namespace {

// Builds each catalogue picture in memory and writes it to the chosen folder as a PNG. Icons are
// 32 by 32 grids of colour numbers: shapes and letter art are painted in, rims and shading are
// worked out from the painted pixels, and the result becomes a palette image with a transparent
// entry. Walls come straight from arithmetic on the coordinates, while grass is painted as palette
// indices, layer over layer. The explosion and the grass each start their own generator from a
// fixed seed, so the pictures do not depend on the order in which they are drawn. Within those
// two, adding, dropping or reordering a random draw changes everything that follows it.
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- randomness

// Our own generator: std:: distributions differ between libraries.
class Rng {
 public:
  // The seed is the entire state, so equal seeds give equal sequences.
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  // This is the SplitMix64 step: the state advances by a fixed odd constant, and the shifts and
  // multiplications scramble a copy of it. Unsigned 64-bit arithmetic wraps by definition, so
  // overflow is harmless and gives the same bits on every platform.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53
  // and never 1.
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }  // [0,1)
  // Gives 0 to n - 1; n must be positive, since zero would divide by zero. The slight bias of the
  // remainder does not matter for the small ranges used here.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

 private:
  std::uint64_t state_;
};

// ---------------------------------------------------------------- icons

// The 16 colours an icon may use.
enum Vga : int {
  // The values double as indices into kVga and the colour table of ToImage, so their order must
  // match both. kClear is 16, one past the last real colour.
  kBlack, kMaroon, kGreen, kOlive, kNavy, kPurple, kTeal, kSilver,
  kGray, kRed, kLime, kYellow, kBlue, kFuchsia, kAqua, kWhite,
  kClear  // transparent
};

constexpr std::array<QRgb, 16> kVga{
    qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

constexpr int kIcon = 32;

struct Icon {
  // The braces alone would fill the grid with 0, which is kBlack; the constructor therefore sets
  // each pixel to kClear.
  std::array<std::array<int, kIcon>, kIcon> px{};  // [y][x], a Vga value

  Icon() {
    for (auto& row : px) row.fill(kClear);
  }
  // Neither form of at checks its range; callers that may step outside the grid test Inside first.
  int& at(int x, int y) { return px[y][x]; }
  int at(int x, int y) const { return px[y][x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < kIcon && y < kIcon; }
  // Anything outside the grid counts as transparent, which lets Outline ask about neighbours of
  // edge pixels without special cases.
  bool Opaque(int x, int y) const { return Inside(x, y) && at(x, y) != kClear; }
};

// Unknown letters give kClear, so a letter in the art that is neither listed here nor remapped
// erases the pixel under it rather than leaving it alone.
int FromLetter(char c) {
  switch (c) {
    case 'K': return kBlack;
    case 'M': return kMaroon;
    case 'G': return kGreen;
    case 'O': return kOlive;
    case 'N': return kNavy;
    case 'P': return kPurple;
    case 'T': return kTeal;
    case 'S': return kSilver;
    case 'A': return kGray;
    case 'R': return kRed;
    case 'L': return kLime;
    case 'Y': return kYellow;
    case 'B': return kBlue;
    case 'F': return kFuchsia;
    case 'C': return kAqua;
    case 'W': return kWhite;
    default: return kClear;
  }
}

// Paints letter art at (left, top); '.' and ' ' leave the icon as it is.
// `remap` turns extra letters into colours (the tank's wheels and hubs).
void Stamp(Icon& icon, int left, int top, const std::vector<std::string_view>& art,
           const std::vector<std::pair<char, int>>& remap = {}) {
  for (int j = 0; j < static_cast<int>(art.size()); ++j) {
    for (int i = 0; i < static_cast<int>(art[j].size()); ++i) {
      const char c = art[j][i];
      if (c == '.' || c == ' ') continue;
      int colour = FromLetter(c);
      // A remapped letter overrides its usual colour, and if a letter is listed twice the last
      // entry wins.
      for (const auto& [letter, value] : remap) {
        if (letter == c) colour = value;
      }
      // Art that hangs over the edge is clipped.
      if (icon.Inside(left + i, top + j)) icon.at(left + i, top + j) = colour;
    }
  }
}

// A filled shape drawn at pixel centres, so it comes out the same everywhere.
template <typename Contains>
Icon Shape(Contains contains, int colour) {
  Icon icon;
  for (int y = 0; y < kIcon; ++y) {
    for (int x = 0; x < kIcon; ++x) {
      // Pixel (0, 0) is tested at (0.5, 0.5), so a shape centred on 16 comes out symmetric over
      // pixels 0 to 31.
      if (contains(x + 0.5, y + 0.5)) icon.at(x, y) = colour;
    }
  }
  return icon;
}

// Turns the rim of every opaque area black: pixels with a transparent
// neighbour or on the picture's edge.
void Outline(Icon& icon) {
  const Icon before = icon;
  for (int y = 0; y < kIcon; ++y) {
    for (int x = 0; x < kIcon; ++x) {
      if (!before.Opaque(x, y)) continue;
      // Only the four direct neighbours count, so a pixel that touches transparency at a corner
      // alone keeps its colour.
      if (!before.Opaque(x - 1, y) || !before.Opaque(x + 1, y) || !before.Opaque(x, y - 1) ||
          !before.Opaque(x, y + 1)) {
        icon.at(x, y) = kBlack;
      }
    }
  }
}

// Recolours the inner pixels within `depth` of the shape's right-hand rim,
// for light falling from the left.
void ShadeRight(Icon& icon, int from, int to, int depth) {
  // The tests must read the unshaded picture. With depth 2 and a run at x = 10 to 15, pixels 14
  // and 15 are shaded; working in place, the change to 14 would make 15 fail the test for two lit
  // pixels on its left.
  const Icon before = icon;
  for (int y = 0; y < kIcon; ++y) {
    for (int x = 0; x < kIcon; ++x) {
      if (before.at(x, y) != from) continue;
      // Keep at least two lit pixels across a thin stroke.
      if (x < 2 || before.at(x - 1, y) != from || before.at(x - 2, y) != from) continue;
      for (int d = 1; d <= depth; ++d) {
        // Any other colour ends the run, including the black rim left by Outline, and so does the
        // edge of the icon.
        if (!before.Inside(x + d, y) || before.at(x + d, y) != from) {
          icon.at(x, y) = to;
          break;
        }
      }
    }
  }
}

// Even-odd test: counts the edges crossed by a ray running right from the point, an odd count
// meaning inside. For the triangle (16,0), (32,31), (0,31) and the point (16.5, 15.5), the left
// edge lies at x = 8 and is not crossed, the right edge at x = 24 is, so the point is inside. An
// empty polygon contains nothing.
bool InPolygon(const std::vector<std::pair<double, double>>& poly, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const auto [xi, yi] = poly[i];
    const auto [xj, yj] = poly[j];
    // The first comparison is true only if the edge's ends lie on different sides of y. That skips
    // horizontal edges, so the division never meets yj == yi, and it counts a corner shared by two
    // edges consistently.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

double Distance(double x, double y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

// Exact quarter turns clockwise: index remapping only, never resampling.
Icon Turned(Icon icon, int quarters) {
  for (int q = 0; q < quarters; ++q) {
    const Icon before = icon;
    for (int y = 0; y < kIcon; ++y) {
      // The pixel at (x, y) moves to (31 - y, x): the top middle (16, 0) lands at (31, 16), so a
      // barrel pointing up points right after one turn. Reading from the copy keeps pixels from
      // being overwritten before they have moved.
      for (int x = 0; x < kIcon; ++x) icon.at(kIcon - 1 - y, x) = before.at(x, y);
    }
  }
  return icon;
}

// ---------------------------------------------------------------- tank

// Seen from above, barrel up. 'w' wheel, 'h' hub: the only parts that carry
// the player's colour.
const std::vector<std::string_view> kTankArt{
    "...KKKKKKKKKKTTLTTTKKKKKKKKKK...",
    "..KGGGGKGGGGKTTLTTTKGGGGKGGGGK..",
    ".KGGGGGKGGGGKTTLTTTKGGGGKGGGGGK.",
    "KGGGGGGKGGGGKKTLTTKKGGGGKGGGGGGK",
    "KGKKKKGKGGGGGKTLTTKGGGGGKGKKKKGK",
    "KKwwwwKKGGGGGKTLTTKGGGGGKKwwwwKK",
    "KKwhhwKKGGGGGKTLTTKGGGGGKKwhhwKK",
    "KKwhhwKKGGGGGKTLTTKGGGGGKKwhhwKK",
    "KKwwwwKKGGGGGKTLTTKGGGGGKKwwwwKK",
    "KGKKKKGKGGGGGKTLTTKGGGGGKGKKKKGK",
    "KGGGGGGKGGGGGKTLTTKGGGGGKGGGGGGK",
    "KGGGGGGKGGGGGKTLTTKGGGGGKGGGGGGK",
    "KGGGGGGKGGGKKKTLTTKKKGGGKGGGGGGK",
    "KGKKKKGKGGKGGGGGGGGGGKGGKGKKKKGK",
    "KKwwwwKKGGKLLGGGGGGYGKGGKKwwwwKK",
    "KKwhhwKKGKGLLGGGGGGGGGKGKKwhhwKK",
    "KKwhhwKKGKGGGGGGGGGGGGKGKKwhhwKK",
    "KKwwwwKKGKGGGGGGGGGGGGKGKKwwwwKK",
    "KGKKKKGKGKGGGGGGGGGGGGKGKGKKKKGK",
    "KGGGGGGKGKGGGGGGGGGGGGKGKGGGGGGK",
    "KGGGGGGKGKGGGGGGGGGGGGKGKGGGGGGK",
    "KGGGGGGKGGKGYGGGGGGGGKGGKGGGGGGK",
    "KGKKKKGKGGKGGGGGGGGGGKGGKGKKKKGK",
    "KKwwwwKKGGGKKGGGGGGKKGGGKKwwwwKK",
    "KKwhhwKKGGGGGKKKKKKGGGGGKKwhhwKK",
    "KKwhhwKKGGGGGGGGGGGGGGGGKKwhhwKK",
    "KKwwwwKKGGGKKKKKKKKKKGGGKKwwwwKK",
    "KGKKKKGKGGGGGGGGGGGGGGGGKGKKKKGK",
    "KGGGGGGKGGGKKKKKKKKKKGGGKGGGGGGK",
    ".KGGGGGKGGGGGGGGGGGGGGGGKGGGGGK.",
    "..KGGGGKGGGGGGGGGGGGGGGGKGGGGK..",
    "...KKKKKKKKKKKKKKKKKKKKKKKKKK...",
};

// The two colours go only to the 'w' and 'h' letters; the hull is the same for both players.
Icon Tank(int wheel, int hub) {
  Icon icon;
  Stamp(icon, 0, 0, kTankArt, {{'w', wheel}, {'h', hub}});
  return icon;
}

// ---------------------------------------------------------------- explosion

Icon Explosion() {
  Rng rng(0xB00Bu);
  // Ragged rim: a few waves round the centre plus per-pixel jitter.
  std::array<double, 4> phase{};
  // The first three phases shift the waves of the rim, the fourth turns the spiral in the centre.
  for (double& p : phase) p = rng.Range(0, 2 * kPi);
  Icon icon;
  const double c = kIcon / 2.0;
  for (int y = 0; y < kIcon; ++y) {
    for (int x = 0; x < kIcon; ++x) {
      const double dx = x + 0.5 - c;
      const double dy = y + 0.5 - c;
      const double d = std::hypot(dx, dy);
      const double a = std::atan2(dy, dx);
      // The rim lies between 10.2 and 20.8 pixels from the centre: 15.5 give or take 1.8 + 1.2 +
      // 0.8 + 1.5. Whole multiples of the angle make the waves meet where atan2 jumps from pi to
      // -pi. The jitter is drawn for every pixel, even one that is then skipped.
      const double rim = 15.5 + 1.8 * std::sin(5 * a + phase[0]) + 1.2 * std::sin(8 * a + phase[1]) +
                         0.8 * std::sin(13 * a + phase[2]) + rng.Range(-1.5, 1.5);
      const double r = d / rim;
      if (r >= 1.0) continue;
      // A solid heart, thinning to loose specks at the rim.
      const double keep = rng.Unit();
      // The chance to stay falls from 0.625 at r = 0.5 to 0.35 at the rim, while pixels within 5.5
      // of the centre always stay.
      if (d >= 5.5 && keep > 0.9 - 0.55 * r) continue;
      int colour;
      if (d < 5.5) {
        // Two arms winding out from the centre.
        const double swirl = std::sin(2 * (a - 0.75 * d) + phase[3]);
        colour = swirl > 0.1 ? kRed : (d < 2.0 ? kWhite : kYellow);
      } else if (r < 0.62) {
        const double u = rng.Unit();
        // The limits are cumulative: 55% yellow, 30% red, 8% white and 7% maroon.
        colour = u < 0.55 ? kYellow : (u < 0.85 ? kRed : (u < 0.93 ? kWhite : kMaroon));
      } else {
        const double u = rng.Unit();
        // Black grows from nothing at r = 0.62 to about 61% at the rim. Maroon and red take up to
        // 30% each, so yellow shrinks from 40% to nothing at about r = 0.87.
        const double black = (r - 0.62) * 1.6;
        colour = u < black ? kBlack : (u < black + 0.3 ? kMaroon : (u < black + 0.6 ? kRed : kYellow));
      }
      icon.at(x, y) = colour;
    }
  }
  return icon;
}

// ---------------------------------------------------------------- bonuses

Icon BonusPowerShot() {
  constexpr double c = kIcon / 2.0;
  Icon icon;
  for (int y = 0; y < kIcon; ++y) {
    for (int x = 0; x < kIcon; ++x) {
      const double d = Distance(x + 0.5, y + 0.5, c, c);
      int colour = kClear;
      // The limits rise from ring to ring and the first match wins, so each ring needs only its
      // outer radius. Beyond 16.2, in the corners, the icon stays transparent.
      if (d < 2.9) colour = kRed;
      else if (d < 4.1) colour = kBlack;
      else if (d < 6.9) colour = kYellow;
      else if (d < 8.1) colour = kBlack;
      else if (d < 10.9) colour = kRed;
      else if (d < 12.1) colour = kBlack;
      else if (d < 15.0) colour = kYellow;
      else if (d < 16.2) colour = kBlack;
      icon.at(x, y) = colour;
    }
  }
  return icon;
}

Icon BonusHealth() {
  constexpr double c = kIcon / 2.0;
  Icon icon = Shape([](double x, double y) { return Distance(x, y, c, c) < 15.8; }, kBlue);
  Outline(icon);
  // Shade the lower right of the disc so it reads as a button.
  for (int y = 0; y < kIcon; ++y) {
    for (int x = 0; x < kIcon; ++x) {
      const double d = Distance(x + 0.5 - 1.6, y + 0.5 - 1.6, c, c);
      if (icon.at(x, y) == kBlue && d > 13.4) icon.at(x, y) = kNavy;
    }
  }
  // A broad white cross with its shadow to the lower right.
  const auto cross = [&](int offset, int colour) {
    // Both ranges are centred on the icon, as 5 + 26 and 12 + 19 each make 31. The bars are 22
    // long and 8 wide, and a shift of 1 still stays inside the grid.
    for (int i = 5; i <= 26; ++i) {
      for (int j = 12; j <= 19; ++j) {
        icon.at(j + offset, i + offset) = colour;
        icon.at(i + offset, j + offset) = colour;
      }
    }
  };
  // The shadow goes first so that the white cross covers all of it but a one-pixel edge.
  cross(1, kNavy);
  cross(0, kWhite);
  return icon;
}

Icon BonusLife() {
  constexpr double c = kIcon / 2.0;
  Icon icon = Shape(
      [](double x, double y) {
        const double d = Distance(x, y, c, c);
        return d < 12.0 && d > 9.8;
      },
      kBlack);
  // Stamped onto the transparent middle of the ring; the dots leave it transparent, so whatever is
  // behind the icon shows through.
  Stamp(icon, 12, 10,
        {"...KK..",
         "..KKK..",
         ".KKKK..",
         "KK.KK..",
         "...KK..",
         "...KK..",
         "...KK..",
         "...KK..",
         "...KK..",
         "...KK..",
         ".KKKKKK",
         ".KKKKKK"});
  return icon;
}

Icon Bonus1000() {
  // Rows 0 and 31 stay transparent: at y = 0.5 the tip is too narrow to hold a pixel centre, and
  // 31.5 lies below the base.
  const std::vector<std::pair<double, double>> triangle{{16, 0}, {32, 31}, {0, 31}};
  Icon icon = Shape([&](double x, double y) { return InPolygon(triangle, x, y); }, kBlue);
  Outline(icon);
  // Comes after Outline, so the figure keeps the black edge drawn in its own art.
  Stamp(icon, 11, 11,
        {"....KKKK",
         "...KWWWK",
         "..KWWWK.",
         ".KWWWKKKK",
         ".KWWWWWWK",
         ".KKKWWWK.",
         "...KWWK..",
         "..KWWK...",
         "..KWK....",
         ".KWK.....",
         ".KK......"});
  return icon;
}

Icon Bonus10000() {
  const std::vector<std::pair<double, double>> bolt{{19, 0}, {32, 0}, {21, 11}, {27, 11},
                                                   {0, 32}, {12, 18}, {6, 18}};
  Icon icon = Shape([&](double x, double y) { return InPolygon(bolt, x, y); }, kYellow);
  Outline(icon);
  // Runs after Outline because the shade is measured from the black rim inwards. In the other
  // order, the outline would blacken the outermost shaded pixels and leave a thinner shadow.
  ShadeRight(icon, kYellow, kOlive, 2);
  return icon;
}

QImage ToImage(const Icon& icon) {
  QImage image(kIcon, kIcon, QImage::Format_Indexed8);
  QList<QRgb> table(kVga.begin(), kVga.end());
  // Becomes entry 16, the value of kClear, with alpha 0. Without it, transparent pixels would
  // point past the end of the table.
  table.push_back(qRgba(0, 0, 0, 0));
  image.setColorTable(table);
  for (int y = 0; y < kIcon; ++y) {
    for (int x = 0; x < kIcon; ++x) image.setPixel(x, y, static_cast<uint>(icon.at(x, y)));
  }
  return image;
}

// ---------------------------------------------------------------- walls

QImage Wall(int width, int height, bool black_bottom) {
  const QRgb brick = qRgb(254, 108, 62);
  const QRgb joint = qRgb(0, 0, 0);
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    // Courses are four rows high, one of joint and three of brick. Odd courses shift their upright
    // joints by half a brick: row 1 has them at x = 0, 7, 15, 23 and row 5 at x = 0, 3, 11, 19.
    const bool odd_course = (y / 4) % 2 == 1;
    for (int x = 0; x < width; ++x) {
      // A wall whose height is a multiple of 4 ends in a row of brick, as 31 % 4 is 3;
      // black_bottom closes it with a black row instead.
      const bool is_joint = y % 4 == 0 || x == 0 || x % 8 == (odd_course ? 3 : 7) ||
                            (black_bottom && y == height - 1);
      image.setPixel(x, y, is_joint ? joint : brick);
    }
  }
  return image;
}

// ---------------------------------------------------------------- grass

// A lawn seen from above: layers of short blades, darkest underneath, each
// blade lighter towards its tip, and a few glints of sky on the top layer.
constexpr int kGreens = 35;

// Returns kGreens shades from dark to light, then two glint colours at indices 35 and 36. Grass
// relies on that order. Each shade is interpolated between the two keys around its position t,
// which runs from 0 to 1.
QList<QRgb> GrassPalette() {
  // From the shade between the stems to sunlit tips.
  struct Key { double at, r, g, b; };
  constexpr std::array<Key, 8> keys{{{0.00, 6, 22, 4},      {0.15, 14, 44, 8},
                                     {0.30, 26, 70, 14},    {0.45, 44, 98, 22},
                                     {0.60, 70, 128, 32},   {0.75, 104, 156, 48},
                                     {0.88, 146, 186, 80},  {1.00, 196, 220, 140}}};
  QList<QRgb> table;
  for (int i = 0; i < kGreens; ++i) {
    const double t = static_cast<double>(i) / (kGreens - 1);
    // Starts at 1 so that keys[k - 1] exists, and stops at the last key. For i = 17, t is 0.5 and
    // k ends at 4, between the keys at 0.45 and 0.60; f is then a third, which gives green 98 + 10
    // = 108.
    std::size_t k = 1;
    while (k + 1 < keys.size() && keys[k].at < t) ++k;
    const double f = (t - keys[k - 1].at) / (keys[k].at - keys[k - 1].at);
    // Takes a pointer to a member so that one formula serves red, green and blue.
    const auto mix = [&](double Key::*c) { return keys[k - 1].*c + f * (keys[k].*c - keys[k - 1].*c); };
    // Neighbouring shades lean yellow or blue so the lawn is not one hue.
    const double lean = (i % 2 == 0 ? 1.0 : -1.0) * 6.0 * t;
    table.push_back(qRgb(static_cast<int>(std::lround(std::clamp(mix(&Key::r) + lean, 0.0, 255.0))),
                         static_cast<int>(std::lround(mix(&Key::g))),
                         static_cast<int>(std::lround(std::clamp(mix(&Key::b) - lean, 0.0, 255.0)))));
  }
  // The glints must follow all the greens, since Grass picks them as kGreens plus 0 or 1.
  table.push_back(qRgb(255, 255, 255));
  table.push_back(qRgb(200, 240, 240));
  return table;
}

QImage Grass(int width, int height) {
  Rng rng(0x6A55u);
  std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height);
  // Clips to the picture and clamps to the greens, so callers may run off an edge or past either
  // end of the scale, and a blade can never turn into a glint.
  const auto plot = [&](int x, int y, int index) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    px[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(std::clamp(index, 0, kGreens - 1));
  };
  // The ground is a dark speckle of shades 0 to 4, seen wherever no blade falls.
  for (auto& p : px) p = static_cast<std::uint8_t>(rng.Below(5));

  // The grain: blades in one patch tend to lie the same way.
  std::array<double, 6> wave{};
  for (double& w : wave) w = rng.Range(0, 2 * kPi);
  // Gives a direction in radians that changes slowly, the waves being roughly 230 to 700 pixels
  // long along an axis, so nearby blades lean alike.
  const auto grain = [&](double x, double y) {
    return 1.1 * std::sin(x * 0.009 + wave[0]) + 0.9 * std::sin(y * 0.012 + wave[1]) +
           0.6 * std::sin((x + y) * 0.021 + wave[2]) + 0.5 * std::sin((x - y) * 0.027 + wave[3]);
  };

  constexpr int kLayers = 7;
  for (int layer = 0; layer < kLayers; ++layer) {
    // Each layer starts four shades lighter, from 3 at the bottom to 27 at the top. Later layers
    // paint over earlier ones, so the loop must run upwards.
    const int base = 3 + layer * 4;
    // One blade for every 22 pixels, but only one for every 40 on the top layer, so the layers
    // below stay visible.
    const int blades = width * height / (layer == kLayers - 1 ? 40 : 22);
    for (int n = 0; n < blades; ++n) {
      // Roots may lie up to 12 pixels outside the picture, so blades also grow in across its edges
      // and the border does not look thinner.
      double x = rng.Range(-12, width + 12);
      double y = rng.Range(-12, height + 12);
      double angle = grain(x, y) + rng.Range(-1.3, 1.3);
      const double bend = rng.Range(-0.08, 0.08);
      const int length = 4 + rng.Below(6 + layer);
      const int root = base + rng.Below(5) - 2;
      const int tip = root + 2 + rng.Below(5);
      for (int step = 0; step < length; ++step) {
        const int ix = static_cast<int>(std::lround(x));
        const int iy = static_cast<int>(std::lround(y));
        // Whole-number steps from root towards tip: root 10, tip 14 and length 8 give 10, 10, 11,
        // 11, 12, 12, 13, 13. The tip's own shade is never quite reached.
        const int shade = root + (tip - root) * step / length;
        if (layer > 0) plot(ix + 1, iy + 1, shade - 8);  // its shadow on the layer below
        plot(ix, iy, shade);
        // Thickens the lower third of the blade on the three bottom layers; the upper layers stay
        // one pixel wide.
        if (step < length / 3 && layer < 3) plot(ix + 1, iy, shade - 1);
        x += std::cos(angle);
        y += std::sin(angle);
        angle += bend;
      }
    }
  }
  // Dew and sky caught on a few tips.
  for (int n = 0; n < width * height / 3000; ++n) {
    const int x = rng.Below(width);
    const int y = rng.Below(height);
    const auto index = static_cast<std::uint8_t>(kGreens + rng.Below(2));
    // Written directly, because plot would clamp a glint down to the lightest green.
    px[static_cast<std::size_t>(y) * width + x] = index;
    // One glint in three is two pixels wide; the width test keeps the second pixel from wrapping
    // into the next row.
    if (rng.Below(3) == 0 && x + 1 < width) px[static_cast<std::size_t>(y) * width + x + 1] = index;
  }

  QImage image(width, height, QImage::Format_Indexed8);
  image.setColorTable(GrassPalette());
  for (int y = 0; y < height; ++y) {
    // Copies row by row because QImage pads its rows to a multiple of four bytes, so they need not
    // follow one another as tightly as those in px.
    std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(y) * width, width, image.scanLine(y));
  }
  return image;
}

// ---------------------------------------------------------------- main

QImage Draw(assets::PictureId id, int width, int height) {
  using namespace assets;
  // Only the grass and the walls use the requested size; icons are always 32 by 32, and main
  // compares the result with the catalogue. An id without a case gives a null image, which main
  // reports as a failure.
  switch (id) {
    case kGrass: return Grass(width, height);
    case kRedTankUp: return ToImage(Tank(kRed, kYellow));
    case kRedTankRight: return ToImage(Turned(Tank(kRed, kYellow), 1));
    case kRedTankDown: return ToImage(Turned(Tank(kRed, kYellow), 2));
    case kRedTankLeft: return ToImage(Turned(Tank(kRed, kYellow), 3));
    case kBlueTankUp: return ToImage(Tank(kBlue, kAqua));
    case kBlueTankRight: return ToImage(Turned(Tank(kBlue, kAqua), 1));
    case kBlueTankDown: return ToImage(Turned(Tank(kBlue, kAqua), 2));
    case kBlueTankLeft: return ToImage(Turned(Tank(kBlue, kAqua), 3));
    case kExplosion: return ToImage(Explosion());
    case kBonusPowerShot: return ToImage(BonusPowerShot());
    case kBonusHealth: return ToImage(BonusHealth());
    case kBonusLife: return ToImage(BonusLife());
    case kBonus1000: return ToImage(Bonus1000());
    case kBonus10000: return ToImage(Bonus10000());
    case kWallLong:
    case kWallBlock: return Wall(width, height, false);
    case kWallTall: return Wall(width, height, true);
    default: return {};
  }
}

}  // namespace

// Returns 2 for wrong usage and 1 when the folder or a picture fails. It stops at the first
// failure and leaves the pictures already written in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // mkpath also creates missing parent folders.
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  for (const assets::PictureFile& entry : assets::kPictureFiles) {
    const auto id = static_cast<assets::PictureId>(entry.picture.id);
    const QImage image = Draw(id, entry.picture.width, entry.picture.height);
    const QString path = folder.filePath(QString::fromLatin1(entry.file));
    // The size is compared before saving, so a picture that disagrees with the catalogue is never
    // written. PNG is lossless, so the 9 affects the file's size and not its pixels.
    if (image.width() != entry.picture.width || image.height() != entry.picture.height ||
        !image.save(path, "PNG", 9)) {
      std::fprintf(stderr, "cannot draw %s\n", entry.file);
      return 1;
    }
  }
  return 0;
}
