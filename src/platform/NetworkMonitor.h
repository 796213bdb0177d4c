#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// A reachability monitor for one address: start() checks once whether the
// address answers over HTTP (a GET of its own, redirects not followed, at most
// kProbeTimeoutMs idle) and reports the result through statusChanged.
// networkChanges() announces every change of the device's network, from
// QNetworkInformation where the platform has a backend for it; that backend
// is loaded kPlatformBackendDelayMs after the first call (on the Scheduler),
// out of the way of the first screen, whose start checks the address itself.
class NetworkMonitor : public QObject {
  Q_OBJECT
 public:
  static constexpr int kProbeTimeoutMs = 10000;
  static constexpr int kPlatformBackendDelayMs = 1500;

  explicit NetworkMonitor(const QUrl& address, QObject* parent = nullptr);
  ~NetworkMonitor() override;

  void start();
  bool available() const { return available_; }
  QUrl address() const { return address_; }

  // The source of network-change notifications (one per process).
  static NetworkMonitor* networkChanges();
  // Announces a network change as the platform would (also used where the
  // platform has no backend, and by tests).
  static void reportNetworkChange();
  // Whether QNetworkInformation has a backend on this machine.
  static bool hasPlatformBackend();

 signals:
  void statusChanged();
  void networkChanged();

 private:
  void cancelProbe();
  // Hears the platform backend's changes (once; networkChanges() only).
  void attachPlatformBackend();

  QUrl address_;
  QNetworkAccessManager* network_ = nullptr;
  bool available_ = false;
  bool attached_ = false;
  QPointer<QNetworkReply> probe_;
};
