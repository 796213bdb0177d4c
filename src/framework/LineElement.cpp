/*
 * Draws a straight line as a filled rectangle along the widget's current width or height, letting
 * mouse events through to what lies beneath.
 */
#include "framework/LineElement.h"

#include <QPainter>

LineElement::LineElement(Qt::Orientation orientation, QWidget* parent) : Component(parent), m_orientation(orientation) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  if (orientation == Qt::Horizontal) setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  else setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void LineElement::setColor(const QColor& c) {
  m_color = c;
  update();
}

void LineElement::setStrokeAlpha(double a) {
  m_alpha = a;
  update();
}

void LineElement::setLineY(int y) {
  m_y = y;
  update();
}

// The 10 is only a preferred length, as the size policy lets the line stretch that way.
QSize LineElement::sizeHint() const { return m_orientation == Qt::Horizontal ? QSize(10, m_weight) : QSize(m_weight, 10); }

void LineElement::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QColor c = m_color;
  c.setAlphaF(float(m_alpha));
  // A vertical line of weight 1 in a width of 10 starts at (10 - 1) / 2 = 4.
  if (m_orientation == Qt::Horizontal) p.fillRect(QRect(0, m_y, width(), m_weight), c);
  else p.fillRect(QRect((width() - m_weight) / 2, 0, m_weight, height()), c);
}
