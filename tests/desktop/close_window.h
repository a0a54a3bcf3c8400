// SPDX-License-Identifier: MIT
#pragma once

// Asks an X window to close, as a window manager's close button does, so
// that the program runs its own close handling. Kept apart from Qt: the
// Xlib headers define macros that clash with Qt's.
bool SendDeleteWindow(unsigned long window);
