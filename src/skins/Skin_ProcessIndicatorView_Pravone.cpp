/*
 * Lays a translucent fill over the whole host and centres a loader on it. createChildren builds
 * both and registers the background group and the loader as parts; childrenCreated then adjusts
 * the fill from the host.
 */
#include "skins/Skin_ProcessIndicatorView_Pravone.h"

#include <QGridLayout>

#include "framework/SkinRegistry.h"
#include "kit/FilledRect.h"
#include "kit/IconLabel.h"
#include "kit/ProcessIndicatorView.h"
#include "kit/Skin_ProcessIndicatorView_Default.h"

RYV_REGISTER_SKIN(Skin_ProcessIndicatorView_Pravone)

Skin_ProcessIndicatorView_Pravone::Skin_ProcessIndicatorView_Pravone(QWidget* parent) : Skin(parent) {}

const QMetaObject* Skin_ProcessIndicatorView_Pravone::hostType() const {
  return &ProcessIndicatorView::staticMetaObject;
}

void Skin_ProcessIndicatorView_Pravone::createChildren() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* background = new QWidget(this);
  background->setObjectName(QStringLiteral("background"));
  auto* inner = new QGridLayout(background);
  inner->setContentsMargins(0, 0, 0, 0);
  m_fill = new FilledRect(QColor(0x07, 0x09, 0x0d), 0.6, background);
  m_fill->setObjectName(QStringLiteral("bgColor"));
  inner->addWidget(m_fill, 0, 0);
  m_loader = new IconLabel(this);
  m_loader->setObjectName(QStringLiteral("loader"));
  m_loader->setStyleName(QStringLiteral("processIndicatorLoader"));
  grid->addWidget(background, 0, 0);
  // Both widgets share cell 0,0. The loader was created after the background, so it is drawn on
  // top of it.
  grid->addWidget(m_loader, 0, 0, Qt::AlignCenter);
  addPart(QStringLiteral("background"), background);
  addPart(QStringLiteral("loader"), m_loader);
}

void Skin_ProcessIndicatorView_Pravone::childrenCreated() {
  Skin::childrenCreated();
  // Uses the default skin's own rule for the fill; m_fill must already exist, which createChildren
  // sees to.
  Skin_ProcessIndicatorView_Default::applyOverlayFill(m_fill, host<ProcessIndicatorView>());
}
