#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include "downloads/DownloadHandler.h"
#include "downloads/DownloadManagerEvent.h"
#include "downloads/DownloadObserverEvent.h"

class DownloadHandlerObserver;

// The queue of downloads: one handler per queued item in the order of adding,
// found by the record's download URL (the first handler with that URL). It
// decides how many items run at once (the slots; only "prepare to download"
// and "downloading" hold one), starts the next waiting item when one completes
// or is deleted, carries out the commands of the progress views, pauses or
// resumes everything on request, and tears the queue down. It knows nothing of
// titles or the database. Its destructor tears the queue down too, so a
// replaced manager leaves no transfer writing its files.
class DownloadManager_Core : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* SAVE_FOLDER_NULL = "Download Manager Default Save Folder can not be null";
  static constexpr const char* NO_ACTIVE_HANDLER = "There is no active Download Handler in Download Manager";
  static constexpr const char* ALREADY_RUNNING = "Download Item is already running";
  static constexpr const char* COMPLETED_BEFORE = "Download Item has been completed before";
  static constexpr const char* IN_QUEUE = "Download Item is in Queue";
  static constexpr const char* IN_PAUSED_MODE = "Download Item is in Paused mode";

  explicit DownloadManager_Core(QObject* parent = nullptr);
  ~DownloadManager_Core() override;

  // Takes the default save folder (created when missing; a null one raises
  // SAVE_FOLDER_NULL) and, when no slot number of at least 1 was set before,
  // the count when it is at least 1 (else 1).
  void initialize(const QString& folder, int numberOfActiveDownload = 1);
  // Values below 1 are ignored.
  void setNumberOfActiveDownload(int count);
  int numberOfActiveDownload() const { return m_numberOfActiveDownload; }
  QString defaultSaveFolder() const { return m_defaultSaveFolder; }
  const QList<DownloadHandler*>& dataCollection() const { return m_dataCollection; }

  // Queues a download; an exception of the handler's start reaches the caller
  // (the handler then stays queued and no event is raised).
  void addItem(const DownloadItemPtr& record, bool autoStart = true);
  // Attaches a progress view to the first handler with its URL; raises
  // NO_ACTIVE_HANDLER on an empty queue and "Download Handler with downloadUrl
  // [ <url> ] was not found" for an unknown URL.
  void setDownloadObserverItem(DownloadHandlerObserver* view);
  void resumeItem(const QString& url);
  void pauseItem(const QString& url);
  // Removes the item and deletes its video file; true when one was found.
  // Either way the next waiting item starts when a slot is free.
  bool deleteItem(const QString& url);
  // Every paused or preparing item runs again, slots or not.
  void resumeAllDownloads();
  void pauseAllDownloads();
  void removeCompletedDownloadHandler();
  // Stops every item (what arrived is written, files stay) and empties the queue.
  void destroy();

  // The slot test: with no item the answer is no.
  bool isPosibleToResumeDownload() const;
  DownloadHandler* handlerFor(const QString& url) const;

 signals:
  void downloadManagerEvent(const DownloadManagerEvent& event);

 protected:
  virtual void onHandlerTotalFileSizeUpdateComplete(DownloadHandler*, const DownloadHandlerEvent&) {}
  virtual void onDowloadHandlerCompleteEvent(DownloadHandler*, const DownloadHandlerEvent&) {
    resumeNextDownloadInQueue();
  }
  void resumeNextDownloadInQueue();

 private:
  QString getModeOfDownloadItem(const DownloadItemPtr& record) const;
  void refuse(DownloadHandler* handler, const char* text);
  void onViewCommand(const DownloadObserverEvent& event);
  void removeHandler(DownloadHandler* handler);

  QList<DownloadHandler*> m_dataCollection;
  QString m_defaultSaveFolder;
  int m_numberOfActiveDownload = 0;
  QHash<QObject*, QMetaObject::Connection> m_listenedViews;
};
