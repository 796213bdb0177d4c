#pragma once

#include "kit/IconLabelSkinBase.h"

// The icon label's own skin: at least 80 by 22, the icon and the text side by
// side in contentHolder, and the factories of a bitmap image and of a vector
// element.
class Skin_IconLabel : public IconLabelSkinBase {
  Q_OBJECT
 public:
  explicit Skin_IconLabel(QWidget* parent = nullptr);

 protected:
  void createChildren() override;
};
