/*
 * Fills the home screen's banner list and three shelves, either from the services or from the
 * collections cached when the screen was last left. createChildren has the lists made, picks one
 * of the two sources and then connects the lists. Taps on banners with a product and on tiles meet
 * in onGetProductDetailsEvent, which requests the full record and opens the details view that
 * suits its type. On deactivation the collections and the centred banner go into the data cache,
 * and the list connections are cut. Answers may come late, so the loading callbacks hold guarded
 * pointers.
 */
#include "screens/Core_HomeView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLayout>

#include "shell/CastDeviceUtils.h"
#include "framework/CallLater.h"
#include "kit/CustomAlert.h"
#include "kit/ImageCache.h"
#include "kit/ProcessIndicator.h"
#include "screens/Core_ItemList_View.h"
#include "screens/ProductDetailsRequest.h"
#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "services/MobileMessageUtils.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/CustomViewNavigatorApplication.h"
#include "shell/DeepLinkUtils.h"
#include "shell/MobileDataService.h"
#include "shell/MobileUtils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

Core_HomeView::Core_HomeView(QWidget* parent) : Core_View(parent) {}

Core_HomeView::~Core_HomeView() = default;

void Core_HomeView::setParts(const Parts& parts) {
  m_bannerList = parts.bannerList;
  m_movieList = parts.movieList;
  m_tvShowList = parts.tvShowList;
  m_ryvKidzList = parts.ryvKidzList;
}

void Core_HomeView::createChildren() {
  Core_View::createChildren();
  // Must come before loading and connecting: the subclass calls setParts in here, and a list that
  // is still null is passed over by both.
  createLayoutParts();
  if (!MobileUtils::isMobile()) setActionBarVisible(false);
  if (!data() || !data()->dataCache()) startLoadingData();
  else embedDataCacheToLists();
  listenToLists();
}

void Core_HomeView::listenToLists() {
  if (m_bannerList)
    m_listConnections << connect(m_bannerList, &ListBase::itemClicked, this,
                                 [this](int, const QVariant&) { onBannerListItemClickEvent(); });
  for (DynamicContentList* shelf : {m_movieList.data(), m_tvShowList.data(), m_ryvKidzList.data()}) {
    if (!shelf) continue;
    m_listConnections << connect(shelf, &ListBase::itemAction, this, [this](const QString& type, const QVariant& payload) {
      // Shelf actions of other types are ignored here.
      if (type == AccessEvent::GET_DETAILS) onGetProductDetailsEvent(AccessEvent::fromPayload(payload));
    });
  }
}

void Core_HomeView::stopListening() {
  for (const QMetaObject::Connection& c : std::as_const(m_listConnections)) disconnect(c);
  m_listConnections.clear();
}

void Core_HomeView::startLoadingData() {
  // Offline, no list is touched and no request is sent.
  if (!NetworkUtils::isOnline()) {
    showWarningScreen(AIRMessageUtils::NO_INTERNET);
    return;
  }
  loadBanner();
  loadMovieList();
  loadTVShowList();
  loadRyvKidzList();
}

// Needs data() and its cache to exist, which createChildren checks before calling. Each list is
// judged alone: with movies cached and the kids collection empty, only the kids shelf sends a
// request.
void Core_HomeView::embedDataCacheToLists() {
  const ViewDataPtr cache = data()->dataCache();
  const auto cached = [&cache](const QString& key) { return cache->value(key).toList(); };
  if (m_bannerList) {
    const QVariantList banners = cached(CACHE_BANNER_DATA_PROVIDER);
    if (banners.isEmpty()) {
      loadBanner();
    } else {
      m_bannerList->setDataProvider(banners);
      const int index = cache->value(CACHE_BANNER_SELECTED_INDEX).toInt();
      QPointer<BannerList> list = m_bannerList;
      // Scrolling to a banner needs the list's final size, which it does not have while the screen
      // is still being built. The call is therefore put off and lays the list out first; the
      // guarded pointer covers a list deleted in between.
      CallLater::run(
          [this, list, index] {
            if (!list) return;
            layOutNow(list);
            list->ensureIndexIsVisible(index);
          },
          this);
    }
  }
  const struct {
    DynamicContentList* shelf;
    QString key;
    // The loaders are virtual, and a call through these member pointers still reaches a subclass's
    // override.
    void (Core_HomeView::*load)();
  } shelves[] = {{m_movieList, CACHE_MOVIE_DATA_PROVIDER, &Core_HomeView::loadMovieList},
                 {m_tvShowList, CACHE_TV_SHOW_DATA_PROVIDER, &Core_HomeView::loadTVShowList},
                 {m_ryvKidzList, CACHE_RYV_KIDZ_DATA_PROVIDER, &Core_HomeView::loadRyvKidzList}};
  for (const auto& s : shelves) {
    if (!s.shelf) continue;
    const QVariantList items = cached(s.key);
    if (items.isEmpty()) (this->*s.load)();
    else s.shelf->setDataProvider(items);
  }
}

