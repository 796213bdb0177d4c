/*
 * Finds a show's product id before its episodes are asked for. When the record already has one,
 * startLoadingData leaves everything to the base; otherwise it loads the local episodes, fetches
 * the viewer's shows and copies the id from the first with the same vendorId. The library show
 * found is remembered, so it can take the place of the device's record later.
 */
#include "screens/Core_Access_MyEpisodeView.h"

#include <QJsonArray>
#include <QLabel>

#include "kit/DynamicContentList.h"
#include "kit/ImageCache.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileDataService.h"
#include "shell/ViewController.h"

Core_Access_MyEpisodeView::Core_Access_MyEpisodeView(QWidget* parent) : Core_DetailView_TVShow(parent) {}

DigitalItemPtr Core_Access_MyEpisodeView::handedOverLibraryShow() const {
  return data() ? data()->value(KEY_ORIGINAL_LIBRARY_TV_SHOW).value<DigitalItemPtr>() : DigitalItemPtr();
}

void Core_Access_MyEpisodeView::createChildren() {
  Core_DetailView_TVShow::createChildren();
  m_originalLibraryTVShow = handedOverLibraryShow();
  setTitle(VIEW_TITLE);
}

void Core_Access_MyEpisodeView::loadPackshotImage() {
  const DigitalItemPtr show = contentData();
  if (!image() || !show || show->imageUrl().isEmpty()) return;
  // Shown only: the picture is not kept in the show's record.
  QPointer<Core_Access_MyEpisodeView> self(this);
  // The picture may arrive after the screen has closed, hence the guard; a null image is not
  // shown.
  ImageCache::getInstance()->cache->load(show->imageUrl(), image(), [self](const QImage& bitmap) {
    if (self && !bitmap.isNull()) self->showPackshot(bitmap);
  });
}

void Core_Access_MyEpisodeView::startLoadingData() {
  const DigitalItemPtr show = contentData();
  if (!show) return;
  if (show->productId() > 0) {
    Core_DetailView_TVShow::startLoadingData();
    return;
  }
  // Done before the request, so the local episodes need not wait for the backend.
  loadLocalEpisodeIfApplicable();
  if (itemList()) itemList()->showLoadingAnimation(AIRMessageUtils::LOADING_EPISODE);
  QPointer<Core_Access_MyEpisodeView> self(this);
  // A failure leaves the loading message standing.
  MobileDataService::callAjaxService(DataService::API_USER_TV_SHOW_LIST, [self](const QJsonValue& data) {
    if (self) self->onUserTVListAnswer(data);
  });
}

void Core_Access_MyEpisodeView::onUserTVListAnswer(const QJsonValue& data) {
  if (!data.isArray()) return;
  const QList<DigitalItemPtr> shows = AIRAppUtils::convertToDigitalItemList(data.toArray(), AIRAppUtils::TYPE_TV_SHOWS);
  if (shows.isEmpty()) {
    if (itemList()) itemList()->showWarningMessage(AIRErrorUtils::LOADING_DATA_ERROR);
    return;
  }
  const DigitalItemPtr show = contentData();
  for (const DigitalItemPtr& item : shows) {
    if (item->vendorId() != show->vendorId()) continue;
    m_originalLibraryTVShow = item;
    m_foundItself = true;
    // Written into the shown record before the episodes are requested. With an id above 0, a later
    // startLoadingData takes the base's way and skips the lookup.
    show->setProductId(item->productId());
    break;
  }
  // Asked for also when nothing matched (the product id is then 0).
  lazyLoadingTheEpisodelist();
}

void Core_Access_MyEpisodeView::replaceLocalTVShowItemIfApplicable() {
  DigitalItemPtr libraryShow = handedOverLibraryShow();
  // The show handed over comes first even if the lookup has put another one into the member. The
  // flag tells that the member was filled by the lookup.
  if (!libraryShow && m_foundItself) libraryShow = m_originalLibraryTVShow;
  if (!libraryShow) {
    ViewController::popToPreviousView();
    return;
  }
  m_originalLibraryTVShow = libraryShow;
  // The view's data and the screen's content are changed together so that both name the same show.
  if (data()) data()->setValue(QStringLiteral("info"), QVariant::fromValue(libraryShow));
  setContentData(libraryShow);
}
