#pragma once

#include <QObject>

// Announces changes of the number of titles the application's download
// manager has queued (AIR_DownloadManager::numberOfDownloadItems).
class DownloadCountNotifier : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  void numberOfDownloadItemsChanged(int count);
};
