#pragma once

#include <QtGlobal>

class QNetworkReply;

// A bound on the body of one network reply. Past it (by the announced
// Content-Length or by what has arrived) the reply is aborted and marked,
// so that its finished handler can tell an oversized reply from any other
// failure and store nothing of it.
class ReplySizeLimit {
 public:
  ReplySizeLimit() = delete;

  // Watches the reply; a bound of 0 or less leaves it unbounded.
  static void watch(QNetworkReply* reply, qint64 maxBytes);
  // Whether the reply was aborted for its size.
  static bool exceeded(const QNetworkReply* reply);
};
