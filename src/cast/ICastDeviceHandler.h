#pragma once

#include <QString>
#include <QVariant>

// One connected cast device as the cast manager drives it: the Chromecast
// handler and the Samsung Smart TV handler each implement it. The cast
// manager (CastDeviceUtils) keeps the current one and forwards its media
// commands to it.
class ICastDeviceHandler {
 public:
  virtual ~ICastDeviceHandler() = default;

  // True while the device's cast session stands.
  virtual bool isConnected() const = 0;
  // The chosen device's name and its type number (the cast settings'
  // DEVICE_TYPE_SAMSUNG_SMART_TV or DEVICE_TYPE_CHROME_CAST).
  virtual QString deviceName() const = 0;
  virtual int deviceType() const = 0;
  // The platform token titles list in their supported platforms
  // ("google-chromecast", "samsung-smart-tv").
  virtual QString getPlatformType() const = 0;
  // The device stops what it plays; the connection stays.
  virtual void stopCurrentMedia() = 0;
  // Keeps the link, picture, title, product code and definition as the
  // current media and sends them to the device with the start position
  // (milliseconds) and the autoplay flag; true when the device took them.
  virtual bool loadMedia(const QString& link, const QString& imageUrl, const QString& title,
                         const QString& vendorId, const QString& definition, const QVariant& customData,
                         double startTimeMs, bool autoPlay) = 0;
  // Shows the remote player of this device, unless it shows already.
  virtual void displayPlayerController() = 0;
};
