// SPDX-License-Identifier: MIT
// Painting the arena of the battle window: grass, shot lines and the shown
// images, bottom layer up. Needs no window, so a frame can go into a QImage.
#pragma once

#include <QPainter>
#include <QRect>
#include <array>

#include "battle/form1.h"
#include "picture_store.h"
#include "toolkit/controls.h"

// Whole scale factors only, from the desktop's scale rounded: fractional
// ones blur the pixel art. Call before the QApplication is made.
void UseWholeScaleFactors();

// The core keeps places as floats; each edge lands on the nearest whole
// pixel (halves up), so pixel art is never resampled between pixels.
int DevicePixel(float value);

// The pixels an image covers on screen: its picture's own size, or with
// stretch on its Width x Height.
QRect ImageRect(const toolkit::Image& image);
// The pixels a shot line covers.
QRect LineRect(const toolkit::DrawnLine& line);

// The images of the arena that can show, from the bottom up.
std::array<const toolkit::Image*, 12> ArenaImages(const Form1& form);

void PaintArena(QPainter& painter, const Form1& form, const PictureStore& pictures);
