// SPDX-License-Identifier: MIT
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "battle_fixture.h"
#include "game_over_dialog.h"

namespace {

// Tank 0 takes tank 1's last life with one shot, through the window.
GameOverDialog* EndMatch(Battle& battle) {
  // Tank 1 is left with one life and health 50, so a single hit ends the match and no test has to
  // wait for a reload.
  LineUpForAHit(battle);
  battle.tank(1).Lives = 1;
  battle.tank(1).Health = 50;
  QTest::keyClick(battle.window.get(), Qt::Key_Control);
  return battle.window->gameOverDialog();
}

// Finds the timer by type alone, so it relies on the window having a QTimer among its children. A
// missing one would crash here, not fail a check.
bool Ticking(Battle& battle) { return battle.window->findChild<QTimer*>()->isActive(); }

// `label` is the object name of the QLabel, and it must exist because the result of the search is
// used unchecked.
QString Text(const QWidget* dialog, const char* label) {
  return dialog->findChild<QLabel*>(QString::fromLatin1(label))->text();
}

// Objects passed to deleteLater() normally wait for the event loop, which a running test method
// does not return to. This delivers their deletion at once, for all objects.
void ProcessDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Each test builds its own Battle and ends the match through EndMatch, so no state passes from one
// to the next.
class GameOverDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void appearsWhenAMatchEnds() {
    Battle battle;
    battle.window->show();
    GameOverDialog* dialog = EndMatch(battle);
    QVERIFY(battle.game.form2());
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!Ticking(battle));
    // Without a parent, Qt does not delete the dialog along with the main window.
    // closingTheMainWindowClosesBoth therefore checks that separately.
    QCOMPARE(dialog->parentWidget(), nullptr);
    const Qt::WindowFlags flags = dialog->windowFlags();
    // Window types share bits, so the type is masked out and compared whole. Testing the Qt::Tool
    // bits alone would not do.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::FramelessWindowHint);
    QCOMPARE(dialog->size(), QSize(312, 176));
    QCOMPARE(dialog->geometry().center(),
             QGuiApplication::primaryScreen()->availableGeometry().center());

    QCOMPARE(Text(dialog, "Label1"), QStringLiteral("КОНЕЦ ИГРЫ"));
    QCOMPARE(Text(dialog, "Label5"), QStringLiteral("766"));
    QCOMPARE(Text(dialog, "Label6"), QStringLiteral("766"));
    const QPixmap winner = dialog->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
    QCOMPARE(winner.size(), QSize(70, 67));

    auto* button = dialog->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(button->isDefault());
    // With no other widget able to take the focus, neither Tab nor a click can move Enter away
    // from the button.
    for (const QWidget* child : dialog->findChildren<QWidget*>()) {
      if (child != button) QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    }
  }

  void enterRestartsAndTheNextEndBuildsAFreshOne() {
    Battle battle;
    battle.window->show();
    // A QPointer turns null when its object is deleted, which is how the check after
    // ProcessDeletions sees that the dialog is gone.
    QPointer<GameOverDialog> first = EndMatch(battle);
    QVERIFY(first);

    QTest::keyClick(first.data(), Qt::Key_Return);
    QCOMPARE(battle.game.form2(), nullptr);
    QCOMPARE(battle.form().Timer1.Interval, 10);
    QVERIFY(Ticking(battle));
    // The dialog is hidden first and deleted later, so it can still be asked here. After
    // ProcessDeletions this call would go through a null pointer.
    QVERIFY(!first->isVisible());
    ProcessDeletions();
    QVERIFY(first.isNull());
    QCOMPARE(battle.window->gameOverDialog(), nullptr);
    // The timer runs again: the panel shows the new match.
    QTRY_COMPARE(Text(battle.window.get(), "Label4"), QStringLiteral("5"));

    battle.tank(0).Score = 1000;
    battle.form().Timer1.Interval = 0;  // keep the tanks still between these lines
    battle.window->Sync();
    GameOverDialog* second = EndMatch(battle);
    QVERIFY(second);
    // The same winning shot adds 766 again, now to the 1000 set above: 1000 + 766 = 1766.
    QCOMPARE(Text(second, "Label5"), QStringLiteral("1766"));
    QCOMPARE(Text(second, "Label6"), QStringLiteral("1766"));
  }

  void keypadEnterRestartsToo() {
    Battle battle;
    battle.window->show();
    GameOverDialog* dialog = EndMatch(battle);
    // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so each needs its
    // own test.
    QTest::keyClick(dialog, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(battle.game.form2(), nullptr);
    QCOMPARE(battle.form().Timer1.Interval, 10);
  }

  void onlyItsButtonClosesIt() {
    Battle battle;
    battle.window->show();
    QPointer<GameOverDialog> dialog = EndMatch(battle);

    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    // close() returns false when the widget refuses the close event.
    QVERIFY(!dialog->close());
    // Had Escape or close() scheduled a deletion, it would happen here and leave the pointer null
    // for the next check.
    ProcessDeletions();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(battle.game.form2());

    // Meanwhile the main window still takes keys.
    QTest::keyClick(battle.window.get(), Qt::Key_Left);
    QCOMPARE(battle.tank(0).Direction, 1);
  }

  void closingTheMainWindowClosesBoth() {
    Battle battle;
    battle.window->show();
    QPointer<GameOverDialog> dialog = EndMatch(battle);
    QVERIFY(battle.window->close());
    QVERIFY(battle.game.Ended());
    QCOMPARE(battle.game.form2(), nullptr);
    // Right after the close the dialog may be deleted already or only hidden. Only once deletions
    // are processed must it be gone.
    QVERIFY(!dialog || !dialog->isVisible());
    ProcessDeletions();
    QVERIFY(dialog.isNull());
  }
};

QTEST_MAIN(GameOverDialogTest)
#include "game_over_dialog_test.moc"
