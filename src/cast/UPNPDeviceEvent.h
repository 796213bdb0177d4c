#pragma once

#include <QString>
#include <QVariant>

// A UPnP device found by the native part's search; upnpData holds the device
// line ("name :: type :: route id"), or nothing.
class UPNPDeviceEvent {
 public:
  inline static const QString DISCOVER_UPNP_DEVICE = QStringLiteral("DiscoverUPNPDevice");

  UPNPDeviceEvent(const QString& type, const QVariant& upnpData) : m_type(type), m_upnpData(upnpData) {}
  QString type() const { return m_type; }
  QVariant upnpData() const { return m_upnpData; }
  UPNPDeviceEvent clone() const { return *this; }

 private:
  QString m_type;
  QVariant m_upnpData;
};
