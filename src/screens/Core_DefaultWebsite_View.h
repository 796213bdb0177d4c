#pragma once

#include <QJsonValue>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "screens/AccessEvent.h"
#include "screens/Core_ItemList_View.h"
#include "services/ServiceError.h"

#include "shell/CalloutButton_Genre.h"

// A catalogue list of poster tiles: a paged section of the shop (pages
// through DataService::getAjaxVideoList as the viewer scrolls near the end,
// one page at a time), or one call's list (new releases, search results).
// The paged sections may be filtered by genre with the "Filter By Genre"
// callout, first in the action bar. A tap on a tile asks the backend for the
// title's details; the variants open the detail screen.
//
// Data keys: serviceDataName (section or endpoint path; "/watch-movies/"),
// isCallingAjaxHandler (paged; true), sortByGenreEnabled, genreOption (a
// genre value to start with), viewTitle. Cache keys beside the list's:
// currentLoadedPage, totalPage, sortByGenreData (the chosen genre item).
// Style: bottomPositionToLoad (pixels before the end that load the next
// page; 50 when unset or 0).
//
// An answer to a page asked for before the filter last changed is dropped
// whole; a filter change stops the scroll listening until its page 1 answers.
class Core_DefaultWebsite_View : public Core_ItemList_View {
  Q_OBJECT
 public:
  static constexpr int DEFAULT_BOTTOM_POSITION_TO_LOAD = 50;
  static inline const QString FILTER_BY_GENRE_LABEL = QStringLiteral("Filter By Genre");
  static inline const QString CACHE_CURRENT_LOADED_PAGE = QStringLiteral("currentLoadedPage");
  static inline const QString CACHE_TOTAL_PAGE = QStringLiteral("totalPage");
  static inline const QString CACHE_SORT_BY_GENRE_DATA = QStringLiteral("sortByGenreData");

  explicit Core_DefaultWebsite_View(QWidget* parent = nullptr);
  ~Core_DefaultWebsite_View() override;

  // Whether a list scrolled to verticalPosition asks for the next page.
  static bool reachesNextPage(int verticalPosition, int listHeight, int contentHeight, int bottomPositionToLoad);

  QString serviceDataName() const { return m_serviceDataName; }
  bool isCallingAjaxHandler() const { return m_isCallingAjaxHandler; }
  QString genreOption() const { return m_genreOption; }
  // Stores the filter (null: none) and reloads page 1 with it.
  void setGenreOption(const QString& value);
  int currentLoadedPage() const { return m_currentLoadedPage; }
  int totalPage() const { return m_totalPage; }
  int bottomPositionToLoad() const { return m_bottomPositionToLoad; }
  bool isListeningToScroll() const { return bool(m_scrollConnection); }
  CalloutButton_Genre* genreCallout() const { return m_genreCallout; }
  QString originalViewTitle() const { return m_originalViewTitle; }

  // Entry points of the callout and the tiles.
  virtual void onGenreSelectedEvent(const QVariant& genre);
  virtual void onGetProductDetailsEvent(const AccessEvent& event);

 protected:
  void createChildren() override;
  void onViewActiveHandler() override;
  void onViewDeActiveHandler() override;
  void startLoadingData() override;

  virtual void loadItemDataByPage(int page);
  virtual void onGettingWebsiteItemListData(const QJsonValue& answer);
  virtual void onScrollPropertyChangeHandler();
  virtual void loadAPIItemList();
  virtual void onGettingAPIItemListData(const QJsonValue& answer);
  virtual void onWebsiteItemListError(const ServiceError& error);
  virtual void setTitleWithSortData(const QString& text);
  virtual void onGettingProductDetailCompleteEvent(const QJsonValue& answer);
  virtual void onErrorEvent(const ServiceError& error);
  virtual void saveSortByGenreToCache();

  // Reads the data keys; the search screen sets its own afterwards.
  QString m_serviceDataName;
  bool m_isCallingAjaxHandler = true;

 private:
  void listenToScroll(bool on);
  void answerPage(quint64 generation, const QJsonValue& answer);
  void answerError(quint64 generation, const ServiceError& error);

  bool m_sortByGenreEnabled = false;
  QString m_genreOption;
  int m_bottomPositionToLoad = DEFAULT_BOTTOM_POSITION_TO_LOAD;
  int m_currentLoadedPage = 0;
  int m_totalPage = 0;
  QString m_originalViewTitle;
  QPointer<CalloutButton_Genre> m_genreCallout;
  QMetaObject::Connection m_scrollConnection;
  QMetaObject::Connection m_itemActionConnection;
  int m_lastVerticalPosition = 0;
  // Counts filter changes: an answer asked for under an older filter is dropped.
  quint64 m_filterGeneration = 0;
};
