#include "platform/NetworkMonitor.h"

#include <QNetworkInformation>

#include "services/ServiceRequestEngine.h"

NetworkMonitor::NetworkMonitor(const QUrl& address, QObject* parent) : QObject(parent), address_(address) {}

NetworkMonitor::~NetworkMonitor() { ServiceRequestEngine::cancel(probe_); }

void NetworkMonitor::start() {
  ServiceRequestEngine::cancel(probe_);
  QPointer<NetworkMonitor> self(this);
  probe_ = ServiceRequestEngine::instance().get(address_, kProbeTimeoutMs, [self](const ServiceRequestEngine::Outcome& o) {
    if (!self) return;
    self->probe_ = nullptr;
    // Any HTTP answer below 500 means the address can be reached.
    self->available_ = !o.transportFailed && o.httpStatus > 0 && o.httpStatus < 500;
    emit self->statusChanged();
  });
}

bool NetworkMonitor::hasPlatformBackend() {
  static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
  return loaded && QNetworkInformation::instance();
}

NetworkMonitor* NetworkMonitor::networkChanges() {
  static NetworkMonitor* source = [] {
    auto* s = new NetworkMonitor(QUrl(), QCoreApplication::instance());
    if (hasPlatformBackend())
      QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, s,
                       [s] { emit s->networkChanged(); });
    return s;
  }();
  return source;
}

void NetworkMonitor::reportNetworkChange() { emit networkChanges()->networkChanged(); }
