/*
 * Shows a catalogue section that grows page by page or arrives as one whole list. createChildren
 * reads the section, the loading mode and the genre from the view data, and startLoadingData picks
 * the request. While pages remain, the scroll position is watched, and nearing the bottom requests
 * the next page. Choosing a genre empties the list and starts again at page 1 under a new filter
 * generation, which makes late pages of the earlier filter drop out. Page numbers and genre go
 * into the data cache on leaving and are read back on return.
 */
#include "screens/Core_DefaultWebsite_View.h"

#include <QJsonArray>
#include <QJsonObject>

#include "framework/CallLater.h"
#include "framework/DataGroup.h"
#include "screens/ProductDetailsRequest.h"
#include "shell/CalloutButton_Genre.h"
#include "kit/DynamicContentList.h"
#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "shell/MobileDataService.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"
#include "kit/ProcessIndicator.h"

Core_DefaultWebsite_View::Core_DefaultWebsite_View(QWidget* parent) : Core_ItemList_View(parent) {}

Core_DefaultWebsite_View::~Core_DefaultWebsite_View() = default;

// With a list 600 high, content of 2000 and a distance of 200, this holds from position 1200 on.
// Content shorter than the list meets it at any position.
bool Core_DefaultWebsite_View::reachesNextPage(int verticalPosition, int listHeight, int contentHeight,
                                               int bottomPositionToLoad) {
  return verticalPosition + listHeight >= contentHeight - bottomPositionToLoad;
}

void Core_DefaultWebsite_View::createChildren() {
  if (data()) {
    const QString section = data()->value(QStringLiteral("serviceDataName")).toString();
    m_serviceDataName = section.isEmpty() ? DataService::AJAX_WATCH_MOVIES : section;
    // Paged loading is the default; the view data must say false to get the whole list in one
    // request.
    m_isCallingAjaxHandler = data()->value(QStringLiteral("isCallingAjaxHandler"), true).toBool();
    m_sortByGenreEnabled = data()->value(QStringLiteral("sortByGenreEnabled")).toBool();
    const QVariant genre = data()->value(QStringLiteral("genreOption"));
    if (genre.isValid() && !genre.isNull()) m_genreOption = genre.toString();
  } else {
    m_serviceDataName = DataService::AJAX_WATCH_MOVIES;
  }
  m_bottomPositionToLoad =
      styles().integerNonZero(QStringLiteral("bottomPositionToLoad"), DEFAULT_BOTTOM_POSITION_TO_LOAD);
  Core_ItemList_View::createChildren();
  // A list restored from the cache goes on paging where it stopped: with page 3 of 7 cached,
  // scrolling down asks for page 4. This follows the base createChildren because listenToScroll
  // needs the list to exist.
  if (data() && data()->dataCache()) {
    const ViewDataPtr cache = data()->dataCache();
    m_currentLoadedPage = cache->value(CACHE_CURRENT_LOADED_PAGE).toInt();
    m_totalPage = cache->value(CACHE_TOTAL_PAGE).toInt();
    if (m_currentLoadedPage < m_totalPage) listenToScroll(true);
  }
  if (DynamicContentList* list = itemList()) {
    m_itemActionConnection =
        connect(list, &ListBase::itemAction, this, [this](const QString& type, const QVariant& payload) {
          if (type == AccessEvent::GET_DETAILS) onGetProductDetailsEvent(AccessEvent::fromPayload(payload));
        });
  }
  if (m_sortByGenreEnabled) {
    m_genreCallout = new CalloutButton_Genre;
    m_genreCallout->setObjectName(QStringLiteral("genreCallout"));
    m_genreCallout->setLabel(FILTER_BY_GENRE_LABEL);
    // The callback holds a guarded pointer, so a genre reported after the screen is gone is
    // ignored.
    QPointer<Core_DefaultWebsite_View> self(this);
    m_genreCallout->setGenreSelectedCallback([self](const QVariant& genre) {
      if (self) self->onGenreSelectedEvent(genre);
    });
    prependActionContent(m_genreCallout);
  }
}

void Core_DefaultWebsite_View::onViewActiveHandler() {
  Core_ItemList_View::onViewActiveHandler();
  // Remembered before a cached genre replaces the title, so that setGenreOption can put it back
  // when the filter is removed.
  m_originalViewTitle = title();
  if (!m_sortByGenreEnabled || !data() || !data()->dataCache()) return;
  const QVariantMap genre = data()->dataCache()->value(CACHE_SORT_BY_GENRE_DATA).toMap();
  if (genre.isEmpty()) return;
  const QString text = genre.value(QStringLiteral("text")).toString();
  setTitle(QStringLiteral("Sort By '%1'").arg(text));
  // Set directly, because setGenreOption would empty the list and load page 1 again.
  m_genreOption = genre.value(QStringLiteral("value")).toString();
  if (m_genreCallout) {
    // The callout shows the cached genre chosen, and choosing it again reports nothing.
    m_genreCallout->fillFromModel();
    m_genreCallout->setSelectedSortByGenreItem(text);
    m_genreCallout->setSelectedGenre(m_genreCallout->getSelectedSortByGenreItem());
  }
}

