#pragma once

#include <QMetaType>
#include <QString>

// The control bar's report that it has made the player seek. No payload; a
// copy keeps the type.
class VideoControlEvent {
 public:
  static inline const QString ON_SEEK_EVENT = QStringLiteral("onSeekEvent");

  VideoControlEvent() = default;
  explicit VideoControlEvent(QString type) : m_type(std::move(type)) {}
  const QString& type() const { return m_type; }
  bool bubbles() const { return false; }

 private:
  QString m_type = ON_SEEK_EVENT;
};

Q_DECLARE_METATYPE(VideoControlEvent)
