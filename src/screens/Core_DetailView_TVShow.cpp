/*
 * Lists a show's episodes from two sources and carries out what their rows ask for. Loading first
 * puts the local database's episodes on screen, then requests the season from the service; the
 * answer is kept whole, cut to one definition and merged with the device episodes into a new data
 * provider. Row events arrive through one list signal and are sent on by type. Downloads and
 * deletes finish later, so they find the row again before they swap its item. The lists, the rows
 * and the show record share the same item objects, and a show id above 0 means that the show has a
 * database row.
 */
#include "screens/Core_DetailView_TVShow.h"

#include <QJsonArray>

#include <algorithm>
#include <exception>

#include "downloads/AIR_DownloadController.h"
#include "downloads/DatabaseUtils.h"
#include "framework/DataGroup.h"
#include "kit/CustomAlert.h"
#include "kit/DynamicContentList.h"
#include "kit/ProcessIndicator.h"
#include "screens/Core_EpisodeItemRenderer.h"
#include "services/AIRMessageUtils.h"
#include "services/DataService.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileDataService.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

Core_DetailView_TVShow::Core_DetailView_TVShow(QWidget* parent) : Core_DetailView(parent) {}

Core_DetailView_TVShow::~Core_DetailView_TVShow() = default;

// Works by position, not by pattern: "Episode 12: Pilot" has its colon at 10, so the text from 7
// to 10 is " 12" and the result 12. Without a colon the bounds become 0 and 7, which cuts out
// "Episode" itself and gives 0.
double Core_DetailView_TVShow::getEpisodeNumber(const QString& title) {
  if (!title.toLower().contains(QLatin1String("episode"))) return 0;
  const int colon = qMax(0, int(title.indexOf(QLatin1Char(':'))));
  const int from = qMin(7, colon);
  const int to = qMax(7, colon);
  const QString text = title.mid(from, to - from).trimmed();
  if (text.isEmpty()) return 0;
  bool ok = false;
  const double number = text.toDouble(&ok);
  return ok && std::isfinite(number) ? number : 0;
}

QList<DigitalItemPtr> Core_DetailView_TVShow::sortByName(QList<DigitalItemPtr> items) {
  // A title without a number counts as 0, so that the order is a strict weak one.
  const auto number = [](const DigitalItemPtr& item) {
    return item && !item->title().isEmpty() ? getEpisodeNumber(item->title()) : 0.0;
  };
  // Stability matters here: mergeEpisodes puts the device episodes first, and at equal numbers,
  // such as several titles that count as 0, they stay ahead of the catalogue's.
  std::stable_sort(items.begin(), items.end(),
                   [&](const DigitalItemPtr& a, const DigitalItemPtr& b) { return number(a) < number(b); });
  return items;
}

QList<DigitalItemPtr> Core_DetailView_TVShow::mergeEpisodes(const QList<DigitalItemPtr>& local,
                                                            const QList<DigitalItemPtr>& catalogue) {
  // Works on a copy, so the caller's catalogue list keeps its twins. deleteEpisode depends on that
  // when it looks for the catalogue record to put back.
  QList<DigitalItemPtr> rest = catalogue;
  for (const DigitalItemPtr& onDevice : local) {
    if (!onDevice) continue;
    const auto twin = std::find_if(rest.begin(), rest.end(), [&](const DigitalItemPtr& item) {
      return item && item->vendorId() == onDevice->vendorId();
    });
    // Takes out one record per device episode. If the catalogue holds the same vendor id twice,
    // the second record stays listed.
    if (twin != rest.end()) rest.erase(twin);
  }
  return sortByName(local + rest);
}

Core_EpisodeItemRenderer* Core_DetailView_TVShow::rowAt(int index) const {
  DataGroup* group = itemList() ? itemList()->dataGroup() : nullptr;
  // The cast gives null both for a missing element and for one of another renderer class, so
  // callers have one case to check.
  return group ? qobject_cast<Core_EpisodeItemRenderer*>(group->getElementAt(index)) : nullptr;
}

