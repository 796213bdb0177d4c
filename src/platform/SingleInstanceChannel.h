#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QLocalSocket;

// One running instance of the application per user on a desktop. The first
// launch listens on a local socket that only the same user can open (a name
// under XDG_RUNTIME_DIR, which only the user can enter, or else a per-user
// name; the socket itself is made with QLocalServer::UserAccessOption). A
// later launch hands its message to that instance with handOver() and exits.
//
// A message is plain UTF-8 text: non-empty lines without control characters,
// each ending in "\n", then one empty line; at most kMaxMessageBytes in all
// (a connection that sends nothing is no message). The running instance
// reads one message per connection until the sender closes it; a connection
// that sends more than the limit, anything that is not such text, or that is
// not finished within kReadGuardMs (on the Scheduler) is dropped unread, and
// so is one beyond kMaxOpenConnections. Where the system tells who is at the
// other end (Linux), both sides talk only to a peer of the same user: a
// socket that another user made under the name gets no message.
class SingleInstanceChannel : public QObject {
  Q_OBJECT
 public:
  static constexpr qsizetype kMaxMessageBytes = 4096;
  static constexpr int kReadGuardMs = 2000;
  // Connections read at the same time; more are closed at once.
  static constexpr int kMaxOpenConnections = 8;

  // The socket name for this user and application.
  static QString defaultName(const QString& application);

  explicit SingleInstanceChannel(QString name, QObject* parent = nullptr);
  ~SingleInstanceChannel() override;

  // Becomes the running instance. False when another instance is running
  // (it answers on the name) or the socket cannot be made; a socket left
  // behind by an instance that ended is replaced.
  bool listen();
  bool isListening() const { return m_server.isListening(); }
  // Where the socket lies (its full path on Unix).
  QString fullServerName() const { return m_server.fullServerName(); }

  // Hands the lines to the running instance; true when one took them.
  // Lines that cannot travel as a message (too long, empty, control characters)
  // are left out: the running instance then only hears an empty message.
  // Waits at most timeoutMs for each step: it is meant for a launch that
  // exits right after.
  static bool handOver(const QString& name, const QStringList& lines, int timeoutMs = 1000);

  // The message of the lines; none when they cannot travel as one.
  static std::optional<QByteArray> encode(const QStringList& lines);
  // The lines of a message; none when it is not one.
  static std::optional<QStringList> decode(const QByteArray& bytes);

 signals:
  void messageReceived(const QStringList& lines);

 private:
  void onNewConnection();
  QLocalServer m_server;
  QString m_name;
  int m_open = 0;
};
