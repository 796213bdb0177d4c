#pragma once

#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

#include "downloads/AIR_DownloadManagerEvent.h"
#include "downloads/DownloadManager_Core.h"
#include "services/DigitalItemVO.h"

class DownloadCountNotifier;
class NetworkEvent;

// The signed-in user's download manager: the queue, plus the preparation of a
// title (poster, DRM content metadata, offline licence, database row, then the
// queue), the rows kept in step with the queue (size learned, completion,
// delete), and from its creation on every connectivity report acts on it
// (available resumes every paused item, not available pauses every running one).
// One title is in preparation at a time.
class AIR_DownloadManager : public DownloadManager_Core {
  Q_OBJECT

 public:
  static constexpr const char* IMAGE_URL_MISSING = "Image Url is missing";
  inline static const QString INITIALISING_DOWNLOAD = QStringLiteral("Initialising download...");
  inline static const QString DOWNLOADING_METADATA = QStringLiteral("Downloading metadata...");
  inline static const QString PREPARING_OFFLINE_DATA = QStringLiteral("Preparing offline data support...");
  inline static const QString MANDATORY_FILES_NOT_FOUND =
      QStringLiteral("Mandatory files are not found! Please try again later");
  inline static const QString DATABASE_CONNECTION_FAILED =
      QStringLiteral("Connection to Database failed!\n Please contact our support for more info.");

  // What the shell lends the downloads (the application utilities that stand
  // on the local database); both do nothing until the shell sets them.
  struct LocalContentHooks {
    std::function<bool(const DigitalItemPtr&)> isVideoRecordExisted;
    std::function<void(const DigitalItemPtr&)> deleteLocalContentInformation;
  };
  static void setLocalContentHooks(LocalContentHooks hooks);
  static const LocalContentHooks& localContentHooks();

  explicit AIR_DownloadManager(QObject* parent = nullptr);
  ~AIR_DownloadManager() override;

  // The three preparations. A movie or TV show without imageUrl throws
  // std::invalid_argument(IMAGE_URL_MISSING) before anything starts; a
  // request while another title is in preparation is ignored (false).
  bool downloadMovie(const DigitalItemPtr& item);
  bool insertNewTVShows(const DigitalItemPtr& item);
  bool downloadEpisode(const DigitalItemPtr& item);
  // Queues a title that has a row; none does nothing.
  void addItemByDigitalItem(const DigitalItemPtr& item);

  bool isPreparing() const { return static_cast<bool>(_currentItem); }
  DigitalItemPtr currentItem() const { return _currentItem; }
  // Drops the title in preparation (its files stay, no row is written).
  void cancelPreparation();

  // Titles queued through addItemByDigitalItem since start, minus those deleted.
  static int numberOfDownloadItems();
  static DownloadCountNotifier* staticEventDispatcher();

 signals:
  void airDownloadManagerEvent(const AIR_DownloadManagerEvent& event);
  // The preparation of the title ended without a row (the viewer has been told).
  void preparationFailed(const DigitalItemPtr& item);

 protected:
  void onHandlerTotalFileSizeUpdateComplete(DownloadHandler* handler, const DownloadHandlerEvent& event) override;
  void onDowloadHandlerCompleteEvent(DownloadHandler* handler, const DownloadHandlerEvent& event) override;

 private:
  enum class Step { Poster, Metadata, Licence, Database };
  bool prepare(const DigitalItemPtr& item, int videoType);
  void runStep(Step step);
  void fetchInto(const QString& url, const QString& fileName, qint64 maxBytes, Step next);
  void onLicenceLoaded();
  void writeDatabaseRow();
  void failPreparation(const QString& message);
  bool namesAreFree(const DigitalItemPtr& item);
  QString fileOf(const QString& name) const;
  void onDeleted(const DownloadManagerEvent& event);
  void onInternetStatus(const NetworkEvent& event);
  static void changeCount(int delta);

  DigitalItemPtr _currentItem;
  QString _currentItemFolder;
  QString _metadataLink;
  bool _requiredMetadata = false;
  QString _videoName;
  QString _posterName;
  quint64 _preparation = 0;  // tells a late answer of an ended preparation apart
  bool _licenceDone = false;
  QSet<DownloadHandler*> _sizeHeard;
};
