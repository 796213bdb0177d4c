#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback server that answers every request with fixed bytes and then
// either keeps the connection open with nothing more to say or closes it:
// the misbehaviours of a server that sends its headers and stalls, or that
// announces more body than it sends.
class RawHttpServer {
 public:
  enum class After { Stall, Close };

  RawHttpServer(QByteArray answer, After after) : answer_(std::move(answer)), after_(after) {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        sockets_.append(socket);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          request_ += socket->readAll();
          if (!request_.contains("\r\n\r\n") || answered_) return;
          answered_ = true;
          socket->write(answer_);
          socket->flush();
          if (after_ == After::Close) socket->disconnectFromHost();
        });
      }
    });
    server_.listen(QHostAddress::LocalHost, 0);
  }

  QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
  bool listening() const { return server_.isListening(); }

  // "HTTP/1.1 200 OK" with the given Content-Length and body.
  static QByteArray answer(const QByteArray& body, qsizetype announcedLength) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(announcedLength) + "\r\n\r\n" + body;
  }

 private:
  QTcpServer server_;
  QList<QPointer<QTcpSocket>> sockets_;
  QByteArray answer_;
  After after_;
  QByteArray request_;
  bool answered_ = false;
};
