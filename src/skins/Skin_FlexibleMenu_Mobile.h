#pragma once

#include "skins/Skin_MenuContainerBase.h"

class FilledRect;

// The phone side menu (FlexibleMenu_Mobile): a rectangle filled with "bg",
// then the scroller around "contentGroup". Its own height is 100 (the menu's
// measured height when its user gives none). On every display update the
// host's backgroundColor, when set (0 counts), becomes the fill's colour.
class Skin_FlexibleMenu_Mobile : public Skin_MenuContainerBase {
  Q_OBJECT
 public:
  static constexpr quint32 DEFAULT_FILL = 0x1A1A1A;

  explicit Skin_FlexibleMenu_Mobile(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  FilledRect* bg() const { return m_bg; }
  QSize sizeHint() const override { return QSize(100, 100); }

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;

 private:
  FilledRect* m_bg = nullptr;
};
