#pragma once

#include <QHash>
#include <QList>
#include <QVariantList>

#include <functional>
#include <memory>

#include "framework/Component.h"
#include "framework/ListLayout.h"

class ItemRenderer;

// The scrolled area of a list: it lays the items out with a ListLayout and
// shows each through a renderer widget. With virtual layout (the default)
// renderers exist only for the items in view; an item scrolled out gives its
// renderer back to a pool, and the next item scrolled in reuses it with its
// own record. Without virtual layout every item has a renderer.
//
// The group is as large as the visible area; the scroll positions (the
// content point at its top-left) move the renderers. Positions are kept
// between 0 and the content size minus the view size.
class DataGroup : public Component {
  Q_OBJECT
  Q_PROPERTY(int verticalScrollPosition READ verticalScrollPosition WRITE setVerticalScrollPosition NOTIFY
                 scrollPositionChanged)
  Q_PROPERTY(int horizontalScrollPosition READ horizontalScrollPosition WRITE setHorizontalScrollPosition NOTIFY
                 scrollPositionChanged)
 public:
  using RendererFactory = std::function<ItemRenderer*()>;

  explicit DataGroup(QWidget* parent = nullptr);
  ~DataGroup() override;

  QVariantList dataProvider() const { return m_items; }
  // New items: every renderer goes back to the pool and the view is laid out again.
  void setDataProvider(const QVariantList& items);
  void setItemRendererFactory(RendererFactory factory);
  std::shared_ptr<ListLayout> listLayout() const { return m_layout; }
  void setListLayout(std::shared_ptr<ListLayout> layout);
  bool useVirtualLayout() const { return m_virtual; }
  void setUseVirtualLayout(bool on);

  // Items, not renderers: numElements is the number of items; getElementAt
  // gives the renderer of item index, nullptr when none was made for it.
  int numElements() const { return int(m_items.size()); }
  ItemRenderer* getElementAt(int index) const { return m_active.value(index, nullptr); }
  // Renderers that show an item now, and all renderers alive (shown and pooled).
  int activeRendererCount() const { return int(m_active.size()); }
  int liveRendererCount() const { return int(m_active.size() + m_pool.size()); }
  QList<ItemRenderer*> activeRenderers() const { return m_active.values(); }

  int verticalScrollPosition() const { return m_scroll.y(); }
  int horizontalScrollPosition() const { return m_scroll.x(); }
  void setVerticalScrollPosition(int y);
  void setHorizontalScrollPosition(int x);
  QPoint scrollPosition() const { return m_scroll; }
  void setScrollPosition(QPoint p);
  QPoint maxScrollPosition() const;

  QSize contentSize() const;
  int contentWidth() const { return contentSize().width(); }
  int contentHeight() const { return contentSize().height(); }
  // The size of one item before the layout's own sizes apply: the sizeHint
  // of a renderer showing the first item (measured once per data or factory).
  QSize typicalItemSize() const;
  QRect itemRect(int index) const;
  // The items at least partly in view: first and last index, {0, -1} for none.
  std::pair<int, int> indicesInView() const;
  // The scroll position that shows item index whole (minimal move).
  QPoint scrollPositionToShow(int index) const;

  void setSelectedIndex(int index);
  int selectedIndex() const { return m_selected; }

  // Lays the renderers out now (the group also does it on resize and scroll).
  void refresh();

 signals:
  void scrollPositionChanged();
  void contentSizeChanged();
  // A renderer was made (not reused).
  void rendererCreated(ItemRenderer* renderer);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void updateDisplayList(int width, int height) override;

 private:
  ItemRenderer* takeRenderer();
  void poolRenderer(ItemRenderer* r);
  void releaseAll();
  QPoint clamped(QPoint p) const;

  QVariantList m_items;
  RendererFactory m_factory;
  std::shared_ptr<ListLayout> m_layout;
  bool m_virtual = true;
  QHash<int, ItemRenderer*> m_active;
  QList<ItemRenderer*> m_pool;
  QPoint m_scroll;
  mutable QSize m_typical;
  mutable bool m_typicalValid = false;
  int m_selected = -1;
  QSize m_lastContent;
  bool m_refreshing = false;
  bool m_refreshAgain = false;
  quint64 m_generation = 0;  // counts replacements of the items and of the factory
};
