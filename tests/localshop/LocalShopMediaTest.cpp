#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "GeneratedMedia.h"
#include "LocalShop.h"
#include "ShopTestClient.h"

namespace {

ShopTestClient::Answer get(const LocalShop& shop, const QByteArray& path, const QByteArray& extraHeader = {},
                           int guardMs = 5000) {
  // The client waits for the end of the connection: ask the shop to close it.
  QByteArray raw = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  if (!extraHeader.isEmpty()) raw += extraHeader + "\r\n";
  return ShopTestClient::exchange(shop, raw + "\r\n", guardMs);
}

QByteArray headerLine(const ShopTestClient::Answer& a, const QByteArray& name) {
  for (const QByteArray& line : a.headerBlock.split('\n'))
    if (line.startsWith(name + ":")) return line.mid(name.size() + 1).trimmed();
  return {};
}

// Inflates the deflate data of a gzip member: qUncompress reads a zlib stream
// after a 4-byte length, so the member's data goes between a zlib header and
// the Adler-32 of the data it should hold (a wrong one makes it fail).
QByteArray inflateGzip(const QByteArray& gz, const QByteArray& expected) {
  if (gz.size() < 18) return {};
  quint32 a = 1, b = 0;
  for (const char c : expected) {
    a = (a + quint8(c)) % 65521;
    b = (b + a) % 65521;
  }
  const quint32 adler = b << 16 | a;
  QByteArray zlib;
  for (int i = 3; i >= 0; --i) zlib.append(char((quint32(expected.size()) >> (8 * i)) & 0xFF));
  zlib += QByteArray("\x78\x9c", 2) + gz.mid(10, gz.size() - 18);
  for (int i = 3; i >= 0; --i) zlib.append(char((adler >> (8 * i)) & 0xFF));
  return qUncompress(zlib);
}

}  // namespace

TEST(LocalShopMedia, GeneratedBodiesAreTheSameForASeedAndAnyStretchMatchesTheWhole) {
  const QByteArray whole = GeneratedMedia::bytes(7, 0, 1000);
  EXPECT_EQ(GeneratedMedia::bytes(7, 0, 1000), whole);
  EXPECT_NE(GeneratedMedia::bytes(8, 0, 1000), whole);
  for (const qint64 at : {1, 7, 8, 13, 999})
    EXPECT_EQ(GeneratedMedia::bytes(7, at, 1000 - at), whole.mid(at));
  EXPECT_EQ(GeneratedMedia::sha256(7, 1000),
            QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex());
}

struct RangeCase {
  const char* name;
  const char* header;  // nullptr: no range
  int status;
  qint64 first, last;  // the bytes served (inclusive)
  const char* contentRange;
};

