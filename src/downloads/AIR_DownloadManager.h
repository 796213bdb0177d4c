#pragma once

#include "downloads/DownloadManager_Core.h"

class NetworkEvent;

// The signed-in user's download manager: the queue, and from its creation on
// every connectivity report acts on it (available resumes every paused item,
// not available pauses every running one). The preparation of titles is not
// there yet.
class AIR_DownloadManager : public DownloadManager_Core {
  Q_OBJECT

 public:
  explicit AIR_DownloadManager(QObject* parent = nullptr);

 private:
  void onInternetStatus(const NetworkEvent& event);
};
