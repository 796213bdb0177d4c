/*
 * Builds the base list skin, then changes two overshoot settings of its kinetic scroller.
 */
#include "skins/Skin_DynamicContentList_Extended.h"

#include <QScrollerProperties>

#include "framework/Scroller.h"
#include "framework/SkinRegistry.h"

RYV_REGISTER_SKIN(Skin_DynamicContentList_Extended)

Skin_DynamicContentList_Extended::Skin_DynamicContentList_Extended(QWidget* parent) : Skin_DynamicContentList(parent) {}

void Skin_DynamicContentList_Extended::createChildren() {
  // Has to run first: m_scroller is used unchecked below.
  Skin_DynamicContentList::createChildren();
  QScrollerProperties p = m_scroller->kinetic()->scrollerProperties();
  p.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.3);
  p.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.1);
  // scrollerProperties() returned a copy, so the changes count once it is set back.
  m_scroller->kinetic()->setScrollerProperties(p);
}
