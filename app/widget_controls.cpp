// SPDX-License-Identifier: MIT
#include "widget_controls.h"

#include <QPalette>
#include <algorithm>

#include "arena_painter.h"
#include "picture_store.h"

namespace {

// DejaVu Sans is what fontconfig offers for the missing design font anyway;
// naming it keeps the choice the same on every machine that has it.
const QString kFallbackFamily = QStringLiteral("DejaVu Sans");

}  // namespace

QFont DefaultFont() {
  QFont font;
  font.setFamilies({kFallbackFamily});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

QFont NearestFont(const toolkit::Font& font) {
  QFont result;
  result.setFamilies({QString::fromStdString(font.family), kFallbackFamily});
  result.setStyleHint(QFont::SansSerif);
  result.setPointSize(font.pointSize);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  return result;
}

MirrorLabel::MirrorLabel(const toolkit::Label& model, QWidget* parent)
    : QLabel(parent), model_(model) {
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  if (model.LabelFont) setFont(NearestFont(*model.LabelFont));
  // Opaque labels paint the parent's background colour over what lies below.
  setAutoFillBackground(!model.Transparent);
  if (model.ForeColor) {
    QPalette colours = palette();
    const toolkit::Color& c = *model.ForeColor;
    colours.setColor(QPalette::WindowText, QColor(c.red, c.green, c.blue));
    setPalette(colours);
  }
  setGeometry(DevicePixel(model.Left), DevicePixel(model.Top), DevicePixel(model.Width),
              DevicePixel(model.Height));
  Sync();
  if (!model.AutoSize) FitToText();
}

void MirrorLabel::Sync() {
  if (shown_ == model_.Caption) return;
  shown_ = model_.Caption;
  setText(QString::fromStdString(*shown_));
  // Grows to the right; QWidget::adjustSize keeps the top-left corner.
  if (model_.AutoSize) adjustSize();
}

void MirrorLabel::FitToText() {
  // A fixed caption keeps its design size unless our font needs more room.
  const QSize needed = sizeHint();
  resize(std::max(width(), needed.width()), std::max(height(), needed.height()));
}

QLabel* MakeFixedImage(const toolkit::Image& image, const PictureStore& pictures,
                       QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setFocusPolicy(Qt::NoFocus);
  const QRect rect = ImageRect(image);
  label->setGeometry(rect);
  const QPixmap& pixmap = pictures.Pixmap(image.GetPicture().id);
  if (!pixmap.isNull()) {
    // Scaled without smoothing, like the arena's pictures.
    label->setPixmap(pixmap.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }
  return label;
}
