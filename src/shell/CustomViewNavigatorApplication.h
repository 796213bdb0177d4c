#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

#include "framework/ApplicationRoot.h"

class AIR_DownloadManager;
class IApplicationMenu;
class QKeyEvent;
class BackKeyEvent;
class ViewNavigator;

// The root of the user interface and the one object that starts the client.
// It runs the start-up in fixed phases:
//   1. before the user interface is built (setupApplication): the embedded
//      documents go to their readers, the stored user and the local database
//      are opened, and the signed-in user's download manager is made;
//   2. on the stage (setupApplicationBasedOnDeviceType): phone or tablet,
//      orientation, the layout sizes from the style sheet;
//   3. application complete (onApplicationComplete): device information,
//      connectivity detection, the splash one frame later;
//   4. the first connectivity answer (onDetectInternetFirstTime): the
//      session cookie cleared and the genres loaded when online;
//   5. the main children (setupMainApplicationChildren): menu, navigator,
//      first screen, pending deep link, splash removed, promotion check.
// What each phase asks of the rest of the application goes through
// StartupSteps, so the pieces plug in one by one.
class CustomViewNavigatorApplication : public ApplicationRoot {
  Q_OBJECT

 public:
  static constexpr const char* CONFIG_FILE_MISSING = "Config file is missing";
  static constexpr const char* MOBILE_STYLE_NAME = "mobileDeviceApplication";
  static constexpr const char* SMALL_SCREEN_STYLE_NAME = "smallScreen";
  static constexpr const char* NAVIGATOR_ID = "navigator";
  static constexpr const char* UNKNOWN_VERSION = "UNKNOWN";
  static constexpr int SPLASH_DEPTH = 1000;
  // How long the set-up waits for the genre answer before going on without it.
  static constexpr int GENRE_ANSWER_WAIT_MS = 30000;

  enum class Orientation { Unlocked, Portrait, Landscape };

  struct StartupSteps {
    // 1. before the user interface
    std::function<void(const std::optional<QByteArray>&)> setConfigData;
    std::function<void(const QByteArray&)> initializeRatings;
    std::function<void(const QByteArray&)> setLinkListData;
    std::function<void(const QByteArray&)> loadServiceConfig;
    std::function<void(const QByteArray&)> loadCastDeviceConfig;
    std::function<void(const QStringList&)> setInvokeArguments;
    std::function<void()> retrieveLoggedInUserDetails;
    std::function<void()> setupDatabaseConnection;
    // The screens that join at start-up (the web page screens,
    // ScreenRegistry::registerStartupScreens).
    std::function<void()> registerStartupScreens;
    std::function<bool()> isValidLoggedInUser;
    // The signed-in user's download folder; null when there is none.
    std::function<QString()> userDefaultSaveFolder;
    std::function<int()> numberOfActiveDownload;
    // 3. application complete
    std::function<QString()> platformOS;
    std::function<void(const QString&)> setDeviceInfo;
    // Starts connectivity detection with the handler of every answer;
    // returns what stops the handler from hearing further answers.
    std::function<std::function<void()>(std::function<void()> onStatus)> initNetworkChangeDetection;
    std::function<bool()> isOnline;
    std::function<QWidget*()> makeSplash;
    std::function<void(QWidget* popup, int depth)> addPopup;
    std::function<void(QWidget* popup)> removePopup;
    // 4. first answer, online
    std::function<void()> clearDataServiceCookie;
    std::function<void(std::function<void()> onGenres)> getGenreList;
    // 5. main children
    std::function<IApplicationMenu*(bool phone, bool smallScreen)> makeMenu;
    std::function<void(int index)> goToViewBasedOnSelectedItem;
    std::function<int()> localMovieCount;
    std::function<bool()> hasPendingDeepLink;
    std::function<void()> invokeDeepLink;
    std::function<void()> checkForActivePromotion;
    // Failures that stop one step but not the start-up.
    std::function<void(const QString& message)> reportError;
    // Leaving the application (the home screen's "Yes"): every open window
    // is closed, then the application exits with 0.
    std::function<void()> exitApplication;
  };

