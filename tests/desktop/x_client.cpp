// SPDX-License-Identifier: MIT
#include "tests/desktop/x_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// The server's windows listed in a property of the root window.
std::vector<unsigned long> RootWindows(Display* display, const char* property) {
  std::vector<unsigned long> windows;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length is counted in 32-bit units, so at most 1024 windows come back. A property that is
  // absent or of another type yields an empty list.
  if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, property, False),
                         0, 1024, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    if (type == XA_WINDOW && format == 32) {
      // Xlib hands over format 32 items as an array of longs, even where a long has 64 bits, so
      // the ids must not be read as 32-bit integers.
      const auto* ids = reinterpret_cast<const unsigned long*>(data);
      windows.assign(ids, ids + count);
    }
    XFree(data);
  }
  return windows;
}

}  // namespace

bool SendDeleteWindow(unsigned long window) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server sends the event to the client that created the window. A
  // nonzero status does not mean that the client acted on it.
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);  // flushes the request
  return sent != 0;
}

bool DestroyWindow(unsigned long window) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XDestroyWindow(display, window);
  // Waits until the server has handled the destruction, so callers need not poll for it.
  XSync(display, False);
  XCloseDisplay(display);
  return true;
}

Desktop::Desktop() : display_(XOpenDisplay(nullptr)) {}

Desktop::~Desktop() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

void Desktop::Send(const std::string& key, bool down) {
  if (display_ == nullptr) return;
  // An unknown name gives NoSymbol, which has no keycode, so the key is dropped silently. Keycodes
  // ignore shift: "S" presses the same key as "s".
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(key.c_str()));
  if (code == 0) return;
  XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
  XFlush(display_);
}

void Desktop::Down(const std::string& key) { Send(key, true); }
void Desktop::Up(const std::string& key) { Send(key, false); }

void Desktop::Tap(const std::string& key) {
  Down(key);
  Up(key);
}

std::vector<unsigned long> Desktop::ManagedWindows() {
  return display_ ? RootWindows(display_, "_NET_CLIENT_LIST") : std::vector<unsigned long>{};
}

unsigned long Desktop::ActiveWindow() {
  if (display_ == nullptr) return 0;
  const std::vector<unsigned long> active = RootWindows(display_, "_NET_ACTIVE_WINDOW");
  // 0 stands for no active window, no such property or no display.
  return active.empty() ? 0 : active.front();
}
