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

void FilledRect::setRadius(double radius) {
  m_radius = radius;
  update();
}

void FilledRect::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, m_radius > 0);
  QColor fill = m_fill;
  fill.setAlphaF(float(m_fillAlpha * m_fill.alphaF()));
  p.setBrush(fill);
  if (m_stroke.isValid()) p.setPen(QPen(m_stroke, 1));
  else p.setPen(Qt::NoPen);
  const QRectF r = m_stroke.isValid() ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
  if (m_radius > 0) p.drawRoundedRect(r, m_radius, m_radius);
  else p.drawRect(r);
}
