#pragma once

#include <QObject>
#include <QTcpServer>

// A loopback shop that speaks the backend's API and serves the shop's pages.
class LocalShop : public QObject {
  Q_OBJECT
 public:
  explicit LocalShop(QObject* parent = nullptr);
  // Listens on 127.0.0.1; port 0 picks a free one.
  bool listen(quint16 port = 0);
  quint16 port() const;
  QString baseUrl() const;

 private:
  void onNewConnection();
  void handle(class QTcpSocket* socket);

  QTcpServer server_;
};
