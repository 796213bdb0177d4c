#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include "TestCastReceiver.h"
#include "support/LoopbackCastSender.h"
#include "support/WaitUntil.h"
#include "platform/chromecast/CastChannel.pb.h"
#include "platform/chromecast/CastChannelMessage.h"
#include "platform/chromecast/CastFrameReader.h"
#include "platform/chromecast/ChromeCastDiscovery.h"
#include "platform/chromecast/ChromeCastSender.h"
#include "platform/chromecast/ChromeCastSession.h"
#include "platform/DesktopNativeExtension.h"
#include "platform/chromecast/MdnsMessage.h"

namespace {
QByteArray prefixed(const QByteArray& body) {
  QByteArray frame(4, Qt::Uninitialized);
  qToBigEndian<quint32>(static_cast<quint32>(body.size()), frame.data());
  return frame + body;
}

QByteArray rawMessage(const std::string& source, const std::string& destination, const std::string& nameSpace,
                      const std::string& payload, bool binary = false) {
  ryv::castchannel::CastMessage message;
  message.set_protocol_version(ryv::castchannel::CastMessage::CASTV2_1_0);
  message.set_source_id(source);
  message.set_destination_id(destination);
  message.set_namespace_(nameSpace);
  message.set_payload_type(binary ? ryv::castchannel::CastMessage::BINARY : ryv::castchannel::CastMessage::STRING);
  if (binary)
    message.set_payload_binary(payload);
  else
    message.set_payload_utf8(payload);
  return QByteArray::fromStdString(message.SerializeAsString());
}


// The desktop part's Chromecast calls against a receiver on loopback, with
// short heartbeats and time-outs.
class ChromeCastSenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ChromeCastSession::Timings timings = LoopbackCastSender::shortTimings();
    timings.requestMs = 2000;
    ASSERT_TRUE(LoopbackCastSender::start(receiver, timings));
    QObject::connect(&native, &NativeExtensionContext::status, [this](const QString& code, const QString& level) {
      statuses << code + QStringLiteral("|") + level;
    });
  }
  void TearDown() override { LoopbackCastSender::stop(); }
  QVariant execute(int action, const QVariantList& arguments = {}) {
    return native.call(QStringLiteral("executeChromeCastFunction"), {action, arguments});
  }
  QVariantList devices() { return native.call(QStringLiteral("getChromeCastDeviceList")).toList(); }
  bool heard(const QString& level) const { return statuses.contains(QStringLiteral("ChromeCastDeviceEvent|") + level); }
  int heardCount(const QString& level) const {
    return static_cast<int>(statuses.count(QStringLiteral("ChromeCastDeviceEvent|") + level));
  }
  bool heardInfoStarting(const QString& prefix) const {
    for (const QString& s : statuses)
      if (s.startsWith(QStringLiteral("ChromeCastDeviceEvent|ChromeCastInfoUpdated --- ") + prefix)) return true;
    return false;
  }
  // Searches, finds the receiver and opens a session on it.
  void connectSession() {
    ASSERT_TRUE(native.call(QStringLiteral("searchForChromeCast"), {QStringLiteral("DEMO0001"), QStringLiteral("urn:x-cast:demo")}).toBool());
    ASSERT_TRUE(waitUntil([&] { return !devices().isEmpty(); }));
    ASSERT_TRUE(execute(0, {QStringLiteral("den-0001")}).toBool());
    ASSERT_TRUE(waitUntil([&] { return heard(QStringLiteral("ChromeCastConnected")); }));
    // The joined application's first media status: nothing loaded yet.
    ASSERT_TRUE(waitUntil([&] { return heardInfoStarting(QStringLiteral("PLAYER_STATE_IDLE :: 0 :: 0")); }));
  }
  QVariantList media(bool autoplay = true) {
    return {QStringLiteral("http://127.0.0.1:9/v.ism/manifest"), QStringLiteral("http://127.0.0.1:9/p.png"),
            QStringLiteral("Night Train"), QStringLiteral("V-9"), QStringLiteral("hd720"), 5000.0,
            QStringLiteral("ZG9tYWlu"), autoplay};
  }

  TestCastReceiver receiver;
  DesktopNativeExtension native;
  QStringList statuses;
};
}  // namespace

