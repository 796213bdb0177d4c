/*
 * Joins the player, the DRM handler, the video surface and the controls into one component. Once
 * created, it builds the surface and player first and the controls after them. loadMedia then
 * hands an element to the player with playback held back, the handler hears it become ready and
 * authenticates, and its success event reaches setIsReadyToPlay, which starts or stops playback
 * and switches the controls. Window events arrive through an event filter and drive layout, full
 * screen and the space key. dispose ends playback and the connections; the surface goes in the
 * destructor.
 */
#include "player/DRMMediaPlayerView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QUrl>

#include <stdexcept>

#include "framework/ApplicationRoot.h"
#include "framework/CallLater.h"
#include "framework/LayerHost.h"
#include "kit/GlobalMessage.h"
#include "kit/ProcessIndicator.h"
#include "platform/MediaContainer.h"
#include "platform/MediaElement.h"
#include "platform/MediaFactory.h"
#include "platform/MediaPlayer.h"
#include "platform/MediaSettings.h"
#include "player/DRMHandler.h"
#include "player/DRMHandlerEvent.h"
#include "player/PlayerScreenControlButton.h"
#include "player/VideoControlEvent.h"
#include "player/VideoPlayerControlBar_Core.h"
#include "services/ConfigData.h"
#include "services/ErrorTranslator.h"
#include "services/ModelLocator.h"
#include "services/VideoUtils.h"

namespace {
constexpr int kFragmentTimeoutMs = 10000;
constexpr int kFragmentRetries = 10;
constexpr int kDefaultBarHeight = 56;
}  // namespace

// Runs once, as the connection removes itself. Waiting for creation lets _classOfDRMHandler,
// _videoControlBarClass and the other settings be given after construction, since the setup reads
// them only then.
DRMMediaPlayerView::DRMMediaPlayerView(QWidget* parent) : Component(parent) {
  m_configurationConnection = connect(this, &Component::creationCompleted, this, [this] {
    disconnect(m_configurationConnection);
    loadPlayerConfiguration();
  });
}

DRMMediaPlayerView::~DRMMediaPlayerView() {
  if (m_stage) m_stage->removeEventFilter(this);
  // The surface lives on the root, not in the component: it never outlives it.
  releaseMediaSurface();
}

QString DRMMediaPlayerView::drmUsername() {
  return _domainName + QStringLiteral("/") + ModelLocator::getInstance()->username();
}

QString DRMMediaPlayerView::drmPassword() { return ModelLocator::getInstance()->password(); }

void DRMMediaPlayerView::loadPlayerConfiguration() {
  MediaSettings::setHardwareVideoSurfaces(true);
  MediaSettings::setFragmentDownloadTimeoutMs(kFragmentTimeoutMs);
  MediaSettings::setFragmentRetries(kFragmentRetries);
  m_stage = window();
  if (m_stage) m_stage->installEventFilter(this);
  setupMedia();
  setupControls();
  CallLater::run([this] { onStageResize(); }, this);
}

void DRMMediaPlayerView::setupMedia() {
  auto* container = new MediaContainer;
  container->setObjectName(QStringLiteral("mediaContainer"));
  _mainContainer = container;
  if (ApplicationRoot* root = ApplicationRoot::instance())
    root->layers()->addLayer(container, LayerHost::MediaDepth, LayerHost::FullSize | LayerHost::ClickThrough);
  _player = MediaFactory::createMediaPlayer(this);
  if (_player) {
    m_playerConnections << connect(_player, &MediaPlayer::complete, this, &DRMMediaPlayerView::onMediaComplete)
                        << connect(_player, &MediaPlayer::mediaError, this, &DRMMediaPlayerView::onMediaError)
                        << connect(_player, &MediaPlayer::mediaSizeChanged, this,
                                   &DRMMediaPlayerView::onMediaSizeChange);
  }
  // The factory can supply a subclass such as DRMHandler_AIR; the plain handler is the default. It
  // gets its player before any media is set, so it hears the first Ready.
  m_drmHandler = _classOfDRMHandler ? _classOfDRMHandler(this) : new DRMHandler(this);
  m_drmHandler->setIsDebugMode(_isDebugMode);
  m_drmHandler->setPlayer(_player);
  m_drmHandler->setUsernamePassword(drmUsername(), drmPassword());
  connect(m_drmHandler, &DRMHandler::streamDowngradeRequired, this, [this] {
    emit streamDowngradeRequired(StreamDetectionEvent(StreamDetectionEvent::STREAM_DOWNGRADE_REQUIRED, true));
  });
  connect(m_drmHandler, &DRMHandler::drmAuthenticationSuccessEvent, this,
          [this](const DRMHandlerEvent& event) { setIsReadyToPlay(event.sucess); });
}

