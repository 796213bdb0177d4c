#pragma once

#include <QMetaObject>
#include <QPointer>

#include "player/FadingComponent.h"
#include "player/StreamDetectionEvent.h"
#include "player/VideoControlEvent.h"
#include "platform/MediaTrait.h"

class ImageButton;
#include "platform/MediaPlayer.h"
class QLabel;
class ScrubBar;
class VectorIcon;

// The strip of playback controls that follows one media player. Its skin
// supplies the controls as parts: _play, _pause (image buttons), _seek (a
// scrub bar, seconds) and _videoDefinition (the definition badge), all
// required; _stop, _muteOn, _muteOff, _fullscreen, _normalscreen (image
// buttons), _volume (a scrub bar, 0 to 100), _position and _duration (text
// labels), optional. It turns presses into calls on the player, shows its
// state, times and sound, and measures how long a dynamic stream stayed
// idle: play after a pause (or any stop) longer than the re-request delay
// pauses again and asks its owner for a new stream (streamDetection with
// STREAM_REQUEST_REQUIRED), returning to the position once the new stream
// plays (seekToPreviousStreamValue). The idle time is Scheduler::now() at
// the two presses. Its default skin is Skin_VideoPlayerControlBar_Default.
class VideoPlayerControlBar_Core : public FadingComponent {
  Q_OBJECT
 public:
  explicit VideoPlayerControlBar_Core(QWidget* parent = nullptr);
  ~VideoPlayerControlBar_Core() override;

  // null is ignored; another player replaces the one followed.
  void setPlayer(MediaPlayer* player);
  MediaPlayer* player() const { return m_player; }
  void setStreamDetectionRequired(bool on) { m_streamDetectionRequired = on; }
  bool streamDetectionRequired() const { return m_streamDetectionRequired; }
  void setStreamReRequestDelay(double ms) { m_streamReRequestDelay = ms; }
  double streamReRequestDelay() const { return m_streamReRequestDelay; }
  void setFullscreen(bool on);
  bool fullscreenMode() const { return m_fullscreenMode; }
  void registerStreamDetectionEvent();
  void unRegisterStreamDetectionEvent();
  bool isStreamDetectionRegistered() const { return m_detectionRegistered; }
  void setVideoDefinitionInfo(const QString& definition);

  void play();
  void pause();
  void stop();
  void setPreviousStreamValue();
  void seekToPreviousStreamValue();
  void dispose();

  // The idle start (Scheduler time; -1 while none is noted) and the
  // remembered stream position (_previouseStreamValue; -1 while unset).
  qint64 streamIdleStartTime() const { return m_idleStart; }
  double previouseStreamValue() const { return _previouseStreamValue; }
  double tempSeekValue() const { return m_tempSeekValue; }
  bool isWaitingForSeekBack() const { return bool(m_seekBackConnection); }

  ImageButton* playButton() const;
  ImageButton* pauseButton() const;
  ScrubBar* seekBar() const;
  ScrubBar* volumeBar() const;
  VectorIcon* definitionBadge() const;

 signals:
  void load();
  void fullscreen();
  void seekEvent(const VideoControlEvent& event);
  void streamDetection(const StreamDetectionEvent& event);

 protected:
  QString defaultSkinClass() const override { return QStringLiteral("Skin_VideoPlayerControlBar_Default"); }
  void partAdded(const QString& name, QObject* instance) override;
  void partRemoved(const QString& name, QObject* instance) override;
  void initializationComplete() override;
  virtual void onCurrentTimeChange(double seconds);
  virtual void onSeek();
  void updateControls();
  void showPart(const QString& name, bool on);
  void applyVolume();

  double m_tempSeekValue = 0;

 private:
  void listenTo(MediaPlayer* player);
  void stopListening();
  void onTraitChange(MediaTrait trait, bool gained);
  void onDurationChange(double seconds);
  void onMutedChange(bool muted);
  void toggleMute(bool mute);
  void onStreamDetection(const StreamDetectionEvent& event);

  QPointer<MediaPlayer> m_player;
  QList<QMetaObject::Connection> m_playerConnections;
  QMetaObject::Connection m_detectionConnection;
  QMetaObject::Connection m_seekBackConnection;
  bool m_fullscreenMode = false;
  bool m_streamDetectionRequired = false;
  bool m_detectionRegistered = false;
  double m_streamReRequestDelay = 3000;
  qint64 m_idleStart = -1;
  double _previouseStreamValue = -1;
};
