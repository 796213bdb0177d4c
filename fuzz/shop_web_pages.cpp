// The local shop's web pages, as a browser reaches them over loopback: a
// request to one of the page routes, with a path segment after the route, a
// "Cookie" header and a form body taken from the input. Byte 0 picks the
// route, bit 0 of byte 1 whether the shop's own session cookie goes first;
// the rest is "segment\ncookie\nbody". A fresh shop answers each input.
// Oracles: every such request is answered with a status line and the
// connection closes; a form body's fields, encoded again, decode to the same
// fields; a cookie of the shop's name added after the header reads back as
// the last of its values.
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>

#include "LocalShop.h"
#include "ShopRequest.h"
#include "support/FuzzSupport.h"

namespace {

struct PageRoute {
  const char* method;
  const char* path;
};

const PageRoute kRoutes[] = {
    {"GET", "/orvoMageApi/index/sessionService/"},
    {"GET", "/orvoMageApi/index/sessionClearService/"},
    {"GET", "/customer/account/create/"},
    {"POST", "/customer/account/create/"},
    {"GET", "/customer/account/index/"},
    {"GET", "/customer/address/"},
    {"POST", "/customer/address/"},
    {"GET", "/customer/address/saved/"},
    {"POST", "/customer/card/"},
    {"GET", "/customer/card/saved/"},
    {"GET", "/checkout/cart/"},
    {"GET", "/checkout/cart/add/product/"},
    {"GET", "/checkout/onepage/"},
    {"POST", "/checkout/onepage/"},
    {"GET", "/checkout/onepage/success/"},
    {"GET", "/sales/order/history/"},
    {"GET", "/customer/library/"},
    {"GET", "/promotion/start/"},
    {"POST", "/drm/authenticate"},
    {"POST", "/drm/license"},
};

// The whole answer to one request, read until the shop closes the connection.
QByteArray exchange(const LocalShop& shop, const QByteArray& request) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, shop.port());
  socket.write(request);
  QByteArray answer;
  QElapsedTimer guard;
  guard.start();
  while (guard.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    answer += socket.readAll();
    if (socket.state() == QAbstractSocket::UnconnectedState) return answer + socket.readAll();
  }
  fuzz::fail("a page request still open after 5 s");
}

QByteArray withoutLineEnds(QByteArray text) {
  text.replace('\r', ' ');
  text.replace('\n', ' ');
  return text;
}

void formRoundTrip(const QByteArray& body) {
  const QMap<QString, QString> fields = ShopRequest::decodeForm(body);
  QList<QByteArray> pairs;
  for (auto it = fields.begin(); it != fields.end(); ++it)
    pairs << QUrl::toPercentEncoding(it.key()) + "=" + QUrl::toPercentEncoding(it.value());
  fuzz::check(ShopRequest::decodeForm(pairs.join('&')) == fields, "a form's fields encoded again decode the same");
}

void cookieRoundTrip(const QByteArray& header, const QString& value) {
  ShopRequest request;
  request.headers.append({"Cookie", header + "; " + LocalShop::kCookieName + "=" + QUrl::toPercentEncoding(value)});
  const QStringList values = request.cookies(LocalShop::kCookieName);
  fuzz::check(!values.isEmpty() && values.last() == value, "a cookie written reads back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const PageRoute& route = kRoutes[data[0] % (sizeof kRoutes / sizeof kRoutes[0])];
  const bool signedIn = data[1] & 1;
  const QList<QByteArray> parts = fuzz::bytes(data + 2, size - 2).split('\n');
  const QByteArray segment = parts.value(0);
  const QByteArray cookie = withoutLineEnds(parts.value(1)).trimmed();
  const QByteArray body = parts.size() > 2 ? fuzz::bytes(data + 2, size - 2).mid(segment.size() + parts.value(1).size() + 2)
                                           : QByteArray();

  LocalShop shop;
  fuzz::check(shop.listen(0), "the local shop listens");
  QByteArray cookies = cookie;
  if (signedIn) {
    const QByteArray own = QByteArray(LocalShop::kCookieName) + "=" +
                           QUrl::toPercentEncoding(shop.issueSession(QStringLiteral("viewer@example.com")));
    cookies = cookies.isEmpty() ? own : own + "; " + cookies;
  }
  // The segment's bytes as a browser sends them: escaped, but its own "%" left for the shop to decode.
  QByteArray request = QByteArray(route.method) + " " + route.path + QUrl::toPercentEncoding(segment, "%/") +
                       " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  if (!cookies.isEmpty()) request += "Cookie: " + cookies + "\r\n";
  request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(body.size()) +
             "\r\n\r\n" + body;
  const QByteArray answer = exchange(shop, request);
  fuzz::check(answer.startsWith("HTTP/1.1 "), "a page request is answered with a status line");

  formRoundTrip(body);
  cookieRoundTrip(cookie, QString::fromUtf8(segment));
  return 0;
}
