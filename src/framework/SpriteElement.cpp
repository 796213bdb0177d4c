/*
 * Keeps a list of filled circles and paints them in the order they were added, so a later circle
 * covers an earlier one. Each change to the list schedules a repaint.
 */
#include "framework/SpriteElement.h"

#include <QPainter>

SpriteElement::SpriteElement(QWidget* parent) : Component(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SpriteElement::clearGraphics() {
  m_circles.clear();
  update();
}

void SpriteElement::fillCircle(QPointF center, double radius, QColor color, double alpha) {
  m_circles.append(Circle{center, radius, color, alpha});
  update();
}

void SpriteElement::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (const Circle& c : std::as_const(m_circles)) {
    QColor color = c.color;
    // The circle's alpha replaces the one its colour carries; the two are not multiplied.
    color.setAlphaF(float(c.alpha));
    p.setBrush(color);
    p.drawEllipse(c.center, c.radius, c.radius);
  }
}
