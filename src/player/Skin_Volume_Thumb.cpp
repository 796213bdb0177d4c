/*
 * Draws the volume bar's thumb as a picture from the host's style or, when none is set, as a round
 * spot of the chrome colour.
 */
#include "player/Skin_Volume_Thumb.h"

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"
#include "kit/ImageButton.h"

RYV_REGISTER_SKIN(Skin_Volume_Thumb)

Skin_Volume_Thumb::Skin_Volume_Thumb(QWidget* parent)
    : ScrubBarButtonSkin(QSize(12, 12), QColor(0xdd, 0xdd, 0xdd), parent) {}

void Skin_Volume_Thumb::createChildren() {
  m_face = new ImageButton(this);
  // Presses pass through the face to the thumb behind it, so the button does not swallow a drag.
  m_face->setAttribute(Qt::WA_TransparentForMouseEvents);
  const QString icon = hostStyles().icon(QStringLiteral("thumbIcon"));
  if (!icon.isEmpty()) m_face->setUpIcon(icon);
  // The rectangle lies above the face, so it must be fully transparent when there is a picture.
  auto* rect = new FilledRect(chromeColor(), icon.isEmpty() ? 1.0 : 0.0, this);
  rect->setObjectName(QStringLiteral("thumbRect"));
  rect->setRadius(6);
}

void Skin_Volume_Thumb::updateDisplayList(int width, int height) {
  ScrubBarButtonSkin::updateDisplayList(width, height);
  m_face->setGeometry(0, 0, width, height);
  if (auto* rect = findChild<FilledRect*>(QStringLiteral("thumbRect"))) rect->setGeometry(0, 0, width, height);
}
