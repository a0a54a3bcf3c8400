// SPDX-License-Identifier: MIT
// The game-over window, built from the core's Form2 each time a match ends.
#pragma once

#include <QDialog>

#include "gameover/form2.h"

class PictureStore;
class QCloseEvent;

class GameOverDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads the winner's picture and values now: the core has filled them by
  // the time the dialog is built. No parent, so it keeps no window alive.
  GameOverDialog(const Form2& form, const PictureStore& pictures);

 signals:
  void restartClicked();

 public slots:
  // Escape would close a dialog; this one stays until its button is pressed.
  void reject() override {}

 protected:
  // Closed any other way than by its button or with the main window (which
  // hide it), the match would stay stopped with no way to restart.
  void closeEvent(QCloseEvent* event) override;
};