void Core_DefaultWebsite_View::startLoadingData() {
  setDataProvider({});
  if (!NetworkUtils::isOnline()) {
    showWarningScreen(AIRMessageUtils::NO_INTERNET);
    return;
  }
  if (m_isCallingAjaxHandler) loadItemDataByPage(1);
  else loadAPIItemList();
}

void Core_DefaultWebsite_View::loadItemDataByPage(int page) {
  DynamicContentList* list = itemList();
  if (!list) return;
  // The sorting message wins over the one for more titles, so later pages under a genre show it
  // too.
  if (!m_genreOption.isEmpty()) list->showLoadingAnimation(AIRMessageUtils::LOADING_SORT_DATA);
  else if (page > 1) list->showLoadingAnimation(AIRMessageUtils::LOADING_MORE_TITLE);
  else list->showLoadingAnimation();
  QPointer<Core_DefaultWebsite_View> self(this);
  // The request carries the filter number it was made under, and the answer is compared with the
  // number current at its arrival.
  const quint64 generation = m_filterGeneration;
  DataService::getAjaxVideoList(
      m_serviceDataName, page,
      [self, generation](const QJsonValue& answer) {
        if (self) self->answerPage(generation, answer);
      },
      [self, generation](const ServiceError& error) {
        if (self) self->answerError(generation, error);
      },
      m_genreOption);
}

// A page asked for under generation 3 that arrives after a genre change to 4 is dropped here;
// otherwise titles of the old filter would be appended to the new list.
void Core_DefaultWebsite_View::answerPage(quint64 generation, const QJsonValue& answer) {
  if (generation != m_filterGeneration) return;  // asked for under another filter
  onGettingWebsiteItemListData(answer);
}

void Core_DefaultWebsite_View::answerError(quint64 generation, const ServiceError& error) {
  if (generation != m_filterGeneration) return;
  onWebsiteItemListError(error);
}

void Core_DefaultWebsite_View::onGettingWebsiteItemListData(const QJsonValue& answer) {
  ProcessIndicator::close();
  if (itemList()) itemList()->hideMessage();
  const QJsonObject page = answer.toObject();
  // Going through QVariant accepts a page number sent as text, such as "3", as well as a numeric
  // one. A missing value becomes 0.
  m_currentLoadedPage = page.value(QStringLiteral("currentPage")).toVariant().toInt();
  m_totalPage = page.value(QStringLiteral("totalPages")).toVariant().toInt();
  pushMoreDataToDataProvider(AIRAppUtils::convertToDigitalItemList(page.value(QStringLiteral("data")).toArray()));
  QPointer<Core_DefaultWebsite_View> self(this);
  // Put off until after the items are pushed, so that the list is validated and its group
  // refreshed before scrolling is watched. Page 2 of 5 keeps listening; page 5 of 5 or a single
  // page stops it.
  CallLater::run(
      [self] {
        if (!self) return;
        const bool more = self->m_totalPage > 1 && self->m_currentLoadedPage < self->m_totalPage;
        if (more && self->itemList()) {
          self->itemList()->validateNow();
          if (DataGroup* group = self->itemList()->dataGroup()) group->refresh();
        }
        self->listenToScroll(more);
      },
      this);
  if (!m_genreOption.isEmpty()) {
    if (m_genreCallout) {
      const QVariantMap selected = m_genreCallout->getSelectedSortByGenreItem().toMap();
      if (!selected.isEmpty()) setTitleWithSortData(QStringLiteral("Sort By '%1'").arg(selected.value("text").toString()));
    }
    // A genre without titles gets a warning in place of an empty list. The check looks at the
    // whole list, so an empty later page does not trigger it.
    if (dataProvider().isEmpty() && itemList()) itemList()->showWarningMessage(AIRMessageUtils::FILTER_NOT_FOUND);
  }
}

void Core_DefaultWebsite_View::listenToScroll(bool on) {
  // The connection itself is the state. Repeated calls change nothing, since a second connection
  // would handle each scroll twice.
  if (bool(m_scrollConnection) == on) return;
  if (!on) {
    disconnect(m_scrollConnection);
    m_scrollConnection = {};
    return;
  }
  DynamicContentList* list = itemList();
  DataGroup* group = list ? list->dataGroup() : nullptr;
  if (!group) return;
  // Starting from the present position keeps a signal without vertical movement from counting as a
  // scroll.
  m_lastVerticalPosition = group->verticalScrollPosition();
  m_scrollConnection =
      connect(group, &DataGroup::scrollPositionChanged, this, &Core_DefaultWebsite_View::onScrollPropertyChangeHandler);
}

