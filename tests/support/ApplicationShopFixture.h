#pragma once

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>

#include <functional>
#include <memory>

#include "framework/CallLater.h"
#include "framework/DeviceProfile.h"
#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "kit/CustomAlert.h"
#include "services/ModelLocator.h"
#include "services/ServiceRequestEngine.h"
#include "shell/CustomViewNavigatorApplication.h"
#include "shell/PlaceholderMenu.h"
#include "shell/RyvMediaPlayer_Tablet.h"
#include "shell/ViewController.h"
#include "support/BackendShopFixture.h"
#include "support/HomeSettling.h"

// The application (a tablet unless `phone`, with the screens that exist and
// placeholders for the others; the web page screens only with `webPageScreens`) started against the local shop, online: its first connectivity answer is given by the test, its own
// promotion check at start-up only runs when asked for.
class ApplicationShopFixture : public BackendShopFixture {
 protected:
  void startApplication(const QStringList& launchArguments = {}, bool withStartupPromotionCheck = false) {
    phone ? DeviceProfile::usePhoneFixture() : DeviceProfile::useTabletFixture();
    ViewController::reset();
    auto steps = CustomViewNavigatorApplication::defaultSteps();
    // The shop fixture loaded the settings already.
    steps.setConfigData = [](const std::optional<QByteArray>&) {};
    steps.initNetworkChangeDetection = [this](std::function<void()> onStatus) -> std::function<void()> {
      statusListener = onStatus;
      return [this] { statusListener = nullptr; };
    };
    steps.isOnline = [this] { return online; };
    steps.makeMenu = [](bool, bool) -> IApplicationMenu* { return new PlaceholderMenu; };
    // The web page screens join only where a test asks for them (they load the web engine).
    if (!webPageScreens) steps.registerStartupScreens = [] {};
    // Leaving the application is counted, never done.
    steps.exitApplication = [this] {
      ++exits;
      if (onExit) onExit();
    };
    const auto realCheck = steps.checkForActivePromotion;
    steps.checkForActivePromotion = [this, realCheck, withStartupPromotionCheck] {
      ++startupPromotionChecks;
      if (withStartupPromotionCheck) realCheck();
    };
    app = std::make_unique<RyvMediaPlayer_Tablet>(steps);
    app->castDeviceConfigXML.reset();
    app->launchArguments = launchArguments;
    app->resize(DeviceProfile::defaultWindowSize(phone ? DeviceProfile::Phone : DeviceProfile::Tablet));
    app->start();
    app->show();
  }
  void SetUp() override {
    BackendShopFixture::SetUp();
    watchReplies();
  }
  // The first connectivity answer: online, the set-up follows the shop's
  // genre answer; offline at once.
  void answerConnectivity() {
    if (statusListener) statusListener();
    waitUntil([this] { return navigator() != nullptr; });
    settle();
  }
  // Lets the start-up's home screen finish its own requests, then forgets
  // every request the shop saw, so that a test counts only its own.
  void forgetTheHomeScreensRequests() {
    EXPECT_TRUE(waitForHomeToSettle(navigator(), [this] { settle(); }));
    shop.clearRequests();
    finishedPaths.clear();
  }
  void TearDown() override {
    if (CustomAlert::isShowing()) CustomAlert::cancel();
    app.reset();
    ViewController::reset();
  }

  // Runs what waits for the next screen update and the due timers.
  void settle() {
    CallLater::flushAll();
    clock.runDue();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Waits until n replies from the endpoint ("index/login/") have been
  // delivered (their callbacks have run), then settles.
  bool waitForReplies(const QString& endpoint, int n) {
    const bool ok = waitUntil([&] { return repliesFrom(endpoint) >= n; });
    settle();
    return ok;
  }
  int repliesFrom(const QString& endpoint) const {
    int count = 0;
    for (const QString& path : finishedPaths)
      if (path.endsWith(QLatin1String("/orvoMageApi/") + endpoint)) ++count;
    return count;
  }
  void watchReplies() {
    QNetworkAccessManager& network = ServiceRequestEngine::instance().network();
    QObject::connect(&network, &QNetworkAccessManager::finished, &watcher,
                     [this](QNetworkReply* reply) { finishedPaths.append(reply->url().path()); });
  }

  ViewNavigator* navigator() const { return app ? app->navigator() : nullptr; }
  View* active() const { return navigator() ? navigator()->activeView() : nullptr; }
  QString activeViewId() const { return ViewController::viewIdOf(active()); }
  QString activeClass() const { return ViewController::screenClassOf(active()); }
  ViewDataPtr activeData() const { return active() ? active()->data() : nullptr; }

  QObject watcher;
  QStringList finishedPaths;
  // Runs of the exit step, and what a test looks at when it runs.
  int exits = 0;
  std::function<void()> onExit;
  bool phone = false;
  bool online = true;
  bool webPageScreens = false;
  int startupPromotionChecks = 0;
  std::function<void()> statusListener;
  std::unique_ptr<CustomViewNavigatorApplication> app;
};
