/*
 * Fills one Look with the colours, sizes and margins of the alert and hands it to the base view at
 * construction; no method of the base is overridden.
 */
#include "skins/Skin_CustomAlert.h"

#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_CustomAlert)

namespace {
Skin_CustomAlert_View::Look pravoneLook() {
  Skin_CustomAlert_View::Look look;
  // Alpha 170 of 255 lets about a third of what lies beneath show through.
  look.dim = QColor(0, 0, 0, 170);
  look.box = QColor(0x1e, 0x23, 0x2b);
  look.boxBorder = QColor(0x3a, 0x42, 0x4f);
  look.title = QColor(0xff, 0x7a, 0x3d);
  look.message = QColor(0xee, 0xee, 0xee);
  look.glow = QColor(0xff, 0x7a, 0x3d, 90);
  look.radius = 8;
  look.titleSize = 18;
  look.messageSize = 15;
  look.padding = QMargins(28, 22, 28, 22);
  look.spacing = 16;
  look.glowBlur = 24;
  return look;
}
}  // namespace

Skin_CustomAlert::Skin_CustomAlert(QWidget* parent) : Skin_CustomAlert_View(pravoneLook(), parent) {}
