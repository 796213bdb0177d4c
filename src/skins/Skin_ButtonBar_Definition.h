#pragma once

#include "skins/SkinnedButtonsBarSkin.h"

// The bar of the definition choice ("SD", "HD"): the buttons side by side,
// the first wearing Skin_ButtonBarButton_Definition_First and every other one,
// the middle ones included, Skin_ButtonBarButton_Definition_Last.
// "disabled" draws the bar at alpha 0.5.
class Skin_ButtonBar_Definition : public SkinnedButtonsBarSkin {
  Q_OBJECT
 public:
  explicit Skin_ButtonBar_Definition(QWidget* parent = nullptr);

  // The skin class each factory sets on the buttons it makes.
  static QString firstButtonSkin() { return QStringLiteral("Skin_ButtonBarButton_Definition_First"); }
  static QString middleButtonSkin() { return QStringLiteral("Skin_ButtonBarButton_Definition_Last"); }
  static QString lastButtonSkin() { return QStringLiteral("Skin_ButtonBarButton_Definition_Last"); }
};
