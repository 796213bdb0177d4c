#pragma once

#include <QString>

// The answer of one connectivity check: type "internetStatus" with isAvailable.
class NetworkEvent {
 public:
  static constexpr const char* INTERNET_STATUS = "internetStatus";

  NetworkEvent(const QString& type, bool isAvailable) : type_(type), isAvailable_(isAvailable) {}

  QString type() const { return type_; }
  bool isAvailable() const { return isAvailable_; }
  NetworkEvent clone() const { return *this; }

 private:
  QString type_;
  bool isAvailable_ = false;
};
