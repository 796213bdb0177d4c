/*
 * Adds an optional line along the bottom of the framework's action bar. Both the layout pass and
 * the resize event end in placeBorder, so the line follows the skin's current size.
 */
#include "skins/Skin_ActionBar_Tablet.h"

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"

RYV_REGISTER_SKIN(Skin_ActionBar_Tablet)

Skin_ActionBar_Tablet::Skin_ActionBar_Tablet(QWidget* parent) : ActionBarSkin(parent) {}

void Skin_ActionBar_Tablet::createChildren() {
  ActionBarSkin::createChildren();
  const StyleReader s = hostStyles();
  // An unset style still gives a border; an explicit false leaves m_border null, which placeBorder
  // has to check.
  if (s.has(QStringLiteral("borderVisible")) && !s.flag(QStringLiteral("borderVisible"))) return;
  m_border = new FilledRect(QColor(0x2C3440), 1.0, this);
  m_border->setObjectName(QStringLiteral("border"));
}

void Skin_ActionBar_Tablet::updateDisplayList(int width, int height) {
  ActionBarSkin::updateDisplayList(width, height);
  (void)width;
  (void)height;
  placeBorder();
}

void Skin_ActionBar_Tablet::placeBorder() {
  if (m_border) m_border->setGeometry(0, this->height() - BORDER_HEIGHT, this->width(), BORDER_HEIGHT);
}

void Skin_ActionBar_Tablet::resizeEvent(QResizeEvent* event) {
  ActionBarSkin::resizeEvent(event);
  placeBorder();
}

void Skin_ActionBar_Tablet::paintEvent(QPaintEvent*) {}
