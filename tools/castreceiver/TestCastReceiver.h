#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QUdpSocket>

#include "ReceiverCertificate.h"
#include "platform/chromecast/CastFrameReader.h"

class QSslSocket;
class ReceiverTlsServer;

// A Chromecast receiver on 127.0.0.1 for tests and the demo: TLS with a
// certificate made at start, the connection, heartbeat, receiver and media
// namespaces, one receiver application at a time (launched by one of its
// known ids, which it tells when asked for their availability), and a media
// player whose state follows the load, play, pause, seek and stop it receives (the position runs on with the clock while it
// plays). It answers the multicast DNS browse for the receivers' service on
// loopback only; it never joins a multicast group.
//
// Scriptable faults: refuse every launch, drop every connection (the
// application stops with it), fall silent (read and answer nothing, not
// even heartbeats), and any bytes or message sent to the connected senders.
class TestCastReceiver : public QObject {
  Q_OBJECT
 public:
  struct Options {
    QString name = QStringLiteral("Den");
    QString id = QStringLiteral("den-0001");
    QStringList applications = {QStringLiteral("DEMO0001")};
    // The namespaces the application says it speaks (beside media).
    QStringList namespaces = {QStringLiteral("urn:x-cast:demo")};
    double durationSeconds = 600;
  };

  explicit TestCastReceiver(QObject* parent = nullptr);
  explicit TestCastReceiver(const Options& options, QObject* parent = nullptr);
  ~TestCastReceiver() override;

  // The TLS service on 127.0.0.1 (port 0 picks a free one).
  bool listen(quint16 port = 0);
  // The discovery answers on 127.0.0.1 (port 0 picks a free one).
  bool listenDiscovery(quint16 port = 0);
  quint16 port() const;
  quint16 discoveryPort() const { return m_discovery.localPort(); }

  void setRefuseLaunch(bool refuse) { m_refuseLaunch = refuse; }
  void setSilent(bool silent) { m_silent = silent; }
  void dropConnections();
  void sendRaw(const QByteArray& bytes);
  // A message from the running application (or the device when none runs)
  // to every sender.
  void sendMessage(const QString& nameSpace, const QJsonObject& payload);

  // The commands received, in order: "GET_APP_AVAILABILITY",
  // "LAUNCH DEMO0001", "LOAD", "PLAY",
  // "PAUSE", "SEEK 42.5", "STOP", "STOP_APPLICATION", "CLOSE".
  QStringList commands() const { return m_commands; }
  QJsonObject lastLoad() const { return m_lastLoad; }
  QString playerState() const { return m_playerState; }
  double positionSeconds() const;
  bool applicationRunning() const { return !m_application.isEmpty(); }
  int connectionCount() const { return m_connections.size(); }
  int pingsAnswered() const { return m_pingsAnswered; }
  int discoveryQueries() const { return m_queries; }

  static constexpr const char* SESSION_ID = "session-1";
  static constexpr const char* TRANSPORT_ID = "transport-1";

 signals:
  void commandReceived(const QString& command);

 private:
  struct Connection {
    CastFrameReader reader;
    QString senderId;
  };

  void accept(QSslSocket* socket);
  void read(QSslSocket* socket);
  void handle(QSslSocket* socket, const QString& source, const QString& destination, const QString& nameSpace,
              const QJsonObject& payload);
  void send(QSslSocket* socket, const QString& source, const QString& destination, const QString& nameSpace,
            const QJsonObject& payload);
  void sendToAll(const QString& source, const QString& nameSpace, const QJsonObject& payload);
  QJsonObject receiverStatus(int requestId) const;
  QJsonObject mediaStatus(int requestId) const;
  void record(const QString& command);
  void answerQueries();

  Options m_options;
  ReceiverCertificate m_certificate;
  ReceiverTlsServer* m_server = nullptr;
  QUdpSocket m_discovery;
  QHash<QSslSocket*, Connection> m_connections;

  bool m_refuseLaunch = false;
  bool m_silent = false;
  QString m_application;
  QJsonObject m_lastLoad;
  QJsonObject m_media;
  int m_mediaSessionId = 0;
  QString m_playerState = QStringLiteral("IDLE");
  double m_position = 0;
  QElapsedTimer m_playingSince;
  QStringList m_commands;
  int m_pingsAnswered = 0;
  int m_queries = 0;
};
