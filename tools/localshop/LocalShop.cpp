/*
 * A loopback HTTP shop that serves web pages, a signed API, licences and media from one event
 * loop. onReadyRead() gathers a request and respond() records it, then hands it to serveMedia(),
 * to the TV or to dispatch(), which picks a handler from the route table. Scripted replies and
 * media faults let a caller replace the normal answers. Web pages know a user by cookie and the
 * API by a header, but both look in sessions_. Addresses, cards, carts, orders and devices are
 * kept under the lower-case user name, so each access must fold the case first.
 */
#include "LocalShop.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QXmlStreamReader>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QPointer>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QUrl>

#include <array>
#include <optional>

#include "GeneratedMedia.h"
#include "MediaStream.h"
#include "PosterPainter.h"
#include "ShopPages.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

// One row of the table. The handlers share one signature so that dispatch() can call them through
// a member pointer. The session pointer may be null, as dispatch() insists on a session only for
// SignedSession rows.
struct LocalShop::Route {
  const char* method;
  const char* path;
  bool prefix;
  Access access;
  ShopReply (LocalShop::*handler)(const ShopRequest&, const Session*);
};

// The shop's API, one row per route.
const QList<LocalShop::Route>& LocalShop::routes() {
  // Rows with prefix true match longer paths too, and their handlers cut the rest out of the path
  // themselves. The others match the exact path, trailing slash included. A path that takes both
  // GET and POST has a row for each method.
  static const QList<Route> table = {
      {"GET", "/", false, Access::Page, &LocalShop::homePage},
      {"GET", "/images/", true, Access::Page, &LocalShop::image},
      // The web pages the application shows in its web view.
      {"GET", "/orvoMageApi/index/sessionService/", true, Access::Page, &LocalShop::sessionHandOver},
      {"GET", "/orvoMageApi/index/sessionClearService/", false, Access::Page, &LocalShop::sessionClear},
      {"GET", "/help/", false, Access::Page, &LocalShop::helpPage},
      {"GET", "/customer/account/create/", false, Access::Page, &LocalShop::accountCreateForm},
      {"POST", "/customer/account/create/", false, Access::Page, &LocalShop::accountCreate},
      {"GET", "/customer/account/index/", false, Access::Page, &LocalShop::accountPage},
      {"GET", "/customer/address/", false, Access::Page, &LocalShop::addressForm},
      {"POST", "/customer/address/", false, Access::Page, &LocalShop::addressSave},
      {"GET", "/customer/address/saved/", false, Access::Page, &LocalShop::addressSaved},
      {"GET", "/customer/card/", false, Access::Page, &LocalShop::cardForm},
      {"POST", "/customer/card/", false, Access::Page, &LocalShop::cardSave},
      {"GET", "/customer/card/saved/", false, Access::Page, &LocalShop::cardSaved},
      {"GET", "/checkout/cart/", false, Access::Page, &LocalShop::cartPage},
      {"GET", "/checkout/cart/add/product/", true, Access::Page, &LocalShop::cartAdd},
      {"GET", "/checkout/onepage/", false, Access::Page, &LocalShop::checkoutForm},
      {"POST", "/checkout/onepage/", false, Access::Page, &LocalShop::checkoutPlace},
      {"GET", "/checkout/onepage/success/", false, Access::Page, &LocalShop::checkoutSuccess},
      {"GET", "/sales/order/history/", false, Access::Page, &LocalShop::orderHistory},
      {"GET", "/customer/library/", false, Access::Page, &LocalShop::libraryPage},
      {"GET", "/promotion/start/", false, Access::Page, &LocalShop::promotionStart},
      {"GET", "/promotion/end/", false, Access::Page, &LocalShop::promotionEnd},
      {"GET", "/promotion/fail/", false, Access::Page, &LocalShop::promotionFail},
      {"POST", "/watch-movies/", false, Access::Catalogue, &LocalShop::cataloguePage},
      {"POST", "/watch-movies/most-popular/", false, Access::Catalogue, &LocalShop::cataloguePage},
      {"POST", "/watch-tv/", false, Access::Catalogue, &LocalShop::cataloguePage},
      {"POST", "/watch-tv/most-popular/", false, Access::Catalogue, &LocalShop::cataloguePage},
      {"POST", "/kids/", false, Access::Catalogue, &LocalShop::cataloguePage},
      {"POST", "/ryvkidz/", false, Access::Catalogue, &LocalShop::cataloguePage},
      {"POST", "/orvoMageApi/index/login/", false, Access::Signed, &LocalShop::signIn},
      {"POST", "/orvoMageApi/index/logout/", false, Access::SignedOptionalSession, &LocalShop::signOut},
      {"POST", "/orvoMageApi/index/domainRego/", false, Access::Signed, &LocalShop::registerDevice},
      {"POST", "/orvoMageApi/index/getSortbyGenreList/", false, Access::Signed, &LocalShop::genreList},
      {"POST", "/orvoMageApi/index/search/", false, Access::Signed, &LocalShop::searchTitles},
      {"POST", "/orvoMageApi/index/getBanner/", false, Access::Signed, &LocalShop::bannerList},
      {"POST", "/orvoMageApi/index/getNewReleaseMovie/", false, Access::Signed, &LocalShop::newMovies},
      {"POST", "/orvoMageApi/index/getNewReleaseTvSeries/", false, Access::Signed, &LocalShop::newShows},
      {"POST", "/orvoMageApi/index/getProductDetails/", false, Access::SignedOptionalSession, &LocalShop::productDetails},
      {"POST", "/orvoMageApi/index/getLink/", false, Access::SignedSession, &LocalShop::videoLink},
      {"POST", "/orvoMageApi/index/getUserMovieList/", false, Access::SignedSession, &LocalShop::userMovieList},
      {"POST", "/orvoMageApi/index/getUserTVList/", false, Access::SignedSession, &LocalShop::userShowList},
      {"POST", "/orvoMageApi/index/getTVEpisodes/", false, Access::SignedOptionalSession, &LocalShop::tvEpisodes},
      {"POST", "/orvoMageApi/index/clearCart/", false, Access::SignedSession, &LocalShop::cartRoute},
      {"POST", "/orvoMageApi/index/addToCart/", false, Access::SignedSession, &LocalShop::cartRoute},
      {"POST", "/orvoMageApi/index/preCheckout/", false, Access::SignedSession, &LocalShop::cartRoute},
      {"POST", "/orvoMageApi/index/checkout/", false, Access::SignedSession, &LocalShop::cartRoute},
      {"POST", "/orvoMageApi/index/clearVoucher/", false, Access::SignedSession, &LocalShop::cartRoute},
      {"POST", "/orvoMageApi/index/applyVoucher/", false, Access::SignedSession, &LocalShop::cartRoute},
      {"POST", "/orvoMageApi/promotion/checkPromotion", false, Access::Signed, &LocalShop::checkPromotion},
      {"POST", "/orvoMageApi/promotion/fulfillmentPromotionCondition", false, Access::Signed,
       &LocalShop::fulfilPromotionCondition},
      {"POST", "/drm/authenticate", false, Access::Page, &LocalShop::drmAuthenticate},
      {"POST", "/drm/license", false, Access::Page, &LocalShop::drmLicense},
  };
  return table;
}

