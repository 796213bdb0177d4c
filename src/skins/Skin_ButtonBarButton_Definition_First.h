#pragma once

#include "skins/ButtonBarButtonSkinBase.h"

// A button of the definition bar, rounded on its left side; it takes the
// size its label and the bar's layout give it.
class Skin_ButtonBarButton_Definition_First : public ButtonBarButtonSkinBase {
  Q_OBJECT
 public:
  explicit Skin_ButtonBarButton_Definition_First(QWidget* parent = nullptr);
};
