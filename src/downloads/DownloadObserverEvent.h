#pragma once

#include "downloads/DownloadEvent.h"
#include "downloads/DownloadItemDataVO.h"

// Between a handler, its progress view and the queue: the handler's state
// reports to the view, and the view's commands (a record holding only the URL).
class DownloadObserverEvent : public DownloadEvent<DownloadItemPtr> {
 public:
  static constexpr const char* OBSERVE_DOWNLOAD_EVENT = "observeDownloadEvent";
  static constexpr const char* PAUSE_DOWNLOAD = "pauseDownload";
  static constexpr const char* RESUME_DOWNLOAD = "resumeDownload";
  static constexpr const char* DELETE_DOWNLOAD = "deleteDownload";
  static constexpr const char* DOWNLOAD_HANDLER_COMPLETE = "downloadHandlerComplete";

  using DownloadEvent::DownloadEvent;
  DownloadItemPtr downloadData() const { return payload(); }
  DownloadObserverEvent clone() const { return *this; }
};
