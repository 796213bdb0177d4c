/*
 * Parses a numeric address with a port, and binds the socket that sends there.
 */
#include "platform/DatagramTarget.h"

#include <QUdpSocket>

std::optional<DatagramTarget> DatagramTarget::parse(const QString& text) {
  const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
  if (colon <= 0) return std::nullopt;
  bool ok = false;
  const quint16 port = text.mid(colon + 1).toUShort(&ok);
  const QHostAddress address(text.left(colon));
  if (!ok || port == 0 || address.isNull()) return std::nullopt;
  return DatagramTarget{address, port};
}

bool DatagramTarget::bind(QUdpSocket* socket) const {
  // Port 0 lets the system pick a free one.
  return socket->bind(address.isLoopback() ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::AnyIPv4),
                      0);
}
