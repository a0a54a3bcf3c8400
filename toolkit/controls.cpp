// SPDX-License-Identifier: MIT
#include "toolkit/controls.h"

namespace toolkit {

Image::Image(float left, float top, const Picture& picture, bool visible)
    : Left(left), Top(top), Visible(visible) {
  SetPicture(picture);
}

// The size follows the picture unless stretching is on, when Width and Height stay as they are.
void Image::SetPicture(const Picture& picture) {
  picture_ = picture;
  if (!stretch_) {
    Width = static_cast<float>(picture.width);
    Height = static_cast<float>(picture.height);
  }
}

// Turning stretching off discards any size set meanwhile and returns to the picture's own; turning
// it on changes no size.
void Image::SetStretch(bool on) {
  stretch_ = on;
  if (!on) {
    Width = static_cast<float>(picture_.width);
    Height = static_cast<float>(picture_.height);
  }
}

// Lines pile up in drawing order until Cls.
void Form::Line(float x1, float y1, float x2, float y2, Color color) {
  lines_.push_back(DrawnLine{x1, y1, x2, y2, color});
}

void Form::Cls() { lines_.clear(); }

}  // namespace toolkit
