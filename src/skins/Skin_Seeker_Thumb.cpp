/*
 * Draws the seek bar's thumb from two children, an icon and a clear rectangle, which
 * updateDisplayList stretches to the full size.
 */
#include "skins/Skin_Seeker_Thumb.h"

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/FilledRect.h"

namespace pravone {

namespace {
const SkinRegistry::Registrar kRegistrar("skin/pravone/VideoPlayerControlBar/seeker/Skin_Seeker_Thumb",
                                         []() -> QObject* { return new Skin_Seeker_Thumb; });
}  // namespace

Skin_Seeker_Thumb::Skin_Seeker_Thumb(QWidget* parent)
    : ScrubBarButtonSkin(QSize(18, 20), QColor(0xff, 0xff, 0xff), parent) {}

void Skin_Seeker_Thumb::createChildren() {
  m_drawing = new VectorIcon(kDrawing, this);
  // Created after the drawing so that it lies on top; its alpha of 0 lets the drawing show
  // through.
  m_rect = new FilledRect(chromeColor(), 0.0, this);
}

void Skin_Seeker_Thumb::updateDisplayList(int width, int height) {
  ScrubBarButtonSkin::updateDisplayList(width, height);
  m_drawing->setGeometry(0, 0, width, height);
  m_rect->setGeometry(0, 0, width, height);
}

}  // namespace pravone
