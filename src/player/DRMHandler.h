#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/DRMContentData.h"
#include "platform/DRMState.h"
#include "platform/MediaPlayerState.h"
#include "platform/MediaTrait.h"
#include "player/DRMHandlerEvent.h"

class DRMManager;
class MediaElement;
class MediaPlayer;

// For each element its player component loads: finds the content's DRM data
// (a stream manifest's, or the ".metadata" file beside the link),
// authenticates the viewer with the DRM service and tells the component when
// playback may start (drmAuthenticationSuccessEvent). Retries failed
// authentications, reports DRM errors in words, asks for a lower stream when
// output protection refuses the content, and carries the buffer watch of
// dynamic streams.
class DRMHandler : public QObject {
  Q_OBJECT
 public:
  static constexpr int MAX_RETRY_NUMBER = 2;

  explicit DRMHandler(QObject* owner = nullptr);
  ~DRMHandler() override;

  void setIsDebugMode(bool on) { _isDebugMode = on; }
  // None and the same player again are ignored.
  void setPlayer(MediaPlayer* player);
  MediaPlayer* player() const { return _player; }
  void setUsernamePassword(const QString& username, const QString& password);
  void clearDRMManagerListeners();
  void dispose();

  int retryCountForTests() const { return retryCount; }
  bool isDisposed() const { return _drmManager == nullptr; }

 signals:
  void drmAuthenticationSuccessEvent(const DRMHandlerEvent& event);
  // The content cannot be shown with the device's output protection (flag true).
  void streamDowngradeRequired(bool flag);

 protected:
  virtual void onMediaPlayerStateChangeEvent(MediaPlayerState state);
  virtual void initDRMContentDataAndStartAuthentication(const QByteArray& bytes);
  void startAuthenticationProcess();
  void onAuthenticationComplete();
  void onAuthenticationError(int errorID);
  void onDRMErrorEvent(int errorID);
  void onDRMStateChangeEvent(DRMState state, int mediaErrorID);
  void startPlayingContent(bool flag);
  void resetUpdateTimeMemory();
  void registerTimeChangeDetectBufferEvent();
  void unregisterTimeChangeDetectBufferEvent();
  void onTimeChangeDetectBuffer(double time);

  // The content data from bytes, with the metadata texts for a failure.
  // Returns false when it failed (the viewer has been told).
  bool makeContentDataGuarded(const QByteArray& bytes);
  void onHasDRMChange(bool hasDRM);
  void loadMetadataFile(MediaElement* element);
  void retryStep();
  void showDRMError(int errorID, bool stateChange);
  static bool isOutputProtectionError(int errorID);

  QPointer<QObject> _parent;
  bool _isDebugMode = false;
  QPointer<MediaPlayer> _player;
  QString _username;
  QString _password;
  DRMContentData _drmContentData;
  bool _hasDRM = false;
  bool _metadataFound = true;
  QPointer<MediaElement> currentMedia;
  bool _hasValidLicense = false;
  int retryCount = 1;
  double _lastUpdateTime = 0;
  DRMManager* _drmManager = nullptr;

  QList<QMetaObject::Connection> playerConnections_;
  QList<QMetaObject::Connection> authConnections_;
  QList<QMetaObject::Connection> licenseConnections_;
  QMetaObject::Connection timeConnection_;
};
