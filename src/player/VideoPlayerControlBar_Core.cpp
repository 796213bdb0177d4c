/*
 * Connects the skin's controls to a media player in both directions. partAdded routes clicks and
 * bar movements to the player, and listenTo brings the player's signals back to updateControls and
 * the time, duration and mute handlers, which redraw the parts. Both paths tolerate a missing
 * player or optional part. play, pause and stop also emit streamDetection, which the bar hears
 * itself once registered, to time idle periods and ask for a fresh stream.
 */
#include "player/VideoPlayerControlBar_Core.h"

#include <QLabel>

#include <cmath>

#include "framework/Scheduler.h"
#include "framework/ScrubBar.h"
#include "framework/VectorIcon.h"
#include "kit/ImageButton.h"
#include "platform/MediaElement.h"
#include "platform/MediaPlayer.h"
#include "services/Utils.h"

namespace {
// These names must match the object names under which the skin registers its parts, or the parts
// are not found.
const QString kPlay = QStringLiteral("_play");
const QString kPause = QStringLiteral("_pause");
const QString kSeek = QStringLiteral("_seek");
const QString kDefinition = QStringLiteral("_videoDefinition");
const QString kStop = QStringLiteral("_stop");
const QString kMuteOn = QStringLiteral("_muteOn");
const QString kMuteOff = QStringLiteral("_muteOff");
const QString kVolume = QStringLiteral("_volume");
const QString kFullscreen = QStringLiteral("_fullscreen");
const QString kNormalscreen = QStringLiteral("_normalscreen");
const QString kPosition = QStringLiteral("_position");
const QString kDuration = QStringLiteral("_duration");
}  // namespace

VideoPlayerControlBar_Core::VideoPlayerControlBar_Core(QWidget* parent) : FadingComponent(parent) {
  // The flag says whether a skin must supply the part; optional ones may be null wherever they are
  // used.
  declareSkinPart(kPlay, true, &ImageButton::staticMetaObject);
  declareSkinPart(kPause, true, &ImageButton::staticMetaObject);
  declareSkinPart(kSeek, true, &ScrubBar::staticMetaObject);
  declareSkinPart(kDefinition, true, &VectorIcon::staticMetaObject);
  declareSkinPart(kStop, false, &ImageButton::staticMetaObject);
  declareSkinPart(kMuteOn, false, &ImageButton::staticMetaObject);
  declareSkinPart(kMuteOff, false, &ImageButton::staticMetaObject);
  declareSkinPart(kVolume, false, &ScrubBar::staticMetaObject);
  declareSkinPart(kFullscreen, false, &ImageButton::staticMetaObject);
  declareSkinPart(kNormalscreen, false, &ImageButton::staticMetaObject);
  declareSkinPart(kPosition, false, &QLabel::staticMetaObject);
  declareSkinPart(kDuration, false, &QLabel::staticMetaObject);
  setIsVisibleOnMouseMove(true);
}

VideoPlayerControlBar_Core::~VideoPlayerControlBar_Core() { stopListening(); }

ImageButton* VideoPlayerControlBar_Core::playButton() const { return part<ImageButton>(kPlay); }
ImageButton* VideoPlayerControlBar_Core::pauseButton() const { return part<ImageButton>(kPause); }
ScrubBar* VideoPlayerControlBar_Core::seekBar() const { return part<ScrubBar>(kSeek); }
ScrubBar* VideoPlayerControlBar_Core::volumeBar() const { return part<ScrubBar>(kVolume); }
VectorIcon* VideoPlayerControlBar_Core::definitionBadge() const { return part<VectorIcon>(kDefinition); }

// Does nothing when the skin lacks the part. A Component also gives up its place in the layout, so
// that two buttons can take turns in one spot.
void VideoPlayerControlBar_Core::showPart(const QString& name, bool on) {
  if (auto* w = part<QWidget>(name)) {
    w->setVisible(on);
    if (auto* c = qobject_cast<Component*>(w)) c->setIncludeInLayout(on);
  }
}

