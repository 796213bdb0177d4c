#pragma once

#include <QPointer>
#include <QString>

#include <cmath>

#include "framework/Component.h"

class QLabel;

// A numbered step heading: a filled circle with the step's number, the
// step's name beside it (a row, vertically centred). The number is read once,
// when the children are made (a later number changes nothing on screen); an
// unset number shows no text. The name (label) may change at any time.
// Styles: backgroundSize (the circle's diameter), backgroundColor, gap.
class StepLabel : public Component {
  Q_OBJECT
 public:
  explicit StepLabel(QWidget* parent = nullptr);

  void setNumber(double number) { m_number = number; }
  QString label() const { return m_label; }
  void setLabel(const QString& label);

  QLabel* stepNumberLabel() const { return m_numberLabel; }
  QLabel* stepNameLabel() const { return m_nameLabel; }
  QWidget* circle() const { return m_circle; }

 protected:
  void createChildren() override;

 private:
  double m_number = std::nan("");
  QString m_label;
  QPointer<QWidget> m_circle;
  QPointer<QLabel> m_numberLabel;
  QPointer<QLabel> m_nameLabel;
};
