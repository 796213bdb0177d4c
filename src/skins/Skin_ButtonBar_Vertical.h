#pragma once

#include "skins/SkinnedButtonsBarSkin.h"

// The vertical button bar: its buttons stacked one under the other (gap: the
// bar's style gap, else 0), each wearing Skin_ButtonBarButton_FullWidth.
// "disabled" draws the bar at alpha 0.5.
class Skin_ButtonBar_Vertical : public SkinnedButtonsBarSkin {
  Q_OBJECT
 public:
  explicit Skin_ButtonBar_Vertical(QWidget* parent = nullptr);

  // The skin class each factory sets on the buttons it makes.
  static QString firstButtonSkin() { return QStringLiteral("Skin_ButtonBarButton_FullWidth"); }
  static QString middleButtonSkin() { return QStringLiteral("Skin_ButtonBarButton_FullWidth"); }
  static QString lastButtonSkin() { return QStringLiteral("Skin_ButtonBarButton_FullWidth"); }

 protected:
  QBoxLayout* makeGroupLayout(QWidget* group) override;
};
