/*
 * Sets up ScrubBarSkin for the volume bar, passing an invalid QColor as the last colour.
 */
#include "player/Skin_Volume.h"

#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_Volume)

Skin_Volume::Skin_Volume(QWidget* parent) : ScrubBarSkin(Form{QStringLiteral("Skin_Volume_Track"), QStringLiteral("Skin_Volume_Thumb"), QSize(40, 24), 34, 0.5,
                                       QColor(0xdd, 0xdd, 0xdd), QColor()}, parent) {}
