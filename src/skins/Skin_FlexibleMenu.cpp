/*
 * Lays a coloured border along the bottom of the menu bar and gives the scroller the space above
 * it. The side paddings are read once, in createChildren(), and each display update uses them to
 * place the scroller.
 */
#include "skins/Skin_FlexibleMenu.h"

#include <QPainter>
#include <QScrollArea>

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"
#include "shell/FlexibleMenu.h"

RYV_REGISTER_SKIN(Skin_FlexibleMenu)

Skin_FlexibleMenu::Skin_FlexibleMenu(QWidget* parent) : Skin_MenuContainerBase(parent) {}

const QMetaObject* Skin_FlexibleMenu::hostType() const { return &FlexibleMenu::staticMetaObject; }

void Skin_FlexibleMenu::createChildren() {
  Skin_MenuContainerBase::createChildren();
  m_borderBottom = new FilledRect(QColor(0x1F9CD9), 1.0, this);
  m_borderBottom->setObjectName(QStringLiteral("borderBottom"));
  makeScroller();
  const StyleReader s = hostStyles();
  if (s.has(QStringLiteral("menuPaddingLeft"))) m_left = s.integer(QStringLiteral("menuPaddingLeft"));
  if (s.has(QStringLiteral("menuPaddingRight"))) m_right = s.integer(QStringLiteral("menuPaddingRight"));
}

void Skin_FlexibleMenu::updateDisplayList(int width, int height) {
  Skin_MenuContainerBase::updateDisplayList(width, height);
  if (m_borderBottom) m_borderBottom->setGeometry(0, height - BORDER_HEIGHT, width, BORDER_HEIGHT);
  // At 800 x 50 with paddings 20 and 30 the scroller gets x 20, y 0, 750 x 48. The clamps keep a
  // bar narrower than its paddings from giving a negative size.
  placeScroller(QRect(m_left, 0, std::max(0, width - m_left - m_right), std::max(0, height - BORDER_HEIGHT)));
}

void Skin_FlexibleMenu::paintEvent(QPaintEvent* event) {
  Skin_MenuContainerBase::paintEvent(event);
  QPainter painter(this);
  // Opaque, so it covers what the base painted; child widgets are painted later, on top.
  painter.fillRect(rect(), QColor(0x141414));
}
