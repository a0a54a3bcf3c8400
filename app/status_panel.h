// SPDX-License-Identifier: MIT
// The status panel along the bottom of the battle window: both players'
// emblems, captions and numbers, mirrored from the core's Frame1.
#pragma once

#include <QFrame>
#include <vector>

#include "battle/form1.h"

class MirrorLabel;
class PictureStore;

class StatusPanel : public QFrame {
 public:
  StatusPanel(const Form1& form, const PictureStore& pictures, QWidget* parent);
  // Takes the labels' texts that changed.
  void Sync();

 private:
  std::vector<MirrorLabel*> labels_;
};
