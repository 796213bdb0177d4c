/*
 * Plays a MediaElement through a QMediaPlayer and reports the outcome as states, traits and
 * signals. applyMedia starts each element: local files and http(s) addresses first go through a
 * ProtectedMediaSource, whose queued signals lead by way of onSourcePrepared and, for protected
 * media, onSourceKeyed to giveBackend; other readable media goes there at once. Until that source
 * is ready, play, pause and stop work on m_playWanted and set states themselves, while updateState
 * holds back. Afterwards the backend's signals drive updateState and updateTraits. A reported
 * error keeps updateState at PlaybackError until the next applyMedia.
 */
#include "platform/media/QtMediaPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QVideoFrame>

#include <cmath>
#include <memory>
#include <limits>

#include "platform/DRMAnswerTable.h"
#include "platform/DecryptingDevice.h"
#include "platform/MediaElement.h"
#include "platform/ProtectedMediaSource.h"
#include "platform/media/QtMediaErrors.h"
#include "platform/media/QtVideoFrames.h"

namespace {
// Only the exact value "0" turns sound off; otherwise it depends on whether the system lists an
// output device. Without one, no audio output is made and applySound does nothing.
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
    // Traits are brought up to date before the state, so whoever reacts to the new state finds
    // them right. complete() goes out last, when both already describe the end.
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
  // Cut off first, because stop() and setSource() below make the player emit signals, which would
  // otherwise run this object's handlers during its destruction.
  disconnect(&m_sink, nullptr, this, nullptr);
  disconnect(&m_player, nullptr, this, nullptr);
  // The backend's pipeline is taken down while the backend is still whole:
  // destroyed playing, its decoder's pads are removed from the video output's
  // destructor and call back into the half-destroyed backend.
  m_player.stop();
  m_player.setSource(QUrl());
}

