#include "downloads/AIR_DownloadManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QUrl>

#include <stdexcept>
#include <utility>

#include "downloads/DatabaseUtils.h"
#include "downloads/DownloadCountNotifier.h"
#include "downloads/LocalDRMLoader.h"
#include "kit/ProcessIndicator.h"
#include "platform/DRMContentData.h"
#include "services/AppStorageUtils.h"
#include "services/NetworkUtils.h"
#include "services/UrlResourceLoader.h"
#include "services/Utils.h"

namespace {

AIR_DownloadManager::LocalContentHooks& hooksSlot() {
  static AIR_DownloadManager::LocalContentHooks hooks;
  return hooks;
}

int& countSlot() {
  static int count = 0;
  return count;
}

// Only the web is fetched for a title: an address the backend hands over
// never reads a file of this device.
bool isWebAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

}  // namespace

void AIR_DownloadManager::setLocalContentHooks(LocalContentHooks hooks) { hooksSlot() = std::move(hooks); }

const AIR_DownloadManager::LocalContentHooks& AIR_DownloadManager::localContentHooks() { return hooksSlot(); }

int AIR_DownloadManager::numberOfDownloadItems() { return countSlot(); }

DownloadCountNotifier* AIR_DownloadManager::staticEventDispatcher() {
  static DownloadCountNotifier* notifier = new DownloadCountNotifier(QCoreApplication::instance());
  return notifier;
}

void AIR_DownloadManager::changeCount(int delta) {
  countSlot() += delta;
  emit staticEventDispatcher()->numberOfDownloadItemsChanged(countSlot());
}

AIR_DownloadManager::AIR_DownloadManager(QObject* parent) : DownloadManager_Core(parent) {
  connect(NetworkUtils::events(), &NetworkEventSource::internetStatus, this,
          &AIR_DownloadManager::onInternetStatus);
  connect(this, &DownloadManager_Core::downloadManagerEvent, this, &AIR_DownloadManager::onDeleted);
}

AIR_DownloadManager::~AIR_DownloadManager() { cancelPreparation(); }

void AIR_DownloadManager::onInternetStatus(const NetworkEvent& event) {
  try {
    if (event.isAvailable())
      resumeAllDownloads();
    else
      pauseAllDownloads();
  } catch (const std::exception& e) {
    qCWarning(lcDownloads) << "connectivity change failed:" << e.what();
  }
}

// --- Preparation -----------------------------------------------------------------

bool AIR_DownloadManager::downloadMovie(const DigitalItemPtr& item) {
  if (!item || item->imageUrl().isEmpty()) throw std::invalid_argument(IMAGE_URL_MISSING);
  return prepare(item, AppStorageUtils::TYPE_MOVIES);
}

bool AIR_DownloadManager::insertNewTVShows(const DigitalItemPtr& item) {
  if (!item || item->imageUrl().isEmpty()) throw std::invalid_argument(IMAGE_URL_MISSING);
  return prepare(item, AppStorageUtils::TYPE_TV_SHOWS);
}

bool AIR_DownloadManager::downloadEpisode(const DigitalItemPtr& item) {
  if (!item) return false;
  return prepare(item, AppStorageUtils::TYPE_EPISODE);
}

void AIR_DownloadManager::cancelPreparation() {
  ++_preparation;
  _currentItem.reset();
}

QString AIR_DownloadManager::fileOf(const QString& name) const { return QDir(_currentItemFolder).filePath(name); }

// A name that another of the user's titles already uses (two titles, one
// file) gets the vendor id in front; an unsafe name cannot be fetched.
bool AIR_DownloadManager::namesAreFree(const DigitalItemPtr& item) {
  const int type = item->videoType();
  const auto taken = [](const QList<DigitalItemPtr>& rows, auto field, const QString& name) {
    for (const DigitalItemPtr& row : rows)
      if (((*row).*field)() == name) return true;
    return false;
  };
  const QString prefix = item->vendorId() + QLatin1Char('_');
  if (type != AppStorageUtils::TYPE_TV_SHOWS) {
    if (!AppStorageUtils::isSafeFileName(_videoName)) return false;
    if (taken(DatabaseUtils::getActiveDownload(), &DigitalItemVO::fileName, _videoName)) _videoName.prepend(prefix);
    if (!AppStorageUtils::isSafeFileName(_videoName)) return false;
  }
  if (type != AppStorageUtils::TYPE_EPISODE) {
    if (!AppStorageUtils::isSafeFileName(_posterName)) return false;
    const QList<DigitalItemPtr> posters = DatabaseUtils::getMoviesList() + DatabaseUtils::getTVShowsList();
    if (taken(posters, &DigitalItemVO::posterFileName, _posterName)) _posterName.prepend(prefix);
    if (!AppStorageUtils::isSafeFileName(_posterName)) return false;
  }
  return true;
}