void Core_DetailView_TVShow::createChildren() {
  Core_DetailView::createChildren();
  if (DynamicContentList* list = itemList()) {
    // Every row at once: a row's progress view follows its download while out of view too.
    list->setUseVirtualLayout(false);
    // The handle is kept so that onViewDeActiveHandler can cut exactly this connection and leave
    // the list's others alone.
    m_listConnection = connect(list, &ListBase::itemAction, this, &Core_DetailView_TVShow::onItemAction);
  }
}

void Core_DetailView_TVShow::onItemAction(const QString& type, const QVariant& payload) {
  const AccessEvent event = AccessEvent::fromPayload(payload);
  // The handlers below use itemData() without a check of their own, so an event without an item
  // has to stop here. A type that matches none of the four is ignored.
  if (!event.itemData()) return;
  if (type == AccessEvent::PURCHASE_CONTENT) onPurchasingSingleEpisodeEvent(event);
  else if (type == AccessEvent::PLAY_VIDEO) onPlayingEpisodeEvent(event);
  else if (type == AccessEvent::DOWNLOAD_VIDEO) onDownloadingEpisodeEvent(event);
  else if (type == AccessEvent::DELETE_VIDEO) onDeletingEpisodeEvent(event);
}

// --- Loading -------------------------------------------------------------------

void Core_DetailView_TVShow::startLoadingData() {
  // Anything but a show record lists nothing.
  if (!contentData()) return;
  // The device episodes go first so that they are listed while the request runs, and stay listed
  // if it fails.
  loadLocalEpisodeIfApplicable();
  lazyLoadingTheEpisodelist();
}

void Core_DetailView_TVShow::loadLocalEpisodeIfApplicable() {
  const DigitalItemPtr show = contentData();
  if (!show) return;
  // An id of 0 or less means that the record is not yet tied to a database row. The vendor id
  // finds that row; without one there can be no local episodes to read.
  if (show->id() <= 0) {
    const QList<DigitalItemPtr> rows = DatabaseUtils::getItemByVendorId(show->vendorId());
    if (rows.isEmpty() || rows.first()->id() <= 0) return;
    // The show object is data()'s "info" as well.
    show->setId(rows.first()->id());
  }
  m_localEpisodes = sortByName(DatabaseUtils::getEpisodeListByTVShowId(show->id()));
  if (!m_localEpisodes.isEmpty()) pushMoreDataToDataProvider(m_localEpisodes);
}

void Core_DetailView_TVShow::lazyLoadingTheEpisodelist() {
  const DigitalItemPtr show = contentData();
  if (!show) return;
  if (itemList()) itemList()->showLoadingAnimation(AIRMessageUtils::LOADING_EPISODE);
  // The answer can come after the screen is gone. Both callbacks hold only this guarded pointer
  // and do nothing once it is null.
  QPointer<Core_DetailView_TVShow> self(this);
  MobileDataService::callAjaxService(
      DataService::API_TV_EPISODE_LIST,
      [self](const QJsonValue& data) {
        if (self) self->onEpisodeListAnswer(data);
      },
      [self](const ServiceError&) {
        if (!self) return;
        // The device episodes stay listed; nothing is said.
        if (self->itemList()) self->itemList()->hideMessage();
        self->m_combinedEpisodeList = {};
        // Without an answer nothing is cached when the screen is left, and a change of definition
        // has no list to build from.
        self->m_hasAnswer = false;
      },
      {{QStringLiteral("season_productID"), show->productId()}}, !AIRAppUtils::isValidLoggedInUser());
}

void Core_DetailView_TVShow::onEpisodeListAnswer(const QJsonValue& data) {
  // Comes before the type check so that the loading message also ends for an answer that is not an
  // object.
  if (itemList()) itemList()->hideMessage();
  if (!data.isObject()) return;
  m_combinedEpisodeList = data.toObject();
  m_hasAnswer = true;
  // Reads m_combinedEpisodeList, so the answer has to be stored first. The definition is asked for
  // now and not at request time, so a choice made while waiting counts.
  setCurrentEpisodeListByDefinition(definitionInUse());
  refreshTheEpisodeList();
}

