/*
 * Gives the base menu item fixed background and title colours and, when set, the host's padding,
 * all once at creation.
 */
#include "skins/Skin_FlexibleMenuItem.h"

#include <QHBoxLayout>

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"
#include "shell/FlexibleMenuItem.h"

RYV_REGISTER_SKIN(Skin_FlexibleMenuItem)

Skin_FlexibleMenuItem::Skin_FlexibleMenuItem(QWidget* parent) : Skin_MenuItemBase(parent) {}

const QMetaObject* Skin_FlexibleMenuItem::hostType() const { return &FlexibleMenuItem::staticMetaObject; }

void Skin_FlexibleMenuItem::createChildren() {
  // The base call comes first because the background and hozLayout are used unchecked below.
  Skin_MenuItemBase::createChildren();
  background()->setFillColor(QColor(0x111111));
  setTitleColor(QColor(0x1F9CD9));
  const StyleReader s = hostStyles();
  if (s.has(QStringLiteral("padding"))) {
    const Padding p = s.padding(QStringLiteral("padding"));
    // int() drops a fraction: 7.9 becomes 7.
    hozLayout()->setContentsMargins(int(p.left), int(p.top), int(p.right), int(p.bottom));
  }
}
