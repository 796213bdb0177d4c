#pragma once

#include "player/ScrubBarSkin.h"

namespace pravone {

// The product seek bar: its own track and thumb (same folder), a data tip at
// least 50 x 30 placed 35 above; a disabled bar looks like an enabled one
// ("disabledAlpha" defaults to 1). Registered only as
// "skin/pravone/VideoPlayerControlBar/seeker/Skin_Seeker": the default
// skin of the same simple name is another class.
class Skin_Seeker : public ScrubBarSkin {
  Q_OBJECT
 public:
  static inline const QString kClassName = QStringLiteral("skin/pravone/VideoPlayerControlBar/seeker/Skin_Seeker");
  explicit Skin_Seeker(QWidget* parent = nullptr);
};

}  // namespace pravone