void DRMMediaPlayerView::setupControls() {
  if (requiredScreenControlButton) {
    auto* button = new PlayerScreenControlButton(this);
    button->setObjectName(QStringLiteral("screenControlBtn"));
    button->setCallBackFunctionOnButtonIcon([this] { onScreenControlButtonClick(); });
    m_screenControlBtn = button;
  }
  VideoPlayerControlBar_Core* bar =
      _videoControlBarClass ? _videoControlBarClass() : new VideoPlayerControlBar_Core;
  bar->setObjectName(QStringLiteral("videoControlBar"));
  m_videoControlBar = bar;
  connect(bar, &VideoPlayerControlBar_Core::fullscreen, this, &DRMMediaPlayerView::onFullScreenRequest);
  // The link outlives the end of the media, so load can play it again; unloadCurrentMedia clears
  // it, and load then does nothing.
  connect(bar, &VideoPlayerControlBar_Core::load, this, [this] {
    if (!m_loadedUrl.isEmpty()) loadMedia(m_loadedUrl);
  });
  connect(bar, &VideoPlayerControlBar_Core::seekEvent, this, &DRMMediaPlayerView::onSeekHandler);
  bar->setPlayer(_player);
  bar->setStreamDetectionRequired(_streamDetectionRequired);
  if (_streamDetectionRequired) {
    bar->setStreamReRequestDelay(_streamReRequestDelay);
    m_barDetectionConnection = connect(bar, &VideoPlayerControlBar_Core::streamDetection, this,
                                       [this](const StreamDetectionEvent& event) {
                                         if (event.type() != StreamDetectionEvent::STREAM_REQUEST_REQUIRED) return;
                                         emit streamRequestRequired(StreamDetectionEvent(
                                             StreamDetectionEvent::STREAM_REQUEST_REQUIRED,
                                             event.streamRequestRequired()));
                                       });
  }
  // The hook gets the bar wired but not yet initialized. setParent hides a widget, so show has to
  // follow it.
  prepareVideoControlBar(bar);
  bar->setParent(this);
  bar->initialize();
  bar->show();
  bar->raise();
  if (m_screenControlBtn) {
    m_screenControlBtn->initialize();
    m_screenControlBtn->show();
  }
}

// Puts the bar under the click area: in an 800 by 600 component with a bar 56 high, the bar starts
// at y 544 and the button covers the 544 rows above it, so the bar's own clicks stay free. The
// scale mode is set again because it depends on the surface height.
void DRMMediaPlayerView::onStageResize() {
  const int w = width();
  const int h = height();
  int barHeight = kDefaultBarHeight;
  if (m_videoControlBar) {
    // A plain widget with no layout reports a height of -1; the lower bound keeps the geometry
    // positive.
    barHeight = qMax(m_videoControlBar->sizeHint().height(), 1);
    m_videoControlBar->setGeometry(0, h - barHeight, w, barHeight);
  }
  if (m_screenControlBtn) m_screenControlBtn->setGeometry(0, 0, w, h - barHeight);
  setDefaultMediaScaleModeBasedOnDevice();
}

