/*
 * Merges the shows on the device with the account's library and keeps the whole library answer
 * beside the list. That collection decides which shows are appended, supplies the library record
 * when a show is opened, and travels through the data cache when the screen is left and entered
 * again.
 */
#include "screens/Core_Access_MyTVShows.h"

#include <QJsonArray>

#include "downloads/DatabaseUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

RYV_REGISTER_SCREEN(Core_Access_MyTVShows)

Core_Access_MyTVShows::Core_Access_MyTVShows(QWidget* parent) : Core_AccessView(parent) {}

void Core_Access_MyTVShows::startLoadingData() {
  loadRowsThenLibrary(DatabaseUtils::getTVShowsList(), DataService::API_USER_TV_SHOW_LIST,
                      AIRMessageUtils::LOADING_LIBRARY_TV_SHOWS);
}

void Core_Access_MyTVShows::embedDataCacheToItemList() {
  // Restored from the cache so that onShowEpisodesEvent can find library records before any new
  // answer has come.
  if (data() && data()->dataCache())
    m_originalLibraryTVCollection = itemsOf(data()->dataCache()->value(CACHE_LIBRARY_COLLECTION));
  Core_AccessView::embedDataCacheToItemList();
}

void Core_Access_MyTVShows::onViewDeActiveHandler() {
  if (!m_originalLibraryTVCollection.isEmpty() && itemList()) {
    initDataCache();
    data()->dataCache()->setValue(CACHE_LIBRARY_COLLECTION, toVariantList(m_originalLibraryTVCollection));
    Core_AccessView::onViewDeActiveHandler();
    return;
  }
  // Nothing from the library to come back to: the next visit loads anew.
  Core_AccessView::onViewDeActiveHandler();
  // Clearing after the base handler also removes whatever that handler has just saved.
  if (data()) data()->clearDataCache();
}

void Core_Access_MyTVShows::onGettingLibraryListDataComplete(const QJsonValue& answer) {
  Core_AccessView::onGettingLibraryListDataComplete(answer);
  const QJsonArray records = answer.toArray();
  // Returning here leaves the collection as it was. If it is still empty, onViewDeActiveHandler
  // drops the cache.
  if (!answer.isArray() || records.isEmpty()) {
    showWarningScreen(AIRMessageUtils::EMPTY_MY_TV_SHOW);
    return;
  }
  m_originalLibraryTVCollection = AIRAppUtils::convertToDigitalItemList(records);
  pushMoreDataToDataProvider(libraryItemsNotListed(dataProvider(), m_originalLibraryTVCollection, true));
}

void Core_Access_MyTVShows::onAccessEvent(const AccessEvent& event) {
  if (event.type() == AccessEvent::SHOW_EPISODES)
    onShowEpisodesEvent(event);
  else
    Core_AccessView::onAccessEvent(event);
}

void Core_Access_MyTVShows::onShowEpisodesEvent(const AccessEvent& event) {
  const DigitalItemPtr show = event.itemData();
  if (!show) return;
  // A show that is only on the device has no match here, and the episode screen then receives an
  // invalid QVariant as its library show.
  const DigitalItemPtr libraryShow = firstWithVendorId(m_originalLibraryTVCollection, show->vendorId());
  ViewController::pushViewWithData(
      ViewsUtils::VIEW_ACCESS_EPISODE_VIEW,
      ViewData::create({{QStringLiteral("info"), QVariant::fromValue(show)},
                        {QStringLiteral("originalLibraryTVShow"),
                         libraryShow ? QVariant::fromValue(libraryShow) : QVariant()}}));
}