namespace {

// A device that is already registered does not count again; see registerDevice().
constexpr int kMaxRegisteredDevices = 5;
// Limits the header block while its end has not arrived, and separately the length that a request
// declares for its body.
constexpr qsizetype kMaxRequestBytes = 1 << 20;

// A status without a case still gets a non-empty phrase, so the status line keeps its three parts.
QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 303: return "See Other";
    case 201: return "Created";
    case 206: return "Partial Content";
    case 401: return "Unauthorized";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 416: return "Range Not Satisfiable";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// The CRC-32 that a gzip trailer carries, worked out one byte at a time from a table. The register
// starts with all bits set and is inverted at the end, so empty data gives 0.
quint32 crc32(const QByteArray& data) {
  // Built once, on the first call. Entry i is the remainder of the single byte i.
  static const auto table = [] {
    std::array<quint32, 256> t{};
    for (quint32 i = 0; i < 256; ++i) {
      quint32 c = i;
      // Bits leave at the low end, which is why the polynomial is in its reflected form and the
      // shift goes right.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  quint32 c = 0xFFFFFFFFu;
  for (const char b : data) c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Shifting makes the result independent of the host's byte order: 0x01020304 is appended as 04 03
// 02 01.
void appendLittleEndian(QByteArray* out, quint32 v) {
  for (int i = 0; i < 4; ++i) out->append(char((v >> (8 * i)) & 0xFF));
}

// A gzip member of the data: qCompress gives a length prefix and a zlib
// stream, whose deflate data goes between gzip's own header and trailer.
// The fastest level: the fault answers a whole range, and an in-process shop
// that compresses it must not hold its caller's event loop for long.
QByteArray gzip(const QByteArray& data) {
  const QByteArray zlib = qCompress(data, 1);
  // The length is given because the header contains zero bytes, at which a plain C string would
  // end.
  QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
  // Drops the 4-byte length prefix and the 2-byte zlib header in front, and the 4-byte checksum
  // behind. Of a 100-byte result, the 90 bytes from index 6 remain.
  out += zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
  // The trailer holds the checksum and then the length, both of the uncompressed data.
  appendLittleEndian(&out, crc32(data));
  appendLittleEndian(&out, quint32(data.size()));
  return out;
}

QByteArray statusLine(int status) {
  return "HTTP/1.1 " + QByteArray::number(status) + " " + reasonPhrase(status) + "\r\n";
}

}  // namespace

// Accepts a single range with a start. "bytes=100-199" gives 100 and 199, and "bytes=100-" gives
// 100 and -1, where -1 means up to the end. A suffix such as "bytes=-500", a list, or an end
// before the start returns false. The outputs may have been changed by then, so the caller must
// reset them.
bool LocalShop::parseRange(const QByteArray& header, qint64* first, qint64* last) {
  const QByteArray value = header.trimmed();
  if (!value.toLower().startsWith("bytes=")) return false;
  const QByteArray spec = value.mid(6).trimmed();
  const qsizetype dash = spec.indexOf('-');
  // A dash at index 0 is the suffix form and -1 means there is no dash, so one test refuses both.
  if (dash <= 0 || spec.contains(',')) return false;
  bool okFirst = false;
  *first = spec.left(dash).trimmed().toLongLong(&okFirst);
  if (!okFirst || *first < 0) return false;
  const QByteArray tail = spec.mid(dash + 1).trimmed();
  if (tail.isEmpty()) {
    *last = -1;
    return true;
  }
  bool okLast = false;
  *last = tail.toLongLong(&okLast);
  return okLast && *last >= *first;
}

// Loads the state that the shop starts with, but does not listen yet. A document that cannot be
// opened leaves its defaults: empty credentials, or a promotion that is not running.
LocalShop::LocalShop(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, &LocalShop::onNewConnection);
  QFile settings(QString::fromLatin1(kSettingsDocument));
  if (settings.open(QIODevice::ReadOnly)) {
    QXmlStreamReader xml(&settings);
    while (!xml.atEnd()) {
      // readElementText() moves the reader to the end of the element, so each branch takes a whole
      // element and the loop goes on behind it. On malformed XML atEnd() becomes true and the loop
      // stops with what was found so far.
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("apiKey")) apiKey_ = xml.readElementText().trimmed().toUtf8();
      else if (xml.name() == QLatin1String("apiSecretKey")) apiSecret_ = xml.readElementText().trimmed().toUtf8();
    }
  }
  QFile promotion(QStringLiteral(":/localshop/promotion.json"));
  if (promotion.open(QIODevice::ReadOnly)) promotion_ = QJsonDocument::fromJson(promotion.readAll()).object();
  promotionRunning_ = promotion_.value("running").toBool();
  // What an account brings along: the devices it registered already (an
  // account at its limit), a saved billing address and card.
  for (const QJsonValue& value : catalogue_.users()) {
    const QJsonObject u = value.toObject();
    const QString name = u.value("username").toString().toLower();
    // Names are folded to lower case here because registerDevice() and the address and card
    // handlers look them up that way.
    for (const QJsonValue& device : u.value("devices").toArray()) devices_[name].append(device.toString());
    QMap<QString, QString> address;
    const QJsonObject saved = u.value("billingAddress").toObject();
    for (auto it = saved.begin(); it != saved.end(); ++it) address.insert(it.key(), it.value().toString());
    if (!address.isEmpty()) addresses_.insert(name, address);
    if (u.contains("cardLastFour")) cards_.insert(name, u.value("cardLastFour").toString());
  }
  // Orders placed through the API cart end up in the same lists that checkoutPlace() fills for the
  // web cart.
  cart_.setOrderPlacedHandler([this](const QString& user, const QStringList& names) {
    orders_[user.toLower()].append(names);
  });
  if (apiKey_.isEmpty() || apiSecret_.isEmpty())
    qWarning("localshop: no demo apiKey/apiSecretKey in the settings document; signed requests will be refused");
}

LocalShop::~LocalShop() { close(); }

// Binds to the loopback address only. Port 0 lets the system pick a free port.
bool LocalShop::listen(quint16 port) {
  if (!server_.listen(QHostAddress::LocalHost, port)) return false;
  // This must follow the successful listen(), because baseUrl() contains the port actually in use.
  catalogue_.setShopAddress(baseUrl());
  return true;
}

// Ends all connections at once, without sending what is still queued.
void LocalShop::close() {
  server_.close();
  // Works on a copy of the keys, so the maps can be cleared after the loop.
  const auto sockets = buffers_.keys();
  for (QTcpSocket* socket : sockets) {
    // abort() emits disconnected, so the handler from onNewConnection() is detached first.
    // Otherwise it would change the maps and schedule the deletion a second time.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
  buffers_.clear();
  stalled_.clear();
}

quint16 LocalShop::port() const { return server_.serverPort(); }

// Before listen() has succeeded the port is 0, so the address is usable only afterwards.
QString LocalShop::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void LocalShop::setApiCredentials(const QString& apiKey, const QString& apiSecret) {
  apiKey_ = apiKey.toUtf8();
  apiSecret_ = apiSecret.toUtf8();
}

// Builds "1:", the API key, ":" and 40 hex digits of SHA-1 over key, target and secret. The target
// goes in exactly as it stands on the request line, query and percent escapes included, so a
// client must sign the same bytes that it sends.
QByteArray LocalShop::expectedSignature(const QByteArray& target) const {
  const QByteArray digest =
      QCryptographicHash::hash(apiKey_ + target + apiSecret_, QCryptographicHash::Sha1).toHex();
  return "1:" + apiKey_ + ":" + digest;
}

QList<ShopRequest> LocalShop::requestsTo(const QByteArray& path) const {
  QList<ShopRequest> out;
  for (const ShopRequest& r : requests_)
    if (r.path() == path) out.append(r);
  return out;
}

// Replaces an earlier script for the same path. A positive count is used up by dispatch(), so 2
// answers two requests and then the normal handler is back. With 0 or less the script stays until
// clearScript().
void LocalShop::script(const QByteArray& path, const ShopReply& reply, int times) {
  scripts_.insert(path, Script{reply, times});
}

void LocalShop::clearScript(const QByteArray& path) { scripts_.remove(path); }

// Joins two random 64-bit numbers in hex. They are not padded, so an id has at most 32 digits but
// no fixed length.
QString LocalShop::issueSession(const QString& username) {
  const QString id = QString::fromLatin1(
      QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
      QByteArray::number(QRandomGenerator::system()->generate64(), 16));
  sessions_.insert(id, Session{username, QDateTime::currentMSecsSinceEpoch()});
  return id;
}

// The age counts from the moment of issue and use does not renew it. With a lifetime of 1000 ms, a
// session is still live at exactly 1000 ms and no longer at 1001.
bool LocalShop::isLiveSession(const QString& id) const {
  const auto it = sessions_.constFind(id);
  return it != sessions_.cend() && QDateTime::currentMSecsSinceEpoch() - it->issuedMs <= sessionLifetimeMs_;
}

// Returns a pointer into sessions_, so a handler must be done with it before it adds or removes a
// session. An absent, unknown or expired id gives null.
const LocalShop::Session* LocalShop::sessionOf(const ShopRequest& request) const {
  const QString id = QString::fromUtf8(request.header("Orvo_Cookie_Rewrite"));
  if (id.isEmpty() || !isLiveSession(id)) return nullptr;
  return &*sessions_.constFind(id);
}

void LocalShop::onNewConnection() {
  // One signal can stand for several waiting connections, hence the loop.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // An entry in buffers_ marks the socket as known. onReadyRead() and the callback after a media
    // answer both test for it.
    buffers_.insert(socket, QByteArray());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      buffers_.remove(socket);
      stalled_.remove(socket);
      socket->deleteLater();
    });
  }
}

