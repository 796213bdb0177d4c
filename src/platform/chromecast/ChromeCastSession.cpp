/*
 * Drives one Cast connection through its phases on the event loop, from Connecting by way of
 * Launching to Open, then Closing and Ended. Incoming bytes go from onReadyRead() through the
 * frame reader to handle(), which sorts messages by namespace and sender. A receiver status
 * supplies the session and transport ids that open the session; a media status supplies the media
 * session id that play, pause, stop and seek need. A connection lost while open is tried again and
 * the running application looked up instead of launched. Deletion aside, a session ends through
 * finish(), which emits ended().
 */
#include "platform/chromecast/ChromeCastSession.h"

#include <QJsonArray>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTimer>

#include <cmath>

namespace {
// One setting shared by all sessions. It is read at each use, so a change reaches running sessions
// too, except for the timer intervals already set by start().
ChromeCastSession::Timings& timingSetting() {
  static ChromeCastSession::Timings timings;
  return timings;
}

constexpr qint64 kMaxBytesPerRead = 64 * 1024;
// Bounds positions and durations so that rounding them to a qint64 cannot overflow.
constexpr double kMaxMs = 1e12;
constexpr int kMaxRequestId = 1000000000;

QString connectionNamespace() { return QString::fromLatin1(CastChannelMessage::CONNECTION_NAMESPACE); }
QString heartbeatNamespace() { return QString::fromLatin1(CastChannelMessage::HEARTBEAT_NAMESPACE); }
QString receiverNamespace() { return QString::fromLatin1(CastChannelMessage::RECEIVER_NAMESPACE); }
QString mediaNamespace() { return QString::fromLatin1(CastChannelMessage::MEDIA_NAMESPACE); }
QString deviceId() { return QString::fromLatin1(CastChannelMessage::DEVICE_ID); }

QJsonObject typed(const char* type) {
  return QJsonObject{{QStringLiteral("type"), QString::fromLatin1(type)}};
}

// Seconds of a status as milliseconds; anything but a finite, non-negative
// number reads as 0.
double millisecondsOf(const QJsonValue& seconds) {
  const double value = seconds.toDouble(0) * 1000;
  // Tested after the multiplication, so a huge number of seconds that overflows to infinity gives
  // 0, not the cap. An ordinary 12.5 gives 12500.
  if (!std::isfinite(value) || value < 0) return 0;
  return std::min(value, kMaxMs);
}

// Text that is too long becomes empty instead of being cut, since a shortened id would name
// something else; callers treat empty as missing.
QString boundedText(const QJsonValue& value) {
  const QString text = value.toString();
  return text.size() <= CastChannelMessage::MAX_NAME_CHARS ? text : QString();
}
}  // namespace

void ChromeCastSession::setTimings(const Timings& timings) {
  timingSetting() = timings;
}

ChromeCastSession::Timings ChromeCastSession::timings() {
  return timingSetting();
}

ChromeCastSession::ChromeCastSession(const QHostAddress& address, quint16 port, const QString& applicationId,
                                     const QString& applicationNamespace, QObject* parent)
    : QObject(parent),
      m_address(address),
      m_port(port),
      m_applicationId(applicationId),
      m_applicationNamespace(applicationNamespace) {}

ChromeCastSession::~ChromeCastSession() {
  closeSocket();
}

QString ChromeCastSession::receiverStateOf(const QString& playerState) {
  if (playerState == QLatin1String("PLAYING")) return QStringLiteral("PLAYER_STATE_PLAYING");
  if (playerState == QLatin1String("PAUSED")) return QStringLiteral("PLAYER_STATE_PAUSED");
  if (playerState == QLatin1String("BUFFERING")) return QStringLiteral("PLAYER_STATE_BUFFERING");
  if (playerState == QLatin1String("IDLE")) return QStringLiteral("PLAYER_STATE_IDLE");
  return QStringLiteral("PLAYER_STATE_UNKNOWN");
}

