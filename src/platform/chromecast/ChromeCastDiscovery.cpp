/*
 * Looks for cast receivers by mDNS and keeps a table of them by route id. A timer repeats the
 * query and drops entries whose time has run out; each answer goes through takeAnswer(), which
 * builds receivers from its records and merges them into the table. When an application id is set,
 * a receiver is listed only after a short session with it has confirmed the application, and
 * probeWaiting() runs a limited number of these sessions at a time. receiversChanged() tells
 * listeners to read deviceLines() again.
 */
#include "platform/chromecast/ChromeCastDiscovery.h"

#include <QCryptographicHash>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

#include "platform/DeviceLine.h"
#include "platform/chromecast/ChromeCastSession.h"

namespace {
std::optional<ChromeCastDiscovery::Target>& targetSetting() {
  static std::optional<ChromeCastDiscovery::Target> target;
  return target;
}

int& requeryInterval() {
  static int interval = 10000;
  return interval;
}
}  // namespace

ChromeCastDiscovery::ChromeCastDiscovery(QObject* parent) : QObject(parent) {}

ChromeCastDiscovery::~ChromeCastDiscovery() = default;

void ChromeCastDiscovery::setQueryTarget(const std::optional<Target>& target) {
  targetSetting() = target;
}

void ChromeCastDiscovery::setRequeryInterval(int milliseconds) {
  // At least 100 ms between queries, whatever is asked for. A running timer keeps its interval;
  // the new one applies from the next start().
  requeryInterval() = qMax(100, milliseconds);
}

ChromeCastDiscovery::Target ChromeCastDiscovery::queryTarget() {
  if (targetSetting()) return *targetSetting();
  if (const auto configured = DatagramTarget::parse(qEnvironmentVariable("RYV_MDNS_TARGET"))) return *configured;
  return {QHostAddress(QString::fromLatin1(MULTICAST_GROUP)), MDNS_PORT};
}

bool ChromeCastDiscovery::start() {
  stop();
  const Target target = queryTarget();
  m_socket = new QUdpSocket(this);
  if (!target.bind(m_socket)) {
    stop();
    return false;
  }
  connect(m_socket, &QUdpSocket::readyRead, this, &ChromeCastDiscovery::readAnswers);
  m_requery = new QTimer(this);
  connect(m_requery, &QTimer::timeout, this, [this] {
    // Expired entries go first, so listeners hear of a receiver that fell silent even when no
    // answer arrives.
    dropExpired();
    sendQuery();
  });
  m_requery->start(requeryInterval());
  const QByteArray query = MdnsMessage::query(QString::fromLatin1(SERVICE_NAME));
  // A failed first write returns false but leaves the socket and timer in place, so the query is
  // tried again at the next interval; a failed bind cleans up instead.
  return m_socket->writeDatagram(query, target.address, target.port) == query.size();
}

// The receivers already found stay in the table; deviceLines() and receiver() still hide them once
// their time has run out.
void ChromeCastDiscovery::stop() {
  if (m_requery) {
    m_requery->stop();
    m_requery->deleteLater();
    m_requery = nullptr;
  }
  if (m_socket) {
    m_socket->disconnect(this);
    m_socket->close();
    m_socket->deleteLater();
    m_socket = nullptr;
  }
}

void ChromeCastDiscovery::sendQuery() {
  if (!m_socket) return;
  const Target target = queryTarget();
  m_socket->writeDatagram(MdnsMessage::query(QString::fromLatin1(SERVICE_NAME)), target.address, target.port);
}

void ChromeCastDiscovery::readAnswers() {
  while (m_socket && m_socket->hasPendingDatagrams()) {
    // One byte above the limit is asked for, so an oversized datagram shows up as longer than the
    // limit rather than cut to fit it.
    const QNetworkDatagram datagram = m_socket->receiveDatagram(MdnsMessage::MAX_DATAGRAM_BYTES + 1);
    takeAnswer(datagram.data(), datagram.senderAddress());
  }
}

