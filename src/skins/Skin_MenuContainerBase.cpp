/*
 * Gives derived skins a frameless, transparent scroll area around a content group. makeScroller
 * builds it and registers the group as a part; placeScroller positions it and does nothing before
 * that.
 */
#include "skins/Skin_MenuContainerBase.h"

#include <QScrollArea>

#include "skins/Skin_Scroller_InvisibleBar.h"

// The container skins start in "disabled" until their host sets its state.
Skin_MenuContainerBase::Skin_MenuContainerBase(QWidget* parent) : Skin(parent) {
  setCurrentState(QStringLiteral("disabled"));
}

void Skin_MenuContainerBase::makeScroller() {
  m_scroller = new QScrollArea(this);
  m_scroller->setObjectName(QStringLiteral("scroller"));
  m_scroller->setFrameShape(QFrame::NoFrame);
  Skin_Scroller_InvisibleBar::apply(m_scroller);
  // Lets the group grow to fill the viewport when its content is smaller.
  m_scroller->setWidgetResizable(true);
  m_scroller->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  m_contentGroup = new QWidget;
  m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
  // The scroll area takes ownership here, which is why the group is made without a parent.
  m_scroller->setWidget(m_contentGroup);
  addPart(QStringLiteral("contentGroup"), m_contentGroup);
}

void Skin_MenuContainerBase::placeScroller(const QRect& rect) {
  if (m_scroller) m_scroller->setGeometry(rect);
}
