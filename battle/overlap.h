// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/controls.h"

// Two pictures overlap when each one's left edge lies strictly left of the
// other's right edge and each one's top edge strictly above the other's
// bottom edge. Edges that only touch do not overlap. The sums are floats.
inline bool Overlaps(const toolkit::Image& a, const toolkit::Image& b) {
  return b.Left + b.Width > a.Left && a.Left + a.Width > b.Left &&
         b.Top + b.Height > a.Top && a.Top + a.Height > b.Top;
}