void VideoPlayerControlBar_Core::partAdded(const QString& name, QObject* instance) {
  FadingComponent::partAdded(name, instance);
  // The casts rely on the part types declared in the constructor. _muteOn is shown while the sound
  // is muted, so clicking it unmutes, and _muteOff does the opposite.
  if (name == kPlay) connect(static_cast<ImageButton*>(instance), &ImageButton::clicked, this, [this] { play(); });
  else if (name == kPause)
    connect(static_cast<ImageButton*>(instance), &ImageButton::clicked, this, [this] { pause(); });
  else if (name == kStop) connect(static_cast<ImageButton*>(instance), &ImageButton::clicked, this, [this] { stop(); });
  else if (name == kMuteOn)
    connect(static_cast<ImageButton*>(instance), &ImageButton::clicked, this, [this] { toggleMute(false); });
  else if (name == kMuteOff)
    connect(static_cast<ImageButton*>(instance), &ImageButton::clicked, this, [this] { toggleMute(true); });
  else if (name == kFullscreen || name == kNormalscreen)
    connect(static_cast<ImageButton*>(instance), &ImageButton::clicked, this, &VideoPlayerControlBar_Core::fullscreen);
  else if (name == kSeek) {
    // Seeking waits for the thumb's release instead of following the drag, so one drag does not
    // cause a run of seeks.
    auto* seek = static_cast<ScrubBar*>(instance);
    connect(seek, &ScrubBar::thumbRelease, this, [this] { onSeek(); });
    connect(seek, &ScrubBar::change, this, [this] { onSeek(); });
  } else if (name == kVolume) {
    // The range is a percentage, which applyVolume divides by 100. Unlike seeking, the volume
    // follows the thumb during the drag.
    auto* volume = static_cast<ScrubBar*>(instance);
    volume->setMinimum(0);
    volume->setMaximum(100);
    volume->setDataTipFormatFunction([](double v) { return QString::number(std::lround(v)) + QStringLiteral(" %"); });
    connect(volume, &ScrubBar::thumbDrag, this, [this] { applyVolume(); });
    connect(volume, &ScrubBar::change, this, [this] { applyVolume(); });
  }
}

void VideoPlayerControlBar_Core::partRemoved(const QString& name, QObject* instance) {
  FadingComponent::partRemoved(name, instance);
  // Cuts every connection from the part to the bar, so a control of a replaced skin can no longer
  // drive the player.
  if (instance) disconnect(instance, nullptr, this, nullptr);
}

// Puts the parts in their state before any media: play and _muteOff shown, both scrub bars off.
// updateControls later enables single parts but not the bar itself, which also starts disabled.
void VideoPlayerControlBar_Core::initializationComplete() {
  FadingComponent::initializationComplete();
  showPart(kPlay, true);
  showPart(kPause, false);
  if (auto* seek = seekBar()) seek->setEnabled(false);
  showPart(kMuteOn, false);
  showPart(kMuteOff, true);
  if (auto* volume = volumeBar()) volume->setEnabled(false);
  if (part<QWidget>(kFullscreen) && part<QWidget>(kNormalscreen)) {
    showPart(kFullscreen, true);
    showPart(kNormalscreen, false);
  }
  setEnabled(false);
}

void VideoPlayerControlBar_Core::setPlayer(MediaPlayer* player) {
  if (!player || player == m_player) return;
  // The old player's connections must go first, or its signals would still move the controls.
  stopListening();
  m_player = player;
  listenTo(player);
}

void VideoPlayerControlBar_Core::listenTo(MediaPlayer* p) {
  m_playerConnections << connect(p, &MediaPlayer::stateChanged, this, [this] { updateControls(); });
  m_playerConnections << connect(p, &MediaPlayer::traitChanged, this, &VideoPlayerControlBar_Core::onTraitChange);
  m_playerConnections << connect(p, &MediaPlayer::durationChanged, this, &VideoPlayerControlBar_Core::onDurationChange);
  m_playerConnections << connect(p, &MediaPlayer::currentTimeChanged, this, [this](double t) { onCurrentTimeChange(t); });
  m_playerConnections << connect(p, &MediaPlayer::mutedChanged, this, &VideoPlayerControlBar_Core::onMutedChange);
}

void VideoPlayerControlBar_Core::stopListening() {
  for (const auto& c : m_playerConnections) disconnect(c);
  m_playerConnections.clear();
  // A pending seek back waits on the player being left, so it is dropped too.
  disconnect(m_seekBackConnection);
  m_seekBackConnection = {};
}

void VideoPlayerControlBar_Core::dispose() {
  if (m_player) stopListening();
}

