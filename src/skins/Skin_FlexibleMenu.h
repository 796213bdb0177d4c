#pragma once

#include "skins/Skin_MenuContainerBase.h"

class FilledRect;

// The tablet menu bar (FlexibleMenu): the rectangle "borderBottom" along the
// bottom edge, then the scroller around "contentGroup", offset from the left
// by menuPaddingLeft and from the right by menuPaddingRight when set.
class Skin_FlexibleMenu : public Skin_MenuContainerBase {
  Q_OBJECT
 public:
  static constexpr int BORDER_HEIGHT = 2;

  explicit Skin_FlexibleMenu(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  FilledRect* borderBottom() const { return m_borderBottom; }
  int scrollerLeft() const { return m_left; }
  int scrollerRight() const { return m_right; }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  FilledRect* m_borderBottom = nullptr;
  int m_left = 0;
  int m_right = 0;
};
