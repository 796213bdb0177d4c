/*
 * Sets up ScrubBarSkin for the seek bar: its track and thumb skins, data tip geometry and colours.
 */
#include "player/Skin_Seeker.h"

#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_Seeker)

Skin_Seeker::Skin_Seeker(QWidget* parent) : ScrubBarSkin(Form{QStringLiteral("Skin_Seeker_Track"), QStringLiteral("Skin_Seeker_Thumb"), QSize(40, 24), 34, 0.5,
                                       QColor(0x3f, 0xa9, 0xf5), QColor(0x88, 0x88, 0x88)}, parent) {}
