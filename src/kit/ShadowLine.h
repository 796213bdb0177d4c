#pragma once

#include <QPointer>

#include "framework/Component.h"
#include "framework/LineElement.h"

// A separator of two lines, firstLine then secondLine, each 1 unit thick:
// with the style isHorizontalLine true they stand side by side (a row with
// gap 0, each line running top to bottom), otherwise one under the other (a
// column with gap 0, each line running left to right). Strokes:
// firstLineColor, firstLineAlpha, secondLineColor, secondLineAlpha, each
// when set. Built once, when the children are made.
class ShadowLine : public Component {
  Q_OBJECT
 public:
  explicit ShadowLine(QWidget* parent = nullptr);
  LineElement* firstLine() const { return m_first; }
  LineElement* secondLine() const { return m_second; }

 protected:
  void createChildren() override;

 private:
  QPointer<LineElement> m_first;
  QPointer<LineElement> m_second;
};
