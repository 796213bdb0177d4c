/*
 * Reuses the seek bar's track drawing with a height of 4.
 */
#include "player/Skin_Volume_Track.h"

#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_Volume_Track)

Skin_Volume_Track::Skin_Volume_Track(QWidget* parent) : Skin_Seeker_Track(4, parent) {}
