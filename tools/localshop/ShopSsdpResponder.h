#pragma once

#include <QObject>
#include <QString>
#include <QUdpSocket>

// Lets the shop's TV be found: answers every SSDP M-SEARCH it receives on
// 127.0.0.1 (for its service type, or "ssdp:all") with the TV's LOCATION
// under the shop's address. Loopback only; it never joins a multicast group.
class ShopSsdpResponder : public QObject {
  Q_OBJECT
 public:
  explicit ShopSsdpResponder(QObject* parent = nullptr);

  // Listens on 127.0.0.1 (port 0 picks a free one).
  bool listen(quint16 port, const QString& serviceType, const QString& shopBaseUrl);
  quint16 port() const { return socket_.localPort(); }
  int answered() const { return answered_; }

 private:
  void readSearches();

  QUdpSocket socket_;
  QString serviceType_;
  QString location_;
  int answered_ = 0;
};
