#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>
#endif

#include "framework/FakeScheduler.h"
#include "platform/SingleInstanceChannel.h"

namespace {

// Runs the event loop until the condition holds; the guard only bounds a broken test.
bool pumpUntil(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

class SingleInstance : public ::testing::Test {
 protected:
  QString name = SingleInstanceChannel::defaultName(QStringLiteral("ryvtest"));
  FakeScheduler clock;
};

// Sends raw bytes as a later launch would, then closes or keeps the connection.
void sendRaw(QLocalSocket& socket, const QString& name, const QByteArray& bytes, bool close = true) {
  socket.connectToServer(name);
  ASSERT_TRUE(socket.waitForConnected(1000));
  if (!bytes.isEmpty()) {
    socket.write(bytes);
    ASSERT_TRUE(socket.waitForBytesWritten(1000));
  }
  if (close) socket.disconnectFromServer();
}

}  // namespace

TEST_F(SingleInstance, ALaterLaunchHandsItsLinkToTheRunningInstance) {
  // The test process has its own runtime folder: the socket lies in it.
  EXPECT_TRUE(name.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
  SingleInstanceChannel running(name);
  ASSERT_TRUE(running.listen());
  QSignalSpy received(&running, &SingleInstanceChannel::messageReceived);

  // A second instance does not take over.
  SingleInstanceChannel second(name);
  EXPECT_FALSE(second.listen());

  const QStringList link{QStringLiteral("ryv://h/watch-mobile/WD-1001 é"), QStringLiteral("command-line")};
  ASSERT_TRUE(SingleInstanceChannel::handOver(name, link));
  ASSERT_TRUE(pumpUntil([&] { return received.size() == 1; }));
  EXPECT_EQ(received.at(0).at(0).toStringList(), link);

  // A launch without a link only brings the running instance forward.
  ASSERT_TRUE(SingleInstanceChannel::handOver(name, {}));
  ASSERT_TRUE(pumpUntil([&] { return received.size() == 2; }));
  EXPECT_TRUE(received.at(1).at(0).toStringList().isEmpty());
}

TEST_F(SingleInstance, OnlyTheSameUserCanOpenTheSocket) {
  SingleInstanceChannel running(name);
  ASSERT_TRUE(running.listen());
  const QFileInfo socket(running.fullServerName());
  ASSERT_TRUE(socket.exists());
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(socket.permissions() & others, QFile::Permissions());
  const QFileInfo folder(socket.absolutePath());
  EXPECT_EQ(folder.permissions() & others, QFile::Permissions());
}

TEST_F(SingleInstance, NobodyListeningMeansThisLaunchRunsAndReplacesALeftoverSocket) {
  EXPECT_FALSE(SingleInstanceChannel::handOver(name, {"ryv://h/watch-mobile/A", "command-line"}, 200));
  // A socket file left by an instance that ended.
  QFile leftover(name);
  ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  leftover.close();
  SingleInstanceChannel running(name);
  EXPECT_TRUE(running.listen());
}

TEST_F(SingleInstance, MessagesThatAreNotShortPlainTextAreDropped) {
  SingleInstanceChannel running(name);
  ASSERT_TRUE(running.listen());
  QSignalSpy received(&running, &SingleInstanceChannel::messageReceived);

  struct Raw {
    const char* what;
    QByteArray bytes;
  };
  const Raw raws[] = {
      {"too long", QByteArray(SingleInstanceChannel::kMaxMessageBytes + 1, 'a')},
      {"a control character", QByteArray("ryv://h/watch-mobile/A\x07\ncommand-line\n\n")},
      {"not UTF-8", QByteArray("ryv://h/watch-mobile/\xff\xfe\ncommand-line\n\n")},
      {"no final empty line", QByteArray("ryv://h/watch-mobile/A\ncommand-line\n")},
      {"an empty line inside", QByteArray("ryv://h/watch-mobile/A\n\ncommand-line\n\n")},
      {"nothing", QByteArray()},
  };
  for (const Raw& raw : raws) {
    SCOPED_TRACE(raw.what);
    QLocalSocket socket;
    sendRaw(socket, name, raw.bytes);
    ASSERT_TRUE(pumpUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
  }
  // A good message after them still arrives, and it is the only one.
  ASSERT_TRUE(SingleInstanceChannel::handOver(name, {"ryv://h/watch-mobile/B", "command-line"}));
  ASSERT_TRUE(pumpUntil([&] { return received.size() >= 1; }));
  QCoreApplication::processEvents();
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received.at(0).at(0).toStringList().value(0), "ryv://h/watch-mobile/B");

  // What cannot travel is not sent: the running instance hears an empty message.
  EXPECT_FALSE(SingleInstanceChannel::encode({QString(5000, QLatin1Char('x'))}).has_value());
  EXPECT_FALSE(SingleInstanceChannel::encode({"two\nlines"}).has_value());
  ASSERT_TRUE(SingleInstanceChannel::handOver(name, {QString(5000, QLatin1Char('x')), "command-line"}));
  ASSERT_TRUE(pumpUntil([&] { return received.size() == 2; }));
  EXPECT_TRUE(received.at(1).at(0).toStringList().isEmpty());
}

// Whatever encode() lets through, decode() gives back unchanged: a line that
// begins with U+FEFF (a byte-order mark to a UTF-8 reader) is text like any other.
TEST(SingleInstanceChannelCoding, WhatIsEncodedDecodesToTheSameLines) {
  const QString bom(QChar(0xFEFF));
  const QStringList messages[] = {
      {},
      {"ryv://h/watch-mobile/A", "command-line"},
      {bom},
      {bom + "ryv://h/watch-mobile/A", "command-line"},
      {"ryv://h/watch-mobile/A", bom + "x"},
      {bom + bom, "\u00e9t\u00e9 \u2603"},
  };
  for (const QStringList& lines : messages) {
    SCOPED_TRACE(lines.join('|').toStdString());
    const std::optional<QByteArray> bytes = SingleInstanceChannel::encode(lines);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(SingleInstanceChannel::decode(*bytes), std::optional<QStringList>(lines));
  }
}

TEST_F(SingleInstance, AConnectionThatNeverFinishesIsDroppedAfterTheGuard) {
  SingleInstanceChannel running(name);
  ASSERT_TRUE(running.listen());
  QSignalSpy received(&running, &SingleInstanceChannel::messageReceived);
  QLocalSocket socket;
  sendRaw(socket, name, "ryv://h/watch-mobile/A\ncommand-line\n\n", false);
  // The running instance accepts it and waits.
  ASSERT_TRUE(pumpUntil([&] { return clock.pendingCount() == 1; }));
  clock.advance(SingleInstanceChannel::kReadGuardMs - 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(socket.state(), QLocalSocket::ConnectedState);
  clock.advance(1);
  ASSERT_TRUE(pumpUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(received.size(), 0);
}

TEST_F(SingleInstance, OnlyAFewConnectionsAreReadAtOnceAndTheirPlacesComeBack) {
  SingleInstanceChannel running(name);
  ASSERT_TRUE(running.listen());
  QSignalSpy received(&running, &SingleInstanceChannel::messageReceived);
  // Connections that never finish hold every place.
  std::vector<std::unique_ptr<QLocalSocket>> held;
  for (int i = 0; i < SingleInstanceChannel::kMaxOpenConnections; ++i) {
    held.push_back(std::make_unique<QLocalSocket>());
    sendRaw(*held.back(), name, "ryv://h/watch-mobile/A\n", false);
  }
  ASSERT_TRUE(pumpUntil([&] { return clock.pendingCount() == SingleInstanceChannel::kMaxOpenConnections; }));
  // One more is closed at once, unread.
  QLocalSocket extra;
  sendRaw(extra, name, "ryv://h/watch-mobile/B\ncommand-line\n\n", false);
  ASSERT_TRUE(pumpUntil([&] { return extra.state() == QLocalSocket::UnconnectedState; }));
  for (const auto& socket : held) EXPECT_EQ(socket->state(), QLocalSocket::ConnectedState);
  // The guard frees the places: a launch is heard again.
  clock.advance(SingleInstanceChannel::kReadGuardMs);
  ASSERT_TRUE(pumpUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return std::all_of(held.begin(), held.end(),
                       [](const auto& s) { return s->state() == QLocalSocket::UnconnectedState; });
  }));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (int i = 0; i < SingleInstanceChannel::kMaxOpenConnections + 1; ++i) {
    ASSERT_TRUE(SingleInstanceChannel::handOver(name, {"ryv://h/watch-mobile/C", "command-line"}));
    ASSERT_TRUE(pumpUntil([&] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return received.size() == i + 1;
    }));
  }
  EXPECT_EQ(received.first().first().toStringList().value(0), "ryv://h/watch-mobile/C");
}

#ifdef Q_OS_LINUX
// A socket that another user made under the name (a shared temporary folder
// without a runtime folder) gets no link from a later launch.
TEST_F(SingleInstance, ALaterLaunchHandsNothingToASocketOfAnotherUser) {
  if (::getuid() != 0) GTEST_SKIP() << "needs to run as another user";
  // A folder every user can reach and write to, as the shared temporary folder.
  QTemporaryDir shared(QStringLiteral("/tmp/ryvtest-shared-XXXXXX"));
  ASSERT_TRUE(shared.isValid());
  const QString folder = shared.path();
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
  const QByteArray path = QDir(folder).filePath("ryvtest.instance").toLocal8Bit();
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    // Another user listens under the name and takes what comes.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(server, 4) != 0)
      ::_exit(1);
    ::chmod(path.constData(), 0777);
    const char ok = 1;
    if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char ok = 0;
  const bool listening = ::read(ready[0], &ok, 1) == 1;
  ::close(ready[0]);
  EXPECT_TRUE(listening);
  if (listening) {
    // The socket answers, yet it is not this user's: no hand-over.
    QLocalSocket probe;
    probe.connectToServer(QString::fromLocal8Bit(path));
    EXPECT_TRUE(probe.waitForConnected(1000));
    probe.abort();
    EXPECT_FALSE(SingleInstanceChannel::handOver(QString::fromLocal8Bit(path),
                                                 {"ryv://h/watch-mobile/A", "command-line"}));
  }
  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
}
#endif
