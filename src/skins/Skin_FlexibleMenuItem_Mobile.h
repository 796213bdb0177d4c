#pragma once

#include "skins/Skin_MenuItemBase.h"

class QFrame;

// An entry of the phone side menu (FlexibleMenuItem_Mobile): the content
// holder and a separator line under it; padding as the header's. In
// "selected" the title's text colour becomes SELECTED_TITLE_COLOR.
class Skin_FlexibleMenuItem_Mobile : public Skin_MenuItemBase {
  Q_OBJECT
 public:
  static constexpr quint32 SELECTED_TITLE_COLOR = 0xFFFFFF;
  static constexpr quint32 UP_TITLE_COLOR = 0x9A9A9A;

  explicit Skin_FlexibleMenuItem_Mobile(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  QFrame* separator() const { return m_separator; }

 protected:
  void createChildren() override;
  void commitCurrentState() override;
  bool hasBackground() const override { return false; }

 private:
  QFrame* m_separator = nullptr;
};
