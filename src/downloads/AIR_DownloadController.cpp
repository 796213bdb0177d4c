#include "downloads/AIR_DownloadController.h"

#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <stdexcept>
#include <utility>

#include "downloads/AIR_DownloadManager.h"
#include "downloads/DatabaseUtils.h"
#include "kit/ProcessIndicator.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/AppStorageUtils.h"
#include "services/ModelLocator.h"
#include "services/Utils.h"
#include "services/VideoUtils.h"

namespace {

struct State {
  std::shared_ptr<AIR_DownloadManager> manager;
  QList<QMetaObject::Connection> listening;
  AIR_DownloadController::DownloadCallback pending;
  QPointer<QObject> context;
  bool hasContext = false;
  // A link request in flight, or an episode waiting for its TV show's row.
  bool busy = false;
  DigitalItemPtr waitingShow;
  DigitalItemPtr waitingEpisode;
  quint64 request = 0;  // tells a late link answer of an ended request apart
  bool reloading = false;
};

State& state() {
  static State s;
  return s;
}

AIR_DownloadManager& requireManager() {
  if (!state().manager) throw std::logic_error(AIR_DownloadController::INITIALIZE_FIRST);
  return *state().manager;
}

void keepCallback(AIR_DownloadController::DownloadCallback callback, QObject* context) {
  if (!callback) return;
  state().pending = std::move(callback);
  state().context = context;
  state().hasContext = context != nullptr;
}

void answerPending(const DownloadItemPtr& record) {
  if (!state().pending) return;
  AIR_DownloadController::DownloadCallback callback = std::exchange(state().pending, {});
  const bool contextGone = state().hasContext && !state().context;
  state().context = nullptr;
  state().hasContext = false;
  if (!contextGone) callback(record);
}

void stopWaiting() {
  state().busy = false;
  state().waitingShow.reset();
  state().waitingEpisode.reset();
}

void stopListening() {
  for (const auto& c : state().listening) QObject::disconnect(c);
  state().listening.clear();
}

// Asks for the title's download link; on the answer the title carries it and
// `next` hands it to the manager (the one asked for it, when still current).
void requestLink(const DigitalItemPtr& item, std::function<void(AIR_DownloadManager&)> next) {
  state().busy = true;
  const quint64 request = ++state().request;
  const std::weak_ptr<AIR_DownloadManager> manager = state().manager;
  const auto current = [request, manager] {
    return request == state().request && !manager.expired() && manager.lock() == state().manager;
  };
  VideoUtils::getVideoLink(
      item->vendorId(), QString::fromLatin1(VideoUtils::EST), item->requestedLinkDefinition(),
      [item, next, current](const QJsonValue& data) {
        if (!current()) return;
        state().busy = false;
        const QString definition = ModelLocator::getInstance()->requestedVideoDefinition();
        const QJsonValue link = data.toObject().value(definition).toObject().value(QLatin1String(VideoUtils::EST));
        if (!link.isString() || link.toString().isEmpty()) {
          ProcessIndicator::error(AIRErrorUtils::STREAM_NOT_FOUND);
          return;
        }
        item->setDownloadLink(link.toString());
        try {
          next(*state().manager);
        } catch (const std::exception& e) {
          ProcessIndicator::error(QString::fromUtf8(e.what()));
        }
      },
      [current](const ServiceError& error) {
        if (!current()) return;
        state().busy = false;
        const QString text = error.isTransportFailure() ? error.transportText() : error.message();
        if (!text.isEmpty()) ProcessIndicator::error(text);
      });
}

void requestEpisodeLink(const DigitalItemPtr& episode, const DigitalItemPtr& tvShow) {
  requestLink(episode, [episode, tvShow](AIR_DownloadManager& manager) {
    episode->setTvShowId(tvShow->id());
    manager.downloadEpisode(episode);
  });
}

void onManagerEvent(const DownloadManagerEvent& event) {
  if (event.type() != QLatin1String(DownloadManagerEvent::ADD_DOWNLOAD_HANDLER_COMPLETE_EVENT)) return;
  // Rows put back into the queue answer no request.
  if (state().reloading) return;
  answerPending(event.downloadItemData());
}

void onInsertComplete(const AIR_DownloadManagerEvent& event) {
  if (!state().waitingShow || event.digitalItem() != state().waitingShow) return;
  const DigitalItemPtr show = state().waitingShow;
  const DigitalItemPtr episode = state().waitingEpisode;
  stopWaiting();
  requestEpisodeLink(episode, show);
}

void onPreparationFailed(const DigitalItemPtr& item) {
  if (state().waitingShow && item == state().waitingShow) stopWaiting();
}

bool isExisting(const DigitalItemPtr& item) {
  const auto& existed = AIR_DownloadManager::localContentHooks().isVideoRecordExisted;
  return existed && existed(item);
}

}  // namespace

