#include "screens/Core_ItemList_View.h"

#include <QEvent>

#include <cmath>

#include "framework/CallLater.h"
#include "framework/DataGroup.h"
#include "framework/ListLayout.h"
#include "kit/DynamicContentList.h"

namespace {
std::shared_ptr<ListLayout> layoutForWord(const QString& word) {
  if (word == QLatin1String("tile")) return std::make_shared<TileLayout>();
  if (word == QLatin1String("horizontal")) return std::make_shared<HorizontalLayout>();
  if (word == QLatin1String("vertical")) return std::make_shared<VerticalLayout>();
  return nullptr;
}
}  // namespace

Core_ItemList_View::Core_ItemList_View(QWidget* parent) : Core_View(parent) {}

Core_ItemList_View::~Core_ItemList_View() = default;

bool Core_ItemList_View::noItemListCreation() const {
  return data() && data()->value(QStringLiteral("noItemListCreation")).toBool();
}

void Core_ItemList_View::createChildren() {
  Core_View::createChildren();
  if (!noItemListCreation()) createItemList();
  if (m_itemList) setDataProvider({});
}

void Core_ItemList_View::createItemList() {
  if (m_itemList) return;
  auto* list = new DynamicContentList;
  list->setObjectName(QStringLiteral("itemList"));
  const StyleReader s = styles();
  const QString layoutWord = s.text(QStringLiteral("itemListLayout"));
  if (auto layout = layoutForWord(layoutWord)) list->setListLayout(layout);
  else if (!layoutWord.isEmpty()) qWarning("Unknown list layout \"%s\"", qPrintable(layoutWord));
  const QString renderer = s.className(QStringLiteral("itemListRenderClass"));
  if (!renderer.isEmpty()) list->setItemRendererClass(renderer);
  list->setParent(this);
  list->setGeometry(rect());
  list->installEventFilter(this);
  list->show();
  m_itemList = list;
}

void Core_ItemList_View::updateDisplayList(int width, int height) {
  Core_View::updateDisplayList(width, height);
  if (listFillsScreen()) m_itemList->setGeometry(0, 0, width, height);
}

bool Core_ItemList_View::listFillsScreen() const { return m_itemList && m_itemList->parentWidget() == this; }

void Core_ItemList_View::setDataProvider(const QVariantList& items) {
  m_dataProvider = items;
  if (m_itemList) m_itemList->setDataProvider(m_dataProvider);
}

void Core_ItemList_View::pushMoreDataToDataProvider(const QVariantList& items) {
  if (items.isEmpty()) return;
  setDataProvider(m_dataProvider + items);
}

void Core_ItemList_View::pushMoreDataToDataProvider(const QList<DigitalItemPtr>& items) {
  pushMoreDataToDataProvider(toVariantList(items));
}

QVariantList Core_ItemList_View::toVariantList(const QList<DigitalItemPtr>& items) {
  QVariantList list;
  list.reserve(items.size());
  for (const DigitalItemPtr& item : items) list.append(QVariant::fromValue(item));
  return list;
}

void Core_ItemList_View::onViewActiveHandler() {
  Core_View::onViewActiveHandler();
  if (title().isEmpty() && data()) {
    const QString viewTitle = data()->value(QStringLiteral("viewTitle")).toString();
    if (!viewTitle.isEmpty()) setTitle(viewTitle);
  }
  if (m_itemList) {
    m_columnSizing = true;
    if (width() > 0 && listFillsScreen()) m_itemList->setGeometry(rect());
    applyColumnSizing();
  }
  if (!data() || !data()->dataCache()) startLoadingData();
  else embedDataCacheToItemList();
}

int Core_ItemList_View::columnWidthFor(const ListLayout* layout, int listWidth, int columnCount) {
  if (columnCount <= 0) return 0;
  int paddings = 0;
  int gaps = 0;
  if (const auto* tile = dynamic_cast<const TileLayout*>(layout)) {
    paddings = tile->padding.left + tile->padding.right;
    gaps = tile->horizontalGap * (columnCount - 1);
  } else if (const auto* row = dynamic_cast<const HorizontalLayout*>(layout)) {
    paddings = row->padding.left + row->padding.right;
    gaps = row->gap * (columnCount - 1);
  }
  return int(std::floor(double(listWidth - paddings - gaps) / columnCount));
}

void Core_ItemList_View::applyColumnSizing() {
  if (!m_columnSizing || !m_itemList) return;
  const std::shared_ptr<ListLayout> layout = m_itemList->listLayout();
  const int columns = styles().integer(QStringLiteral("requestedColumnCount"), 0);
  if (!layout || columns <= 0) {
    m_columnSizing = false;
    return;
  }
  // The width is the one the screen lays the list out at; a later width sizes the columns again.
  const int listWidth = m_itemList->width();
  if (listWidth <= 0 || listWidth == m_sizedForWidth) return;
  m_sizedForWidth = listWidth;
  m_itemList->setStyle(QStringLiteral("columnWidth"), columnWidthFor(layout.get(), listWidth, columns));
  if (auto* tile = dynamic_cast<TileLayout*>(layout.get())) tile->requestedColumnCount = columns;
  // The typical item is measured once per data set: tiles already shown are measured again.
  m_itemList->setDataProvider(m_dataProvider);
}

bool Core_ItemList_View::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the list's own destructor still sends events, and the
  // guarded pointer must not be read for a list half destroyed.
  if (event->type() == QEvent::Resize && m_columnSizing && watched == m_itemList) applyColumnSizing();
  return Core_View::eventFilter(watched, event);
}

void Core_ItemList_View::embedDataCacheToItemList() {
  if (!m_itemList || !data() || !data()->dataCache()) return;
  const ViewDataPtr cache = data()->dataCache();
  setDataProvider(cache->value(CACHE_DATA_PROVIDER).toList());
  const int x = cache->value(CACHE_HORIZONTAL_SCROLL).toInt();
  const int y = cache->value(CACHE_VERTICAL_SCROLL).toInt();
  QPointer<DynamicContentList> list = m_itemList;
  CallLater::run(
      [list, x, y] {
        if (!list || !list->dataGroup()) return;
        list->dataGroup()->refresh();
        list->dataGroup()->setHorizontalScrollPosition(x);
        list->dataGroup()->setVerticalScrollPosition(y);
      },
      m_itemList);
}

void Core_ItemList_View::saveDataProviderToCache() {
  if (!m_itemList) return;
  initDataCache();
  const ViewDataPtr cache = data()->dataCache();
  cache->setValue(CACHE_DATA_PROVIDER, m_dataProvider);
  DataGroup* group = m_itemList->dataGroup();
  cache->setValue(CACHE_HORIZONTAL_SCROLL, group ? group->horizontalScrollPosition() : 0);
  cache->setValue(CACHE_VERTICAL_SCROLL, group ? group->verticalScrollPosition() : 0);
}

void Core_ItemList_View::onViewDeActiveHandler() {
  if (m_itemList) saveDataProviderToCache();
  Core_View::onViewDeActiveHandler();
}