bool AIR_DownloadManager::prepare(const DigitalItemPtr& item, int videoType) {
  if (_currentItem) return false;
  const quint64 preparation = ++_preparation;
  _currentItem = item;
  item->setVendorId(Utils::stripUnusedPurchasedTag(item->vendorId()));
  _currentItemFolder = defaultSaveFolder();
  if (!item->fileLocation().isEmpty()) {
    const QUrl location(item->fileLocation());
    const QString root = location.isLocalFile() ? location.toLocalFile() : item->fileLocation();
    const QString folder = AppStorageUtils::getStandardUserSaveFolderLocation(root);
    if (!folder.isEmpty()) _currentItemFolder = folder;
  }
  item->setIsComplete(false);
  item->setVideoType(videoType);
  _requiredMetadata = videoType != AppStorageUtils::TYPE_TV_SHOWS;
  _metadataLink = _requiredMetadata ? item->downloadLink() + QLatin1String(LocalDRMLoader::METADATA_SUFFIX) : QString();
  _videoName = item->fileName().isEmpty() ? AppStorageUtils::getFileNameFromUrl(item->downloadLink()) : item->fileName();
  _posterName = AppStorageUtils::getFileNameFromUrl(item->imageUrl());
  _licenceDone = false;

  const bool movieOrShow = videoType != AppStorageUtils::TYPE_EPISODE;
  ProcessIndicator::showProgress(movieOrShow ? INITIALISING_DOWNLOAD : DOWNLOADING_METADATA);
  const bool linksUsable = (!movieOrShow || isWebAddress(item->imageUrl())) &&
                           (!_requiredMetadata || isWebAddress(item->downloadLink()));
  if (!linksUsable || !namesAreFree(item)) {
    failPreparation(MANDATORY_FILES_NOT_FOUND);
    return true;
  }
  if (preparation != _preparation) return true;
  runStep(movieOrShow ? Step::Poster : Step::Metadata);
  return true;
}

void AIR_DownloadManager::runStep(Step step) {
  switch (step) {
    case Step::Poster:
      ProcessIndicator::showProgress(INITIALISING_DOWNLOAD);
      fetchInto(_currentItem->imageUrl(), _posterName, 0, _requiredMetadata ? Step::Metadata : Step::Database);
      return;
    case Step::Metadata:
      ProcessIndicator::showProgress(DOWNLOADING_METADATA);
      fetchInto(_metadataLink, _videoName + QLatin1String(LocalDRMLoader::METADATA_SUFFIX),
                DRMContentData::kMaxMetadataBytes, Step::Licence);
      return;
    case Step::Licence: {
      ProcessIndicator::showProgress(PREPARING_OFFLINE_DATA);
      const quint64 preparation = _preparation;
      QPointer<AIR_DownloadManager> self(this);
      const auto current = [self, preparation] { return self && self->_preparation == preparation; };
      LocalDRMLoader::loadVoucherForLocalDevice(
          {QUrl::fromLocalFile(fileOf(_videoName + QLatin1String(LocalDRMLoader::METADATA_SUFFIX))).toString()},
          [self, current](bool) {
            if (!current() || self->_licenceDone) return;
            self->_licenceDone = true;
            ProcessIndicator::close();
            self->writeDatabaseRow();
          },
          [self, current](const QString& text) {
            if (!current() || self->_licenceDone) return;
            self->_licenceDone = true;
            self->failPreparation(text);
          },
          [self, current] {
            // The run ended without a word on this title: its metadata file went.
            if (!current() || self->_licenceDone) return;
            self->_licenceDone = true;
            self->failPreparation(MANDATORY_FILES_NOT_FOUND);
          });
      return;
    }
    case Step::Database:
      writeDatabaseRow();
      return;
  }
}

void AIR_DownloadManager::fetchInto(const QString& url, const QString& fileName, qint64 maxBytes, Step next) {
  const quint64 preparation = _preparation;
  QPointer<AIR_DownloadManager> self(this);
  auto loader = std::make_shared<UrlResourceLoader>(
      [self, preparation, fileName, next](const QByteArray& bytes) {
        if (!self || self->_preparation != preparation) return;
        QSaveFile file(self->fileOf(fileName));
        if (!QDir().mkpath(self->_currentItemFolder) || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size() || !file.commit()) {
          self->failPreparation(MANDATORY_FILES_NOT_FOUND);
          return;
        }
        self->runStep(next);
      },
      [self, preparation](const QString&) {
        if (!self || self->_preparation != preparation) return;
        self->failPreparation(MANDATORY_FILES_NOT_FOUND);
      });
  loader->setMaxBytes(maxBytes);
  loader->load(url);
}

void AIR_DownloadManager::failPreparation(const QString& message) {
  const DigitalItemPtr item = std::exchange(_currentItem, {});
  ++_preparation;
  _currentItemFolder.clear();
  ProcessIndicator::error(message);
  if (item) emit preparationFailed(item);
}

