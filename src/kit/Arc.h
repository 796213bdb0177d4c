#pragma once

#include <QColor>
#include <QPolygonF>

#include "framework/Component.h"

// An ellipse element that draws only the part of its circle between two
// angles, as a polyline stroked with its stroke (the ellipse's own outline
// is not drawn). Angles are whole degrees from 0 to 360, measured from the
// 3 o'clock point and growing clockwise; a fraction is cut to the degree
// below. Writing startAngle only stores it; a changed endAngle redraws.
// The element is meant to be a circle: the radius is half its width and the
// centre lies floor(width / 2) from its left and top edges.
// rotation turns the drawing about the transform centre (the skin sets -90,
// so that 0 degrees points up).
class Arc : public Component {
  Q_OBJECT
 public:
  explicit Arc(QWidget* parent = nullptr);

  int startAngle() const { return m_start; }
  void setStartAngle(double degrees);
  int endAngle() const { return m_end; }
  void setEndAngle(double degrees);
  double radius() const { return width() / 2.0; }

  QColor strokeColor() const { return m_strokeColor; }
  void setStrokeColor(const QColor& c);
  double strokeWeight() const { return m_strokeWeight; }
  void setStrokeWeight(double w);
  double rotation() const { return m_rotation; }
  void setRotation(double degrees);
  QPointF transformCenter() const { return m_transformCenter; }
  void setTransformCenter(QPointF p);

  // How many redraws were asked for (a changed end angle asks for one).
  int redrawCount() const { return m_redraws; }

  // The polyline from start to end: a point at every 1/360 of the sweep,
  // the end point included. The sweep is end - start, plus 360 when
  // negative; a sweep of 0 gives no points, the full circle a closed ring.
  // Empty when an angle lies outside 0..360.
  static QPolygonF pathFor(int start, int end, QPointF center, double radius);
  static bool anglesValid(int start, int end) { return start >= 0 && start <= 360 && end >= 0 && end <= 360; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int m_start = 0;
  int m_end = 0;
  QColor m_strokeColor = Qt::black;
  double m_strokeWeight = 1;
  double m_rotation = 0;
  QPointF m_transformCenter;
  int m_redraws = 0;
};
