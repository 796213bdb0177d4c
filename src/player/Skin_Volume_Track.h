#pragma once

#include "player/ScrubBarButtonSkin.h"

// The default volume bar's track: a group filled with the chrome colour, 4 high.
class Skin_Volume_Track : public ScrubBarButtonSkin {
  Q_OBJECT
 public:
  explicit Skin_Volume_Track(QWidget* parent = nullptr);

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
};
