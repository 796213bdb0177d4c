#pragma once

#include <QString>
#include <functional>

class DRMHandler;
class QObject;
class QWidget;
class VideoPlayerControlBar_Core;

// The contract of a player component: which DRM handler and control bar it
// makes (set before its creation completes), the DRM domain of its user
// name, loading and unloading, and its state.
class IDRMPlayer {
 public:
  using DRMHandlerClass = std::function<DRMHandler*(QObject* owner)>;
  using VideoControlBarClass = std::function<VideoPlayerControlBar_Core*()>;

  virtual ~IDRMPlayer() = default;
  virtual void setClassOfDRMHandler(DRMHandlerClass factory) = 0;
  virtual void setClassOfVideoControlBar(VideoControlBarClass factory) = 0;
  virtual void setDomainName(const QString& domain) = 0;
  virtual void loadMedia(const QString& url, bool willSeekToLastValue = false) = 0;
  virtual void unloadCurrentMedia() = 0;
  virtual bool isFullScreenMode() const = 0;
  virtual bool isReadyToPlay() const = 0;
  virtual void setGlobalMessageToControlBar(const QString& message) = 0;
};
