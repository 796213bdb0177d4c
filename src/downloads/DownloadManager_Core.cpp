/*
 * Keeps a list of download handlers and limits how many of them are active at once. Adding a
 * record creates a handler, picks the record's mode from the free slots and connects the handler's
 * events, so that a completion starts the next waiting item. Commands from attached views end in
 * the same resume, pause and delete methods that other callers use, and one that does not fit the
 * item's mode is answered with an error raised on the handler. Slots are not stored but counted
 * anew from the handlers' modes. initialize() or setNumberOfActiveDownload() has to come before
 * the first add, since a limit of 0 leaves each unfinished item waiting.
 */
#include "downloads/DownloadManager_Core.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <stdexcept>

#include "downloads/DownloadHandlerObserver.h"

DownloadManager_Core::DownloadManager_Core(QObject* parent) : QObject(parent) {}

DownloadManager_Core::~DownloadManager_Core() {
  destroy();
}

void DownloadManager_Core::initialize(const QString& folder, int numberOfActiveDownload) {
  if (folder.isNull()) throw std::invalid_argument(SAVE_FOLDER_NULL);
  m_defaultSaveFolder = folder;
  if (!QFileInfo(folder).isDir()) QDir().mkpath(folder);
  // A limit set earlier wins: after setNumberOfActiveDownload(3), initialize(folder, 1) keeps 3.
  // With none set, a count of 0 or less becomes 1.
  if (m_numberOfActiveDownload < 1)
    m_numberOfActiveDownload = numberOfActiveDownload >= 1 ? numberOfActiveDownload : 1;
}

void DownloadManager_Core::setNumberOfActiveDownload(int count) {
  if (count >= 1) m_numberOfActiveDownload = count;
}

// When two items share a URL, the one added first hides the other from every command by URL until
// it is removed. Handlers that have no record yet are passed over.
DownloadHandler* DownloadManager_Core::handlerFor(const QString& url) const {
  for (DownloadHandler* handler : m_dataCollection)
    if (handler->currentDownloadDetail() && handler->currentDownloadDetail()->downloadUrl == url)
      return handler;
  return nullptr;
}

bool DownloadManager_Core::isPosibleToResumeDownload() const {
  if (m_dataCollection.isEmpty()) return false;
  int active = 0;
  for (DownloadHandler* handler : m_dataCollection) {
    if (DownloadMode::isActive(handler->currentMode())) ++active;
    // With a limit of 2 and the modes downloading, waiting, preparing, the count reaches 2 at the
    // third handler and the answer is no. Waiting and paused items do not count.
    if (active >= m_numberOfActiveDownload) return false;
  }
  return true;
}

QString DownloadManager_Core::getModeOfDownloadItem(const DownloadItemPtr& record) const {
  // A record that arrives complete keeps its mode, so it takes no slot and is never picked as the
  // next waiting item.
  if (record->currentMode == QLatin1String(DownloadMode::COMPLETE)) return record->currentMode;
  return QString::fromLatin1(isPosibleToResumeDownload() ? DownloadMode::PREPARE_TO_DOWNLOAD
                                                         : DownloadMode::WAITING);
}

