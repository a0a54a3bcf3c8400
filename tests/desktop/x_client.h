// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The probe's own requests to the X server, as a user or a misbehaving
// client would make them. Kept apart from Qt: the Xlib headers define
// macros that clash with Qt's.

// Asks an X window to close, as a window manager's close button does, so
// that the program runs its own close handling.
bool SendDeleteWindow(unsigned long window);

// Destroys an X window outright; its program gets no close request first.
bool DestroyWindow(unsigned long window);

// The desktop as a person at it meets it: keys pressed at the X server
// (XTest), which reach whichever window has the focus, and what the
// window manager says about its windows.
class Desktop {
 public:
  Desktop();
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  bool ok() const { return display_ != nullptr; }
  // Keys by their X keysym names: "Left", "s", "Control_L", "F2".
  void Down(const std::string& key);
  void Up(const std::string& key);
  void Tap(const std::string& key);

  // The windows the window manager manages, and the one it made active.
  std::vector<unsigned long> ManagedWindows();
  unsigned long ActiveWindow();

 private:
  void Send(const std::string& key, bool down);
  struct _XDisplay* display_;
};
