#include <gtest/gtest.h>

#include "cast/AndroidANEController.h"
#include "cast/RecordingNativeContext.h"
#include "platform/NativeExtensionError.h"

namespace {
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
  EXPECT_EQ(log.openings, 3);
}

TEST_F(AndroidANEControllerTest, DeviceCallsGoByNameWithoutArguments) {
  log.answers = {{"getAndroidOS", QStringLiteral("13")},
                 {"getAndroidDeviceName", QStringLiteral("Pixel Tablet")},
                 {"getAndroidUniqueId", QStringLiteral("f00dfeed")}};
  AndroidANEController* bridge = AndroidANEController::instance();
  EXPECT_EQ(bridge->getAndroidOSVersion(), QStringLiteral("13"));
  EXPECT_EQ(bridge->getAndroidDeviceName(), QStringLiteral("Pixel Tablet"));
  EXPECT_EQ(bridge->getAndroidDeviceUniqueId(), QStringLiteral("f00dfeed"));
  ASSERT_EQ(log.calls.size(), 3);
  EXPECT_EQ(log.calls[0].first, QStringLiteral("getAndroidOS"));
  EXPECT_EQ(log.calls[1].first, QStringLiteral("getAndroidDeviceName"));
  EXPECT_EQ(log.calls[2].first, QStringLiteral("getAndroidUniqueId"));
  for (const auto& call : log.calls) EXPECT_TRUE(call.second.isEmpty());
}

TEST_F(AndroidANEControllerTest, AnswersOfTheWrongKindReadAsMissing) {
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
  log.answers["searchForChromeCast"] = true;
  EXPECT_TRUE(bridge->searchForChromeCast(QStringLiteral("APPID"), QStringLiteral("urn:x-cast:ns")));
}
