/*
 * Turns a tap on a poster into a GET_DETAILS action on the owning list, carrying the record and
 * the tile itself, and does nothing outside a list.
 */
#include "screens/Core_DefaultWebsite_ItemRender.h"

#include "framework/SkinRegistry.h"
#include "kit/DynamicContentList.h"
#include "screens/AccessEvent.h"

RYV_REGISTER_CLASS(Core_DefaultWebsite_ItemRender)

Core_DefaultWebsite_ItemRender::Core_DefaultWebsite_ItemRender(QWidget* parent) : Core_ImageItemRenderer(parent) {}

void Core_DefaultWebsite_ItemRender::onRenderItemClickEvent() {
  if (DynamicContentList* list = parentItemList())
    list->dispatchItemAction(AccessEvent::GET_DETAILS, AccessEvent(AccessEvent::GET_DETAILS, contentData(), this).toPayload());
}
