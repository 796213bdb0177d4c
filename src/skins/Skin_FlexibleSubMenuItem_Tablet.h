#pragma once

#include "skins/Skin_MenuItemBase.h"

class FilledRect;
class QFrame;

// An entry of the tablet's drop-down (a FlexibleMenuItem_Mobile inside a
// FlexibleSubMenuItemPopup), at least 80 x 22: the content holder between two
// lines; in "selected" a highlight rectangle is added as the bottom-most
// element.
class Skin_FlexibleSubMenuItem_Tablet : public Skin_MenuItemBase {
  Q_OBJECT
 public:
  static constexpr quint32 HIGHLIGHT_FILL = 0x1F9CD9;

  explicit Skin_FlexibleSubMenuItem_Tablet(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;
  FilledRect* highlight() const { return m_highlight; }

 protected:
  void createChildren() override;
  void commitCurrentState() override;
  void resizeEvent(QResizeEvent* event) override;
  bool hasBackground() const override { return false; }

 private:
  FilledRect* m_highlight = nullptr;
};
