// The running instance's socket reader: any bytes, in any pieces, from a
// launch that then hangs up. A message is told exactly when its bytes decode,
// and it is what they decode to.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include "platform/SingleInstanceChannel.h"
#include "support/FuzzSupport.h"

namespace {

struct Listener {
  QTemporaryDir dir;
  std::unique_ptr<SingleInstanceChannel> channel;
  QList<QStringList> received;
};

Listener& listener() {
  static Listener* l = [] {
    auto* made = new Listener;
    made->channel = std::make_unique<SingleInstanceChannel>(made->dir.filePath("instance"));
    if (!made->channel->listen()) fuzz::fail("the channel does not listen");
    QObject::connect(made->channel.get(), &SingleInstanceChannel::messageReceived,
                     [made](const QStringList& lines) { made->received.append(lines); });
    return made;
  }();
  return *l;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  listener();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Listener& l = listener();
  l.received.clear();
  // The first byte: the size of the pieces written (1 to 256 bytes).
  const qsizetype piece = qsizetype(data[0]) + 1;
  const QByteArray bytes = fuzz::bytes(data + 1, size - 1);
  {
    QLocalSocket socket;
    socket.connectToServer(l.channel->fullServerName());
    if (!socket.waitForConnected(1000)) fuzz::fail("no connection to the channel");
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
      socket.write(bytes.mid(at, piece));
      socket.flush();
      QCoreApplication::processEvents();
    }
    socket.waitForBytesWritten(200);
    socket.disconnectFromServer();
  }
  // The running instance reads until the launch hangs up, then decodes.
  const std::optional<QStringList> expected =
      bytes.size() <= SingleInstanceChannel::kMaxMessageBytes ? SingleInstanceChannel::decode(bytes) : std::nullopt;
  QElapsedTimer guard;
  guard.start();
  while (guard.elapsed() < (expected ? 1000 : 30) && l.received.isEmpty())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  fuzz::check(l.received.size() <= 1, "one connection told more than one message");
  fuzz::check(l.received.isEmpty() != expected.has_value(), "a message told that does not decode, or none told");
  if (expected) fuzz::check(l.received.first() == *expected, "a message told other than its bytes");
  return 0;
}
