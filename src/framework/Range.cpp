#include "framework/Range.h"

#include <algorithm>

void Range::setValue(double value) {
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
