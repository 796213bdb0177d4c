#pragma once

#include <QString>

// A Samsung Smart TV event of the native part; data may be null.
class SamsungSmartTVDeviceEvent {
 public:
  inline static const QString CONNECTED = QStringLiteral("SamsungSmartTVConnected");
  inline static const QString TERMINATED = QStringLiteral("SamsungSmartTVTerminated");

  SamsungSmartTVDeviceEvent(const QString& type, const QString& data) : m_type(type), m_data(data) {}
  QString type() const { return m_type; }
  QString data() const { return m_data; }
  SamsungSmartTVDeviceEvent clone() const { return *this; }

 private:
  QString m_type;
  QString m_data;
};
