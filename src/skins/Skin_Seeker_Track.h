#pragma once

#include "player/ScrubBarButtonSkin.h"

namespace pravone {

// The product seek bar's track: a group in the chrome colour, 4 high;
// unchanged when disabled. Registered only under its "skin/pravone/..." name.
class Skin_Seeker_Track : public ScrubBarButtonSkin {
  Q_OBJECT
 public:
  static inline const QString kClassName =
      QStringLiteral("skin/pravone/VideoPlayerControlBar/seeker/Skin_Seeker_Track");
  explicit Skin_Seeker_Track(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace pravone
