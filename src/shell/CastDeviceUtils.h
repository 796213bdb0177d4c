#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

#include <functional>

#include "cast/CastDeviceVO.h"
#include "cast/CastMediaInfo.h"

class ICastDeviceHandler;
class IMultipleStateButton;
class Core_CastPlayerController;
class OnLoadMultipleOptionsAlertView;

// The manager of casting: the cast settings read at start-up from the
// embedded cast devices document, whether casting can be used at all, the
// device search and the viewer's choice, the one handler of the chosen device
// (the media commands act on it while it is connected), the registered cast
// button, the connected device's information alert and the remote player.
// The screen is kept awake from a choice until its handler is disposed.
class CastDeviceUtils {
 public:
  static constexpr const char* CONFIG_LOADED_TWICE =
      "Can not load service Config from XML file again once Config has been loaded before";
  static inline const QString STYLE_SAMSUNG_SMART_TV = QStringLiteral("samsungSmartTVType");
  static inline const QString STYLE_CHROME_CAST = QStringLiteral("chromeCastType");
  // A device line of the native part: name :: kind :: route id.
  static inline const QString DEVICE_LINE_SEPARATOR = QStringLiteral(" :: ");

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

  // The button that casting updates (a QObject; held while it lives). It is
  // set at once to "connected" or "disconnected". A handler keeps driving the
  // button that was registered when it was made.
  static void setCastButton(IMultipleStateButton* castButton);
  static IMultipleStateButton* castButton();

  // True when a device handler exists and says it is connected.
  static bool isConnected();

  // Opens the device picker with the devices known now and those the UPnP
  // search finds while it is open. Without a user name it says so instead.
  static void startSearchingDevicesWithUsername(const QString& username);
  // The open device picker (nullptr: none).
  static OnLoadMultipleOptionsAlertView* devicePicker();
  // A device line of the native part as a device (type -1 for an unknown kind).
  static CastDeviceVOPtr deviceFromLine(const QString& line);

  // With a chosen device and a handler: asks the handler to end the
  // connection, then forgets the device (the handler ends itself later).
  static void disconnectCurrentCastDevice();
  // With a chosen device and a handler: the handler gives up its connecting
  // or connection, then the device is forgotten.
  static void cancelCurrentConnection();

  // The chosen device (nullptr: none); it stays chosen after its handler ended.
  static CastDeviceVOPtr getSelectedDevice();
  // The chosen device's name; null when no device is chosen.
  static QString getSelectedCastDeviceName();
  // The chosen device's type number; -1 when none.
  static int getSelectedDeviceType();
  // The handler of the chosen device (nullptr: none); the device choice
  // makes it.
  static std::shared_ptr<ICastDeviceHandler> currentDeviceHandler();
  // The connected handler's platform token; null when there is no handler.
  static QString getConnectedDevicePlatformType();

  // While connected, the handler's media records and player state; null otherwise.
  static CastMediaInfoPtr getCurrentCastMediaInfo();
  static CastMediaInfoPtr getCurrentCastMediaMetadata();
  static QString getCurrentCastPlayerState();
  // While connected: seek (milliseconds; below 0 seeks to 0), pause, resume, stop.
  static void seekToPosition(double positionMs);
  static void pauseCurrentMedia();
  static void resumeCurrentMedia();
  static void stopCurrentMedia();
  // Hands a title to the connected device: its link, picture, title, product
  // code, definition, an extra text (no handler uses it), the start position
  // in milliseconds and whether it plays at once. False when no device is
  // connected, else the device's answer.
  static bool loadMedia(const QString& link, const QString& imageUrl, const QString& title,
                        const QString& vendorId, const QString& definition, const QString& extra = QString(),
                        double startTimeMs = 0, bool autoPlay = true);

  // The chosen device's name with "Disconnect" and "Close"; nothing without one.
  static void displayCastDeviceInfoPopup();
  // Opens the remote player of the connected device at the picker depth; a
  // call while it is open does nothing. Closing it removes it and gives the
  // focus back to the current screen.
  static void displayCastPlayerController();
  static Core_CastPlayerController* castPlayerController();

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

 private:
  // Called by a handler whose connection has ended.
  static void disposeCurrentHandler();
  static void chooseDevice(const CastDeviceVOPtr& device);
};
