#pragma once

#include <QString>

#include <stdexcept>

// A failure of the DRM service with its error id (3300 to 3361), the name of
// the kind of failure and a message. Thrown where an operation fails at once;
// the asynchronous answers carry only the id and the text.
class DRMError : public std::runtime_error {
 public:
  DRMError(int id, const QString& message, const QString& kind = QStringLiteral("DRMError"))
      : std::runtime_error(message.toStdString()), id_(id), kind_(kind), message_(message) {}

  int errorID() const { return id_; }
  // The kind's class name, e.g. "DRMContentDataError".
  QString className() const { return kind_; }
  QString message() const { return message_; }
  // The text form: "Error #" id ": " message.
  QString toString() const { return QStringLiteral("Error #%1: %2").arg(id_).arg(message_); }

 private:
  int id_;
  QString kind_;
  QString message_;
};