void Core_DetailView_TVShow::setCurrentEpisodeListByDefinition(const QString& definition) {
  // Cleared before anything else: an empty definition, or one the answer has no records for,
  // leaves no catalogue episodes rather than those of the definition before.
  m_currentEpisodeList.clear();
  if (definition.isEmpty()) return;
  const QJsonArray records = m_combinedEpisodeList.value(definition).toArray();
  if (!records.isEmpty()) m_currentEpisodeList = AIRAppUtils::convertToDigitalItemList(records, AIRAppUtils::TYPE_EPISODE);
}

void Core_DetailView_TVShow::refreshTheEpisodeList() {
  // Builds the complete row list anew from both sources, so either list can be changed on its own
  // as long as this is called afterwards.
  setDataProvider(toVariantList(mergeEpisodes(m_localEpisodes, m_currentEpisodeList)));
}

// --- Visits --------------------------------------------------------------------

void Core_DetailView_TVShow::embedDataCacheToItemList() {
  if (const ViewDataPtr cache = data() ? data()->dataCache() : nullptr) {
    const QVariant answer = cache->value(CACHE_COMBINED_EPISODE_LIST);
    // An answer that was never cached reads as an invalid value and leaves m_hasAnswer false. The
    // catalogue list is then emptied through the empty definition below.
    m_hasAnswer = answer.canConvert<QJsonObject>() && answer.isValid();
    m_combinedEpisodeList = m_hasAnswer ? answer.toJsonObject() : QJsonObject();
    setCurrentEpisodeListByDefinition(m_hasAnswer ? definitionInUse() : QString());
    // The device episodes are the cached rows that are on the device.
    m_localEpisodes.clear();
    // A non-empty download link marks a row as a device episode. The items taken are the very
    // objects in the cached rows, so later lookups by object still match.
    for (const QVariant& row : cache->value(CACHE_DATA_PROVIDER).toList()) {
      const DigitalItemPtr item = row.value<DigitalItemPtr>();
      if (item && !item->downloadLink().isEmpty()) m_localEpisodes.append(item);
    }
  }
  // Called last, when the lists behind the rows are already restored.
  Core_DetailView::embedDataCacheToItemList();
}

void Core_DetailView_TVShow::onViewDeActiveHandler() {
  if (m_hasAnswer) {
    // Has to run before the next line, which uses data() and its cache without a check.
    initDataCache();
    data()->dataCache()->setValue(CACHE_COMBINED_EPISODE_LIST, m_combinedEpisodeList);
  }
  disconnect(m_listConnection);
  Core_DetailView::onViewDeActiveHandler();
}

// --- The rows' events ----------------------------------------------------------

void Core_DetailView_TVShow::pushPayment(const QVariantMap& order, const QString& previewText) {
  // The show may be missing; the payment view then gets an empty image address.
  const DigitalItemPtr show = contentData();
  ViewController::pushViewWithData(ViewsUtils::VIEW_PAYMENT_POPUP,
                                   ViewData::create({{QStringLiteral("orderData"), order},
                                                     {QStringLiteral("orderPreviewText"), previewText},
                                                     {QStringLiteral("imageUrl"), show ? show->imageUrl() : QString()},
                                                     {QStringLiteral("videoType"), AIRAppUtils::TYPE_TV_SHOWS}}));
}

void Core_DetailView_TVShow::onPurchasingSingleEpisodeEvent(const AccessEvent& event) {
  if (!AIRAppUtils::isValidLoggedInUser()) {
    showLoginRequirePopup();
    return;
  }
  const DigitalItemPtr episode = event.itemData();
  // An episode without a price cannot be ordered, and one already bought must not be ordered
  // twice. Both end here without a message.
  if (episode->productPrice().isEmpty() || episode->isPurchasedItem()) return;
  const QString title = episode->title();
  const qsizetype colon = title.indexOf(QLatin1Char(':'));
  // The preview keeps the title up to its first colon: "Episode 3: Pilot" at "$1.99" becomes
  // "Episode 3 - $1.99". A title without a colon is used whole.
  pushPayment({{QStringLiteral("id"), episode->productId()}},
              (colon < 0 ? title : title.left(colon)) + QStringLiteral(" - ") + episode->productPrice());
}

