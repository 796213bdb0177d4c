#pragma once

#include <QMetaObject>

#include "cast/CastDeviceHandler.h"

class ChromeCastDeviceEvent;

// Drives a Chromecast through the native bridge: launches the receiver
// application on the device's route, loads media with its DRM custom data,
// sends the playback commands, follows the receiver's state, position and
// duration, and ends the session. Listens to the bridge's Chromecast events
// while attached.
class ChromeCastHandler : public CastDeviceHandler {
 public:
  // Removed once from a title and an image link that the receiver reports.
  inline static const QString METADATA_MARK = QStringLiteral(" --- ");
  // Splits a Chromecast information line (state, position, duration).
  inline static const QString INFO_SEPARATOR = QStringLiteral(" :: ");

  ChromeCastHandler(CastDeviceVOPtr device, IMultipleStateButton* castButton, const QString& receiverAppId,
                    const QString& messageNamespace, EndFunction onTerminateComplete);
  ~ChromeCastHandler() override;

  bool isConnected() const override;
  QString platformType() const override;
  void attachCastEvent(AndroidANEController* dispatcher) override;
  void dettachCastEvent(AndroidANEController* dispatcher) override;
  void launchCastApplication() override;
  void terminateCastApplication() override;
  void cancelCurrentConnection() override;
  bool loadMedia(const QString& videoLink, const QString& imageLink, const QString& title,
                 const QString& vendorId, const QString& definition, const QString& extra = QString(),
                 double startTimeMs = 0, bool autoPlay = true) override;
  CastMediaInfoPtr getCurrentMediaInfo() override;
  CastMediaInfoPtr getCurrentMediaMetadata() override;
  void resumeCurrentMedia() override;
  void pauseCurrentMedia() override;
  void stopCurrentMedia() override;
  void seekToPosition(double positionMs) override;

  // The receiver's DRM data for a title: Base64 (standard, padded) of
  // domain "/" user "/" vendor id "/" "sd480"; null without a user name or a
  // vendor id.
  static QString drmCustomData(const QString& vendorId);
  // The receiver's player state as casting sees it.
  static QString castPlayerStateOf(const QString& receiverState);
  // An information line's receiver state, position and duration; false when
  // it has fewer than three pieces.
  static bool infoOf(const QString& line, QString* state, double* position, double* duration);

 private:
  void onCastEvent(const ChromeCastDeviceEvent& event);
  // The command on the bridge; null when the bridge cannot be opened.
  QVariant execute(int action, const QVariantList& arguments = {});

  QMetaObject::Connection m_eventConnection;
};