TEST(CastFrames, SplitAtTheirLengthsHoweverTheBytesArrive) {
  CastChannelMessage ping{QStringLiteral("sender-1"), QStringLiteral("receiver-0"),
                          QString::fromLatin1(CastChannelMessage::HEARTBEAT_NAMESPACE), {{"type", "PING"}}};
  const QByteArray two = ping.toFrame() + ping.toFrame();
  for (const int chunk : {1, 3, 7, static_cast<int>(two.size())}) {
    CastFrameReader reader;
    QList<CastChannelMessage> read;
    for (qsizetype at = 0; at < two.size(); at += chunk) {
      reader.append(two.mid(at, chunk));
      QByteArray body;
      while (reader.next(&body) == CastFrameReader::Result::Body) read.append(*CastChannelMessage::fromBody(body));
    }
    ASSERT_EQ(read.size(), 2) << chunk;
    EXPECT_EQ(read[1].type(), "PING");
    EXPECT_EQ(read[1].sourceId, "sender-1");
    EXPECT_EQ(read[1].nameSpace, ping.nameSpace);
    EXPECT_EQ(reader.buffered(), 0);
  }
}

TEST(CastFrames, HostileBodiesAndLengthsAreRefused) {
  const std::string ns = CastChannelMessage::MEDIA_NAMESPACE;
  const struct {
    const char* name;
    QByteArray body;
  } bodies[] = {
      {"garbage", QByteArray("\xff\xfe\xfd\x01\x02", 5)},
      {"binary payload", rawMessage("a", "b", ns, "{}", true)},
      {"not json", rawMessage("a", "b", ns, "{\"type\":")},
      {"json array", rawMessage("a", "b", ns, "[1,2]")},
      {"empty source", rawMessage("", "b", ns, "{}")},
      {"long namespace", rawMessage("a", "b", std::string(300, 'n'), "{}")},
      {"truncated", rawMessage("a", "b", ns, "{\"type\":\"PING\"}").left(10)},
      {"oversized", QByteArray(CastChannelMessage::MAX_BODY_BYTES + 1, 'x')},
  };
  for (const auto& row : bodies) EXPECT_FALSE(CastChannelMessage::fromBody(row.body)) << row.name;
  EXPECT_TRUE(CastChannelMessage::fromBody(rawMessage("a", "b", ns, "{\"type\":\"PING\"}")));

  for (const quint32 length : {0u, static_cast<quint32>(CastChannelMessage::MAX_BODY_BYTES) + 1, 0xffffffffu}) {
    CastFrameReader reader;
    QByteArray prefix(4, Qt::Uninitialized);
    qToBigEndian<quint32>(length, prefix.data());
    reader.append(prefix + QByteArray(100, 'x'));
    QByteArray body;
    EXPECT_EQ(reader.next(&body), CastFrameReader::Result::Broken) << length;
    reader.append(QByteArray(100, 'y'));
    EXPECT_EQ(reader.buffered(), 0) << "a broken stream keeps nothing";
  }
  CastChannelMessage huge{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                          {{"text", QString(CastChannelMessage::MAX_BODY_BYTES, QLatin1Char('x'))}}};
  EXPECT_TRUE(huge.toFrame().isEmpty()) << "nothing above the limit is sent";
}

