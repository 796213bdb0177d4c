/*
 * Adds a right margin and a styled icon size to the base button. The margin is cached when the
 * children are created and when the icon changes, then used by measure() to widen the button and
 * by drawBackground() to choose the fill.
 */
#include "skins/Skin_FlatButton.h"

#include <QPainter>

#include <cmath>

#include "framework/SkinRegistry.h"
#include "framework/VectorIcon.h"

RYV_REGISTER_SKIN(Skin_FlatButton)

Skin_FlatButton::Skin_FlatButton(QWidget* parent) : MobileButtonSkinBase(parent) {}

// For a 100 x 40 button, a margin of 12 gives x 5, y -5, 90 x 50; a margin of 0 gives x 0, y -5,
// 100 x 50.
QRect Skin_FlatButton::fillRect(const QSize& b, double marginRight) {
  if (marginRight >= 10) return QRect(5, -5, b.width() - 10, b.height() + 10);
  return QRect(0, -5, b.width(), b.height() + 10);
}

void Skin_FlatButton::readMargin() {
  double margin = 0;
  if (!StyleReader::toNumber(hostStyles().value(QStringLiteral("marginRight")), &margin)) margin = 0;
  m_marginRight = margin;
}

void Skin_FlatButton::sizeIcon() {
  if (!hasIcon()) return;
  const StyleReader s = hostStyles();
  const double height = s.number(QStringLiteral("iconHeight"), 0);
  if (height <= 0) return;
  // iconHeight 24 with iconRatio 1.5 gives 36 x 24; without a ratio the icon is square.
  setIconSize(QSize(int(std::lround(height * s.number(QStringLiteral("iconRatio"), 1))), int(std::lround(height))));
}

void Skin_FlatButton::createChildren() {
  MobileButtonSkinBase::createChildren();
  const StyleReader s = hostStyles();
  if (s.has(QStringLiteral("iconGap"))) setLayoutGap(s.integer(QStringLiteral("iconGap"), DEFAULT_GAP));
  readMargin();
  sizeIcon();
}

void Skin_FlatButton::iconChanged() {
  readMargin();
  sizeIcon();
}

void Skin_FlatButton::measure() {
  // Must come first, as the margin is added to the size measured here.
  MobileButtonSkinBase::measure();
  setMeasuredSize(measuredSize() + QSize(int(std::lround(m_marginRight)), 0));
}

void Skin_FlatButton::drawBackground(QPainter& painter, int width, int height) {
  const QColor fill = isDownState() ? QColor(0x66, 0x66, 0x66, 102) : QColor(255, 255, 255, 3);
  painter.fillRect(fillRect(QSize(width, height), m_marginRight), fill);
}