void Core_DefaultWebsite_View::onScrollPropertyChangeHandler() {
  DynamicContentList* list = itemList();
  DataGroup* group = list ? list->dataGroup() : nullptr;
  if (!group) return;
  const int y = group->verticalScrollPosition();
  if (y == m_lastVerticalPosition) return;  // only vertical moves count
  m_lastVerticalPosition = y;
  if (!reachesNextPage(y, list->height(), group->contentHeight(), m_bottomPositionToLoad)) return;
  // Listening stops before the request goes out, so further scrolling cannot ask for the same page
  // again. The deferred step after the answer turns it back on if pages remain.
  listenToScroll(false);
  loadItemDataByPage(m_currentLoadedPage + 1);
}

void Core_DefaultWebsite_View::loadAPIItemList() {
  if (itemList()) itemList()->showLoadingAnimation(AIRMessageUtils::LOADING);
  QPointer<Core_DefaultWebsite_View> self(this);
  const quint64 generation = m_filterGeneration;
  MobileDataService::callAjaxService(
      m_serviceDataName,
      [self](const QJsonValue& answer) {
        if (self) self->onGettingAPIItemListData(answer);
      },
      [self, generation](const ServiceError& error) {
        if (self) self->answerError(generation, error);
      },
      {}, true);
}

// Replaces the list instead of appending, and leaves the page numbers and the scroll listening
// alone, since this answer is not paged.
void Core_DefaultWebsite_View::onGettingAPIItemListData(const QJsonValue& answer) {
  ProcessIndicator::close();
  if (itemList()) itemList()->hideMessage();
  setDataProvider(toVariantList(AIRAppUtils::convertToDigitalItemList(answer.toArray())));
}

void Core_DefaultWebsite_View::onWebsiteItemListError(const ServiceError&) {
  ProcessIndicator::close();
  if (itemList()) itemList()->hideMessage();
}

void Core_DefaultWebsite_View::onGenreSelectedEvent(const QVariant& genre) {
  const QVariantMap item = genre.toMap();
  // An empty selection passes a null string, which setGenreOption takes as the removal of the
  // filter.
  setGenreOption(item.isEmpty() ? QString() : item.value(QStringLiteral("value")).toString());
}

// Without a list, only the option and perhaps the title change. With one, the order matters: the
// generation must rise before loadItemDataByPage captures it, and the old scroll listening must
// end before the list is emptied, or that change could request a page.
void Core_DefaultWebsite_View::setGenreOption(const QString& value) {
  m_genreOption = value;
  if (value.isNull()) setTitle(m_originalViewTitle);
  if (!itemList()) return;
  ++m_filterGeneration;
  listenToScroll(false);
  setDataProvider({});
  loadItemDataByPage(1);
}

void Core_DefaultWebsite_View::setTitleWithSortData(const QString& text) {
  if (!text.isEmpty()) setTitle(text);
}

void Core_DefaultWebsite_View::onGetProductDetailsEvent(const AccessEvent& event) {
  const DigitalItemPtr item = event.itemData();
  if (!item) return;
  // Without an item there is nothing to ask for; otherwise both outcomes end by closing the
  // process indicator.
  ProductDetailsRequest::send(
      item->productId(), this, [this](const QJsonValue& answer) { onGettingProductDetailCompleteEvent(answer); },
      [this](const ServiceError& error) { onErrorEvent(error); });
}

void Core_DefaultWebsite_View::onGettingProductDetailCompleteEvent(const QJsonValue&) { ProcessIndicator::close(); }

void Core_DefaultWebsite_View::onErrorEvent(const ServiceError&) { ProcessIndicator::close(); }

void Core_DefaultWebsite_View::onViewDeActiveHandler() {
  if (data()) {
    initDataCache();
    const ViewDataPtr cache = data()->dataCache();
    // Saved together with the total, because createChildren compares the two to decide whether a
    // restored list still has pages to load.
    cache->setValue(CACHE_CURRENT_LOADED_PAGE, m_currentLoadedPage);
    cache->setValue(CACHE_TOTAL_PAGE, m_totalPage);
  }
  Core_ItemList_View::onViewDeActiveHandler();
  saveSortByGenreToCache();
  listenToScroll(false);
}

void Core_DefaultWebsite_View::saveSortByGenreToCache() {
  if (!m_genreCallout) return;
  initDataCache();
  const QVariant selected = m_genreCallout->getSelectedSortByGenreItem();
  // Written even when nothing is selected, so that a genre cached on an earlier visit does not
  // come back in onViewActiveHandler.
  data()->dataCache()->setValue(CACHE_SORT_BY_GENRE_DATA, selected.isValid() ? selected : QVariant());
}