TEST(LocalShopMedia, AnswersRangesOfAGeneratedBodyAndOfAFileInTheMediaFolder) {
  QTemporaryDir media;
  const QByteArray content = GeneratedMedia::bytes(3, 0, 5000);
  QDir().mkpath(media.filePath("FOX-1002"));
  QFile file(media.filePath("FOX-1002/a.mp4"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
  file.close();
  QFile flat(media.filePath("UNI-1_sd480.mp4"));
  ASSERT_TRUE(flat.open(QIODevice::WriteOnly));
  flat.write(content);
  flat.close();
  LocalShop shop;
  shop.setMediaDir(media.path());
  ASSERT_TRUE(shop.listen(0));

  const RangeCase cases[] = {
      {"no range", nullptr, 200, 0, 4999, nullptr},
      {"lower case", "range: bytes=0-9", 206, 0, 9, "bytes 0-9/5000"},
      {"any case", "RANGE: Bytes=4990-4999", 206, 4990, 4999, "bytes 4990-4999/5000"},
      {"open end", "Range: bytes=4000-", 206, 4000, 4999, "bytes 4000-4999/5000"},
      {"end past the end", "range: bytes=10-10485770", 206, 10, 4999, "bytes 10-4999/5000"},
      {"end at the size", "range: bytes=0-5000", 206, 0, 4999, "bytes 0-4999/5000"},
      {"start past the end", "range: bytes=5000-5010", 416, 0, -1, "bytes */5000"},
      {"not a range", "range: items=1-2", 200, 0, 4999, nullptr},
  };
  const QByteArray paths[] = {GeneratedMedia::path(5000, 3, "x.mp4"), "/media/FOX-1002/a.mp4",
                              "/media/UNI-1/sd480/UNI-1_sd480.mp4"};
  for (const QByteArray& path : paths) {
    for (const RangeCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + path.toStdString());
      const auto a = get(shop, path, c.header ? QByteArray(c.header) : QByteArray());
      EXPECT_EQ(a.status, c.status);
      EXPECT_EQ(a.body, content.mid(c.first, c.last - c.first + 1));
      EXPECT_EQ(headerLine(a, "Content-Range"), c.contentRange ? QByteArray(c.contentRange) : QByteArray());
      if (c.status != 416) { EXPECT_EQ(headerLine(a, "Content-Length").toLongLong(), c.last - c.first + 1); }
    }
  }
  EXPECT_EQ(shop.mediaRequestCount(paths[1]), int(std::size(cases)));
}

TEST(LocalShopMedia, ServesNothingOutsideTheMediaFolder) {
  QTemporaryDir root;
  QDir().mkpath(root.filePath("media"));
  QFile secret(root.filePath("secret.txt"));
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.write("secret");
  secret.close();
  ASSERT_TRUE(QFile::link(root.filePath("secret.txt"), root.filePath("media/link.mp4")));
  LocalShop shop;
  shop.setMediaDir(root.filePath("media"));
  ASSERT_TRUE(shop.listen(0));
  for (const QByteArray path : {"/media/../secret.txt", "/media/%2e%2e/secret.txt", "/media/link.mp4",
                                "/media/", "/media/missing.mp4", "/media/generated/12/x/y.mp4"}) {
    SCOPED_TRACE(path.toStdString());
    const auto a = get(shop, path);
    EXPECT_EQ(a.status, 404);
    EXPECT_FALSE(a.body.contains("secret"));
  }
  LocalShop without;
  ASSERT_TRUE(without.listen(0));
  EXPECT_EQ(get(without, "/media/link.mp4").status, 404);
}

struct FaultCase {
  const char* name;
  MediaFault fault;
  int status;                // 0: no answer at all
  qint64 bodyBytes;          // bytes that arrive
  const char* contentRange;  // nullptr: none
  const char* lengthName;    // the length header as spelled, nullptr: none
  qint64 announcedLength;
};

TEST(LocalShopMedia, MisbehavesOnTheScriptedRequestOnly) {
  using K = MediaFault::Kind;
  const FaultCase cases[] = {
      {"reset", MediaFault::of(K::ResetAfter, 300), 206, 300, "bytes 100-1099/5000", "Content-Length", 1000},
      {"close", MediaFault::of(K::CloseAfter, 300), 206, 300, "bytes 100-1099/5000", "Content-Length", 1000},
      {"stall before headers", MediaFault::of(K::StallBeforeHeaders), 0, 0, nullptr, nullptr, 0},
      {"stall after", MediaFault::of(K::StallAfter, 200), 206, 200, "bytes 100-1099/5000", "Content-Length",
       1000},
      {"server error", MediaFault::of(K::ServerError), 500, 12, nullptr, "Content-Length", 12},
      {"whole body", MediaFault::of(K::WholeBody), 200, 5000, nullptr, "Content-Length", 5000},
      {"wrong start", MediaFault::of(K::WrongStart), 206, 1000, "bytes 101-1099/5000", "Content-Length",
       1000},
      {"wrong total", MediaFault::of(K::WrongTotal), 206, 1000, "bytes 100-1099/5001", "Content-Length",
       1000},
      {"lower-case length", MediaFault::of(K::LowerCaseLength), 206, 1000, "bytes 100-1099/5000",
       "content-length", 1000},
      {"no length", MediaFault::of(K::NoLength), 206, 1000, "bytes 100-1099/5000", nullptr, 0},
  };
  const QByteArray content = GeneratedMedia::bytes(5, 0, 5000);
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    LocalShop shop;
    ASSERT_TRUE(shop.listen(0));
    const QByteArray path = GeneratedMedia::path(5000, 5, "f.mp4");
    shop.scriptMediaFault(path, 2, c.fault);
    const auto first = get(shop, path, "range: bytes=100-1099");
    EXPECT_EQ(first.status, 206);
    EXPECT_EQ(first.body, content.mid(100, 1000));
    const auto a =
        get(shop, path, "range: bytes=100-1099", c.status == 0 || c.fault.kind == K::StallAfter ? 700 : 5000);
    EXPECT_EQ(a.status, c.status);
    EXPECT_EQ(a.body.size(), c.bodyBytes);
    if (c.status == 206) { EXPECT_EQ(a.body, content.mid(100, c.bodyBytes)); }
    EXPECT_EQ(headerLine(a, "Content-Range"), c.contentRange ? QByteArray(c.contentRange) : QByteArray());
    const QByteArray spelled = c.lengthName ? QByteArray(c.lengthName) : QByteArray("Content-Length");
    EXPECT_EQ(a.headerBlock.contains("\n" + spelled + ":"), c.lengthName != nullptr);
    if (c.lengthName) { EXPECT_EQ(headerLine(a, spelled).toLongLong(), c.announcedLength); }
    const auto third = get(shop, path, "range: bytes=100-1099");
    EXPECT_EQ(third.body, content.mid(100, 1000));
  }
}

