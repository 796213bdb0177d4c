#include "downloads/AIR_DownloadController.h"

#include "downloads/AIR_DownloadManager.h"

namespace {
std::shared_ptr<AIR_DownloadManager>& managerSlot() {
  static std::shared_ptr<AIR_DownloadManager> manager;
  return manager;
}
}  // namespace

void AIR_DownloadController::initialize(std::shared_ptr<AIR_DownloadManager> manager) {
  managerSlot() = std::move(manager);
}

void AIR_DownloadController::loadDownloadManagerLocalDownload() {}

void AIR_DownloadController::destroyAllDownloadInDownloadManager() {
  if (!managerSlot()) return;
  managerSlot()->destroy();
  managerSlot().reset();
}

std::shared_ptr<AIR_DownloadManager> AIR_DownloadController::downloadManager() {
  return managerSlot();
}
