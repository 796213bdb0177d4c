#pragma once

#include <memory>

class AIR_DownloadManager;

// Reaches the application's download manager for the screens. Until the
// download queue is built it stands as a placeholder that holds no
// downloads: it keeps the manager it is given and destroys it at sign-out.
class AIR_DownloadController {
 public:
  // Replaces the controller's manager.
  static void initialize(std::shared_ptr<AIR_DownloadManager> manager);
  // Puts the signed-in user's stored downloads back into an empty queue; the
  // placeholder has none to put back.
  static void loadDownloadManagerLocalDownload();
  // Destroys the manager, when there is one, and forgets it.
  static void destroyAllDownloadInDownloadManager();
  static std::shared_ptr<AIR_DownloadManager> downloadManager();
};
