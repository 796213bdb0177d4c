/*
 * Hands the base skin its two face drawings and turns off its background fill, all in the
 * constructor.
 */
#include "skins/Skin_MobileButton.h"

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

RYV_REGISTER_SKIN(Skin_MobileButton)

Skin_MobileButton::Skin_MobileButton(QWidget* parent) : MobileButtonSkin(parent) {
  setUpFace(QString::fromLatin1(UP_FACE));
  setDownFace(QString::fromLatin1(DOWN_FACE));
  setFillsBackground(false);
}
