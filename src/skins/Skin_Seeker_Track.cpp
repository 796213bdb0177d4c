/*
 * Paints the seek bar's track as one rounded rectangle in the chrome colour that the constructor
 * gives the base class.
 */
#include "skins/Skin_Seeker_Track.h"

#include <QPainter>

#include "framework/SkinRegistry.h"

namespace pravone {

namespace {
const SkinRegistry::Registrar kRegistrar("skin/pravone/VideoPlayerControlBar/seeker/Skin_Seeker_Track",
                                         []() -> QObject* { return new Skin_Seeker_Track; });
}  // namespace

Skin_Seeker_Track::Skin_Seeker_Track(QWidget* parent)
    : ScrubBarButtonSkin(QSize(60, 4), QColor(0xcc, 0xcc, 0xcc), parent) {}

void Skin_Seeker_Track::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(chromeColor());
  // At a height of 4 the radius of 2 makes both ends half circles.
  p.drawRoundedRect(rect(), 2, 2);
}

}  // namespace pravone
