// SPDX-License-Identifier: MIT
#pragma once

namespace toolkit {

// A picture as a control sees it: which one, and its own size in pixels.
// What the id means belongs to the game's picture catalogue; 0 is "no picture".
struct Picture {
  int id = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace toolkit