// Collects bytes until a whole request is there and then passes it on. Nothing parsed is kept
// between calls: if the body is incomplete, the next call reads the headers again from the buffer.
void LocalShop::onReadyRead(QTcpSocket* socket) {
  // A socket in stalled_ is waiting for an answer or is meant to get none. Its input is still
  // read, but dropped.
  if (!buffers_.contains(socket) || stalled_.contains(socket)) {
    socket->readAll();
    return;
  }
  QByteArray& buffer = buffers_[socket];
  buffer += socket->readAll();
  const qsizetype end = buffer.indexOf("\r\n\r\n");
  // Without this limit a client that never ends its headers would make the buffer grow without
  // bound.
  if (end < 0) {
    if (buffer.size() > kMaxRequestBytes) socket->abort();
    return;
  }
  ShopRequest request;
  // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
  const QList<QByteArray> lines = buffer.left(end).split('\n');
  const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
  if (requestLine.size() != 3) {
    socket->abort();
    return;
  }
  request.method = requestLine[0];
  request.target = requestLine[1];
  qsizetype contentLength = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    const qsizetype colon = line.indexOf(':');
    // Skips lines without a colon and lines whose name is empty.
    if (colon <= 0) continue;
    const QByteArray name = line.left(colon).trimmed();
    const QByteArray value = line.mid(colon + 1).trimmed();
    request.headers.append({name, value});
    // A value that is not a number counts as 0, so the body is then taken as empty. The names in
    // request.headers keep the spelling the client used.
    if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) contentLength = value.toLongLong();
  }
  if (contentLength < 0 || contentLength > kMaxRequestBytes) {
    socket->abort();
    return;
  }
  // The 4 is the blank line's "\r\n\r\n". With the end found at 120 and a body of 30, the buffer
  // must hold 154 bytes.
  if (buffer.size() < end + 4 + contentLength) return;  // wait for the rest of the body
  request.body = buffer.mid(end + 4, contentLength);
  // Clear before respond(), which may abort the socket: the disconnected handler then removes the
  // entry that this reference points to. Bytes behind the body are dropped too, so a client should
  // wait for the answer before it sends its next request.
  buffer.clear();
  respond(socket, request);
}

// Chooses who answers. Media and TV requests leave before dispatch(), so the route table, the
// signature test and script() do not apply to them.
void LocalShop::respond(QTcpSocket* socket, const ShopRequest& request) {
  // Record first: cardSave() and cartRoute() rewrite the body of the last entry. They change this
  // copy only and still read the real fields from the request they are given.
  requests_.append(request);
  emit requestReceived(request);
  // Only GET is served as media. Another method on such a path goes on to the tests below.
  if (request.method == "GET" && request.path().startsWith("/media/")) {
    serveMedia(socket, request);
    return;
  }
  // The reply may come long after this function has returned, so the callback holds a QPointer,
  // which becomes null if the socket is deleted meanwhile. Its false result says that the
  // connection was gone and nothing was sent.
  if (ShopTv::isTvPath(request.path())) {
    // The TV may hold its answer (the long poll) until it has a message.
    QPointer<QTcpSocket> connection(socket);
    stalled_.insert(socket);
    tv_.handle(request, [this, connection](const ShopReply& reply) {
      if (!connection || connection->state() != QAbstractSocket::ConnectedState) return false;
      send(connection, reply);
      return true;
    });
    return;
  }
  const ShopReply reply = dispatch(request);
  // Stall leaves the connection open without an answer until one side closes it. Drop cuts it off
  // without a response. Only Answer writes anything.
  switch (reply.kind) {
    case ShopReply::Kind::Stall:
      stalled_.insert(socket);
      return;
    case ShopReply::Kind::Drop:
      socket->abort();
      return;
    case ShopReply::Kind::Answer:
      send(socket, reply);
      return;
  }
}

// Tests in a fixed order: route, signature, script, session, handler. A script can therefore
// answer only a path and method that have a route, and on signed routes only a request with a
// valid signature. It does answer before the session test, so a scripted reply needs no sign-in.
ShopReply LocalShop::dispatch(const ShopRequest& request) {
  const QByteArray path = request.path();
  // A route is its method and its path together.
  const Route* route = nullptr;
  // Tells a wrong method from an unknown path. GET /watch-tv/ matches a row that wants POST and
  // gives 405, while a path that matches no row gives 404.
  bool pathKnown = false;
  for (const Route& r : routes()) {
    if (path != r.path && !(r.prefix && path.startsWith(r.path))) continue;
    pathKnown = true;
    if (request.method == r.method) {
      route = &r;
      break;
    }
  }
  if (!route) {
    return pathKnown ? ShopReply::error(10014, "Method not allowed", 405)
                     : ShopReply::error(10014, "Unknown endpoint", 404);
  }
  // The comparison relies on the order in which the Access values are declared, so a new value
  // must be placed with this test in mind.
  if (route->access >= Access::Signed && request.header("X-Orvo-Auth") != expectedSignature(request.target))
    return ShopReply::error(10014, "Invalid request signature", 403);

  auto scripted = scripts_.find(path);
  if (scripted != scripts_.end()) {
    // Copied, because erasing the script on its last use would destroy the original.
    const ShopReply reply = scripted->reply;
    if (scripted->times > 0 && --scripted->times == 0) scripts_.erase(scripted);
    return reply;
  }

  const Session* session = sessionOf(request);
  // Handlers of SignedSession routes use the session without a null test and rely on this line.
  if (route->access == Access::SignedSession && !session)
    return ShopReply::error(10000, "You have not logged in, please log-in and try again.");
  return (this->*route->handler)(request, session);
}

