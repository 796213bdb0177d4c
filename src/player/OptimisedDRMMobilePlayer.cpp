/*
 * Plays one title on a mobile device and fades its go-back button and control bar itself.
 * startLoadingMedia keeps the title and start time and loads the link once creation is complete.
 * When the player becomes ready, the layout is redone, pointer events in the window begin to drive
 * the controls, and a delayed seek goes to the start time. A stream re-request fetches a new link
 * for the same title and loads it with seek-back, which leaves the start time out. dispose ends
 * the touch listening, the trait connections and a pending seek.
 */
#include "player/OptimisedDRMMobilePlayer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

#include "framework/CallLater.h"
#include "framework/DeviceProfile.h"
#include "kit/ProcessIndicator.h"
#include "platform/MediaElement.h"
#include "platform/MediaPlayer.h"
#include "platform/ScreenIdleMode.h"
#include "player/FadingButton.h"
#include "player/OptimisedVideoPlayerControlBar.h"
#include "player/PlayerCastHook.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"
#include "services/ServiceError.h"
#include "services/VideoUtils.h"

OptimisedDRMMobilePlayer::OptimisedDRMMobilePlayer(QWidget* parent) : DRMMediaPlayerView_AIR(parent) {
  requiredScreenControlButton = false;
  setClassOfVideoControlBar([]() -> VideoPlayerControlBar_Core* { return new OptimisedVideoPlayerControlBar; });
}

OptimisedDRMMobilePlayer::~OptimisedDRMMobilePlayer() {
  Scheduler::instance().cancel(m_startSeek);
  listenToTouches(false);
}

void OptimisedDRMMobilePlayer::startLoadingMedia(const DigitalItemPtr& videoData, double startTime) {
  m_videoData = videoData;
  m_startTime = startTime;
  // A second call before creation completes replaces the first, so a single load follows, with the
  // latest title.
  disconnect(m_startConnection);
  const auto load = [this] {
    if (m_videoData && !m_videoData->playerLink().isEmpty()) loadMedia(m_videoData->playerLink());
  };
  if (isCreationComplete()) return load();
  // Listens after the configuration and the "Go Back" button.
  m_startConnection = connect(this, &Component::creationCompleted, this, [this, load] {
    disconnect(m_startConnection);
    load();
  });
}

double OptimisedDRMMobilePlayer::getCurrentPlayingTime() const { return _player ? _player->currentTime() : 0.0; }

bool OptimisedDRMMobilePlayer::isStartTimeSeekPending() const { return Scheduler::instance().isActive(m_startSeek); }

void OptimisedDRMMobilePlayer::prepareVideoControlBar(VideoPlayerControlBar_Core* bar) {
  // The player drives the fading itself.
  bar->setIsVisibleOnMouseMove(false);
  // With both flags false the bar ends up in manual mode; they are read when its creation
  // completes, so they must be set by now.
  bar->setWillListenToMouseEvent(false);
  // With casting possible, the bar carries a cast button once its skin has
  // made its parts; the button reads title and position from this player and
  // calls its going back once the device has taken the title.
  auto* optimised = qobject_cast<OptimisedVideoPlayerControlBar*>(bar);
  if (!optimised || !PlayerCastHook::canConnectToCastDevice()) return;
  connect(optimised, &Component::creationCompleted, this, [this, optimised] {
    QWidget* button = optimised->addCastDeviceButton();
    m_castButton = button;
    if (!button) return;
    // The callback may come after this player is destroyed; the QPointer is null then and nothing
    // is called.
    QPointer<OptimisedDRMMobilePlayer> self(this);
    PlayerCastHook::wire(button, this, [self] {
      if (self) self->onGoBackButtonClick();
    });
  });
}

void OptimisedDRMMobilePlayer::prepareGoBackButton(FadingButton* button) {
  button->setWillListenToMouseEvent(false);
  button->setIsVisibleOnMouseMove(false);
}