void Core_HomeView::layOutNow(QWidget* part) {
  // The layouts from the screen down to the part, so that the part has its size.
  QList<QWidget*> chain;
  // For a list inside a group the chain is screen, group, list. The outer layouts must run first,
  // because each one sets the size that the next one divides.
  for (QWidget* w = part; w && w != this; w = w->parentWidget()) chain.prepend(w);
  chain.prepend(this);
  for (QWidget* w : std::as_const(chain))
    if (QLayout* l = w->layout()) l->activate();
  if (auto* component = qobject_cast<Component*>(part)) component->validateNow();
}

QVariantList Core_HomeView::bannerRecordsFrom(const QJsonValue& answer) {
  QVariantList records;
  // An answer that is no array counts as an empty one and gives no records.
  for (const QJsonValue& entry : answer.toArray()) {
    if (!entry.isObject()) continue;
    const QJsonObject banner = entry.toObject();
    DigitalItemPtr record = DigitalItemVO::create();
    // Going through QVariant accepts an id sent as a number or as text: 12 and "12" both give 12.
    // A missing or unreadable id gives 0, which the tap handler takes as a banner without a
    // product.
    record->setProductId(banner.value(QStringLiteral("productId")).toVariant().toInt());
    record->setImageUrl(banner.value(QStringLiteral("image")).toString());
    records << QVariant::fromValue(record);
  }
  return records;
}

void Core_HomeView::loadBanner() {
  if (!m_bannerList) return;
  m_bannerList->showLoadingAnimation(AIRMessageUtils::LOADING);
  // The answer may arrive after the screen is gone; the callbacks then do nothing.
  QPointer<Core_HomeView> self(this);
  MobileDataService::callAjaxService(
      DataService::API_GET_WEBSITE_BANNER,
      [self](const QJsonValue& answer) {
        if (self) self->onGettingWebsiteBannerComplete(answer);
      },
      [self](const ServiceError& error) {
        if (self) self->onGettingWebsiteBannerError(error);
      },
      {}, true);
}

void Core_HomeView::onGettingWebsiteBannerComplete(const QJsonValue& answer) {
  if (!m_bannerList) return;
  m_bannerList->hideMessage();
  const QVariantList records = bannerRecordsFrom(answer);
  m_bannerList->setDataProvider(records);
  QStringList urls;
  // Reading through the pointer needs no null test, since bannerRecordsFrom creates a record for
  // each entry it adds.
  for (const QVariant& v : records) urls << v.value<DigitalItemPtr>()->imageUrl();
  ImageCache::preloadWithUrls(urls);
}

void Core_HomeView::onGettingWebsiteBannerError(const ServiceError& error) {
  if (m_bannerList) m_bannerList->hideMessage();
  // A transport failure only ends the loading message. Other errors are shown, with a general text
  // when the service sent none.
  if (error.isTransportFailure()) return;
  ProcessIndicator::error(error.message().isEmpty() ? MobileMessageUtils::GENERIC_ERROR_MESSAGE : error.message());
}

void Core_HomeView::loadMovieList() { loadShelf(m_movieList, DataService::AJAX_WATCH_MOVIES); }
void Core_HomeView::loadTVShowList() { loadShelf(m_tvShowList, DataService::AJAX_WATCH_TV); }
void Core_HomeView::loadRyvKidzList() { loadShelf(m_ryvKidzList, DataService::AJAX_KIDZ); }

void Core_HomeView::loadShelf(DynamicContentList* shelf, const QString& section) {
  if (!shelf) return;
  // Old tiles go before the request, so a failed request or an answer without a "data" array
  // leaves the shelf empty. An empty shelf is also cached as empty, and so loads again on return.
  shelf->setDataProvider({});
  shelf->showLoadingAnimation(AIRMessageUtils::LOADING);
  // The callbacks use only the list, so they guard the list and not the screen.
  QPointer<DynamicContentList> list(shelf);
  DataService::getAjaxVideoList(
      section, 1,
      [list](const QJsonValue& answer) {
        if (!list) return;
        list->hideMessage();
        const QJsonValue entries = answer.toObject().value(QStringLiteral("data"));
        if (entries.isArray())
          list->setDataProvider(Core_ItemList_View::toVariantList(AIRAppUtils::convertToDigitalItemList(entries.toArray())));
      },
      [list](const ServiceError&) {
        if (list) list->hideMessage();
      });
}