TEST(MdnsAnswers, RecordsRoundTripAndNamesFollowBackwardPointersOnly) {
  const QList<MdnsMessage::Record> records = {
      {QStringLiteral("_googlecast._tcp.local"), MdnsMessage::TYPE_PTR, 120, QStringLiteral("den._googlecast._tcp.local"), 0, {}, 0},
      {QStringLiteral("den._googlecast._tcp.local"), MdnsMessage::TYPE_SRV, 60, QStringLiteral("den.local"), 8009, {}, 0},
      {QStringLiteral("den._googlecast._tcp.local"), MdnsMessage::TYPE_TXT, 60, {}, 0, {QStringLiteral("id=abc"), QStringLiteral("fn=Den")}, 0},
      {QStringLiteral("den.local"), MdnsMessage::TYPE_A, 60, {}, 0, {}, 0x0a000002}};
  const auto read = MdnsMessage::decodeResponse(MdnsMessage::response(records));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 4);
  EXPECT_EQ((*read)[0].target, "den._googlecast._tcp.local");
  EXPECT_EQ((*read)[1].port, 8009);
  EXPECT_EQ(MdnsMessage::textValue((*read)[2].texts, QStringLiteral("fn")), "Den");
  EXPECT_EQ((*read)[3].ipv4, 0x0a000002u);

  // A compressed answer: the PTR's target points back at the question's name.
  QByteArray compressed = QByteArray::fromHex("000084000001000100000000") +
                          MdnsMessage::query(QStringLiteral("_googlecast._tcp.local")).mid(12);
  compressed += QByteArray::fromHex("c00c000c00010000007800060364656ec00c");
  const auto pointed = MdnsMessage::decodeResponse(compressed);
  ASSERT_TRUE(pointed);
  ASSERT_EQ(pointed->size(), 1);
  EXPECT_EQ((*pointed)[0].target, "den._googlecast._tcp.local");

  const struct {
    const char* name;
    QByteArray datagram;
  } hostile[] = {
      {"a question", MdnsMessage::query(QStringLiteral("_googlecast._tcp.local"))},
      {"short", QByteArray::fromHex("0000840000")},
      {"pointer to itself", QByteArray::fromHex("000084000000000100000000c00c000c000100000078000100")},
      {"pointer forward", QByteArray::fromHex("000084000000000100000000c020000c000100000078000100")},
      {"label past the end", QByteArray::fromHex("0000840000000001000000003f6162")},
      {"more records than bytes", QByteArray::fromHex("00008400000000ff0000000000000c0001")},
      {"rdata past the end", QByteArray::fromHex("00008400000000010000000000000c00010000007800ff00")},
      {"bad A length", QByteArray::fromHex("0000840000000001000000000000010001000000780003010203")},
      {"oversized", QByteArray(MdnsMessage::MAX_DATAGRAM_BYTES + 1, '\0')},
  };
  for (const auto& row : hostile) EXPECT_FALSE(MdnsMessage::decodeResponse(row.datagram)) << row.name;
}

TEST(MdnsAnswers, AReceiverIsAddressedAtTheAnswersSenderWithASafeRouteId) {
  const QList<MdnsMessage::Record> records = {
      {QStringLiteral("_googlecast._tcp.local"), MdnsMessage::TYPE_PTR, 120, QStringLiteral("den._googlecast._tcp.local"), 0, {}, 0},
      {QStringLiteral("den._googlecast._tcp.local"), MdnsMessage::TYPE_SRV, 60, QStringLiteral("den.local"), 8010, {}, 0},
      {QStringLiteral("den._googlecast._tcp.local"), MdnsMessage::TYPE_TXT, 60, {}, 0,
       {QStringLiteral("id=ab :: c/../d"), QStringLiteral("fn=Living --- Room :: x")}, 0},
      {QStringLiteral("den.local"), MdnsMessage::TYPE_A, 60, {}, 0, {}, 0x0a000002},
      {QStringLiteral("_other._tcp.local"), MdnsMessage::TYPE_PTR, 120, QStringLiteral("x._other._tcp.local"), 0, {}, 0}};
  const auto found = ChromeCastDiscovery::receiversOf(records, QHostAddress(QStringLiteral("127.0.0.1")));
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].address, QHostAddress(QStringLiteral("127.0.0.1"))) << "never the A record's 10.0.0.2";
  EXPECT_EQ(found[0].port, 8010);
  EXPECT_EQ(found[0].routeId, "abc..d");

  ChromeCastDiscovery discovery;
  discovery.takeAnswer(MdnsMessage::response(records), QHostAddress(QStringLiteral("127.0.0.1")));
  EXPECT_EQ(discovery.deviceLines(), QStringList{"Living Room x :: ChromeCastType :: abc..d"});
  QList<MdnsMessage::Record> goodbye = records.mid(0, 3);
  for (auto& record : goodbye) record.ttl = 0;
  discovery.takeAnswer(MdnsMessage::response(goodbye), QHostAddress(QStringLiteral("127.0.0.1")));
  EXPECT_TRUE(discovery.deviceLines().isEmpty());
}

