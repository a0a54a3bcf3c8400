// SPDX-License-Identifier: MIT
#include <QTest>

#include "tick_pacer.h"

namespace {

// In a script, a step with this tick count restarts the pacer at its time,
// as the window does when the interval goes from 0 back to 10.
constexpr int kRestart = -1;

struct Step {
  qint64 ms;
  int ticks;
};

}  // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TickPacerTest : public QObject {
  Q_OBJECT

 private slots:
  void deliversTicksDue_data() {
    QTest::addColumn<QList<Step>>("script");
    QTest::newRow("steady 10 ms") << QList<Step>{{10, 1}, {20, 1}, {30, 1}, {40, 1}};
    QTest::newRow("a millisecond early or late")
        << QList<Step>{{9, 1}, {21, 1}, {29, 1}, {41, 1}, {49, 1}};
    QTest::newRow("late expiry made up")
        << QList<Step>{{10, 1}, {34, 2}, {40, 1}, {50, 1}};
    QTest::newRow("early extra expiry brings nothing")
        << QList<Step>{{10, 1}, {12, 0}, {20, 1}};
    QTest::newRow("long stall capped, then steady again")
        << QList<Step>{{10, 1}, {1010, TickPacer::kMostInARow}, {1020, 1}, {1030, 1}};
    QTest::newRow("restart after interval 0")
        << QList<Step>{{10, 1}, {20, 1}, {5000, kRestart}, {5010, 1}, {5020, 1}};
  }

  void deliversTicksDue() {
    QFETCH(QList<Step>, script);
    TickPacer pacer;
    pacer.Start(0, 10);
    for (const Step& step : script) {
      if (step.ticks == kRestart) {
        pacer.Start(step.ms, 10);
      } else {
        QCOMPARE(pacer.TicksDue(step.ms), step.ticks);
      }
    }
  }

  void tenSecondsHoldAThousandTicks() {
    // A precise timer fires at multiples of the interval, each a little late.
    TickPacer pacer;
    const qint64 start = 123'456;
    pacer.Start(start, 10);
    QList<int> perExpiry;
    for (int k = 1; k <= 3000; ++k) {
      perExpiry << pacer.TicksDue(start + 10 * k + (k * 7) % 4);
    }
    for (int from : {0, 500, 1999}) {
      int ticks = 0;
      for (int k = from; k < from + 1000; ++k) ticks += perExpiry[k];
      QVERIFY2(std::abs(ticks - 1000) <= 1, qPrintable(QString::number(ticks)));
    }
  }
};

QTEST_APPLESS_MAIN(TickPacerTest)
#include "tick_pacer_test.moc"
