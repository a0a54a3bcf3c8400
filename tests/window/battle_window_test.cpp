// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QPaintEvent>
#include <QTest>
#include <optional>

#include "battle_fixture.h"
#include "picture_store.h"

namespace {

QImage Picture(const Battle& battle, assets::PictureId id) {
  return battle.window->pictures().Pixmap(id).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Grab(Battle& battle) {
  return battle.window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A point of `within` (window pixels) where both pictures are opaque and
// differ, the upper one drawn at `upperAt`, the lower one at `lowerAt`: there
// the window must show the upper picture's pixel.
std::optional<QPoint> Telling(const QImage& upper, QPoint upperAt, const QImage& lower,
                              QPoint lowerAt, QRect within) {
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      const QPoint p(x, y);
      const QRgb top = upper.pixel(p - upperAt);
      const QRgb below = lower.pixel(p - lowerAt);
      if (qAlpha(top) == 255 && qAlpha(below) == 255 && top != below) return p;
    }
  }
  return std::nullopt;
}

QString Text(Battle& battle, const char* label) {
  return battle.window->findChild<QLabel*>(QString::fromLatin1(label))->text();
}

// Collects the regions the window is asked to paint.
class PaintSpy : public QObject {
 public:
  QRegion painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

}  // namespace

class BattleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPictureLoadsAtItsSize() {
    const PictureStore pictures;
    QVERIFY2(pictures.Faults().isEmpty(), qPrintable(pictures.Faults().join('\n')));
    for (const assets::PictureFile& entry : assets::kPictureFiles) {
      QCOMPARE(pictures.Pixmap(entry.picture.id).size(),
               QSize(entry.picture.width, entry.picture.height));
    }
  }