void DownloadManager_Core::addItem(const DownloadItemPtr& record, bool autoStart) {
  if (!record) return;
  if (record->saveFolder.isEmpty()) record->saveFolder = m_defaultSaveFolder;
  auto* handler = new DownloadHandler(this);
  // With this object as the receiver, handler->disconnect(this) cuts the connection later.
  // Exceptions stop inside the lambda because Qt does not support throwing through a signal's
  // delivery.
  connect(handler, &DownloadHandler::downloadHandlerEvent, this,
          [this, handler](const DownloadHandlerEvent& event) {
            try {
              if (event.type() == QLatin1String(DownloadHandlerEvent::TOTAL_SIZE_UPDATE_COMPLETE))
                onHandlerTotalFileSizeUpdateComplete(handler, event);
              else if (event.type() == QLatin1String(DownloadHandlerEvent::COMPLETE))
                onDowloadHandlerCompleteEvent(handler, event);
            } catch (const std::exception& e) {
              qCWarning(lcDownloads) << "download event failed:" << e.what();
            }
          });
  // The handler has to be in the list before the mode is chosen. The slot test answers no for an
  // empty list, so the first item would otherwise be set to waiting with nothing running to wake
  // it.
  m_dataCollection.append(handler);
  record->currentMode = getModeOfDownloadItem(record);
  // The events are connected by now, so one raised while the handler starts is not missed.
  handler->initializeDownload(record, autoStart);
  emit downloadManagerEvent(DownloadManagerEvent(
      QString::fromLatin1(DownloadManagerEvent::ADD_DOWNLOAD_HANDLER_COMPLETE_EVENT), record));
}

void DownloadManager_Core::setDownloadObserverItem(DownloadHandlerObserver* view) {
  if (m_dataCollection.isEmpty()) throw std::logic_error(NO_ACTIVE_HANDLER);
  if (!view) return;
  DownloadHandler* handler = handlerFor(view->currentObservedDownloadUrl());
  if (!handler)
    throw std::invalid_argument(QStringLiteral("Download Handler with downloadUrl [ %1 ] was not found")
                                    .arg(view->currentObservedDownloadUrl())
                                    .toStdString());
  // A view may be attached again, for example to another URL. A second connection would carry out
  // each of its commands twice.
  if (!m_listenedViews.contains(view)) {
    m_listenedViews.insert(view,
                           connect(view, &DownloadHandlerObserver::downloadObserverEvent, this,
                                   [this](const DownloadObserverEvent& event) { onViewCommand(event); }));
    // Without this the hash would keep a dead address, and a new view created at that address
    // would be taken as already connected.
    connect(view, &QObject::destroyed, this, [this, view] { m_listenedViews.remove(view); });
  }
  handler->setObserver(view);
}

void DownloadManager_Core::onViewCommand(const DownloadObserverEvent& event) {
  try {
    const QString url = event.downloadData() ? event.downloadData()->downloadUrl : QString();
    if (event.type() == QLatin1String(DownloadObserverEvent::RESUME_DOWNLOAD))
      resumeItem(url);
    else if (event.type() == QLatin1String(DownloadObserverEvent::PAUSE_DOWNLOAD))
      pauseItem(url);
    else if (event.type() == QLatin1String(DownloadObserverEvent::DELETE_DOWNLOAD))
      deleteItem(url);
  } catch (const std::exception& e) {
    qCWarning(lcDownloads) << "download command failed:" << e.what();
  }
}

void DownloadManager_Core::refuse(DownloadHandler* handler, const char* text) {
  handler->raiseError(QString::fromLatin1(text));
}

// The mode is tested before the slots, so a running or complete item gets its own message even
// when the queue is full. With a limit of 1 and another item downloading, resuming a paused item
// is answered with IN_QUEUE and its mode is left alone here.
void DownloadManager_Core::resumeItem(const QString& url) {
  DownloadHandler* handler = handlerFor(url);
  if (!handler) return;
  const QString mode = handler->currentMode();
  if (DownloadMode::isActive(mode))
    refuse(handler, ALREADY_RUNNING);
  else if (mode == QLatin1String(DownloadMode::COMPLETE))
    refuse(handler, COMPLETED_BEFORE);
  else if (isPosibleToResumeDownload())
    handler->resume();
  else
    refuse(handler, IN_QUEUE);
}

// Anything not complete, waiting or paused goes on to pause(). The slot this frees is not refilled
// here: the next waiting item starts on a completion or a deletion.
void DownloadManager_Core::pauseItem(const QString& url) {
  DownloadHandler* handler = handlerFor(url);
  if (!handler) return;
  const QString mode = handler->currentMode();
  if (mode == QLatin1String(DownloadMode::COMPLETE))
    refuse(handler, COMPLETED_BEFORE);
  else if (mode == QLatin1String(DownloadMode::WAITING))
    refuse(handler, IN_QUEUE);
  else if (mode == QLatin1String(DownloadMode::PAUSE))
    refuse(handler, IN_PAUSED_MODE);
  else
    handler->pause();
}

