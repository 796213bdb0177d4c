#pragma once

#include "kit/EmbeddedMovie.h"

// The busy overlay's built-in animation: twelve dots turning in a 50 by 50
// square. Its frames are made once, on first use, and shared by every instance.
class Skin_ProcessIndicatorView_Default_imgCls : public EmbeddedMovie {
  Q_OBJECT
 public:
  static constexpr int kFrameCount = 12;
  static constexpr int kFrameInterval = 80;

  using EmbeddedMovie::EmbeddedMovie;

  QList<QImage> frames() const override;
  int frameInterval() const override { return kFrameInterval; }
  QSize nominalSize() const override { return QSize(50, 50); }

  // How often the frames were made in this run (once at most).
  static int framesMade();
};