void AIR_DownloadManager::writeDatabaseRow() {
  // The manager is free again before anyone hears of the row: the episode
  // waiting for its TV show's row goes on from here.
  const DigitalItemPtr item = std::exchange(_currentItem, {});
  if (!item) return;
  ++_preparation;
  const int type = item->videoType();
  if (!item->imageUrl().isEmpty() && type != AppStorageUtils::TYPE_EPISODE) item->setPosterFileName(_posterName);
  else if (!item->imageUrl().isEmpty()) item->setPosterFileName(AppStorageUtils::getFileNameFromUrl(item->imageUrl()));
  if (type != AppStorageUtils::TYPE_TV_SHOWS) item->setFileName(_videoName);
  QList<DigitalItemPtr> rows;
  if (type == AppStorageUtils::TYPE_MOVIES) rows = DatabaseUtils::insertNewMovie(item);
  else if (type == AppStorageUtils::TYPE_TV_SHOWS) rows = DatabaseUtils::insertTVShows(item);
  else rows = DatabaseUtils::insertEpisode(item);
  if (rows.isEmpty()) {
    ProcessIndicator::error(DATABASE_CONNECTION_FAILED);
    emit preparationFailed(item);
    return;
  }
  if (rows.first()->id() > 0) item->setId(rows.first()->id());
  if (type == AppStorageUtils::TYPE_EPISODE) item->setPosterFileName(rows.first()->posterFileName());
  if (type != AppStorageUtils::TYPE_TV_SHOWS) {
    try {
      addItemByDigitalItem(item);
    } catch (const std::exception& e) {
      ProcessIndicator::error(QString::fromUtf8(e.what()));
    }
  }
  emit airDownloadManagerEvent(
      AIR_DownloadManagerEvent(QString::fromLatin1(AIR_DownloadManagerEvent::INSERT_ITEM_COMPLETE), item));
  // A TV show's row is part of its first episode's preparation, which goes on under the overlay.
  if (type != AppStorageUtils::TYPE_TV_SHOWS) ProcessIndicator::close();
  _currentItemFolder.clear();
}

// --- The queue and the rows ------------------------------------------------------

void AIR_DownloadManager::addItemByDigitalItem(const DigitalItemPtr& item) {
  if (!item) return;
  auto record = DownloadItemDataVO::create();
  record->downloadUrl = item->downloadLink();
  record->saveFolder = _currentItemFolder == defaultSaveFolder() ? QString() : _currentItemFolder;
  record->id = item->id();
  record->title = item->title();
  record->fileName = item->fileName();
  record->imageUrl = item->fileLocation() + QLatin1Char('/') + item->posterFileName();
  record->totalFileSize = qint64(item->totalFileSize());
  record->currentMode = QString::fromLatin1(item->isComplete() ? DownloadMode::COMPLETE : DownloadMode::INITIAL);
  addItem(record, true);
  changeCount(+1);
}

void AIR_DownloadManager::onHandlerTotalFileSizeUpdateComplete(DownloadHandler* handler, const DownloadHandlerEvent&) {
  if (_sizeHeard.contains(handler)) return;
  _sizeHeard.insert(handler);
  connect(handler, &QObject::destroyed, this, [this, handler] { _sizeHeard.remove(handler); });
  const DownloadItemPtr record = handler->currentDownloadDetail();
  if (!record || record->id <= 0 || record->totalFileSize <= 0) return;
  const DigitalItemPtr row = DigitalItemVO::create();
  row->setId(record->id);
  row->setTotalFileSize(double(record->totalFileSize));
  DatabaseUtils::updateVideoSize(row);
}

void AIR_DownloadManager::onDowloadHandlerCompleteEvent(DownloadHandler* handler, const DownloadHandlerEvent& event) {
  const DownloadItemPtr record = handler->currentDownloadDetail();
  if (record && record->id > 0 && record->currentMode == QLatin1String(DownloadMode::COMPLETE)) {
    const DigitalItemPtr row = DigitalItemVO::create();
    row->setId(record->id);
    row->setIsComplete(true);
    DatabaseUtils::updateVideoDownloadComplete(row);
  }
  DownloadManager_Core::onDowloadHandlerCompleteEvent(handler, event);
}

void AIR_DownloadManager::onDeleted(const DownloadManagerEvent& event) {
  if (event.type() != QLatin1String(DownloadManagerEvent::DELETE_DOWNLOAD_HANDLER_COMPLETE_EVENT)) return;
  const DownloadItemPtr record = event.downloadItemData();
  if (record && record->id > 0) {
    if (const DigitalItemPtr row = DatabaseUtils::getSelectedData(record->id)) {
      if (localContentHooks().deleteLocalContentInformation) localContentHooks().deleteLocalContentInformation(row);
    }
  }
  changeCount(-1);
}
