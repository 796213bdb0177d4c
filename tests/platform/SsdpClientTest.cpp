/*
 * Sends searches over real UDP sockets on loopback and checks which answers become device lines,
 * both through the extension context and on the client itself. One responder returns prepared
 * datagrams, fit or unfit; the shop's own responder stands in for a television. The search target
 * is a static setting shared by the whole process, so a test that overrides it also takes the
 * override away again. Answers arrive through the event loop, so the tests wait for a count, and
 * pause for a while where nothing more should come.
 */
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include "platform/DesktopNativeExtension.h"
#include "platform/NativeExtensionContext.h"
#include "platform/SsdpClient.h"
#include "LocalShop.h"
#include "ShopSsdpResponder.h"
#include "support/BackendShopFixture.h"

namespace {
const QString kType = QStringLiteral("urn:samsung.com:service:MultiScreenService:1");

// The defaults make an answer the client accepts; a test changes one part at a time, such as the
// type or the status, to get it refused.
QByteArray answer(const QByteArray& location, const QByteArray& st = kType.toUtf8(), const QByteArray& status = "200 OK") {
  return "HTTP/1.1 " + status + "\r\nCACHE-CONTROL: max-age=1800\r\nLocation: " + location + "\r\nST: " + st +
         "\r\nUSN: uuid:1::" + st + "\r\n\r\n";
}

// A responder on 127.0.0.1: what it heard, and the answers it sends back to each search.
class Responder : public QObject {
 public:
  Responder() {
    EXPECT_TRUE(socket.bind(QHostAddress::LocalHost, 0));
    QObject::connect(&socket, &QUdpSocket::readyRead, this, [this] {
      // One readyRead can stand for several datagrams, and the socket may not signal again while
      // some are left unread, so the queue is emptied each time.
      while (socket.hasPendingDatagrams()) {
        const QNetworkDatagram d = socket.receiveDatagram();
        heard << d.data();
        // Replies go to the port the search came from and leave from this socket, so the client
        // sees the loopback address as their sender.
        for (const QByteArray& a : answers) socket.writeDatagram(a, d.senderAddress(), d.senderPort());
      }
    });
  }
  SsdpClient::Target target() const { return {QHostAddress::LocalHost, socket.localPort()}; }
  QUdpSocket socket;
  QList<QByteArray> heard;
  QList<QByteArray> answers;
};

class SsdpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { SsdpClient::setSearchTarget(responder.target()); }
  // The target is static and outlives the test; without the reset, later searches would go to a
  // port whose responder is gone.
  void TearDown() override { SsdpClient::setSearchTarget(std::nullopt); }
  Responder responder;
};
}  // namespace

