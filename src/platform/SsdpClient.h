#pragma once

#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

#include "platform/DatagramTarget.h"

class QUdpSocket;

// The desktop part's UPnP search: one SSDP M-SEARCH for a service type sent
// to the search target, and every answer read from the responders. A
// responder is reported once per search, as a device line
// "name :: SamsungSmartTVType :: http://address:port".
//
// The search target is a setting of the desktop part: the SSDP multicast
// group on a real network; the configuration's search address
// (setConfiguredTarget, the demo set's points at the local shop on 127.0.0.1),
// "RYV_SSDP_TARGET" (host:port) in the environment over it, or
// setSearchTarget() over both point it elsewhere, as the tests and ./run do.
class SsdpClient : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* MULTICAST_GROUP = "239.255.255.250";
  static constexpr quint16 SSDP_PORT = 1900;
  static constexpr const char* DEVICE_TYPE_TEXT = "SamsungSmartTVType";

  using Target = DatagramTarget;
  // The found device of one answer.
  struct Responder {
    QString name;
    QString routeId;
  };

  explicit SsdpClient(QObject* parent = nullptr);
  ~SsdpClient() override;

  // Sends one search for the service type (every device when empty) and
  // listens for answers until stop() or the next search. False when nothing
  // could be sent.
  bool search(const QString& serviceType);
  void stop();

  static void setSearchTarget(const std::optional<Target>& target);
  static void setConfiguredTarget(const std::optional<Target>& target);
  // "host:port" with a host address and a port above 0; nothing for anything else.
  static Target searchTarget();

  // The request of a search: an M-SEARCH naming the target and the type.
  static QByteArray searchRequest(const Target& target, const QString& serviceType);
  // Decodes one answer datagram from a sender: an HTTP 200 whose LOCATION is
  // an http address and whose ST is the searched type (any when none was
  // given). The route id is built from the sender's own address and the
  // LOCATION's port only, so an answer cannot point the TV handler at
  // another host; the name is the sender's address.
  static std::optional<Responder> decodeAnswer(const QByteArray& datagram, const QHostAddress& sender,
                                               const QString& serviceType);
  // The device line of a responder; the name loses " :: ", " --- " and
  // control characters, which would break the line or the level it travels in.
  static QString deviceLine(const Responder& responder);

 signals:
  void deviceFound(const QString& deviceLine);

 private:
  void readAnswers();

  QUdpSocket* m_socket = nullptr;
  QString m_serviceType;
  QSet<QString> m_reported;
};