void ChromeCastDiscovery::takeAnswer(const QByteArray& datagram, const QHostAddress& sender) {
  const auto records = MdnsMessage::decodeResponse(datagram);
  if (!records) return;
  bool changed = false;
  for (const Receiver& found : receiversOf(*records, sender)) {
    if (found.expiry.hasExpired()) {
      // A goodbye: the instance leaves, whatever id its goodbye carries.
      for (auto it = m_receivers.begin(); it != m_receivers.end();) {
        // Matching the instance name as well matters because a goodbye may come without the TXT
        // record that holds the id; its route id then comes from the label and differs from the
        // stored key.
        if (it->instance == found.instance || it.key() == found.routeId) {
          it = m_receivers.erase(it);
          changed = true;
        } else {
          ++it;
        }
      }
      continue;
    }
    // A full table refuses new route ids only; known receivers are still refreshed.
    if (!m_receivers.contains(found.routeId) && m_receivers.size() >= MAX_RECEIVERS) continue;
    const auto known = m_receivers.find(found.routeId);
    // Same address and port: only the name and the expiry are renewed, so the result of the probe
    // is kept and the receiver is not asked again at each answer.
    if (known != m_receivers.end() && known->address == found.address && known->port == found.port) {
      // A new name matters to listeners only if the receiver is on the list.
      changed |= known->name != found.name && listed(*known);
      known->name = found.name;
      known->expiry = found.expiry;
      continue;
    }
    // The receiver moved or is new. An old entry that was listed disappears from the list here,
    // and the insert replaces its availability too, so an answer given at the old address does not
    // count for the new one.
    changed |= known != m_receivers.end() && listed(*known);
    m_receivers.insert(found.routeId, found);
    changed |= listed(found);
  }
  probeWaiting();
  if (changed) emit receiversChanged();
}

void ChromeCastDiscovery::setApplication(const QString& applicationId) {
  if (applicationId == m_applicationId) return;
  m_applicationId = applicationId;
  // What was learnt holds for the previous application only. Probes still running for it keep
  // their place in m_probes until they end, but their answers are ignored.
  for (Receiver& receiver : m_receivers) receiver.availability = Receiver::Availability::Unknown;
  probeWaiting();
  emit receiversChanged();
}

bool ChromeCastDiscovery::listed(const Receiver& receiver) const {
  return m_applicationId.isEmpty() || receiver.availability == Receiver::Availability::Available;
}

void ChromeCastDiscovery::probeWaiting() {
  if (m_applicationId.isEmpty()) return;
  for (Receiver& receiver : m_receivers) {
    if (m_probes >= MAX_PROBES) return;
    if (receiver.availability != Receiver::Availability::Unknown) continue;
    // Marked before the session starts, so a further call of probeWaiting() does not ask the same
    // receiver twice.
    receiver.availability = Receiver::Availability::Asking;
    ++m_probes;
    auto* probe = new ChromeCastSession(receiver.address, receiver.port, m_applicationId, QString(), this);
    // Copies, because the table entry may be erased or replaced while the probe is running.
    const QString routeId = receiver.routeId;
    const QHostAddress address = receiver.address;
    const quint16 port = receiver.port;
    const QString applicationId = m_applicationId;
    auto answered = std::make_shared<bool>(false);
    auto settle = [this, routeId, address, port, applicationId](bool available) {
      const auto it = m_receivers.find(routeId);
      // The answer counts only if the receiver is still at the address and port that were asked,
      // the application is still the same and the entry still waits for an answer.
      if (it == m_receivers.end() || it->address != address || it->port != port || applicationId != m_applicationId ||
          it->availability != Receiver::Availability::Asking)
        return;
      it->availability = available ? Receiver::Availability::Available : Receiver::Availability::Unavailable;
      // A receiver that is being asked is not listed yet, so a negative answer changes nothing for
      // listeners.
      if (available) emit receiversChanged();
    };
    connect(probe, &ChromeCastSession::availabilityKnown, this, [settle, answered](bool available) {
      *answered = true;
      settle(available);
    });
    connect(probe, &ChromeCastSession::ended, this, [this, probe, settle, answered] {
      // Disconnected first, so that m_probes is lowered only once for each probe.
      probe->disconnect(this);
      probe->deleteLater();
      --m_probes;
      // A session that ended without an answer counts as a no. The receiver is then not asked
      // again until the application changes or its entry is made anew.
      if (!*answered) settle(false);
      // The place that has become free goes to the next receiver waiting.
      probeWaiting();
    });
    // Started after both handlers are connected, so neither signal can be missed.
    probe->probe();
  }
}

