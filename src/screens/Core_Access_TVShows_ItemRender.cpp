/*
 * Shows a series poster with a cast badge and turns a tap into a SHOW_EPISODES action on the
 * owning list. The badge is placed again after each new item and each resize, because its position
 * comes from the current icon size.
 */
#include "screens/Core_Access_TVShows_ItemRender.h"

#include "framework/SkinRegistry.h"
#include "kit/DynamicContentList.h"
#include "screens/AccessEvent.h"

RYV_REGISTER_CLASS(Core_Access_TVShows_ItemRender)

Core_Access_TVShows_ItemRender::Core_Access_TVShows_ItemRender(QWidget* parent)
    : Core_ImageItemRenderer(parent), m_castBadge(this) {}

void Core_Access_TVShows_ItemRender::setModelData(const QVariant& item) {
  Core_ImageItemRenderer::setModelData(item);
  m_castBadge.setItem(contentData());
  m_castBadge.layout(QRect(QPoint(0, 0), iconSize()));
}

void Core_Access_TVShows_ItemRender::resizeEvent(QResizeEvent* event) {
  Core_ImageItemRenderer::resizeEvent(event);
  m_castBadge.layout(QRect(QPoint(0, 0), iconSize()));
}

void Core_Access_TVShows_ItemRender::onRenderItemClickEvent() {
  // A tile that stands in no list ignores the tap.
  if (DynamicContentList* list = parentItemList())
    list->dispatchItemAction(AccessEvent::SHOW_EPISODES,
                             AccessEvent(AccessEvent::SHOW_EPISODES, contentData()).toPayload());
}