void DRMMediaPlayerView::setDefaultMediaScaleModeBasedOnDevice() {
  if (!_player || !_player->media() || !_mainContainer) return;
  // A picture taller than the surface is fitted in; any other keeps its size outside full screen.
  // On a surface 600 high, 1080 lines give Letterbox and 480 give None.
  const bool higher = _videoSize.height() > _mainContainer->height();
  setMediaScaleMode(_player->media(),
                    isFullScreenMode() || higher ? MediaScaleMode::Letterbox : MediaScaleMode::None);
}

void DRMMediaPlayerView::setMediaScaleMode(MediaElement* element, MediaScaleMode scaleMode) {
  if (element) element->setScaleMode(scaleMode);
}

void DRMMediaPlayerView::setBufferTimeForContent(double seconds) {
  if (_player) _player->setBufferTime(seconds);
}

// Playback must not start here: autoplay is turned off and the bar stays disabled until the DRM
// handler answers. The wish to seek is kept for that moment too.
void DRMMediaPlayerView::loadMedia(const QString& url, bool willSeekToLastValue) {
  if (m_screenControlBtn) m_screenControlBtn->showPlayIcon(false);
  m_loadedUrl = url;
  newMedia = nullptr;
  ProcessIndicator::close();
  if (_player) _player->setAutoPlay(false);
  // Stops the old media and closes the indicator, so it has to come before the loading text is
  // shown.
  setIsReadyToPlay(false);
  try {
    ProcessIndicator::showProgress(LOADING_MEDIA);
    if (!_player || !_mainContainer) throw std::runtime_error("no media player");
    // A path without a scheme counts as relative, even one from the root: "/tmp/a.mp4" becomes a
    // file URL, while an http link stays as it is.
    const QUrl address = QUrl(url).isRelative() ? QUrl::fromLocalFile(url) : QUrl(url);
    MediaElement* inner = MediaFactory::createMediaElement(MediaResource(address), this);
    if (!inner) throw std::runtime_error("no media element");
    // A stream manifest plays through an element that wraps the streaming one.
    MediaElement* element = url.endsWith(QLatin1String(".f4m")) ? MediaFactory::wrapMediaElement(inner, this) : inner;
    if (!element) throw std::runtime_error("no media element");
    newMedia = element;
    // The element playing so far is only taken out of the surface.
    if (MediaElement* old = _player->media()) _mainContainer->removeMediaElement(old);
    // The element is on the surface before the player gets it, as setMedia sets off the state
    // changes that the DRM handler acts on.
    _mainContainer->addMediaElement(element);
    _player->setMedia(element);
    _player->setAutoDynamicStreamSwitch(true);
    _willSeekToLastValue = willSeekToLastValue;
  } catch (const std::exception&) {
    ProcessIndicator::error(ERROR_LOADING_MEDIA);
    if (_player) _player->setMedia(nullptr);
  }
}

// One element can bring true twice: DRMHandler_AIR sends it before the licence is looked for and
// again once it is found. The state watch is then replaced, not doubled, and the seek to the
// earlier position is done once, because its flag is cleared.
void DRMMediaPlayerView::setIsReadyToPlay(bool ready) {
  _isReadyToPlay = ready;
  VideoPlayerControlBar_Core* bar = m_videoControlBar;
  if (ready) {
    registerKeyboardEvent();
    if (bar) {
      bar->registerStreamDetectionEvent();
      const QString definition = ModelLocator::getInstance()->requestedVideoDefinition();
      bar->setVideoDefinitionInfo(definition.isEmpty() ? QString::fromLatin1(VideoUtils::SD480) : definition);
      bar->setEnabled(true);
    }
    if (_player && _player->media()) {
      // Playback begins on the small buffer for a quick start; for dynamic streams the DRM
      // handler's buffer watch can raise it later.
      setBufferTimeForContent(ConfigData::player_minBuffer);
      _player->play();
      if (_willSeekToLastValue) {
        if (bar) bar->seekToPreviousStreamValue();
        _willSeekToLastValue = false;
      }
    }
    watchState(true);
  } else {
    if (bar) bar->setEnabled(false);
    if (_player && _player->media()) _player->stop();
    resetAllSubEvents();
  }
}