TEST_F(ChromeCastSenderTest, WithoutASearchNothingIsKnownAndCommandsAnswerNull) {
  EXPECT_TRUE(devices().isEmpty());
  EXPECT_FALSE(execute(0, {QStringLiteral("den-0001")}).isValid());
  EXPECT_FALSE(execute(7).isValid());
  EXPECT_FALSE(native.call(QStringLiteral("searchForChromeCast"), {QString(), QStringLiteral("urn:x-cast:demo")}).toBool());
  EXPECT_EQ(receiver.discoveryQueries(), 0);
}

TEST_F(ChromeCastSenderTest, DiscoversLaunchesLoadsAndDrivesTheReceiver) {
  connectSession();
  EXPECT_EQ(devices(), (QVariantList{QStringLiteral("Den :: ChromeCastType :: den-0001")}));
  EXPECT_FALSE(execute(0, {QStringLiteral("no-such-route")}).toBool());
  EXPECT_EQ(receiver.commands().mid(0, 2), (QStringList{"GET_APP_AVAILABILITY", "LAUNCH DEMO0001"}));

  ASSERT_TRUE(execute(1, media()).toBool());
  ASSERT_TRUE(waitUntil([&] { return heard(QStringLiteral("ChromeCastLoadMediaComplete")); }));
  const QJsonObject load = receiver.lastLoad();
  EXPECT_EQ(load.value("media").toObject().value("contentId").toString(), "http://127.0.0.1:9/v.ism/manifest");
  EXPECT_EQ(load.value("customData").toObject().value("drm").toString(), "ZG9tYWlu");
  EXPECT_EQ(load.value("currentTime").toDouble(), 5.0);
  EXPECT_TRUE(load.value("autoplay").toBool());
  EXPECT_TRUE(heardInfoStarting(QStringLiteral("PLAYER_STATE_PLAYING :: 5000 :: 600000")));
  const QVariantList info = execute(7).toList();
  ASSERT_EQ(info.size(), 2);
  EXPECT_GE(info[0].toDouble(), 5000);
  EXPECT_EQ(info[1].toDouble(), 600000);
  EXPECT_EQ(execute(8).toList(), (QVariantList{QStringLiteral("V-9"), QStringLiteral("Night Train"),
                                               QStringLiteral("http://127.0.0.1:9/p.png"), QStringLiteral("hd720")}));

  execute(3);
  ASSERT_TRUE(waitUntil([&] { return receiver.playerState() == "PAUSED"; }));
  ASSERT_TRUE(waitUntil([&] { return heardInfoStarting(QStringLiteral("PLAYER_STATE_PAUSED")); }));
  execute(5, {42500.0});
  ASSERT_TRUE(waitUntil([&] { return heardInfoStarting(QStringLiteral("PLAYER_STATE_PAUSED :: 42500 :: 600000")); }));
  EXPECT_EQ(execute(7).toList().value(0).toDouble(), 42500) << "a paused position does not run on";
  execute(2);
  ASSERT_TRUE(waitUntil([&] { return receiver.playerState() == "PLAYING"; }));
  statuses.clear();
  execute(4);
  ASSERT_TRUE(waitUntil([&] { return heardInfoStarting(QStringLiteral("PLAYER_STATE_IDLE :: 0 :: 600000")); }));
  EXPECT_EQ(receiver.commands().mid(2),
            (QStringList{"LOAD", "PAUSE", "SEEK 42.5", "PLAY", "STOP"}));
  EXPECT_TRUE(waitUntil([&] { return receiver.pingsAnswered() > 0; })) << "heartbeats go out";

  execute(6);
  ASSERT_TRUE(waitUntil([&] { return heard(QStringLiteral("ChromeCastTerminated")); }));
  EXPECT_TRUE(receiver.commands().contains("STOP_APPLICATION"));
  EXPECT_FALSE(receiver.applicationRunning());
  ASSERT_TRUE(waitUntil([&] { return receiver.connectionCount() == 0; }));
  EXPECT_FALSE(execute(7).isValid()) << "no session is left";
  EXPECT_EQ(heardCount(QStringLiteral("ChromeCastTerminated")), 1);
}

