/*
 * Feeds a response to a socket piece by piece: start() writes the head and primes the stream, each
 * bytesWritten signal calls pump() to top up the socket's buffer, and finish() acts once no body
 * bytes remain. The finished_ flag then keeps later signals from pumping again.
 */
#include "MediaStream.h"

#include <QTcpSocket>
#include <QTimer>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace {
constexpr qint64 kChunk = 256 * 1024;
constexpr qint64 kHighWater = 1024 * 1024;
}  // namespace

void MediaStream::start(QTcpSocket* socket, const QByteArray& head, Source source, qint64 offset,
                        qint64 count, End end, std::function<void()> done, qint64 bytesPerSecond) {
  socket->write(head);
  auto* stream =
      new MediaStream(socket, std::move(source), offset, count, end, std::move(done), bytesPerSecond);
  stream->pump();
}

// A paced rate is split into ticks of 100 ms: 1,000,000 bytes per second gives 100,000 per tick. A
// rate below 10 still gives 1, because 0 would mean unpaced.
MediaStream::MediaStream(QTcpSocket* socket, Source source, qint64 offset, qint64 count, End end,
                         std::function<void()> done, qint64 bytesPerSecond)
    : QObject(socket),
      socket_(socket),
      source_(std::move(source)),
      position_(offset),
      remaining_(count),
      end_(end),
      done_(std::move(done)),
      bytesPerTick_(bytesPerSecond > 0 ? qMax<qint64>(1, bytesPerSecond / 10) : 0),
      budget_(bytesPerTick_) {
  connect(socket, &QTcpSocket::bytesWritten, this, &MediaStream::pump);
}

void MediaStream::pump() {
  if (!socket_ || finished_) return;
  QByteArray chunk;
  while (remaining_ > 0 && socket_->bytesToWrite() < kHighWater) {
    qint64 n = qMin(kChunk, remaining_);
    if (bytesPerTick_ > 0) {
      if (budget_ == 0) {
        // Signals can call pump() again while the budget is spent, so the flag allows one pending
        // timer and the budget is renewed once per tick.
        if (!tickPending_) {
          tickPending_ = true;
          QTimer::singleShot(100, this, [this] {
            tickPending_ = false;
            budget_ = bytesPerTick_;
            pump();
          });
        }
        return;
      }
      n = qMin(n, budget_);
      budget_ -= n;
    }
    chunk.resize(n);
    if (!source_(position_, chunk.data(), n)) {
      socket_->abort();
      return;
    }
    socket_->write(chunk);
    position_ += n;
    remaining_ -= n;
  }
  if (remaining_ == 0) finish();
}

void MediaStream::finish() {
  finished_ = true;
  switch (end_) {
    case End::Close:
      socket_->disconnectFromHost();
      return;
    case End::Stall:
      return;
    case End::KeepOpen: {
      // Running the callback from a local keeps it alive even if it destroys the socket, and with
      // it this child.
      auto done = std::move(done_);
      deleteLater();
      if (done) done();
      return;
    }
    case End::Reset:
      resetWhenSent();
      return;
  }
}

void MediaStream::resetWhenSent() {
  if (!socket_) return;
  // Wait until Qt and the kernel have handed every byte to the peer, then
  // close with a zero linger time, which sends a reset.
  int unsent = 0;
  const qintptr fd = socket_->socketDescriptor();
  if (socket_->bytesToWrite() > 0 || (fd >= 0 && ::ioctl(int(fd), SIOCOUTQ, &unsent) == 0 && unsent > 0)) {
    // Polling stops after 399 waits of 5 ms, about two seconds, and the reset then goes ahead with
    // bytes still unsent.
    if (++resetPolls_ < 400) {
      if (socket_->bytesToWrite() > 0) socket_->flush();
      QTimer::singleShot(5, this, &MediaStream::resetWhenSent);
      return;
    }
  }
  if (fd >= 0) {
    const struct linger hard { 1, 0 };
    ::setsockopt(int(fd), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  }
  socket_->abort();
}