void Core_HomeView::onBannerListItemClickEvent() {
  if (!m_bannerList) return;
  const DigitalItemPtr banner = m_bannerList->selectedItem().value<DigitalItemPtr>();
  if (!banner) return;
  // A banner with a product takes the same path as a tile. One made from an entry with only an
  // image has id 0 and goes on to the movie list below.
  if (banner->productId() > 0) {
    onGetProductDetailsEvent(AccessEvent(AccessEvent::GET_DETAILS, banner, m_bannerList));
    return;
  }
  // The navigator deletes this screen later, so going on here is safe.
  ViewController::pushViewWithData(ViewsUtils::VIEW_MOVIES_WEBSITE_LIST, nullptr, ViewsUtils::INDEX_MOVIES_ALL);
}

void Core_HomeView::onGetProductDetailsEvent(const AccessEvent& event) {
  const DigitalItemPtr item = event.itemData();
  if (!item) return;
  // Only the product id is sent; the details view gets the record built from the answer, not the
  // one behind the tile.
  ProductDetailsRequest::send(
      item->productId(), this, [this](const QJsonValue& answer) { onGettingProductDetailCompleteEvent(answer); },
      [this](const ServiceError& error) { onErrorEvent(error); });
}

void Core_HomeView::onGettingProductDetailCompleteEvent(const QJsonValue& answer) {
  // Closed before the answer is checked, so that an unusable answer does not leave the indicator
  // on screen.
  ProcessIndicator::close();
  // An answer that makes no record opens nothing.
  const DigitalItemPtr record = answer.isObject() ? AIRAppUtils::convertToDigitalItem(answer.toObject()) : nullptr;
  if (!record) return;
  // Any type other than movies opens the TV show details.
  const QString view = record->videoType() == AIRAppUtils::TYPE_MOVIES ? ViewsUtils::VIEW_MOVIE_DETAILS
                                                                         : ViewsUtils::VIEW_TV_SHOW_DETAILS;
  ViewController::pushViewWithData(view, ViewData::create({{QStringLiteral("info"), QVariant::fromValue(record)}}));
}

void Core_HomeView::onErrorEvent(const ServiceError& error) {
  ProcessIndicator::close();
  // Unlike the banner's error handler, this one also reports transport failures, since the user is
  // waiting for the result of a tap.
  ProcessIndicator::error(error.message().isEmpty() ? MobileMessageUtils::GENERIC_ERROR_MESSAGE : error.message());
}

void Core_HomeView::onViewDeActiveHandler() {
  // Comes first because the next line uses data() and its cache without a test.
  initDataCache();
  const ViewDataPtr cache = data()->dataCache();
  const auto collection = [](ListBase* list) { return list ? list->dataProvider() : QVariantList(); };
  cache->setValue(CACHE_BANNER_DATA_PROVIDER, collection(m_bannerList));
  // Stored as an index into the collection saved above; embedDataCacheToLists scrolls back to it.
  // Without a banner list it is 0.
  cache->setValue(CACHE_BANNER_SELECTED_INDEX, m_bannerList ? m_bannerList->getCenterVisibleItemIndex() : 0);
  cache->setValue(CACHE_MOVIE_DATA_PROVIDER, collection(m_movieList));
  cache->setValue(CACHE_TV_SHOW_DATA_PROVIDER, collection(m_tvShowList));
  cache->setValue(CACHE_RYV_KIDZ_DATA_PROVIDER, collection(m_ryvKidzList));
  stopListening();
  Core_View::onViewDeActiveHandler();
}

void Core_HomeView::onBackKeyPressedEvent(StageKeyEvent& event) {
  if (!MobileUtils::shouldActOnBackKey(backKeyListener(), event)) return;
  // From here on the key belongs to this screen, so its default action is stopped whichever branch
  // follows.
  event.preventDefault();
  // When an alert is already open, pressing the key cancels it instead of asking the question on
  // top.
  if (event.kind == StageKeyEvent::Kind::KeyDown && CustomAlert::isShowing()) {
    CustomAlert::cancel();
    return;
  }
  const QString question = DeepLinkUtils::hasBeenInvokedByDeepLink() ? MobileMessageUtils::ASK_TO_RETURN_TO_PREVIOUS_APP
                                                                      : MobileMessageUtils::ASK_TO_QUIT_APPLICATION;
  // The buttons carry true and false as their values. The callback captures nothing and calls a
  // static method, so it does not depend on this screen still existing when the answer comes.
  CustomAlert::warning(question,
                       {{CustomAlert::BUTTON_YES_LABEL, true, {}}, {CustomAlert::BUTTON_NO_LABEL, false, {}}},
                       [](const CustomAlertEvent& event) {
                         if (event.value().toBool()) quitApplication();
                       });
}

void Core_HomeView::quitApplication() {
  // The cast device is let go before the exit step, which may leave no chance to do it afterwards.
  if (CastDeviceUtils::isConnected()) CastDeviceUtils::disconnectCurrentCastDevice();
  if (CustomViewNavigatorApplication* app = CustomViewNavigatorApplication::instance()) app->exitApplication();
}