// Works only from Idle, so a session object serves for one run and cannot be started again after
// it has ended.
void ChromeCastSession::start() {
  if (m_phase != Phase::Idle) return;
  const Timings t = timings();
  m_phase = Phase::Connecting;
  m_lastHeard.start();
  m_heartbeat = new QTimer(this);
  connect(m_heartbeat, &QTimer::timeout, this, &ChromeCastSession::onHeartbeat);
  // At least two beats fit into the silence limit, so a ping can be answered before the device
  // counts as lost. The defaults give min(5000, 7500) = 5000 ms; a silence limit of 4000 would
  // give 2000. The floor of 10 ms keeps tiny settings from making a busy timer.
  m_heartbeat->start(std::max(10, std::min(t.heartbeatMs, t.silenceMs / 2)));
  // Covers the first launch or a probe. handleReceiverStatus() stops it once the session opens, so
  // a later reconnection is watched by the silence check in onHeartbeat() instead.
  m_launchTimer = new QTimer(this);
  m_launchTimer->setSingleShot(true);
  connect(m_launchTimer, &QTimer::timeout, this, [this] {
    if (m_phase != Phase::Open) finish();
  });
  m_launchTimer->start(t.launchMs);
  connectSocket();
}

void ChromeCastSession::probe() {
  m_probing = true;
  start();
}

void ChromeCastSession::connectSocket() {
  // The delayed call from onDisconnected() can arrive after end() or finish(), and must not open a
  // new connection then.
  if (m_phase == Phase::Ended || m_phase == Phase::Closing) return;
  closeSocket();
  m_socket = new QSslSocket(this);
  // The device's certificate is its own, self-signed: encryption without a
  // chain to check (the certificate is pinned for the session instead).
  m_socket->setPeerVerifyMode(QSslSocket::VerifyNone);
  m_socket->setProtocol(QSsl::TlsV1_2OrLater);
  QSslSocket* socket = m_socket;
  connect(socket, &QSslSocket::encrypted, this, &ChromeCastSession::onEncrypted);
  connect(socket, &QSslSocket::readyRead, this, &ChromeCastSession::onReadyRead);
  // One failure can raise both this signal and errorOccurred. The first one handled replaces
  // m_socket, so the comparison keeps a single loss from being counted twice.
  connect(socket, &QSslSocket::disconnected, this, [this, socket] {
    if (socket == m_socket) onDisconnected();
  });
  connect(socket, &QSslSocket::errorOccurred, this, [this, socket] {
    if (socket == m_socket) onDisconnected();
  });
  // The time spent waiting to reconnect must not count towards the silence limit of the new
  // connection.
  m_lastHeard.restart();
  socket->connectToHostEncrypted(m_address.toString(), m_port);
}

void ChromeCastSession::closeSocket() {
  if (!m_socket) return;
  QSslSocket* socket = m_socket;
  // Cleared and disconnected before abort(), which can report the disconnection at once and would
  // otherwise lead back into onDisconnected(). deleteLater() is needed because this may run inside
  // one of the socket's own signals.
  m_socket = nullptr;
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
  // Drops a half-received frame, whose bytes would otherwise be taken as the start of the next
  // connection's first frame.
  m_reader = CastFrameReader();
}

void ChromeCastSession::onEncrypted() {
  const QByteArray digest = m_socket->peerCertificate().digest(QCryptographicHash::Sha256);
  // Empty only before the first connection; closeSocket() leaves the digest alone, so later
  // connections are compared with the first.
  if (m_certificateDigest.isEmpty()) {
    m_certificateDigest = digest;
  } else if (digest != m_certificateDigest) {
    finish();
    return;
  }
  m_lastHeard.restart();
  send(connectionNamespace(), deviceId(), typed("CONNECT"));
  // Forgetting the transport makes handleReceiverStatus() join it again, even under the same id,
  // because the virtual connection was lost with the old socket.
  m_transportId.clear();
  if (m_probing) {
    QJsonObject availability = typed("GET_APP_AVAILABILITY");
    availability.insert(QStringLiteral("appId"), QJsonArray{m_applicationId});
    availability.insert(QStringLiteral("requestId"), request(Request::Status));
    send(receiverNamespace(), deviceId(), availability);
  } else if (m_reconnecting) {
    // Asks what is running instead of sending LAUNCH, which could restart the application and
    // interrupt its media.
    const int id = request(Request::Status);
    QJsonObject status = typed("GET_STATUS");
    status.insert(QStringLiteral("requestId"), id);
    send(receiverNamespace(), deviceId(), status);
  } else {
    m_phase = Phase::Launching;
    const int id = request(Request::Launch);
    QJsonObject launch = typed("LAUNCH");
    launch.insert(QStringLiteral("appId"), m_applicationId);
    launch.insert(QStringLiteral("requestId"), id);
    send(receiverNamespace(), deviceId(), launch);
  }
}

