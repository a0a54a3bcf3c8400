// SPDX-License-Identifier: MIT
#include "game_over_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "arena_painter.h"
#include "widget_controls.h"
#include "x11_desktop.h"

// Builds the whole game-over window once from a Form2 and never refreshes it. A click on the
// button only leaves as restartClicked. BattleWindow answers that by passing the click to the
// game, and its sync then hides and deletes this dialog once the game's Form2 is no longer the one
// it was built from.
GameOverDialog::GameOverDialog(const Form2& form, const PictureStore& pictures)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QString::fromStdString(form.Caption));
  setFont(DefaultFont());
  setFixedSize(DevicePixel(form.ClientWidth), DevicePixel(form.ClientHeight));
  setFocusPolicy(Qt::NoFocus);

  // Later siblings lie on top of earlier ones, so this order is also the stacking order.
  const std::pair<const toolkit::Label*, const char*> labels[] = {
      {&form.Label1, "Label1"}, {&form.Label2, "Label2"}, {&form.Label3, "Label3"},
      {&form.Label5, "Label5"}, {&form.Label4, "Label4"}, {&form.Label6, "Label6"}};
  for (const auto& [model, name] : labels) {
    (new MirrorLabel(*model, this))->setObjectName(QString::fromLatin1(name));
  }
  MakeFixedImage(form.Image1, pictures, this)->setObjectName(QStringLiteral("Image1"));

  const toolkit::CommandButton& command = form.Command1;
  auto* button = new QPushButton(QString::fromStdString(command.Caption), this);
  button->setObjectName(QStringLiteral("Command1"));
  button->setGeometry(DevicePixel(command.Left), DevicePixel(command.Top),
                      DevicePixel(command.Width), DevicePixel(command.Height));
  button->setDefault(command.Default);
  button->setFocus();
  connect(button, &QPushButton::clicked, this, &GameOverDialog::restartClicked);

  // Where the window system ignores placement (Wayland) it centres by itself or not at all.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centre minus half-size gives the top-left corner: a 300 x 200 dialog on a 1920 x 1080 area
    // goes to (959 - 149, 539 - 99) = (810, 440).
    move(screen->availableGeometry().center() - rect().center());
  }
  KeepOffTaskbar(*this);
}

// Hiding or deleting the dialog sends no close event, so BattleWindow can still take it down.
void GameOverDialog::closeEvent(QCloseEvent* event) { event->ignore(); }
