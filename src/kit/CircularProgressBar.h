#pragma once

#include <QPointer>

#include "framework/SkinnableComponent.h"
#include "kit/Arc.h"

class QLabel;

// A fraction shown as a ring that fills clockwise and, optionally, as a
// whole percentage ("33%"). It installs no skin of its own.
// Skin parts: arcBar (Arc, required), percentLabel (QLabel, optional).
// value writes go through setProgress(value, maximum); maximum only stores;
// minimum is always 0.
class CircularProgressBar : public SkinnableComponent {
  Q_OBJECT
  Q_PROPERTY(double value READ value WRITE setValue)
  Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
 public:
  explicit CircularProgressBar(QWidget* parent = nullptr);

  // Shows value out of max; values below 0, above max or NaN change nothing, and
  // a value equal to the stored one is not redrawn.
  void setProgress(double value, double max = 1);
  double value() const { return m_value; }
  void setValue(double value) { setProgress(value, m_maximum); }
  double maximum() const { return m_maximum; }
  void setMaximum(double max);
  double minimum() const { return 0; }
  void setMinimum(double) {}

  Arc* arcBar() const { return m_arc; }
  QLabel* percentLabel() const { return m_label; }
  // The end angle for a percentage: 0 empty, 100 the whole circle, else p x 3.6 cut.
  static int endAngleFor(int percent);

 protected:
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;

 private:
  double m_value = 0;
  double m_maximum = 1;
  QPointer<Arc> m_arc;
  QPointer<QLabel> m_label;
};