TEST_F(SsdpClientTest, SearchesTheTargetAndReportsEachResponderOncePerSearch) {
  auto part = NativeExtensionContext::createExtensionContext(QStringLiteral("tv.tessivo.ane"), QString());
  QStringList levels;
  QObject::connect(part.get(), &NativeExtensionContext::status, part.get(),
                   [&](const QString& code, const QString& level) {
                     EXPECT_EQ(code, "UPNPDeviceEvent");
                     levels << level;
                   });
  // Two answers from the one responder, one with another port, one of another type, one that is no http.
  responder.answers = {answer("http://127.0.0.1:8001/ms/1.0/"), answer("http://10.9.9.9:8001/elsewhere"),
                       answer("http://127.0.0.1:9000/"), answer("http://127.0.0.1:1/", "urn:other:1"),
                       answer("https://127.0.0.1:2/"), answer("http://127.0.0.1:3/", kType.toUtf8(), "404 Not Found")};
  EXPECT_EQ(part->call(QStringLiteral("searchUpnpDevices"), {kType}), QVariant(true));
  // Six answers come back and two should count: ports 8001 and 9000. The second answer names
  // another host but the same port 8001, so with the sender's address put in it equals the first
  // and is dropped.
  ASSERT_TRUE(waitUntil([&] { return levels.size() >= 2; }));
  waitUntil([] { return false; }, 200);  // the rest would have come by now
  // The address is the responder's own: the LOCATION's host does not count.
  EXPECT_EQ(levels, (QStringList{"DiscoverUPNPDevice --- 127.0.0.1 :: SamsungSmartTVType :: http://127.0.0.1:8001",
                                 "DiscoverUPNPDevice --- 127.0.0.1 :: SamsungSmartTVType :: http://127.0.0.1:9000"}));
  // A search is one datagram, and its bytes are those of searchRequest() for the same target and
  // type.
  ASSERT_EQ(responder.heard.size(), 1);
  EXPECT_EQ(responder.heard[0], SsdpClient::searchRequest(responder.target(), kType));
  EXPECT_TRUE(responder.heard[0].startsWith("M-SEARCH * HTTP/1.1\r\n"));
  EXPECT_TRUE(responder.heard[0].contains("\r\nMAN: \"ssdp:discover\"\r\n"));
  EXPECT_TRUE(responder.heard[0].contains("\r\nST: " + kType.toUtf8() + "\r\n"));

  // A new search reports the same responders again; a stopped one hears nothing more.
  EXPECT_EQ(part->call(QStringLiteral("searchUpnpDevices"), {kType}), QVariant(true));
  // Four is the first search's two plus two more: what was already reported is forgotten when a
  // new search starts.
  ASSERT_TRUE(waitUntil([&] { return levels.size() >= 4; }));
  part->call(QStringLiteral("stopSearchingForUPNPDevices"));
  responder.socket.writeDatagram(answer("http://127.0.0.1:7000/"), QHostAddress::LocalHost, 1);
  waitUntil([] { return false; }, 100);
  EXPECT_EQ(levels.size(), 4);
}

// An invalid QVariant and false mean different things here: invalid before a search has set up a
// sender and for function 7, false when function 0 names a receiver that was not found.
TEST_F(SsdpClientTest, ChromecastCallsOfTheDesktopAnswerAtOnceWithoutRaisingBeforeAnyReceiverIsFound) {
  auto part = NativeExtensionContext::createExtensionContext(QStringLiteral("tv.tessivo.ane"), QString());
  EXPECT_FALSE(part->call(QStringLiteral("executeChromeCastFunction"), {0, QVariantList{"route"}}).isValid())
      << "no search, no sender";
  EXPECT_EQ(part->call(QStringLiteral("getChromeCastDeviceList")), QVariant(QVariantList()));
  // The browse goes to the tests' loopback discard port.
  EXPECT_EQ(part->call(QStringLiteral("searchForChromeCast"), {"APP", "urn:x"}), QVariant(true));
  EXPECT_EQ(part->call(QStringLiteral("getChromeCastDeviceList")), QVariant(QVariantList()));
  EXPECT_EQ(part->call(QStringLiteral("getUpnpDeviceList")), QVariant(QVariantList()));
  EXPECT_EQ(part->call(QStringLiteral("executeChromeCastFunction"), {0, QVariantList{"route"}}), QVariant(false))
      << "an unknown receiver is not launched";
  EXPECT_FALSE(part->call(QStringLiteral("executeChromeCastFunction"), {7, QVariantList()}).isValid());
}

