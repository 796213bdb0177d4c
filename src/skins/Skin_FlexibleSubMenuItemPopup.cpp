/*
 * Paints the drop-down's background, top line and pointer itself, and leaves the entries to
 * contentGroup, a child widget in a vertical layout. The part is registered under its name in
 * createChildren().
 */
#include "skins/Skin_FlexibleSubMenuItemPopup.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "framework/SkinRegistry.h"
#include "shell/FlexibleSubMenuItemPopup.h"

RYV_REGISTER_SKIN(Skin_FlexibleSubMenuItemPopup)

Skin_FlexibleSubMenuItemPopup::Skin_FlexibleSubMenuItemPopup(QWidget* parent) : Skin(parent) {
  setMinimumSize(80, 40);
  setCurrentState(QStringLiteral("disabled"));  // until the host sets its state
}

const QMetaObject* Skin_FlexibleSubMenuItemPopup::hostType() const {
  return &FlexibleSubMenuItemPopup::staticMetaObject;
}

// Raises each side to the minimum separately: a base hint of 60 x 90 becomes 80 x 90.
QSize Skin_FlexibleSubMenuItemPopup::sizeHint() const { return Skin::sizeHint().expandedTo(minimumSize()); }

void Skin_FlexibleSubMenuItemPopup::createChildren() {
  Skin::createChildren();
  auto* layout = new QVBoxLayout(this);
  // The top margin of 3 keeps the content below the line, which paintEvent() draws 3 high; change
  // both together.
  layout->setContentsMargins(0, 3, 0, 0);
  layout->setSpacing(0);
  m_contentGroup = new QWidget(this);
  m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
  layout->addWidget(m_contentGroup);
  addPart(QStringLiteral("contentGroup"), m_contentGroup);
  m_shadow = new QGraphicsDropShadowEffect(this);
  m_shadow->setObjectName(QStringLiteral("shadow"));
  m_shadow->setColor(QColor(0, 0, 0, 160));
  m_shadow->setBlurRadius(8);
  // No offset, so the glow spreads evenly on every side.
  m_shadow->setOffset(0, 0);
  // The widget takes ownership of the effect, which applies to its children too.
  setGraphicsEffect(m_shadow);
}

void Skin_FlexibleSubMenuItemPopup::paintEvent(QPaintEvent* event) {
  Skin::paintEvent(event);
  QPainter painter(this);
  // Fills the whole widget, so it must come before the line and the pointer.
  painter.fillRect(rect(), QColor(0x1A1A1A));       // the background
  painter.fillRect(0, 0, width(), 3, QColor(0x1F9CD9));  // the line
  QPainterPath pointer;                              // the path: a small notch
  // A triangle 12 wide and 6 high, hanging from the lower edge of the line with its tip at (18,
  // 9).
  pointer.moveTo(12, 3);
  pointer.lineTo(18, 9);
  pointer.lineTo(24, 3);
  pointer.closeSubpath();
  painter.fillPath(pointer, QColor(0x1F9CD9));
}