// Takes the frames out after each chunk, so the reader need not hold all the waiting bytes at
// once. Handling a message can end the session and clear m_socket, which is why both loops test it
// again. A body that does not decode is skipped, while a broken frame ends the session, as the
// start of the next frame is then unknown.
void ChromeCastSession::onReadyRead() {
  while (m_socket && m_socket->bytesAvailable() > 0) {
    m_reader.append(m_socket->read(kMaxBytesPerRead));
    QByteArray body;
    while (m_socket) {
      const CastFrameReader::Result result = m_reader.next(&body);
      if (result == CastFrameReader::Result::NeedMore) break;
      if (result == CastFrameReader::Result::Broken) {
        finish();
        return;
      }
      if (const auto message = CastChannelMessage::fromBody(body)) handle(*message);
      if (m_phase == Phase::Ended) return;
    }
  }
}

void ChromeCastSession::onDisconnected() {
  if (m_phase == Phase::Ended) return;
  closeSocket();
  const Timings t = timings();
  // The count is never reset, so the limit holds for the whole session: with 2, the third loss
  // ends it. A failed attempt is not repeated either, since the phase is then Connecting and not
  // Open.
  if (m_phase == Phase::Open && m_reconnects < t.maxReconnects) {
    ++m_reconnects;
    m_reconnecting = true;
    m_phase = Phase::Connecting;
    // Blocks media commands until a status from the rejoined application names the media session
    // again.
    m_mediaSessionId = 0;
    QTimer::singleShot(t.reconnectDelayMs, this, &ChromeCastSession::connectSocket);
    return;
  }
  finish();
}

void ChromeCastSession::onHeartbeat() {
  const Timings t = timings();
  for (auto it = m_pending.begin(); it != m_pending.end();)
    it = it->age.elapsed() > t.requestMs ? m_pending.erase(it) : std::next(it);
  // Tested only on a beat, so silence is noticed up to one heartbeat interval after the limit has
  // passed.
  if (m_lastHeard.elapsed() > t.silenceMs) {
    finish();
    return;
  }
  if (m_socket && m_socket->isEncrypted()) send(heartbeatNamespace(), deviceId(), typed("PING"));
}

// Drops the message without a word when there is no encrypted connection, as between a loss and
// the reconnection; callers are not told.
void ChromeCastSession::send(const QString& nameSpace, const QString& destination, const QJsonObject& payload) {
  if (!m_socket || !m_socket->isEncrypted()) return;
  CastChannelMessage message;
  message.sourceId = QString::fromLatin1(SENDER_ID);
  message.destinationId = destination;
  message.nameSpace = nameSpace;
  message.payload = payload;
  const QByteArray frame = message.toFrame();
  if (!frame.isEmpty()) m_socket->write(frame);
}

// Ids run from 1 to kMaxRequestId and then start at 1 again, leaving 0 free to mean refused.
// Requests past their time-out are cleared first, so unanswered ones do not use up the places
// until the next heartbeat.
int ChromeCastSession::request(Request kind) {
  const int requestMs = timings().requestMs;
  for (auto it = m_pending.begin(); it != m_pending.end();)
    it = it->age.elapsed() > requestMs ? m_pending.erase(it) : std::next(it);
  if (m_pending.size() >= MAX_PENDING) return 0;
  const int id = m_nextRequestId;
  m_nextRequestId = m_nextRequestId >= kMaxRequestId ? 1 : m_nextRequestId + 1;
  Pending pending{kind, {}};
  pending.age.start();
  m_pending.insert(id, pending);
  return id;
}