// Writes the whole answer at once and closes the connection afterwards. disconnectFromHost() first
// lets the queued bytes go out, which abort() would not do.
void LocalShop::send(QTcpSocket* socket, const ShopReply& reply) {
  QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
  response += "Content-Type: " + reply.contentType + "\r\n";
  response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
  for (const auto& [name, value] : reply.headers) response += name + ": " + value + "\r\n";
  response += "Connection: close\r\n\r\n";
  response += reply.body;
  socket->write(response);
  socket->disconnectFromHost();
}

ShopReply LocalShop::homePage(const ShopRequest&, const Session*) {
  return ShopReply::raw(
      "<html><head><title>Local shop</title></head><body><h1>Local shop</h1>"
      "<p>A loopback shop for the media player.</p></body></html>",
      200, "text/html");
}

// Draws the picture on request from the number in the file name: "/images/posters/12.png" gives
// poster 12. Other folders, other endings and names that are not numbers get 404.
ShopReply LocalShop::image(const ShopRequest& request, const Session*) {
  const QByteArray path = request.path();
  const bool poster = path.startsWith("/images/posters/");
  const bool banner = path.startsWith("/images/banners/");
  QByteArray name = path.mid(path.lastIndexOf('/') + 1);
  if ((!poster && !banner) || !name.endsWith(".png")) return ShopReply::raw("Not found", 404, "text/plain");
  bool ok = false;
  // The 4 characters cut off are ".png", which was tested above.
  const int id = name.chopped(4).toInt(&ok);
  if (!ok) return ShopReply::raw("Not found", 404, "text/plain");
  QString caption;
  if (poster) {
    caption = catalogue_.productDetails(id, QString(), false, QString()).value("name").toString();
  } else {
    // A banner id that is not in the catalogue leaves the caption empty, and a picture is still
    // drawn.
    for (const QJsonValue& b : catalogue_.banners())
      if (b.toObject().value("id").toInt() == id) caption = b.toObject().value("name").toString();
  }
  return ShopReply::raw(poster ? PosterPainter::posterPng(id, caption) : PosterPainter::bannerPng(id, caption),
                        200, "image/png");
}

// Serves all the section routes, and the path itself tells the catalogue which section is meant.
// Pages count from 1, and a missing "p" fails the conversion and is refused like page 0.
ShopReply LocalShop::cataloguePage(const ShopRequest& request, const Session*) {
  const QMap<QString, QString> query = request.queryFields();
  bool ok = false;
  const int page = query.value("p").toInt(&ok);
  if (!ok || page < 1) return ShopReply::error(10005, "Invalid page");
  QJsonObject reply;
  if (!catalogue_.page(request.path(), page, query.value("genre"), &reply))
    return ShopReply::error(10014, "Unknown section", 404);
  return ShopReply::json(reply);
}

// Checks the password, then the device, and only then issues a session. The device test applies to
// accounts marked requireRegisteredDevice when the form has a deviceid.
ShopReply LocalShop::signIn(const ShopRequest& request, const Session*) {
  const QMap<QString, QString> form = request.form();
  const QJsonObject user = catalogue_.user(form.value("username"));
  if (user.isEmpty() || user.value("password").toString() != form.value("pass"))
    return ShopReply::error(19000, "Invalid username or password");
  if (user.value("requireRegisteredDevice").toBool() && form.contains("deviceid") &&
      !registeredDevices(form.value("username")).contains(form.value("deviceid")))
    return ShopReply::error(10019, "Device registration is required");
  // A client in a promotion sends the id from checkPromotion() in the header that otherwise
  // carries a session. Signing in with it is what records the promotion as redeemed, once per name
  // whatever its case.
  const QString promotionSession = QString::fromUtf8(request.header("Orvo_Cookie_Rewrite"));
  const QString name = user.value("username").toString();
  if (isPromotionSession(promotionSession) && !promotionRedeemed_.contains(name, Qt::CaseInsensitive))
    promotionRedeemed_.append(name);
  return ShopReply::data(issueSession(name));
}

// Uses the raw header, not the session, so signing out with an expired or unknown id also
// succeeds.
ShopReply LocalShop::signOut(const ShopRequest& request, const Session*) {
  sessions_.remove(QString::fromUtf8(request.header("Orvo_Cookie_Rewrite")));
  return ShopReply::data(true);
}

// Registers a device and signs the user in with the same call. The credentials are checked as in
// signIn(), since the user has no session yet.
ShopReply LocalShop::registerDevice(const ShopRequest& request, const Session*) {
  const QMap<QString, QString> form = request.form();
  const QJsonObject user = catalogue_.user(form.value("username"));
  if (user.isEmpty() || user.value("password").toString() != form.value("pass"))
    return ShopReply::error(19000, "Invalid username or password");
  const QString device = form.value("deviceid");
  if (device.isEmpty() || form.value("devicename").isEmpty())
    return ShopReply::error(10006, "Device Name is required.");
  QStringList& devices = devices_[form.value("username").toLower()];
  // With five devices on the account, registering one of them again still succeeds and gives a
  // session. Only a new sixth one gets error 10020.
  if (!devices.contains(device)) {
    if (devices.size() >= kMaxRegisteredDevices)
      return ShopReply::error(10020, "You have reached max number of registered devices.");
    devices.append(device);
  }
  return ShopReply::data(issueSession(user.value("username").toString()));
}

ShopReply LocalShop::genreList(const ShopRequest&, const Session*) { return ShopReply::data(catalogue_.genres()); }

ShopReply LocalShop::searchTitles(const ShopRequest& request, const Session*) {
  return ShopReply::data(catalogue_.search(request.queryFields().value("q")));
}

ShopReply LocalShop::bannerList(const ShopRequest&, const Session*) { return ShopReply::data(catalogue_.banners()); }

ShopReply LocalShop::newMovies(const ShopRequest&, const Session*) {
  return ShopReply::data(catalogue_.newReleases(false));
}

ShopReply LocalShop::newShows(const ShopRequest&, const Session*) {
  return ShopReply::data(catalogue_.newReleases(true));
}

// Works with and without a session. Without one the catalogue gets an empty user name.
ShopReply LocalShop::productDetails(const ShopRequest& request, const Session* session) {
  const QMap<QString, QString> form = request.form();
  const QJsonObject details =
      catalogue_.productDetails(form.value("productID").toInt(), form.value("vendorID"),
                                form.value("isEpisode") == QLatin1String("true"),
                                session ? session->username : QString());
  if (details.isEmpty()) return ShopReply::error(10008, "Current Product Does Not Exist");
  return ShopReply::data(details);
}

// The platform must be present but does not affect the links. Ownership is tested before any link
// is looked up.
ShopReply LocalShop::videoLink(const ShopRequest& request, const Session* session) {
  const QMap<QString, QString> form = request.form();
  const QString vendor = form.value("vendorId");
  if (vendor.isEmpty() || form.value("platform").isEmpty())
    return ShopReply::error(10006, "Incomplete Request Data");
  if (!catalogue_.owns(session->username, vendor))
    return ShopReply::error(10016, "The requested video is not available");
  return ShopReply::data(catalogue_.links(vendor, form.value("definition")));
}

