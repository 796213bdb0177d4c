/*
 * Keeps a list's items, selection, renderer factory and layout independently of its skin. Setters
 * store the value first and pass it on only if a data group is present; partAdded replays the
 * stored values when the skin supplies one. Taps come back through rendererClicked, which updates
 * the selection before it reports the click.
 */
#include "framework/ListBase.h"

#include "framework/ItemRenderer.h"
#include "framework/ListLayout.h"
#include "framework/Scroller.h"
#include "framework/SkinRegistry.h"

ListBase::ListBase(QWidget* parent) : SkinnableComponent(parent), m_layout(std::make_shared<VerticalLayout>()) {
  declareSkinPart(QStringLiteral("scroller"), false, &Scroller::staticMetaObject);
  declareSkinPart(QStringLiteral("dataGroup"), false, &DataGroup::staticMetaObject);
  declareDynamicSkinPart(QStringLiteral("dropIndicator"));
}

ListBase::~ListBase() = default;

void ListBase::setDataProvider(const QVariantList& items) {
  m_items = items;
  const bool hadSelection = m_selectedIndex != -1;
  // An index into the old items means nothing in the new ones, so the selection is dropped before
  // the data group gets them. Listeners hear of the new items first, and of the lost selection
  // only if there was one.
  m_selectedIndex = -1;
  if (m_dataGroup) {
    m_dataGroup->setSelectedIndex(-1);
    m_dataGroup->setDataProvider(items);
  }
  emit dataProviderChanged();
  if (hadSelection) emit selectionChanged(-1);
}

void ListBase::setItemRenderer(DataGroup::RendererFactory factory) {
  m_factory = std::move(factory);
  if (m_dataGroup) m_dataGroup->setItemRendererFactory(m_factory);
}

bool ListBase::setItemRendererClass(const QString& className) {
  if (!SkinRegistry::instance().contains(className)) {
    qWarning("Unknown item renderer class \"%s\"", qPrintable(className));
    return false;
  }
  // The factory holds its own copy of the name and looks the class up again at each call.
  setItemRenderer([className]() { return SkinRegistry::instance().create<ItemRenderer>(className); });
  return true;
}

void ListBase::setListLayout(std::shared_ptr<ListLayout> layout) {
  // A null layout falls back to a vertical one, so m_layout is never null after this.
  m_layout = layout ? std::move(layout) : std::make_shared<VerticalLayout>();
  if (m_dataGroup) m_dataGroup->setListLayout(m_layout);
}

void ListBase::setUseVirtualLayout(bool on) {
  m_virtual = on;
  if (m_dataGroup) m_dataGroup->setUseVirtualLayout(on);
}

void ListBase::setSelectedIndex(int index) {
  // An index out of range clears the selection: with 3 items, 3 or -2 becomes -1.
  if (index < -1 || index >= m_items.size()) index = -1;
  if (index == m_selectedIndex) return;
  m_selectedIndex = index;
  if (m_dataGroup) m_dataGroup->setSelectedIndex(index);
  emit selectionChanged(index);
}

QVariant ListBase::selectedItem() const {
  return m_selectedIndex >= 0 && m_selectedIndex < m_items.size() ? m_items.at(m_selectedIndex) : QVariant();
}

void ListBase::ensureIndexIsVisible(int index) {
  if (!m_dataGroup || index < 0 || index >= m_items.size()) return;
  m_dataGroup->setScrollPosition(m_dataGroup->scrollPositionToShow(index));
}

ListBase* ListBase::ownerOf(const QWidget* widget) {
  // The search starts at the parent, so a list passed in finds the list around it, not itself.
  for (QWidget* p = widget ? widget->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* list = qobject_cast<ListBase*>(p)) return list;
  return nullptr;
}

void ListBase::rendererClicked(ItemRenderer* renderer) {
  const int index = renderer->itemIndex();
  if (index < 0 || index >= m_items.size()) return;
  // The record is taken first: a listener of the selection may replace the items.
  const QVariant item = m_items.at(index);
  // Tapping the selected item again emits no selectionChanged, but itemClicked still follows.
  setSelectedIndex(index);
  emit itemClicked(index, item);
}

void ListBase::dispatchItemAction(const QString& type, const QVariant& payload) { emit itemAction(type, payload); }

void ListBase::partAdded(const QString& name, QObject* instance) {
  SkinnableComponent::partAdded(name, instance);
  if (name == QLatin1String("dataGroup")) {
    m_dataGroup = static_cast<DataGroup*>(instance);
    // The layout and factory go in before the items, and the selection last, once the items it
    // points into are there.
    m_dataGroup->setListLayout(m_layout);
    m_dataGroup->setUseVirtualLayout(m_virtual);
    // With no factory set, the group keeps the one it has.
    if (m_factory) m_dataGroup->setItemRendererFactory(m_factory);
    m_dataGroup->setDataProvider(m_items);
    m_dataGroup->setSelectedIndex(m_selectedIndex);
  } else if (name == QLatin1String("scroller")) {
    m_scroller = static_cast<Scroller*>(instance);
  }
}

void ListBase::partRemoved(const QString& name, QObject* instance) {
  // The pointers are cleared before the base class runs, so nothing it sets off can reach the
  // outgoing part through this list.
  if (name == QLatin1String("dataGroup")) m_dataGroup = nullptr;
  else if (name == QLatin1String("scroller")) m_scroller = nullptr;
  SkinnableComponent::partRemoved(name, instance);
}
