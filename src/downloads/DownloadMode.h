#pragma once

#include <QString>

// The states of a download. Only PREPARE_TO_DOWNLOAD and DOWNLOADING hold one
// of the queue's slots.
class DownloadMode {
 public:
  static constexpr const char* PREPARE_TO_DOWNLOAD = "prepare to download";
  static constexpr const char* WAITING = "waiting in queue";
  static constexpr const char* DOWNLOADING = "downloading";
  static constexpr const char* PAUSE = "pause";
  static constexpr const char* COMPLETE = "complete";
  // A new record's mode: none of the above; the queue replaces it when it adds the record.
  static constexpr const char* INITIAL = "waiting";

  static bool isActive(const QString& mode) {
    return mode == QLatin1String(PREPARE_TO_DOWNLOAD) || mode == QLatin1String(DOWNLOADING);
  }
};
