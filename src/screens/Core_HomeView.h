#pragma once

#include <QJsonValue>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "kit/BannerList.h"
#include "kit/DynamicContentList.h"
#include "screens/AccessEvent.h"
#include "services/ServiceError.h"
#include "shell/Core_View.h"

// The home screen: the shop's banners and three shelves of poster tiles (the
// first page of the movie, TV and kids sections). A tap on a banner or a
// tile opens the title's details; a banner without a product opens All
// Movies. The lists load when the screen is made (offline: the warning
// screen and no request); a return from a screen pushed on top shows the
// cached collections, each list on its own (an empty or missing one loads
// again), and scrolls the banners back to the one that was centred. On
// tablets the action bar is hidden (the menu bar stands above the screen).
// The back key asks whether to leave the application.
//
// The layout class makes the four lists in createLayoutParts() and hands
// them over with setParts (a list it leaves out is neither loaded nor kept).
class Core_HomeView : public Core_View {
  Q_OBJECT
 public:
  // Keys of data()->dataCache(), written on deactivation.
  static inline const QString CACHE_BANNER_DATA_PROVIDER = QStringLiteral("bannerDataProvider");
  static inline const QString CACHE_BANNER_SELECTED_INDEX = QStringLiteral("bannerSelectedIndex");
  static inline const QString CACHE_MOVIE_DATA_PROVIDER = QStringLiteral("movieNewReleaseDataProvider");
  static inline const QString CACHE_TV_SHOW_DATA_PROVIDER = QStringLiteral("tvShowDataProvider");
  static inline const QString CACHE_RYV_KIDZ_DATA_PROVIDER = QStringLiteral("ryvKidzDataProvider");

  explicit Core_HomeView(QWidget* parent = nullptr);
  ~Core_HomeView() override;

  BannerList* bannerList() const { return m_bannerList; }
  DynamicContentList* movieList() const { return m_movieList; }
  DynamicContentList* tvShowList() const { return m_tvShowList; }
  DynamicContentList* ryvKidzList() const { return m_ryvKidzList; }

  // Banner records from the shop's banner answer: productId ("productId", 0
  // when missing) and imageUrl ("image"), in order; entries that are no
  // objects are left out.
  static QVariantList bannerRecordsFrom(const QJsonValue& answer);

  // Entry points of the banner list and the shelves.
  virtual void onBannerListItemClickEvent();
  virtual void onGetProductDetailsEvent(const AccessEvent& event);

  // "Yes" to the question of the back key: a connected cast device is
  // disconnected, then the application's exit step runs.
  static void quitApplication();

 protected:
  struct Parts {
    BannerList* bannerList = nullptr;
    DynamicContentList* movieList = nullptr;
    DynamicContentList* tvShowList = nullptr;
    DynamicContentList* ryvKidzList = nullptr;
  };

  void createChildren() override;
  void onViewDeActiveHandler() override;
  void onBackKeyPressedEvent(StageKeyEvent& event) override;

  // The layout class makes its lists here and calls setParts.
  virtual void createLayoutParts() {}
  void setParts(const Parts& parts);

  virtual void startLoadingData();
  virtual void embedDataCacheToLists();
  virtual void loadBanner();
  virtual void loadMovieList();
  virtual void loadTVShowList();
  virtual void loadRyvKidzList();
  virtual void onGettingWebsiteBannerComplete(const QJsonValue& answer);
  virtual void onGettingWebsiteBannerError(const ServiceError& error);
  virtual void onGettingProductDetailCompleteEvent(const QJsonValue& answer);
  virtual void onErrorEvent(const ServiceError& error);

 private:
  void loadShelf(DynamicContentList* shelf, const QString& section);
  void layOutNow(QWidget* part);
  void listenToLists();
  void stopListening();

  QPointer<BannerList> m_bannerList;
  QPointer<DynamicContentList> m_movieList;
  QPointer<DynamicContentList> m_tvShowList;
  QPointer<DynamicContentList> m_ryvKidzList;
  QList<QMetaObject::Connection> m_listConnections;
};
