// SPDX-License-Identifier: MIT
// Both windows on a real X display at the desktop's scale (scale.sh sets
// Xft.dpi or QT_SCALE_FACTOR and says which device pixel ratio to expect):
// they must show the 96 dpi design enlarged by that ratio, text and pictures
// alike. Everything is read back from the X server's pixels.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>

#include "arena_painter.h"
#include "battle_fixture.h"
#include "game_over_dialog.h"

namespace {

constexpr QPoint kPanelPlace{0, 507};

QImage Grab(QWidget* window) {
  return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(
      QImage::Format_RGB32);
}

QRect Scaled(const QRect& rect, int ratio) {
  return {rect.topLeft() * ratio, rect.size() * ratio};
}

// The pixels in which two pictures of the same size differ.
QRect Difference(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// The ink of a text in a font as the 96 dpi design shows it: points resolve
// at 96 dpi, pixels are window pixels.
QSize DesignInk(const QString& text, const QFont& font) {
  QImage blank(600, 120, QImage::Format_RGB32);
  blank.setDotsPerMeterX(3780);  // 96 dpi
  blank.setDotsPerMeterY(3780);
  blank.fill(Qt::white);
  QImage inked = blank;
  {
    QPainter painter(&inked);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(20, 20, 560, 80), Qt::AlignLeft | Qt::AlignTop, text);
  }
  return Difference(blank, inked).size();
}

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class ScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    battle_ = std::make_unique<Battle>();
    BattleWindow& window = *battle_->window;
    // Both windows side by side from the top left, so that neither covers
    // what is read of the other, and both lie wholly on the screen: the X
    // server has no pixels for the rest.
    window.move(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const double ratio = window.devicePixelRatio();
    const double expected = qEnvironmentVariable("EXPECTED_RATIO", QStringLiteral("1")).toDouble();
    QVERIFY2(ratio == expected, qPrintable(QStringLiteral("device pixel ratio %1, %2 expected")
                                               .arg(ratio)
                                               .arg(expected)));
    QVERIFY2(ratio == std::floor(ratio), "whole device pixel ratios only");
    ratio_ = static_cast<int>(ratio);

    // Tank 0 wins with a shot that stays on screen while the match is over.
    QTRY_COMPARE(window.findChild<QLabel*>(QStringLiteral("Label9"))->text(), QStringLiteral("5"));
    LineUpForAHit(*battle_);
    battle_->tank(1).Lives = 1;
    battle_->tank(1).Health = 50;
    QTest::keyClick(&window, Qt::Key_Control);
    dialog_ = window.gameOverDialog();
    QVERIFY(dialog_);
    dialog_->move(window.frameGeometry().topRight() + QPoint(20, 0));
    QVERIFY(QTest::qWaitForWindowExposed(dialog_));
    const QRect screen = window.screen()->geometry();
    QVERIFY(!dialog_->frameGeometry().intersects(window.frameGeometry()));
    QVERIFY(screen.contains(window.frameGeometry()) && screen.contains(dialog_->frameGeometry()));
    QCoreApplication::processEvents();
  }

  void textKeepsToItsDesignPlace_data() {
    QTest::addColumn<bool>("inPanel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");  // in the panel, or in the game-over window
    QTest::newRow("title in the panel") << true << "Label13" << QRect(264, 21, 253, 31);
    QTest::newRow("blue score caption") << true << "Label1" << QRect(75, 12, 43, 13);
    QTest::newRow("blue lives caption") << true << "Label3" << QRect(75, 27, 88, 13);
    QTest::newRow("blue health caption") << true << "Label5" << QRect(75, 42, 76, 16);
    QTest::newRow("red score caption") << true << "Label12" << QRect(588, 15, 43, 13);
    QTest::newRow("red lives caption") << true << "Label10" << QRect(588, 30, 88, 13);
    QTest::newRow("red health caption") << true << "Label8" << QRect(588, 45, 76, 16);
    QTest::newRow("game over title") << false << "Label1" << QRect(36, 6, 232, 31);
    QTest::newRow("winner heading") << false << "Label2" << QRect(12, 51, 118, 19);
    QTest::newRow("score caption") << false << "Label3" << QRect(114, 84, 85, 16);
    QTest::newRow("lead caption") << false << "Label4" << QRect(114, 117, 109, 16);
  }

  // The label's ink is what vanishes from the screen when it is hidden. It
  // must lie inside the design rectangle, scaled, and be the design's ink
  // scaled: not cut off, not sized by the desktop's text DPI.
  void textKeepsToItsDesignPlace() {
    QFETCH(bool, inPanel);
    QFETCH(QString, name);
    QFETCH(QRect, design);
    const Placed at = Locate(inPanel, design);
    QWidget* window = at.parent->window();
    auto* label = at.parent->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(label);

    const QImage shown = Grab(window);
    QCOMPARE(shown.size(), window->size() * ratio_);
    label->hide();
    window->repaint();
    const QImage hidden = Grab(window);
    label->show();
    window->repaint();
    const QRect ink = Difference(shown, hidden);
    QVERIFY2(!ink.isEmpty(), "no text on screen");

    const QRect allowed = Scaled(at.design, ratio_);
    QVERIFY2(allowed.contains(ink),
             qPrintable(QStringLiteral("\"%1\" inks %2, outside its design rectangle %3")
                            .arg(label->text(), Describe(ink), Describe(allowed))));
    // Glyphs are hinted for each size, so a pixel per ratio either way.
    const QSize expected = DesignInk(label->text(), label->font()) * ratio_;
    QVERIFY2(std::abs(ink.width() - expected.width()) <= ratio_ &&
                 std::abs(ink.height() - expected.height()) <= ratio_,
             qPrintable(QStringLiteral("\"%1\" inks %2 x %3 pixels, the design's %4 x %5 scaled")
                            .arg(label->text())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(expected.width())
                            .arg(expected.height())));
  }

