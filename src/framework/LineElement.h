#pragma once

#include <QColor>

#include "framework/Component.h"

// A stroked straight line across the element: horizontal (left to right,
// at lineY from the top) or vertical (top to bottom, centred). The stroke's
// defaults are black, alpha 1, weight 1.
class LineElement : public Component {
  Q_OBJECT
 public:
  explicit LineElement(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

  Qt::Orientation orientation() const { return m_orientation; }
  QColor color() const { return m_color; }
  void setColor(const QColor& c);
  double strokeAlpha() const { return m_alpha; }
  void setStrokeAlpha(double a);
  int weight() const { return m_weight; }
  // For a horizontal line: its distance from the top (0 by default).
  int lineY() const { return m_y; }
  void setLineY(int y);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Qt::Orientation m_orientation;
  QColor m_color = Qt::black;
  double m_alpha = 1;
  int m_weight = 1;
  int m_y = 0;
};
