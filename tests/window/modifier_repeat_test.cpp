// SPDX-License-Identifier: MIT
#include <QTest>

#include "modifier_repeat.h"

namespace {

// One code stands for both sides of the keyboard: 16 for either Shift and 17 for either Ctrl. Only
// the scan code tells left from right.
constexpr std::int16_t kShift = 16;
constexpr std::int16_t kCtrl = 17;
// A delay of 500 ms, then an interval of 40 ms: a key pressed at 0 repeats at 500, 540, 580 and so
// on.
constexpr KeyRepeatTiming kTiming{500, 40};

// One event of a script, at `ms`: a press, a release, the window losing
// the keyboard, a repeat from the platform, or asking which repeats are due.
enum class Op { Press, Release, FocusLost, PlatformRepeat, Due };

// Scan codes of the left and the right key of a code.
constexpr std::uint32_t kLeft = 37;
// The scripts use these two for Shift as well as Ctrl, since here they only need to differ from
// each other.
constexpr std::uint32_t kRight = 105;

// Steps run in list order against one ModifierRepeat. Only Press and Due pass `ms` on; for the
// other operations it just shows the reader when they happen.
struct Step {
  Op op;
  qint64 ms;
  std::int16_t code = 0;
  std::uint32_t key = kLeft;
  QList<int> due{};  // for Due: the codes expected, in order
};

Step Press(qint64 ms, std::int16_t code, std::uint32_t key = kLeft) {
  return {Op::Press, ms, code, key};
}
Step Release(qint64 ms, std::int16_t code, std::uint32_t key = kLeft) {
  return {Op::Release, ms, code, key};
}
// Without codes, the step expects that nothing is due at that time.
Step Due(qint64 ms, QList<int> codes = {}) { return {Op::Due, ms, 0, kLeft, codes}; }

}  // namespace

// Lets a whole script be the value of a test data column. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(QList<Step>)

class ModifierRepeatTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyShiftAndCtrl() {
    for (int code = 0; code < 256; ++code) {
      QCOMPARE(ModifierRepeat::Handles(std::int16_t(code)), code == kShift || code == kCtrl);
    }
    ModifierRepeat repeat;
    // This 37 is a code, not the scan code kLeft. Pressing a key that is not handled must leave
    // nothing scheduled.
    repeat.Press(37, kLeft, 0, kTiming);
    QCOMPARE(repeat.NextDueMs(), std::nullopt);
  }

  void deliversRepeatsOfHeldKeys_data() {
    QTest::addColumn<QList<Step>>("script");
    QTest::newRow("after the delay, then at the interval")
        << QList<Step>{Press(0, kCtrl), Due(499), Due(500, {kCtrl}), Due(539), Due(540, {kCtrl}),
                       Due(580, {kCtrl})};
    QTest::newRow("a release ends them, a new press waits the delay again")
        << QList<Step>{Press(0, kCtrl), Due(500, {kCtrl}), Release(510, kCtrl), Due(2000),
                       Press(3000, kCtrl), Due(3499), Due(3500, {kCtrl})};
    QTest::newRow("a release before the delay: none at all")
        << QList<Step>{Press(0, kShift), Release(100, kShift), Due(5000)};
    // The right key goes down at 300, so the first repeat moves from 500 to 300 + 500 = 800.
    QTest::newRow("the other side's press starts the delay over")
        << QList<Step>{Press(0, kCtrl), Press(300, kCtrl, kRight), Due(500), Due(800, {kCtrl})};
    // The second press has the same scan code, so it is the same key. If presses were counted, one
    // release would leave it held and 5000 would bring a repeat.
    QTest::newRow("a key pressed again without a release needs one release")
        << QList<Step>{Press(0, kCtrl), Press(300, kCtrl), Release(400, kCtrl), Due(5000)};
    // The right key's press at 100 sets the first repeat to 600. Its release at 200 neither stops
    // the repeats, as the left key is still down, nor moves that time.
    QTest::newRow("they go on until both sides are released")
        << QList<Step>{Press(0, kCtrl), Press(100, kCtrl, kRight), Release(200, kCtrl, kRight),
                       Due(600, {kCtrl}), Release(610, kCtrl), Due(5000)};
    // At 700 Ctrl has been due since 540 and Shift only since 700, yet Shift is expected first.
    // The order of the result follows neither the due times nor the presses.
    QTest::newRow("two players hold theirs independently")
        << QList<Step>{Press(0, kCtrl), Press(200, kShift), Due(500, {kCtrl}),
                       Due(700, {kShift, kCtrl}), Release(710, kShift), Due(740, {kCtrl}),
                       Due(780, {kCtrl}), Due(1000, {kCtrl})};
    // At 700 the times 540, 580, 620, 660 and 700 have all come, but they give one repeat and the
    // next is due at 740.
    QTest::newRow("a late call brings one repeat, not the missed ones")
        << QList<Step>{Press(0, kCtrl), Due(500, {kCtrl}), Due(700, {kCtrl}), Due(739),
                       Due(740, {kCtrl})};
    QTest::newRow("losing the keyboard ends both")
        << QList<Step>{Press(0, kCtrl), Press(0, kShift), Due(500, {kShift, kCtrl}),
                       {Op::FocusLost, 510}, Due(5000)};
    // Ctrl stays with the platform even after a release and a new press, so at 5000 only Shift is
    // due.
    QTest::newRow("a key the platform repeats is left to it")
        << QList<Step>{Press(0, kCtrl), Press(0, kShift), {Op::PlatformRepeat, 500, kCtrl},
                       Due(500, {kShift}), Release(600, kCtrl), Press(700, kCtrl),
                       Due(5000, {kShift})};
  }

  void deliversRepeatsOfHeldKeys() {
    QFETCH(QList<Step>, script);
    ModifierRepeat repeat;
    for (const Step& step : script) {
      switch (step.op) {
        case Op::Press: repeat.Press(step.code, step.key, step.ms, kTiming); break;
        case Op::Release: repeat.Release(step.code, step.key); break;
        case Op::FocusLost: repeat.ReleaseAll(); break;
        case Op::PlatformRepeat: repeat.PlatformRepeats(step.code); break;
        case Op::Due: {
          // The window sleeps until the next one falls due: never past it.
          const auto next = repeat.NextDueMs();
          // `next` is read before Due is called, because Due moves the times of the repeats it
          // returns.
          QList<int> due;
          for (const std::int16_t code : repeat.Due(step.ms)) due << code;
          const QString at = QStringLiteral("at %1 ms").arg(step.ms);
          QVERIFY2(due == step.due, qPrintable(at + QStringLiteral(": other repeats due")));
          // The two answers must agree. After a press at 0, `next` is 500: at 499 that is still
          // ahead and the list must be empty, at 500 it has come and the list must not be.
          QVERIFY2((next && *next <= step.ms) == !due.isEmpty(),
                   qPrintable(at + QStringLiteral(": the next due time says otherwise")));
          break;
        }
      }
    }
  }
};

// No application object is needed, as time exists only as the numbers in the scripts.
QTEST_APPLESS_MAIN(ModifierRepeatTest)
#include "modifier_repeat_test.moc"
