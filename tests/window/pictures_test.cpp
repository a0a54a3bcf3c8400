// SPDX-License-Identifier: MIT
// The pictures as the program loads them from its resources.
#include <QImage>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "assets/picture_catalog.h"

namespace {

// Keeps the stored format, so callers can ask about the alpha channel. A file that is missing or
// cannot be read gives a null image.
QImage LoadAsStored(const char* file) {
  return QImage(QStringLiteral(":/assets/") + QLatin1String(file));
}

// Looks the id up in the catalogue and gives a null image when no entry has it.
QImage LoadAsStored(int id) {
  for (const assets::PictureFile& entry : assets::kPictureFiles) {
    if (entry.picture.id == id) return LoadAsStored(entry.file);
  }
  return {};
}

// Takes a file name or a picture id, and overload resolution picks the matching LoadAsStored. One
// common format makes pixels of different files comparable, but it always has an alpha channel, so
// checks on the stored format must not use it.
template <typename Name>
QImage Load(Name name) {
  return LoadAsStored(name).convertToFormat(QImage::Format_ARGB32);
}

// Every id not listed here is treated as an icon by iconsUseVgaColoursAndAHardMask, so a new
// picture that is not an icon has to be added.
bool IsBitmap(int id) {
  return id == assets::kGrass || id == assets::kWallLong || id == assets::kWallBlock ||
         id == assets::kWallTall;
}

// Transparent pixels compare equal whatever colour they keep.
QRgb Seen(QRgb pixel) { return qAlpha(pixel) == 0 ? 0 : pixel; }

// (x, y) of the result comes from `source(x, y)` of the original.
QImage Remap(const QImage& image, const std::function<QPoint(int, int)>& source) {
  // The result keeps the size of the input, so a quarter turn works only for a square image.
  // `source` must stay inside the image.
  QImage out(image.size(), image.format());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) out.setPixel(x, y, image.pixel(source(x, y)));
  }
  return out;
}

bool SamePixels(const QImage& a, const QImage& b) {
  // Comparing sizes first also keeps the loops from reading outside `b`.
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (Seen(a.pixel(x, y)) != Seen(b.pixel(x, y))) return false;
    }
  }
  return true;
}

// qRgb sets alpha to 255, so comparing with these colours matches fully opaque pixels only.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kAqua = qRgb(0, 255, 255);

}  // namespace

