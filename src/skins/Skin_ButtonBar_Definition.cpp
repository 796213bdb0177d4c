/*
 * Hands the first, middle and last button skin names to the shared bar skin.
 */
#include "skins/Skin_ButtonBar_Definition.h"

#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_ButtonBar_Definition)

Skin_ButtonBar_Definition::Skin_ButtonBar_Definition(QWidget* parent)
    : SkinnedButtonsBarSkin(firstButtonSkin(), middleButtonSkin(), lastButtonSkin(), parent) {}