void OptimisedDRMMobilePlayer::onStageResize() {
  if (m_goBackButton) {
    const double size = m_goBackButton->styles().number(QStringLiteral("goBackButtonSize"), 0);
    const int side = size >= MIN_GO_BACK_BUTTON_SIZE ? qRound(size) : DEFAULT_GO_BACK_BUTTON_SIZE;
    m_goBackButton->resize(side, side);
  }
  if (m_videoControlBar) {
    const int measured = m_videoControlBar->sizeHint().height();
    const int barHeight = measured >= MIN_BAR_HEIGHT ? measured : DEFAULT_BAR_HEIGHT;
    // Pinned to the lower edge: with a height of 600 and a bar of 60, the bar starts at y 540.
    m_videoControlBar->setGeometry(0, height() - barHeight, width(), barHeight);
  }
  if (_player && _player->media()) setDefaultMediaScaleModeBasedOnDevice();
}

void OptimisedDRMMobilePlayer::setDefaultMediaScaleModeBasedOnDevice() {
  if (_player && _player->media()) setMediaScaleMode(_player->media(), MediaScaleMode::Letterbox);
}

void OptimisedDRMMobilePlayer::loadMedia(const QString& url, bool willSeekToLastValue) {
  // Set before the base call, because setIsReadyToPlay reads it to decide on the start seek.
  m_loadedWithSeekBack = willSeekToLastValue;
  // A start seek still pending from the previous load must not move the new one.
  Scheduler::instance().cancel(m_startSeek);
  m_startSeek = 0;
  DRMMediaPlayerView_AIR::loadMedia(url, willSeekToLastValue);
  // The flag keeps reloads from connecting again, which would run the handler twice for one trait
  // change.
  if (_player && !m_listeningToTraits) {
    m_listeningToTraits = true;
    // After the bar, which gives a new picture its natural size: letterbox always.
    m_traitConnection = connect(_player, &MediaPlayer::traitChanged, this, [this](MediaTrait trait, bool gained) {
      if (trait == MediaTrait::DisplayObject && gained) setDefaultMediaScaleModeBasedOnDevice();
    });
  }
  if (DeviceProfile::instance().isPhone() && _player && !m_listeningToDynamicStream) {
    m_listeningToDynamicStream = true;
    m_dynamicConnection = connect(_player, &MediaPlayer::traitChanged, this, [this](MediaTrait trait, bool gained) {
      if (trait == MediaTrait::DynamicStream) onDynamicStreamChange(gained);
    });
  }
}

void OptimisedDRMMobilePlayer::onDynamicStreamChange(bool isDynamic) {
  if (!isDynamic || !_player) return;
  // Automatic switching goes off first, so that the highest allowed index set next is not left to
  // it.
  _player->setAutoDynamicStreamSwitch(false);
  _player->switchDynamicStreamIndex(_player->maxAllowedDynamicStreamIndex());
}

void OptimisedDRMMobilePlayer::setIsReadyToPlay(bool ready) {
  DRMMediaPlayerView_AIR::setIsReadyToPlay(ready);
  if (!ready) return;
  CallLater::run([this] { onStageResize(); }, this);
  listenToTouches(true);
  // Starts the 3000 ms fade-out delay, so the controls stay visible for a while once the video is
  // ready.
  showControls(false);
  // The seek-back of a re-requested stream alone restores its position.
  if (m_startTime > 0 && !m_loadedWithSeekBack) {
    // Ready may be set again before the delay is over; the earlier seek then gives way to this
    // one.
    Scheduler::instance().cancel(m_startSeek);
    const double position = m_startTime;
    m_startSeek = Scheduler::instance().after(
        START_TIME_SEEK_DELAY,
        [this, position] {
          m_startSeek = 0;
          // Asked when the delay is over, not when it starts; a position the player cannot seek to
          // is skipped.
          if (_player && _player->canSeekTo(position)) _player->seek(position);
        },
        this);
  }
}

void OptimisedDRMMobilePlayer::listenToTouches(bool on) {
  // Removed first, so that a repeated call with true follows the component to the window it is in
  // now.
  if (m_touchStage) qApp->removeEventFilter(this);
  m_touchStage = nullptr;
  if (!on) return;
  m_touchStage = window();
  // Pointer events anywhere in the window reach the widget beneath the
  // pointer: the application's filter sees them all.
  if (m_touchStage) qApp->installEventFilter(this);
}

