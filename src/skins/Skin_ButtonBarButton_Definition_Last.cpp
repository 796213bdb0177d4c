/*
 * Registers a button skin that passes RightCorners to the shared base and adds nothing else.
 */
#include "skins/Skin_ButtonBarButton_Definition_Last.h"

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

RYV_REGISTER_SKIN(Skin_ButtonBarButton_Definition_Last)

Skin_ButtonBarButton_Definition_Last::Skin_ButtonBarButton_Definition_Last(QWidget* parent)
    : ButtonBarButtonSkinBase(RightCorners, parent) {}