void ChromeCastSession::handle(const CastChannelMessage& message) {
  if (message.destinationId != QLatin1String(SENDER_ID) && message.destinationId != QLatin1String("*")) return;
  const bool fromDevice = message.sourceId == deviceId();
  // An empty transport id must not match a message with an empty source, hence the first test.
  const bool fromApplication = !m_transportId.isEmpty() && message.sourceId == m_transportId;
  if (!fromDevice && !fromApplication) return;
  // Only messages that passed the address checks count as a sign of life.
  m_lastHeard.restart();
  const QString type = message.type();
  const int requestId = message.payload.value(QLatin1String("requestId")).toInt(0);
  // An answer counts once, and only while its request is still remembered. Status messages sent
  // unasked, with id 0, are handled without this.
  const bool answered = requestId > 0 && m_pending.remove(requestId) > 0;

  if (message.nameSpace == heartbeatNamespace()) {
    if (type == QLatin1String("PING")) send(heartbeatNamespace(), message.sourceId, typed("PONG"));
  } else if (message.nameSpace == connectionNamespace()) {
    if (type == QLatin1String("CLOSE")) finish();
  } else if (message.nameSpace == receiverNamespace() && fromDevice) {
    if (m_probing) {
      if (type == QLatin1String("GET_APP_AVAILABILITY") && answered) {
        const QString answer = message.payload.value(QLatin1String("availability")).toObject().value(m_applicationId).toString();
        // A missing or unknown answer counts as unavailable.
        emit availabilityKnown(answer == QLatin1String("APP_AVAILABLE"));
        finish();
      }
    } else if (type == QLatin1String("RECEIVER_STATUS"))
      handleReceiverStatus(message.payload);
    else if (type == QLatin1String("LAUNCH_ERROR") && answered)
      finish();
  } else if (message.nameSpace == mediaNamespace() && fromApplication) {
    if (type == QLatin1String("MEDIA_STATUS")) {
      handleMediaStatus(message.payload);
    } else if ((type == QLatin1String("LOAD_FAILED") || type == QLatin1String("LOAD_CANCELLED")) &&
               requestId == m_loadRequestId) {
      // Only the newest load's id is kept, so the failure of a load that a later one replaced is
      // passed over.
      m_loadRequestId = 0;
      m_mediaSessionId = 0;
      m_state = QStringLiteral("PLAYER_STATE_IDLE");
      m_positionMs = 0;
      m_statusAge.restart();
      m_lastInfoLine = infoLine();
      // Emitted even if the line is unchanged, unlike in handleMediaStatus(): a load that fails
      // while the player is already idle would otherwise go unnoticed.
      emit infoUpdated(m_lastInfoLine);
    }
  }
}

void ChromeCastSession::handleReceiverStatus(const QJsonObject& payload) {
  const QJsonArray applications =
      payload.value(QLatin1String("status")).toObject().value(QLatin1String("applications")).toArray();
  QJsonObject application;
  for (const QJsonValue& value : applications)
    if (value.toObject().value(QLatin1String("appId")).toString() == m_applicationId) {
      application = value.toObject();
      break;
    }
  // During a launch a status without the application is normal, as it may describe the device
  // before the start; the launch timer limits the wait.
  if (application.isEmpty()) {
    // The application is gone, or was not found again after a reconnection.
    if (m_phase == Phase::Open || m_reconnecting) finish();
    return;
  }
  const QJsonValue namespaces = application.value(QLatin1String("namespaces"));
  // An application that lists its namespaces must include ours, so an empty list ends the session;
  // one that gives no list is accepted.
  if (namespaces.isArray()) {
    bool spoken = false;
    for (const QJsonValue& entry : namespaces.toArray())
      spoken |= entry.toObject().value(QLatin1String("name")).toString() == m_applicationNamespace;
    if (!spoken) {
      finish();
      return;
    }
  }
  const QString sessionId = boundedText(application.value(QLatin1String("sessionId")));
  const QString transportId = boundedText(application.value(QLatin1String("transportId")));
  // Without both ids the status is ignored and a later one awaited. A transport named like the
  // device is refused, because handle() could not tell the two senders apart.
  if (sessionId.isEmpty() || transportId.isEmpty() || transportId == deviceId()) return;
  m_sessionId = sessionId;
  // A new transport has to be joined with CONNECT before it is spoken to; the GET_STATUS then
  // fetches the media session that may already be running there.
  if (transportId != m_transportId) {
    m_transportId = transportId;
    send(connectionNamespace(), m_transportId, typed("CONNECT"));
    const int id = request(Request::Status);
    QJsonObject status = typed("GET_STATUS");
    status.insert(QStringLiteral("requestId"), id);
    send(mediaNamespace(), m_transportId, status);
  }
  // Set before connected() is emitted, so that a slot can call load() straight away.
  m_phase = Phase::Open;
  m_reconnecting = false;
  if (m_launchTimer) m_launchTimer->stop();
  if (!m_wasConnected) {
    m_wasConnected = true;
    emit connected();
  }
}