bool OptimisedDRMMobilePlayer::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees the whole application; widgets in windows other than the player's own are left
  // out.
  if (m_touchStage && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_touchStage) {
    switch (event->type()) {
      case QEvent::HoverMove:
      case QEvent::MouseMove:
      case QEvent::TouchUpdate:
        // A move cancels a pending fade-out, and a release or leave starts its delay anew: a
        // finger lifted at 5000 ms hides the controls at 8000 ms if nothing moves before.
        showControls(true);
        break;
      case QEvent::Leave:
      case QEvent::HoverLeave:
      case QEvent::MouseButtonRelease:
      case QEvent::TouchEnd:
        showControls(false);
        break;
      default:
        break;
    }
  }
  return DRMMediaPlayerView_AIR::eventFilter(watched, event);
}

void OptimisedDRMMobilePlayer::showControls(bool show) {
  for (FadingComponent* c : {static_cast<FadingComponent*>(m_goBackButton.data()),
                             static_cast<FadingComponent*>(m_videoControlBar.data())}) {
    if (!c) continue;
    show ? c->fadeIn() : c->fadeOut();
  }
}

void OptimisedDRMMobilePlayer::clickGoBackButton() {
  if (!m_goBackButton) return;
  // Clicking the inner button takes the same path as a press by the viewer; while the skin part is
  // absent, the handler is called directly.
  if (QAbstractButton* core = m_goBackButton->coreButton()) core->click();
  else onGoBackButtonClick();
}

void OptimisedDRMMobilePlayer::onTriggerStreamReRequestEvent(const StreamDetectionEvent& event) {
  if (!NetworkUtils::isOnline()) {
    ProcessIndicator::error(AIRMessageUtils::NO_INTERNET);
    return;
  }
  if (!event.streamRequestRequired() || !m_videoData) return;
  ProcessIndicator::showProgress(AIRMessageUtils::LOADING);
  const QPointer<OptimisedDRMMobilePlayer> self(this);
  // Kept to tell whether the reply still belongs to the current title: starting another one
  // meanwhile changes m_videoData, and the reply is dropped.
  const DigitalItemPtr item = m_videoData;
  // A reply that comes after the viewer left touches nothing.
  const auto gone = [self, item] { return !self || self->isDisposed() || self->m_videoData != item; };
  VideoUtils::getVideoLink(
      item->vendorId(), QString::fromLatin1(VideoUtils::HDS), item->requestedLinkDefinition(),
      [self, item, gone](const QJsonValue& answer) {
        if (gone()) return;
        const QString definition = ModelLocator::getInstance()->requestedVideoDefinition();
        const QString link = VideoUtils::getLinkOf(answer, definition, QString::fromLatin1(VideoUtils::HDS));
        if (link.isEmpty()) {
          // The stream stays paused; the viewer learns why.
          ProcessIndicator::error(AIRErrorUtils::STREAM_NOT_FOUND);
          return;
        }
        item->setPlayerLink(link);
        // True skips the start seek; otherwise a title started at 60 s and re-requested at 900 s
        // would be sent back to 60 s.
        self->loadMedia(link, true);
      },
      [gone](const ServiceError& error) {
        if (gone()) return;
        // A transport failure just closes the busy message; other errors show their own text.
        if (error.isTransportFailure()) {
          ProcessIndicator::close();
          return;
        }
        ProcessIndicator::error(error.message());
      });
}

void OptimisedDRMMobilePlayer::onGoBackButtonClick() {
  ScreenIdleMode::normal();
  // The media is unloaded and its surface dropped before the base class emits goBack, so a
  // receiver finds playback already ended.
  unloadCurrentMedia();
  releaseMediaSurface();
  DRMMediaPlayerView_AIR::onGoBackButtonClick();
}

void OptimisedDRMMobilePlayer::dispose() {
  DRMMediaPlayerView_AIR::dispose();
  listenToTouches(false);
  // Connections are cut by their handles, so this works even if the player is already gone after
  // the base class's dispose.
  if (m_listeningToDynamicStream) disconnect(m_dynamicConnection);
  m_listeningToDynamicStream = false;
  disconnect(m_traitConnection);
  m_listeningToTraits = false;
  Scheduler::instance().cancel(m_startSeek);
  m_startSeek = 0;
}
