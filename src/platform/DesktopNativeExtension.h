#pragma once

#include <QByteArray>
#include <QString>

#include "platform/NativeExtensionContext.h"

class ChromeCastPart;
class SsdpClient;

// This machine's implementation of the native part "tv.tessivo.ane": the
// device calls answered from the operating system; the UPnP search through an
// SSDP client (each found device reported as the status "UPNPDeviceEvent",
// "DiscoverUPNPDevice --- " + its device line); the Chromecast calls through
// the Chromecast module's part (ChromeCastPart), loaded on the first search
// (until then the list is empty and the commands answer null). The unique id is a keyed
// hash of the machine's id under a random key kept in this installation's
// storage folder, so it stays the same across runs, differs between
// installations and never shows the machine's own id.
class DesktopNativeExtension : public NativeExtensionContext {
  Q_OBJECT

 public:
  static constexpr const char* EXTENSION_ID = "tv.tessivo.ane";
  static constexpr const char* GET_OS_VERSION = "getAndroidOS";
  static constexpr const char* GET_DEVICE_NAME = "getAndroidDeviceName";
  static constexpr const char* GET_UNIQUE_ID = "getAndroidUniqueId";
  static constexpr const char* SEARCH_UPNP = "searchUpnpDevices";
  static constexpr const char* STOP_UPNP = "stopSearchingForUPNPDevices";
  static constexpr const char* GET_UPNP_LIST = "getUpnpDeviceList";
  static constexpr const char* SEARCH_CHROME_CAST = "searchForChromeCast";
  static constexpr const char* GET_CHROME_CAST_LIST = "getChromeCastDeviceList";
  static constexpr const char* EXECUTE_CHROME_CAST = "executeChromeCastFunction";

  DesktopNativeExtension();
  ~DesktopNativeExtension() override;

  QVariant call(const QString& functionName, const QVariantList& arguments = {}) override;

  // The parts of the unique id, open for tests: the machine's id (the host
  // name when the system gives none) and the key file of this installation.
  static QByteArray machineId();
  static QString installationKeyPath();
  // The id for a machine id under a key: 32 lower-case hexadecimal digits.
  static QString uniqueIdFor(const QByteArray& machineId, const QByteArray& key);

 private:
  static QString osVersion();
  static QString deviceName();
  static QString uniqueId();
  static QByteArray installationKey();

  // The part, made on first use; nullptr when the module cannot be loaded.
  ChromeCastPart* chromeCast();

  SsdpClient* m_ssdp = nullptr;
  ChromeCastPart* m_chromeCast = nullptr;
};
