/*
 * Registers a button skin that passes LeftCorners to the shared base and adds nothing else.
 */
#include "skins/Skin_ButtonBarButton_Definition_First.h"

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

RYV_REGISTER_SKIN(Skin_ButtonBarButton_Definition_First)

Skin_ButtonBarButton_Definition_First::Skin_ButtonBarButton_Definition_First(QWidget* parent)
    : ButtonBarButtonSkinBase(LeftCorners, parent) {}
