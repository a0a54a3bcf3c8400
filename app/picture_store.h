// SPDX-License-Identifier: MIT
// The game's pictures, loaded once from the resources compiled into the program.
#pragma once

#include <QPixmap>
#include <QStringList>
#include <array>

#include "assets/picture_catalog.h"

class PictureStore {
 public:
  // Needs a QGuiApplication.
  PictureStore();

  // An empty pixmap for kNoPicture or an id outside the catalogue.
  const QPixmap& Pixmap(int id) const;
  // Files that did not load, or loaded at another size than the catalogue's.
  const QStringList& Faults() const { return faults_; }

 private:
  std::array<QPixmap, assets::kPictureCount> pixmaps_;
  QPixmap none_;
  QStringList faults_;
};
