#pragma once

#include "player/ScrubBarButtonSkin.h"

// The default seek bar's thumb, 14 x 14: two rectangles (a ring of the chrome colour around a white core).
class Skin_Seeker_Thumb : public ScrubBarButtonSkin {
  Q_OBJECT
 public:
  explicit Skin_Seeker_Thumb(QWidget* parent = nullptr);

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
};