  void picturesAreBlownUpPixelForPixel_data() {
    QTest::addColumn<bool>("inPanel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<int>("picture");
    QTest::newRow("blue emblem") << true << "Image2" << QRect(27, 18, 32, 32)
                                 << int(assets::kBlueTankUp);
    QTest::newRow("red emblem") << true << "Image5" << QRect(741, 18, 32, 32)
                                << int(assets::kRedTankUp);
    QTest::newRow("winner, stretched") << false << "Image1" << QRect(21, 75, 70, 67)
                                       << int(assets::kRedTankUp);
  }

  // At ratio n every pixel of the design's picture is an n x n block: the
  // asset, scaled to its design size without smoothing, over the window's
  // background.
  void picturesAreBlownUpPixelForPixel() {
    QFETCH(bool, inPanel);
    QFETCH(QString, name);
    QFETCH(QRect, design);
    QFETCH(int, picture);
    const Placed at = Locate(inPanel, design);
    QVERIFY(at.parent->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly));

    QImage expected(design.size(), QImage::Format_RGB32);
    expected.fill(at.parent->palette().color(QPalette::Window));
    {
      QPainter painter(&expected);
      painter.drawImage(0, 0, battle_->window->pictures().Pixmap(picture).toImage().scaled(
                                  design.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    const QImage shown = Grab(at.parent->window());
    const QPoint origin = at.design.topLeft() * ratio_;
    for (int y = 0; y < design.height() * ratio_; ++y) {
      for (int x = 0; x < design.width() * ratio_; ++x) {
        const QRgb want = expected.pixel(x / ratio_, y / ratio_);
        const QRgb got = shown.pixel(origin + QPoint(x, y));
        if (got != want) {
          QFAIL(qPrintable(QStringLiteral("screen pixel %1,%2 of the picture is #%3, its design "
                                          "pixel %4,%5 is #%6")
                               .arg(x)
                               .arg(y)
                               .arg(got & 0xffffff, 6, 16, QLatin1Char('0'))
                               .arg(x / ratio_)
                               .arg(y / ratio_)
                               .arg(want & 0xffffff, 6, 16, QLatin1Char('0'))));
        }
      }
    }
  }

  // The shot that ended the match stays on screen: one window pixel wide,
  // so n screen columns, each solid along its run.
  void shotLineIsOneWindowPixelWide() {
    const std::vector<toolkit::DrawnLine>& lines = battle_->form().Lines();
    QCOMPARE(lines.size(), std::size_t{1});
    const toolkit::DrawnLine& line = lines[0];
    QCOMPARE(DevicePixel(line.x1), DevicePixel(line.x2));  // straight up
    const int x = DevicePixel(line.x1);
    const int top = std::min(DevicePixel(line.y1), DevicePixel(line.y2));
    const int bottom = std::max(DevicePixel(line.y1), DevicePixel(line.y2));
    const QImage shown = Grab(battle_->window.get());
    const QRgb red = qRgb(255, 0, 0);
    // Its lower end lies under the shooter; the rest runs over open grass.
    for (int y = top * ratio_; y < bottom * ratio_; ++y) {
      for (int column = x * ratio_ - 1; column <= (x + 1) * ratio_; ++column) {
        const bool inLine = column >= x * ratio_ && column < (x + 1) * ratio_;
        QVERIFY2((shown.pixel(column, y) == red) == inLine,
                 qPrintable(QStringLiteral("screen column %1, row %2 is %3").arg(column).arg(y).arg(
                     inLine ? "not red: the line is narrower than a window pixel, or broken"
                            : "red: the line is wider than a window pixel")));
      }
    }
  }

  void cleanupTestCase() { battle_.reset(); }

 private:
  // A control's parent, the status panel or the game-over window, and its
  // design rectangle in its window's pixels.
  struct Placed {
    QWidget* parent;
    QRect design;
  };
  Placed Locate(bool inPanel, const QRect& design) const {
    if (!inPanel) return {dialog_, design};
    return {battle_->window->findChild<QWidget*>(QStringLiteral("Frame1")),
            design.translated(kPanelPlace)};
  }

  std::unique_ptr<Battle> battle_;
  GameOverDialog* dialog_ = nullptr;
  int ratio_ = 1;
};

int main(int argc, char* argv[]) {
  // As the program does.
  UseWholeScaleFactors();
  QApplication app(argc, argv);
  ScaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "scale_test.moc"
