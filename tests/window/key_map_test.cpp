// SPDX-License-Identifier: MIT
#include <QKeyEvent>
#include <QTest>

#include "battle_fixture.h"
#include "key_map.h"
#include "x11_desktop.h"

namespace {

constexpr int kNone = -1;

// Qt names a Cyrillic letter key by its capital's code point.
constexpr int kEf = 0x0424;    // Ф, on A
constexpr int kTse = 0x0426;   // Ц, on W
constexpr int kYeru = 0x042B;  // Ы, on S
constexpr int kVe = 0x0412;    // В, on D
constexpr int kYa = 0x042F;    // Я, on Z
constexpr int kHa = 0x0425;    // Х, on [

}  // namespace

class KeyMapTest : public QObject {
  Q_OBJECT

 private slots:
  void mapsKeyEvents_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<quint32>("virtualKey");
    QTest::addColumn<int>("code");

    const int none = Qt::NoModifier;
    // Scan codes and keysyms as X11 reports them.
    QTest::newRow("left shift") << int(Qt::Key_Shift) << none << 50u << 0xffe1u << 16;
    QTest::newRow("right shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 62u << 0xffe2u << 16;
    QTest::newRow("left ctrl") << int(Qt::Key_Control) << none << 37u << 0xffe3u << 17;
    QTest::newRow("right ctrl") << int(Qt::Key_Control) << int(Qt::ControlModifier) << 105u << 0xffe4u << 17;
    QTest::newRow("left") << int(Qt::Key_Left) << none << 113u << 0xff51u << 37;
    QTest::newRow("up") << int(Qt::Key_Up) << none << 111u << 0xff52u << 38;
    QTest::newRow("right") << int(Qt::Key_Right) << none << 114u << 0xff53u << 39;
    QTest::newRow("down") << int(Qt::Key_Down) << none << 116u << 0xff54u << 40;
    QTest::newRow("F2") << int(Qt::Key_F2) << none << 68u << 0xffbfu << 113;
    QTest::newRow("a") << int(Qt::Key_A) << none << 38u << quint32('a') << 65;
    QTest::newRow("w with shift") << int(Qt::Key_W) << int(Qt::ShiftModifier) << 25u << quint32('W') << 87;
    QTest::newRow("s with caps lock") << int(Qt::Key_S) << none << 39u << quint32('S') << 83;
    QTest::newRow("d with shift and caps lock") << int(Qt::Key_D) << int(Qt::ShiftModifier) << 40u << quint32('d') << 68;
    QTest::newRow("other letter q") << int(Qt::Key_Q) << none << 24u << quint32('q') << 81;
    QTest::newRow("other letter z") << int(Qt::Key_Z) << none << 52u << quint32('z') << 90;
    // A Cyrillic layout puts Ф, Ц, Ы, В on A, W, S, D.
    QTest::newRow("cyrillic ef on A") << kEf << none << 38u << 0x6c6u << 65;
    QTest::newRow("cyrillic tse on W") << kTse << none << 25u << 0x6c3u << 87;
    QTest::newRow("cyrillic yeru on S") << kYeru << int(Qt::ShiftModifier) << 39u << 0x6f9u << 83;
    QTest::newRow("cyrillic ve on D") << kVe << none << 40u << 0x6d7u << 68;
    QTest::newRow("cyrillic ya on Z") << kYa << none << 52u << 0x6d1u << 90;
    // Windows reports the Latin letter as the virtual key under any layout.
    QTest::newRow("cyrillic ef, virtual key A") << kEf << none << 0u << quint32('A') << 65;
    // Without a scan code (synthetic events) a Cyrillic letter says nothing.
    QTest::newRow("cyrillic ef, no scan code") << kEf << none << 0u << 0u << kNone;
    QTest::newRow("space") << int(Qt::Key_Space) << none << 65u << 0x20u << kNone;
    QTest::newRow("enter") << int(Qt::Key_Return) << none << 36u << 0xff0du << kNone;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << 67u << 0xffbeu << kNone;
    QTest::newRow("alt") << int(Qt::Key_Alt) << none << 64u << 0xffe9u << kNone;
    QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << none << 47u << 0x3bu << kNone;
    QTest::newRow("cyrillic ha on [") << kHa << none << 34u << 0x6e8u << kNone;
  }

