/*
 * Checks the bridge to the native Android part against a recording context in place of the real
 * one: the calls it sends, how it reads the answers, and how native notifications become signals.
 * The fixture's log works both ways. A test first fills in answers, then uses the bridge, and
 * afterwards reads the openings and calls recorded there. Call indexes follow the order in which
 * the test used the bridge, so an added call shifts the later ones.
 */
#include <gtest/gtest.h>

#include "cast/ActionString.h"
#include "cast/AndroidANEController.h"
#include "cast/RecordingNativeContext.h"
#include "platform/NativeExtensionError.h"

namespace {
// The factory gets the addresses of log and available, so a test can change either one midway and
// the context sees it. TearDown removes the factory before these members are destroyed. GoogleTest
// makes a new fixture for each test, so the counts start afresh.
class AndroidANEControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { RecordingNativeContext::install(&log, &available); }
  void TearDown() override { NativeExtensionContext::setFactory({}); }
  RecordingNativeContext::Log log;
  bool available = true;
};
}  // namespace

TEST_F(AndroidANEControllerTest, MissingNativePartRaisesItsTextAndEveryUseTriesAgain) {
  available = false;
  // Two rounds are needed to show that a failure is not remembered: if it were, the second round
  // would still count one opening.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    try {
      AndroidANEController::instance();
      FAIL() << "no error raised";
    } catch (const NativeExtensionError& error) {
      EXPECT_STREQ(error.what(),
                   "Extension context is not supported on this platform or connection to the native part can "
                   "not be initialized");
    }
    EXPECT_EQ(log.openings, attempt);
  }
  available = true;
  AndroidANEController* bridge = AndroidANEController::instance();
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(log.openedId, QStringLiteral("tv.tessivo.ane"));
  EXPECT_TRUE(log.openedType.isEmpty());
  // Once made, the bridge is kept and never reopened.
  EXPECT_EQ(AndroidANEController::instance(), bridge);
  // Two failed openings and one that worked; the repeated instance() call just above adds none.
  EXPECT_EQ(log.openings, 3);
}

// The native names are not simply the methods' own: getAndroidOSVersion sends getAndroidOS, and
// getAndroidDeviceUniqueId sends getAndroidUniqueId. A rename on one side must leave the other
// alone.
TEST_F(AndroidANEControllerTest, DeviceCallsGoByNameWithoutArguments) {
  log.answers = {{"getAndroidOS", QStringLiteral("13")},
                 {"getAndroidDeviceName", QStringLiteral("Pixel Tablet")},
                 {"getAndroidUniqueId", QStringLiteral("f00dfeed")}};
  AndroidANEController* bridge = AndroidANEController::instance();
  EXPECT_EQ(bridge->getAndroidOSVersion(), QStringLiteral("13"));
  EXPECT_EQ(bridge->getAndroidDeviceName(), QStringLiteral("Pixel Tablet"));
  EXPECT_EQ(bridge->getAndroidDeviceUniqueId(), QStringLiteral("f00dfeed"));
  // The size is asserted first because the lines below index into the list; a shorter one must end
  // the test here.
  ASSERT_EQ(log.calls.size(), 3);
  EXPECT_EQ(log.calls[0].first, QStringLiteral("getAndroidOS"));
  EXPECT_EQ(log.calls[1].first, QStringLiteral("getAndroidDeviceName"));
  EXPECT_EQ(log.calls[2].first, QStringLiteral("getAndroidUniqueId"));
  for (const auto& call : log.calls) EXPECT_TRUE(call.second.isEmpty());
}

TEST_F(AndroidANEControllerTest, AnswersOfTheWrongKindReadAsMissing) {
  // A number, a list and a string stand where a string, a string and a Boolean are wanted, and
  // getAndroidDeviceName has no answer at all. QVariant itself would turn 13 into "13" and "true"
  // into true, so the test proves that the bridge checks the kind and does not convert.
  log.answers = {{"getAndroidOS", 13},
                 {"getAndroidUniqueId", QVariantList{QStringLiteral("id")}},
                 {"searchForChromeCast", QStringLiteral("true")}};
  AndroidANEController* bridge = AndroidANEController::instance();
  EXPECT_TRUE(bridge->getAndroidOSVersion().isNull());
  EXPECT_TRUE(bridge->getAndroidDeviceName().isNull());
  EXPECT_TRUE(bridge->getAndroidDeviceUniqueId().isNull());
  EXPECT_FALSE(bridge->searchForChromeCast(QStringLiteral("APPID"), QStringLiteral("urn:x-cast:ns")));
  ASSERT_EQ(log.calls.size(), 4);
  EXPECT_EQ(log.calls[3].second, (QVariantList{QStringLiteral("APPID"), QStringLiteral("urn:x-cast:ns")}));
  // The same call with a real Boolean succeeds, so the false above came from the answer's kind and
  // not from the arguments.
  log.answers["searchForChromeCast"] = true;
  EXPECT_TRUE(bridge->searchForChromeCast(QStringLiteral("APPID"), QStringLiteral("urn:x-cast:ns")));
}

namespace {
// What the bridge dispatched, as "Class|type|data" ("<null>" for null data).
struct Heard {
  QStringList events;
  // The connections belong to the bridge but write into this object, so it has to stay alive for
  // as long as the bridge may still dispatch events.
  explicit Heard(AndroidANEController* bridge) {
    const auto text = [](const QString& data) { return data.isNull() ? QStringLiteral("<null>") : data; };
    QObject::connect(bridge, &AndroidANEController::chromeCastDeviceEvent, bridge, [this, text](const auto& e) {
      events << QStringLiteral("ChromeCast|%1|%2").arg(e.type(), text(e.data()));
    });
    QObject::connect(bridge, &AndroidANEController::samsungSmartTVDeviceEvent, bridge, [this, text](const auto& e) {
      events << QStringLiteral("SamsungSmartTV|%1|%2").arg(e.type(), text(e.data()));
    });
    QObject::connect(bridge, &AndroidANEController::upnpDeviceEvent, bridge, [this, text](const auto& e) {
      events << QStringLiteral("UPNP|%1|%2").arg(e.type(), text(e.upnpData().toString()));
    });
  }
};
}  // namespace

