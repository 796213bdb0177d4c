#pragma once

#include "framework/SkinnableComponent.h"

// The framework's range: a value between minimum and maximum (kept inside
// them) shown by its skin. valueCommit() follows every change of value.
class Range : public SkinnableComponent {
  Q_OBJECT
  Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueCommit)
 public:
  explicit Range(QWidget* parent = nullptr) : SkinnableComponent(parent) {}

  double value() const { return m_value; }
  void setValue(double value);
  double minimum() const { return m_minimum; }
  void setMinimum(double minimum);
  double maximum() const { return m_maximum; }
  void setMaximum(double maximum);

 signals:
  void valueCommit();

 private:
  double m_value = 0;
  double m_minimum = 0;
  double m_maximum = 100;
};