void ChromeCastSession::handleMediaStatus(const QJsonObject& payload) {
  const QJsonArray statuses = payload.value(QLatin1String("status")).toArray();
  const int requestId = payload.value(QLatin1String("requestId")).toInt(0);
  // An empty list means no media session. Duration and metadata keep their last values.
  if (statuses.isEmpty()) {
    m_mediaSessionId = 0;
    m_state = QStringLiteral("PLAYER_STATE_IDLE");
    m_positionMs = 0;
  } else {
    const QJsonObject status = statuses.at(0).toObject();
    // A status that leaves the id out keeps the known one, and one without media details keeps the
    // duration and metadata.
    m_mediaSessionId = status.value(QLatin1String("mediaSessionId")).toInt(m_mediaSessionId);
    m_state = receiverStateOf(status.value(QLatin1String("playerState")).toString());
    m_positionMs = millisecondsOf(status.value(QLatin1String("currentTime")));
    const QJsonObject media = status.value(QLatin1String("media")).toObject();
    if (media.contains(QLatin1String("duration"))) m_durationMs = millisecondsOf(media.value(QLatin1String("duration")));
    if (!media.isEmpty()) {
      const QJsonObject metadata = media.value(QLatin1String("metadata")).toObject();
      const QJsonObject custom = media.value(QLatin1String("customData")).toObject();
      const QString image = metadata.value(QLatin1String("images")).toArray().at(0).toObject().value(QLatin1String("url")).toString();
      m_metadata = {custom.value(QLatin1String("vendorId")).toString(), metadata.value(QLatin1String("title")).toString(),
                    image, custom.value(QLatin1String("definition")).toString()};
    }
  }
  m_statusAge.restart();
  // Compared with m_loadRequestId and not with the pending requests, so a load slower than the
  // request time-out is still reported. The id is cleared before the signal, so completion is told
  // once per load.
  if (requestId > 0 && requestId == m_loadRequestId) {
    m_loadRequestId = 0;
    emit loadComplete();
    // A slot of loadComplete() may have ended the session, and no information should follow
    // ended().
    if (m_phase == Phase::Ended) return;
  }
  const QString line = infoLine();
  if (line != m_lastInfoLine) {
    m_lastInfoLine = line;
    emit infoUpdated(line);
  }
}

bool ChromeCastSession::load(const Media& media) {
  if (!isOpen()) return false;
  const int id = request(Request::Load);
  if (id == 0) return false;
  QJsonObject metadata{{QStringLiteral("metadataType"), 0}, {QStringLiteral("title"), media.title}};
  if (!media.imageLink.isEmpty())
    metadata.insert(QStringLiteral("images"), QJsonArray{QJsonObject{{QStringLiteral("url"), media.imageLink}}});
  const QJsonObject described{
      {QStringLiteral("contentId"), media.videoLink},
      {QStringLiteral("streamType"), QStringLiteral("BUFFERED")},
      {QStringLiteral("contentType"), QStringLiteral("application/vnd.ms-sstr+xml")},
      {QStringLiteral("metadata"), metadata},
      {QStringLiteral("customData"),
       QJsonObject{{QStringLiteral("vendorId"), media.vendorId}, {QStringLiteral("definition"), media.definition}}}};
  QJsonObject load = typed("LOAD");
  load.insert(QStringLiteral("requestId"), id);
  load.insert(QStringLiteral("sessionId"), m_sessionId);
  load.insert(QStringLiteral("media"), described);
  load.insert(QStringLiteral("autoplay"), media.autoplay);
  // The protocol counts in seconds: 90000 ms becomes 90. A negative or non-finite start becomes 0.
  load.insert(QStringLiteral("currentTime"), std::isfinite(media.startMs) ? std::max(0.0, media.startMs) / 1000 : 0.0);
  if (!media.customData.isNull())
    load.insert(QStringLiteral("customData"), QJsonObject{{QStringLiteral("drm"), media.customData}});
  // Replaces the id of a load still under way, whose completion is then no longer told.
  m_loadRequestId = id;
  // Lets metadata() answer before the first status, which overwrites this if it describes the
  // media.
  m_metadata = {media.vendorId, media.title, media.imageLink, media.definition};
  send(mediaNamespace(), m_transportId, load);
  return true;
}

