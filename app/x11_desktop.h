// SPDX-License-Identifier: MIT
// What the game needs of an X11 desktop beyond Qt's reach. On any other
// platform (Wayland, offscreen) each falls back to Qt or does nothing.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <functional>

#include "modifier_repeat.h"

// The desktop's key-repeat delay and interval, as the X server reports
// them; elsewhere Qt's repeat rate after half a second.
KeyRepeatTiming DesktopKeyRepeat();

// Keeps a window off the task bar, the pager and the window switcher. Call
// it before the window is first shown.
void KeepOffTaskbar(QWidget& window);

// Calls `gone` once, when another client destroys the X window of `window`.
// Qt itself never notices and would run on with no window.
class WindowDestroyedWatch : public QAbstractNativeEventFilter {
 public:
  WindowDestroyedWatch(QWidget& window, std::function<void()> gone);
  ~WindowDestroyedWatch() override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  WId window_;
  std::function<void()> gone_;
  bool destroyed_ = false;
};