void DownloadManager_Core::removeHandler(DownloadHandler* handler) {
  m_dataCollection.removeOne(handler);
  // The handler lives on until the event loop deletes it, so its late events must no longer reach
  // the queue. Deletion is deferred because a signal that led here may still be on the call stack.
  handler->disconnect(this);
  handler->deleteLater();
}

bool DownloadManager_Core::deleteItem(const QString& url) {
  if (url.isEmpty()) return false;
  bool found = false;
  if (DownloadHandler* handler = handlerFor(url)) {
    found = true;
    // This shared pointer keeps the record alive for the event below, after the handler has been
    // destroyed and removed.
    const DownloadItemPtr record = handler->currentDownloadDetail();
    handler->destroy();
    removeHandler(handler);
    emit downloadManagerEvent(DownloadManagerEvent(
        QString::fromLatin1(DownloadManagerEvent::DELETE_DOWNLOAD_HANDLER_COMPLETE_EVENT), record));
  }
  // Also runs when the URL was not found, but not for an empty URL, which returned above.
  resumeNextDownloadInQueue();
  return found;
}

void DownloadManager_Core::resumeNextDownloadInQueue() {
  if (!isPosibleToResumeDownload()) return;
  for (DownloadHandler* handler : m_dataCollection) {
    if (handler->currentMode() != QLatin1String(DownloadMode::WAITING)) continue;
    // The item takes its slot before it starts, so a slot test made during resume() already counts
    // it. One call starts at most one item, the earliest added of those waiting, and leaves the
    // loop at once, as resume() may lead to changes in the list.
    handler->setModeToPrepareToDownload();
    handler->resume();
    return;
  }
}

void DownloadManager_Core::resumeAllDownloads() {
  // Iterates over a copy, because resume() can raise events whose listeners add or delete items. A
  // handler removed meanwhile is still a valid pointer, since removeHandler() defers its deletion.
  const QList<DownloadHandler*> handlers = m_dataCollection;
  for (DownloadHandler* handler : handlers) {
    const QString mode = handler->currentMode();
    if (mode == QLatin1String(DownloadMode::PAUSE) ||
        mode == QLatin1String(DownloadMode::PREPARE_TO_DOWNLOAD))
      handler->resume();
  }
}

void DownloadManager_Core::pauseAllDownloads() {
  const QList<DownloadHandler*> handlers = m_dataCollection;
  // Waiting items stay waiting, and no other item is started in place of the paused ones.
  for (DownloadHandler* handler : handlers)
    if (DownloadMode::isActive(handler->currentMode())) handler->pause();
}

void DownloadManager_Core::removeCompletedDownloadHandler() {
  const QList<DownloadHandler*> handlers = m_dataCollection;
  for (DownloadHandler* handler : handlers) {
    if (handler->currentMode() != QLatin1String(DownloadMode::COMPLETE)) continue;
    handler->destroy();
    removeHandler(handler);
  }
  // Raised once per call, even when no item was complete, and without a record.
  emit downloadManagerEvent(DownloadManagerEvent(
      QString::fromLatin1(DownloadManagerEvent::REMOVE_COMPLETE_DOWNLOAD_HANDLER_EVENT)));
}

void DownloadManager_Core::destroy() {
  const QList<DownloadHandler*> handlers = m_dataCollection;
  // The list is emptied first: whatever happens while the transfers stop finds no item to look up
  // or start. It also makes a second call harmless, such as the destructor's after an explicit
  // destroy().
  m_dataCollection.clear();
  for (DownloadHandler* handler : handlers) {
    handler->disconnect(this);
    handler->pauseAndTerminateDownload();
    handler->deleteLater();
  }
}
