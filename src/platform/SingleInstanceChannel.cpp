#include "platform/SingleInstanceChannel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QStringDecoder>

#include "framework/Scheduler.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/socket.h>
#endif

namespace {
// Whether the other end of a connected local socket runs as this user. Where
// the system cannot tell, the socket's own access rights stand alone.
bool peerIsThisUser(const QLocalSocket& socket) {
#ifdef Q_OS_LINUX
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return peer.uid == ::getuid();
#else
  Q_UNUSED(socket);
  return true;
#endif
}

bool isPlainLine(const QString& line) {
  for (const QChar c : line)
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Surrogate || c.isNonCharacter())
      return false;
  return true;
}
}  // namespace

QString SingleInstanceChannel::defaultName(const QString& application) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
    return QDir(runtime).filePath(application + QStringLiteral(".instance"));
#ifdef Q_OS_UNIX
  return application + QStringLiteral("-instance-") + QString::number(::getuid());
#else
  return application + QStringLiteral("-instance-") + qEnvironmentVariable("USERNAME");
#endif
}

SingleInstanceChannel::SingleInstanceChannel(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)) {
  m_server.setSocketOptions(QLocalServer::UserAccessOption);
  m_server.setMaxPendingConnections(8);
  connect(&m_server, &QLocalServer::newConnection, this, &SingleInstanceChannel::onNewConnection);
}

SingleInstanceChannel::~SingleInstanceChannel() {
  // The open connections go with the server; they no longer count.
  for (QLocalSocket* socket : m_server.findChildren<QLocalSocket*>()) socket->disconnect(this);
  m_server.close();
}

bool SingleInstanceChannel::listen() {
  if (m_server.isListening()) return true;
  // Someone answers: another instance runs. (Listening first would not tell:
  // a socket made with access options replaces the file of the same name.)
  QLocalSocket probe;
  probe.connectToServer(m_name);
  if (probe.waitForConnected(200)) {
    probe.abort();
    return false;
  }
  if (m_server.listen(m_name)) return true;
  if (m_server.serverError() != QAbstractSocket::AddressInUseError) return false;
  // Left behind by an instance that ended.
  QLocalServer::removeServer(m_name);
  return m_server.listen(m_name);
}

std::optional<QByteArray> SingleInstanceChannel::encode(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    if (line.isEmpty() || !isPlainLine(line)) return std::nullopt;
    bytes += line.toUtf8() + '\n';
  }
  bytes += '\n';  // the empty line that ends the message
  if (bytes.size() > kMaxMessageBytes) return std::nullopt;
  return bytes;
}

std::optional<QStringList> SingleInstanceChannel::decode(const QByteArray& bytes) {
  if (bytes.size() > kMaxMessageBytes) return std::nullopt;
  if (bytes == "\n") return QStringList();
  if (!bytes.endsWith("\n\n")) return std::nullopt;
  // A leading U+FEFF is a character of the first line, as encode() sent it.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  const QString text = utf8.decode(bytes.chopped(2));
  if (utf8.hasError()) return std::nullopt;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (const QString& line : lines)
    if (line.isEmpty() || !isPlainLine(line)) return std::nullopt;
  return lines;
}

bool SingleInstanceChannel::handOver(const QString& name, const QStringList& lines, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(timeoutMs)) return false;
  // A socket of another user under this name gets no link.
  if (!peerIsThisUser(socket)) {
    socket.abort();
    return false;
  }
  socket.write(encode(lines).value_or(QByteArrayLiteral("\n")));
  if (!socket.waitForBytesWritten(timeoutMs)) {
    socket.abort();
    return false;
  }
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
  return true;
}

void SingleInstanceChannel::onNewConnection() {
  while (QLocalSocket* socket = m_server.nextPendingConnection()) {
    // Only this user's launches, and only a few at a time.
    if (!peerIsThisUser(*socket) || m_open >= kMaxOpenConnections) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    ++m_open;
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    auto buffer = std::make_shared<QByteArray>();
    auto dropped = std::make_shared<bool>(false);
    const auto drop = [socket, dropped] {
      *dropped = true;
      socket->abort();
      socket->deleteLater();
    };
    connect(socket, &QLocalSocket::readyRead, this, [socket, buffer, dropped, drop] {
      if (*dropped) return;
      *buffer += socket->read(kMaxMessageBytes + 1 - buffer->size());
      if (buffer->size() > kMaxMessageBytes) drop();
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer, dropped] {
      if (!*dropped) {
        *buffer += socket->read(kMaxMessageBytes + 1 - buffer->size());
        if (const std::optional<QStringList> lines = decode(*buffer)) emit messageReceived(*lines);
      }
      socket->deleteLater();
    });
    Scheduler::instance().after(kReadGuardMs, drop, socket);
  }
}
