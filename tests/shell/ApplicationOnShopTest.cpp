#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "LocalShop.h"
#include "framework/CallLater.h"
#include "downloads/DatabaseUtils.h"
#include "framework/DeviceProfile.h"
#include "framework/FakeScheduler.h"
#include "framework/ListBase.h"
#include "kit/IconLabel.h"
#include "shell/Core_View.h"
#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "support/BackendShopFixture.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "services/NetworkUtils.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileUtils.h"
#include "platform/OSUtils.h"
#include "shell/RyvMediaPlayer_Tablet.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"
#include "support/TestEnvironment.h"

namespace {
// The application with its own steps, against the local shop on loopback.
class ApplicationOnShop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shop.listen(0));
    DeviceProfile::useTabletFixture();
  }

  void startAgainst(const QString& probeAddress) {
    app = std::make_unique<RyvMediaPlayer_Tablet>();
    app->resize(DeviceProfile::defaultWindowSize(DeviceProfile::Tablet));
    app->start();
    ConfigData::baseApiUrl = shop.baseUrl();
    shop.setApiCredentials(ConfigData::apiKey, ConfigData::apiSecretKey);
    NetworkUtils::setProbeAddress(probeAddress);
    app->show();
  }

  // A loopback address where nothing listens: the probe finds the application offline.
  static QString unreachableAddress() {
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost)) return QStringLiteral("http://127.0.0.1:9/");
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    return address;
  }

  FakeScheduler scheduler;
  LocalShop shop;
  std::unique_ptr<RyvMediaPlayer_Tablet> app;
  // The view id of the screen the navigator shows.
  QString firstScreen() const {
    View* view = app->navigator() ? app->navigator()->activeView() : nullptr;
    return view ? ViewController::viewIdOf(view) : QString();
  }
};
}  // namespace

TEST_F(ApplicationOnShop, OnlineStartClearsTheSessionAndOpensHome) {
  startAgainst(shop.baseUrl() + "/");
  ASSERT_TRUE(waitUntil([&] { return app->navigator() != nullptr; }));
  EXPECT_TRUE(NetworkUtils::isOnline());
  EXPECT_TRUE(waitUntil([&] { return !shop.requestsTo(LocalShop::apiPath("index/logout/")).isEmpty(); }));
  EXPECT_EQ(firstScreen(), ViewsUtils::VIEW_HOME);
  EXPECT_TRUE(MobileUtils::applicationHasSetupComplete());
  EXPECT_EQ(app->downloadManager(), nullptr);
  EXPECT_TRUE(ConfigData::deviceInfo.startsWith(OSUtils::getPlatformOS() + " - "));
  EXPECT_FALSE(ConfigData::deviceInfo.endsWith(" - "));
  // Home needs no playback and no web page: the media module, the web view
  // module and the Qt modules only they link stay unloaded.
  QFile maps(QStringLiteral("/proc/self/maps"));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  EXPECT_TRUE(mapped.contains("libryvcore"));
  EXPECT_FALSE(mapped.contains("libQt6Multimedia"));
  EXPECT_FALSE(mapped.contains("libryvmedia"));
  EXPECT_FALSE(mapped.contains("libQt6WebEngine"));
  EXPECT_FALSE(mapped.contains("libryvwebview"));

  // Home right under the menu bar: on tablets it hides the action bar.
  const int bar = qRound(app->menuHeightForTablet());
  EXPECT_EQ(app->navigator()->geometry(), QRect(0, bar, app->width(), app->height() - bar));
  EXPECT_EQ(ViewController::screenClassOf(app->navigator()->activeView()), "View_HomeView");
  EXPECT_FALSE(app->navigator()->activeView()->actionBarVisible());
  EXPECT_EQ(app->navigator()->activeView()->mapTo(app.get(), QPoint(0, 0)).y(), bar);
  // Its four lists are asked for.
  EXPECT_TRUE(waitUntil([&] {
    return !shop.requestsTo(LocalShop::apiPath("index/getBanner/")).isEmpty() &&
           !shop.requestsTo("/watch-movies/").isEmpty() && !shop.requestsTo("/watch-tv/").isEmpty() &&
           !shop.requestsTo("/kids/").isEmpty();
  }));
  EXPECT_TRUE(waitUntil([&] {
    QCoreApplication::processEvents();
    return !app->navigator()->activeView()->findChild<ListBase*>("bannerList")->dataProvider().isEmpty();
  }));
  // The bar's logo comes one frame later: let the screen settle before the picture.
  CallLater::flushAll();
  QCoreApplication::processEvents();
  const QImage shot = app->grab().toImage();
  EXPECT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/shell_onshop_home_tablet.png"));
}