ShopReply LocalShop::userMovieList(const ShopRequest&, const Session* session) {
  return ShopReply::data(catalogue_.userMovies(session->username));
}

ShopReply LocalShop::userShowList(const ShopRequest&, const Session* session) {
  return ShopReply::data(catalogue_.userShows(session->username));
}

// The tests run from general to personal: is a promotion running, has the user redeemed it, has
// the user agreed to its condition. Without a username the last two are skipped.
ShopReply LocalShop::checkPromotion(const ShopRequest& request, const Session*) {
  const QMap<QString, QString> form = request.form();
  if (form.value("deviceID").isEmpty() || !form.contains("deviceModel"))
    return ShopReply::error(10006, "Incomplete Request Data");
  if (!promotionRunning_) return ShopReply::error(10102, "There is no promotion running at the moment.");
  const QString username = form.value("username");
  if (!username.isEmpty()) {
    if (promotionRedeemed_.contains(username, Qt::CaseInsensitive))
      return ShopReply::error(10101, "This promotion has been applied before.");
    // The condition's question travels as the error message. The client asks it, reports the
    // answer through fulfilPromotionCondition() and then calls again.
    if (!promotionAgreed_.contains(username, Qt::CaseInsensitive))
      return ShopReply::error(10103, promotion_.value("conditionQuestion").toString());
  }
  const QString id = QStringLiteral("PROMO-") + QString::number(QRandomGenerator::system()->generate64(), 16);
  // Remembered apart from sessions_, so this id does not count as a signed-in session.
  promotionSessions_.insert(id);
  const QString base = baseUrl();
  return ShopReply::data(QJsonObject{{"sessionID", id},
                                     {"startURL", base + promotion_.value("startPath").toString()},
                                     {"endURL", base + promotion_.value("endPath").toString()},
                                     {"failURL", base + promotion_.value("failPath").toString()},
                                     {"message", promotion_.value("message")},
                                     {"successMessage", promotion_.value("successMessage")},
                                     {"failMessage", promotion_.value("failMessage")}});
}

// Both answers are accepted, but only "1" is recorded. A later "0" does not take back an agreement
// given before.
ShopReply LocalShop::fulfilPromotionCondition(const ShopRequest& request, const Session*) {
  const QMap<QString, QString> form = request.form();
  const QString username = form.value("username");
  const QString value = form.value("value");
  if (username.isEmpty() || (value != QLatin1String("1") && value != QLatin1String("0")))
    return ShopReply::error(10006, "Incomplete Request Data");
  if (value == QLatin1String("1") && !promotionAgreed_.contains(username, Qt::CaseInsensitive))
    promotionAgreed_.append(username);
  return ShopReply::data(true);
}

// ---- Web pages

namespace {

// The value is percent-encoded so that no character in it can end the cookie early. Max-Age=0
// makes the browser delete its cookie, for which name and path must be the same as when it was
// set.
QByteArray cookieHeader(const QString& value, bool expire) {
  QByteArray header = QByteArray(LocalShop::kCookieName) + "=" + QUrl::toPercentEncoding(value) + "; Path=/; HttpOnly";
  if (expire) header += "; Max-Age=0";
  return header;
}

// Two decimals with rounding, so 4.5 becomes "$4.50".
QString money(double value) { return QStringLiteral("$%1").arg(value, 0, 'f', 2); }

}  // namespace

// A browser may send several cookies of this name, and the first one with a live session decides.
// An empty result means not signed in, which the page handlers answer with the sign-in page.
QString LocalShop::webUser(const ShopRequest& request) const {
  for (const QString& id : request.cookies(kCookieName))
    if (isLiveSession(id)) return sessions_.value(id).username;
  return QString();
}

// Turns a session of the application into a browser cookie, so that the web view is signed in as
// the same user. The id is the last part of the path, with or without a closing slash.
ShopReply LocalShop::sessionHandOver(const ShopRequest& request, const Session*) {
  QByteArray segment = request.path().mid(qsizetype(qstrlen("/orvoMageApi/index/sessionService/")));
  if (segment.endsWith('/')) segment.chop(1);
  const QString id = QString::fromUtf8(QByteArray::fromPercentEncoding(segment));
  // Promotion ids get a cookie too, but webUser() looks only in sessions_, so the account pages
  // still ask such a visitor to sign in.
  if (id.isEmpty() || (!isLiveSession(id) && !isPromotionSession(id)))
    return ShopReply::page(ShopPages::page(QStringLiteral("Session not recognised"),
                                           ShopPages::paragraph("handOver", "The shop does not know this session.")));
  ShopReply reply = ShopReply::page(
      ShopPages::page(QStringLiteral("Welcome"), ShopPages::paragraph("handOver", "Your session is ready.")));
  return reply.withHeader("Set-Cookie", cookieHeader(id, false));
}

// Only the browser's cookie goes. The session stays in sessions_, so the application can go on
// using it for the API.
ShopReply LocalShop::sessionClear(const ShopRequest&, const Session*) {
  ShopReply reply = ShopReply::page(
      ShopPages::page(QStringLiteral("Signed out"), ShopPages::paragraph("cleared", "The shop forgot you.")));
  return reply.withHeader("Set-Cookie", cookieHeader(QString(), true));
}

ShopReply LocalShop::helpPage(const ShopRequest&, const Session*) {
  return ShopReply::page(ShopPages::page(
      QStringLiteral("Help"),
      ShopPages::paragraph("helpText", "Browse the catalogue, buy or rent a title, and watch it here or on your TV.")));
}

ShopReply LocalShop::accountCreateForm(const ShopRequest&, const Session*) {
  return ShopReply::page(ShopPages::page(
      QStringLiteral("Create an account"),
      ShopPages::form("createForm", "/customer/account/create/",
                      {{"email", "E-mail"}, {"password", "Password", "password"}}, "Create account")));
}

// addUser() decides whether the address can be used, and on refusal the form is shown again with a
// message. A new account gets a session at once, so the redirect arrives at the account page
// signed in.
ShopReply LocalShop::accountCreate(const ShopRequest& request, const Session*) {
  const QMap<QString, QString> form = request.form();
  const QString email = form.value("email").trimmed();
  if (!catalogue_.addUser(email, form.value("password")))
    return ShopReply::page(ShopPages::page(
        QStringLiteral("Create an account"),
        ShopPages::paragraph("formError", "This e-mail address cannot be used.") +
            ShopPages::form("createForm", "/customer/account/create/",
                            {{"email", "E-mail"}, {"password", "Password", "password"}}, "Create account")));
  ShopReply reply = ShopReply::redirect("/customer/account/index/");
  return reply.withHeader("Set-Cookie", cookieHeader(issueSession(email), false));
}

ShopReply LocalShop::accountPage(const ShopRequest& request, const Session*) {
  const QString user = webUser(request);
  if (user.isEmpty()) return ShopReply::page(ShopPages::signInPage());
  return ShopReply::page(ShopPages::page(QStringLiteral("My account"), ShopPages::paragraph("accountName", user)));
}

ShopReply LocalShop::addressForm(const ShopRequest& request, const Session*) {
  if (webUser(request).isEmpty()) return ShopReply::page(ShopPages::signInPage());
  return ShopReply::page(ShopPages::page(
      QStringLiteral("Billing address"),
      ShopPages::form("addressForm", "/customer/address/",
                      {{"street", "Street"}, {"city", "City"}, {"postcode", "Postcode"}, {"country", "Country"}},
                      "Save address")));
}

