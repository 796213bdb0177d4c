/*
 * Plays the receiver's side of the cast protocol over TLS and answers discovery queries over UDP.
 * Bytes from a socket pass through read(), which cuts them into frames, to handle(), which routes
 * a message by namespace, changes the application or player state and replies. Changes of state
 * are broadcast with sendToAll(), while plain queries and errors are answered to the asking sender
 * alone. Position is not ticked by a timer: it is worked out on demand from a base value and a
 * clock, so the two must be updated together.
 */
#include "TestCastReceiver.h"

#include <QJsonArray>
#include <QNetworkDatagram>
#include <QSslSocket>

#include "ReceiverTlsServer.h"
#include "platform/chromecast/CastChannelMessage.h"
#include "platform/chromecast/ChromeCastDiscovery.h"
#include "platform/chromecast/MdnsMessage.h"

namespace {
QString ns(const char* name) {
  return QString::fromLatin1(name);
}
}  // namespace

TestCastReceiver::TestCastReceiver(QObject* parent) : TestCastReceiver(Options(), parent) {}

TestCastReceiver::TestCastReceiver(const Options& options, QObject* parent)
    : QObject(parent), m_options(options), m_certificate(ReceiverCertificate::generate(options.name)) {
  m_server = new ReceiverTlsServer(m_certificate.certificate, m_certificate.key, this);
  connect(m_server, &ReceiverTlsServer::connectionReady, this, &TestCastReceiver::accept);
  connect(&m_discovery, &QUdpSocket::readyRead, this, &TestCastReceiver::answerQueries);
}

// Cuts the sockets' handlers while m_connections still exists, since those handlers use it. The
// sockets themselves belong to m_server.
TestCastReceiver::~TestCastReceiver() {
  for (QSslSocket* socket : m_connections.keys()) socket->disconnect(this);
}

// A certificate that could not be generated shows up here as a failed listen, not in the
// constructor.
bool TestCastReceiver::listen(quint16 port) {
  return !m_certificate.isNull() && m_server->listen(QHostAddress::LocalHost, port);
}

bool TestCastReceiver::listenDiscovery(quint16 port) {
  return m_discovery.bind(QHostAddress::LocalHost, port);
}

quint16 TestCastReceiver::port() const {
  return m_server->serverPort();
}

// m_position is the position at the moment m_playingSince was started. Loaded at 30 and playing
// for 12500 ms, this gives 42.5; the end of the media caps it. In any state but PLAYING the clock
// is ignored.
double TestCastReceiver::positionSeconds() const {
  if (m_playerState != QLatin1String("PLAYING") || !m_playingSince.isValid()) return m_position;
  return std::min(m_options.durationSeconds, m_position + m_playingSince.elapsed() / 1000.0);
}

// The command is in the list before the signal goes out, but handle() calls this before applying
// it: a slot run directly on "PAUSE" still sees the earlier playerState().
void TestCastReceiver::record(const QString& command) {
  m_commands.append(command);
  emit commandReceived(command);
}

// The new entry has an empty senderId, so broadcasts skip this connection until its first message
// has been read.
void TestCastReceiver::accept(QSslSocket* socket) {
  m_connections.insert(socket, Connection());
  connect(socket, &QSslSocket::readyRead, this, [this, socket] { read(socket); });
  connect(socket, &QSslSocket::disconnected, this, [this, socket] {
    m_connections.remove(socket);
    // Deleted later because the socket is still emitting its signal at this point.
    socket->deleteLater();
  });
}