void Core_DetailView_TVShow::onPlayingEpisodeEvent(const AccessEvent& event) {
  ViewController::pushPlayerViewAndStartPlaying(event.itemData());
}

void Core_DetailView_TVShow::onDownloadingEpisodeEvent(const AccessEvent& event) {
  const DigitalItemPtr episode = event.itemData();
  const DigitalItemPtr show = contentData();
  if (!show) return;
  QPointer<Core_DetailView_TVShow> self(this);
  // The row widget may be deleted before the answer comes, so it is held weakly, while the episode
  // is held by its own pointer. indexShowing copes with a null row.
  QPointer<QWidget> row = event.eventTarget();
  try {
    // The screen is the answer's context: a screen gone hears nothing.
    AIR_DownloadController::downloadEpisode(
        episode, show,
        [self, episode, row](const DownloadItemPtr&) {
          if (self) self->onEpisodeDownloadQueued(episode, row);
        },
        this);
  } catch (const std::exception& e) {
    ProcessIndicator::error(QString::fromUtf8(e.what()));
  }
}

int Core_DetailView_TVShow::indexShowing(const DigitalItemPtr& episode, const QWidget* row) const {
  const QVariantList rows = dataProvider();
  const auto* renderer = qobject_cast<const Core_EpisodeItemRenderer*>(row);
  // The row may have been given another episode since the event. Its index is trusted only if the
  // renderer and the data provider both still hold this one; otherwise the whole list is searched.
  if (renderer && renderer->contentData() == episode) {
    const int index = renderer->itemIndex();
    if (index >= 0 && index < rows.size() && rows.at(index).value<DigitalItemPtr>() == episode) return index;
  }
  for (int i = 0; i < rows.size(); ++i)
    if (rows.at(i).value<DigitalItemPtr>() == episode) return i;
  return -1;
}

void Core_DetailView_TVShow::replaceItemAt(int index, const DigitalItemPtr& item) {
  QVariantList rows = dataProvider();
  // Also catches the -1 of indexShowing, so callers may pass its result on unchecked.
  if (index < 0 || index >= rows.size()) return;
  rows[index] = QVariant::fromValue(item);
  setDataProvider(rows);
}

void Core_DetailView_TVShow::onEpisodeDownloadQueued(const DigitalItemPtr& episode, QPointer<QWidget> row) {
  // The first of these rows is taken as the one just made for the download. It is a different
  // object from the episode that was clicked, which is why the listed item is replaced.
  const QList<DigitalItemPtr> newest = DatabaseUtils::selectLastestData();
  if (newest.isEmpty()) return;
  const DigitalItemPtr onDevice = newest.first();
  onDevice->setIsPurchasedItem(true);
  const DigitalItemPtr show = contentData();
  // With its first download the show gets a database row as well. Its id and file details are
  // copied from the episode, because removeShowIfNoEpisodeLeft later needs them to clean up.
  if (show && show->id() <= 0) {
    show->setId(onDevice->tvShowId());
    show->setFileLocation(onDevice->fileLocation());
    show->setPosterFileName(onDevice->posterFileName());
  }
  // Added even if the episode is no longer listed, so that the next merge includes it.
  m_localEpisodes = sortByName(m_localEpisodes + QList<DigitalItemPtr>{onDevice});
  replaceItemAt(indexShowing(episode, row), onDevice);
}

