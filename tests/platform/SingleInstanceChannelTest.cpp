#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>

#include <gtest/gtest.h>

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