// The tests need nothing but the catalogue and the resources: each one loads its pictures afresh
// and compares pixels, sizes or colour counts, sharing no state.
class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void sizesMatchCatalogue() {
    for (const assets::PictureFile& entry : assets::kPictureFiles) {
      const QImage image = Load(entry.file);
      // A null image is reported by file name first, since the size comparison alone would not say
      // which file failed.
      QVERIFY2(!image.isNull(), entry.file);
      QCOMPARE(image.size(), QSize(entry.picture.width, entry.picture.height));
    }
  }

  void iconsUseVgaColoursAndAHardMask() {
    // The sixteen standard VGA colours, all opaque, so a pixel found in the set is opaque too.
    const QSet<QRgb> vga{qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),
                         qRgb(128, 128, 0),   qRgb(0, 0, 128),     qRgb(128, 0, 128),
                         qRgb(0, 128, 128),   qRgb(192, 192, 192), qRgb(128, 128, 128),
                         qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
                         qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),
                         qRgb(255, 255, 255)};
    for (const assets::PictureFile& entry : assets::kPictureFiles) {
      if (IsBitmap(entry.picture.id)) continue;
      const QImage image = Load(entry.file);
      // Must come before the loops, which read exactly 32 by 32 pixels.
      QCOMPARE(image.size(), QSize(32, 32));
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
          const QRgb pixel = image.pixel(x, y);
          const QString where = QStringLiteral("%1 at %2,%3").arg(entry.file).arg(x).arg(y);
          // An icon's mask is one bit deep: a pixel is either shown or not, with no soft edges.
          QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255, qPrintable(where));
          // The colour kept under a transparent pixel is never seen, so it is not checked.
          QVERIFY2(qAlpha(pixel) == 0 || vga.contains(pixel), qPrintable(where));
        }
      }
    }
  }

  void tankTurnsAreExactQuarterTurns_data() {
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("turned");
    QTest::addColumn<int>("quarters");  // clockwise
    using namespace assets;
    QTest::newRow("red right") << int(kRedTankUp) << int(kRedTankRight) << 1;
    QTest::newRow("red down") << int(kRedTankUp) << int(kRedTankDown) << 2;
    QTest::newRow("red left") << int(kRedTankUp) << int(kRedTankLeft) << 3;
    QTest::newRow("blue right") << int(kBlueTankUp) << int(kBlueTankRight) << 1;
    QTest::newRow("blue down") << int(kBlueTankUp) << int(kBlueTankDown) << 2;
    QTest::newRow("blue left") << int(kBlueTankUp) << int(kBlueTankLeft) << 3;
  }
  void tankTurnsAreExactQuarterTurns() {
    QFETCH(int, up);
    QFETCH(int, turned);
    QFETCH(int, quarters);
    QImage expected = Load(up);
    for (int i = 0; i < quarters; ++i) {
      const int n = expected.width();
      // One clockwise quarter turn. With n = 32, the result at (31, 15) comes from (15, 31 - 31) =
      // (15, 0), so the middle of the top edge moves to the middle of the right edge.
      expected = Remap(expected, [n](int x, int y) { return QPoint(y, n - 1 - x); });
    }
    // SamePixels ignores the colour under transparent pixels, so the turned files may differ
    // there.
    QVERIFY(SamePixels(Load(turned), expected));
  }

  void tankUpFillsTheSquareButItsCornersAndPointsUp() {
    const QImage tank = Load(assets::kRedTankUp);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
      QCOMPARE(qAlpha(tank.pixel(corner)), 0);
    }
    // Every side's middle is hull, and only the top has the barrel's teal.
    for (const QPoint side : {QPoint(15, 0), QPoint(0, 15), QPoint(31, 15), QPoint(15, 31)}) {
      QCOMPARE(qAlpha(tank.pixel(side)), 255);
    }
    // The comparison includes alpha, so a transparent pixel that keeps this colour does not count.
    const auto teal = [&](int x, int y) { return tank.pixel(x, y) == qRgb(0, 128, 128); };
    bool top = false, other = false;
    for (int i = 0; i < 32; ++i) {
      top = top || teal(i, 0);
      // Covers the bottom, left and right edges in full. The top corners belong to the sides as
      // well, but they were checked to be transparent and cannot count as teal.
      other = other || teal(i, 31) || teal(0, i) || teal(31, i);
    }
    QVERIFY(top);
    QVERIFY(!other);
  }

  void blueTankHasOnlyItsWheelsAndHubsRecoloured() {
    const QImage red = Load(assets::kRedTankUp);
    const QImage blue = Load(assets::kBlueTankUp);
    QList<QPoint> wheels, hubs;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // Seen drops the colour of transparent pixels, so the two files may differ there without
        // being reported.
        const QRgb r = Seen(red.pixel(x, y));
        const QRgb b = Seen(blue.pixel(x, y));
        if (r == b) continue;
        // Only red to blue and yellow to aqua are allowed, and the lists keep the places for the
        // checks below. Any other difference fails at once.
        if (r == kRed && b == kBlue) wheels.push_back({x, y});
        else if (r == kYellow && b == kAqua) hubs.push_back({x, y});
        else QFAIL(qPrintable(QStringLiteral("stray difference at %1,%2").arg(x).arg(y)));
      }
    }
    // Without these two checks, identical pictures would pass, as there would be no difference to
    // examine.
    QVERIFY(!wheels.isEmpty());
    QVERIFY(!hubs.isEmpty());
    // A hub sits in its wheel; other yellow (the turret's dots) stays yellow.
    for (const QPoint hub : hubs) {
      // Some recoloured wheel pixel must lie at most 2 pixels away in both directions, that is, in
      // the 5 by 5 square around the hub pixel.
      const bool inWheel = std::any_of(wheels.begin(), wheels.end(), [&](QPoint w) {
        return std::abs(w.x() - hub.x()) <= 2 && std::abs(w.y() - hub.y()) <= 2;
      });
      QVERIFY2(inWheel, qPrintable(QStringLiteral("hub at %1,%2").arg(hub.x()).arg(hub.y())));
    }
  }

  void explosionIsAboutHalfTransparent() {
    const QImage explosion = Load(assets::kExplosion);
    int clear = 0;
    for (int y = 0; y < 32; ++y) {
      // The comparison adds 1 for each fully transparent pixel.
      for (int x = 0; x < 32; ++x) clear += qAlpha(explosion.pixel(x, y)) == 0;
    }
    // Integer division makes the bounds 358 and 665, so between 359 and 664 of the 1024 pixels
    // must be clear.
    QVERIFY2(clear > 32 * 32 * 35 / 100 && clear < 32 * 32 * 65 / 100,
             qPrintable(QString::number(clear)));
  }

  void wallsAreBricks_data() {
    QTest::addColumn<int>("wall");
    QTest::addColumn<bool>("blackBottom");
    QTest::newRow("long") << int(assets::kWallLong) << false;
    QTest::newRow("block") << int(assets::kWallBlock) << false;
    QTest::newRow("tall") << int(assets::kWallTall) << true;
  }
  void wallsAreBricks() {
    QFETCH(int, wall);
    QFETCH(bool, blackBottom);
    // Asked of the stored image, because Load converts to a format that always has an alpha
    // channel.
    QVERIFY(!LoadAsStored(wall).hasAlphaChannel());
    const QImage image = Load(wall);
    for (int y = 0; y < image.height(); ++y) {
      // Courses 1, 3, 5... (counted from 1) have their joints at x % 8 == 7.
      const int joint = (y / 4) % 2 == 0 ? 7 : 3;
      for (int x = 0; x < image.width(); ++x) {
        // Black are the top row of each 4-pixel course, the left column and the joints. In row 5
        // the course index is 1 and the joint 3, so x = 0, 3, 11, 19 and so on are black. Only the
        // tall wall also has a black last row.
        const bool black = y % 4 == 0 || x == 0 || x % 8 == joint ||
                           (blackBottom && y == image.height() - 1);
        if (image.pixel(x, y) != (black ? qRgb(0, 0, 0) : qRgb(254, 108, 62))) {
          QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
      }
    }
  }

  void grassIsAPalettedLawn() {
    const QImage raw = LoadAsStored(assets::kGrass);
    QCOMPARE(raw.size(), QSize(800, 800));
    QVERIFY(!raw.hasAlphaChannel());
    // In this format each pixel is one QRgb with its alpha byte at 255, so the lines below can be
    // read as QRgb and the set counts colours alone. The stored bytes could be palette indices.
    const QImage grass = raw.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < grass.height(); ++y) {
      // Reading whole lines avoids a pixel() call for each of the 640,000 pixels.
      const auto* line = reinterpret_cast<const QRgb*>(grass.constScanLine(y));
      for (int x = 0; x < grass.width(); ++x) colours.insert(line[x]);
    }
    // 256 is the most an 8-bit palette can hold. The check counts the colours in use and does not
    // ask for the stored format.
    QVERIFY2(colours.size() <= 256, qPrintable(QString::number(colours.size())));
    // A flat fill or a two-tone stand-in is not a lawn.
    QVERIFY2(colours.size() >= 24, qPrintable(QString::number(colours.size())));
  }

  void allPicturesDiffer() {
    for (std::size_t i = 0; i < assets::kPictureFiles.size(); ++i) {
      const QImage a = Load(assets::kPictureFiles[i].file);
      // Starting at i + 1 compares each pair once and never a picture with itself.
      for (std::size_t j = i + 1; j < assets::kPictureFiles.size(); ++j) {
        QVERIFY2(!SamePixels(a, Load(assets::kPictureFiles[j].file)),
                 qPrintable(QStringLiteral("%1 = %2")
                                .arg(assets::kPictureFiles[i].file, assets::kPictureFiles[j].file)));
      }
    }
  }
};

// QImage, unlike QPixmap, works without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
