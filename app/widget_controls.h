// SPDX-License-Identifier: MIT
// Qt widgets that mirror the core's plain controls, shared by both windows.
#pragma once

#include <QFont>
#include <QLabel>
#include <optional>
#include <string>

#include "toolkit/controls.h"

class PictureStore;

// The windows' default font: a small sans serif in which every fixed caption
// of both windows fits its design size.
QFont DefaultFont();
// The font a design asks for, or the nearest one installed.
QFont NearestFont(const toolkit::Font& font);

// A label that follows a core label's caption. Places are relative to the parent.
class MirrorLabel : public QLabel {
 public:
  MirrorLabel(const toolkit::Label& model, QWidget* parent);
  // Takes the model's caption if it changed since the last call.
  void Sync();

 private:
  void FitToText();

  const toolkit::Label& model_;
  std::optional<std::string> shown_;  // none until the first Sync
};

// An image control that never changes while its window is open.
QLabel* MakeFixedImage(const toolkit::Image& image, const PictureStore& pictures,
                       QWidget* parent);