// Answers a good form with a redirect, so that reloading the next page does not post the address
// again.
ShopReply LocalShop::addressSave(const ShopRequest& request, const Session*) {
  const QString user = webUser(request);
  if (user.isEmpty()) return ShopReply::page(ShopPages::signInPage());
  const QMap<QString, QString> form = request.form();
  QMap<QString, QString> address;
  for (const char* key : {"street", "city", "postcode", "country"}) address.insert(key, form.value(key).trimmed());
  // Street and city are required, while postcode and country may stay empty. The form handler
  // ignores its session argument, so null will do.
  if (address.value("street").isEmpty() || address.value("city").isEmpty())
    return addressForm(request, nullptr);
  addresses_.insert(user.toLower(), address);
  return ShopReply::redirect("/customer/address/saved/");
}

// Reads the address back from the store, so the page shows what was kept and not what was posted.
ShopReply LocalShop::addressSaved(const ShopRequest& request, const Session*) {
  const QString user = webUser(request);
  if (user.isEmpty()) return ShopReply::page(ShopPages::signInPage());
  const QMap<QString, QString> a = addresses_.value(user.toLower());
  return ShopReply::page(ShopPages::page(
      QStringLiteral("Address saved"),
      ShopPages::paragraph("savedAddress", a.value("street") + ", " + a.value("city"))));
}

ShopReply LocalShop::cardForm(const ShopRequest& request, const Session*) {
  if (webUser(request).isEmpty()) return ShopReply::page(ShopPages::signInPage());
  return ShopReply::page(ShopPages::page(
      QStringLiteral("Credit card"),
      ShopPages::form("cardForm", "/customer/card/",
                      {{"number", "Card number"}, {"expiry", "Expiry"}, {"cvv", "Security code", "password"}},
                      "Save card")));
}

// Only the card's last four digits are kept; the number and the security
// code are neither stored nor recorded anywhere else.
ShopReply LocalShop::cardSave(const ShopRequest& request, const Session*) {
  const QString user = webUser(request);
  if (user.isEmpty()) return ShopReply::page(ShopPages::signInPage());
  QString digits = request.form().value("number");
  // Spaces and dashes are allowed in the input: "1234 5678 9012" becomes 12 digits, which is just
  // enough, and "9012" is kept.
  digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  // This comes before the length test so that a refused number is also removed from the record.
  // The target is compared to make sure that the last entry is this request.
  if (!requests_.isEmpty() && requests_.last().target == request.target) requests_.last().body = "(card form)";
  if (digits.size() < 12) return cardForm(request, nullptr);
  cards_.insert(user.toLower(), digits.right(4));
  return ShopReply::redirect("/customer/card/saved/");
}

ShopReply LocalShop::cardSaved(const ShopRequest& request, const Session*) {
  const QString user = webUser(request);
  if (user.isEmpty()) return ShopReply::page(ShopPages::signInPage());
  return ShopReply::page(ShopPages::page(
      QStringLiteral("Card saved"),
      ShopPages::paragraph("savedCard", QStringLiteral("Card ending in ") + cards_.value(user.toLower()))));
}

// Shows the web cart in carts_, which is separate from the API's cart_. The mobileview field only
// changes the word in the first paragraph.
ShopReply LocalShop::cartPage(const ShopRequest& request, const Session*) {
  const QString user = webUser(request);
  if (user.isEmpty()) return ShopReply::page(ShopPages::signInPage());
  const bool mobile = request.queryFields().value("mobileview") == QLatin1String("true");
  QString body = ShopPages::paragraph("cartForm", mobile ? "mobile" : "desktop");
  QString items;
  // Names are escaped because they go into the HTML as they are, while money() yields only digits,
  // signs and a point.
  for (const ShopCatalogue::Option& o : carts_.value(user.toLower()))
    items += QStringLiteral("<li class=\"cartItem\">%1 %2</li>").arg(o.name.toHtmlEscaped(), money(o.price));
  body += QStringLiteral("<ul id=\"cartItems\">%1</ul>").arg(items);
  // An empty cart offers no way to the checkout.
  if (!items.isEmpty()) body += ShopPages::link("checkoutLink", "/checkout/onepage/", "Proceed to checkout");
  return ShopReply::page(ShopPages::page(QStringLiteral("Shopping cart"), body));
}

// Adds the product whose id ends the path and then shows the cart. An id that is not a number and
// one that is not in the catalogue give the same 404 page.
ShopReply LocalShop::cartAdd(const ShopRequest& request, const Session*) {
  const QString user = webUser(request);
  if (user.isEmpty()) return ShopReply::page(ShopPages::signInPage());
  const QByteArray segment = request.path().mid(qsizetype(qstrlen("/checkout/cart/add/product/")));
  bool ok = false;
  const int id = QString::fromUtf8(QByteArray::fromPercentEncoding(segment)).toInt(&ok);
  ShopCatalogue::Option option;
  if (!ok || !catalogue_.optionOfProduct(id, &option))
    return ShopReply::page(ShopPages::page(QStringLiteral("Not found"),
                                           ShopPages::paragraph("notFound", "This product does not exist.")),
                           404);
  QList<ShopCatalogue::Option>& cart = carts_[user.toLower()];
  bool inCart = false;
  // Two options are the same when entry and episodes agree, so following the link again leaves the
  // cart as it was.
  for (const ShopCatalogue::Option& o : cart) inCart = inCart || (o.entry == option.entry && o.episodes == option.episodes);
  if (!inCart) cart.append(option);
  return ShopReply::redirect("/checkout/cart/", 302);
}

// An empty address removes the stored one, after which cartRoute() reports the account as having
// no billing address.
void LocalShop::setBillingAddress(const QString& username, const QMap<QString, QString>& address) {
  if (address.isEmpty()) addresses_.remove(username.toLower());
  else addresses_.insert(username.toLower(), address);
}

// An empty string removes the card, in the same way as for the address.
void LocalShop::setCardLastFour(const QString& username, const QString& lastFour) {
  if (lastFour.isEmpty()) cards_.remove(username.toLower());
  else cards_.insert(username.toLower(), lastFour);
}

// The security code is checked and then kept nowhere: the recorded request
// shows only that one was sent.
ShopReply LocalShop::cartRoute(const ShopRequest& request, const Session* session) {
  const QMap<QString, QString> form = request.form();
  // Masks the record before the cart handles the request, so the code is hidden whatever the
  // outcome.
  if (form.contains("cvv") && !requests_.isEmpty() && requests_.last().target == request.target) {
    QStringList fields;
    // The body is rebuilt from the parsed map, so the recorded fields come in key order and not as
    // sent. Each part is encoded again, and the code therefore shows up as cvv=%2A%2A%2A.
    for (auto it = form.cbegin(); it != form.cend(); ++it)
      fields << QString::fromLatin1(QUrl::toPercentEncoding(it.key()) + "=" +
                                    QUrl::toPercentEncoding(it.key() == QLatin1String("cvv") ? "***" : it.value()));
    requests_.last().body = fields.join('&').toLatin1();
  }
  const QString user = session->username.toLower();
  // The cart learns only whether an address and a card exist, not what they are.
  ShopCart::Account account{session->username, !addresses_.value(user).isEmpty(), !cards_.value(user).isEmpty()};
  // One handler serves six routes. What follows the entry point in the path tells the cart which
  // operation is wanted.
  const QByteArray endpoint = request.path().mid(qsizetype(qstrlen(kApiEntryPoint)));
  return cart_.handle(endpoint, form, QString::fromUtf8(request.header("Orvo_Cookie_Rewrite")), account);
}

