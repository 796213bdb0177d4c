#pragma once

#include <QKeyEvent>
#include <QElapsedTimer>
#include <QStringList>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

#include "framework/BackKeyAdapter.h"
#include "framework/CallLater.h"
#include "framework/DeviceProfile.h"
#include "framework/FakeScheduler.h"
#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "shell/CustomViewNavigatorApplication.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "shell/PlaceholderMenu.h"
#include "shell/RyvMediaPlayer_Tablet.h"
#include "shell/ViewController.h"

// The menu as the view controller sees it, recording every highlight call.
class RecordingMenu : public PlaceholderMenu {
 public:
  void setSelectedForItemByIndex(int index) override {
    calls << QStringLiteral("select %1").arg(index);
    PlaceholderMenu::setSelectedForItemByIndex(index);
  }
  void reset() override {
    calls << QStringLiteral("reset");
    PlaceholderMenu::reset();
  }
  QStringList calls;
};

// The application with its embedded documents set up on the stage in one
// form, online, with the placeholder screens and a recording menu; its first
// screen is home. Casting is on only when asked for. One start per process
// (the settings load once).
class NavigationFixture : public ::testing::Test {
 protected:
  void startApplication(bool phone, bool withCasting = false) {
    phone ? DeviceProfile::usePhoneFixture() : DeviceProfile::useTabletFixture();
    ViewController::reset();
    auto steps = CustomViewNavigatorApplication::defaultSteps();
    steps.initNetworkChangeDetection = [this](std::function<void()> onStatus) -> std::function<void()> {
      statusListener = onStatus;
      return [this] { statusListener = nullptr; };
    };
    steps.isOnline = [this] { return isOnline; };
    // No promotion check at start-up: navigation tests send no request of their own.
    steps.checkForActivePromotion = [] {};
    // The web page screens stay placeholders: no web engine in navigation tests.
    steps.registerStartupScreens = [] {};
    // The screens' own requests (the catalogue lists load) go where nothing listens.
    const auto loadSettings = steps.setConfigData;
    steps.setConfigData = [loadSettings](const std::optional<QByteArray>& document) {
      loadSettings(document);
      ConfigData::baseApiUrl = unreachableAddress();
    };
    if (recordMenu)
      steps.makeMenu = [this](bool, bool) -> IApplicationMenu* {
        menu = new RecordingMenu;
        return menu;
      };
    app = std::make_unique<RyvMediaPlayer_Tablet>(steps);
    // The demo cast document leaves casting off; a Samsung Smart TV turns it on.
    if (withCasting)
      app->castDeviceConfigXML = QByteArray("<devices><samsungSmartTVEnabled>true</samsungSmartTVEnabled></devices>");
    else
      app->castDeviceConfigXML.reset();
    app->resize(DeviceProfile::defaultWindowSize(phone ? DeviceProfile::Phone : DeviceProfile::Tablet));
    if (beforeStart) beforeStart(*app);
    app->start();
    app->show();
    if (beforeFirstAnswer) beforeFirstAnswer();
    if (statusListener) statusListener();
    // Online, the set-up waits for the genre answer (the built-in list when
    // the backend cannot be reached).
    waitUntilSetUp();
    settle();
  }
  // A loopback address where nothing listens.
  static QString unreachableAddress() {
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost)) return QStringLiteral("http://127.0.0.1:9");
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    return address;
  }
  void waitUntilSetUp() {
    QElapsedTimer guard;
    guard.start();
    while (!app->navigator() && guard.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  void TearDown() override {
    app.reset();
    ViewController::reset();
  }

  // Runs what waits for the next screen update and the due timers.
  void settle() {
    CallLater::flushAll();
    scheduler.runDue();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  ViewNavigator* navigator() const { return app->navigator(); }
  View* active() const { return navigator() ? navigator()->activeView() : nullptr; }
  QString activeClass() const { return ViewController::screenClassOf(active()); }

  // Signs the viewer in or out, as the shared model holds it.
  static void setSignedIn(bool signedIn) {
    ModelLocator* model = ModelLocator::getInstance();
    model->setUsername(signedIn ? QStringLiteral("viewer@example.com") : QString());
    model->setPassword(signedIn ? QStringLiteral("demo-password") : QString());
  }

  // A key press as the platform delivers it; true when a handler stopped its default.
  static bool press(Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    return BackKeyAdapter::instance().dispatchKeyPress(&event);
  }

  FakeScheduler scheduler;
  bool isOnline = true;
  std::function<void()> statusListener;
  RecordingMenu* menu = nullptr;
  // False: the application's own menus instead of the recording one.
  bool recordMenu = true;
  // Runs on the made application just before its start.
  std::function<void(CustomViewNavigatorApplication&)> beforeStart;
  // Runs after the start, before the first connectivity answer builds the menu.
  std::function<void()> beforeFirstAnswer;
  std::unique_ptr<CustomViewNavigatorApplication> app;
};
