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

  static void start(QTcpSocket* socket, const QByteArray& head, Source source, qint64 offset, qint64 count,
                    End end, std::function<void()> done = {});

 private:
  MediaStream(QTcpSocket* socket, Source source, qint64 offset, qint64 count, End end,
              std::function<void()> done);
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
};
