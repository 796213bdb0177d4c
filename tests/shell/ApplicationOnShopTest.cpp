#include <QCoreApplication>
#include <QSysInfo>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "LocalShop.h"
#include "services/BackendShopFixture.h"
#include "framework/DeviceProfile.h"
#include "framework/FakeScheduler.h"
#include "services/ConfigData.h"
#include "services/NetworkUtils.h"
#include "shell/MobileUtils.h"
#include "shell/OSUtils.h"
#include "shell/RyvMediaPlayer_Tablet.h"

namespace {
// The application with its own steps, against the local shop on loopback.
class ApplicationOnShop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shop.listen(0));
    DeviceProfile::useTabletFixture();
  }

  void startAgainst(const QString& probeAddress) {
    auto steps = CustomViewNavigatorApplication::defaultSteps();
    steps.goToViewBasedOnSelectedItem = [this](int index) { firstIndex = index; };
    app = std::make_unique<RyvMediaPlayer_Tablet>(steps);
    app->resize(DeviceProfile::defaultWindowSize(DeviceProfile::Tablet));
    app->start();
    ConfigData::baseApiUrl = shop.baseUrl();
    shop.setApiCredentials(ConfigData::apiKey, ConfigData::apiSecretKey);
    NetworkUtils::setProbeAddress(probeAddress);
    app->show();
  }

  FakeScheduler scheduler;
  LocalShop shop;
  std::unique_ptr<RyvMediaPlayer_Tablet> app;
  int firstIndex = -1;
};
}  // namespace

TEST_F(ApplicationOnShop, OnlineStartClearsTheSessionAndOpensHome) {
  startAgainst(shop.baseUrl() + "/");
  ASSERT_TRUE(waitUntil([&] { return app->navigator() != nullptr; }));
  EXPECT_TRUE(NetworkUtils::isOnline());
  EXPECT_TRUE(waitUntil([&] { return !shop.requestsTo(LocalShop::apiPath("index/logout/")).isEmpty(); }));
  EXPECT_EQ(firstIndex, 0);
  EXPECT_TRUE(MobileUtils::applicationHasSetupComplete());
  EXPECT_EQ(app->downloadManager(), nullptr);
  EXPECT_TRUE(ConfigData::deviceInfo.startsWith(OSUtils::getPlatformOS() + " - "));
  EXPECT_FALSE(ConfigData::deviceInfo.endsWith(" - "));
}

TEST_F(ApplicationOnShop, OfflineStartSendsNothing) {
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const QString unreachable = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
  closed.close();
  startAgainst(unreachable);
  ASSERT_TRUE(waitUntil([&] { return app->navigator() != nullptr; }));
  EXPECT_FALSE(NetworkUtils::isOnline());
  EXPECT_EQ(firstIndex, 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(shop.requestsTo(LocalShop::apiPath("index/logout/")).isEmpty());
}
