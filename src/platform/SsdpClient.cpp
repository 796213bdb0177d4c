/*
 * Sends one UPnP search datagram and turns the answers into device lines. search() drops any
 * earlier search, binds a fresh socket and sends the request; from then on readAnswers() runs
 * whenever datagrams arrive, has decodeAnswer() check each one and emits deviceFound() for a route
 * id it has not seen in this search. The two target settings are shared by all instances and are
 * read when a search starts, so a later change leaves a running search alone.
 */
#include "platform/SsdpClient.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QUrl>

#include "platform/DeviceLine.h"

namespace {
std::optional<SsdpClient::Target>& targetSetting() {
  static std::optional<SsdpClient::Target> target;
  return target;
}

std::optional<SsdpClient::Target>& configuredTarget() {
  static std::optional<SsdpClient::Target> target;
  return target;
}

QString withoutControls(const QString& text) {
  return DeviceLine::withoutControls(text);
}
}  // namespace

SsdpClient::SsdpClient(QObject* parent) : QObject(parent) {}

SsdpClient::~SsdpClient() = default;

void SsdpClient::setSearchTarget(const std::optional<Target>& target) {
  targetSetting() = target;
}

void SsdpClient::setConfiguredTarget(const std::optional<Target>& target) {
  configuredTarget() = target;
}

SsdpClient::Target SsdpClient::searchTarget() {
  // The order is the precedence: the explicit setting, then the environment, then the
  // configuration, then the multicast group. An environment value that does not parse counts as
  // absent and the next source is tried.
  if (targetSetting()) return *targetSetting();
  if (const auto fromEnvironment = DatagramTarget::parse(qEnvironmentVariable("RYV_SSDP_TARGET"))) return *fromEnvironment;
  if (configuredTarget()) return *configuredTarget();
  return {QHostAddress(QString::fromLatin1(MULTICAST_GROUP)), SSDP_PORT};
}

QByteArray SsdpClient::searchRequest(const Target& target, const QString& serviceType) {
  // Control characters go because a line break inside the type would end the ST header and start
  // another one.
  const QString type = serviceType.isEmpty() ? QStringLiteral("ssdp:all") : withoutControls(serviceType);
  return "M-SEARCH * HTTP/1.1\r\n"
         "HOST: " + target.address.toString().toLatin1() + ":" + QByteArray::number(target.port) + "\r\n"
         "MAN: \"ssdp:discover\"\r\n"
         "MX: 2\r\n"
         "ST: " + type.toUtf8() + "\r\n\r\n";
}

std::optional<SsdpClient::Responder> SsdpClient::decodeAnswer(const QByteArray& datagram,
                                                              const QHostAddress& sender,
                                                              const QString& serviceType) {
  const QList<QByteArray> lines = datagram.split('\n');
  const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
  // "HTTP/1.1 200 OK" splits into three parts, of which the first two are tested; the reason
  // phrase may be missing.
  if (status.size() < 2 || !status[0].startsWith("HTTP/1.") || status[1] != "200") return std::nullopt;
  QByteArray location;
  QByteArray searchType;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // Splitting at the line feed leaves the carriage return at the end of each line; trimming
    // removes it.
    const QByteArray line = lines[i].trimmed();
    // Only the first colon separates, so the colons inside a LOCATION address stay in the value.
    // Lines without a name before the colon are skipped.
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) continue;
    const QByteArray name = line.left(colon).trimmed().toUpper();
    const QByteArray value = line.mid(colon + 1).trimmed();
    // The first value that is not empty wins; a repeated header cannot replace it.
    if (name == "LOCATION" && location.isEmpty()) location = value;
    else if (name == "ST" && searchType.isEmpty()) searchType = value;
  }
  if (!serviceType.isEmpty() && QString::fromUtf8(searchType) != serviceType) return std::nullopt;
  const QUrl url(QString::fromUtf8(location), QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty()) return std::nullopt;
  bool v4 = false;
  const quint32 ipv4 = sender.toIPv4Address(&v4);
  QString host;
  if (v4)
    host = QHostAddress(ipv4).toString();
  else if (sender.protocol() == QAbstractSocket::IPv6Protocol)
    host = QLatin1Char('[') + QHostAddress(sender.toIPv6Address()).toString() + QLatin1Char(']');
  else
    return std::nullopt;
  const int port = url.port(80);
  return Responder{v4 ? host : host.mid(1, host.size() - 2),
                   QStringLiteral("http://%1:%2").arg(host).arg(port)};
}

QString SsdpClient::deviceLine(const Responder& responder) {
  return DeviceLine::join(responder.name, QLatin1String(DEVICE_TYPE_TEXT), responder.routeId);
}

bool SsdpClient::search(const QString& serviceType) {
  // Also empties m_reported, so a device found by the last search is reported again by this one.
  stop();
  const Target target = searchTarget();
  m_serviceType = serviceType;
  m_socket = new QUdpSocket(this);
  if (!target.bind(m_socket)) {
    stop();
    return false;
  }
  connect(m_socket, &QUdpSocket::readyRead, this, &SsdpClient::readAnswers);
  const QByteArray request = searchRequest(target, serviceType);
  return m_socket->writeDatagram(request, target.address, target.port) == request.size();
}

void SsdpClient::stop() {
  if (m_socket) {
    // Deletion waits for the event loop because stop() may be called from a deviceFound() handler,
    // while readAnswers() is still on the stack; until then the socket must not signal this
    // object.
    m_socket->disconnect(this);
    m_socket->close();
    m_socket->deleteLater();
    m_socket = nullptr;
  }
  m_reported.clear();
}

void SsdpClient::readAnswers() {
  // Reads until nothing is pending, since Qt does not signal readyRead again for datagrams left
  // unread. The socket is tested each round because a deviceFound() handler may have called
  // stop().
  while (m_socket && m_socket->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = m_socket->receiveDatagram(64 * 1024);
    const auto responder = decodeAnswer(datagram.data(), datagram.senderAddress(), m_serviceType);
    if (!responder || m_reported.contains(responder->routeId)) continue;
    m_reported.insert(responder->routeId);
    emit deviceFound(deviceLine(*responder));
  }
}