TEST(LocalShopMedia, APlainAnswerKeepsItsConnectionForTheNextRequest) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  const QByteArray path = GeneratedMedia::path(3000, 4, "k.mp4");
  QTcpSocket socket;
  socket.connectToHost("127.0.0.1", shop.port());
  ASSERT_TRUE(socket.waitForConnected(5000));
  QByteArray received;
  auto ask = [&](const QByteArray& range) {
    socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nrange: bytes=" + range + "\r\n\r\n");
  };
  auto bodyCount = [&] { return received.count("Content-Range: bytes"); };
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
  ask("0-9");
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.endsWith(GeneratedMedia::bytes(4, 0, 10)); }, 5000));
  ask("10-19");
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.endsWith(GeneratedMedia::bytes(4, 10, 10)); }, 5000));
  EXPECT_EQ(bodyCount(), 2);
  EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
  EXPECT_EQ(shop.mediaRequestCount(path), 2);
}

TEST(LocalShopMedia, AGzipAnswerCarriesTheRangeEncoded) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  const QByteArray path = GeneratedMedia::path(5000, 9, "g.mp4");
  shop.scriptMediaFault(path, 0, MediaFault::of(MediaFault::Kind::Gzip));
  const auto a = get(shop, path, "range: bytes=0-999");
  EXPECT_EQ(a.status, 206);
  EXPECT_EQ(headerLine(a, "Content-Encoding"), "gzip");
  EXPECT_EQ(headerLine(a, "Content-Length").toLongLong(), a.body.size());
  ASSERT_TRUE(a.body.startsWith("\x1f\x8b"));
  const QByteArray plain = GeneratedMedia::bytes(9, 0, 1000);
  EXPECT_EQ(inflateGzip(a.body, plain), plain);
  EXPECT_EQ(a.body.right(4), QByteArray::fromHex("e8030000"));  // the plain size, little-endian
}

TEST(LocalShopMedia, EstLinksNameTheTitleAndDefinition) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  const QJsonObject links = shop.catalogue().links("FOX-1002", "hd720");
  EXPECT_EQ(links.value("sd480").toObject().value("EST").toString(),
            shop.baseUrl() + "/media/FOX-1002/sd480/FOX-1002_sd480.mp4");
  EXPECT_EQ(links.value("hd720").toObject().value("EST").toString(),
            shop.baseUrl() + "/media/FOX-1002/hd720/FOX-1002_hd720.mp4");
}

// Downloads ask closed ranges, players open ones: only the closed ones are
// paced, and a paced body still arrives whole and right.
TEST(LocalShopMedia, ThePacedDownloadRateHoldsBackClosedRangesOnly) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  shop.setDownloadRate(2000);
  const QByteArray path = GeneratedMedia::path(4000, 5, "paced.mp4");
  const QByteArray whole = GeneratedMedia::bytes(5, 0, 4000);

  const ShopTestClient::Answer early = get(shop, path, "range: bytes=0-3999", 500);
  EXPECT_LT(early.body.size(), whole.size()) << "a closed range came at once";
  const ShopTestClient::Answer open = get(shop, path, "range: bytes=100-", 3000);
  EXPECT_EQ(open.status, 206);
  EXPECT_EQ(open.body, whole.mid(100));
  const ShopTestClient::Answer paced = get(shop, path, "range: bytes=0-3999", 10000);
  EXPECT_EQ(paced.status, 206);
  EXPECT_EQ(paced.body, whole);
}
