#pragma once

#include <QVariant>

#include "downloads/DownloadEvent.h"

// A transfer or file error of a handler, or a refused command of the queue;
// `error` is a text.
class DownloadHandlerErrorEvent : public DownloadEvent<QVariant> {
 public:
  static constexpr const char* ERROR_EVENT = "downloadHandlerErrorEvent";

  using DownloadEvent::DownloadEvent;
  QVariant error() const { return payload(); }
  DownloadHandlerErrorEvent clone() const { return *this; }
};
