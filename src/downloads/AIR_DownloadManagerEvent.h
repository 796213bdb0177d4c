#pragma once

#include "downloads/DownloadEvent.h"
#include "services/DigitalItemVO.h"

// Raised by the application's download manager once a title's row is written.
// UPDATE_ITEM_COMPLETE is never raised.
class AIR_DownloadManagerEvent : public DownloadEvent<DigitalItemPtr> {
 public:
  static constexpr const char* INSERT_ITEM_COMPLETE = "insertItemCompleteEvent";
  static constexpr const char* UPDATE_ITEM_COMPLETE = "updateItemCompleteEvent";

  using DownloadEvent::DownloadEvent;
  DigitalItemPtr digitalItem() const { return payload(); }
  AIR_DownloadManagerEvent clone() const { return *this; }
};
