/*
 * Adds a separator to the base menu item and recolours its title as the state changes.
 * createChildren() sets the resting colour, and each state commit then chooses the colour again.
 */
#include "skins/Skin_FlexibleMenuItem_Mobile.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/SkinRegistry.h"
#include "shell/FlexibleMenuItem_Mobile.h"

RYV_REGISTER_SKIN(Skin_FlexibleMenuItem_Mobile)

Skin_FlexibleMenuItem_Mobile::Skin_FlexibleMenuItem_Mobile(QWidget* parent) : Skin_MenuItemBase(parent) {}

const QMetaObject* Skin_FlexibleMenuItem_Mobile::hostType() const {
  return &FlexibleMenuItem_Mobile::staticMetaObject;
}

void Skin_FlexibleMenuItem_Mobile::createChildren() {
  Skin_MenuItemBase::createChildren();
  const StyleReader s = hostStyles();
  if (s.has(QStringLiteral("padding"))) {
    const Padding p = s.padding(QStringLiteral("padding"));
    hozLayout()->setContentsMargins(int(p.left), int(p.top), int(p.right), int(p.bottom));
  }
  m_separator = new QFrame(this);
  m_separator->setObjectName(QStringLiteral("separator"));
  m_separator->setFixedHeight(1);
  m_separator->setStyleSheet(QStringLiteral("QFrame { background: #2c2c2c; border: none; }"));
  // Added last, so the line comes after what the base has already put in the layout.
  outerLayout()->addWidget(m_separator);
  setTitleColor(QColor(QRgb(UP_TITLE_COLOR)));
}

void Skin_FlexibleMenuItem_Mobile::commitCurrentState() {
  Skin_MenuItemBase::commitCurrentState();
  // Sets the colour in both cases, so leaving "selected" brings the resting colour back. The
  // constants carry no alpha; QColor made from a QRgb ignores it and is opaque.
  setTitleColor(QColor(QRgb(isSelectedState() ? SELECTED_TITLE_COLOR : UP_TITLE_COLOR)));
}
