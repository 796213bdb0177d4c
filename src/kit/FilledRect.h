#pragma once

#include <QColor>
#include <QWidget>

// A rectangle of a skin: a solid fill (colour and alpha), an optional solid
// stroke (colour, weight, alpha; drawn inside the area) and corner radii,
// drawn over its whole area.
class FilledRect : public QWidget {
  Q_OBJECT
 public:
  explicit FilledRect(QWidget* parent = nullptr);
  FilledRect(const QColor& fill, double fillAlpha, QWidget* parent = nullptr);

  QColor fillColor() const { return m_fill; }
  void setFillColor(const QColor& color);
  double fillAlpha() const { return m_fillAlpha; }
  void setFillAlpha(double alpha);
  QColor strokeColor() const { return m_stroke; }
  // An invalid colour draws no stroke.
  void setStrokeColor(const QColor& color);
  double strokeWeight() const { return m_strokeWeight; }
  void setStrokeWeight(double weight);
  double strokeAlpha() const { return m_strokeAlpha; }
  void setStrokeAlpha(double alpha);
  double radius() const { return m_radius; }
  void setRadius(double radius);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor m_fill = Qt::white;
  double m_fillAlpha = 1.0;
  QColor m_stroke;
  double m_strokeWeight = 1.0;
  double m_strokeAlpha = 1.0;
  double m_radius = 0;
};
