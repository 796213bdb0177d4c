#pragma once

#include "player/Skin_Seeker_Track.h"

// The default volume bar's track: a group filled with the chrome colour, 4 high.
class Skin_Volume_Track : public Skin_Seeker_Track {
  Q_OBJECT
 public:
  explicit Skin_Volume_Track(QWidget* parent = nullptr);
};
