// SPDX-License-Identifier: MIT
#include "battle_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>

#include "arena_painter.h"
#include "assets/picture_catalog.h"
#include "game_over_dialog.h"
#include "key_map.h"
#include "status_panel.h"
#include "widget_controls.h"
#include "x11_desktop.h"

BattleWindow::BattleWindow(Game& game)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      game_(game),
      timer_(this),
      modifierRepeatTimer_(this) {
  const Form1& form = game_.form1();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromStdString(form.Caption));
  setWindowIcon(QIcon(pictures_.Pixmap(assets::kRedTankUp)));
  setFont(DefaultFont());
  setFixedSize(DevicePixel(form.ClientWidth), DevicePixel(form.ClientHeight));
  // The arena covers every pixel; nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Nothing inside takes focus, so every key comes here.
  setFocusPolicy(Qt::StrongFocus);

  panel_ = new StatusPanel(form, pictures_, this);

  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &BattleWindow::OnTimer);
  modifierRepeatTimer_.setTimerType(Qt::PreciseTimer);
  modifierRepeatTimer_.setSingleShot(true);
  connect(&modifierRepeatTimer_, &QTimer::timeout, this, &BattleWindow::OnModifierRepeat);
  clock_.start();
  setFocus();
  Sync();
}

BattleWindow::~BattleWindow() { delete dialog_; }

void BattleWindow::Sync() {
  panel_->Sync();
  SyncArena();
  SyncTimer();
  SyncDialog();
}

void BattleWindow::SyncArena() {
  // Repaint only what changed: both the old and the new place of each image
  // that moved or changed, and the lines drawn or cleared.
  QRegion dirty;
  const auto images = ArenaImages(game_.form1());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const toolkit::Image& image = *images[i];
    const ShownImage now{image.Visible, image.GetPicture().id, ImageRect(image)};
    ShownImage& before = shown_[i];
    if (now == before) continue;
    if (before.visible) dirty += before.rect;
    if (now.visible) dirty += now.rect;
    before = now;
  }
  const std::vector<toolkit::DrawnLine>& lines = game_.form1().Lines();
  if (lines != shownLines_) {
    // A shot can run far past the window; only the part inside counts.
    auto addLines = [&](const std::vector<toolkit::DrawnLine>& set) {
      for (const toolkit::DrawnLine& line : set) {
        dirty += LineRect(line).adjusted(-1, -1, 1, 1) & rect();
      }
    };
    addLines(shownLines_);
    addLines(lines);
    shownLines_ = lines;
  }
  if (!dirty.isEmpty()) update(dirty & QRegion(rect()));
}

void BattleWindow::SyncTimer() {
  const int interval = game_.Ended() ? 0 : game_.form1().Timer1.Interval;
  if (interval <= 0) {
    // QTimer::start(0) would fire flat out: a stopped timer is stopped.
    timer_.stop();
    return;
  }
  if (timer_.isActive() && timer_.interval() == interval) return;
  timer_.start(interval);
  pacer_.Start(clock_.elapsed(), interval);
}

void BattleWindow::SyncDialog() {
  const Form2* form = game_.form2();
  if (dialog_ && dialogForm_ != form) {
    // Possibly from inside its own button's click: gone once that returns.
    dialog_->hide();
    dialog_->deleteLater();
    dialog_ = nullptr;
    dialogForm_ = nullptr;
    // The players drive on at once, without clicking the arena first.
    if (!game_.Ended() && isVisible()) activateWindow();
  }
  if (form && !dialog_) {
    dialog_ = new GameOverDialog(*form, pictures_);
    dialogForm_ = form;
    connect(dialog_, &GameOverDialog::restartClicked, this, &BattleWindow::OnRestart);
    dialog_->show();
    // Window managers leave a new helper window without the keyboard; Enter
    // must reach its button at once.
    dialog_->raise();
    dialog_->activateWindow();
  }
}

void BattleWindow::OnTimer() {
  const int due = pacer_.TicksDue(clock_.elapsed());
  for (int i = 0; i < due; ++i) game_.Tick();
  if (due > 0) Sync();
}

void BattleWindow::OnModifierRepeat() {
  const std::vector<std::int16_t> due = modifierRepeat_.Due(clock_.elapsed());
  for (const std::int16_t code : due) game_.KeyDown(code);
  if (!due.empty()) Sync();
  ScheduleModifierRepeat();
}

void BattleWindow::ScheduleModifierRepeat() {
  const std::optional<std::int64_t> next = modifierRepeat_.NextDueMs();
  if (!next) {
    modifierRepeatTimer_.stop();
    return;
  }
  modifierRepeatTimer_.start(static_cast<int>(std::max<std::int64_t>(*next - clock_.elapsed(), 0)));
}

void BattleWindow::OnRestart() {
  game_.ClickCommand1();
  Sync();
}

void BattleWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintArena(painter, game_.form1(), pictures_);
}

void BattleWindow::keyPressEvent(QKeyEvent* event) {
  // Automatic repeats count as presses: a held key keeps acting.
  const auto code =
      VirtualKeyCode(event->key(), event->nativeScanCode(), event->nativeVirtualKey());
  if (!code) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (ModifierRepeat::Handles(*code)) {
    // The X server repeats no modifier key; unless this one does, we do.
    if (event->isAutoRepeat()) {
      modifierRepeat_.PlatformRepeats(*code);
    } else {
      modifierRepeat_.Press(*code, event->nativeScanCode(), clock_.elapsed(), DesktopKeyRepeat());
    }
    ScheduleModifierRepeat();
  }
  game_.KeyDown(*code);
  Sync();
}

void BattleWindow::keyReleaseEvent(QKeyEvent* event) {
  // A release does nothing in the game; it only ends a held key's repeats.
  const auto code =
      VirtualKeyCode(event->key(), event->nativeScanCode(), event->nativeVirtualKey());
  if (code && ModifierRepeat::Handles(*code) && !event->isAutoRepeat()) {
    modifierRepeat_.Release(*code, event->nativeScanCode());
    ScheduleModifierRepeat();
  }
  QWidget::keyReleaseEvent(event);
}

void BattleWindow::focusOutEvent(QFocusEvent* event) {
  // Its release goes elsewhere now, so no key counts as held.
  modifierRepeat_.ReleaseAll();
  ScheduleModifierRepeat();
  QWidget::focusOutEvent(event);
}

void BattleWindow::closeEvent(QCloseEvent* event) {
  // Unloads the game-over window too, which the sync then takes down.
  game_.Close();
  Sync();
  event->accept();
}