void QtMediaPlayer::applyMedia(MediaElement* element) {
  // These fields are reset before stop(), whose signals can run updateState and updateTraits at
  // once: they must not meet the old source or error. clearTraits() then removes whatever those
  // calls have set.
  m_element = element;
  m_errorReported = false;
  m_playWanted = false;
  m_resumeAt = -1;
  if (m_source) m_source->deleteLater();
  m_source = nullptr;
  ++m_sourceGeneration;
  m_player.stop();
  clearTraits();
  setMediaSize(QSize());
  if (!element) {
    // The empty address makes the backend let go of its media, and giveBackend then releases a
    // file left from playClear.
    giveBackend(QUrl(), nullptr);
    setState(MediaPlayerState::Uninitialized);
    return;
  }
  const MediaResource& r = element->resource();
  setState(MediaPlayerState::Loading);
  if (!m_player.isAvailable()) {
    // Set before anything is announced, so that onError drops whatever the backend may still
    // report for this element.
    m_errorReported = true;
    setState(MediaPlayerState::PlaybackError);
    emit mediaError(MediaError(MediaError::PluginImplementationInvalid,
                               QStringLiteral("No media backend is available")));
    return;
  }
  setTrait(MediaTrait::Load, true);
  if (!r.drmContentData.isEmpty()) setTrait(MediaTrait::Drm, true);
  if (r.dynamicStream) setTrait(MediaTrait::DynamicStream, true);
  // With a device the bytes do not come from the address, so its scheme does not matter.
  if (!r.device && !QtMediaErrors::isReadableScheme(r.url.scheme())) {
    onError(QMediaPlayer::ResourceError, QStringLiteral("Unsupported scheme \"%1\"").arg(r.url.scheme()));
    return;
  }
  const QString scheme = r.url.scheme().toLower();
  // Media with its own device and addresses such as rtsp, qrc and data skip this branch and go
  // straight to the backend below.
  if (!r.device && (r.url.isLocalFile() || scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
    // Known protected or not, and a manifest read, before the backend sees it.
    m_source = new ProtectedMediaSource(r.url, this);
    // Its signals are queued: one that arrives after the element changed
    // again (a reload before the first was prepared) belongs to a source let
    // go, and would hand the backend the new source a second time.
    const quint64 generation = m_sourceGeneration;
    // Suppose the first source captured 4 and a reload raised the member to 5: a late "prepared"
    // from the first compares 4 with 5 and is dropped.
    const auto current = [this, generation] { return generation == m_sourceGeneration; };
    connect(m_source, &ProtectedMediaSource::prepared, this, [this, current] {
      if (current()) onSourcePrepared();
    }, Qt::QueuedConnection);
    connect(m_source, &ProtectedMediaSource::keyed, this, [this, current] {
      if (current()) onSourceKeyed();
    }, Qt::QueuedConnection);
    connect(m_source, &ProtectedMediaSource::drmError, this, [this, current](int id, const QString& text) {
      if (current()) onSourceDRMError(id, text);
    }, Qt::QueuedConnection);
    connect(m_source, &ProtectedMediaSource::authenticationNeeded, this, [this, current](int id) {
      if (current()) emit drmStateChanged(DRMState::AuthenticationError, id);
    }, Qt::QueuedConnection);
    connect(m_source, &ProtectedMediaSource::failed, this,
            [this, current](const QString& text, int failure) {
              if (!current()) return;
              // Read as the backend's own failures of the same kind are.
              onError(failure == ProtectedMediaSource::Unusable ? QMediaPlayer::FormatError
                                                                : QMediaPlayer::ResourceError,
                      text);
            },
            Qt::QueuedConnection);
    // Autoplay is only noted here, since the backend has no media yet. onSourcePrepared or
    // onSourceKeyed carries it out.
    m_playWanted = autoPlay();
    m_source->start();
    return;
  }
  giveBackend(r.url, r.device);
  if (autoPlay()) m_player.play();
}

// True while the backend has nothing to play: the source is not prepared, or it is protected and
// has no key yet. False when there is no source at all.
bool QtMediaPlayer::waitingForSource() const {
  return m_source && (!m_source->isPrepared() || (m_source->hasDRM() && !m_source->isKeyed()));
}

void QtMediaPlayer::onSourcePrepared() {
  if (!m_element || !m_source || !m_source->isPrepared()) return;
  if (m_source->isDynamicStream()) {
    // A copy is changed and set back on the element. Both lists are rebuilt from the manifest, so
    // streamNames matches the rendition indexes; drmMetadata does not, as it holds only renditions
    // that have some. Of three renditions where the second has none, it gets two entries, each
    // found by its stream name.
    MediaResource r = m_element->resource();
    r.streaming = true;
    r.dynamicStream = true;
    r.streamNames.clear();
    r.drmMetadata.clear();
    for (const auto& rendition : m_source->manifest()->renditions) {
      r.streamNames << rendition.streamName;
      if (!rendition.drmMetadata.isEmpty()) r.drmMetadata.append({rendition.streamName, rendition.drmMetadata});
    }
    r.initialIndex = m_source->renditionIndex();
    m_element->setResource(r);
    setTrait(MediaTrait::DynamicStream, true);
  }
  if (!m_source->hasDRM()) {
    playClear(m_source->playUrl());
    if (m_playWanted) m_player.play();
    return;
  }
  // Ready from its header: the bytes follow the licence.
  setTrait(MediaTrait::Drm, true);
  if (m_source->isKeyed()) {
    onSourceKeyed();
    return;
  }
  // Without a wish to play, no licence is asked for yet: the element rests at Ready, and play()
  // requests the licence later.
  setState(m_playWanted ? MediaPlayerState::Buffering : MediaPlayerState::Ready);
  if (m_playWanted) m_source->requestLicense();
}

void QtMediaPlayer::playClear(const QUrl& url) {
  // Given an address, the backend starts its pipeline and seeks it to zero in
  // one call; on a fast local file the decoder's pads come up meanwhile, and
  // the seek and the pads' linking take the same two locks in turn: the
  // process hangs. Read through a device, the file's bytes only flow once
  // this thread is back in its event loop, after the seek.
  if (url.isLocalFile()) {
    auto file = std::make_unique<QFile>(url.toLocalFile());
    // If the file does not open, the unique_ptr deletes it and the backend gets the plain address
    // below.
    if (file->open(QIODevice::ReadOnly)) {
      // The player becomes the parent before release(), so the file always has an owner and goes
      // with the player at the latest.
      file->setParent(this);
      QIODevice* device = file.release();
      giveBackend(url, device);
      // Set after giveBackend, which clears this member at its end. Set before, the new file would
      // be forgotten and not released when the next media arrives.
      m_clearFile = device;
      return;
    }
  }
  giveBackend(url, nullptr);
}

// Only the file opened by playClear is released here. Devices that belong to the element or to the
// protected source are left to their owners.
void QtMediaPlayer::giveBackend(const QUrl& url, QIODevice* device) {
  if (device) m_player.setSourceDevice(device, url);
  else m_player.setSource(url);
  // The file played before is let go only once the backend holds no more of it.
  if (m_clearFile && m_clearFile != device) m_clearFile->deleteLater();
  m_clearFile = nullptr;
}

void QtMediaPlayer::onSourceKeyed() {
  if (!m_element || !m_source || !m_source->isKeyed()) return;
  if (state() != MediaPlayerState::Buffering && state() != MediaPlayerState::Playing) {
    // The element was ready from its header: say so before the backend loads it.
    setState(MediaPlayerState::Ready);
  }
  // Set by switchDynamicStreamIndex, in seconds; -1 means there is no place to return to. The
  // handler is connected before giveBackend below, so that the status change it waits for is not
  // missed.
  if (m_resumeAt > 0) {
    const double at = m_resumeAt;
    // The handler has to disconnect itself, but its connection exists only once connect() has
    // returned. The shared pointer lets the lambda hold a place that is filled in afterwards.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this, at, once](QMediaPlayer::MediaStatus s) {
      if (s != QMediaPlayer::LoadedMedia && s != QMediaPlayer::BufferedMedia && s != QMediaPlayer::BufferingMedia) return;
      disconnect(*once);
      // Seconds to whole milliseconds, rounded: 12.3456 gives 12346, where the cast alone would
      // give 12345.
      m_player.setPosition(qint64(std::llround(at * 1000.0)));
    });
  }
  // Used up, so a later key does not jump back to the same place.
  m_resumeAt = -1;
  giveBackend(m_source->playUrl(), m_source->device());
  if (m_playWanted) m_player.play();
}