TEST_F(ApplicationOnShop, OfflineStartSendsNothing) {
  startAgainst(unreachableAddress());
  ASSERT_TRUE(waitUntil([&] { return app->navigator() != nullptr; }));
  EXPECT_FALSE(NetworkUtils::isOnline());
  EXPECT_EQ(firstScreen(), ViewsUtils::VIEW_HOME);
  // Home shows the warning in place of its lists and asks for nothing.
  CallLater::flushAll();
  QCoreApplication::processEvents();
  auto* home = qobject_cast<Core_View*>(app->navigator()->activeView());
  ASSERT_NE(home, nullptr);
  ASSERT_NE(home->warningLabel(), nullptr);
  EXPECT_EQ(home->warningLabel()->text(), "There is no Internet connection available!");
  EXPECT_EQ(home->findChild<ListBase*>("bannerList"), nullptr);
  EXPECT_TRUE(shop.requests().isEmpty());
}

// Offline with a stored user, the first screen follows what the local
// database lists: My Movies with a movie on the device, else My TV Shows.
TEST_F(ApplicationOnShop, OfflineStartWithAStoredUserOpensTheLibraryTheDatabaseFills) {
  AIRAppUtils::saveUserAuthentication(QStringLiteral("viewer@localshop.test"), QStringLiteral("demo-password-1"));
  ModelLocator::getInstance()->setUsername(QStringLiteral("viewer@localshop.test"));
  DatabaseUtils::setupDatabaseConnection();
  DigitalItemPtr movie = DigitalItemVO::create();
  movie->setVendorId(QStringLiteral("MV1"));
  ASSERT_EQ(DatabaseUtils::insertNewMovie(movie).size(), 1);
  ModelLocator::getInstance()->setUsername(QString());

  startAgainst(unreachableAddress());
  EXPECT_NE(app->downloadManager(), nullptr);  // made before the interface, from the stored user
  ASSERT_TRUE(waitUntil([&] { return app->navigator() != nullptr; }));
  EXPECT_EQ(firstScreen(), ViewsUtils::VIEW_ACCESS_MY_MOVIE);
  EXPECT_TRUE(shop.requests().isEmpty());
}

TEST_F(ApplicationOnShop, OfflineStartWithAStoredUserAndOnlyShowsOpensMyTVShows) {
  AIRAppUtils::saveUserAuthentication(QStringLiteral("viewer@localshop.test"), QStringLiteral("demo-password-1"));
  startAgainst(unreachableAddress());
  ASSERT_TRUE(waitUntil([&] { return app->navigator() != nullptr; }));
  EXPECT_EQ(firstScreen(), ViewsUtils::VIEW_ACCESS_MY_TV_SHOW);
}

TEST_F(ApplicationOnShop, OnlineStartWaitsForTheShopsGenres) {
  startAgainst(shop.baseUrl() + "/");
  ASSERT_TRUE(waitUntil([&] { return app->navigator() != nullptr; }));
  EXPECT_EQ(shop.requestsTo(LocalShop::apiPath("index/getSortbyGenreList/")).size(), 1);
  EXPECT_EQ(ModelLocator::getInstance()->genreArray().size(), shop.catalogue().genres().size());
}