void VideoPlayerControlBar_Core::setFullscreen(bool on) {
  // Stored even when the skin lacks the two buttons, because onTraitChange chooses the scale mode
  // from it.
  m_fullscreenMode = on;
  if (part<QWidget>(kFullscreen) && part<QWidget>(kNormalscreen)) {
    showPart(kNormalscreen, on);
    showPart(kFullscreen, !on);
  }
}

void VideoPlayerControlBar_Core::onTraitChange(MediaTrait trait, bool gained) {
  if (trait == MediaTrait::DisplayObject && gained && m_player && m_player->media())
    m_player->media()->setScaleMode(m_fullscreenMode ? MediaScaleMode::Letterbox : MediaScaleMode::None);
  updateControls();
}

void VideoPlayerControlBar_Core::updateControls() {
  if (!m_player) return;
  // Pause shows only while playing media that can be paused; playing media that cannot be paused
  // still shows play.
  const bool pausing = m_player->isPlaying() && m_player->canPause();
  showPart(kPause, pausing);
  showPart(kPlay, !pausing);
  if (auto* seek = seekBar()) seek->setEnabled(m_player->temporal() && m_player->canSeek());
  // Until the player has an audio trait, the sound controls keep their earlier state. Then the
  // bar's value is pushed to the player, so the bar decides the volume.
  if (volumeBar() && m_player->hasTrait(MediaTrait::Audio)) {
    showPart(kMuteOn, m_player->muted());
    showPart(kMuteOff, !m_player->muted());
    volumeBar()->setEnabled(true);
    applyVolume();
  }
  if (auto* full = part<QWidget>(kFullscreen); full && part<QWidget>(kNormalscreen))
    full->setEnabled(m_player->hasTrait(MediaTrait::DisplayObject));
}

void VideoPlayerControlBar_Core::onDurationChange(double seconds) {
  // An unknown duration leaves the last one on show. The bar's maximum is in seconds, so its value
  // can serve directly as a seek target.
  if (std::isnan(seconds)) return;
  if (auto* seek = seekBar()) seek->setMaximum(seconds);
  if (auto* label = part<QLabel>(kDuration)) label->setText(Utils::toSecondString(seconds));
}

void VideoPlayerControlBar_Core::onCurrentTimeChange(double seconds) {
  if (std::isnan(seconds) || !m_player) return;
  if (auto* label = part<QLabel>(kPosition)) label->setText(Utils::toSecondString(seconds));
  ScrubBar* seek = seekBar();
  if (!seek) return;
  if (m_player->temporal()) {
    seek->setValue(m_player->currentTime());
  } else {
    // Without a time line the bar shows 0; the value it had just before is kept as the fallback
    // for setPreviousStreamValue.
    m_tempSeekValue = seek->value();
    seek->setValue(0);
  }
}

void VideoPlayerControlBar_Core::onSeek() {
  ScrubBar* seek = seekBar();
  if (!m_player || !seek) return;
  const double target = seek->value();
  // A target the player refuses ends here, so seekEvent is emitted only after a seek was
  // requested.
  if (!m_player->canSeek() || !m_player->canSeekTo(target)) return;
  m_player->seek(target);
  emit seekEvent(VideoControlEvent(VideoControlEvent::ON_SEEK_EVENT));
}

void VideoPlayerControlBar_Core::applyVolume() {
  if (!m_player) return;
  ScrubBar* volume = volumeBar();
  // A bar value of 35 gives 0.35; a skin without a volume bar plays at full volume.
  m_player->setVolume(volume ? volume->value() / 100.0 : 1.0);
}

void VideoPlayerControlBar_Core::toggleMute(bool mute) {
  if (!m_player) return;
  m_player->setMuted(mute);
  showPart(kMuteOn, mute);
  showPart(kMuteOff, !mute);
}

void VideoPlayerControlBar_Core::onMutedChange(bool muted) {
  showPart(kMuteOn, muted);
  showPart(kMuteOff, !muted);
}

void VideoPlayerControlBar_Core::setVideoDefinitionInfo(const QString& definition) {
  VectorIcon* badge = definitionBadge();
  if (!badge) return;
  // Matching ignores case, so "HD720" picks definitionHD720. An unlisted definition empties the
  // badge.
  const QString d = definition.toLower();
  QString style;
  if (d == QLatin1String("qc")) style = QStringLiteral("definitionQC");
  else if (d == QLatin1String("sd480")) style = QStringLiteral("definitionSD480");
  else if (d == QLatin1String("hd720")) style = QStringLiteral("definitionHD720");
  badge->setSource(style.isEmpty() ? QString() : styles().icon(style));
}

