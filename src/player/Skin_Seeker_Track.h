#pragma once

#include "player/ScrubBarButtonSkin.h"

// The default seek bar's track: a group filled with the chrome colour, 6 high.
class Skin_Seeker_Track : public ScrubBarButtonSkin {
  Q_OBJECT
 public:
  explicit Skin_Seeker_Track(QWidget* parent = nullptr);

 protected:
  // A track of another height (the volume bar's).
  Skin_Seeker_Track(int height, QWidget* parent);
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
};
