/*
 * Checks how cast settings are copied from an XML document into the static state of
 * CastDeviceUtils, and how the text lines that describe devices become records. The fixture tests
 * work against a recording native context, so a load is judged both by the getters and by the
 * native calls it leaves in the log. A load that switches on a kind of device may also start the
 * Chromecast watch, and it bars further loads; the tests that load several documents therefore
 * enable nothing before their last one. The closing test needs no context and looks only at
 * freshly made records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "shell/CastDeviceUtils.h"
#include "cast/CastMediaInfo.h"
#include "cast/RecordingNativeContext.h"
#include "services/ConfigError.h"

namespace {
// The context is given the addresses of the two members, not their values. A test can therefore
// still change "available" after SetUp, as MissingNativePartDoesNotStopTheLoad does, and the next
// opening sees the change.
class CastDeviceUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { RecordingNativeContext::install(&log, &available); }
  // The factory is emptied while log and available still exist, because the one installed in SetUp
  // points into this fixture object.
  void TearDown() override { NativeExtensionContext::setFactory({}); }
  int chromeCastSearches() const {
    int n = 0;
    // Each comparison counts as 0 or 1, so the sum is the number of calls with that name.
    for (const auto& call : log.calls) n += call.first == QLatin1String("searchForChromeCast");
    return n;
  }
  RecordingNativeContext::Log log;
  bool available = true;
};

// A full document that several tests share. The switches are written "FALSE", "True" and "false"
// on purpose of coverage: their case must not matter. Elements are matched to settings by name, so
// the spelling of DEVICE_SEARCH_WATING_TIME has to stay as the loader knows it. The type codes 0
// and 1 are what the device line test expects back.
const QByteArray kShipped = R"(<?xml version="1.0" encoding="utf-8"?>
<devices>
  <!-- how long the selection waits -->
  <DEVICE_SEARCH_WATING_TIME>30000</DEVICE_SEARCH_WATING_TIME>
  <samsungSmartTVEnabled>FALSE</samsungSmartTVEnabled>
  <DEVICE_SAMSUNG_SMART_TV_FILTER_TYPE>urn:demo:service:tv:1</DEVICE_SAMSUNG_SMART_TV_FILTER_TYPE>
  <DEVICE_TYPE_SAMSUNG_SMART_TV>0</DEVICE_TYPE_SAMSUNG_SMART_TV>
  <APP_NAME_SAMSUNG_SMART_TV>Pravone</APP_NAME_SAMSUNG_SMART_TV>
  <APP_ID_SAMSUNG_SMART_TV>demo-tv-app</APP_ID_SAMSUNG_SMART_TV>
  <shouldIgnoreChromeCastRestriction>false</shouldIgnoreChromeCastRestriction>
  <chromeCastEnabled>True</chromeCastEnabled>
  <DEVICE_TYPE_CHROME_CAST>1</DEVICE_TYPE_CHROME_CAST>
  <APP_ID_CHROME_CAST>DEMO0001</APP_ID_CHROME_CAST>
  <APP_NAMESPACE_CHROME_CAST>urn:x-cast:tv.tessivo.chromeCast</APP_NAMESPACE_CHROME_CAST>
  <DEBUG_DEVICE_ENABLED>false</DEBUG_DEVICE_ENABLED>
  <DEBUG_DEVICE_TYPE>0</DEBUG_DEVICE_TYPE>
  <DEBUG_DEVICE_NAME>Samsung Smart TV Test</DEBUG_DEVICE_NAME>
  <DEBUG_DEVICE_APP_ID>demo-debug-app</DEBUG_DEVICE_APP_ID>
  <DEBUG_DEVICE_ROUTE_ID>http://192.168.0.10:8001</DEBUG_DEVICE_ROUTE_ID>
</devices>)";
}  // namespace

TEST_F(CastDeviceUtilsTest, DefaultsHoldUntilADocumentIsLoaded) {
  EXPECT_FALSE(CastDeviceUtils::canConnectToCastDevice());
  EXPECT_FALSE(CastDeviceUtils::isConnected());
  EXPECT_EQ(CastDeviceUtils::deviceSearchWaitingTime(), 1000);
  EXPECT_EQ(CastDeviceUtils::castPlayerUpdateDelay(), 1000);
  EXPECT_EQ(CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV, 0);
  // Both type codes start at 0, so a TV and a receiver have the same code until a document gives
  // them different ones.
  EXPECT_EQ(CastDeviceUtils::DEVICE_TYPE_CHROME_CAST, 0);
  EXPECT_EQ(CastDeviceUtils::DEVICE_TYPE_UNKNOWN, -1);
  EXPECT_FALSE(CastDeviceUtils::shouldIgnoreChromeCastRestriction);
  // An absent document is accepted quietly: nothing is enabled and the native part is not called.
  CastDeviceUtils::loadCastDeviceConfig(std::nullopt);
  EXPECT_FALSE(CastDeviceUtils::canConnectToCastDevice());
  EXPECT_TRUE(log.calls.isEmpty());
}

TEST_F(CastDeviceUtilsTest, ShippedDocumentEnablesChromecastAndStartsItsWatchOnce) {
  CastDeviceUtils::loadCastDeviceConfig(kShipped);
  EXPECT_TRUE(CastDeviceUtils::canConnectToCastDevice());
  EXPECT_TRUE(CastDeviceUtils::chromeCastEnabled());
  EXPECT_FALSE(CastDeviceUtils::samsungSmartTVEnabled());
  EXPECT_EQ(CastDeviceUtils::deviceSearchWaitingTime(), 30000);
  EXPECT_EQ(CastDeviceUtils::DEVICE_TYPE_CHROME_CAST, 1);
  EXPECT_EQ(CastDeviceUtils::DEVICE_TYPE_SAMSUNG_SMART_TV, 0);
  EXPECT_EQ(CastDeviceUtils::appNameSamsungSmartTV(), QStringLiteral("Pravone"));
  EXPECT_EQ(CastDeviceUtils::debugDeviceName(), QStringLiteral("Samsung Smart TV Test"));
  EXPECT_EQ(CastDeviceUtils::debugDeviceRouteId(), QStringLiteral("http://192.168.0.10:8001"));
  // This has to be an ASSERT, since the next check reads the last entry of the log and an empty
  // list has none.
  ASSERT_EQ(chromeCastSearches(), 1);
  EXPECT_EQ(log.calls.last().second,
            (QVariantList{QStringLiteral("DEMO0001"), QStringLiteral("urn:x-cast:tv.tessivo.chromeCast")}));
  // Nothing is connected before a device is chosen.
  EXPECT_FALSE(CastDeviceUtils::isConnected());

  // The exception is caught by hand because its text is checked too; FAIL covers the case that
  // nothing is thrown.
  try {
    CastDeviceUtils::loadCastDeviceConfig(kShipped);
    FAIL() << "second load accepted";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "Can not load service Config from XML file again once Config has been loaded before");
  }
  // The refused load must not have started a second watch on its way.
  EXPECT_EQ(chromeCastSearches(), 1);
}

// What bars a repeat is an enabled device kind, not the load itself. The first document changes
// the waiting time to 2000 but enables nothing, so the second one is still taken.
TEST_F(CastDeviceUtilsTest, LoadThatEnablesNothingMayBeRepeated) {
  const QByteArray off =
      "<devices><chromeCastEnabled>false</chromeCastEnabled>"
      "<DEVICE_SEARCH_WATING_TIME>2000</DEVICE_SEARCH_WATING_TIME></devices>";
  CastDeviceUtils::loadCastDeviceConfig(off);
  EXPECT_FALSE(CastDeviceUtils::canConnectToCastDevice());
  EXPECT_EQ(CastDeviceUtils::deviceSearchWaitingTime(), 2000);
  CastDeviceUtils::loadCastDeviceConfig(
      QByteArray("<devices><samsungSmartTVEnabled>true</samsungSmartTVEnabled></devices>"));
  EXPECT_TRUE(CastDeviceUtils::canConnectToCastDevice());
  EXPECT_TRUE(CastDeviceUtils::samsungSmartTVEnabled());
  // The Samsung Smart TV alone needs no Chromecast watch.
  EXPECT_EQ(chromeCastSearches(), 0);
}

TEST_F(CastDeviceUtilsTest, ANumberSettingPastIntRangeKeepsItsValue) {
  // Three cases lie outside the int range and "soon" is no number, so all four leave 1000 in
  // place. The two values at the edge of the range pass unchanged, and 4500.7 loses its fraction
  // and becomes 4500.
  const std::pair<const char*, int> cases[] = {
      {"3000000000", 1000}, {"-3000000000", 1000}, {"1e300", 1000},     {"soon", 1000},
      {"2147483647", 2147483647}, {"-2147483647", -2147483647}, {"4500.7", 4500},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    CastDeviceUtils::loadCastDeviceConfig(
        QStringLiteral("<devices><DEVICE_SEARCH_WATING_TIME>%1</DEVICE_SEARCH_WATING_TIME></devices>")
            .arg(QLatin1String(text))
            .toUtf8());
    EXPECT_EQ(CastDeviceUtils::deviceSearchWaitingTime(), expected);
    // Puts 1000 back, so that "keeps its value" means the same for each row. Without it, a refused
    // text would show the number accepted in the row before.
    CastDeviceUtils::loadCastDeviceConfig(
        QByteArray("<devices><DEVICE_SEARCH_WATING_TIME>1000</DEVICE_SEARCH_WATING_TIME></devices>"));
  }
}

// The document lists its elements in the opposite order. Copying in document order would set the
// Samsung switch and lose the 5000, so the two checks tell the orders apart.
TEST_F(CastDeviceUtilsTest, AnElementThatNamesNoSettingEndsTheCopying) {
  // The elements are taken in name order: "notASetting" comes after
  // "DEVICE_SEARCH_WATING_TIME" and before "samsungSmartTVEnabled".
  CastDeviceUtils::loadCastDeviceConfig(
      QByteArray("<devices><samsungSmartTVEnabled>true</samsungSmartTVEnabled>"
                 "<notASetting>1</notASetting>"
                 "<DEVICE_SEARCH_WATING_TIME>5000</DEVICE_SEARCH_WATING_TIME></devices>"));
  EXPECT_EQ(CastDeviceUtils::deviceSearchWaitingTime(), 5000);
  EXPECT_FALSE(CastDeviceUtils::samsungSmartTVEnabled());
  EXPECT_FALSE(CastDeviceUtils::canConnectToCastDevice());
}

// The switch alone makes casting possible, but the watch also needs the namespace, which this
// document leaves out.
TEST_F(CastDeviceUtilsTest, ChromecastWithoutNamespaceStartsNoWatch) {
  CastDeviceUtils::loadCastDeviceConfig(
      QByteArray("<devices><chromeCastEnabled>true</chromeCastEnabled><APP_ID_CHROME_CAST>ID</"
                 "APP_ID_CHROME_CAST></devices>"));
  EXPECT_TRUE(CastDeviceUtils::canConnectToCastDevice());
  EXPECT_EQ(chromeCastSearches(), 0);
}

TEST_F(CastDeviceUtilsTest, MissingNativePartDoesNotStopTheLoad) {
  available = false;
  EXPECT_NO_THROW(CastDeviceUtils::loadCastDeviceConfig(kShipped));
  EXPECT_TRUE(CastDeviceUtils::canConnectToCastDevice());
  // One opening was tried and failed. The load swallows that failure and keeps the settings it
  // copied.
  EXPECT_EQ(log.openings, 1);
  EXPECT_EQ(chromeCastSearches(), 0);
}

// The type of the setting decides how a text is read, not the look of the text. "1" becomes true
// for a switch and "2" a number for a type code, while "42" and "007" stay text for a name and an
// id; read as a number, "007" would lose its zeros.
TEST_F(CastDeviceUtilsTest, ValuesTakeTheSettingsTypes) {
  CastDeviceUtils::loadCastDeviceConfig(QByteArray(
      "<devices><DEBUG_DEVICE_ENABLED>1</DEBUG_DEVICE_ENABLED><DEBUG_DEVICE_TYPE>2</DEBUG_DEVICE_TYPE>"
      "<DEBUG_DEVICE_NAME>42</DEBUG_DEVICE_NAME><DEBUG_DEVICE_APP_ID>007</DEBUG_DEVICE_APP_ID>"
      "<CAST_PLAYER_UPDATE_DELAY>abc</CAST_PLAYER_UPDATE_DELAY>"
      "<shouldIgnoreChromeCastRestriction>0</shouldIgnoreChromeCastRestriction></devices>"));
  EXPECT_TRUE(CastDeviceUtils::debugDeviceEnabled());
  EXPECT_EQ(CastDeviceUtils::debugDeviceType(), 2);
  EXPECT_EQ(CastDeviceUtils::debugDeviceName(), QStringLiteral("42"));
  EXPECT_EQ(CastDeviceUtils::debugDeviceAppId(), QStringLiteral("007"));
  // A number setting that is given no number keeps its value; "0" is false.
  EXPECT_EQ(CastDeviceUtils::castPlayerUpdateDelay(), 1000);
  EXPECT_FALSE(CastDeviceUtils::shouldIgnoreChromeCastRestriction);
  EXPECT_FALSE(CastDeviceUtils::canConnectToCastDevice());
}

// The switch stands before the unclosed element, so a loader that copied while it was still
// reading would already have set it. The whole document has to parse before anything is copied.
TEST_F(CastDeviceUtilsTest, DocumentThatIsNotWellFormedIsReportedAndChangesNothing) {
  EXPECT_THROW(CastDeviceUtils::loadCastDeviceConfig(
                   QByteArray("<devices><chromeCastEnabled>true</chromeCastEnabled><oops></devices>")),
               ConfigError);
  EXPECT_FALSE(CastDeviceUtils::canConnectToCastDevice());
  EXPECT_FALSE(CastDeviceUtils::chromeCastEnabled());
  // Another root holds no cast settings.
  CastDeviceUtils::loadCastDeviceConfig(
      QByteArray("<other><chromeCastEnabled>true</chromeCastEnabled></other>"));
  EXPECT_FALSE(CastDeviceUtils::canConnectToCastDevice());
}

TEST_F(CastDeviceUtilsTest, DeviceLinesGiveNameKindAndRoute) {
  // The type codes come from this document. With the defaults, receivers and TVs would both get 0
  // and the rows could not tell them apart.
  CastDeviceUtils::loadCastDeviceConfig(kShipped);
  // A line is "name :: kind :: route", and the last two parts may be missing. The kind is
  // recognised inside a longer text and without regard to case: "urn:SamsungSmartTVType:1" gives 0
  // and "chromecasttype" gives 1. An unknown or missing kind gives -1.
  const struct {
    const char* line;
    const char* name;
    int type;
    const char* route;  // nullptr: none
  } rows[] = {
      {"Den :: ChromeCastType :: route-1", "Den", 1, "route-1"},
      {"TV :: urn:SamsungSmartTVType:1 :: http://10.0.0.2:8001", "TV", 0, "http://10.0.0.2:8001"},
      {"Two :: chromecasttype", "Two", 1, nullptr},
      {"Odd :: toaster :: r", "Odd", -1, "r"},
      {"Lonely", "Lonely", -1, nullptr},
  };
  for (const auto& row : rows) {
    const CastDeviceVOPtr device = CastDeviceUtils::deviceFromLine(QString::fromUtf8(row.line));
    EXPECT_EQ(device->name, row.name) << row.line;
    EXPECT_EQ(device->type, row.type) << row.line;
    // A missing route must be a null string, so it is checked apart from the rows that have one.
    if (row.route)
      EXPECT_EQ(device->routeId, row.route) << row.line;
    else
      EXPECT_TRUE(device->routeId.isNull()) << row.line;
  }
  // Nothing chosen, no handler.
  EXPECT_EQ(CastDeviceUtils::getSelectedDeviceType(), -1);
  EXPECT_TRUE(CastDeviceUtils::getConnectedDevicePlatformType().isNull());
  // Without a handler both calls must do nothing. The one call in the log is still the watch that
  // the load started.
  CastDeviceUtils::disconnectCurrentCastDevice();
  CastDeviceUtils::cancelCurrentConnection();
  EXPECT_EQ(chromeCastSearches(), 1);
  EXPECT_EQ(log.calls.size(), 1);
}

TEST(CastRecords, FreshRecordsHoldNothingYet) {
  const CastMediaInfo info;
  for (const QString* text : {&info.state, &info.title, &info.videoLink, &info.imageSource, &info.vendorId,
                              &info.definition})
    EXPECT_TRUE(text->isNull());
  // NaN is unequal even to itself, so a plain equality check could not pass here.
  EXPECT_TRUE(std::isnan(info.mediaPosition));
  EXPECT_TRUE(std::isnan(info.mediaDuration));
  // A fresh device carries type 0, which is also the shipped Samsung Smart TV code.
  const CastDeviceVO device;
  EXPECT_EQ(device.type, 0);
  EXPECT_TRUE(device.name.isNull());
  EXPECT_TRUE(device.routeId.isNull());
  EXPECT_FALSE(device.isConnected);
}
