#include "platform/media/QtMediaPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QVideoFrame>

#include <cmath>
#include <limits>

#include "platform/MediaElement.h"
#include "platform/media/QtMediaErrors.h"
#include "platform/media/QtVideoFrames.h"

namespace {
bool wantsAudioOutput() {
  if (qgetenv("RYV_MEDIA_AUDIO") == "0") return false;
  return !QMediaDevices::audioOutputs().isEmpty();
}
}  // namespace

QtMediaPlayer::QtMediaPlayer(QObject* parent) : MediaPlayer(parent) {
  m_player.setVideoSink(&m_sink);
  if (wantsAudioOutput()) {
    m_audio = new QAudioOutput(this);
    m_player.setAudioOutput(m_audio);
    applySound();
  }
  connect(&m_sink, &QVideoSink::videoFrameChanged, this, &QtMediaPlayer::onFrame);
  connect(&m_player, &QMediaPlayer::playbackStateChanged, this, [this] { updateState(); });
  connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    updateTraits();
    updateState();
    if (status == QMediaPlayer::EndOfMedia && m_element) emit complete();
  });
  connect(&m_player, &QMediaPlayer::hasVideoChanged, this, [this] { updateTraits(); });
  connect(&m_player, &QMediaPlayer::hasAudioChanged, this, [this] { updateTraits(); });
  connect(&m_player, &QMediaPlayer::seekableChanged, this, [this] { updateTraits(); });
  connect(&m_player, &QMediaPlayer::tracksChanged, this, [this] { updateTraits(); });
  connect(&m_player, &QMediaPlayer::durationChanged, this, [this] {
    updateTraits();
    emit durationChanged(duration());
  });
  connect(&m_player, &QMediaPlayer::positionChanged, this, [this] { emit currentTimeChanged(currentTime()); });
  connect(&m_player, &QMediaPlayer::errorOccurred, this, &QtMediaPlayer::onError);
}

QtMediaPlayer::~QtMediaPlayer() {
  disconnect(&m_sink, nullptr, this, nullptr);
  disconnect(&m_player, nullptr, this, nullptr);
}

void QtMediaPlayer::applyMedia(MediaElement* element) {
  m_element = element;
  m_errorReported = false;
  m_player.stop();
  clearTraits();
  setMediaSize(QSize());
  if (!element) {
    m_player.setSource(QUrl());
    setState(MediaPlayerState::Uninitialized);
    return;
  }
  const MediaResource& r = element->resource();
  setState(MediaPlayerState::Loading);
  if (!m_player.isAvailable()) {
    m_errorReported = true;
    setState(MediaPlayerState::PlaybackError);
    emit mediaError(MediaError(MediaError::PluginImplementationInvalid,
                               QStringLiteral("No media backend is available")));
    return;
  }
  setTrait(MediaTrait::Load, true);
  if (!r.drmContentData.isEmpty()) setTrait(MediaTrait::Drm, true);
  if (r.dynamicStream) setTrait(MediaTrait::DynamicStream, true);
  if (!r.device && !QtMediaErrors::isReadableScheme(r.url.scheme())) {
    onError(QMediaPlayer::ResourceError, QStringLiteral("Unsupported scheme \"%1\"").arg(r.url.scheme()));
    return;
  }
  if (r.device) m_player.setSourceDevice(r.device, r.url);
  else m_player.setSource(r.url);
  if (autoPlay()) m_player.play();
}

void QtMediaPlayer::applySound() {
  if (!m_audio) return;
  m_audio->setVolume(float(volume()));
  m_audio->setMuted(muted());
}

void QtMediaPlayer::play() {
  if (m_element) m_player.play();
}

void QtMediaPlayer::pause() {
  if (m_element) m_player.pause();
}

void QtMediaPlayer::stop() {
  if (m_element) m_player.stop();
}

void QtMediaPlayer::seek(double seconds) {
  if (!canSeekTo(seconds)) return;
  m_player.setPosition(qint64(std::llround(seconds * 1000.0)));
}

double QtMediaPlayer::duration() const {
  const qint64 ms = m_player.duration();
  return ms > 0 ? ms / 1000.0 : std::numeric_limits<double>::quiet_NaN();
}