void QtMediaPlayer::onSourceDRMError(int errorID, const QString& text) {
  if (!m_element) return;
  emit drmError(errorID, text);
  // Every DRM error is passed on above, but only these output protection errors also end playback
  // as a media error. Other ids leave the state as it is.
  if (DRMAnswerTable::outputProtectionError(QStringLiteral("unknown")) == errorID ||
      errorID == DRMAnswerTable::NO_ANALOG_PLAYBACK_ALLOWED || errorID == DRMAnswerTable::NO_DIGITAL_PROTECTION_AVAILABLE) {
    m_errorReported = true;
    setState(MediaPlayerState::PlaybackError);
    emit mediaError(MediaError(errorID, MediaError::Unknown, text, QString()));
  }
}

void QtMediaPlayer::applySound() {
  if (!m_audio) return;
  m_audio->setVolume(float(volume()));
  m_audio->setMuted(muted());
}

void QtMediaPlayer::play() {
  if (!m_element) return;
  m_playWanted = true;
  // If the source is not prepared, the wish alone remains and onSourcePrepared acts on it. If it
  // is prepared but lacks its key, the licence is requested now and onSourceKeyed starts the
  // backend.
  if (waitingForSource()) {
    if (m_source->isPrepared()) {
      setState(MediaPlayerState::Buffering);
      m_source->requestLicense();
    }
    return;
  }
  m_player.play();
}

void QtMediaPlayer::pause() {
  if (!m_element) return;
  // Taking the wish back matters while a licence is under way: otherwise its arrival would start
  // playback after the pause.
  m_playWanted = false;
  if (waitingForSource()) {
    if (m_source->isPrepared()) setState(MediaPlayerState::Paused);
    return;
  }
  m_player.pause();
}

void QtMediaPlayer::stop() {
  if (!m_element) return;
  m_playWanted = false;
  // Like pause(), except that a prepared source goes back to Ready instead of Paused.
  if (waitingForSource()) {
    if (m_source->isPrepared()) setState(MediaPlayerState::Ready);
    return;
  }
  m_player.stop();
}

void QtMediaPlayer::seek(double seconds) {
  if (!canSeekTo(seconds)) return;
  m_player.setPosition(qint64(std::llround(seconds * 1000.0)));
}

double QtMediaPlayer::duration() const {
  const qint64 ms = m_player.duration();
  // A length that is not known, zero or less, is given as NaN, so callers must test with isnan.
  // 1500 ms gives 1.5.
  return ms > 0 ? ms / 1000.0 : std::numeric_limits<double>::quiet_NaN();
}

double QtMediaPlayer::currentTime() const { return m_player.position() / 1000.0; }

double QtMediaPlayer::bufferLength() const {
  const QMediaPlayer::MediaStatus s = m_player.mediaStatus();
  // In these statuses all the rest counts as buffered: at 45 s of 60 s the result is 15, and with
  // no known duration 0. Otherwise it is the backend's fill share of bufferTime(), so 0.25 of 4 s
  // gives 1 s.
  if (s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::LoadedMedia) {
    const double d = duration();
    return std::isnan(d) ? 0.0 : std::max(0.0, d - currentTime());
  }
  return m_player.bufferProgress() * bufferTime();
}

int QtMediaPlayer::currentDynamicStreamIndex() const {
  if (m_source && m_source->isDynamicStream()) return m_source->renditionIndex();
  // Without a manifest the video tracks stand in for the streams. Qt gives -1 when no track is
  // active, which is raised to 0; -1 from this method means the media is not dynamic.
  return isDynamicStream() ? std::max(0, m_player.activeVideoTrack()) : -1;
}

int QtMediaPlayer::maxAllowedDynamicStreamIndex() const {
  if (m_source && m_source->isDynamicStream()) return int(m_source->manifest()->renditions.size()) - 1;
  return isDynamicStream() ? std::max(0, int(m_player.videoTracks().size()) - 1) : -1;
}

