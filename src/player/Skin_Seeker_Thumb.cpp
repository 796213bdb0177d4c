/*
 * Draws the seek bar's round thumb from two filled rectangles, made once in createChildren and
 * found again by object name whenever the size changes.
 */
#include "player/Skin_Seeker_Thumb.h"

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"

RYV_REGISTER_SKIN(Skin_Seeker_Thumb)

Skin_Seeker_Thumb::Skin_Seeker_Thumb(QWidget* parent)
    : ScrubBarButtonSkin(QSize(14, 14), QColor(0x3f, 0xa9, 0xf5), parent) {}

void Skin_Seeker_Thumb::createChildren() {
  auto* ring = new FilledRect(chromeColor(), 1.0, this);
  ring->setObjectName(QStringLiteral("ring"));
  ring->setRadius(7);
  auto* core = new FilledRect(Qt::white, 1.0, this);
  core->setObjectName(QStringLiteral("core"));
  // At 14 x 14 the inset of 4 leaves a 6 x 6 core, which radius 3 rounds into a circle.
  core->setRadius(3);
}

void Skin_Seeker_Thumb::updateDisplayList(int width, int height) {
  ScrubBarButtonSkin::updateDisplayList(width, height);
  if (auto* ring = findChild<FilledRect*>(QStringLiteral("ring"))) ring->setGeometry(0, 0, width, height);
  if (auto* core = findChild<FilledRect*>(QStringLiteral("core"))) core->setGeometry(4, 4, width - 8, height - 8);
}
