#pragma once

#include "downloads/DownloadEvent.h"
#include "downloads/DownloadItemDataVO.h"

// Raised by the queue after an add, a delete, and a removal of completed items.
class DownloadManagerEvent : public DownloadEvent<DownloadItemPtr> {
 public:
  static constexpr const char* ADD_DOWNLOAD_HANDLER_COMPLETE_EVENT = "addDownloadHandlerEvent";
  static constexpr const char* DELETE_DOWNLOAD_HANDLER_COMPLETE_EVENT = "deleteDownloadHandlerEvent";
  static constexpr const char* REMOVE_COMPLETE_DOWNLOAD_HANDLER_EVENT = "removeCompleteDownloadHandlerEvent";

  using DownloadEvent::DownloadEvent;
  DownloadItemPtr downloadItemData() const { return payload(); }
  DownloadManagerEvent clone() const { return *this; }
};
