/*
 * Places a background rectangle and the scroller over the whole menu, both resized on each display
 * update, when the host's colour is read as well.
 */
#include "skins/Skin_FlexibleMenu_Mobile.h"

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"
#include "shell/FlexibleMenu_Mobile.h"

RYV_REGISTER_SKIN(Skin_FlexibleMenu_Mobile)

Skin_FlexibleMenu_Mobile::Skin_FlexibleMenu_Mobile(QWidget* parent) : Skin_MenuContainerBase(parent) {}

const QMetaObject* Skin_FlexibleMenu_Mobile::hostType() const { return &FlexibleMenu_Mobile::staticMetaObject; }

void Skin_FlexibleMenu_Mobile::createChildren() {
  Skin_MenuContainerBase::createChildren();
  m_bg = new FilledRect(QColor(QRgb(DEFAULT_FILL)), 1.0, this);
  m_bg->setObjectName(QStringLiteral("bg"));
  makeScroller();
}

void Skin_FlexibleMenu_Mobile::updateDisplayList(int width, int height) {
  Skin_MenuContainerBase::updateDisplayList(width, height);
  const StyleReader s = hostStyles();
  // A changed colour shows at the next display update. If the style is later unset, the last
  // colour stays; DEFAULT_FILL does not return.
  if (m_bg && s.has(QStringLiteral("backgroundColor"))) m_bg->setFillColor(s.color(QStringLiteral("backgroundColor")));
  if (m_bg) m_bg->setGeometry(0, 0, width, height);
  placeScroller(QRect(0, 0, width, height));
}
