/*
 * Shows a list of items through reusable renderers. Changes of items, factory, layout or scroll
 * position lead to refresh(), which places and shows them. m_active holds the renderers in use by
 * item index, m_pool the hidden ones ready for reuse. Positions come from the layout, which is
 * given one typical item size measured from the first item. m_generation counts replacements of
 * the items or the factory, which lets a refresh notice that a listener has made it stale.
 */
#include "framework/DataGroup.h"

#include <algorithm>

#include "framework/ItemRenderer.h"
#include "framework/LabelItemRenderer.h"

DataGroup::DataGroup(QWidget* parent) : Component(parent), m_layout(std::make_shared<VerticalLayout>()) {
  setAttribute(Qt::WA_NoSystemBackground);
}

DataGroup::~DataGroup() {
  m_active.clear();
  m_pool.clear();  // children die with the group
}

void DataGroup::setDataProvider(const QVariantList& items) {
  releaseAll();
  m_items = items;
  ++m_generation;
  m_typicalValid = false;
  const QPoint before = m_scroll;
  m_scroll = clamped(m_scroll);
  refresh();
  // Fewer items can pull the view back: the listeners of the position hear it.
  if (m_scroll != before) emit scrollPositionChanged();
}

void DataGroup::setItemRendererFactory(RendererFactory factory) {
  releaseAll();
  // Deferred, so a renderer whose own signal led here is not destroyed while its code still runs.
  for (ItemRenderer* r : std::as_const(m_pool)) r->deleteLater();
  m_pool.clear();
  ++m_generation;
  m_factory = std::move(factory);
  m_typicalValid = false;
  refresh();
}

void DataGroup::setListLayout(std::shared_ptr<ListLayout> layout) {
  if (!layout) layout = std::make_shared<VerticalLayout>();
  m_layout = std::move(layout);
  refresh();
}

void DataGroup::setUseVirtualLayout(bool on) {
  if (on == m_virtual) return;
  m_virtual = on;
  refresh();
}

ItemRenderer* DataGroup::takeRenderer() {
  // A pooled renderer returns before the signal, so rendererCreated goes out once for each
  // renderer made.
  if (!m_pool.isEmpty()) return m_pool.takeLast();
  ItemRenderer* r = m_factory ? m_factory() : new LabelItemRenderer;
  if (!r) r = new LabelItemRenderer;
  r->setParent(this);
  r->initialize();
  emit rendererCreated(r);
  return r;
}

void DataGroup::poolRenderer(ItemRenderer* r) {
  r->hide();
  r->setSelected(false);
  r->setItemIndex(-1);
  m_pool.append(r);
}

void DataGroup::releaseAll() {
  for (ItemRenderer* r : std::as_const(m_active)) poolRenderer(r);
  m_active.clear();
}

// Borrows a renderer, measures the first item in it and puts it back. The result is cached until
// the items or the factory change; a hint of 120 x 0 counts as 120 x 1, and an empty list gives 0
// x 0.
QSize DataGroup::typicalItemSize() const {
  if (m_typicalValid) return m_typical;
  m_typical = QSize(0, 0);
  if (!m_items.isEmpty()) {
    auto* self = const_cast<DataGroup*>(this);
    ItemRenderer* r = self->takeRenderer();
    r->setData(m_items.first());
    r->validateNow();
    m_typical = r->sizeHint().expandedTo(QSize(1, 1));
    r->setData(QVariant());
    self->m_pool.append(r);
    r->hide();
  }
  m_typicalValid = true;
  return m_typical;
}

QSize DataGroup::contentSize() const { return m_layout->contentSize(numElements(), typicalItemSize(), size()); }

QRect DataGroup::itemRect(int index) const { return m_layout->itemRect(index, typicalItemSize(), size()); }

std::pair<int, int> DataGroup::indicesInView() const {
  return m_layout->indicesInView(numElements(), typicalItemSize(), size(), QRect(m_scroll, size()));
}

