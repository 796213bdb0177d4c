#include "ShopTestClient.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include "LocalShop.h"

ShopTestClient::Answer ShopTestClient::exchange(const LocalShop& shop, const QByteArray& rawRequest, int guardMs) {
  QTcpSocket socket;
  QByteArray received;
  QEventLoop loop;
  QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(rawRequest); });
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
  QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
  QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(guardMs, &loop, &QEventLoop::quit);
  socket.connectToHost("127.0.0.1", shop.port());
  loop.exec();
  received += socket.readAll();
  Answer answer;
  const qsizetype end = received.indexOf("\r\n\r\n");
  if (end < 0) {
    answer.closedWithoutAnswer = true;
    return answer;
  }
  answer.headerBlock = received.left(end);
  answer.body = received.mid(end + 4);
  answer.status = received.split(' ').value(1).toInt();
  return answer;
}

ShopTestClient::Answer ShopTestClient::post(const LocalShop& shop, const QByteArray& target,
                                            const QList<QPair<QByteArray, QByteArray>>& headers,
                                            const QByteArray& body) {
  QByteArray raw = "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  for (const auto& h : headers) raw += h.first + ": " + h.second + "\r\n";
  if (!body.isEmpty()) raw += "Content-Type: application/x-www-form-urlencoded\r\n";
  raw += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
  return exchange(shop, raw);
}

ShopTestClient::Answer ShopTestClient::signedPost(const LocalShop& shop, const QByteArray& target,
                                                  const QByteArray& body,
                                                  const QList<QPair<QByteArray, QByteArray>>& extraHeaders) {
  QList<QPair<QByteArray, QByteArray>> headers{{"X-Orvo-Auth", shop.expectedSignature(target)}};
  headers += extraHeaders;
  return post(shop, target, headers, body);
}
