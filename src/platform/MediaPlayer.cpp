/*
 * Holds the player's values and turns changes into signals. A setter returns early when nothing
 * changes; otherwise it stores the value, calls the backend's apply hook where there is one and,
 * except in setMedia, emits. Hooks and slots therefore already read the new value. Backends report
 * state, traits and picture size through the protected setters.
 */
#include "platform/MediaPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/MediaElement.h"

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {
  qRegisterMetaType<MediaError>();
  qRegisterMetaType<MediaTrait>();
  qRegisterMetaType<MediaPlayerState>();
  qRegisterMetaType<DRMState>();
}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::setMedia(MediaElement* element) {
  if (m_media == element) return;
  // Without this, unloading or destroying the previous element would still reach this player and
  // could clear the new media.
  if (m_media) disconnect(m_media, nullptr, this, nullptr);
  m_media = element;
  // An unloaded or destroyed element is no longer the media.
  if (element) {
    connect(element, &MediaElement::unloaded, this, [this, element] {
      if (m_media == element) setMedia(nullptr);
    });
    // The QPointer m_media is already null when destroyed() arrives, so setMedia(nullptr) would
    // return early; the backend is told directly instead.
    connect(element, &QObject::destroyed, this, [this] { applyMedia(nullptr); });
  }
  applyMedia(element);
}

bool MediaPlayer::canSeekTo(double seconds) const {
  if (!canSeek() || std::isnan(seconds) || seconds < 0) return false;
  const double d = duration();
  // An unknown duration sets no upper limit; with 60 seconds known, 60 is accepted and 60.5 is
  // not.
  return std::isnan(d) || seconds <= d;
}

void MediaPlayer::setVolume(double volume) {
  volume = std::clamp(volume, 0.0, 1.0);
  // qFuzzyCompare is relative and hardly tolerates any difference from 0; adding 1 to both sides
  // makes tiny differences near silence count as equal.
  if (qFuzzyCompare(1.0 + volume, 1.0 + m_volume)) return;
  m_volume = volume;
  applySound();
  emit volumeChanged(volume);
}

void MediaPlayer::setMuted(bool muted) {
  if (m_muted == muted) return;
  m_muted = muted;
  applySound();
  emit mutedChanged(muted);
}

void MediaPlayer::setBufferTime(double seconds) {
  seconds = std::max(0.0, seconds);
  if (qFuzzyCompare(1.0 + seconds, 1.0 + m_bufferTime)) return;
  m_bufferTime = seconds;
  emit bufferTimeChanged(seconds);
}

void MediaPlayer::setAutoDynamicStreamSwitch(bool on) {
  if (m_autoSwitch == on) return;
  m_autoSwitch = on;
  applyAutoSwitch();
  emit dynamicStreamSwitchChanged(on);
}

void MediaPlayer::setState(MediaPlayerState state) {
  if (m_state == state) return;
  m_state = state;
  emit stateChanged(state);
}

void MediaPlayer::setTrait(MediaTrait trait, bool on) {
  if (m_traits.contains(trait) == on) return;
  if (on) m_traits.insert(trait);
  else m_traits.remove(trait);
  emit traitChanged(trait, on);
}

void MediaPlayer::clearTraits() {
  // setTrait() removes from m_traits, so the loop walks a copy.
  const QSet<MediaTrait> had = m_traits;
  for (MediaTrait t : had) setTrait(t, false);
}

void MediaPlayer::setMediaSize(const QSize& size) {
  if (m_mediaSize == size) return;
  m_mediaSize = size;
  emit mediaSizeChanged(size);
}