void DRMMediaPlayerView::resetAllSubEvents() {
  if (m_videoControlBar) m_videoControlBar->unRegisterStreamDetectionEvent();
  removeKeyboardEvent();
  watchState(false);
  ProcessIndicator::close();
}

void DRMMediaPlayerView::registerKeyboardEvent() {
  m_keyboardHandling = true;
}

void DRMMediaPlayerView::removeKeyboardEvent() {
  m_keyboardHandling = false;
}

void DRMMediaPlayerView::watchState(bool on) {
  // Dropping the old connection first keeps repeated calls to a single one; an empty handle does
  // no harm here.
  disconnect(m_stateConnection);
  if (on && _player)
    m_stateConnection = connect(_player, &MediaPlayer::stateChanged, this, &DRMMediaPlayerView::onStateChange);
}

void DRMMediaPlayerView::onStateChange(MediaPlayerState state) {
  switch (state) {
    case MediaPlayerState::Buffering:
      ProcessIndicator::showProgress(_player && _player->isDynamicStream() ? BUFFERING : LOADING);
      break;
    case MediaPlayerState::Playing:
    case MediaPlayerState::Paused:
    case MediaPlayerState::Ready:
      ProcessIndicator::close();
      break;
    default:
      break;
  }
  if (m_screenControlBtn) m_screenControlBtn->showPlayIcon(state == MediaPlayerState::Paused);
}

void DRMMediaPlayerView::onScreenControlButtonClick() {
  if (!m_videoControlBar || !_player) return;
  if (_player->isPlaying()) {
    m_videoControlBar->pause();
    if (m_screenControlBtn) m_screenControlBtn->showPlayIcon(true);
  } else {
    if (m_screenControlBtn) m_screenControlBtn->showPlayIcon(false);
    m_videoControlBar->play();
  }
}

// Only asks the window to change: the scale mode and the bar follow from the WindowStateChange
// event, which also covers changes made by the window system.
void DRMMediaPlayerView::onFullScreenRequest() {
  QWidget* stage = window();
  if (!stage) return;
  if (!stage->isFullScreen()) {
    stage->showFullScreen();
    if (!stage->isFullScreen() && stage->isVisible()) ProcessIndicator::error(FULL_SCREEN_FAILED);
  } else {
    stage->showNormal();
  }
}

void DRMMediaPlayerView::onFullScreenChange() {
  if (_player && _player->media()) setDefaultMediaScaleModeBasedOnDevice();
  if (m_videoControlBar) m_videoControlBar->setFullscreen(isFullScreenMode());
}

bool DRMMediaPlayerView::isFullScreenMode() const {
  const QWidget* stage = window();
  // When the component is itself the top-level window, stage equals this, and that does not count
  // as full screen mode.
  return stage && stage != this && stage->isFullScreen();
}

void DRMMediaPlayerView::onSeekHandler(const VideoControlEvent&) {
  // After a jump the stream fills again from the new position, and the small buffer shortens that
  // wait.
  if (_player && _player->media() && _player->isDynamicStream()) setBufferTimeForContent(ConfigData::player_minBuffer);
}

void DRMMediaPlayerView::onStreamReRequestEvent(const StreamDetectionEvent& event) { emit streamRequestRequired(event); }

void DRMMediaPlayerView::onDowngradeStreamReRequestEvent() {
  emit streamDowngradeRequired(StreamDetectionEvent(StreamDetectionEvent::STREAM_DOWNGRADE_REQUIRED, true));
}

void DRMMediaPlayerView::onMediaError(const MediaError& error) {
  // This id leaves the media in place; any other takes it off the player first.
  if (error.id == 3338) return;
  if (_player) _player->setMedia(nullptr);
  if (error.id == 3339 || error.id == 3342) {
    onDowngradeStreamReRequestEvent();
    return;
  }
  // A nonzero id is translated into a text; with id 0 the error's own message and detail are
  // shown.
  if (error.id != 0) {
    const MediaError translated = ErrorTranslator::translate(&error);
    ProcessIndicator::error(MEDIA_ERROR_ID + QString::number(error.id) + MEDIA_ERROR_DETAILS + translated.message);
    return;
  }
  QString text = ErrorTranslator::GENERIC_ERROR + QStringLiteral("\n") + error.message;
  if (!error.detail.isEmpty()) text += QStringLiteral("\n") + error.detail;
  ProcessIndicator::error(text);
}

