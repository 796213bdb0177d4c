/*
 * Keeps the value inside the bounds, also when a bound moves.
 */
#include "framework/Range.h"

#include <algorithm>
#include <cmath>

void Range::setValue(double value) {
  if (std::isnan(value)) return;  // 0 of 0 bytes is no position on the bar
  // std::clamp needs ordered bounds; with minimum 10 and maximum 5 the value becomes 10.
  value = std::clamp(value, m_minimum, std::max(m_minimum, m_maximum));
  if (value == m_value) return;
  m_value = value;
  emit valueCommit();
}

void Range::setMinimum(double minimum) {
  m_minimum = minimum;
  setValue(m_value);
}

void Range::setMaximum(double maximum) {
  m_maximum = maximum;
  setValue(m_value);
}
