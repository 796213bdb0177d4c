#pragma once

#include "framework/Skin.h"

class Arc;
class QLabel;
class QGraphicsDropShadowEffect;

// The product skin of the circular percentage bar: at least 25 x 25; a
// circle behind the ring, the ring (arcBar), the percentage (percentLabel)
// with a soft glow (shadowGlow). On its first display update only it sizes
// the arc to itself, centres the arc's transform on the circle and turns the
// arc by -90 degrees, so 0 points up and the ring grows clockwise; later
// size changes leave the arc alone.
// Host styles: circleColor, circleAlpha, arcColor, arcWeight, glowColor, color.
class Skin_CircularProgressBar_Simple : public Skin {
  Q_OBJECT
 public:
  explicit Skin_CircularProgressBar_Simple(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  Arc* arc() const { return m_arc; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  Arc* m_arc = nullptr;
  QLabel* m_label = nullptr;
  QGraphicsDropShadowEffect* m_shadowGlow = nullptr;
  bool m_firstUpdateDone = false;
};
