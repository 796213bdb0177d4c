#include "player/Skin_Seeker_Track.h"

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"

RYV_REGISTER_SKIN(Skin_Seeker_Track)

Skin_Seeker_Track::Skin_Seeker_Track(QWidget* parent)
    : ScrubBarButtonSkin(QSize(60, 6), QColor(0x55, 0x55, 0x55), parent) {}

void Skin_Seeker_Track::createChildren() {
  auto* fill = new FilledRect(chromeColor(), 1.0, this);
  fill->setObjectName(QStringLiteral("trackFill"));
  fill->setRadius(3);
}

void Skin_Seeker_Track::updateDisplayList(int width, int height) {
  ScrubBarButtonSkin::updateDisplayList(width, height);
  if (auto* fill = findChild<FilledRect*>(QStringLiteral("trackFill"))) fill->setGeometry(0, 0, width, height);
}
