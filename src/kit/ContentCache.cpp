/*
 * Loads images by address and hands them to the consumers waiting for them. A request not met from
 * the cache joins the waiters, then either goes out or queues for its host; when a reply finishes,
 * its place passes on, the image is stored and the waiters are told. The in-flight table, the
 * queue and the per-host counts describe the same loads and must change together.
 */
#include "kit/ContentCache.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "platform/ReplySizeLimit.h"

// Each image is stored at cost 1, so the cache's maximum cost is a number of entries, at least
// one.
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
    // Recorded even for an empty or cached address, so that an image the consumer asked for
    // earlier is no longer delivered to it.
    latest_.insert(consumer, url);
  }
  if (url.isEmpty()) return false;
  if (const QImage* image = entries_.object(url)) {
    if (deliver) deliver(*image);
    return true;
  }
  if (consumer && deliver) waiters_[url].append({consumer, std::move(deliver)});
  // Queued loads are in this table too, with a null reply, so a second request for the same
  // address just adds a waiter.
  if (!inFlight_.contains(url)) start(url);
  return false;
}

// The key for the per-host limit: scheme, host and port, with -1 when the address names no port.
// Resources and local files give an empty key and are not limited.
QString ContentCache::hostOf(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return QString();
  return scheme + QLatin1String("://") + url.host().toLower() + QLatin1Char(':') + QString::number(url.port(-1));
}

int ContentCache::runningLoads() const {
  int running = 0;
  for (QNetworkReply* reply : inFlight_) running += reply != nullptr;
  return running;
}

void ContentCache::start(const QString& url) {
  const QString host = hostOf(toUrl(url));
  if (!host.isEmpty() && runningPerHost_.value(host) >= MAX_LOADS_PER_HOST) {
    // Its time-out starts when its request goes out, not while it waits here.
    inFlight_.insert(url, nullptr);
    queued_.append(url);
    return;
  }
  send(url);
}

void ContentCache::send(const QString& url) {
  const QString host = hostOf(toUrl(url));
  if (!host.isEmpty()) ++runningPerHost_[host];
  QNetworkRequest request(toUrl(url));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(idleTimeoutMs_);
  QNetworkReply* reply = network_->get(request);
  ReplySizeLimit::watch(reply, maxImageBytes_);
  inFlight_.insert(url, reply);
  connect(reply, &QNetworkReply::finished, this, [this, url, reply] { onFinished(url, reply); });
}

void ContentCache::onFinished(const QString& url, QNetworkReply* reply) {
  reply->deleteLater();
  if (inFlight_.value(url) != reply) return;  // abandoned by clear()
  inFlight_.remove(url);
  // Its place goes to the oldest load of the same host waiting for one.
  const QString host = hostOf(toUrl(url));
  // A count that reaches zero is removed, so the table holds just hosts with running loads.
  if (!host.isEmpty() && --runningPerHost_[host] <= 0) runningPerHost_.remove(host);
  for (qsizetype i = 0; i < queued_.size(); ++i) {
    if (hostOf(toUrl(queued_[i])) != host) continue;
    // send() replaces the null entry in the in-flight table with the real reply and counts the
    // load again for its host.
    send(queued_.takeAt(i));
    break;
  }
  QImage image;
  if (reply->error() == QNetworkReply::NoError && !ReplySizeLimit::exceeded(reply)) {
    const QByteArray bytes = reply->readAll();
    image.loadFromData(bytes);
  }
  const bool ok = !image.isNull();
  // The cache takes ownership of the copy and may drop an older entry to make room.
  if (ok) entries_.insert(url, new QImage(image), 1);
  // Taken out before the calls, so a delivery that asks for this address again adds to a new list
  // and not to the one being walked.
  const QList<Waiter> waiting = waiters_.take(url);
  for (const Waiter& w : waiting) {
    // Only a consumer that still exists and still wants this address is told.
    if (!w.consumer || latest_.value(w.consumer.data()) != url) continue;
    w.deliver(image);
  }
  emit loadFinished(url, ok);
}

// The tables are emptied before the replies are aborted, because abort() emits finished at once;
// the disconnect keeps that from reaching onFinished(). Waiters are dropped without a call, and
// loadFinished is not emitted for these loads.
void ContentCache::clear() {
  const auto replies = inFlight_;
  inFlight_.clear();
  queued_.clear();
  runningPerHost_.clear();
  for (QNetworkReply* reply : replies) {
    if (!reply) continue;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
  waiters_.clear();
  entries_.clear();
}
