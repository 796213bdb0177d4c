#include "platform/NetworkMonitor.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "framework/Scheduler.h"

NetworkMonitor::NetworkMonitor(const QUrl& address, QObject* parent) : QObject(parent), address_(address) {}

NetworkMonitor::~NetworkMonitor() { cancelProbe(); }

void NetworkMonitor::cancelProbe() {
  if (!probe_) return;
  QNetworkReply* reply = probe_;
  probe_ = nullptr;
  reply->disconnect(this);
  if (reply->isRunning()) reply->abort();
  reply->deleteLater();
}

void NetworkMonitor::start() {
  cancelProbe();
  if (!network_) {
    network_ = new QNetworkAccessManager(this);
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  }
  QNetworkRequest request(address_);
  request.setTransferTimeout(kProbeTimeoutMs);
  QNetworkReply* reply = network_->get(request);
  probe_ = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply] {
    if (probe_ != reply) return;
    probe_ = nullptr;
    // Any HTTP answer below 500 means the address can be reached; no answer
    // at all (no status) means it cannot.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = status.isValid() ? status.toInt() : 0;
    reply->deleteLater();
    available_ = code > 0 && code < 500;
    emit statusChanged();
  });
}

bool NetworkMonitor::hasPlatformBackend() {
  static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
  return loaded && QNetworkInformation::instance();
}

NetworkMonitor* NetworkMonitor::networkChanges() {
  static NetworkMonitor* source = [] {
    auto* s = new NetworkMonitor(QUrl(), QCoreApplication::instance());
    // Loading the platform's backend (its plugins, GIO and D-Bus) takes as
    // long as a screen: it waits until the start has shown its first screen.
    Scheduler::instance().after(kPlatformBackendDelayMs, [s] { s->attachPlatformBackend(); }, s);
    return s;
  }();
  return source;
}

void NetworkMonitor::attachPlatformBackend() {
  if (attached_) return;
  attached_ = true;
  if (hasPlatformBackend())
    QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                     [this] { emit networkChanged(); });
}

void NetworkMonitor::reportNetworkChange() { emit networkChanges()->networkChanged(); }