void Core_DetailView_TVShow::onDeletingEpisodeEvent(const AccessEvent& event) {
  const DigitalItemPtr episode = event.itemData();
  QPointer<Core_DetailView_TVShow> self(this);
  QPointer<QWidget> row = event.eventTarget();
  CustomAlert::show(AIRMessageUtils::DELETE_CONFIRMATION, CustomAlert::TITLE_CONFIRMATION,
                    {{CustomAlert::BUTTON_YES_LABEL, true, QString()}, {CustomAlert::BUTTON_NO_LABEL, false, QString()}},
                    [self, episode, row](const CustomAlertEvent& answer) {
                      // The alert may outlive the screen, hence the check of self. Yes carries
                      // true and No carries false, so only Yes deletes.
                      if (self && answer.value().toBool()) self->deleteEpisode(episode, row);
                    });
}

void Core_DetailView_TVShow::deleteEpisode(const DigitalItemPtr& episode, QPointer<QWidget> row) {
  QPointer<Core_DetailView_TVShow> self(this);
  if (!episode->downloadLink().isEmpty()) {
    bool deleted = false;
    try {
      deleted = AIR_DownloadController::deleteDownload(episode->downloadLink());
    } catch (const std::exception& e) {
      ProcessIndicator::error(QString::fromUtf8(e.what()));
      // Leaves before any list or row is touched, so after an error the episode is still shown as
      // it was.
      return;
    }
    // A row the download manager does not hold goes all the same, with its files.
    if (!deleted && episode->id() > 0) {
      if (!episode->fileName().isEmpty()) AIRAppUtils::deleteFileWithLocation(episode->fileLocation(), episode->fileName());
      AIRAppUtils::deleteLocalContentInformation(episode);
    }
    m_localEpisodes.removeAll(episode);
    // Counts the episodes left in the database, so it must follow the deletion above.
    removeShowIfNoEpisodeLeft();
    if (!self) return;  // the screen went back
  }
  // Looked up while the row still shows the episode, before its local fields are reset.
  const int index = indexShowing(episode, row);
  auto* renderer = qobject_cast<Core_EpisodeItemRenderer*>(row.data());
  // A row that has moved on to another episode must not be reset; then only the episode's own
  // fields are cleared.
  if (renderer && renderer->contentData() == episode) renderer->resetLocalItem();
  else Core_EpisodeItemRenderer::clearLocalFields(episode);
  if (index < 0) return;
  // Searches the catalogue list of the definition now in use, by vendor id, since the device
  // episode and its catalogue record are separate objects.
  const auto twin = std::find_if(m_currentEpisodeList.cbegin(), m_currentEpisodeList.cend(),
                                 [&](const DigitalItemPtr& item) { return item->vendorId() == episode->vendorId(); });
  if (twin == m_currentEpisodeList.cend()) {
    // No catalogue twin: the row shows the episode as it is now, off the device.
    replaceItemAt(index, episode);
    return;
  }
  Core_EpisodeItemRenderer::clearLocalFields(*twin);
  // The twin may be the record the download was asked with: it is no row any more.
  (*twin)->setId(0);
  (*twin)->setTvShowId(0);
  replaceItemAt(index, *twin);
}

void Core_DetailView_TVShow::removeShowIfNoEpisodeLeft() {
  const DigitalItemPtr show = contentData();
  // Stops while one episode is still stored, or if the show has no row of its own.
  if (!show || show->id() <= 0 || !DatabaseUtils::getEpisodeListByTVShowId(show->id()).isEmpty()) return;
  // The poster's name and place come from the show's row when the record lacks them.
  QString location = show->fileLocation();
  QString poster = show->posterFileName();
  if (poster.isEmpty()) {
    // Has to be read before deleteData removes the row.
    if (const DigitalItemPtr row = DatabaseUtils::getSelectedData(show->id())) {
      location = row->fileLocation();
      poster = row->posterFileName();
    }
  }
  if (!poster.isEmpty()) AIRAppUtils::deleteFileWithLocation(location, poster);
  DatabaseUtils::deleteData(show->id());
  // A later download makes the show's row anew.
  show->setId(0);
  show->setFileLocation(QString());
  show->setPosterFileName(QString());
  // The hook runs last, when the record is already cleared. An override may close the screen,
  // which is why deleteEpisode checks its guarded pointer after this call.
  replaceLocalTVShowItemIfApplicable();
}
