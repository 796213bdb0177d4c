#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QWidget>

// The bubble message's arrow: a filled triangle given as path data ("M x y
// L x y x y ... Z", absolute moves and lines only), fitted into the widget's
// box with its aspect ratio given up (the drawing's bounds fill the box).
class BubbleArrowPath : public QWidget {
  Q_OBJECT
 public:
  enum class Direction { Left, Right, Up, Down };
  // The arrow drawings by direction (57.062 across the base, 30.462 deep).
  static QString pathData(Direction direction);

  explicit BubbleArrowPath(QWidget* parent = nullptr);

  Direction direction() const { return m_direction; }
  void setDirection(Direction direction);
  QString data() const { return m_data; }
  QColor fillColor() const { return m_fill; }
  void setFillColor(const QColor& color);

  // The path of path data (empty for data it cannot read).
  static QPainterPath parse(const QString& data);
  // The drawing fitted into the box.
  QPainterPath fittedPath() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Direction m_direction = Direction::Down;
  QString m_data;
  QPainterPath m_path;
  QColor m_fill = QColor(0xF2, 0xF2, 0xF2);
};
