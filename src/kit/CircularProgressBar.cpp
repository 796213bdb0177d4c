/*
 * Converts a value and its maximum into a whole percentage, then passes that to the label as text
 * and to the arc as an end angle. Either part may be absent; the update skips it.
 */
#include "kit/CircularProgressBar.h"

#include <QLabel>

#include <cmath>

CircularProgressBar::CircularProgressBar(QWidget* parent) : SkinnableComponent(parent) {
  declareSkinPart(QStringLiteral("arcBar"), true, &Arc::staticMetaObject);
  declareSkinPart(QStringLiteral("percentLabel"), false, &QLabel::staticMetaObject);
}

void CircularProgressBar::setMaximum(double max) {
  // Zero, negative and NaN maximums are ignored, which keeps the divisor in setProgress()
  // positive.
  if (max > 0) m_maximum = max;
}

int CircularProgressBar::endAngleFor(int percent) {
  if (percent <= 0) return 0;
  if (percent >= 100) return 360;
  return int(std::floor(percent * 3.6));
}

void CircularProgressBar::setProgress(double value, double max) {
  // 0 of 0 bytes gives no number: such a value is out of range like any other.
  if (std::isnan(value) || std::isnan(max) || value < 0 || value > max) return;
  if (max != m_maximum && max > 0) m_maximum = max;
  if (value == m_value) return;
  m_value = value;
  // Rounded down, so 100% appears only when the maximum is reached: 1 of 3 gives 33, the text
  // "33%" and an end angle of 118 (118.8 cut).
  const int percent = int(std::floor(value * 100 / m_maximum));
  if (m_label) m_label->setText(QStringLiteral("%1%").arg(percent));
  if (m_arc) {
    m_arc->setStartAngle(0);
    m_arc->setEndAngle(endAngleFor(percent));
  }
}

void CircularProgressBar::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name == QLatin1String("arcBar")) {
    m_arc = static_cast<Arc*>(instance);
    m_arc->setStartAngle(0);
    m_arc->setEndAngle(0);
  } else if (name == QLatin1String("percentLabel")) {
    m_label = static_cast<QLabel*>(instance);
  }
}

void CircularProgressBar::partRemoved(const QString& name, QObject* instance) {
  // The pointer is cleared before the base class handles the removal, so later progress no longer
  // reaches the part.
  if (name == QLatin1String("arcBar")) m_arc = nullptr;
  else if (name == QLatin1String("percentLabel")) m_label = nullptr;
  SkinnableComponent::partRemoved(name, instance);
}
