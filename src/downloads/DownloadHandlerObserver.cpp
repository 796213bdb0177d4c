/*
 * Turns the reports of a download handler into progress and state on a widget, and the widget's
 * pause, resume and delete commands into signals. It holds no handler: commands carry a record
 * built from the observed URL, by which a receiver can find the download.
 */
#include "downloads/DownloadHandlerObserver.h"

#include <stdexcept>

DownloadHandlerObserver::DownloadHandlerObserver(QWidget* parent) : Component(parent) {}

QString DownloadHandlerObserver::currentDownloadMode() const {
  return m_currentDownloadMode.isNull() ? QString::fromLatin1(DownloadMode::WAITING) : m_currentDownloadMode;
}

void DownloadHandlerObserver::setupFromParent(QWidget*) {}

void DownloadHandlerObserver::removeAllElements() {
  const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  // Hidden at once because deleteLater() waits for the event loop. Direct children suffice, as
  // deeper widgets die with their parents.
  for (QWidget* child : children) {
    child->hide();
    child->deleteLater();
  }
}

void DownloadHandlerObserver::createChildren() {
  if (m_currentObservedDownloadUrl.isEmpty()) throw std::logic_error(URL_MISSING);
}

void DownloadHandlerObserver::receive(const DownloadObserverEvent& event) {
  if (event.type() != QLatin1String(DownloadObserverEvent::OBSERVE_DOWNLOAD_EVENT)) return;
  const DownloadItemPtr record = event.downloadData();
  if (!record) return;
  m_previousDownloadMode = m_currentDownloadMode;
  m_currentDownloadMode = record->currentMode;
  // The total is taken once, from the first report that knows it; later changes are ignored.
  if (m_totalFileSize == 0 && record->totalFileSize > 0) {
    m_totalFileSize = record->totalFileSize;
    setTotalFileSize();
  }
  setProgress(record->shownLoadedSize());
  // Raised for each report in COMPLETE mode, so attaching a view to a finished download raises it
  // too. It precedes onStateReport().
  if (m_currentDownloadMode == QLatin1String(DownloadMode::COMPLETE)) onDownloadHandlerComplete();
  onStateReport(record);
}

void DownloadHandlerObserver::receive(const DownloadHandlerErrorEvent& event) {
  emit downloadErrorReceived(event);
}

void DownloadHandlerObserver::onDownloadHandlerComplete() {
  raise(DownloadObserverEvent::DOWNLOAD_HANDLER_COMPLETE);
}

void DownloadHandlerObserver::pauseDownload() {
  raise(DownloadObserverEvent::PAUSE_DOWNLOAD);
}
void DownloadHandlerObserver::resumeDownload() {
  raise(DownloadObserverEvent::RESUME_DOWNLOAD);
}
void DownloadHandlerObserver::deleteDownload() {
  raise(DownloadObserverEvent::DELETE_DOWNLOAD);
}

void DownloadHandlerObserver::raise(const char* type) {
  emit downloadObserverEvent(DownloadObserverEvent(
      QString::fromLatin1(type), DownloadItemDataVO::withUrl(m_currentObservedDownloadUrl)));
}
