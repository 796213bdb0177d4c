#include "ShopSsdpResponder.h"

#include <QNetworkDatagram>

ShopSsdpResponder::ShopSsdpResponder(QObject* parent) : QObject(parent) {
  connect(&socket_, &QUdpSocket::readyRead, this, &ShopSsdpResponder::readSearches);
}

bool ShopSsdpResponder::listen(quint16 port, const QString& serviceType, const QString& shopBaseUrl) {
  serviceType_ = serviceType;
  location_ = shopBaseUrl + QStringLiteral("/ws/apps/");
  return socket_.bind(QHostAddress::LocalHost, port);
}

void ShopSsdpResponder::readSearches() {
  while (socket_.hasPendingDatagrams()) {
    const QNetworkDatagram search = socket_.receiveDatagram(8192);
    const QByteArray text = search.data();
    if (!text.startsWith("M-SEARCH * HTTP/1.1")) continue;
    QByteArray wanted;
    for (const QByteArray& line : text.split('\n'))
      if (line.trimmed().toUpper().startsWith("ST:")) wanted = line.trimmed().mid(3).trimmed();
    if (wanted != "ssdp:all" && wanted != serviceType_.toUtf8()) continue;
    const QByteArray answer = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=1800\r\nEXT:\r\nLOCATION: " +
                              location_.toUtf8() + "\r\nSERVER: localshop UPnP/1.0\r\nST: " + serviceType_.toUtf8() +
                              "\r\nUSN: uuid:localshop-tv::" + serviceType_.toUtf8() + "\r\n\r\n";
    socket_.writeDatagram(answer, search.senderAddress(), search.senderPort());
    ++answered_;
  }
}
