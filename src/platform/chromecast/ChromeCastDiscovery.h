#pragma once

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

#include "platform/DatagramTarget.h"
#include "platform/chromecast/MdnsMessage.h"

class QTimer;
class QUdpSocket;

// The desktop part's live list of the Chromecast receivers around: a
// multicast DNS browse for the receivers' service type, asked again every
// requery interval, each receiver kept until its records' time to live runs
// out or it says goodbye (a time to live of 0).
//
// The query target is a setting of the desktop part: the mDNS group
// 224.0.0.251:5353 for a real network; "RYV_MDNS_TARGET" (host:port) in the
// environment or setQueryTarget() points it elsewhere, as the tests and the
// demo do with a receiver on 127.0.0.1.
//
// With an application id set, a receiver is listed only once it has said
// that it can run that application (one short connection per receiver, at
// most MAX_PROBES at a time; a receiver that does not answer is not listed).
//
// A receiver is addressed at the sender of its answer, never at an address
// the answer names, so an answer cannot point the sender at another host;
// the port is its SRV record's.
class ChromeCastDiscovery : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* SERVICE_NAME = "_googlecast._tcp.local";
  static constexpr const char* MULTICAST_GROUP = "224.0.0.251";
  static constexpr quint16 MDNS_PORT = 5353;
  static constexpr const char* DEVICE_TYPE_TEXT = "ChromeCastType";
  // The most receivers kept; answers about further ones are ignored.
  static constexpr int MAX_RECEIVERS = 32;
  // The most receivers asked about the application at one time.
  static constexpr int MAX_PROBES = 4;
  // The longest time to live honoured, in seconds.
  static constexpr quint32 MAX_TTL_SECONDS = 3600;

  using Target = DatagramTarget;
  struct Receiver {
    QString instance;  // the service instance's name
    QString name;      // as the viewer sees it
    QString routeId;
    QHostAddress address;
    quint16 port = 0;
    QDeadlineTimer expiry;
    enum class Availability { Unknown, Asking, Available, Unavailable } availability = Availability::Unknown;
  };

  explicit ChromeCastDiscovery(QObject* parent = nullptr);
  ~ChromeCastDiscovery() override;

  // Starts browsing (again); false when no query could be sent.
  bool start();
  // The receiver application the list is for (empty: every receiver).
  void setApplication(const QString& applicationId);
  void stop();
  bool isBrowsing() const { return m_socket != nullptr; }

  // The device lines of the receivers known now.
  QStringList deviceLines() const;
  std::optional<Receiver> receiver(const QString& routeId) const;

  // Takes one answer datagram from a sender (what the socket reads).
  void takeAnswer(const QByteArray& datagram, const QHostAddress& sender);

  static void setQueryTarget(const std::optional<Target>& target);
  static Target queryTarget();
  static void setRequeryInterval(int milliseconds);

  // The receivers of one decoded answer; the route id is the receiver's
  // "id" text (letters, digits, '-', '_' and '.' only) or, without one, the
  // instance's name made safe the same way.
  static QList<Receiver> receiversOf(const QList<MdnsMessage::Record>& records, const QHostAddress& sender);
  static QString safeRouteId(const QString& text);

 signals:
  void receiversChanged();

 private:
  void sendQuery();
  void readAnswers();
  void dropExpired();
  void probeWaiting();
  bool listed(const Receiver& receiver) const;

  QUdpSocket* m_socket = nullptr;
  QTimer* m_requery = nullptr;
  QMap<QString, Receiver> m_receivers;  // by route id
  QString m_applicationId;
  int m_probes = 0;
};
