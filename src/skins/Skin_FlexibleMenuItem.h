#pragma once

#include "skins/Skin_MenuItemBase.h"

// The phone's section header (FlexibleMenuItem): a background rectangle and
// the content holder; the host's style padding becomes the four paddings of
// hozLayout when set. No states.
class Skin_FlexibleMenuItem : public Skin_MenuItemBase {
  Q_OBJECT
 public:
  explicit Skin_FlexibleMenuItem(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

 protected:
  void createChildren() override;
  QStringList itemStates() const override { return {}; }
};
