#pragma once

#include "player/ScrubBarButtonSkin.h"

// The default seek bar's track: a group filled with the chrome colour, 6 high.
class Skin_Seeker_Track : public ScrubBarButtonSkin {
  Q_OBJECT
 public:
  explicit Skin_Seeker_Track(QWidget* parent = nullptr);

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
};