// The level is cut at " --- ": the first piece is the type, the second the data, and a third is
// ignored, while " :: " inside the data stays as it is. The code picks the signal. An unknown type
// still passes under a known code, but an empty level, an empty code or an unknown code drops the
// notification.
TEST_F(AndroidANEControllerTest, StatusNotificationsAreSplitAndDispatchedByCodeInSendOrder) {
  AndroidANEController* bridge = AndroidANEController::instance();
  Heard heard(bridge);
  const struct {
    const char* code;
    const char* level;
    const char* expected;  // nullptr: dropped
  } rows[] = {
      {"ChromeCastDeviceEvent", "ChromeCastConnected", "ChromeCast|ChromeCastConnected|<null>"},
      {"ChromeCastDeviceEvent", "ChromeCastInfoUpdated --- PLAYER_STATE_PLAYING :: 1000 :: 5000",
       "ChromeCast|ChromeCastInfoUpdated|PLAYER_STATE_PLAYING :: 1000 :: 5000"},
      {"SamsungSmartTVDeviceEvent", "A --- second --- third", "SamsungSmartTV|A|second"},
      {"UPNPDeviceEvent", "DiscoverUPNPDevice --- TV :: SamsungSmartTVType :: http://127.0.0.1:1",
       "UPNP|DiscoverUPNPDevice|TV :: SamsungSmartTVType :: http://127.0.0.1:1"},
      {"ChromeCastDeviceEvent", "AnyTypeAtAll", "ChromeCast|AnyTypeAtAll|<null>"},
      {"ChromeCastDeviceEvent", "", nullptr},
      {"", "ChromeCastConnected", nullptr},
      {"SomeOtherEvent", "ChromeCastConnected", nullptr},
  };
  QStringList expected;
  for (const auto& row : rows) {
    // All rows go out before any event is processed, so the final comparison also checks the order
    // across the three different signals.
    log.context->notify(QString::fromLatin1(row.code), QString::fromLatin1(row.level));
    if (row.expected) expected << QString::fromLatin1(row.expected);
  }
  // Heard later, never inside the notification's own call.
  EXPECT_TRUE(heard.events.isEmpty());
  // Runs the queued deliveries; until then the list is empty even for the rows that are not
  // dropped.
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.events, expected);
}

TEST_F(AndroidANEControllerTest, DiscoveryAndChromecastCallsSendTheirArgumentsAsFixed) {
  log.answers = {{"searchUpnpDevices", true},
                 {"getChromeCastDeviceList", QVariantList{QStringLiteral("Den :: ChromeCastType :: r1")}},
                 {"getUpnpDeviceList", QStringLiteral("not a list")}};
  // The key is the action's number as sent to the native side, so this answer is given to GET_INFO
  // alone; the other actions have none and read back as an invalid QVariant.
  log.actionAnswers = {{7, QVariantList{1500, 9000}}};
  AndroidANEController* bridge = AndroidANEController::instance();
  EXPECT_TRUE(bridge->searchForUpnpDevices(QStringLiteral("urn:tv:service:1")));
  bridge->stopSearchingForUpnpDevices(QStringLiteral("urn:tv:service:1"));
  EXPECT_EQ(bridge->getChromeCastDeviceList(), (QVariantList{QStringLiteral("Den :: ChromeCastType :: r1")}));
  // The scripted answer is a string, and it reads as an empty list, not as a list holding that
  // string.
  EXPECT_TRUE(bridge->getUpnpDeviceList().isEmpty());
  bridge->executeChromeCastFunction(ActionString::STOP);
  bridge->executeChromeCastFunction(ActionString::SEEK, {42000.0});
  EXPECT_EQ(bridge->executeChromeCastFunction(ActionString::GET_INFO), QVariant(QVariantList{1500, 9000}));
  EXPECT_FALSE(bridge->executeChromeCastFunction(ActionString::TERMINATE_RECIVER_APP).isValid());

  // Four discovery and list calls come first, at 0 to 3, then the four actions at 4 to 7: STOP
  // sends 4, SEEK 5, GET_INFO 7 and TERMINATE_RECIVER_APP 6.
  ASSERT_EQ(log.calls.size(), 8);
  EXPECT_EQ(log.calls[0], (QPair<QString, QVariantList>{"searchUpnpDevices", {QStringLiteral("urn:tv:service:1")}}));
  // The service name given to stopSearchingForUpnpDevices is not passed on; the native call has no
  // arguments.
  EXPECT_EQ(log.calls[1], (QPair<QString, QVariantList>{"stopSearchingForUPNPDevices", {}}));
  // An action without arguments still sends an empty list as its second value, so the native side
  // gets two values either way.
  EXPECT_EQ(log.calls[4], (QPair<QString, QVariantList>{"executeChromeCastFunction", {4, QVariantList{}}}));
  EXPECT_EQ(log.calls[5], (QPair<QString, QVariantList>{"executeChromeCastFunction", {5, QVariantList{42000.0}}}));
  EXPECT_EQ(log.calls[7].second.value(0), 6);
  // Anything but a Boolean true is no search.
  log.answers["searchUpnpDevices"] = 1;
  EXPECT_FALSE(bridge->searchForUpnpDevices());
}
