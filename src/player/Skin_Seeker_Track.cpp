/*
 * Draws a scrub bar track as one rounded bar, whose height comes from the constructor so that a
 * subclass can reuse the drawing.
 */
#include "player/Skin_Seeker_Track.h"

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"

RYV_REGISTER_SKIN(Skin_Seeker_Track)

Skin_Seeker_Track::Skin_Seeker_Track(QWidget* parent) : Skin_Seeker_Track(6, parent) {}

Skin_Seeker_Track::Skin_Seeker_Track(int height, QWidget* parent)
    : ScrubBarButtonSkin(QSize(60, height), QColor(0x55, 0x55, 0x55), parent) {}

void Skin_Seeker_Track::createChildren() {
  auto* fill = new FilledRect(chromeColor(), 1.0, this);
  fill->setObjectName(QStringLiteral("trackFill"));
  // Half the minimum height rounds the ends fully: 6 high gives 3, 4 high gives 2.
  fill->setRadius(minimumHeight() / 2.0);
}

void Skin_Seeker_Track::updateDisplayList(int width, int height) {
  ScrubBarButtonSkin::updateDisplayList(width, height);
  if (auto* fill = findChild<FilledRect*>(QStringLiteral("trackFill"))) fill->setGeometry(0, 0, width, height);
}
