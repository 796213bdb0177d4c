#pragma once

#include "downloads/DownloadEvent.h"
#include "downloads/DownloadItemDataVO.h"

// Raised by a handler when its file is complete or its size was learned from
// a progress report. WAITING, PAUSE and RESUME are never raised.
class DownloadHandlerEvent : public DownloadEvent<DownloadItemPtr> {
 public:
  static constexpr const char* COMPLETE = "downloadHandlerCompleteEvent";
  static constexpr const char* TOTAL_SIZE_UPDATE_COMPLETE = "totalFileSizeUpdateCompleteEvent";
  static constexpr const char* WAITING = "downloadHandlerWaitingEvent";
  static constexpr const char* PAUSE = "downloadHandlerPauseEvent";
  static constexpr const char* RESUME = "downloadHandlerResumeEvent";

  using DownloadEvent::DownloadEvent;
  DownloadItemPtr downloadDetail() const { return payload(); }
  DownloadHandlerEvent clone() const { return *this; }
};
