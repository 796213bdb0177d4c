#pragma once

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QVideoSink>

#include "platform/MediaPlayer.h"

class ProtectedMediaSource;

// The media layer's player over QMediaPlayer (the GStreamer backend):
// decoded pictures come through a QVideoSink, each converted to an image
// once and handed to the element, whose containers draw it. Sound goes to
// an audio output only when the system has one and RYV_MEDIA_AUDIO is not
// "0" (headless runs attach none); volume and mute stay the layer's values.
//
// Files, http(s) links and stream manifests go through a ProtectedMediaSource
// first: a protected file is ready (and has the DRM trait) once its header is
// read, and a play waits, buffering, until its licence is held; then the
// decrypting device goes to QMediaPlayer::setSourceDevice (an unprotected
// local file goes there too, as an open file: see playClear). A manifest's
// renditions are its dynamic streams (index = rendition, lowest bit rate
// first); a switch reopens the other rendition at the current position.
// The source's DRM errors come as drmError (an output-protection refusal
// then also as mediaError with the same id), playback wanted without any
// authentication as drmStateChanged(AuthenticationError).
class QtMediaPlayer : public MediaPlayer {
  Q_OBJECT
 public:
  explicit QtMediaPlayer(QObject* parent = nullptr);
  ~QtMediaPlayer() override;

  void play() override;
  void pause() override;
  void stop() override;
  void seek(double seconds) override;
  double duration() const override;
  double currentTime() const override;
  double bufferLength() const override;
  int currentDynamicStreamIndex() const override;
  int maxAllowedDynamicStreamIndex() const override;
  void switchDynamicStreamIndex(int index) override;

  bool hasAudioOutput() const { return m_audio != nullptr; }

 protected:
  void applyMedia(MediaElement* element) override;
  void applySound() override;

 private:
  void onFrame(const QVideoFrame& frame);
  void updateState();
  void updateTraits();
  void onError(QMediaPlayer::Error error, const QString& text);
  void onSourcePrepared();
  void onSourceKeyed();
  void onSourceDRMError(int errorID, const QString& text);
  bool waitingForSource() const;
  void playClear(const QUrl& url);
  void giveBackend(const QUrl& url, QIODevice* device);

  QMediaPlayer m_player;
  QVideoSink m_sink;
  QAudioOutput* m_audio = nullptr;
  QPointer<MediaElement> m_element;
  bool m_errorReported = false;
  QPointer<ProtectedMediaSource> m_source;
  quint64 m_sourceGeneration = 0;  // grows with every element given
  QPointer<QIODevice> m_clearFile;  // an unprotected local file being played
  bool m_playWanted = false;
  double m_resumeAt = -1;
};
