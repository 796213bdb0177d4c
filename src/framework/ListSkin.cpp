/*
 * Builds the two shared parts of a list, a Scroller around a DataGroup, registers them under their
 * part names, and stretches the scroller over the whole skin at each display update.
 */
#include "framework/ListSkin.h"

#include "framework/DataGroup.h"
#include "framework/ListBase.h"
#include "framework/Scroller.h"
#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(ListSkin)

ListSkin::ListSkin(QWidget* parent) : Skin(parent) {}

const QMetaObject* ListSkin::hostType() const { return &ListBase::staticMetaObject; }

void ListSkin::createChildren() { buildScroller(); }

void ListSkin::buildScroller() {
  m_scroller = new Scroller(this);
  m_scroller->setObjectName(QStringLiteral("scroller"));
  // Made without a parent: setViewport() makes it a child of the scroller.
  m_dataGroup = new DataGroup;
  m_dataGroup->setObjectName(QStringLiteral("dataGroup"));
  m_scroller->setViewport(m_dataGroup);
  addPart(QStringLiteral("scroller"), m_scroller);
  addPart(QStringLiteral("dataGroup"), m_dataGroup);
}

void ListSkin::updateDisplayList(int width, int height) {
  Skin::updateDisplayList(width, height);
  if (m_scroller) m_scroller->setGeometry(0, 0, width, height);
}