void QtMediaPlayer::switchDynamicStreamIndex(int index) {
  if (!isDynamicStream() || index < 0 || index > maxAllowedDynamicStreamIndex()) return;
  if (m_source && m_source->isDynamicStream()) {
    // Another rendition: reopened at the current position.
    if (index == m_source->renditionIndex()) return;
    // The wish and the position are taken before stop(), which ends playback and sets the position
    // back to the start.
    m_playWanted = m_playWanted || isPlaying();
    m_resumeAt = currentTime();
    m_player.stop();
    m_source->switchRendition(index);
    return;
  }
  // With a single track the only index allowed is 0, and there is nothing to switch.
  if (m_player.videoTracks().size() > 1) m_player.setActiveVideoTrack(index);
}

void QtMediaPlayer::onFrame(const QVideoFrame& frame) {
  if (!m_element || !frame.isValid()) return;
  // One conversion per picture; the containers draw this image as it is.
  const QImage image = QtVideoFrames::toImage(frame);
  if (image.isNull()) return;
  // The new size is announced before the picture that has it. applyMedia resets the size, so the
  // first picture of each element reports its own.
  if (image.size() != mediaSize()) {
    setMediaSize(image.size());
    m_element->setMediaSize(image.size());
  }
  m_element->setCurrentFrame(image);
}

void QtMediaPlayer::updateTraits() {
  if (!m_element) return;
  const QMediaPlayer::MediaStatus s = m_player.mediaStatus();
  // Stalled and ended media still count as loaded, so the controls that depend on these traits do
  // not vanish in a pause for data or at the end.
  const bool loaded = s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferingMedia ||
                      s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::StalledMedia ||
                      s == QMediaPlayer::EndOfMedia;
  setTrait(MediaTrait::Play, loaded);
  setTrait(MediaTrait::Pause, loaded);
  setTrait(MediaTrait::Buffer, loaded);
  setTrait(MediaTrait::DisplayObject, loaded && m_player.hasVideo());
  setTrait(MediaTrait::Audio, loaded && m_player.hasAudio());
  setTrait(MediaTrait::Seek, loaded && m_player.isSeekable());
  // Media without a known duration gets no Temporal trait, even while it plays.
  setTrait(MediaTrait::Temporal, loaded && m_player.duration() > 0);
  // Either the resource says so, as it does after onSourcePrepared has read a manifest, or the
  // backend found several video tracks.
  const bool dynamic = m_element->resource().dynamicStream || m_player.videoTracks().size() > 1;
  setTrait(MediaTrait::DynamicStream, dynamic);
}

void QtMediaPlayer::updateState() {
  if (!m_element) {
    setState(MediaPlayerState::Uninitialized);
    return;
  }
  // An error goes through even while the source is waited for, so that PlaybackError is still
  // shown.
  if (waitingForSource() && !m_errorReported) return;  // the source's own states
  if (m_errorReported) {
    setState(MediaPlayerState::PlaybackError);
    return;
  }
  const QMediaPlayer::MediaStatus s = m_player.mediaStatus();
  switch (m_player.playbackState()) {
    case QMediaPlayer::PlayingState:
      // The backend says it is playing even when it lacks data; the media status tells the two
      // apart.
      setState(s == QMediaPlayer::BufferingMedia || s == QMediaPlayer::StalledMedia || s == QMediaPlayer::LoadingMedia
                   ? MediaPlayerState::Buffering
                   : MediaPlayerState::Playing);
      break;
    case QMediaPlayer::PausedState:
      setState(MediaPlayerState::Paused);
      break;
    case QMediaPlayer::StoppedState:
      // An element is set at this point, so NoMedia means its media has not arrived yet and counts
      // as Loading. Media that has ended falls to the last case, Ready.
      if (s == QMediaPlayer::InvalidMedia) setState(MediaPlayerState::PlaybackError);
      else if (s == QMediaPlayer::LoadingMedia || s == QMediaPlayer::NoMedia) setState(MediaPlayerState::Loading);
      else setState(MediaPlayerState::Ready);
      break;
  }
}

void QtMediaPlayer::onError(QMediaPlayer::Error error, const QString& text) {
  // GStreamer often reports one failure several times: the first counts.
  if (!m_element || m_errorReported || error == QMediaPlayer::NoError) return;
  // Set before the state changes, so that a further error arriving during the announcements is
  // dropped by the check above.
  m_errorReported = true;
  // Built before setState(), so that the address is read from the element that failed, whatever
  // the state change leads to.
  const MediaError e = QtMediaErrors::fromQt(error, text, m_element->resource().url);
  setState(MediaPlayerState::PlaybackError);
  emit mediaError(e);
}
