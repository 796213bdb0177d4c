/*
 * Lays a clear rectangle over the whole surface and centres the play icon on it. createChildren
 * makes both, and updateDisplayList places them again at each layout pass, so the icon follows the
 * size of the video area.
 */
#include "player/Skin_Button_PlayerScreenControl.h"

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"
#include "kit/FilledRect.h"
#include "player/PlayerScreenControlButton.h"

RYV_REGISTER_SKIN(Skin_Button_PlayerScreenControl)

Skin_Button_PlayerScreenControl::Skin_Button_PlayerScreenControl(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_Button_PlayerScreenControl::hostType() const {
  return &PlayerScreenControlButton::staticMetaObject;
}

QStringList Skin_Button_PlayerScreenControl::states() const {
  return {QStringLiteral("up"), QStringLiteral("over"), QStringLiteral("down"), QStringLiteral("disabled")};
}

void Skin_Button_PlayerScreenControl::createChildren() {
  setMinimumSize(21, 21);
  // Made before the icon so that it lies beneath it.
  m_rect = new FilledRect(Qt::black, 0.0, this);
  m_icon = new VectorIcon(this);
  m_icon->resize(96, 96);
  addPart(QStringLiteral("buttonIcon"), m_icon);
}

void Skin_Button_PlayerScreenControl::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  m_rect->setGeometry(0, 0, width, height);
  // Each side is capped separately: a 200 x 80 picture in a 100 x 100 area gets 100 x 80 and lands
  // at (0, 10).
  const QSize icon = m_icon->naturalSize().isValid() ? m_icon->naturalSize().boundedTo(QSize(width, height)) : QSize(96, 96);
  m_icon->setGeometry((width - icon.width()) / 2, (height - icon.height()) / 2, icon.width(), icon.height());
}

void Skin_Button_PlayerScreenControl::commitCurrentState() {
  setAlpha(currentState() == QLatin1String("disabled") ? 0.5 : 1.0);
}
