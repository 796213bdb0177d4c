/*
 * Wraps a plain QPushButton as the coreButton part and stretches it over the whole skin. The
 * host's styles are read once, when the children are created.
 */
#include "player/Skin_FadingButton.h"

#include <QPushButton>

#include "framework/SkinRegistry.h"
#include "player/FadingButton.h"

RYV_REGISTER_SKIN(Skin_FadingButton)

Skin_FadingButton::Skin_FadingButton(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_FadingButton::hostType() const { return &FadingButton::staticMetaObject; }

void Skin_FadingButton::createChildren() {
  m_button = new QPushButton(this);
  const StyleReader s = hostStyles();
  QString css;
  if (s.has(QStringLiteral("color"))) css += QStringLiteral("color: %1;").arg(s.color(QStringLiteral("color")).name());
  // The border goes because a natively drawn button frame can hide the background colour.
  if (s.has(QStringLiteral("backgroundColor")))
    css += QStringLiteral("background-color: %1; border: none;").arg(s.color(QStringLiteral("backgroundColor")).name());
  // With neither colour set, no style sheet is applied and the button keeps its native look.
  if (!css.isEmpty()) m_button->setStyleSheet(QStringLiteral("QPushButton { %1 }").arg(css));
  const QString icon = s.icon(QStringLiteral("icon"));
  if (!icon.isEmpty()) m_button->setIcon(QIcon(icon));
  addPart(QStringLiteral("coreButton"), m_button);
}

void Skin_FadingButton::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  if (m_button) m_button->setGeometry(0, 0, width, height);
}
