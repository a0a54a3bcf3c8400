// SPDX-License-Identifier: MIT
// The main window. It delivers the toolkit's events to the game and after
// each one mirrors the game's state on screen; it holds no rule of play.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "game/game.h"
#include "game_over_dialog.h"
#include "modifier_repeat.h"
#include "picture_store.h"
#include "tick_pacer.h"


class StatusPanel;

class BattleWindow : public QWidget {
  Q_OBJECT

 public:
  // The game must have been started; the window is built from its Form1.
  explicit BattleWindow(Game& game);
  ~BattleWindow() override;

  // Brings the screen up to date with the game. Runs after every event the
  // window delivers; a test that changes the game directly calls it too.
  void Sync();

  // The open game-over window, or null.
  GameOverDialog* gameOverDialog() const { return dialog_; }
  const PictureStore& pictures() const { return pictures_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the screen shows of one arena image, to find what changed.
  struct ShownImage {
    bool visible = false;
    int picture = 0;
    QRect rect;
    friend bool operator==(const ShownImage&, const ShownImage&) = default;
  };

  void OnTimer();
  void OnModifierRepeat();
  void ScheduleModifierRepeat();
  void OnRestart();
  void SyncArena();
  void SyncTimer();
  void SyncDialog();

  Game& game_;
  PictureStore pictures_;
  StatusPanel* panel_ = nullptr;
  QTimer timer_;
  QElapsedTimer clock_;
  TickPacer pacer_;
  ModifierRepeat modifierRepeat_;
  QTimer modifierRepeatTimer_;
  QPointer<GameOverDialog> dialog_;
  const Form2* dialogForm_ = nullptr;  // the Form2 the dialog was built from
  std::array<ShownImage, 12> shown_{};
  std::vector<toolkit::DrawnLine> shownLines_;
};
