/*
 * Aborts a network reply once its announced or received size passes a bound, and records this in a
 * dynamic property on the reply itself, where exceeded finds it.
 */
#include "platform/ReplySizeLimit.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

namespace {

constexpr char kExceeded[] = "ryvReplyTooLarge";

void stop(QNetworkReply* reply) {
  if (reply->property(kExceeded).toBool()) return;
  // Marked before abort(), which emits finished at once; a finished handler that asks exceeded
  // must already find the mark.
  reply->setProperty(kExceeded, true);
  reply->abort();
}

}  // namespace

void ReplySizeLimit::watch(QNetworkReply* reply, qint64 maxBytes) {
  if (!reply || maxBytes <= 0) return;
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maxBytes) stop(reply);
  });
  // Catches bodies that announce no length. Exactly maxBytes still passes.
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
    if (received > maxBytes) stop(reply);
  });
}

bool ReplySizeLimit::exceeded(const QNetworkReply* reply) {
  return reply && reply->property(kExceeded).toBool();
}
