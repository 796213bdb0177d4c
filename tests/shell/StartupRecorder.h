/*
 * Builds a set of start-up steps whose actions log their names and whose questions are answered
 * from plain fields. It begins with the application's default steps and overrides them with
 * lambdas that hold this recorder's address, so the recorder must neither move nor die while the
 * steps are in use. Asynchronous answers are not produced here: the callbacks are stored, and a
 * test fires them when it wants the start-up to go on.
 */
#pragma once

#include <QLabel>
#include <QPointer>
#include <QStringList>

#include <functional>

#include "shell/CustomViewNavigatorApplication.h"
#include "shell/PlaceholderMenu.h"

// Start-up steps that record their calls in order and answer as the test
// sets them; the connectivity answers are given by the test.
struct StartupRecorder {
  // Holds actions only. Steps that merely ask something, such as isOnline or platformOS, leave no
  // entry, so expected orders need not count them.
  QStringList calls;
  bool online = false;
  bool signedIn = false;
  QString saveFolder;
  int activeDownloads = 2;
  int movieCount = 0;
  bool pendingDeepLink = false;
  QString platformOS = QStringLiteral("DemoMaker");
  QStringList invokeArguments;
  QString deviceInfo;
  QStringList errors;
  int menuFactoryCalls = 0;
  bool lastMenuSmallScreen = false;
  std::function<IApplicationMenu*(bool, bool)> menuFactory;

  std::function<void()> statusListener;
  int statusListenerRemovals = 0;
  std::function<void()> genreCallback;
  // Turns null when the splash is deleted, so a test can see that it is gone.
  QPointer<QWidget> splashMade;
  // Stays -1 until the start-up asks for a first screen.
  int firstIndex = -1;

  // Delivers one "internetStatus" answer, as connectivity detection would.
  void answer(bool isOnline) {
    // Stored before the listener runs, so a listener that asks isOnline gets the new answer.
    // Without a listener only the field changes.
    online = isOnline;
    if (statusListener) statusListener();
  }

  CustomViewNavigatorApplication::StartupSteps steps() {
    // A step that is not overridden below keeps its default behaviour.
    auto s = CustomViewNavigatorApplication::defaultSteps();
    auto log = [this](const QString& name) { calls << name; };
    s.setConfigData = [=, this](const std::optional<QByteArray>&) { log("setConfigData"); };
    s.initializeRatings = [=, this](const QByteArray&) { log("initializeRatings"); };
    s.setLinkListData = [=, this](const QByteArray&) { log("setLinkListData"); };
    s.loadServiceConfig = [=, this](const QByteArray&) { log("loadServiceConfig"); };
    s.loadCastDeviceConfig = [=, this](const QByteArray&) { log("loadCastDeviceConfig"); };
    s.setInvokeArguments = [=, this](const QStringList& a) {
      log("setInvokeArguments");
      invokeArguments = a;
    };
    s.retrieveLoggedInUserDetails = [=, this] { log("retrieveLoggedInUserDetails"); };
    s.setupDatabaseConnection = [=, this] { log("setupDatabaseConnection"); };
    s.isValidLoggedInUser = [this] { return signedIn; };
    s.userDefaultSaveFolder = [this] { return saveFolder; };
    s.numberOfActiveDownload = [this] { return activeDownloads; };
    s.platformOS = [this] { return platformOS; };
    s.setDeviceInfo = [=, this](const QString& info) {
      log("setDeviceInfo");
      deviceInfo = info;
    };
    s.initNetworkChangeDetection = [=, this](std::function<void()> onStatus) -> std::function<void()> {
      log("initNetworkChangeDetection");
      statusListener = onStatus;
      // The caller gets back the function that removes the listener; counting its calls reveals a
      // missing or a repeated removal.
      return [this] {
        ++statusListenerRemovals;
        statusListener = nullptr;
      };
    };
    s.isOnline = [this] { return online; };
    s.makeSplash = [=, this]() -> QWidget* {
      log("makeSplash");
      auto* splash = new QLabel(QStringLiteral("splash"));
      splash->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      splashMade = splash;
      return splash;
    };
    s.clearDataServiceCookie = [=, this] { log("clearDataServiceCookie"); };
    s.getGenreList = [=, this](std::function<void()> onGenres) {
      log("getGenreList");
      // Only kept, not called: genres arrive when the test invokes genreCallback.
      genreCallback = onGenres;
    };
    s.makeMenu = [=, this](bool phone, bool smallScreen) -> IApplicationMenu* {
      log("makeMenu");
      ++menuFactoryCalls;
      lastMenuSmallScreen = smallScreen;
      if (menuFactory) return menuFactory(phone, smallScreen);
      // A recording stand-in for the real menus.
      auto* menu = new PlaceholderMenu;
      if (!phone && smallScreen)
        menu->setProperty("styleName", QString::fromLatin1(CustomViewNavigatorApplication::SMALL_SCREEN_STYLE_NAME));
      return menu;
    };
    s.goToViewBasedOnSelectedItem = [=, this](int index) {
      log("goToViewBasedOnSelectedItem");
      firstIndex = index;
    };
    s.localMovieCount = [this] { return movieCount; };
    s.hasPendingDeepLink = [this] { return pendingDeepLink; };
    s.invokeDeepLink = [=, this] { log("invokeDeepLink"); };
    s.checkForActivePromotion = [=, this] { log("checkForActivePromotion"); };
    s.reportError = [=, this](const QString& message) {
      log("reportError");
      errors << message;
    };
    return s;
  }
};
