#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

#include "downloads/DownloadMode.h"

// The record of one queued download, shared (never copied) by the queue, the
// item's handler and its progress view. The views also make records that carry
// only downloadUrl, as the payload of their commands.
class DownloadItemDataVO {
 public:
  static std::shared_ptr<DownloadItemDataVO> create() { return std::make_shared<DownloadItemDataVO>(); }
  static std::shared_ptr<DownloadItemDataVO> withUrl(const QString& url) {
    auto record = create();
    record->downloadUrl = url;
    return record;
  }

  QString downloadUrl;  // the key by which the queue and the views find the item
  QString saveFolder;   // folder of the video file; the queue's default when empty
  int id = 0;           // the title's row in the local database
  QString title;        // for messages
  QString fileName;     // the video file's name; the link's last segment when empty
  QVariant imageUrl;    // the poster's path; nothing reads it
  qint64 currentFileSize = 0;
  qint64 totalFileSize = 0;  // 0 until learned
  // Bytes to show as loaded; none ("not a number") until the first report.
  std::optional<qint64> onGoingLoadedFileSize;
  QString currentMode = QString::fromLatin1(DownloadMode::INITIAL);

  // The loaded size as a view shows it: 0 while there is none.
  qint64 shownLoadedSize() const { return onGoingLoadedFileSize.value_or(0); }
};

using DownloadItemPtr = std::shared_ptr<DownloadItemDataVO>;
