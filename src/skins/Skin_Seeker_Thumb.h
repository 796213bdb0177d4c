#pragma once

#include "player/ScrubBarButtonSkin.h"

class VectorIcon;

namespace pravone {

// The product seek bar's thumb, 18 x 20: the drawing vector_thumbSeeker,
// then a clear rectangle over it (the area the pointer grabs); unchanged
// when disabled. Registered only under its "skin/pravone/..." name.
class Skin_Seeker_Thumb : public ScrubBarButtonSkin {
  Q_OBJECT
 public:
  static inline const QString kClassName =
      QStringLiteral("skin/pravone/VideoPlayerControlBar/seeker/Skin_Seeker_Thumb");
  static inline const QString kDrawing = QStringLiteral(":/icons/vector_thumbSeeker.svg");
  explicit Skin_Seeker_Thumb(QWidget* parent = nullptr);
  VectorIcon* drawing() const { return m_drawing; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;

 private:
  VectorIcon* m_drawing = nullptr;
  QWidget* m_rect = nullptr;
};

}  // namespace pravone
