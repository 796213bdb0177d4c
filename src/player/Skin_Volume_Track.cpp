#include "player/Skin_Volume_Track.h"

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"

RYV_REGISTER_SKIN(Skin_Volume_Track)

Skin_Volume_Track::Skin_Volume_Track(QWidget* parent)
    : ScrubBarButtonSkin(QSize(60, 4), QColor(0x55, 0x55, 0x55), parent) {}

void Skin_Volume_Track::createChildren() {
  auto* fill = new FilledRect(chromeColor(), 1.0, this);
  fill->setObjectName(QStringLiteral("trackFill"));
  fill->setRadius(2);
}

void Skin_Volume_Track::updateDisplayList(int width, int height) {
  ScrubBarButtonSkin::updateDisplayList(width, height);
  if (auto* fill = findChild<FilledRect*>(QStringLiteral("trackFill"))) fill->setGeometry(0, 0, width, height);
}
