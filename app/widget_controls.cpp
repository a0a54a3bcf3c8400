// SPDX-License-Identifier: MIT
#include "widget_controls.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "arena_painter.h"
#include "picture_store.h"

namespace {

// Liberation Sans has the metrics of a classic UI sans: at 11 px every fixed
// caption fits its design size. DejaVu Sans, fontconfig's usual stand-in, is
// too wide for two of them; it is named so that a machine without Liberation
// still gets the same face everywhere.
const QStringList kFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

// The design was laid out at 96 dpi. A size in pixels scales with the layout
// at any device pixel ratio, where points would follow the desktop's text
// DPI and part from it.
int DesignPixels(int points) { return (points * 96 + 36) / 72; }

}  // namespace

QFont DefaultFont() {
  QFont font;
  font.setFamilies(kFamilies);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

QFont NearestFont(const toolkit::Font& font) {
  QFont result;
  result.setFamilies(QStringList{QString::fromStdString(font.family)} + kFamilies);
  result.setStyleHint(QFont::SansSerif);
  result.setPixelSize(DesignPixels(font.pointSize));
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
  // A title's line is taller than its design label; only the room above the
  // capitals is lost when the line sits on the label's bottom edge, so no
  // descender is cut off.
  if (fontMetrics().height() > height()) setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

void MirrorLabel::Sync() {
  if (shown_ == model_.Caption) return;
  shown_ = model_.Caption;
  setText(QString::fromStdString(*shown_));
  // Grows to the right; QWidget::adjustSize keeps the top-left corner.
  if (model_.AutoSize) adjustSize();
}

void MirrorLabel::FitToText() {
  // A fixed caption keeps its design size unless our font is wider.
  resize(std::max(width(), sizeHint().width()), height());
}

namespace {

// QLabel smooths its picture when the screen scales it; pixel art must stay
// crisp, like the arena's pictures.
class CrispImage : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(0, 0, pixmap());
  }
};

}  // namespace

QLabel* MakeFixedImage(const toolkit::Image& image, const PictureStore& pictures,
                       QWidget* parent) {
  auto* label = new CrispImage(parent);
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