QPoint DataGroup::scrollPositionToShow(int index) const {
  return clamped(m_layout->scrollPositionToShow(index, typicalItemSize(), size(), m_scroll));
}

QPoint DataGroup::maxScrollPosition() const {
  const QSize c = contentSize();
  // Content 1000 high in a group 300 high scrolls to 700 at most. Content that fits gives 0, which
  // also keeps the upper bound valid for std::clamp.
  return QPoint(std::max(0, c.width() - width()), std::max(0, c.height() - height()));
}

QPoint DataGroup::clamped(QPoint p) const {
  const QPoint m = maxScrollPosition();
  return QPoint(std::clamp(p.x(), 0, m.x()), std::clamp(p.y(), 0, m.y()));
}

void DataGroup::setVerticalScrollPosition(int y) { setScrollPosition(QPoint(m_scroll.x(), y)); }

void DataGroup::setHorizontalScrollPosition(int x) { setScrollPosition(QPoint(x, m_scroll.y())); }

void DataGroup::setScrollPosition(QPoint p) {
  p = clamped(p);
  if (p == m_scroll) return;
  m_scroll = p;
  refresh();
  emit scrollPositionChanged();
}

void DataGroup::setSelectedIndex(int index) {
  m_selected = index;
  // Reaches only the renderers in use; for an item out of view, refresh() applies m_selected when
  // it binds a renderer to it.
  for (auto it = m_active.cbegin(); it != m_active.cend(); ++it) it.value()->setSelected(it.key() == index);
}

void DataGroup::resizeEvent(QResizeEvent* e) {
  Component::resizeEvent(e);
  const QPoint before = m_scroll;
  m_scroll = clamped(m_scroll);
  refresh();
  if (m_scroll != before) emit scrollPositionChanged();
}

void DataGroup::updateDisplayList(int width, int height) {
  Component::updateDisplayList(width, height);
  refresh();
}

void DataGroup::refresh() {
  // Work on a renderer can call back into here. A nested call only leaves a mark, and the running
  // pass starts over at its end, so two passes never interleave.
  if (m_refreshing) {
    m_refreshAgain = true;
    return;
  }
  m_refreshing = true;
  m_refreshAgain = false;
  const quint64 generation = m_generation;
  int first = 0;
  int last = numElements() - 1;
  if (m_virtual) std::tie(first, last) = indicesInView();
  // Renderers of items that left the range go back to the pool first, so the
  // items coming in reuse them.
  for (auto it = m_active.begin(); it != m_active.end();) {
    if (it.key() < first || it.key() > last) {
      poolRenderer(it.value());
      it = m_active.erase(it);
    } else {
      ++it;
    }
  }
  const QSize typical = typicalItemSize();
  for (int i = first; i <= last && generation == m_generation; ++i) {
    ItemRenderer* r = m_active.value(i, nullptr);
    if (!r) {
      r = takeRenderer();
      // A listener of the new renderer replaced the items: this pass is stale.
      if (generation != m_generation) {
        poolRenderer(r);
        break;
      }
      m_active.insert(i, r);
      r->setItemIndex(i);
      r->setData(m_items.at(i));
      // The renderer itself replaced the items.
      if (generation != m_generation) break;
      r->setSelected(i == m_selected);
    }
    // Done for renderers kept from the last pass too, which is what moves them on scrolling: an
    // item at y 400 with a scroll position of 350 lands at 50.
    r->setGeometry(m_layout->itemRect(i, typical, size()).translated(-m_scroll));
    if (r->isHidden()) r->show();
  }
  m_refreshing = false;
  if (m_refreshAgain || generation != m_generation) {
    refresh();
    return;
  }
  // Reached with m_refreshing cleared, so a listener that changes the group gets a full pass of
  // its own.
  const QSize c = contentSize();
  if (c != m_lastContent) {
    m_lastContent = c;
    emit contentSizeChanged();
  }
}
