#include "downloads/AIR_DownloadManager.h"

#include <QDir>

#include <stdexcept>

AIR_DownloadManager::AIR_DownloadManager() = default;

void AIR_DownloadManager::initialize(const QString& saveFolder, int numberOfActiveDownload) {
  if (numberOfActiveDownload >= 1) m_numberOfActiveDownload = numberOfActiveDownload;
  if (saveFolder.isNull()) throw std::invalid_argument(SAVE_FOLDER_NULL);
  m_saveFolder = saveFolder;
  QDir().mkpath(saveFolder);
}

void AIR_DownloadManager::destroy() {
  m_destroyed = true;
}
