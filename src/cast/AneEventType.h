#pragma once

#include <QString>

// The codes of the native part's status notifications: each names the event
// class that the bridge dispatches.
class AneEventType {
 public:
  inline static const QString CHROME_CAST_EVENT_TYPE = QStringLiteral("ChromeCastDeviceEvent");
  inline static const QString SAMSUNG_SMART_TV_EVENT_TYPE = QStringLiteral("SamsungSmartTVDeviceEvent");
  inline static const QString UPNP_DEVICE_EVENT_TYPE = QStringLiteral("UPNPDeviceEvent");
};