TEST(SsdpClient, DecodesAnswersIntoSafeDeviceLines) {
  const QHostAddress sender(QStringLiteral("192.168.1.20"));
  const struct {
    QByteArray datagram;
    const char* routeId;  // nullptr: not a device
  } rows[] = {
      {answer("http://192.168.1.20:8001/ms/"), "http://192.168.1.20:8001"},
      {answer("http://evil.example:8001/"), "http://192.168.1.20:8001"},
      {answer("http://192.168.1.20/desc.xml"), "http://192.168.1.20:80"},
      {answer("HTTP://192.168.1.20:5/"), "http://192.168.1.20:5"},
      {answer("ftp://192.168.1.20:21/"), nullptr},
      {answer("not a url"), nullptr},
      {answer("http://192.168.1.20:8001/", "urn:other"), nullptr},
      {answer("http://192.168.1.20:8001/", kType.toUtf8(), "500 Error"), nullptr},
      {"NOTIFY * HTTP/1.1\r\nLOCATION: http://192.168.1.20:1/\r\n\r\n", nullptr},
      {"", nullptr},
  };
  for (const auto& row : rows) {
    // The route is made of the sender's address and the LOCATION's port; the LOCATION's host and
    // path are dropped. One that names another host with port 8001 still gives the sender's
    // address with 8001, and one without a port gives 80.
    const auto found = SsdpClient::decodeAnswer(row.datagram, sender, kType);
    if (!row.routeId) {
      EXPECT_FALSE(found.has_value()) << row.datagram.constData();
      continue;
    }
    ASSERT_TRUE(found.has_value()) << row.datagram.constData();
    EXPECT_EQ(found->routeId, row.routeId);
  }
  // Any type is taken when none was searched for; an IPv4 sender seen through IPv6 keeps its v4 form.
  const auto mapped = SsdpClient::decodeAnswer(answer("http://x:8001/", "urn:any"),
                                               QHostAddress(QStringLiteral("::ffff:10.0.0.5")), QString());
  ASSERT_TRUE(mapped.has_value());
  EXPECT_EQ(mapped->routeId, "http://10.0.0.5:8001");
  const auto six = SsdpClient::decodeAnswer(answer("http://x:8001/"), QHostAddress(QStringLiteral("fe80::1")), kType);
  ASSERT_TRUE(six.has_value());
  // An IPv6 address is put in brackets, since its colons could not be told from the one before the
  // port.
  EXPECT_EQ(six->routeId, "http://[fe80::1]:8001");

  // Names lose what would break the device line or the notification's level.
  EXPECT_EQ(SsdpClient::deviceLine({QStringLiteral("Den :: TV --- 2\r\n\x01"), QStringLiteral("http://h:1")}),
            "Den TV 2 :: SamsungSmartTVType :: http://h:1");
  // The search type cannot add lines to the request.
  EXPECT_FALSE(SsdpClient::searchRequest(SsdpClient::Target{QHostAddress::LocalHost, 1}, "urn:a\r\nX: y")
                   .contains("\r\nX: y"));
}

TEST(SsdpClient, TheTargetIsASettingWithTheMulticastGroupAsDefault) {
  // The test environment points every search at this machine's discard port.
  EXPECT_EQ(SsdpClient::searchTarget().address, QHostAddress(QHostAddress::LocalHost));
  EXPECT_EQ(SsdpClient::searchTarget().port, 9);
  // The environment is read at each call: the same static function answers 9 before this line and
  // 4321 right after. The test therefore has to run with no override set.
  qputenv("RYV_SSDP_TARGET", "127.0.0.1:4321");
  EXPECT_EQ(SsdpClient::searchTarget().port, 4321);
  // Without a setting the real network's group; no test ever sends there.
  qunsetenv("RYV_SSDP_TARGET");
  EXPECT_EQ(SsdpClient::searchTarget().address, QHostAddress(QStringLiteral("239.255.255.250")));
  EXPECT_EQ(SsdpClient::searchTarget().port, 1900);
}

TEST(SsdpClient, FindsTheShopsTvOnLoopback) {
  LocalShop shop;
  ASSERT_TRUE(shop.listen(0));
  ShopSsdpResponder responder;
  ASSERT_TRUE(responder.listen(0, kType, shop.baseUrl()));
  SsdpClient::setSearchTarget(SsdpClient::Target{QHostAddress::LocalHost, responder.port()});
  SsdpClient client;
  QStringList lines;
  QObject::connect(&client, &SsdpClient::deviceFound, &client, [&](const QString& line) { lines << line; });
  // The responder answers for kType alone, so this search has to stay silent; answered() below
  // counts 1 for two searches.
  ASSERT_TRUE(client.search(QStringLiteral("urn:other:service:1")));  // not the TV's type
  EXPECT_FALSE(waitUntil([&] { return !lines.isEmpty(); }, 200));
  ASSERT_TRUE(client.search(kType));
  ASSERT_TRUE(waitUntil([&] { return !lines.isEmpty(); }));
  EXPECT_EQ(lines, QStringList{QStringLiteral("127.0.0.1 :: SamsungSmartTVType :: ") + shop.baseUrl()});
  EXPECT_EQ(responder.answered(), 1);
  // No fixture is at work in this test, so the override is cleared by hand.
  SsdpClient::setSearchTarget(std::nullopt);
}
