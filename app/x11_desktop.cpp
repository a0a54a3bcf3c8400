// SPDX-License-Identifier: MIT
#include "x11_desktop.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

// Last: Xlib's macros clash with Qt's names.
#include <X11/XKBlib.h>
#include <xcb/xcb.h>

namespace {

// Null before a QGuiApplication exists and when Qt runs on another platform plugin, so each caller
// tests the pointer first.
QNativeInterface::QX11Application* X11() {
  return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

// Waits for the server's answer, one round trip per name. The 0 asks the server to create a
// missing atom, so XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

}  // namespace

KeyRepeatTiming DesktopKeyRepeat() {
  KeyRepeatTiming timing;
  if (const auto* x11 = X11(); x11 && x11->display()) {
    unsigned int delay = 0, interval = 0;
    // A failed call or a zero value falls through to Qt's rate below.
    if (XkbGetAutoRepeatRate(x11->display(), XkbUseCoreKbd, &delay, &interval) && delay > 0 &&
        interval > 0) {
      timing.delayMs = static_cast<int>(delay);
      timing.intervalMs = static_cast<int>(interval);
      return timing;
    }
  }
  // Qt gives repeats per second and no delay, so delayMs keeps its default. A rate of 30 gives 33
  // ms; above 1000 the division yields 0, which is raised to 1.
  if (const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate(); rate > 0) {
    timing.intervalMs = std::max(1, 1000 / rate);
  }
  return timing;
}

void KeepOffTaskbar(QWidget& window) {
  const auto* x11 = X11();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  // Qt keeps what it finds in the state of a window it maps, and adds its own.
  const std::array<xcb_atom_t, 2> states{InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         InternAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  // winId() creates the native window if there is none yet, so the property is in place before Qt
  // maps it. The length counts 32-bit atoms, not bytes.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      InternAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, states.size(),
                      states.data());
}

WindowDestroyedWatch::WindowDestroyedWatch(QWidget& window, std::function<void()> gone)
    : window_(window.winId()), gone_(std::move(gone)) {
  // The application object must exist here and still exist in the destructor.
  QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestroyedWatch::~WindowDestroyedWatch() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowDestroyedWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks events sent by another client; without the mask those would not match.
  const int type = event->response_type & ~0x80;
  if (type == XCB_DESTROY_NOTIFY && !destroyed_ &&
      reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_) {
    // Set before the call, so that events handled inside gone_ cannot run it again.
    destroyed_ = true;
    gone_();
  }
  return false;
}
