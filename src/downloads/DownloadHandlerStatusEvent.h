#pragma once

#include "downloads/DownloadEvent.h"

// A handler's "Saving file to disk" before each write of its buffer.
class DownloadHandlerStatusEvent : public DownloadEvent<QString> {
 public:
  static constexpr const char* DOWNLOAD_STATUS = "downloadManagerStatus";

  DownloadHandlerStatusEvent(const QString& type, const QString& status) : DownloadEvent(type, status) {}
  QString status() const { return payload(); }
  DownloadHandlerStatusEvent clone() const { return *this; }
};
