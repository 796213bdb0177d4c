#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QVariantList>

#include "services/DigitalItemVO.h"
#include "shell/Core_View.h"

#include "kit/DynamicContentList.h"
class ListLayout;

// The base of every screen whose content is one scrolling list of titles
// (catalogue lists, search results, detail screens, library screens). It
// makes the list ("itemList", the whole screen unless a layout puts it in a
// group of its own) unless the data asks for
// none (noItemListCreation), keeps the collection the list shows, sizes the
// list's columns, and keeps the collection and scroll positions in
// data()->dataCache() across visits: the first visit loads
// (startLoadingData), a return shows the cached collection again and loads
// nothing.
//
// Styles of the screen: itemListLayout (the kit's layout words: "tile",
// "horizontal", "vertical"), itemListRenderClass (a renderer class
// registered with SkinRegistry), requestedColumnCount (whole columns; 0 or
// unset leaves the layout's own columns).
class Core_ItemList_View : public Core_View {
  Q_OBJECT
 public:
  // Keys of data()->dataCache() written and read here.
  static inline const QString CACHE_DATA_PROVIDER = QStringLiteral("dataProvider");
  static inline const QString CACHE_HORIZONTAL_SCROLL = QStringLiteral("horizontalScrollPosition");
  static inline const QString CACHE_VERTICAL_SCROLL = QStringLiteral("verticalScrollPosition");

  explicit Core_ItemList_View(QWidget* parent = nullptr);
  ~Core_ItemList_View() override;

  DynamicContentList* itemList() const { return m_itemList; }

  // The collection of DigitalItemPtr records the list shows.
  QVariantList dataProvider() const { return m_dataProvider; }
  void setDataProvider(const QVariantList& items);
  // Appends items in their order (the paged lists call it for every page).
  void pushMoreDataToDataProvider(const QVariantList& items);
  void pushMoreDataToDataProvider(const QList<DigitalItemPtr>& items);
  static QVariantList toVariantList(const QList<DigitalItemPtr>& items);

  // The width of one of columnCount columns of a list listWidth wide with
  // the layout's paddings and gaps (tile: horizontal gap, horizontal: gap;
  // other layouts: neither).
  static int columnWidthFor(const ListLayout* layout, int listWidth, int columnCount);

 protected:
  void createChildren() override;
  void updateDisplayList(int width, int height) override;
  void onViewActiveHandler() override;
  void onViewDeActiveHandler() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Makes the list once: id "itemList", the whole screen, layout and
  // renderer from the screen's styles, the screen's last element.
  virtual void createItemList();
  // The first visit's load; nothing here.
  virtual void startLoadingData() {}
  // A return: the cached collection, and its scroll positions after the next update.
  virtual void embedDataCacheToItemList();
  virtual void saveDataProviderToCache();

  // Whether the screen's data asks for no list.
  bool noItemListCreation() const;
  // Whether the list covers the whole screen: true unless a layout class
  // placed it inside a group of its own.
  bool listFillsScreen() const;

 private:
  void applyColumnSizing();

  QPointer<DynamicContentList> m_itemList;
  QVariantList m_dataProvider;
  // Columns are sized from activation on, for each width the list is laid out at.
  bool m_columnSizing = false;
  int m_sizedForWidth = 0;
};