  void mapsKeyEvents() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(quint32, virtualKey);
    QFETCH(int, code);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), scanCode,
                          virtualKey, 0);
    const auto mapped =
        VirtualKeyCode(event.key(), event.nativeScanCode(), event.nativeVirtualKey());
    QCOMPARE(mapped.value_or(kNone), code);
  }

  void steersThroughTheWindow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("tank");
    QTest::addColumn<int>("direction");
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 1;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << 2;
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << 3;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 4;
    // Letters without modifiers: a Shift press would fire tank 1.
    QTest::newRow("A") << int(Qt::Key_A) << 1 << 1;
    QTest::newRow("W") << int(Qt::Key_W) << 1 << 2;
    QTest::newRow("D") << int(Qt::Key_D) << 1 << 3;
    QTest::newRow("S") << int(Qt::Key_S) << 1 << 4;
  }

  void steersThroughTheWindow() {
    QFETCH(int, key);
    QFETCH(int, tank);
    QFETCH(int, direction);
    Battle battle;
    QTest::keyClick(battle.window.get(), Qt::Key(key));
    QCOMPARE(battle.tank(tank).Direction, direction);
    QCOMPARE(battle.tank(tank).Speed, 10);
    QCOMPARE(battle.tank(1 - tank).Direction, 0);
  }

  void firesOnEveryPressRepeatsIncluded() {
    Battle battle;
    LineUpForAHit(battle);
    BattleWindow* window = battle.window.get();

    // A release does nothing.
    QTest::keyRelease(window, Qt::Key_Control);
    QCOMPARE(battle.tank(0).ReloadTicks, 10);

    // The automatic repeat of a held Ctrl fires as a press would.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(window, &repeat);
    QVERIFY(repeat.isAccepted());
    QCOMPARE(battle.tank(0).ReloadTicks, 0);
    QCOMPARE(battle.tank(0).Score, 100);
    QCOMPARE(battle.form().Lines().size(), std::size_t{1});

    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(window, &space);
    QVERIFY(!space.isAccepted());
  }

  void aHeldFireKeyKeepsFiringUntilReleased() {
    // No ticks: the test reloads the tank by hand, so each shot shows as
    // its reload count going back to 0. Its direction is still 0, so its
    // shots hit nothing.
    Battle battle;
    battle.form().Timer1.Interval = 0;
    battle.window->Sync();
    BattleWindow* window = battle.window.get();
    TankRecord& tank = battle.tank(0);
    const KeyRepeatTiming timing = DesktopKeyRepeat();
    const int quietMs = timing.delayMs + 3 * timing.intervalMs;

    tank.ReloadTicks = 10;
    QTest::keyPress(window, Qt::Key_Control);
    QCOMPARE(tank.ReloadTicks, 0);
    tank.ReloadTicks = 10;
    QTRY_VERIFY2(tank.ReloadTicks == 0, "a held Ctrl fired only once");

    // Other keys, the other player's fire key among them, leave it held.
    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, Qt::Key_Shift);
    tank.ReloadTicks = 10;
    QTRY_VERIFY2(tank.ReloadTicks == 0, "another key ended the repeats of a held Ctrl");

    QTest::keyRelease(window, Qt::Key_Control);
    tank.ReloadTicks = 10;
    QTest::qWait(quietMs);
    QVERIFY2(tank.ReloadTicks == 10, "Ctrl fired after its release");

    // The keyboard going to another window ends it too.
    QTest::keyPress(window, Qt::Key_Control);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(window, &focusOut);
    tank.ReloadTicks = 10;
    QTest::qWait(quietMs);
    QVERIFY2(tank.ReloadTicks == 10, "Ctrl fired after the window lost the keyboard");
  }
};

QTEST_MAIN(KeyMapTest)
#include "key_map_test.moc"
