#include "framework/ViewNavigatorSkin.h"

#include "framework/ActionBar.h"
#include "framework/SkinRegistry.h"
#include "framework/ViewNavigator.h"

RYV_REGISTER_SKIN(ViewNavigatorSkin)

ViewNavigatorSkin::ViewNavigatorSkin(QWidget* parent) : Skin(parent) {}

const QMetaObject* ViewNavigatorSkin::hostType() const { return &ViewNavigator::staticMetaObject; }

void ViewNavigatorSkin::createChildren() {
  Skin::createChildren();
  m_contentGroup = new QWidget(this);
  m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
  m_actionBar = new ActionBar(this);
  addPart(QStringLiteral("contentGroup"), m_contentGroup);
  addPart(QStringLiteral("actionBar"), m_actionBar);
}

void ViewNavigatorSkin::updateDisplayList(int w, int h) {
  auto* nav = host<ViewNavigator>();
  const bool barShown = nav ? nav->isActionBarShown() : true;
  int top = 0;
  m_actionBar->setVisible(barShown);
  if (barShown) {
    const int bh = m_actionBar->barHeight() > 0 ? m_actionBar->barHeight() : m_actionBar->sizeHint().height();
    m_actionBar->setGeometry(0, 0, w, bh);
    top = bh;
  }
  m_contentGroup->setGeometry(0, top, w, qMax(0, h - top));
}