void ChromeCastSession::mediaCommand(const QString& type, const QJsonObject& extra) {
  // Commands without a running media session are dropped silently, as the device needs its id to
  // know what to act on.
  if (!isOpen() || m_mediaSessionId == 0) return;
  const int id = request(Request::Media);
  if (id == 0) return;
  QJsonObject command = extra;
  command.insert(QStringLiteral("type"), type);
  command.insert(QStringLiteral("requestId"), id);
  command.insert(QStringLiteral("mediaSessionId"), m_mediaSessionId);
  send(mediaNamespace(), m_transportId, command);
}

void ChromeCastSession::play() {
  mediaCommand(QStringLiteral("PLAY"));
}

void ChromeCastSession::pause() {
  mediaCommand(QStringLiteral("PAUSE"));
}

void ChromeCastSession::stop() {
  mediaCommand(QStringLiteral("STOP"));
}

void ChromeCastSession::seek(double positionMs) {
  if (!std::isfinite(positionMs)) return;
  // Limits the position before turning it into seconds: 90500 ms is sent as 90.5, and -200 as 0.
  mediaCommand(QStringLiteral("SEEK"), {{QStringLiteral("currentTime"), std::clamp(positionMs, 0.0, kMaxMs) / 1000}});
}

void ChromeCastSession::end() {
  if (m_phase == Phase::Ended || m_phase == Phase::Closing) return;
  if (!m_socket || !m_socket->isEncrypted()) {
    // Deferred to the event loop, so that ended() reaches the caller after end() has returned and
    // not during it.
    QTimer::singleShot(0, this, &ChromeCastSession::finish);
    m_phase = Phase::Closing;
    return;
  }
  if (!m_sessionId.isEmpty()) {
    QJsonObject stop = typed("STOP");
    stop.insert(QStringLiteral("sessionId"), m_sessionId);
    stop.insert(QStringLiteral("requestId"), request(Request::Stop));
    send(receiverNamespace(), deviceId(), stop);
  }
  if (!m_transportId.isEmpty()) send(connectionNamespace(), m_transportId, typed("CLOSE"));
  send(connectionNamespace(), deviceId(), typed("CLOSE"));
  // Set before disconnecting, so that onDisconnected() finishes the session instead of
  // reconnecting.
  m_phase = Phase::Closing;
  // Ends once the device has the last words, or after a short wait.
  QTimer::singleShot(std::min(2000, timings().silenceMs), this, &ChromeCastSession::finish);
  // Lets the frames already written go out first, which abort() would discard. It stands last
  // because the disconnection may be reported at once, and m_socket is then cleared.
  m_socket->disconnectFromHost();
}

// May be reached several times, for instance by the disconnection and then by the timer from
// end(); the phase test lets only the first emit ended(). Callers such as onReadyRead() still read
// members afterwards, so a slot should use deleteLater() and not delete the session directly.
void ChromeCastSession::finish() {
  if (m_phase == Phase::Ended) return;
  m_phase = Phase::Ended;
  if (m_heartbeat) m_heartbeat->stop();
  if (m_launchTimer) m_launchTimer->stop();
  closeSocket();
  m_pending.clear();
  emit ended();
}

// Gives the position as last reported, for example "PLAYER_STATE_PLAYING :: 12500 :: 60000"; only
// info() lets it run on. The state is one of the fixed texts, so it holds no place marker that a
// later arg() could fill.
QString ChromeCastSession::infoLine() const {
  return QStringLiteral("%1 :: %2 :: %3")
      .arg(m_state)
      .arg(static_cast<qint64>(std::llround(m_positionMs)))
      .arg(static_cast<qint64>(std::llround(m_durationMs)));
}

QVariantList ChromeCastSession::info() const {
  double position = m_positionMs;
  if (m_state == QLatin1String("PLAYER_STATE_PLAYING") && m_statusAge.isValid()) {
    // With 12500 ms reported 3000 ms ago this gives 15500, which a duration of 15000 cuts to
    // 15000. A duration of 0 counts as unknown and sets no limit.
    position += static_cast<double>(m_statusAge.elapsed());
    if (m_durationMs > 0) position = std::min(position, m_durationMs);
  }
  return {static_cast<qint64>(std::llround(position)), static_cast<qint64>(std::llround(m_durationMs))};
}

QVariantList ChromeCastSession::metadata() const {
  if (m_metadata.isEmpty()) return {};
  QVariantList list;
  for (const QString& text : m_metadata) list.append(text);
  return list;
}