void DRMMediaPlayerView::onMediaComplete() {
  if (!_player || !_player->media()) return;
  // Taken off the surface while the player still names it, since setMedia(nullptr) empties
  // media(). m_loadedUrl stays, for a replay.
  if (_mainContainer) _mainContainer->removeMediaElement(_player->media());
  _player->setMedia(nullptr);
  watchState(false);
  ProcessIndicator::close();
}

void DRMMediaPlayerView::onMediaSizeChange(const QSize& size) {
  if (!_player) return;
  if (!_player->isDynamicStream()) {
    // A single file's empty size is ignored, which keeps the last good one. A dynamic stream's
    // size counts only when it has more than one rendition and a current index.
    if (size.width() > 0 && size.height() > 0) _videoSize = size;
  } else if (_player->maxAllowedDynamicStreamIndex() > 0 && _player->currentDynamicStreamIndex() >= 0) {
    _videoSize = size;
  }
  setDefaultMediaScaleModeBasedOnDevice();
}

void DRMMediaPlayerView::unloadCurrentMedia() {
  if (!_player || !_player->media()) return;
  try {
    MediaElement* element = _player->media();
    _player->stop();
    removeKeyboardEvent();
    if (_mainContainer) _mainContainer->removeMediaElement(element);
    // Unloaded only after it is stopped and off the surface, so that nothing still plays or draws
    // it.
    element->unload();
    _player->setMedia(nullptr);
    m_loadedUrl.clear();
    newMedia = nullptr;
    resetAllSubEvents();
  } catch (const std::exception&) {
    ProcessIndicator::error(ERROR_UNLOADING_MEDIA);
  }
}

void DRMMediaPlayerView::setGlobalMessageToControlBar(const QString& message) {
  if (m_videoControlBar && m_videoControlBar->definitionBadge())
    GlobalMessage::showMessage(message, m_videoControlBar->definitionBadge());
}

// The order matters: unloading still works through the bar and the player, so it comes before the
// connections are cut and the bar is disposed. A second call returns at once.
void DRMMediaPlayerView::dispose() {
  if (m_disposed) return;
  m_disposed = true;
  unloadCurrentMedia();
  if (m_drmHandler) m_drmHandler->dispose();
  if (m_videoControlBar) {
    disconnect(m_barDetectionConnection);
    m_videoControlBar->dispose();
  }
  watchState(false);
  for (const auto& c : m_playerConnections) disconnect(c);
  m_playerConnections.clear();
  if (m_stage) m_stage->removeEventFilter(this);
  m_stage = nullptr;
  // The handler has no QObject parent to delete it. The deletion is deferred, since dispose may be
  // running inside one of its signals.
  if (m_drmHandler) m_drmHandler->deleteLater();
  m_drmHandler = nullptr;
}

void DRMMediaPlayerView::releaseMediaSurface() {
  MediaContainer* container = _mainContainer;
  // Cleared before the rest, so that a second call finds nothing to release. Without a root the
  // surface is still hidden and deleted.
  _mainContainer = nullptr;
  if (!container) return;
  if (ApplicationRoot* root = ApplicationRoot::instance()) root->layers()->removeLayer(container);
  container->hide();
  container->deleteLater();
}

// Watches without consuming: the event goes on to the base class in any case. Space acts on
// release, and only while m_keyboardHandling is set, so it does nothing before the DRM handler has
// allowed playback.
bool DRMMediaPlayerView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_stage) {
    if (event->type() == QEvent::Resize) onStageResize();
    else if (event->type() == QEvent::WindowStateChange) onFullScreenChange();
    else if (event->type() == QEvent::KeyRelease && m_keyboardHandling &&
             static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
      onScreenControlButtonClick();
  }
  return Component::eventFilter(watched, event);
}
