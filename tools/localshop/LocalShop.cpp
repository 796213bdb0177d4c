#include "LocalShop.h"

#include <QHostAddress>
#include <QTcpSocket>

LocalShop::LocalShop(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, &LocalShop::onNewConnection);
}

bool LocalShop::listen(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }

quint16 LocalShop::port() const { return server_.serverPort(); }

QString LocalShop::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void LocalShop::onNewConnection() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { handle(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void LocalShop::handle(QTcpSocket* socket) {
  const QByteArray request = socket->readAll();
  if (!request.contains("\r\n\r\n")) return;
  const QByteArray body = "<html><body><h1>Local shop</h1></body></html>";
  socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\n\r\n" + body);
  socket->disconnectFromHost();
}
