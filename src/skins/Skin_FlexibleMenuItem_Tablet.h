#pragma once

#include "skins/Skin_MenuItemBase.h"

// An entry of the tablet bar (FlexibleMenuItem_Tablet), at least 100 x 22: a
// background rectangle with its own fill and the content holder, offset from
// the skin's edges by the host's itemPadding (top, right, bottom, left) when
// set; iconGap, when not 0, is the gap of hozLayout. In "selected" the fill
// becomes SELECTED_FILL at opacity 1.
class Skin_FlexibleMenuItem_Tablet : public Skin_MenuItemBase {
  Q_OBJECT
 public:
  static constexpr quint32 SELECTED_FILL = 0x1F9CD9;
  static constexpr quint32 UP_FILL = 0x000000;

  explicit Skin_FlexibleMenuItem_Tablet(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

 protected:
  void createChildren() override;
  void commitCurrentState() override;
};
