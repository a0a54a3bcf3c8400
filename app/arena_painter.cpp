// SPDX-License-Identifier: MIT
#include "arena_painter.h"

#include <QColor>
#include <QGuiApplication>
#include <cmath>

#include "assets/picture_catalog.h"

namespace {

const QColor kBackground(0, 128, 0);

QPoint DevicePoint(float x, float y) { return {DevicePixel(x), DevicePixel(y)}; }

}  // namespace

void UseWholeScaleFactors() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

int DevicePixel(float value) { return static_cast<int>(std::floor(double(value) + 0.5)); }

QRect ImageRect(const toolkit::Image& image) {
  const QPoint topLeft = DevicePoint(image.Left, image.Top);
  if (!image.GetStretch()) {
    const toolkit::Picture& picture = image.GetPicture();
    return {topLeft, QSize(picture.width, picture.height)};
  }
  // Rounding both edges keeps neighbouring rects from gaps and overlaps.
  const QPoint bottomRight = DevicePoint(image.Left + image.Width, image.Top + image.Height);
  return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

QRect LineRect(const toolkit::DrawnLine& line) {
  // Both end pixels, whichever way the line runs.
  return QRect(DevicePoint(line.x1, line.y1), QSize(1, 1))
      .united(QRect(DevicePoint(line.x2, line.y2), QSize(1, 1)));
}

std::array<const toolkit::Image*, 12> ArenaImages(const Form1& form) {
  const auto& w = form.WallImage;
  const auto& b = form.BonusImage;
  return {&w[0], &w[1], &w[2], &w[3], &w[4], &form.Image1[0], &form.Image1[1],
          &b[0], &b[1], &b[2], &b[3], &b[4]};
}

void PaintArena(QPainter& painter, const Form1& form, const PictureStore& pictures) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);

  painter.fillRect(QRect(0, 0, DevicePixel(form.ClientWidth), DevicePixel(form.ClientHeight)),
                   kBackground);
  painter.drawPixmap(0, 0, pictures.Pixmap(assets::kGrass));

  for (const toolkit::DrawnLine& line : form.Lines()) {
    // Shots run straight across or down, so the line is the run of pixels
    // from one end to the other. Filled, it is one window pixel wide at any
    // scale, where a pen would be one screen pixel wide.
    painter.fillRect(LineRect(line), QColor(line.color.red, line.color.green, line.color.blue));
  }

  for (const toolkit::Image* image : ArenaImages(form)) {
    if (!image->Visible) continue;
    const QPixmap& pixmap = pictures.Pixmap(image->GetPicture().id);
    if (pixmap.isNull()) continue;
    if (image->GetStretch()) {
      painter.drawPixmap(ImageRect(*image), pixmap);
    } else {
      painter.drawPixmap(DevicePoint(image->Left, image->Top), pixmap);
    }
  }
}
