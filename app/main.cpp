// SPDX-License-Identifier: MIT
#include <QApplication>
#include <cstdio>

#include "arena_painter.h"
#include "battle_window.h"
#include "game/game.h"
#include "toolkit/random.h"
#include "x11_desktop.h"

// Starts a game, builds its window and runs the event loop until the program quits. Locals are
// destroyed in reverse order, so the window goes before the game it refers to, and both before the
// application object.
int main(int argc, char* argv[]) {
  UseWholeScaleFactors();
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("brontel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BRONTEL_VERSION));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Brontel"));

  toolkit::SeededRandom random;
  Game game(random);
  game.Start();
  BattleWindow window(game);
  // Checked before the main window is shown: a picture that is unreadable or of the wrong size
  // ends the program with status 1.
  if (!window.pictures().Faults().isEmpty()) {
    for (const QString& fault : window.pictures().Faults()) {
      std::fprintf(stderr, "brontel: %s\n", qPrintable(fault));
    }
    return 1;
  }
  QGuiApplication::setWindowIcon(window.windowIcon());
  // Destroyed by another client, it ends the program as a close would.
  const WindowDestroyedWatch watch(window, [&window] { window.close(); });
  window.show();
  return app.exec();
}
