#pragma once

#include <QPointer>

#include "framework/Component.h"
#include "framework/LineElement.h"

// A group holding one line from its left edge to its right edge (the phone
// menu item's separator). Styles, read once when the line is made:
// lineColor, lineAlpha (each when set, else the stroke's default);
// linePaddingTop (distance from the top) when set, else linePaddingBottom
// (distance from the bottom) when set, else the line lies at the top.
class SingleLine : public Component {
  Q_OBJECT
 public:
  explicit SingleLine(QWidget* parent = nullptr);
  LineElement* line() const { return m_line; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;

 private:
  QPointer<LineElement> m_line;
  enum class Place { None, Top, Bottom } m_place = Place::None;
  int m_offset = 0;
};
