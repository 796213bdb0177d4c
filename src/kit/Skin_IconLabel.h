#pragma once

#include "framework/Skin.h"

// The icon label's own skin: at least 80 by 22, the icon and the text side by
// side in contentHolder, and the factories of a bitmap image and of a vector
// element.
class Skin_IconLabel : public Skin {
  Q_OBJECT
 public:
  explicit Skin_IconLabel(QWidget* parent = nullptr);
  const QMetaObject* hostType() const override;

 protected:
  void createChildren() override;
};
