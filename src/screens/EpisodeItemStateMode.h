#pragma once

#include <QString>

// The four looks of an episode row, by what the episode is: not on the
// device and not bought (its price), not on the device and bought ("Watch",
// "Download"), on the device and downloading ("Watch", "Delete" and the
// progress view), on the device and complete ("Watch", "Delete").
class EpisodeItemStateMode {
 public:
  EpisodeItemStateMode() = delete;

  static inline const QString READY_TO_PURCHASE = QStringLiteral("readyToPurchaseState");
  static inline const QString NO_DOWNLOAD_CONTENT_STATE = QStringLiteral("noDownloadContentState");
  static inline const QString DOWNLOADING_CONTENT_STATE = QStringLiteral("downloadingContentState");
  static inline const QString COMPLETE_DOWNLOAD_CONTENT_STATE = QStringLiteral("completeDownloadContentState");
};
