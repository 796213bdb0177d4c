#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

#include "cast/ChromeCastDeviceEvent.h"
#include "cast/SamsungSmartTVDeviceEvent.h"
#include "cast/UPNPDeviceEvent.h"

class NativeExtensionContext;

// The one bridge to the application's native part "tv.tessivo.ane". Made on
// first use of instance(); when the native part is missing the making raises
// NativeExtensionError with NATIVE_PART_MISSING and no instance is kept, so
// the next use tries again.
//
// The native part's status notifications (a code and a level) are heard
// queued, so they come in the order the part sent them and never inside the
// call that caused them. The level is the event type, optionally followed by
// " --- " and a data text; the code picks the signal.
class AndroidANEController : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* EXTENSION_ID = "tv.tessivo.ane";
  static constexpr const char* NATIVE_PART_MISSING =
      "Extension context is not supported on this platform or connection to the native part can not be "
      "initialized";
  // Joins the type and the data of a notification's level.
  inline static const QString LEVEL_SEPARATOR = QStringLiteral(" --- ");
  // The type and the data of a level (the data is the second piece, when
  // there is one); whether it has data.
  static bool splitLevel(const QString& level, QString* type, QString* data);

  static AndroidANEController* instance();

  // The device calls; each is null when the native part answers anything but
  // a text.
  QString getAndroidOSVersion();
  QString getAndroidDeviceName();
  QString getAndroidDeviceUniqueId();

  // UPnP: starts a search for devices offering the service type (each found
  // device comes as upnpDeviceEvent "DiscoverUPNPDevice"); anything but a
  // Boolean true reads as false. The stop sends no argument.
  bool searchForUpnpDevices(const QString& deviceFilterType = QString());
  void stopSearchingForUpnpDevices(const QString& deviceFilterType = QString());
  QVariantList getUpnpDeviceList();

  // Chromecast: the native part's own watch of the devices of one receiver
  // application; the device lines it knows now; and one command, sent as
  // exactly two arguments, the action code and the list of the further
  // arguments. The command's answer is passed back unconverted.
  bool searchForChromeCast(const QString& chromeCastId, const QString& chromeCastNamespace);
  QVariantList getChromeCastDeviceList();
  QVariant executeChromeCastFunction(int action, const QVariantList& arguments = {});

 signals:
  void chromeCastDeviceEvent(const ChromeCastDeviceEvent& event);
  void samsungSmartTVDeviceEvent(const SamsungSmartTVDeviceEvent& event);
  void upnpDeviceEvent(const UPNPDeviceEvent& event);

 private:
  explicit AndroidANEController(std::unique_ptr<NativeExtensionContext> context);
  ~AndroidANEController() override;
  QString callForText(const char* functionName);
  bool callForFlag(const char* functionName, const QVariantList& arguments);
  QVariantList callForList(const char* functionName);
  void redispatch(const QString& code, const QString& level);

  std::unique_ptr<NativeExtensionContext> m_context;
};
