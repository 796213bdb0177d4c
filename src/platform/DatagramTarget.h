#pragma once

#include <QHostAddress>
#include <QString>

#include <optional>

class QUdpSocket;

// Where a search of the local network goes: a multicast group in use,
// 127.0.0.1 and a port in the tests and the local shop's runs.
struct DatagramTarget {
  QHostAddress address;
  quint16 port = 0;

  // "host:port" with a port above 0; nothing for any other text.
  static std::optional<DatagramTarget> parse(const QString& text);
  // Binds the socket that sends to this target and reads its answers: on
  // loopback for a loopback target (nothing leaves the machine), else on any
  // IPv4 address.
  bool bind(QUdpSocket* socket) const;
};
