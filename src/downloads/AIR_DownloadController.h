#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "downloads/DownloadItemDataVO.h"
#include "services/DigitalItemVO.h"

class AIR_DownloadManager;
class DownloadHandlerObserver;

// The static front that start-up, sign-out and the screens call: it holds the
// one download manager, refuses titles that are already on the device, asks
// the backend for a title's download link and hands the title to the manager;
// it also forwards deletes and the attachment of progress views.
//
// One pending callback: the last one given to a download request, answered
// with the queued record by the manager's next add and then cleared. A
// callback given with a context object is dropped once that object is gone.
class AIR_DownloadController {
 public:
  using DownloadCallback = std::function<void(const DownloadItemPtr&)>;
  static constexpr const char* INITIALIZE_FIRST = "Please initialize the Download Manager reference first";

  AIR_DownloadController() = delete;

  // Stops listening to the manager given before and keeps this one.
  static void initialize(std::shared_ptr<AIR_DownloadManager> manager);
  // Queues every stored download of the signed-in user when the queue is
  // empty (start-up and sign-in); a row that cannot be queued is skipped.
  static void loadDownloadManagerLocalDownload();
  // The preparations. Throw std::logic_error(INITIALIZE_FIRST) without a
  // manager; a request while another one is being prepared does nothing.
  static void downloadMovie(const DigitalItemPtr& movie, DownloadCallback callback = {},
                            QObject* context = nullptr);
  static void downloadEpisode(const DigitalItemPtr& episode, const DigitalItemPtr& tvShow,
                              DownloadCallback callback = {}, QObject* context = nullptr);
  static bool deleteDownload(const QString& downloadUrl);
  static void setObserverToDownloadManager(DownloadHandlerObserver* view);
  // Every download stops (files stay) and the queue empties; the manager
  // stays until the next initialize.
  static void destroyAllDownloadInDownloadManager();

  static std::shared_ptr<AIR_DownloadManager> downloadManager();
  // Whether a request is between its start and its title's queueing or failure.
  static bool isBusy();
  static bool hasPendingCallback();
};
