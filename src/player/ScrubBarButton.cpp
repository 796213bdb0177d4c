/*
 * Draws itself with the skin class passed in and reports only up or disabled, so hovering and
 * pressing leave its state alone.
 */
#include "player/ScrubBarButton.h"

#include "framework/Skin.h"

ScrubBarButton::ScrubBarButton(const QString& skinClass, QWidget* parent) : SkinnableComponent(parent) {
  setStyle(QStringLiteral("skinClass"), skinClass);
}

QString ScrubBarButton::getCurrentSkinState() const {
  return isEnabled() ? QStringLiteral("up") : QStringLiteral("disabled");
}

// Needs a skin whose minimum has both sides above zero; a 0 x 10 minimum falls back to the base
// hint.
QSize ScrubBarButton::sizeHint() const {
  if (Skin* s = skin(); s && s->minimumSize().isValid() && !s->minimumSize().isEmpty()) return s->minimumSize();
  return SkinnableComponent::sizeHint();
}

void ScrubBarButton::changeEvent(QEvent* e) {
  SkinnableComponent::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) invalidateSkinState();
}
