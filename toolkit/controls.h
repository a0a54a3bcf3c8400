// SPDX-License-Identifier: MIT
// The controls of a window as plain objects: the game reads and writes them
// directly, the front end only mirrors them on screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/picture.h"

namespace toolkit {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const Color&, const Color&) = default;
};

// A font asked for by a window design; the front end picks the nearest one it has.
struct Font {
  std::string family;
  int pointSize = 0;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const Font&, const Font&) = default;
};

// An image control. Places and sizes are pixels of its window, kept with
// their fractions. With stretch off the image takes its picture's size, at
// once and with each new picture; with stretch on it keeps its size and the
// picture is scaled to fill it.
class Image {
 public:
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  bool Visible = true;

  Image() = default;
  Image(float left, float top, const Picture& picture, bool visible = true);

  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& picture);

  bool GetStretch() const { return stretch_; }
  void SetStretch(bool on);

 private:
  Picture picture_;
  bool stretch_ = false;
};

// A label: one line of text, left-aligned. An auto-sizing label keeps its
// left and top edges and grows to the right with its text; the front end
// measures the text, so the core keeps only the design size.
struct Label {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  std::string Caption;
  bool AutoSize = false;
  bool Transparent = false;
  std::optional<Color> ForeColor;  // none: the system's text colour
  std::optional<Font> LabelFont;   // none: the window's default font
};

// A container; controls inside it are placed relative to its top-left corner.
struct Frame {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
};

struct CommandButton {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  std::string Caption;
  bool Default = false;  // Enter anywhere in the window clicks it
};

// Interval in milliseconds; 0 means stopped.
struct Timer {
  int Interval = 0;
};

struct DrawnLine {
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
  Color color;

  friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

// What every window has: a caption, its outer size in twips (frame and
// caption included, 15 twips to a pixel), its client size in pixels, and a
// drawing layer whose lines stay until it is cleared.
class Form {
 public:
  static constexpr float kTwipsPerPixel = 15.0f;

  std::string Caption;
  float Width = 0;   // outer width, twips
  float Height = 0;  // outer height, twips
  float ClientWidth = 0;
  float ClientHeight = 0;

  // One pixel wide, solid, under every control.
  void Line(float x1, float y1, float x2, float y2, Color color);
  // Removes every line drawn since the last clear.
  void Cls();
  const std::vector<DrawnLine>& Lines() const { return lines_; }

 private:
  std::vector<DrawnLine> lines_;
};

}  // namespace toolkit