void TestCastReceiver::dropConnections() {
  m_application.clear();
  m_media = {};
  m_playerState = QStringLiteral("IDLE");
  const auto sockets = m_connections.keys();
  m_connections.clear();
  for (QSslSocket* socket : sockets) {
    // With the handlers cut, abort() cannot call back into the map or schedule a second deletion,
    // so the deletion that the disconnected handler normally does is done here.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
}

// Writes the bytes as given, with no framing, so a test can send a broken or partial frame.
void TestCastReceiver::sendRaw(const QByteArray& bytes) {
  for (QSslSocket* socket : m_connections.keys())
    if (socket->isEncrypted()) socket->write(bytes);
}

void TestCastReceiver::sendMessage(const QString& nameSpace, const QJsonObject& payload) {
  sendToAll(m_application.isEmpty() ? ns(CastChannelMessage::DEVICE_ID) : ns(TRANSPORT_ID), nameSpace, payload);
}

void TestCastReceiver::read(QSslSocket* socket) {
  auto it = m_connections.find(socket);
  if (it == m_connections.end()) return;
  it->reader.append(socket->readAll());
  // Input is drained and thrown away, along with any partial frame, so requests that came during
  // the silence are not answered once it ends.
  if (m_silent) {
    it->reader = CastFrameReader();
    return;
  }
  QByteArray body;
  while (true) {
    // Looked up again on each pass: handle() emits commandReceived, and a slot may drop the
    // connections or otherwise change the map, which would leave the old iterator dangling.
    it = m_connections.find(socket);
    if (it == m_connections.end()) return;
    const CastFrameReader::Result result = it->reader.next(&body);
    if (result == CastFrameReader::Result::NeedMore) return;
    if (result == CastFrameReader::Result::Broken) {
      // abort() can run the disconnected handler at once and remove this entry, so it must not be
      // touched afterwards.
      socket->abort();
      return;
    }
    const auto message = CastChannelMessage::fromBody(body);
    if (!message) continue;
    // Stored before handling, so that a broadcast caused by this very message already reaches its
    // sender.
    it->senderId = message->sourceId;
    handle(socket, message->sourceId, message->destinationId, message->nameSpace, message->payload);
  }
}

void TestCastReceiver::send(QSslSocket* socket, const QString& source, const QString& destination,
                            const QString& nameSpace, const QJsonObject& payload) {
  CastChannelMessage message{source, destination, nameSpace, payload};
  socket->write(message.toFrame());
}

void TestCastReceiver::sendToAll(const QString& source, const QString& nameSpace, const QJsonObject& payload) {
  for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
    if (it.key()->isEncrypted() && !it->senderId.isEmpty()) send(it.key(), source, it->senderId, nameSpace, payload);
}

// With no application running the list is present but empty, which is how senders learn that it
// has stopped.
QJsonObject TestCastReceiver::receiverStatus(int requestId) const {
  QJsonArray applications;
  if (!m_application.isEmpty()) {
    QJsonArray namespaces{QJsonObject{{QStringLiteral("name"), ns(CastChannelMessage::MEDIA_NAMESPACE)}}};
    for (const QString& name : m_options.namespaces) namespaces.append(QJsonObject{{QStringLiteral("name"), name}});
    applications.append(QJsonObject{{QStringLiteral("appId"), m_application},
                                    {QStringLiteral("displayName"), QStringLiteral("Test receiver")},
                                    {QStringLiteral("sessionId"), ns(SESSION_ID)},
                                    {QStringLiteral("transportId"), ns(TRANSPORT_ID)},
                                    {QStringLiteral("namespaces"), namespaces}});
  }
  return {{QStringLiteral("type"), QStringLiteral("RECEIVER_STATUS")},
          {QStringLiteral("requestId"), requestId},
          {QStringLiteral("status"), QJsonObject{{QStringLiteral("applications"), applications}}}};
}

QJsonObject TestCastReceiver::mediaStatus(int requestId) const {
  QJsonArray statuses;
  if (!m_media.isEmpty()) {
    QJsonObject media = m_media;
    media.insert(QStringLiteral("duration"), m_options.durationSeconds);
    QJsonObject status{{QStringLiteral("mediaSessionId"), m_mediaSessionId},
                       {QStringLiteral("playerState"), m_playerState},
                       {QStringLiteral("currentTime"), positionSeconds()},
                       {QStringLiteral("media"), media}};
    // A media STOP sets IDLE but keeps m_media, so the session is still listed, now with a reason.
    // The other ways to IDLE clear m_media and give an empty list.
    if (m_playerState == QLatin1String("IDLE")) status.insert(QStringLiteral("idleReason"), QStringLiteral("CANCELLED"));
    statuses.append(status);
  }
  return {{QStringLiteral("type"), QStringLiteral("MEDIA_STATUS")},
          {QStringLiteral("requestId"), requestId},
          {QStringLiteral("status"), statuses}};
}

void TestCastReceiver::handle(QSslSocket* socket, const QString& source, const QString& destination,
                              const QString& nameSpace, const QJsonObject& payload) {
  const QString type = payload.value(QLatin1String("type")).toString();
  const int requestId = payload.value(QLatin1String("requestId")).toInt();
  const QString device = ns(CastChannelMessage::DEVICE_ID);
  if (nameSpace == ns(CastChannelMessage::HEARTBEAT_NAMESPACE)) {
    if (type == QLatin1String("PING")) {
      ++m_pingsAnswered;
      // The reply swaps the two addresses, so a ping to the device or to the application is
      // answered by the one it was sent to. Pings are counted but not recorded as commands.
      send(socket, destination, source, nameSpace, {{QStringLiteral("type"), QStringLiteral("PONG")}});
    }
    return;
  }
  if (nameSpace == ns(CastChannelMessage::CONNECTION_NAMESPACE)) {
    // Other connection messages need no work, as accept() has already registered the socket.
    if (type == QLatin1String("CLOSE")) record(QStringLiteral("CLOSE"));
    return;
  }
  if (nameSpace == ns(CastChannelMessage::RECEIVER_NAMESPACE) && destination == device) {
    if (type == QLatin1String("LAUNCH")) {
      const QString appId = payload.value(QLatin1String("appId")).toString();
      // Recorded before the check, so a refused launch appears in commands() too.
      record(QStringLiteral("LAUNCH ") + appId);
      if (m_refuseLaunch || !m_options.applications.contains(appId)) {
        send(socket, device, source, nameSpace,
             {{QStringLiteral("type"), QStringLiteral("LAUNCH_ERROR")},
              {QStringLiteral("requestId"), requestId},
              {QStringLiteral("reason"), QStringLiteral("NOT_FOUND")}});
        return;
      }
      // A launch replaces whatever application was running and forgets its media.
      m_application = appId;
      m_media = {};
      m_playerState = QStringLiteral("IDLE");
      sendToAll(device, nameSpace, receiverStatus(requestId));
    } else if (type == QLatin1String("GET_APP_AVAILABILITY")) {
      record(QStringLiteral("GET_APP_AVAILABILITY"));
      QJsonObject availability;
      for (const QJsonValue& id : payload.value(QLatin1String("appId")).toArray())
        availability.insert(id.toString(), m_options.applications.contains(id.toString())
                                               ? QStringLiteral("APP_AVAILABLE")
                                               : QStringLiteral("APP_UNAVAILABLE"));
      send(socket, device, source, nameSpace,
           {{QStringLiteral("type"), QStringLiteral("GET_APP_AVAILABILITY")},
            {QStringLiteral("requestId"), requestId},
            {QStringLiteral("availability"), availability}});
    } else if (type == QLatin1String("GET_STATUS")) {
      send(socket, device, source, nameSpace, receiverStatus(requestId));
    } else if (type == QLatin1String("STOP")) {
      // Named apart from the media player's "STOP", as both arrive with the type STOP.
      record(QStringLiteral("STOP_APPLICATION"));
      m_application.clear();
      m_media = {};
      m_playerState = QStringLiteral("IDLE");
      sendToAll(device, nameSpace, receiverStatus(requestId));
    }
    return;
  }
  // Media messages count only when sent to the running application's transport; others are dropped
  // without a reply.
  if (nameSpace != ns(CastChannelMessage::MEDIA_NAMESPACE) || destination != ns(TRANSPORT_ID) ||
      m_application.isEmpty())
    return;
  const QString transport = ns(TRANSPORT_ID);
  // Answered ahead of the session check, so a sender can ask without knowing the media session id.
  if (type == QLatin1String("GET_STATUS")) {
    send(socket, transport, source, nameSpace, mediaStatus(requestId));
    return;
  }
  if (type == QLatin1String("LOAD")) {
    record(QStringLiteral("LOAD"));
    m_lastLoad = payload;
    m_media = payload.value(QLatin1String("media")).toObject();
    // A new id makes commands for the previous media stale: after a second LOAD the id is 2, and a
    // PAUSE carrying 1 is refused below.
    ++m_mediaSessionId;
    m_position = payload.value(QLatin1String("currentTime")).toDouble();
    m_playerState = payload.value(QLatin1String("autoplay")).toBool(true) ? QStringLiteral("PLAYING")
                                                                           : QStringLiteral("PAUSED");
    m_playingSince.start();
    sendToAll(transport, nameSpace, mediaStatus(requestId));
    return;
  }
  // The empty check matters before the first LOAD: a missing id reads as 0, which equals the
  // initial m_mediaSessionId.
  if (payload.value(QLatin1String("mediaSessionId")).toInt() != m_mediaSessionId || m_media.isEmpty()) {
    send(socket, transport, source, nameSpace,
         {{QStringLiteral("type"), QStringLiteral("INVALID_REQUEST")},
          {QStringLiteral("requestId"), requestId},
          {QStringLiteral("reason"), QStringLiteral("INVALID_MEDIA_SESSION_ID")}});
    return;
  }
  // Folds the time played so far into the base, then restarts the clock, before the state changes.
  // Started at 30 and paused after 12.5 s, the base becomes 42.5; with the state set to PAUSED
  // first, it would stay at 30.
  m_position = positionSeconds();
  m_playingSince.start();
  if (type == QLatin1String("PLAY")) {
    record(QStringLiteral("PLAY"));
    m_playerState = QStringLiteral("PLAYING");
  } else if (type == QLatin1String("PAUSE")) {
    record(QStringLiteral("PAUSE"));
    m_playerState = QStringLiteral("PAUSED");
  } else if (type == QLatin1String("STOP")) {
    record(QStringLiteral("STOP"));
    m_playerState = QStringLiteral("IDLE");
    m_position = 0;
  } else if (type == QLatin1String("SEEK")) {
    const double to = payload.value(QLatin1String("currentTime")).toDouble();
    // The log keeps the value asked for while the position is clamped: with a duration of 600, a
    // seek to 700 records "SEEK 700" and lands on 600.
    record(QStringLiteral("SEEK ") + QString::number(to));
    m_position = std::clamp(to, 0.0, m_options.durationSeconds);
  } else {
    return;
  }
  sendToAll(transport, nameSpace, mediaStatus(requestId));
}

void TestCastReceiver::answerQueries() {
  while (m_discovery.hasPendingDatagrams()) {
    const QNetworkDatagram datagram = m_discovery.receiveDatagram(MdnsMessage::MAX_DATAGRAM_BYTES);
    // Dropping the 12-byte header, and below the 4 closing bytes of type and class, leaves the
    // encoded service name, so a question matches whatever its type and class. The top bit of byte
    // 2 marks a response.
    const QByteArray service = MdnsMessage::query(QString::fromLatin1(ChromeCastDiscovery::SERVICE_NAME)).mid(12);
    // A question (not an answer) for the receivers' service.
    if (datagram.data().size() < 12 || (static_cast<quint8>(datagram.data().at(2)) & 0x80) ||
        !datagram.data().contains(service.left(service.size() - 4)))
      continue;
    // Counted even while silent, so a test can see that a browse arrived though it got no answer.
    ++m_queries;
    if (m_silent) continue;
    const QString serviceName = QString::fromLatin1(ChromeCastDiscovery::SERVICE_NAME);
    const QString instance = m_options.name + QLatin1Char('-') + m_options.id + QLatin1Char('.') + serviceName;
    const QString host = m_options.id + QStringLiteral(".local");
    // The records form a chain: the service points to the instance, the instance to a host and
    // port, and the host to 127.0.0.1. With the default options the instance starts with
    // "Den-den-0001." and the host is "den-0001.local".
    MdnsMessage::Record pointer{serviceName, MdnsMessage::TYPE_PTR, 120, instance, 0, {}, 0};
    // This is the TLS port, which is 0 until listen() has succeeded.
    MdnsMessage::Record srv{instance, MdnsMessage::TYPE_SRV, 120, host, port(), {}, 0};
    MdnsMessage::Record txt{instance, MdnsMessage::TYPE_TXT, 120, {}, 0,
                            {QStringLiteral("id=") + m_options.id, QStringLiteral("fn=") + m_options.name,
                             QStringLiteral("md=Test receiver")}, 0};
    MdnsMessage::Record address{host, MdnsMessage::TYPE_A, 120, {}, 0, {}, 0x7f000001};
    // Sent straight back to the address and port that asked, not to a group.
    m_discovery.writeDatagram(MdnsMessage::response({pointer, srv, txt, address}), datagram.senderAddress(),
                              static_cast<quint16>(datagram.senderPort()));
  }
}
