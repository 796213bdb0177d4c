#include "kit/ContentCache.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "platform/ReplySizeLimit.h"

ContentCache::ContentCache(int maxCacheEntries, QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)), entries_(qMax(1, maxCacheEntries)) {}

ContentCache::~ContentCache() { clear(); }

QUrl ContentCache::toUrl(const QString& url) {
  if (url.startsWith(QLatin1String(":/"))) return QUrl(QStringLiteral("qrc") + url);
  if (url.startsWith(QLatin1Char('/'))) return QUrl::fromLocalFile(url);
  return QUrl(url);
}

bool ContentCache::load(const QString& url, QObject* consumer, Delivery deliver) {
  if (consumer) {
    if (!latest_.contains(consumer))
      connect(consumer, &QObject::destroyed, this, [this](QObject* gone) { latest_.remove(gone); });
    latest_.insert(consumer, url);
  }
  if (url.isEmpty()) return false;
  if (const QImage* image = entries_.object(url)) {
    if (deliver) deliver(*image);
    return true;
  }
  if (consumer && deliver) waiters_[url].append({consumer, std::move(deliver)});
  if (!inFlight_.contains(url)) start(url);
  return false;
}

void ContentCache::start(const QString& url) {
  QNetworkRequest request(toUrl(url));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = network_->get(request);
  ReplySizeLimit::watch(reply, maxImageBytes_);
  inFlight_.insert(url, reply);
  connect(reply, &QNetworkReply::finished, this, [this, url, reply] { onFinished(url, reply); });
}

void ContentCache::onFinished(const QString& url, QNetworkReply* reply) {
  reply->deleteLater();
  if (inFlight_.value(url) != reply) return;  // abandoned by clear()
  inFlight_.remove(url);
  QImage image;
  if (reply->error() == QNetworkReply::NoError && !ReplySizeLimit::exceeded(reply)) {
    const QByteArray bytes = reply->readAll();
    image.loadFromData(bytes);
  }
  const bool ok = !image.isNull();
  if (ok) entries_.insert(url, new QImage(image), 1);
  const QList<Waiter> waiting = waiters_.take(url);
  for (const Waiter& w : waiting) {
    // Only a consumer that still exists and still wants this address is told.
    if (!w.consumer || latest_.value(w.consumer.data()) != url) continue;
    w.deliver(image);
  }
  emit loadFinished(url, ok);
}

void ContentCache::clear() {
  const auto replies = inFlight_;
  inFlight_.clear();
  for (QNetworkReply* reply : replies) {
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
  waiters_.clear();
  entries_.clear();
}