double QtMediaPlayer::currentTime() const { return m_player.position() / 1000.0; }

double QtMediaPlayer::bufferLength() const {
  const QMediaPlayer::MediaStatus s = m_player.mediaStatus();
  if (s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::LoadedMedia) {
    const double d = duration();
    return std::isnan(d) ? 0.0 : std::max(0.0, d - currentTime());
  }
  return m_player.bufferProgress() * bufferTime();
}

int QtMediaPlayer::currentDynamicStreamIndex() const {
  return isDynamicStream() ? std::max(0, m_player.activeVideoTrack()) : -1;
}

int QtMediaPlayer::maxAllowedDynamicStreamIndex() const {
  return isDynamicStream() ? std::max(0, int(m_player.videoTracks().size()) - 1) : -1;
}

void QtMediaPlayer::switchDynamicStreamIndex(int index) {
  if (!isDynamicStream() || index < 0 || index > maxAllowedDynamicStreamIndex()) return;
  if (m_player.videoTracks().size() > 1) m_player.setActiveVideoTrack(index);
}

void QtMediaPlayer::onFrame(const QVideoFrame& frame) {
  if (!m_element || !frame.isValid()) return;
  // One conversion per picture; the containers draw this image as it is.
  const QImage image = QtVideoFrames::toImage(frame);
  if (image.isNull()) return;
  if (image.size() != mediaSize()) {
    setMediaSize(image.size());
    m_element->setMediaSize(image.size());
  }
  m_element->setCurrentFrame(image);
}

void QtMediaPlayer::updateTraits() {
  if (!m_element) return;
  const QMediaPlayer::MediaStatus s = m_player.mediaStatus();
  const bool loaded = s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferingMedia ||
                      s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::StalledMedia ||
                      s == QMediaPlayer::EndOfMedia;
  setTrait(MediaTrait::Play, loaded);
  setTrait(MediaTrait::Pause, loaded);
  setTrait(MediaTrait::Buffer, loaded);
  setTrait(MediaTrait::DisplayObject, loaded && m_player.hasVideo());
  setTrait(MediaTrait::Audio, loaded && m_player.hasAudio());
  setTrait(MediaTrait::Seek, loaded && m_player.isSeekable());
  setTrait(MediaTrait::Temporal, loaded && m_player.duration() > 0);
  const bool dynamic = m_element->resource().dynamicStream || m_player.videoTracks().size() > 1;
  setTrait(MediaTrait::DynamicStream, dynamic);
}

void QtMediaPlayer::updateState() {
  if (!m_element) {
    setState(MediaPlayerState::Uninitialized);
    return;
  }
  if (m_errorReported) {
    setState(MediaPlayerState::PlaybackError);
    return;
  }
  const QMediaPlayer::MediaStatus s = m_player.mediaStatus();
  switch (m_player.playbackState()) {
    case QMediaPlayer::PlayingState:
      setState(s == QMediaPlayer::BufferingMedia || s == QMediaPlayer::StalledMedia || s == QMediaPlayer::LoadingMedia
                   ? MediaPlayerState::Buffering
                   : MediaPlayerState::Playing);
      break;
    case QMediaPlayer::PausedState:
      setState(MediaPlayerState::Paused);
      break;
    case QMediaPlayer::StoppedState:
      if (s == QMediaPlayer::InvalidMedia) setState(MediaPlayerState::PlaybackError);
      else if (s == QMediaPlayer::LoadingMedia || s == QMediaPlayer::NoMedia) setState(MediaPlayerState::Loading);
      else setState(MediaPlayerState::Ready);
      break;
  }
}

void QtMediaPlayer::onError(QMediaPlayer::Error error, const QString& text) {
  // GStreamer often reports one failure several times: the first counts.
  if (!m_element || m_errorReported || error == QMediaPlayer::NoError) return;
  m_errorReported = true;
  const MediaError e = QtMediaErrors::fromQt(error, text, m_element->resource().url);
  setState(MediaPlayerState::PlaybackError);
  emit mediaError(e);
}
