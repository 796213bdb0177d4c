/*
 * Fetches one address at a time through ServiceRequestEngine and reports either its bytes or a
 * failure text. Starting a load cancels the one before it, then screens the address before any
 * request is made. Two handlers can end a request, the completion handler and the download
 * progress handler, and they share handled_ so that the second stays silent.
 */
#include "services/UrlResourceLoader.h"

#include <QNetworkReply>
#include <QUrl>

#include "services/ServiceRequestEngine.h"

UrlResourceLoader::~UrlResourceLoader() { ServiceRequestEngine::cancel(reply_); }

void UrlResourceLoader::fail(const QString& text) {
  // Set before the callback, because the callback may call load() again, which clears the flag for
  // the new request.
  handled_ = true;
  if (onError_) onError_(text);
}

void UrlResourceLoader::load(const QString& address) {
  ServiceRequestEngine::cancel(reply_);
  address_ = address;
  handled_ = false;
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "file")) {
    fail(QStringLiteral("Exception: ") +
         (url.isValid() ? QStringLiteral("Unsupported address scheme") : url.errorString()));
    return;
  }
  // Alive until the outcome when shared; otherwise the owner keeps it.
  std::shared_ptr<UrlResourceLoader> keep = weak_from_this().lock();
  UrlResourceLoader* self = this;
  reply_ = ServiceRequestEngine::instance().get(url, 0, [keep, self](const ServiceRequestEngine::Outcome& o) {
    self->reply_ = nullptr;
    if (self->handled_) return;
    // Status 0 means no HTTP status was given, so it goes on to the checks below instead of
    // counting as a refusal.
    if (o.httpStatus != 0 && o.httpStatus != 200) {
      self->handled_ = true;
      if (self->onError_) self->onError_(QStringLiteral("Get URL:%1 ,RC=%2").arg(self->address_, QString::number(o.httpStatus)));
      return;
    }
    if (self->maxBytes_ > 0 && o.body.size() > self->maxBytes_)
      return self->fail(QStringLiteral("Get URL:%1:The content is too large").arg(self->address_));
    if (o.transportFailed) return self->fail(QStringLiteral("Get URL:%1:%2").arg(self->address_, o.failure.transportText()));
    if (o.body.isEmpty()) return self->fail(QStringLiteral("no response"));
    self->handled_ = true;
    if (self->onComplete_) self->onComplete_(o.body);
  });
  if (reply_ && maxBytes_ > 0) {
    const qint64 limit = maxBytes_;
    QNetworkReply* reply = reply_;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit, self](qint64 received, qint64) {
      // Ends an oversized download early: with a limit of 1000, 1000 bytes pass and 1001 abort.
      if (received <= limit) return;
      self->handled_ = true;
      reply->abort();
      if (self->onError_) self->onError_(QStringLiteral("Get URL:%1:The content is too large").arg(self->address_));
    });
  }
}