TEST_F(ChromeCastSenderTest, EachFaultEndsTheSessionOnceWithNothingLeft) {
  const struct {
    const char* name;
    std::function<void(TestCastReceiver&)> fault;
    bool beforeConnect;
  } faults[] = {
      {"refused launch", [](TestCastReceiver& r) { r.setRefuseLaunch(true); }, true},
      {"silent before the launch", [](TestCastReceiver& r) { r.setSilent(true); }, true},
      {"dropped connection", [](TestCastReceiver& r) { r.dropConnections(); }, false},
      {"silent receiver", [](TestCastReceiver& r) { r.setSilent(true); }, false},
      {"broken length", [](TestCastReceiver& r) { r.sendRaw(QByteArray::fromHex("7fffffff00")); }, false},
      {"application closes", [](TestCastReceiver& r) {
         r.sendMessage(QString::fromLatin1(CastChannelMessage::CONNECTION_NAMESPACE), {{"type", "CLOSE"}});
       }, false},
      {"application gone from the status", [](TestCastReceiver& r) {
         CastChannelMessage status{QStringLiteral("receiver-0"), QStringLiteral("*"),
                                   QString::fromLatin1(CastChannelMessage::RECEIVER_NAMESPACE),
                                   {{"type", "RECEIVER_STATUS"}, {"status", QJsonObject{{"applications", QJsonArray()}}}}};
         r.sendRaw(status.toFrame());
       }, false},
  };
  for (const auto& row : faults) {
    SCOPED_TRACE(row.name);
    statuses.clear();
    receiver.setRefuseLaunch(false);
    receiver.setSilent(false);
    ASSERT_TRUE(native.call(QStringLiteral("searchForChromeCast"), {QStringLiteral("DEMO0001"), QStringLiteral("urn:x-cast:demo")}).toBool());
    ASSERT_TRUE(waitUntil([&] { return !devices().isEmpty(); }));
    if (row.beforeConnect) row.fault(receiver);
    ASSERT_TRUE(execute(0, {QStringLiteral("den-0001")}).toBool()) << "the launch itself is only begun";
    if (!row.beforeConnect) {
      ASSERT_TRUE(waitUntil([&] { return heard(QStringLiteral("ChromeCastConnected")); }));
      ASSERT_TRUE(execute(1, media()).toBool());
      ASSERT_TRUE(waitUntil([&] { return heard(QStringLiteral("ChromeCastLoadMediaComplete")); }));
      row.fault(receiver);
    }
    ASSERT_TRUE(waitUntil([&] { return heard(QStringLiteral("ChromeCastTerminated")); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(heardCount(QStringLiteral("ChromeCastTerminated")), 1);
    EXPECT_FALSE(execute(7).isValid());
    EXPECT_FALSE(execute(1, media()).toBool());
    receiver.setSilent(false);
    ASSERT_TRUE(waitUntil([&] { return receiver.connectionCount() == 0; })) << "the sender closed its side";
    QTest::qWait(300);
    EXPECT_EQ(heardCount(QStringLiteral("ChromeCastTerminated")), 1) << "told once";
    receiver.dropConnections();
  }
}

TEST_F(ChromeCastSenderTest, UnreadableOrForeignMessagesAreIgnoredAndTheSessionGoesOn) {
  connectSession();
  ASSERT_TRUE(execute(1, media()).toBool());
  ASSERT_TRUE(waitUntil([&] { return heard(QStringLiteral("ChromeCastLoadMediaComplete")); }));
  const std::string media = CastChannelMessage::MEDIA_NAMESPACE;
  const QByteArray hostile[] = {
      prefixed(QByteArray("\x0a\xff\xff\xff\xff\x0f", 6)),
      prefixed(rawMessage("transport-1", "sender-ryv", media, "not json")),
      prefixed(rawMessage("transport-1", "sender-ryv", media, "{}", true)),
      // from someone else than the device and its application
      prefixed(rawMessage("intruder", "sender-ryv", media,
                          "{\"type\":\"MEDIA_STATUS\",\"status\":[{\"playerState\":\"IDLE\"}]}")),
      // to someone else
      prefixed(rawMessage("transport-1", "sender-other", media,
                          "{\"type\":\"MEDIA_STATUS\",\"status\":[{\"playerState\":\"IDLE\"}]}")),
      // numbers that are not
      prefixed(rawMessage("transport-1", "sender-ryv", media,
                          "{\"type\":\"MEDIA_STATUS\",\"status\":[{\"mediaSessionId\":1,\"playerState\":\"WARP\","
                          "\"currentTime\":-1e308,\"media\":{\"duration\":\"long\",\"metadata\":7}}]}")),
  };
  statuses.clear();
  for (const QByteArray& frame : hostile) receiver.sendRaw(frame);
  ASSERT_TRUE(waitUntil([&] { return heardInfoStarting(QStringLiteral("PLAYER_STATE_UNKNOWN :: 0 :: 0")); }));
  EXPECT_FALSE(heardInfoStarting(QStringLiteral("PLAYER_STATE_IDLE")));
  QTest::qWait(300);
  EXPECT_FALSE(heard(QStringLiteral("ChromeCastTerminated")));
  execute(3);
  ASSERT_TRUE(waitUntil([&] { return receiver.playerState() == "PAUSED"; }));
}

TEST_F(ChromeCastSenderTest, OnlyReceiversThatCanRunTheApplicationAreListed) {
  const auto search = [&](const char* application) {
    return native.call(QStringLiteral("searchForChromeCast"), {QString::fromLatin1(application), QStringLiteral("urn:x-cast:demo")}).toBool();
  };
  ASSERT_TRUE(search("OTHER001"));
  ASSERT_TRUE(waitUntil([&] { return receiver.commands().contains("GET_APP_AVAILABILITY"); }));
  ASSERT_TRUE(waitUntil([&] { return receiver.connectionCount() == 0; })) << "the question's connection closes";
  QTest::qWait(200);
  EXPECT_TRUE(devices().isEmpty());
  EXPECT_EQ(execute(0, {QStringLiteral("den-0001")}), QVariant(false));
  EXPECT_FALSE(receiver.commands().contains("LAUNCH OTHER001"));

  ASSERT_TRUE(search("DEMO0001"));
  ASSERT_TRUE(waitUntil([&] { return !devices().isEmpty(); })) << "asked again for the new application";
  EXPECT_EQ(receiver.commands().count("GET_APP_AVAILABILITY"), 2);
}

TEST_F(ChromeCastSenderTest, PendingRequestsAreBounded) {
  connectSession();
  receiver.setSilent(true);
  int taken = 0;
  for (int i = 0; i < 40; ++i) taken += execute(1, media()).toBool();
  EXPECT_EQ(taken, ChromeCastSession::MAX_PENDING);
}
