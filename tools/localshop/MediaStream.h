#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class QTcpSocket;

// Sends one answer of the "/media/" route: the head, then `count` body bytes
// read from the source at `offset`, never more than a few hundred KiB ahead of
// what the peer has taken (so a 1 GiB body costs no 1 GiB of memory), then ends
// the connection as asked. It lives as a child of its socket.
class MediaStream : public QObject {
  Q_OBJECT
 public:
  enum class End {
    Close,     // a clean close once everything is sent
    Reset,     // a reset once everything sent has left this side
    Stall,     // the connection stays open and silent
    KeepOpen,  // the connection stays open for the next request; `done` runs
  };
  // Reads n bytes at an offset into out; false on a failure.
  using Source = std::function<bool(qint64 offset, char* out, qint64 n)>;

  // bytesPerSecond > 0 paces the body (a tenth of it every 100 ms).
  static void start(QTcpSocket* socket, const QByteArray& head, Source source, qint64 offset, qint64 count,
                    End end, std::function<void()> done = {}, qint64 bytesPerSecond = 0);

 private:
  MediaStream(QTcpSocket* socket, Source source, qint64 offset, qint64 count, End end,
              std::function<void()> done, qint64 bytesPerSecond);
  void pump();
  void finish();
  void resetWhenSent();

  QPointer<QTcpSocket> socket_;
  Source source_;
  qint64 position_ = 0;
  qint64 remaining_ = 0;
  End end_;
  std::function<void()> done_;
  bool finished_ = false;
  int resetPolls_ = 0;
  qint64 bytesPerTick_ = 0;  // 0: unpaced
  qint64 budget_ = 0;
  bool tickPending_ = false;
};