  void windowTakesEveryKey() {
    Battle battle;
    BattleWindow& window = *battle.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Brontel"));
    QCOMPARE(window.minimumSize(), QSize(792, 573));
    QCOMPARE(window.maximumSize(), QSize(792, 573));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.focusPolicy(), Qt::StrongFocus);
    for (const QWidget* child : window.findChildren<QWidget*>()) {
      QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }
  }

  void panelShowsDesignTextsUntilTheFirstTick() {
    Battle battle;
    const auto* panel = battle.window->findChild<QWidget*>(QStringLiteral("Frame1"));
    QCOMPARE(panel->geometry(), QRect(0, 507, 790, 67));
    const QStringList halves[] = {{"Label2", "Label4", "Label6"}, {"Label11", "Label9", "Label7"}};
    for (const QStringList& half : halves) {
      QCOMPARE(Text(battle, qPrintable(half[0])), QStringLiteral("0"));
      QCOMPARE(Text(battle, qPrintable(half[1])), QStringLiteral("3"));
      QCOMPARE(Text(battle, qPrintable(half[2])), QStringLiteral("0"));
    }
    // The real timer brings the first tick.
    battle.window->show();
    for (const QStringList& half : halves) {
      QTRY_COMPARE(Text(battle, qPrintable(half[1])), QStringLiteral("5"));
      QCOMPARE(Text(battle, qPrintable(half[0])), QStringLiteral("0"));
      QCOMPARE(Text(battle, qPrintable(half[2])), QStringLiteral("100"));
    }
  }

  void panelLabelsFitTheirTexts() {
    Battle battle;
    battle.tank(1).Score = 1234567;
    battle.game.Tick();
    battle.window->Sync();
    const auto* score = battle.window->findChild<QLabel*>(QStringLiteral("Label2"));
    QCOMPARE(score->pos(), QPoint(174, 12));
    for (const QLabel* label : battle.window->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;  // an emblem
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->objectName()));
    }
  }

  void arenaLayersAndShotLine() {
    Battle battle;
    Form1& form = battle.form();
    for (int i = 1; i < 5; ++i) Place(form.WallImage[static_cast<std::size_t>(i)], 400, 100.0f * i);
    Place(form.WallImage[0], 100, 60);
    Place(form.Image1[0], 120, 64);      // on the wall
    Place(form.Image1[1], 140, 64);      // over tank 0
    Place(form.BonusImage[0], 164, 64);  // over tank 1
    Place(form.BonusImage[2], 120, 10);  // across tank 0's line of fire
    Place(form.BonusImage[3], 300, 490);  // reaching under the panel
    Place(form.BonusImage[1], 780, 520);  // across the grass strip right of the panel
    Place(form.BonusImage[4], 600, 20);
    battle.tank(0).Direction = 2;
    battle.tank(0).ReloadTicks = 10;
    battle.window->show();
    QTest::keyClick(battle.window.get(), Qt::Key_Control);
    const QImage shot = Grab(battle);

    const QImage grass = Picture(battle, assets::kGrass);
    const QImage wall = Picture(battle, assets::kWallLong);
    const QImage red = Picture(battle, assets::kRedTankUp);
    const QImage blue = Picture(battle, assets::kBlueTankUp);
    const QImage target = Picture(battle, assets::kBonusPowerShot);
    struct Pair {
      const char* what;
      const QImage& upper;
      QPoint upperAt;
      const QImage& lower;
      QPoint lowerAt;
      QRect within;
    };
    const Pair pairs[] = {
        {"tank over wall", red, {120, 64}, wall, {100, 60}, QRect(120, 64, 20, 32)},
        {"tank 1 over tank 0", blue, {140, 64}, red, {120, 64}, QRect(140, 64, 12, 32)},
        {"bonus over tank", target, {164, 64}, blue, {140, 64}, QRect(164, 64, 8, 32)},
    };
    for (const Pair& pair : pairs) {
      const auto p = Telling(pair.upper, pair.upperAt, pair.lower, pair.lowerAt, pair.within);
      QVERIFY2(p, pair.what);
      QVERIFY2(shot.pixel(*p) == pair.upper.pixel(*p - pair.upperAt), pair.what);
    }

    // The panel covers the arena from y = 507, but for the two columns right of it.
    const QColor panel = battle.window->findChild<QWidget*>(QStringLiteral("Frame1"))
                             ->palette().color(QPalette::Window);
    QCOMPARE(shot.pixelColor(316, 515), panel);
    const QImage triangle = Picture(battle, assets::kBonus1000);
    const auto above = Telling(triangle, {300, 490}, grass, {0, 0}, QRect(300, 490, 32, 17));
    QVERIFY(above);
    QCOMPARE(shot.pixel(*above), triangle.pixel(*above - QPoint(300, 490)));
    for (int x : {790, 791}) {
      QCOMPARE(shot.pixel(x, 570), grass.pixel(x, 570));
    }
    const QImage disc = Picture(battle, assets::kBonusHealth);
    const auto onStrip = Telling(disc, {780, 520}, grass, {0, 0}, QRect(790, 520, 2, 32));
    QVERIFY(onStrip);
    QCOMPARE(shot.pixel(*onStrip), disc.pixel(*onStrip - QPoint(780, 520)));

    // The shot goes up from the middle of tank 0's top edge, x = 136, under
    // the wall and the bonus in its way.
    QCOMPARE(shot.pixelColor(136, 50), QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(136, 5), QColor(255, 0, 0));
    QCOMPARE(shot.pixel(136, 61), wall.pixel(36, 1));
    const QImage life = Picture(battle, assets::kBonusLife);
    for (int y = 10; y < 42; ++y) {
      const QRgb bonus = life.pixel(16, y - 10);
      if (qAlpha(bonus) == 255) QCOMPARE(shot.pixel(136, y), bonus);
    }

    battle.game.Tick();
    battle.window->Sync();
    const QImage next = Grab(battle);
    QCOMPARE(next.pixel(136, 50), grass.pixel(136, 50));
    QCOMPARE(next.pixel(136, 5), grass.pixel(136, 5));
  }

  void repaintsOnlyWhatChanged_data() {
    QTest::addColumn<bool>("fire");
    QTest::addColumn<int>("direction");  // tank 0's
    QTest::addColumn<QPoint>("target");  // tank 1's place
    QTest::addColumn<QRegion>("expected");
    // Tank 0 is 32 x 32 at (100, 300). Its old place needs the grass back,
    // its new place the tank.
    QTest::newRow("a tank moves 10 px right")
        << false << 2 << QPoint(100, 200)
        << (QRegion(100, 300, 32, 32) + QRegion(110, 300, 32, 32));
    // A shot line needs the pixels it covers and one more on every side.
    // Up from (116, 300) to tank 1's bottom edge at y = 232.
    QTest::newRow("a shot up hits") << true << 2 << QPoint(100, 200) << QRegion(115, 231, 3, 71);
    // Down from (116, 332) to tank 1's top edge at y = 400.
    QTest::newRow("a shot down hits") << true << 4 << QPoint(100, 400) << QRegion(115, 331, 3, 71);
    // Nothing in line: 10000 px down, cut off where the status panel, which
    // paints itself, begins at y = 507.
    QTest::newRow("a shot down runs off the arena")
        << true << 4 << QPoint(300, 400) << QRegion(115, 331, 3, 176);
  }

  void repaintsOnlyWhatChanged() {
    QFETCH(bool, fire);
    QFETCH(int, direction);
    QFETCH(QPoint, target);
    QFETCH(QRegion, expected);
    Battle battle;
    LineUpForAHit(battle);
    battle.tank(0).Direction = static_cast<std::int16_t>(direction);
    Place(battle.form().Image1[1], float(target.x()), float(target.y()));
    battle.form().Timer1.Interval = 0;  // no ticks of our own in between
    BattleWindow& window = *battle.window;
    window.Sync();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    PaintSpy spy;
    window.installEventFilter(&spy);

    if (fire) {
      QTest::keyClick(&window, Qt::Key_Control);
    } else {
      battle.form().Image1[0].Left += 10;
      window.Sync();
    }
    QTRY_VERIFY(!spy.painted.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(spy.painted, expected);
  }
};

QTEST_MAIN(BattleWindowTest)
#include "battle_window_test.moc"
