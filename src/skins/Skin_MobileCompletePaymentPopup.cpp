/*
 * Stacks a content group over a rounded rectangle, both covering the whole skin. The group's
 * content decides the preferred size, which is also the minimum hint, and the colours come from
 * the host's styles when the children are made and after each style change.
 */
#include "skins/Skin_MobileCompletePaymentPopup.h"

#include <QLayout>

#include "framework/SkinRegistry.h"
#include "framework/SkinnableContainer.h"
#include "kit/FilledRect.h"

RYV_REGISTER_SKIN(Skin_MobileCompletePaymentPopup)

Skin_MobileCompletePaymentPopup::Skin_MobileCompletePaymentPopup(QWidget* parent) : Skin(parent) {
  setCurrentState(QStringLiteral("disabled"));  // until the host sets its state
}

const QMetaObject* Skin_MobileCompletePaymentPopup::hostType() const { return &SkinnableContainer::staticMetaObject; }

QSize Skin_MobileCompletePaymentPopup::sizeHint() const {
  // The size may be asked for before createChildren has made the group.
  if (!m_contentGroup) return Skin::sizeHint();
  return m_contentGroup->layout() ? m_contentGroup->layout()->sizeHint() : m_contentGroup->sizeHint();
}

void Skin_MobileCompletePaymentPopup::createChildren() {
  Skin::createChildren();
  // Made before the group because sibling widgets stack in the order of creation, and this one
  // must lie beneath.
  m_background = new FilledRect(this);
  m_background->setObjectName(QStringLiteral("background"));
  m_background->setRadius(CORNER_RADIUS);
  m_contentGroup = new QWidget(this);
  m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
  addPart(QStringLiteral("contentGroup"), m_contentGroup);
  applyColours();
}

void Skin_MobileCompletePaymentPopup::applyColours() {
  // Covers a style change that comes before the rectangle exists.
  if (!m_background) return;
  const StyleReader s = hostStyles();
  m_background->setFillColor(s.color(QStringLiteral("backgroundColor"), QColor(0x262626)));
  m_background->setStrokeColor(s.color(QStringLiteral("borderColor"), QColor(0x4A4A4A)));
}

void Skin_MobileCompletePaymentPopup::hostStyleChanged(const QString& key) {
  Skin::hostStyleChanged(key);
  // The key is not examined; both colours are simply read again.
  applyColours();
}

void Skin_MobileCompletePaymentPopup::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  if (m_background) m_background->setGeometry(0, 0, width, height);
  // The skin sets no layout on itself, so the group has to be sized by hand here.
  if (m_contentGroup) m_contentGroup->setGeometry(0, 0, width, height);
}