  // The application's own steps; each piece of the application that is not
  // there yet stands as a step that does nothing.
  static StartupSteps defaultSteps();

  explicit CustomViewNavigatorApplication(StartupSteps steps = defaultSteps(), QWidget* parent = nullptr);
  ~CustomViewNavigatorApplication() override;

  static CustomViewNavigatorApplication* instance();

  // Runs the phase before the user interface and the rest of the widget's
  // creation; raises std::runtime_error with CONFIG_FILE_MISSING without the
  // main settings document (nothing of the start-up then runs).
  void start();

  // The documents and menu data the main class supplies.
  std::optional<QByteArray> configXml;
  std::optional<QByteArray> ratingXml;
  std::optional<QByteArray> externalLinksXML;
  std::optional<QByteArray> serviceConfigXML;
  std::optional<QByteArray> castDeviceConfigXML;
  QVariantList mainMenuDataProvider_Mobile;
  QVariantList mainMenuDataProvider_Tablet;
  // The arguments this run was launched with (the first invoke).
  QStringList launchArguments;

  // Null until the main children are set up.
  ViewNavigator* navigator() const { return m_navigator; }
  IApplicationMenu* mainApplicationMenu() const { return m_menu; }
  // Null while nobody is signed in; a destroyed manager stays until the next
  // sign-in replaces it.
  std::shared_ptr<AIR_DownloadManager> downloadManager() const { return m_downloadManager; }

  // Makes the signed-in user's download manager (start-up, sign-in).
  void initializeDownloadManager();

  // Whether the stage exists (the application is on a shown window).
  bool hasStage() const;
  Orientation stageOrientation() const { return m_orientation; }
  // Turns the stage (the player turns a phone to landscape and back); a
  // desktop window only records it.
  void setStageOrientation(Orientation orientation) { m_orientation = orientation; }
  double actionBarHeight() const { return m_actionBarHeight; }
  double menuWidthForMobile() const { return m_menuWidthForMobile; }
  double menuHeightForTablet() const { return m_menuHeightForTablet; }
  QWidget* splash() const { return m_splash; }
  bool mainChildrenSetUp() const { return m_mainChildrenSetUp; }

  bool useFullscreen() const { return m_useFullscreen; }
  void setUseFullscreen(bool on);

  // Background and foreground.
  void onApplicationActive();
  void onApplicationDeActive();
  // A launch or re-launch by another application.
  void onInvokeByOtherApplicationsEvent(const QStringList& arguments);
  // Ends the application through its exit step.
  void exitApplication();

 protected:
  void preinitialize() override;
  void initializationComplete() override;
  void onAddedToStage() override;
  void updateDisplayList(int width, int height) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupApplication();
  void setupApplicationBasedOnDeviceType();
  void onApplicationComplete();
  void onDetectInternetFirstTime();
  void configureAppDataInformationIfInternetActive();
  void setupMainApplicationChildren();
  void addApplicationMenu();
  void addApplicationViewNavigator();
  void checkActivePromotion();
  void paintFirstScreen();
  void showSplash();
  void removeSplash();
  void layoutChildren();
  void onStageKeyPressed(QKeyEvent* event);
  void onFrameworkBackKey(BackKeyEvent* event);
  bool isPhone() const { return m_phone; }

  StartupSteps m_steps;
  ViewNavigator* m_navigator = nullptr;
  IApplicationMenu* m_menu = nullptr;
  std::shared_ptr<AIR_DownloadManager> m_downloadManager;
  QPointer<QWidget> m_splash;
  std::function<void()> m_stopHearingStatus;
  const QKeyEvent* m_keyDownPrevented = nullptr;

  double m_actionBarHeight = 80;
  double m_menuWidthForMobile = 300;
  double m_menuHeightForTablet = 80;
  bool m_useFullscreen = false;
  bool m_phone = false;
  bool m_listeningForInvoke = false;
  bool m_onStageDone = false;
  bool m_creationDone = false;
  bool m_completeDone = false;
  bool m_firstAnswerHeard = false;
  bool m_mainChildrenSetUp = false;
  Orientation m_orientation = Orientation::Unlocked;
};
