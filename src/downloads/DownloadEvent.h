#pragma once

#include <QString>

// The common form of the download events: a type text and one payload; no
// event bubbles or can be cancelled, and a clone keeps type and payload.
template <typename Payload>
class DownloadEvent {
 public:
  explicit DownloadEvent(const QString& type, Payload payload = Payload()) : type_(type), payload_(payload) {}

  QString type() const { return type_; }
  bool bubbles() const { return false; }
  bool cancelable() const { return false; }

 protected:
  const Payload& payload() const { return payload_; }

 private:
  QString type_;
  Payload payload_;
};
