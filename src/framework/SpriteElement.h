#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

#include "framework/Component.h"

// A vector element with a drawing of its own: filled circles drawn into its
// graphics and cleared again (the page dots of a banner list).
class SpriteElement : public Component {
  Q_OBJECT
 public:
  struct Circle {
    QPointF center;
    double radius = 0;
    QColor color;
    double alpha = 1;
  };

  explicit SpriteElement(QWidget* parent = nullptr);

  void clearGraphics();
  void fillCircle(QPointF center, double radius, QColor color, double alpha);
  QList<Circle> circles() const { return m_circles; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QList<Circle> m_circles;
};