// The form has no fields, since the user comes from the cookie and the goods from the stored cart.
ShopReply LocalShop::checkoutForm(const ShopRequest& request, const Session*) {
  const QString user = webUser(request);
  if (user.isEmpty()) return ShopReply::page(ShopPages::signInPage());
  return ShopReply::page(ShopPages::page(QStringLiteral("Checkout"),
                                         ShopPages::form("placeOrderForm", "/checkout/onepage/", {}, "Place order")));
}

ShopReply LocalShop::checkoutPlace(const ShopRequest& request, const Session*) {
  const QString user = webUser(request);
  if (user.isEmpty()) return ShopReply::page(ShopPages::signInPage());
  // Takes the cart out of the map before anything is bought. A form sent twice therefore finds an
  // empty cart the second time and is led back to the cart page without a second order.
  const QList<ShopCatalogue::Option> cart = carts_.take(user.toLower());
  if (cart.isEmpty()) return ShopReply::redirect("/checkout/cart/");
  for (const ShopCatalogue::Option& o : cart) {
    // The library entry makes the title available to the user, and the order list only keeps its
    // name.
    catalogue_.addToLibrary(user, o);
    orders_[user.toLower()].append(o.name);
  }
  return ShopReply::redirect("/checkout/onepage/success/");
}

ShopReply LocalShop::checkoutSuccess(const ShopRequest& request, const Session*) {
  if (webUser(request).isEmpty()) return ShopReply::page(ShopPages::signInPage());
  return ShopReply::page(ShopPages::page(
      QStringLiteral("Thank you for your order"),
      ShopPages::link("ordersLink", "/sales/order/history/", "My orders") +
          ShopPages::link("libraryLink", "/customer/library/", "My library")));
}

ShopReply LocalShop::orderHistory(const ShopRequest& request, const Session*) {
  const QString user = webUser(request);
  if (user.isEmpty()) return ShopReply::page(ShopPages::signInPage());
  return ShopReply::page(ShopPages::page(QStringLiteral("My orders"),
                                         ShopPages::paragraph("orders", ordersOf(user).join(", "))));
}

ShopReply LocalShop::libraryPage(const ShopRequest& request, const Session*) {
  const QString user = webUser(request);
  if (user.isEmpty()) return ShopReply::page(ShopPages::signInPage());
  QStringList names;
  for (const QJsonValue& v : catalogue_.userMovies(user)) names.append(v.toObject().value("name").toString());
  return ShopReply::page(ShopPages::page(QStringLiteral("My library"), ShopPages::paragraph("library", names.join(", "))));
}

// The three promotion pages only show texts and change no state. Following the redeem link records
// nothing: the redemption is noted when signIn() sees the promotion id.
ShopReply LocalShop::promotionStart(const ShopRequest&, const Session*) {
  return ShopReply::page(ShopPages::page(
      QStringLiteral("Promotion"),
      ShopPages::paragraph("promotionText", promotion_.value("message").toString()) +
          ShopPages::link("redeemLink", "/promotion/end/", "Redeem") +
          ShopPages::link("declineLink", "/promotion/fail/", "No, thanks")));
}

ShopReply LocalShop::promotionEnd(const ShopRequest&, const Session*) {
  return ShopReply::page(ShopPages::page(QStringLiteral("Promotion redeemed"),
                                         ShopPages::paragraph("promotionText", promotion_.value("successMessage").toString())));
}

ShopReply LocalShop::promotionFail(const ShopRequest&, const Session*) {
  return ShopReply::page(ShopPages::page(QStringLiteral("Promotion not redeemed"),
                                         ShopPages::paragraph("promotionText", promotion_.value("failMessage").toString())));
}

// Expects the user name in three parts, as in "demo.localshop/user/part". The first must equal the
// domain field, the second must be a user of the catalogue and the third must not be empty. The
// token it returns is what drmLicense() asks for.
ShopReply LocalShop::drmAuthenticate(const ShopRequest& request, const Session*) {
  const QMap<QString, QString> form = request.form();
  const QStringList parts = form.value("username").split('/');
  // Any other number of parts gives an empty user. The test below then stops at its first
  // condition and never reaches a missing part.
  const QJsonObject user = parts.size() == 3 ? catalogue_.user(parts[1]) : QJsonObject();
  if (user.isEmpty() || parts[0] != form.value("domain") || parts[2].isEmpty() ||
      user.value("password").toString() != form.value("password"))
    return ShopReply::error(3301, "Authentication Failed");
  const QString token = QString::number(QRandomGenerator::system()->generate64(), 16) +
                        QString::number(QRandomGenerator::system()->generate64(), 16);
  drmTokens_.insert(token, form.value("username"));
  // Kept in order and with repeats, one entry for each successful call.
  licenseViewers_.append(form.value("username"));
  return ShopReply::json(QJsonObject{{"token", token}});
}

// Only an unknown token is an error. A content id without a key, or a key id that does not match,
// gets a normal answer whose license is null, so a client must test for that.
ShopReply LocalShop::drmLicense(const ShopRequest& request, const Session*) {
  const QMap<QString, QString> form = request.form();
  if (!drmTokens_.contains(form.value("token"))) return ShopReply::error(3301, "Authentication Failed");
  const ContentKey* key = contentKey(form.value("contentId"));
  if (!key) return ShopReply::json(QJsonObject{{"license", QJsonValue::Null}});
  // toHex() writes lower-case digits and the comparison is exact, so a key id sent in capitals
  // does not match.
  if (QString::fromLatin1(key->keyId.toHex()) != form.value("keyId"))
    return ShopReply::json(QJsonObject{{"license", QJsonValue::Null}});
  return ShopReply::json(QJsonObject{{"license", QJsonObject{{"keyId", QString::fromLatin1(key->keyId.toHex())},
                                                             {"key", QString::fromLatin1(key->key.toBase64())},
                                                             {"offlineSeconds", key->offlineSeconds},
                                                             {"outputProtection", key->outputProtection}}}});
}

// Reads records in the form that DRMPackager::keyRecord() writes and returns how many were
// accepted. Files that are unreadable, larger than 64 KiB or incomplete are skipped without a
// message, so a caller sees them only as a lower count.
int LocalShop::loadContentKeys(const QString& folder) {
  int count = 0;
  for (const QFileInfo& info : QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024) continue;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    ContentKey key;
    key.keyId = QByteArray::fromHex(o.value("keyId").toString().toLatin1());
    key.key = QByteArray::fromBase64(o.value("key").toString().toLatin1());
    // If the record has no such number, the default of ContentKey stays.
    key.offlineSeconds = o.value("offlineSeconds").toInt(key.offlineSeconds);
    key.outputProtection = o.value("outputProtection").toString();
    const QString contentId = o.value("contentId").toString();
    // Lengths are tested after decoding: 32 hex digits give the 16 bytes of the key id. Broken
    // JSON gives an empty object and ends here too, for lack of a content id.
    if (contentId.isEmpty() || key.keyId.size() != 16 || key.key.size() != 32) continue;
    addContentKey(contentId, key);
    ++count;
  }
  return count;
}

// ---- Media ---------------------------------------------------------------------

void LocalShop::scriptMediaFault(const QByteArray& path, int requestNumber, const MediaFault& fault) {
  mediaFaults_[path].insert(requestNumber, fault);
}

