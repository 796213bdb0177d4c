#pragma once

#include <QString>

#include "cast/CastMediaInfo.h"

class AndroidANEController;
class IMultipleStateButton;

// The handler of the one cast device that the viewer chose: the cast manager
// makes it, keeps it as its current handler and passes every media command to
// it. Times are milliseconds.
class ICastDeviceHandler {
 public:
  virtual ~ICastDeviceHandler() = default;

  // The connection to the device is open.
  virtual bool isConnected() const = 0;
  // The device's player state, a CastPlayerState text, or null.
  virtual QString playerState() = 0;
  // The platform token of the device kind, searched for in a title's
  // supported platforms.
  virtual QString platformType() const = 0;
  // Starts and stops listening to the native bridge's events.
  virtual void attachCastEvent(AndroidANEController* dispatcher) = 0;
  virtual void dettachCastEvent(AndroidANEController* dispatcher) = 0;
  // The button that the handler sets to "isConnecting", "connected" and
  // "disconnected"; a QObject, held only while it lives.
  virtual void setCastButton(IMultipleStateButton* castButton) = 0;
  // Starts the application on the device and opens the connection.
  virtual void launchCastApplication() = 0;
  // Ends the connection.
  virtual void terminateCastApplication() = 0;
  // Plays this media on the device; true when the device took it. The extra
  // text is ignored by every handler.
  virtual bool loadMedia(const QString& videoLink, const QString& imageLink, const QString& title,
                         const QString& vendorId, const QString& definition, const QString& extra = QString(),
                         double startTimeMs = 0, bool autoPlay = true) = 0;
  // State, position and duration of what plays.
  virtual CastMediaInfoPtr getCurrentMediaInfo() = 0;
  // Title, image, vendor id and definition of what plays.
  virtual CastMediaInfoPtr getCurrentMediaMetadata() = 0;
  virtual void resumeCurrentMedia() = 0;
  virtual void pauseCurrentMedia() = 0;
  virtual void stopCurrentMedia() = 0;
  virtual void seekToPosition(double positionMs) = 0;
  // Gives up the connecting or the connection at the viewer's request.
  virtual void cancelCurrentConnection() = 0;
};
