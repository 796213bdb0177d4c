#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// A loader that keeps loaded images by their source address, exactly as given,
// for at most a fixed number of entries (the least recently used gives way).
// Renderers ask for an address on behalf of themselves (the consumer): a
// cached image is delivered at once, any other is loaded once however many
// consumers wait for it. A consumer that asks for another address, or is
// destroyed, before its image arrives never receives the late image. A failed
// load is not kept; its waiting consumers receive a null image. At most
// MAX_LOADS_PER_HOST loads of one host run at once, the others wait their
// turn here; a running load that receives nothing for the idle time-out
// fails and frees its place, so that a stalled server holds no image back
// for longer than that.
class ContentCache : public QObject {
  Q_OBJECT
 public:
  using Delivery = std::function<void(const QImage&)>;
  // The backend client's idle time-out for requests that set none of their own.
  static constexpr int DEFAULT_IDLE_TIMEOUT_MS = 60000;
  // The connections the network layer opens to one host.
  static constexpr int MAX_LOADS_PER_HOST = 6;

  // The largest image file read; a larger one is a failed load.
  static constexpr qint64 kDefaultMaxImageBytes = 32 * 1024 * 1024;

  explicit ContentCache(int maxCacheEntries, QObject* parent = nullptr);
  ~ContentCache() override;

  void setMaxImageBytes(qint64 bytes) { maxImageBytes_ = bytes; }
  qint64 maxImageBytes() const { return maxImageBytes_; }

  int maxCacheEntries() const { return entries_.maxCost(); }
  int size() const { return entries_.size(); }
  bool contains(const QString& url) const { return entries_.contains(url); }
  // Loads still waiting for their answer (running or waiting their turn).
  int pendingLoads() const { return inFlight_.size(); }
  // Loads whose request has gone out.
  int runningLoads() const;
  // For loads started from now on.
  int idleTimeoutMs() const { return idleTimeoutMs_; }
  void setIdleTimeoutMs(int ms) { idleTimeoutMs_ = ms > 0 ? ms : DEFAULT_IDLE_TIMEOUT_MS; }

  // Asks for the image at url for consumer (may be null: nobody is told).
  // Returns true when the image was delivered at once from the cache. An
  // empty url only forgets what the consumer waited for.
  bool load(const QString& url, QObject* consumer, Delivery deliver);
  // Loads url into the cache without a consumer.
  void preload(const QString& url) { load(url, nullptr, {}); }
  // Removes every entry and every load still waiting.
  void clear();

 signals:
  // An image arrived and was kept (or failed: ok false).
  void loadFinished(const QString& url, bool ok);

 private:
  struct Waiter {
    QPointer<QObject> consumer;
    Delivery deliver;
  };
  void start(const QString& url);
  void send(const QString& url);
  static QString hostOf(const QUrl& url);
  void onFinished(const QString& url, QNetworkReply* reply);
  static QUrl toUrl(const QString& url);

  QNetworkAccessManager* network_;
  QCache<QString, QImage> entries_;
  QHash<QString, QNetworkReply*> inFlight_;  // null while the load waits its turn
  QList<QString> queued_;                     // loads waiting for a place, oldest first
  QHash<QString, int> runningPerHost_;
  QHash<QString, QList<Waiter>> waiters_;
  QHash<QObject*, QString> latest_;  // the address each consumer asked for last
  qint64 maxImageBytes_ = kDefaultMaxImageBytes;
  int idleTimeoutMs_ = DEFAULT_IDLE_TIMEOUT_MS;
};