void AIR_DownloadController::initialize(std::shared_ptr<AIR_DownloadManager> manager) {
  stopListening();
  stopWaiting();
  ++state().request;
  state().manager = std::move(manager);
  AIR_DownloadManager* m = state().manager.get();
  if (!m) return;
  state().listening << QObject::connect(m, &DownloadManager_Core::downloadManagerEvent, m, &onManagerEvent)
                    << QObject::connect(m, &AIR_DownloadManager::airDownloadManagerEvent, m, &onInsertComplete)
                    << QObject::connect(m, &AIR_DownloadManager::preparationFailed, m, &onPreparationFailed);
}

void AIR_DownloadController::loadDownloadManagerLocalDownload() {
  AIR_DownloadManager* manager = state().manager.get();
  if (!manager || !manager->dataCollection().isEmpty() || !AppStorageUtils::isValidLoggedInUser()) return;
  state().reloading = true;
  for (const DigitalItemPtr& row : DatabaseUtils::getActiveDownload()) {
    try {
      manager->addItemByDigitalItem(row);
    } catch (const std::exception& e) {
      // One row that cannot be queued (an empty link) leaves the others queued.
      qCWarning(lcDownloads) << "a stored download could not be queued:" << e.what();
    }
  }
  state().reloading = false;
}

void AIR_DownloadController::downloadMovie(const DigitalItemPtr& movie, DownloadCallback callback, QObject* context) {
  requireManager();
  keepCallback(std::move(callback), context);
  if (!movie || isBusy()) return;
  if (isExisting(movie)) {
    ProcessIndicator::error(AIRMessageUtils::EXISTED_LOCAL_MOVIE);
    return;
  }
  movie->setFileLocation(AppStorageUtils::getUserSelectedSaveFolderLocation());
  requestLink(movie, [movie](AIR_DownloadManager& manager) { manager.downloadMovie(movie); });
}

void AIR_DownloadController::downloadEpisode(const DigitalItemPtr& episode, const DigitalItemPtr& tvShow,
                                             DownloadCallback callback, QObject* context) {
  AIR_DownloadManager& manager = requireManager();
  keepCallback(std::move(callback), context);
  if (!episode || !tvShow || isBusy()) return;
  episode->setFileLocation(AppStorageUtils::getUserSelectedSaveFolderLocation());
  if (isExisting(episode)) {
    ProcessIndicator::error(AIRMessageUtils::EXISTED_LOCAL_EPISODE);
    return;
  }
  tvShow->setVideoType(AppStorageUtils::TYPE_TV_SHOWS);
  tvShow->setVendorId(Utils::stripUnusedPurchasedTag(tvShow->vendorId()));
  const QList<DigitalItemPtr> rows = DatabaseUtils::getExistedItem(tvShow);
  if (!rows.isEmpty()) {
    requestEpisodeLink(episode, rows.first());
    return;
  }
  ProcessIndicator::showProgress(AIRMessageUtils::UPDAING_TV_SHOW_DETAILS);
  state().busy = true;
  state().waitingShow = tvShow;
  state().waitingEpisode = episode;
  try {
    manager.insertNewTVShows(tvShow);
  } catch (const std::exception& e) {
    stopWaiting();
    ProcessIndicator::error(QString::fromUtf8(e.what()));
  }
}

bool AIR_DownloadController::deleteDownload(const QString& downloadUrl) {
  return requireManager().deleteItem(downloadUrl);
}

void AIR_DownloadController::setObserverToDownloadManager(DownloadHandlerObserver* view) {
  requireManager().setDownloadObserverItem(view);
}

void AIR_DownloadController::destroyAllDownloadInDownloadManager() {
  if (!state().manager) return;
  stopListening();
  stopWaiting();
  ++state().request;
  state().manager->cancelPreparation();
  state().manager->destroy();
}

std::shared_ptr<AIR_DownloadManager> AIR_DownloadController::downloadManager() { return state().manager; }

bool AIR_DownloadController::isBusy() {
  return state().busy || (state().manager && state().manager->isPreparing());
}

bool AIR_DownloadController::hasPendingCallback() { return static_cast<bool>(state().pending); }