void ChromeCastDiscovery::dropExpired() {
  bool changed = false;
  for (auto it = m_receivers.begin(); it != m_receivers.end();) {
    if (it->expiry.hasExpired()) {
      it = m_receivers.erase(it);
      changed = true;
    } else {
      ++it;
    }
  }
  if (changed) emit receiversChanged();
}

QStringList ChromeCastDiscovery::deviceLines() const {
  QStringList lines;
  for (const Receiver& receiver : m_receivers)
    if (!receiver.expiry.hasExpired() && listed(receiver))
      lines.append(DeviceLine::join(receiver.name, QLatin1String(DEVICE_TYPE_TEXT), receiver.routeId));
  return lines;
}

std::optional<ChromeCastDiscovery::Receiver> ChromeCastDiscovery::receiver(const QString& routeId) const {
  const auto it = m_receivers.constFind(routeId);
  if (it == m_receivers.constEnd() || it->expiry.hasExpired() || !listed(*it)) return std::nullopt;
  return *it;
}

// Keeps ASCII letters, digits, "-", "_" and "." and cuts to 64 characters: "Küche 1" becomes
// "Kche1". Without colons or spaces, the id cannot contain the separator of a device line. The
// result may be empty, which receiversOf() handles.
QString ChromeCastDiscovery::safeRouteId(const QString& text) {
  QString safe;
  for (const QChar c : text)
    if (c.isLetterOrNumber() && c.unicode() < 128) safe.append(c);
    else if (c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.')) safe.append(c);
  return safe.left(64);
}

QList<ChromeCastDiscovery::Receiver> ChromeCastDiscovery::receiversOf(const QList<MdnsMessage::Record>& records,
                                                                      const QHostAddress& sender) {
  QList<Receiver> found;
  bool v4 = false;
  const quint32 ipv4 = sender.toIPv4Address(&v4);
  if (!v4 && sender.protocol() != QAbstractSocket::IPv6Protocol) return found;
  // The address comes from the datagram's sender, not from address records in the answer.
  const QHostAddress address = v4 ? QHostAddress(ipv4) : QHostAddress(sender.toIPv6Address());
  const QString service = QString::fromLatin1(SERVICE_NAME);
  for (const MdnsMessage::Record& pointer : records) {
    if (pointer.type != MdnsMessage::TYPE_PTR || pointer.name != service) continue;
    if (!pointer.target.endsWith(QLatin1Char('.') + service)) continue;
    Receiver receiver;
    receiver.instance = pointer.target;
    receiver.address = address;
    quint32 ttl = pointer.ttl;
    QStringList texts;
    for (const MdnsMessage::Record& record : records) {
      if (record.name != pointer.target) continue;
      if (record.type == MdnsMessage::TYPE_SRV) {
        receiver.port = record.port;
        // The shorter lifetime counts: a pointer with 4500 seconds and a service record with 120
        // give 120. A service record with 0 makes the whole receiver a goodbye.
        ttl = qMin(ttl, record.ttl);
      } else if (record.type == MdnsMessage::TYPE_TXT) {
        texts = record.texts;
      }
    }
    // Without a port the receiver cannot be reached, but a goodbye needs none and is let through.
    if (receiver.port == 0 && pointer.ttl != 0) continue;
    // Cuts off the service name and the dot before it, which the check above has made certain are
    // there.
    const QString instanceLabel = pointer.target.left(pointer.target.size() - service.size() - 1);
    const QString friendly = MdnsMessage::textValue(texts, QStringLiteral("fn"));
    receiver.name = (friendly.isEmpty() ? instanceLabel : friendly).left(128);
    QString routeId = safeRouteId(MdnsMessage::textValue(texts, QStringLiteral("id")));
    if (routeId.isEmpty()) routeId = safeRouteId(instanceLabel);
    // A label entirely in another script leaves nothing after filtering. The hash of the label
    // gives 32 hex digits that stay the same from one answer to the next.
    if (routeId.isEmpty())
      routeId = QString::fromLatin1(
          QCryptographicHash::hash(instanceLabel.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    receiver.routeId = routeId;
    // A lifetime of 0 gives a timer that has expired at once, which is how takeAnswer() recognises
    // a goodbye. The cap is applied in seconds, before the conversion to milliseconds.
    receiver.expiry = QDeadlineTimer(qint64(qMin(ttl, MAX_TTL_SECONDS)) * 1000);
    found.append(receiver);
  }
  return found;
}
