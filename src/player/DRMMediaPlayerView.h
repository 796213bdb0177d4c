#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include "framework/Component.h"
#include "platform/MediaError.h"
#include "platform/MediaPlayerState.h"
#include "platform/MediaScaleMode.h"
#include "player/IDRMPlayer.h"
#include "player/StreamDetectionEvent.h"

#include "platform/MediaContainer.h"
#include "platform/MediaElement.h"
#include "platform/MediaPlayer.h"
#include "player/DRMHandler.h"
#include "player/PlayerScreenControlButton.h"
#include "player/VideoPlayerControlBar_Core.h"

// Plays one title's video: owns the media player, the media surface (the
// root's lowest layer, beneath the whole user interface), one DRM handler
// and one control bar. Playback may start at each success signal of the
// handler; the component sets the buffer, shows busy and error messages and
// tears everything down in a fixed order (dispose).
//
// Set-up runs once at creation complete (loadPlayerConfiguration): media
// settings, the stage's resize and full-screen change, the media (surface,
// player, handler), the controls, and a layout on the next frame. The class
// setters must come before that.
class DRMMediaPlayerView : public Component, public IDRMPlayer {
  Q_OBJECT
 public:
  static constexpr int CONTROL_BAR_DEPTH = 10;
  inline static const QString LOADING_MEDIA = QStringLiteral("Loading media...");
  inline static const QString BUFFERING = QStringLiteral("Buffering");
  inline static const QString LOADING = QStringLiteral("Loading");
  inline static const QString ERROR_LOADING_MEDIA = QStringLiteral("Error loading media");
  inline static const QString ERROR_UNLOADING_MEDIA = QStringLiteral("Error unloading media");
  inline static const QString FULL_SCREEN_FAILED = QStringLiteral("Failed to go full screen mode");
  inline static const QString MEDIA_ERROR_ID = QStringLiteral("Media Error ID");
  inline static const QString MEDIA_ERROR_DETAILS = QStringLiteral(" - Details: ");

  explicit DRMMediaPlayerView(QWidget* parent = nullptr);
  ~DRMMediaPlayerView() override;

  void setClassOfDRMHandler(DRMHandlerClass factory) override { _classOfDRMHandler = std::move(factory); }
  void setClassOfVideoControlBar(VideoControlBarClass factory) override { _videoControlBarClass = std::move(factory); }
  void setDomainName(const QString& domain) override { _domainName = domain; }
  QString domainName() const { return _domainName; }
  void loadMedia(const QString& url, bool willSeekToLastValue = false) override;
  void unloadCurrentMedia() override;
  bool isFullScreenMode() const override;
  bool isReadyToPlay() const override { return _isReadyToPlay; }
  virtual void setIsReadyToPlay(bool ready);
  void setGlobalMessageToControlBar(const QString& message) override;
  void setIsDebugMode(bool on) { _isDebugMode = on; }
  bool streamDetectionRequired() const { return _streamDetectionRequired; }
  void setStreamDetectionRequired(bool on) { _streamDetectionRequired = on; }
  void setStreamReRequestDelay(double ms) { _streamReRequestDelay = ms; }
  double streamReRequestDelay() const { return _streamReRequestDelay; }
  virtual void dispose();

  VideoPlayerControlBar_Core* videoControlBar() const { return m_videoControlBar; }
  PlayerScreenControlButton* screenControlBtn() const { return m_screenControlBtn; }
  MediaPlayer* mediaPlayer() const { return _player; }
  MediaContainer* mediaContainer() const { return _mainContainer; }
  DRMHandler* drmHandler() const { return m_drmHandler; }
  QString loadedUrl() const { return m_loadedUrl; }
  bool isDisposed() const { return m_disposed; }
  // Takes the media surface off the stage and drops it.
  void releaseMediaSurface();

 signals:
  void streamRequestRequired(const StreamDetectionEvent& event);
  void streamDowngradeRequired(const StreamDetectionEvent& event);

 protected:
  virtual QString drmUsername();
  virtual QString drmPassword();
  virtual void loadPlayerConfiguration();
  virtual void setupMedia();
  virtual void setupControls();
  // The bar before it joins the component (its creation completes then).
  virtual void prepareVideoControlBar(VideoPlayerControlBar_Core* bar) { (void)bar; }
  virtual void onStageResize();
  virtual void setDefaultMediaScaleModeBasedOnDevice();
  void setMediaScaleMode(MediaElement* element, MediaScaleMode scaleMode);
  void setBufferTimeForContent(double seconds);
  virtual void resetAllSubEvents();
  virtual void registerKeyboardEvent();
  virtual void removeKeyboardEvent();
  virtual void onScreenControlButtonClick();
  virtual void onFullScreenRequest();
  virtual void onSeekHandler(const VideoControlEvent& event);
  virtual void onStreamReRequestEvent(const StreamDetectionEvent& event);
  virtual void onDowngradeStreamReRequestEvent();
  void onMediaError(const MediaError& error);
  void onMediaComplete();
  void onMediaSizeChange(const QSize& size);
  void onFullScreenChange();
  void watchState(bool on);
  void onStateChange(MediaPlayerState state);
  bool eventFilter(QObject* watched, QEvent* event) override;

  bool requiredScreenControlButton = true;
  bool _willSeekToLastValue = false;
  bool _isDebugMode = false;
  bool _streamDetectionRequired = false;
  double _streamReRequestDelay = 3000;
  bool _isReadyToPlay = false;
  QSize _videoSize;
  QPointer<VideoPlayerControlBar_Core> m_videoControlBar;
  QPointer<PlayerScreenControlButton> m_screenControlBtn;
  QPointer<MediaContainer> _mainContainer;
  QPointer<MediaPlayer> _player;
  QPointer<DRMHandler> m_drmHandler;
  QPointer<MediaElement> newMedia;
  QString m_loadedUrl;
  QString _domainName;
  DRMHandlerClass _classOfDRMHandler;
  VideoControlBarClass _videoControlBarClass;
  QPointer<QWidget> m_stage;
  QMetaObject::Connection m_stateConnection;
  QMetaObject::Connection m_configurationConnection;
  QList<QMetaObject::Connection> m_playerConnections;
  QMetaObject::Connection m_barDetectionConnection;
  bool m_disposed = false;
  bool m_keyboardHandling = false;
};
