// SPDX-License-Identifier: MIT
#include "picture_store.h"

// Loads every catalogue picture up front and notes each failure in faults_ instead of stopping, so
// the caller can report them all together.
PictureStore::PictureStore() {
  for (const assets::PictureFile& entry : assets::kPictureFiles) {
    const QString path = QStringLiteral(":/assets/") + QString::fromUtf8(entry.file);
    QPixmap pixmap(path);
    if (pixmap.isNull()) {
      faults_ << path + QStringLiteral(": cannot be read");
    } else if (pixmap.width() != entry.picture.width || pixmap.height() != entry.picture.height) {
      faults_ << path + QStringLiteral(": %1 x %2 pixels, %3 x %4 expected")
                            .arg(pixmap.width())
                            .arg(pixmap.height())
                            .arg(entry.picture.width)
                            .arg(entry.picture.height);
    }
    // Stored even when faulty: an unreadable file leaves a null pixmap, which the painting code
    // skips.
    pixmaps_[static_cast<std::size_t>(entry.picture.id)] = std::move(pixmap);
  }
}

const QPixmap& PictureStore::Pixmap(int id) const {
  // Returns a member, not a temporary, so the reference lasts as long as the store.
  if (id <= assets::kNoPicture || id >= assets::kPictureCount) return none_;
  return pixmaps_[static_cast<std::size_t>(id)];
}
