#include "kit/Arc.h"

#include <QDebug>
#include <QPainter>
#include <QtMath>

#include <cmath>

Arc::Arc(QWidget* parent) : Component(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Arc::setStartAngle(double degrees) { m_start = int(std::floor(degrees)); }

void Arc::setEndAngle(double degrees) {
  const int v = int(std::floor(degrees));
  if (v == m_end) return;
  m_end = v;
  ++m_redraws;
  update();
}

void Arc::setStrokeColor(const QColor& c) {
  m_strokeColor = c;
  update();
}

void Arc::setStrokeWeight(double w) {
  m_strokeWeight = w;
  update();
}

void Arc::setRotation(double degrees) {
  m_rotation = degrees;
  update();
}

void Arc::setTransformCenter(QPointF p) {
  m_transformCenter = p;
  update();
}

QPolygonF Arc::pathFor(int start, int end, QPointF center, double radius) {
  QPolygonF path;
  if (!anglesValid(start, end)) return path;
  double sweep = end - start;
  if (sweep < 0) sweep += 360;
  if (start == end) sweep = 0;
  if (sweep <= 0) return path;
  // Progress is compared along the sweep, so an arc through 0 and the whole
  // circle both reach their end point.
  for (int k = 0; k <= 360; ++k) {
    const double a = qDegreesToRadians(start + sweep * k / 360.0);
    path << QPointF(center.x() + radius * std::cos(a), center.y() + radius * std::sin(a));
  }
  return path;
}

void Arc::paintEvent(QPaintEvent*) {
  if (!anglesValid(m_start, m_end)) {
    qDebug().noquote() << QStringLiteral("Invalid angles, must be between 0 and 360. Current : %1 / %2")
                              .arg(m_start)
                              .arg(m_end);
    return;
  }
  const QPointF center(std::floor(width() / 2.0), std::floor(width() / 2.0));
  const QPolygonF path = pathFor(m_start, m_end, center, radius() - m_strokeWeight / 2);
  if (path.size() < 2) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (m_rotation != 0) {
    p.translate(m_transformCenter);
    p.rotate(m_rotation);
    p.translate(-m_transformCenter);
  }
  QPen pen(m_strokeColor, m_strokeWeight);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  p.drawPolyline(path);
}
