#pragma once

#include "player/ScrubBarSkin.h"

// The default volume bar: Skin_Volume_Track and Skin_Volume_Thumb, a data tip at least 40 x 24 placed 34 above (value and " %"); alpha 0.5 while disabled.
class Skin_Volume : public ScrubBarSkin {
  Q_OBJECT
 public:
  explicit Skin_Volume(QWidget* parent = nullptr);
};
