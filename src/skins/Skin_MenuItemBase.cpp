/*
 * Builds the common body of a menu item: an icon holder and a title in a row, held by an outer
 * layout. Subclasses steer it through the virtual hooks for background and states. The background
 * belongs to no layout, so resizeEvent keeps it as large as the skin whatever the outer margins
 * are.
 */
#include "skins/Skin_MenuItemBase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "kit/FilledRect.h"

Skin_MenuItemBase::Skin_MenuItemBase(QWidget* parent) : Skin(parent) {}

QStringList Skin_MenuItemBase::states() const { return itemStates(); }

// The hint never falls below the minimum size in either direction.
QSize Skin_MenuItemBase::sizeHint() const { return Skin::sizeHint().expandedTo(minimumSize()); }

void Skin_MenuItemBase::createChildren() {
  Skin::createChildren();
  if (hasBackground()) {
    m_background = new FilledRect(QColor(0x202020), 1.0, this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->lower();
  }
  m_outer = new QVBoxLayout(this);
  m_outer->setContentsMargins(0, 0, 0, 0);
  m_outer->setSpacing(0);
  m_contentHolder = new QWidget(this);
  m_contentHolder->setObjectName(QStringLiteral("contentHolder"));
  m_hozLayout = new QHBoxLayout(m_contentHolder);
  m_hozLayout->setObjectName(QStringLiteral("hozLayout"));
  m_hozLayout->setContentsMargins(10, 6, 10, 6);
  m_hozLayout->setSpacing(8);
  m_iconHolder = new QWidget(m_contentHolder);
  m_iconHolder->setObjectName(QStringLiteral("iconHolder"));
  // A hidden widget takes no room in a layout, so the title starts at the left margin of 10 until
  // the holder is shown.
  m_iconHolder->hide();
  m_menuTitle = new QLabel(m_contentHolder);
  m_menuTitle->setObjectName(QStringLiteral("menuTitle"));
  setTitleColor(QColor(0xC8C8C8));
  m_hozLayout->addWidget(m_iconHolder, 0, Qt::AlignVCenter);
  // The stretch of 1 gives the title all the spare width.
  m_hozLayout->addWidget(m_menuTitle, 1, Qt::AlignVCenter);
  m_outer->addWidget(m_contentHolder);
  addPart(QStringLiteral("contentHolder"), m_contentHolder);
  addPart(QStringLiteral("iconHolder"), m_iconHolder);
  addPart(QStringLiteral("menuTitle"), m_menuTitle);
}

void Skin_MenuItemBase::setTitleColor(const QColor& color) {
  // Does nothing until createChildren has made the title.
  if (m_menuTitle)
    m_menuTitle->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: transparent; font-size: 16px; }").arg(color.name()));
}

void Skin_MenuItemBase::resizeEvent(QResizeEvent* event) {
  Skin::resizeEvent(event);
  if (m_background) m_background->setGeometry(rect());
}