// Finds the body for a path and returns its size with a function that copies any stretch of it.
// Generated bodies are tried first and need no folder. The outputs count only when the result is
// true.
bool LocalShop::openMedia(const QByteArray& path, qint64* size,
                          std::function<bool(qint64, char*, qint64)>* source) const {
  quint64 seed = 0;
  if (GeneratedMedia::parse(path, size, &seed)) {
    *source = [seed](qint64 offset, char* out, qint64 n) {
      GeneratedMedia::fill(seed, offset, out, n);
      return true;
    };
    return true;
  }
  if (mediaDir_.isEmpty()) return false;
  const QByteArray relative = path.mid(qstrlen("/media/"));
  // The path is used without percent-decoding, so one with an escape is refused instead of being
  // looked up under the wrong name.
  if (relative.isEmpty() || relative.contains("..") || relative.contains('\\') || relative.contains('\0') ||
      relative.contains('%'))
    return false;
  const QString root = QFileInfo(mediaDir_).canonicalFilePath();
  if (root.isEmpty()) return false;
  // Tries the full relative path first and then the bare file name in the root. "/media/a/b.webm"
  // looks for a/b.webm and then for b.webm.
  const QStringList candidates{QDir(root).filePath(QString::fromUtf8(relative)),
                               QDir(root).filePath(QString::fromUtf8(relative.mid(relative.lastIndexOf('/') + 1)))};
  for (const QString& candidate : candidates) {
    const QFileInfo info(candidate);
    const QString real = info.canonicalFilePath();
    // The canonical path has its symbolic links resolved, so a link that leads out of the root is
    // skipped. The added slash keeps a sibling such as "/srv/media2" from passing for
    // "/srv/media".
    if (real.isEmpty() || !info.isFile() || !real.startsWith(root + QLatin1Char('/'))) continue;
    // The source shares ownership of the open file, which stays open until the last copy of the
    // function is gone.
    auto file = std::make_shared<QFile>(real);
    if (!file->open(QIODevice::ReadOnly)) continue;
    *size = file->size();
    *source = [file](qint64 offset, char* out, qint64 n) {
      return file->seek(offset) && file->read(out, n) == n;
    };
    return true;
  }
  return false;
}

// Answers one media request, with a fault if one is scripted for it. It settles the range, builds
// the header, bends either as the fault demands and leaves the body to MediaStream.
void LocalShop::serveMedia(QTcpSocket* socket, const ShopRequest& request) {
  stalled_.insert(socket);  // one request at a time: nothing more is read until this answer is out
  const QByteArray path = request.path();
  // Counted before the path is looked up, so requests that end in 404 count as well.
  const int number = ++mediaRequests_[path];
  std::optional<MediaFault> fault;
  const auto faults = mediaFaults_.constFind(path);
  if (faults != mediaFaults_.cend()) {
    // A fault for this very number takes precedence over the general one under 0.
    if (faults->contains(number)) fault = faults->value(number);
    else if (faults->contains(0)) fault = faults->value(0);
  }
  using Kind = MediaFault::Kind;
  auto is = [&fault](Kind kind) { return fault && fault->kind == kind; };

  qint64 size = 0;
  MediaStream::Source source;
  if (!openMedia(path, &size, &source)) {
    send(socket, ShopReply::raw("Not found", 404, "text/plain"));
    return;
  }
  // The socket is already in stalled_, so returning here leaves the client waiting without a
  // single byte.
  if (is(Kind::StallBeforeHeaders)) return;
  if (is(Kind::ServerError)) {
    send(socket, ShopReply::raw("Server error", 500, "text/plain"));
    return;
  }

  qint64 first = 0, last = size - 1;
  bool ranged = parseRange(request.header("range"), &first, &last);
  // A start at or beyond the end cannot be served. For an empty body this holds for any range, as
  // 0 >= 0.
  if (ranged && first >= size) {
    QByteArray head = statusLine(416) + "Content-Range: bytes */" + QByteArray::number(size) +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    socket->write(head);
    socket->disconnectFromHost();
    return;
  }
  // Fills in an open end and cuts one that is too far. With 1000 bytes, both "bytes=900-" and
  // "bytes=900-5000" end at 999 and give 100 bytes.
  if (ranged && (last < 0 || last >= size)) last = size - 1;
  // Also resets what parseRange() may have left in the outputs of a header it refused. Such a
  // header is ignored and the whole body is sent with status 200.
  if (!ranged || is(Kind::WholeBody)) {
    ranged = false;
    first = 0;
    last = size - 1;
  }
  qint64 count = size == 0 ? 0 : last - first + 1;

  QByteArray head = statusLine(ranged ? 206 : 200);
  head += "Content-Type: video/mp4\r\nAccept-Ranges: bytes\r\n";
  if (ranged) {
    // Only the header is wrong for these two faults. The body still starts at the true offset and
    // has the true length.
    const qint64 shownFirst = is(Kind::WrongStart) ? first + 1 : first;
    const qint64 shownTotal = is(Kind::WrongTotal) ? size + 1 : size;
    head += "Content-Range: bytes " + QByteArray::number(shownFirst) + "-" + QByteArray::number(last) + "/" +
            QByteArray::number(shownTotal) + "\r\n";
  }
  qint64 offset = first;
  if (is(Kind::Gzip)) {
    // Compresses the whole range in memory, because Content-Length needs the final size before the
    // first byte goes out.
    QByteArray plain(count, Qt::Uninitialized);
    if (!source(first, plain.data(), count)) {
      socket->abort();
      return;
    }
    auto encoded = std::make_shared<QByteArray>(gzip(plain));
    // From here on the compressed bytes are the source, so the offset restarts at 0 and the count
    // is their size. Content-Range still speaks of the uncompressed bytes.
    source = [encoded](qint64 at, char* out, qint64 n) {
      memcpy(out, encoded->constData() + at, size_t(n));
      return true;
    };
    offset = 0;
    count = encoded->size();
    head += "Content-Encoding: gzip\r\n";
  }
  if (is(Kind::LowerCaseLength)) head += "content-length: " + QByteArray::number(count) + "\r\n";
  else if (!is(Kind::NoLength)) head += "Content-Length: " + QByteArray::number(count) + "\r\n";
  // A plain answer keeps the connection for the next request, as a web server would.
  const bool keepAlive = !fault && request.header("Connection").toLower() != "close";
  head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";

  MediaStream::End end = keepAlive ? MediaStream::End::KeepOpen : MediaStream::End::Close;
  if (is(Kind::ResetAfter) || is(Kind::CloseAfter) || is(Kind::StallAfter)) {
    // The header already states the full length, so the client gets less than promised. With 1000
    // announced and a limit of 300, only 300 bytes are sent before the reset, close or stall.
    count = qMin(count, fault->bytes);
    end = is(Kind::ResetAfter) ? MediaStream::End::Reset
          : is(Kind::StallAfter) ? MediaStream::End::Stall
                                 : MediaStream::End::Close;
  }
  // True for "bytes=0-99" and false for "bytes=100-". Only requests that name their end are held
  // to downloadRate_.
  const bool closedRange = ranged && !request.header("range").trimmed().endsWith('-');
  MediaStream::start(
      socket, head, std::move(source), offset, count, end,
      [this, socket] {
        // Ready for the connection's next request.
        if (!buffers_.contains(socket)) return;
        // This must come before onReadyRead(), which would otherwise throw away what it reads. The
        // direct call takes up bytes that are already waiting, for which no new signal need come.
        stalled_.remove(socket);
        onReadyRead(socket);
      },
      closedRange ? downloadRate_ : 0);
}
