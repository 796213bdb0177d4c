#include "downloads/AIR_DownloadManager.h"

#include "services/NetworkUtils.h"

AIR_DownloadManager::AIR_DownloadManager(QObject* parent) : DownloadManager_Core(parent) {
  connect(NetworkUtils::events(), &NetworkEventSource::internetStatus, this,
          &AIR_DownloadManager::onInternetStatus);
}

void AIR_DownloadManager::onInternetStatus(const NetworkEvent& event) {
  try {
    if (event.isAvailable())
      resumeAllDownloads();
    else
      pauseAllDownloads();
  } catch (const std::exception& e) {
    qCWarning(lcDownloads) << "connectivity change failed:" << e.what();
  }
}
