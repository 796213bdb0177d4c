#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DRMManager;

// Makes downloaded titles playable without a network: for each source (a
// local file URL or path of a video or of its ".metadata" file) it reads the
// content's DRM metadata beside the video, authenticates the viewer with the
// DRM service and asks the licence server for a fresh licence usable offline,
// which the service then keeps in its store. One run (one list) at a time;
// a second call replaces the run going on.
//
// Per source: the completion callback (true for the last source) once a
// licence usable offline arrived; the error callback with a text for a source
// that failed, after which the run goes on with the next source (or, for a
// failure that ends the run, stops). A missing file is skipped silently. The
// end callback runs once whenever a run is over, however it ended (also when
// a later call replaced it), so that a caller's busy overlay always closes.
class LocalDRMLoader {
 public:
  using CompleteHandler = std::function<void(bool isLast)>;
  using ErrorHandler = std::function<void(const QString& text)>;
  using EndHandler = std::function<void()>;

  static constexpr const char* METADATA_SOURCE_MISSING =
      "metadataSource is missing, can not loadVoucherForLocalDevice";
  static constexpr const char* METADATA_SUFFIX = ".metadata";
  // Authentications of one source (the first included) before it is given up.
  static constexpr int MAX_AUTHENTICATION_ATTEMPTS = 3;

  LocalDRMLoader() = delete;

  // Throws std::invalid_argument(METADATA_SOURCE_MISSING) for an empty list;
  // otherwise the run starts after the call has returned.
  static void loadVoucherForLocalDevice(const QStringList& metadataSource, CompleteHandler completeHandler,
                                        ErrorHandler errorHandler, EndHandler endHandler = {});
  static bool isRunning();
  // The DRM service the loader talks to (DRMManager::instance() unless set).
  static void setDRMManager(DRMManager* manager);
};
