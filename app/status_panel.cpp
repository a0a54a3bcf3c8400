// SPDX-License-Identifier: MIT
#include "status_panel.h"

#include "arena_painter.h"
#include "widget_controls.h"

StatusPanel::StatusPanel(const Form1& form, const PictureStore& pictures, QWidget* parent)
    : QFrame(parent) {
  setObjectName(QStringLiteral("Frame1"));
  setFocusPolicy(Qt::NoFocus);
  // An etched group-box border without a title. Styles tint a QGroupBox's
  // inside, which would set the opaque labels off from the panel.
  setFrameStyle(QFrame::Box | QFrame::Sunken);
  // Opaque, in the dialog background colour, over everything in the arena.
  setAutoFillBackground(true);
  const toolkit::Frame& frame = form.Frame1;
  setGeometry(DevicePixel(frame.Left), DevicePixel(frame.Top), DevicePixel(frame.Width),
              DevicePixel(frame.Height));

  MakeFixedImage(form.Image2, pictures, this)->setObjectName(QStringLiteral("Image2"));
  MakeFixedImage(form.Image5, pictures, this)->setObjectName(QStringLiteral("Image5"));

  const std::pair<const toolkit::Label*, const char*> labels[] = {
      {&form.Label1, "Label1"},   {&form.Label2, "Label2"},   {&form.Label3, "Label3"},
      {&form.Label4, "Label4"},   {&form.Label5, "Label5"},   {&form.Label6, "Label6"},
      {&form.Label13, "Label13"}, {&form.Label12, "Label12"}, {&form.Label11, "Label11"},
      {&form.Label10, "Label10"}, {&form.Label9, "Label9"},   {&form.Label8, "Label8"},
      {&form.Label7, "Label7"}};
  for (const auto& [model, name] : labels) {
    auto* label = new MirrorLabel(*model, this);
    label->setObjectName(QString::fromLatin1(name));
    labels_.push_back(label);
  }
}

void StatusPanel::Sync() {
  for (MirrorLabel* label : labels_) label->Sync();
}
