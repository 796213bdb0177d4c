#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>

#include "platform/DRMState.h"
#include "platform/MediaError.h"
#include "platform/MediaPlayerState.h"
#include "platform/MediaTrait.h"

#include "platform/MediaElement.h"

// A media player: plays one media element at a time and reports its state,
// its traits, its times, its sound and its errors. Times are seconds; a
// duration not known yet is NaN. The module (MediaModule) makes the real
// player over QMediaPlayer; this base holds the layer's own values (volume,
// muted, buffer time, automatic play and stream switching), which the
// backend applies where it can.
//
// Qt counterparts and what Qt lacks:
//  - play/pause/stop/seek: QMediaPlayer's; canSeekTo: seekable and within
//    the duration.
//  - volume, muted: applied to the audio output when the player has one;
//    without one (headless runs) they are kept and reported all the same.
//  - bufferTime: Qt has no buffer target; it is kept for the owner's policy
//    and bufferLength() is the buffered time ahead of the position as far as
//    Qt's bufferProgress tells it (the whole duration once fully loaded).
//  - dynamic streams: the stream index is the active video track, the
//    highest allowed index the last track; automatic switching is left to
//    the backend's adaptive demuxer (Qt has no switch of its own).
//  - end of media: complete(); errors: mediaError() (see MediaError).
class MediaPlayer : public QObject {
  Q_OBJECT
 public:
  explicit MediaPlayer(QObject* parent = nullptr);
  ~MediaPlayer() override;

  // The element played; nullptr clears it (stops and forgets the media).
  MediaElement* media() const { return m_media; }
  void setMedia(MediaElement* element);

  MediaPlayerState state() const { return m_state; }
  bool isPlaying() const { return m_state == MediaPlayerState::Playing || m_state == MediaPlayerState::Buffering; }
  bool isPaused() const { return m_state == MediaPlayerState::Paused; }
  bool hasTrait(MediaTrait trait) const { return m_traits.contains(trait); }
  bool canPlay() const { return hasTrait(MediaTrait::Play); }
  bool canPause() const { return hasTrait(MediaTrait::Pause); }
  bool canSeek() const { return hasTrait(MediaTrait::Seek); }
  bool temporal() const { return hasTrait(MediaTrait::Temporal); }
  bool canSeekTo(double seconds) const;

  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;
  virtual void seek(double seconds) = 0;

  virtual double duration() const = 0;
  virtual double currentTime() const = 0;
  virtual double bufferLength() const = 0;
  QSize mediaSize() const { return m_mediaSize; }

  double volume() const { return m_volume; }
  void setVolume(double volume);
  bool muted() const { return m_muted; }
  void setMuted(bool muted);
  double bufferTime() const { return m_bufferTime; }
  void setBufferTime(double seconds);
  bool autoPlay() const { return m_autoPlay; }
  void setAutoPlay(bool on) { m_autoPlay = on; }

  bool isDynamicStream() const { return hasTrait(MediaTrait::DynamicStream); }
  bool autoDynamicStreamSwitch() const { return m_autoSwitch; }
  void setAutoDynamicStreamSwitch(bool on);
  virtual int currentDynamicStreamIndex() const = 0;
  virtual int maxAllowedDynamicStreamIndex() const = 0;
  virtual void switchDynamicStreamIndex(int index) = 0;

 signals:
  void stateChanged(MediaPlayerState state);
  void traitChanged(MediaTrait trait, bool gained);
  void durationChanged(double seconds);
  void currentTimeChanged(double seconds);
  void mutedChanged(bool muted);
  void volumeChanged(double volume);
  void bufferTimeChanged(double seconds);
  void mediaSizeChanged(const QSize& size);
  void dynamicStreamSwitchChanged(bool automatic);
  void complete();
  void mediaError(const MediaError& error);
  // Protected media: a DRM error with the DRM service's id, and the DRM
  // state (AuthenticationError with the id when playback was wanted without
  // any authentication).
  void drmError(int errorID, const QString& text);
  void drmStateChanged(DRMState state, int mediaErrorID);

 protected:
  // The backend's side of setMedia (element may be nullptr).
  virtual void applyMedia(MediaElement* element) = 0;
  virtual void applySound() = 0;
  virtual void applyAutoSwitch() {}

  void setState(MediaPlayerState state);
  void setTrait(MediaTrait trait, bool on);
  void clearTraits();
  void setMediaSize(const QSize& size);

 private:
  QPointer<MediaElement> m_media;
  MediaPlayerState m_state = MediaPlayerState::Uninitialized;
  QSet<MediaTrait> m_traits;
  QSize m_mediaSize;
  double m_volume = 1.0;
  bool m_muted = false;
  double m_bufferTime = 0;
  bool m_autoPlay = true;
  bool m_autoSwitch = true;
};
