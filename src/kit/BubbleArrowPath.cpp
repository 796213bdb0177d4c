/*
 * Turns a short path string into a painter path and stretches it over the widget. A change of
 * direction parses the string once and keeps the result; each paint fits that stored path to the
 * current size, so a resize needs no new parsing.
 */
#include "kit/BubbleArrowPath.h"

#include <QPainter>
#include <QRegularExpression>

QString BubbleArrowPath::pathData(Direction direction) {
  switch (direction) {
    case Direction::Left: return QStringLiteral("M93.7622 57.062L63.3003 28.5313 93.7622 0 93.7622 57.062Z");
    case Direction::Right: return QStringLiteral("M110.257 0L140.719 28.5308 110.257 57.062 110.257 0Z");
    case Direction::Up: return QStringLiteral("M158 57.062L186.531 26.6001 215.062 57.062 158 57.062Z");
    case Direction::Down: return QStringLiteral("M57.0625 0L28.5313 30.4624 0 0 57.0625 0Z");
  }
  return {};
}

BubbleArrowPath::BubbleArrowPath(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setDirection(Direction::Down);
}

void BubbleArrowPath::setDirection(Direction direction) {
  m_direction = direction;
  m_data = pathData(direction);
  m_path = parse(m_data);
  update();
}

void BubbleArrowPath::setFillColor(const QColor& color) {
  m_fill = color;
  update();
}

QPainterPath BubbleArrowPath::parse(const QString& data) {
  static const QRegularExpression token(QStringLiteral("[A-Za-z]|-?\\d*\\.?\\d+"));
  QPainterPath path;
  QChar command;
  QList<double> numbers;
  auto it = token.globalMatch(data);
  // Numbers belong to the command before them, so they are turned into points when the next letter
  // or the end of the data is reached. Further pairs after an M become lines, and an odd number
  // left over is dropped.
  const auto flush = [&] {
    for (int i = 0; i + 1 < numbers.size(); i += 2) {
      const QPointF p(numbers[i], numbers[i + 1]);
      if (command == QLatin1Char('M') && i == 0) path.moveTo(p);
      else path.lineTo(p);
    }
    numbers.clear();
  };
  while (it.hasNext()) {
    const QString t = it.next().captured(0);
    if (t.size() == 1 && t[0].isLetter()) {
      flush();
      command = t[0].toUpper();
      if (command == QLatin1Char('Z')) path.closeSubpath();
      else if (command != QLatin1Char('M') && command != QLatin1Char('L')) return {};
    } else {
      numbers.append(t.toDouble());
    }
  }
  flush();
  return path;
}

QPainterPath BubbleArrowPath::fittedPath() const {
  const QRectF bounds = m_path.boundingRect();
  // A path without width or height, the empty one included, would divide by zero below; it draws
  // nothing instead.
  if (bounds.width() <= 0 || bounds.height() <= 0) return {};
  QTransform t;
  // Qt applies the transform added last first: the drawing is moved to the origin, then scaled.
  // For the Up arrow in a box 100 wide, x = 158 becomes 0 and x = 215.062 becomes 100.
  t.scale(width() / bounds.width(), height() / bounds.height());
  t.translate(-bounds.left(), -bounds.top());
  return t.map(m_path);
}

void BubbleArrowPath::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(m_fill);
  p.drawPath(fittedPath());
}
