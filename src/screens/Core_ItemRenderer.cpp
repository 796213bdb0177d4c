#include "screens/Core_ItemRenderer.h"

Core_ItemRenderer::Core_ItemRenderer(QWidget* parent) : ItemRenderer(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

Core_ItemRenderer::~Core_ItemRenderer() = default;

DynamicContentList* Core_ItemRenderer::parentItemList() {
  if (!m_parentItemList) m_parentItemList = DynamicContentList::owningListOf(this);
  return m_parentItemList;
}

void Core_ItemRenderer::setTitlePart(QLabel* title) {
  m_title = title;
  if (m_title) m_title->setObjectName(QStringLiteral("title"));
}

void Core_ItemRenderer::dataChanged() {
  const QVariant item = data();
  m_contentData = item.canConvert<DigitalItemPtr>() ? item.value<DigitalItemPtr>() : DigitalItemPtr();
  if (m_title) m_title->setText(m_contentData ? m_contentData->title() : QString());
  setModelData();
}
