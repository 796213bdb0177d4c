#pragma once

#include <QMetaType>
#include <QString>

// The event of the stream re-request: an idle period of a stream begins or
// ends (heard by the control bar itself), the stream must be requested
// again, or output protection refuses the content. A copy keeps the type
// and the flag.
class StreamDetectionEvent {
 public:
  static inline const QString STREAM_DETECTION_START = QStringLiteral("streamDetectionStart");
  static inline const QString STREAM_DETECTION_END = QStringLiteral("streamDetectionEnd");
  static inline const QString STREAM_REQUEST_REQUIRED = QStringLiteral("streamRequestRequired");
  static inline const QString STREAM_DOWNGRADE_REQUIRED = QStringLiteral("streamDowngradeRequired");

  StreamDetectionEvent() = default;
  explicit StreamDetectionEvent(QString type, bool streamRequestRequired = false)
      : m_type(std::move(type)), m_streamRequestRequired(streamRequestRequired) {}

  const QString& type() const { return m_type; }
  bool streamRequestRequired() const { return m_streamRequestRequired; }
  bool bubbles() const { return false; }

 private:
  QString m_type;
  bool m_streamRequestRequired = false;
};

Q_DECLARE_METATYPE(StreamDetectionEvent)
