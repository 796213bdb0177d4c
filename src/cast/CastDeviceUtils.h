#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

#include <functional>

#include "cast/CastDeviceVO.h"

class ICastDeviceHandler;

// The manager of casting: the cast settings read at start-up from the
// embedded cast devices document, whether casting can be used at all, and
// the media commands, which act on the current device handler. The device
// search and the choice that make a handler are not built yet: until then the
// selected device and its handler are set from outside.
class CastDeviceUtils {
 public:
  static constexpr const char* CONFIG_LOADED_TWICE =
      "Can not load service Config from XML file again once Config has been loaded before";

  // Public settings (defaults until the document replaces them).
  static int DEVICE_TYPE_SAMSUNG_SMART_TV;
  static int DEVICE_TYPE_CHROME_CAST;
  static int DEVICE_TYPE_UNKNOWN;
  static bool shouldIgnoreChromeCastRestriction;

  // Reads the cast devices document (root "devices", one child per setting,
  // named after it; nothing without a document). Raises std::logic_error
  // with CONFIG_LOADED_TWICE when an earlier load enabled casting; a load that
  // enabled nothing may be repeated. The children are taken in name order; a
  // child that names no setting ends the copying there, the ones before it
  // keep their effect. A document that is not well formed raises ConfigError
  // and changes nothing. Enabling Chromecast with its application id and
  // namespace starts the native part's Chromecast watch, unless the native
  // part is missing.
  static void loadCastDeviceConfig(const std::optional<QByteArray>& xml);
  // Every setting back to its default and no load done (tests, fuzz targets).
  static void resetForTests();

  // True once a loaded document enabled Chromecast or the Samsung Smart TV.
  static bool canConnectToCastDevice();

  // True when a device handler exists and says it is connected. No handler
  // exists before the device choice of casting makes one.
  static bool isConnected();

  // With a chosen device and a handler: asks the handler to end the
  // connection, then forgets the device (the handler ends itself later).
  static void disconnectCurrentCastDevice();

  // The chosen device (nullptr: none).
  static void setSelectedDevice(CastDeviceVOPtr device);
  static CastDeviceVOPtr getSelectedDevice();

  // The handler of the chosen device (nullptr: none); the commands below act on it.
  static void setCurrentDeviceHandler(std::shared_ptr<ICastDeviceHandler> handler);
  static std::shared_ptr<ICastDeviceHandler> currentDeviceHandler();

  // The chosen device's name; null when no device is chosen.
  static QString getSelectedCastDeviceName();
  // The chosen device's type number; -1 when none.
  static int getSelectedDeviceType();
  // When connected, the device stops its current media; the connection stays.
  static void stopCurrentMedia();
  // The connected handler's platform token; null when there is no handler.
  static QString getConnectedDevicePlatformType();
  // Hands a title to the connected device: its link, picture, title, product
  // code, definition, an extra text (no handler uses it), the start position
  // in milliseconds and whether it plays at once. False when no device is
  // connected, else the device's answer.
  static bool loadMedia(const QString& link, const QString& imageUrl, const QString& title,
                        const QString& vendorId, const QString& definition, const QString& extra = QString(),
                        double startTimeMs = 0, bool autoPlay = true);
  // Shows the remote player of the connected device. The remote player is
  // not built yet: this runs the display set here, by default nothing.
  static void displayCastPlayerController();
  static void setCastPlayerControllerDisplay(std::function<void()> display);

  // The private settings, read by casting and by tests.
  static int deviceSearchWaitingTime();
  static bool samsungSmartTVEnabled();
  static bool chromeCastEnabled();
  static QString samsungSmartTVFilterType();
  static QString appNameSamsungSmartTV();
  static QString appIdSamsungSmartTV();
  static QString appIdChromeCast();
  static QString appNamespaceChromeCast();
  static bool debugDeviceEnabled();
  static int debugDeviceType();
  static QString debugDeviceName();
  static QString debugDeviceAppId();
  static QString debugDeviceRouteId();
  static int castPlayerUpdateDelay();
};
