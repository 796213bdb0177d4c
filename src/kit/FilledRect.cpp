/*
 * Paints one rectangle from stored fill, stroke and radius values. Each setter stores its value
 * and schedules a repaint, and paintEvent alone turns the values into a brush, a pen and an
 * outline.
 */
#include "kit/FilledRect.h"

#include <QPainter>

FilledRect::FilledRect(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

FilledRect::FilledRect(const QColor& fill, double fillAlpha, QWidget* parent) : FilledRect(parent) {
  m_fill = fill;
  m_fillAlpha = fillAlpha;
}

void FilledRect::setFillColor(const QColor& color) {
  m_fill = color;
  update();
}

void FilledRect::setFillAlpha(double alpha) {
  m_fillAlpha = qBound(0.0, alpha, 1.0);
  update();
}

void FilledRect::setStrokeColor(const QColor& color) {
  m_stroke = color;
  update();
}

void FilledRect::setStrokeWeight(double weight) {
  m_strokeWeight = qMax(0.0, weight);
  update();
}

void FilledRect::setStrokeAlpha(double alpha) {
  m_strokeAlpha = qBound(0.0, alpha, 1.0);
  update();
}

void FilledRect::setRadius(double radius) {
  m_radius = radius;
  update();
}

void FilledRect::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, m_radius > 0);
  QColor fill = m_fill;
  // The two alphas multiply: a colour with alpha 0.5 under a fill alpha of 0.5 is painted at 0.25.
  fill.setAlphaF(float(m_fillAlpha * m_fill.alphaF()));
  p.setBrush(fill);
  const bool stroked = m_stroke.isValid() && m_strokeWeight > 0;
  if (stroked) {
    QColor stroke = m_stroke;
    stroke.setAlphaF(float(m_strokeAlpha * m_stroke.alphaF()));
    p.setPen(QPen(stroke, m_strokeWeight));
  } else {
    // Without this the painter's default pen would draw a thin outline.
    p.setPen(Qt::NoPen);
  }
  // A pen is centred on its path, so moving in by half the weight keeps the stroke inside the
  // widget: weight 4 in a width of 100 puts the path at 2 and 98.
  const double inset = stroked ? m_strokeWeight / 2 : 0;
  const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  if (m_radius > 0) p.drawRoundedRect(r, m_radius, m_radius);
  else p.drawRect(r);
}
