/*
 * Carries a type and a text from the bridge's signal to ChromeCastHandler::onCastEvent, which
 * picks its branch by comparing the type with these constants.
 */
#pragma once

#include <QString>

// A Chromecast session event of the native part; data may be null.
class ChromeCastDeviceEvent {
 public:
  inline static const QString CONNECTED = QStringLiteral("ChromeCastConnected");
  inline static const QString TERMINATED = QStringLiteral("ChromeCastTerminated");
  inline static const QString INFO_UPDATED = QStringLiteral("ChromeCastInfoUpdated");
  inline static const QString LOAD_MEDIA_COMPLETE = QStringLiteral("ChromeCastLoadMediaComplete");

  ChromeCastDeviceEvent(const QString& type, const QString& data) : m_type(type), m_data(data) {}
  QString type() const { return m_type; }
  QString data() const { return m_data; }
  // Copying is cheap, since QString shares its data until one side is modified.
  ChromeCastDeviceEvent clone() const { return *this; }

 private:
  QString m_type;
  QString m_data;
};
