#pragma once

#include "player/ScrubBarSkin.h"

// The default seek bar: Skin_Seeker_Track and Skin_Seeker_Thumb, a played area, a data tip at least 40 x 24 placed 34 above; drawn at alpha 0.5 while disabled.
class Skin_Seeker : public ScrubBarSkin {
  Q_OBJECT
 public:
  explicit Skin_Seeker(QWidget* parent = nullptr);
};