void VideoPlayerControlBar_Core::play() {
  if (!m_player) return;
  // With no media yet, the press only asks the owner to load some.
  if (!m_player->media()) {
    emit load();
    return;
  }
  if (!m_player->canPlay()) return;
  m_player->play();
  // Emitted after the player has started, because the handler runs within this emit and may pause
  // it again.
  if (m_streamDetectionRequired && m_player->isDynamicStream())
    emit streamDetection(StreamDetectionEvent(StreamDetectionEvent::STREAM_DETECTION_END));
}

void VideoPlayerControlBar_Core::pause() {
  if (!m_player || !m_player->canPause()) return;
  m_player->pause();
  if (m_streamDetectionRequired && m_player->isDynamicStream())
    emit streamDetection(StreamDetectionEvent(StreamDetectionEvent::STREAM_DETECTION_START));
}

void VideoPlayerControlBar_Core::stop() {
  if (!m_player || !m_player->canPlay()) return;
  m_player->stop();
  // Unlike pause, a stop notes the idle start for any kind of stream.
  if (m_streamDetectionRequired)
    emit streamDetection(StreamDetectionEvent(StreamDetectionEvent::STREAM_DETECTION_START));
}

void VideoPlayerControlBar_Core::registerStreamDetectionEvent() {
  // Detection must be switched on before this call, and a repeated call adds no second connection.
  if (!m_streamDetectionRequired || m_detectionRegistered) return;
  m_detectionRegistered = true;
  m_detectionConnection =
      connect(this, &VideoPlayerControlBar_Core::streamDetection, this, &VideoPlayerControlBar_Core::onStreamDetection);
}

void VideoPlayerControlBar_Core::unRegisterStreamDetectionEvent() {
  // Acts only while detection is still switched on, so call it before switching that off.
  if (!m_streamDetectionRequired) return;
  disconnect(m_detectionConnection);
  m_detectionRegistered = false;
  m_idleStart = -1;
}

// Measures the time from a START to the next END. With the default delay of 3000 ms, a pause at
// 10000 and a play at 14000 give 4000 and request a new stream; exactly 3000 does not. An END with
// no noted start is ignored.
void VideoPlayerControlBar_Core::onStreamDetection(const StreamDetectionEvent& event) {
  if (event.type() == StreamDetectionEvent::STREAM_DETECTION_START) {
    m_idleStart = Scheduler::instance().now();
  } else if (event.type() == StreamDetectionEvent::STREAM_DETECTION_END) {
    if (m_idleStart < 0) return;
    const qint64 idle = Scheduler::instance().now() - m_idleStart;
    m_idleStart = -1;
    if (idle > m_streamReRequestDelay) {
      // Pauses the player directly: the bar's own pause() would emit a START and begin another
      // idle period.
      if (m_player && m_player->canPause()) m_player->pause();
      // The position is saved before the request goes out, since a listener may act on it at once.
      setPreviousStreamValue();
      emit streamDetection(StreamDetectionEvent(StreamDetectionEvent::STREAM_REQUEST_REQUIRED, true));
    }
  }
}

void VideoPlayerControlBar_Core::setPreviousStreamValue() {
  ScrubBar* seek = seekBar();
  _previouseStreamValue = seek && seek->value() > 0 ? seek->value() : m_tempSeekValue;
}

void VideoPlayerControlBar_Core::seekToPreviousStreamValue() {
  // Rejects -1 (unset) and 0 (already used), as there is nowhere to return to.
  if (!m_player || !(_previouseStreamValue > 0)) return;
  // A newer call replaces the earlier wait, so at most one seek back is pending. Changing players
  // afterwards drops it, so call this once the new player is set.
  disconnect(m_seekBackConnection);
  m_seekBackConnection = connect(m_player, &MediaPlayer::stateChanged, this, [this](MediaPlayerState state) {
    if (state != MediaPlayerState::Playing) return;
    // Disconnected before seeking, so a state change caused by the seek cannot run this again.
    disconnect(m_seekBackConnection);
    m_seekBackConnection = {};
    m_player->seek(_previouseStreamValue);
    _previouseStreamValue = 0;
  });
}
