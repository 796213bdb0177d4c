#pragma once

#include <QString>
#include <stdexcept>

// The error raised by the settings and document loaders: a malformed or
// incomplete embedded document, a second settings load, or a copy into
// static values that cannot be done. what() is the message, UTF-8.
class ConfigError : public std::runtime_error {
 public:
  explicit ConfigError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString message() const { return QString::fromUtf8(what()); }
};
