/*
 * Runs the client's start-up as a chain of phases, then keeps the menu and the navigator laid out
 * and passes the back key on. Each phase calls the outside world through m_steps and leaves a
 * one-shot flag behind, so a repeated stage event, connectivity answer or genre answer does not
 * run its phase twice. The stage event and the end of creation may come in either order, and the
 * later one opens the next phase. From there the first connectivity answer leads to the main
 * children, directly when offline or after the genre request when online. Layout does nothing
 * until menu and navigator both exist.
 */
#include "shell/CustomViewNavigatorApplication.h"
#include "shell/ScreenRegistry.h"

#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>

#include <stdexcept>

#include "cast/AndroidANEController.h"
#include "shell/CastDeviceUtils.h"
#include "downloads/AIR_DownloadController.h"
#include "platform/DRMManager.h"
#include "downloads/AIR_DownloadManager.h"
#include "downloads/DatabaseUtils.h"
#include "framework/BackKeyAdapter.h"
#include "framework/BackKeyEvent.h"
#include "framework/CallLater.h"
#include "framework/FirstPaintReport.h"
#include "framework/LayerHost.h"
#include "framework/Scheduler.h"
#include "framework/StyleReader.h"
#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "framework/VectorIcon.h"
#include "shell/Core_Search_Popup.h"
#include "kit/IconLabel.h"
#include "kit/SplashLoadingView.h"
#include "platform/NativeExtensionError.h"
#include "services/ConfigData.h"
#include "services/DataService.h"
#include "services/LinkListUtils.h"
#include "shell/MobileDataService.h"
#include "services/NetworkEvent.h"
#include "services/NetworkUtils.h"
#include "shell/PromotionUtils.h"
#include "services/RatingUtils.h"
#include "services/XmlRecordDecoder.h"
#include "shell/AIRAppUtils.h"
#include "shell/DeepLinkUtils.h"
#include "shell/IApplicationMenu.h"
#include "shell/MobileUtils.h"
#include "shell/MobileViewNavigator.h"
#include "platform/OSUtils.h"
#include "shell/FlexibleMenu.h"
#include "shell/FlexibleMenu_Mobile.h"
#include "kit/ProcessIndicator.h"
#include "services/Utils.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"

namespace {
CustomViewNavigatorApplication* g_application = nullptr;

// The Android version from the native part, "UNKNOWN" when the part is
// missing, fails or gives nothing.
QString nativeOSVersion() {
  try {
    const QString version = AndroidANEController::instance()->getAndroidOSVersion();
    // An empty answer falls through to the same fallback as an exception, so the caller gets a
    // usable text either way.
    if (!version.isEmpty()) return version;
  } catch (const std::exception& error) {
    qInfo().noquote() << "The device's version is unknown:" << error.what();
  }
  return QString::fromLatin1(CustomViewNavigatorApplication::UNKNOWN_VERSION);
}
}  // namespace

// Nothing runs here: the lambdas are only stored, and each reads its service when a phase calls
// it. Values such as the number of active downloads are therefore those in force at that moment,
// not at construction.
CustomViewNavigatorApplication::StartupSteps CustomViewNavigatorApplication::defaultSteps() {
  StartupSteps s;
  s.setConfigData = [](const std::optional<QByteArray>& xml) {
    // Has to come first, because the server list handed over below is read from ConfigData.
    ConfigData::setConfigData(xml);
    // The DRM service sends the viewer's password only to these servers.
    DRMManager::instance().setAllowedLicenseServers(ConfigData::drmLicenseServers);
  };
  s.initializeRatings = [](const QByteArray& xml) { RatingUtils::initializeRatings(xml); };
  s.setLinkListData = [](const QByteArray& xml) { LinkListUtils::setLinkListData(xml); };
  s.loadServiceConfig = [](const QByteArray& xml) {
    MobileDataService::loadServiceConfig(XmlRecordDecoder::decode(xml));
  };
  s.loadCastDeviceConfig = [](const QByteArray& xml) { CastDeviceUtils::loadCastDeviceConfig(xml); };
  s.setInvokeArguments = [](const QStringList& args) { DeepLinkUtils::setInvokeArguments(args); };
  s.retrieveLoggedInUserDetails = [] { AIRAppUtils::retrieveLoggedInUserDetails(); };
  s.setupDatabaseConnection = [] { DatabaseUtils::setupDatabaseConnection(); };
  s.registerStartupScreens = [] { ScreenRegistry::registerStartupScreens(); };
  s.isValidLoggedInUser = [] { return AIRAppUtils::isValidLoggedInUser(); };
  s.userDefaultSaveFolder = [] { return AIRAppUtils::getUserDefaultSaveFolderLocationFile(); };
  s.numberOfActiveDownload = [] { return ConfigData::numberOfActiveDownload; };
  s.platformOS = [] { return OSUtils::getPlatformOS(); };
  s.setDeviceInfo = [](const QString& info) { ConfigData::setDeviceInfo(info); };
  s.initNetworkChangeDetection = [](std::function<void()> onStatus) -> std::function<void()> {
    // The connection is kept so that the returned function can cut just this handler and leave
    // other listeners connected. The event itself is dropped; the phase asks isOnline() instead.
    const QMetaObject::Connection connection =
        NetworkUtils::initNetworkChangeDetection([onStatus](const NetworkEvent&) { onStatus(); });
    return [connection] { QObject::disconnect(connection); };
  };
  s.isOnline = [] { return NetworkUtils::isOnline(); };
  s.makeSplash = []() -> QWidget* {
    auto* splash = new SplashLoadingView;
    splash->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);  // 100 % width and height
    return splash;
  };
  s.addPopup = [](QWidget* popup, int depth) { AIRAppUtils::addPopup(popup, depth); };
  s.removePopup = [](QWidget* popup) {
    AIRAppUtils::removePopup(popup);
    // Deletion waits for the event loop, so a popup removed from within one of its own handlers is
    // still valid until that handler returns.
    if (popup) popup->deleteLater();
  };
  s.clearDataServiceCookie = [] { AIRAppUtils::clearDataServiceCookie(); };
  s.getGenreList = [](std::function<void()> onGenres) { AIRAppUtils::getGenreList(std::move(onGenres)); };
  s.makeMenu = [](bool phone, bool smallScreen) -> IApplicationMenu* {
    // The phone menu ignores smallScreen; only the other menu takes the small style, and it has it
    // before the caller parents and shows it.
    if (phone) return new FlexibleMenu_Mobile;
    auto* menu = new FlexibleMenu;
    if (smallScreen) menu->setStyleName(QString::fromLatin1(SMALL_SCREEN_STYLE_NAME));
    return menu;
  };
  s.goToViewBasedOnSelectedItem = [](int index) { ViewController::goToViewBasedOnSelectedItem(index); };
  s.localMovieCount = [] { return static_cast<int>(DatabaseUtils::getMoviesList().size()); };
  s.hasPendingDeepLink = [] {
    // No link and an empty list both count as nothing pending. A true answer promises no
    // navigation: invokeDeepLink() still checks the action and the title.
    const std::optional<QStringList> parts = DeepLinkUtils::getInvokeArguments();
    return parts && !parts->isEmpty();
  };
  s.invokeDeepLink = [] { DeepLinkUtils::invokeDeepLink(); };
  s.checkForActivePromotion = [] { PromotionUtils::checkForActivePromotion({}, {}); };
  s.reportError = [](const QString& message) { ProcessIndicator::error(message); };
  s.exitApplication = [] {
    QApplication::closeAllWindows();
    // Leaves the event loop even when a window has refused to close or none was open to trigger
    // the quit.
    QCoreApplication::exit(0);
  };
  return s;
}

// Only wires things up; no step is called before start(). The object registers itself globally
// first, so instance() already answers while the connections are made.
CustomViewNavigatorApplication::CustomViewNavigatorApplication(StartupSteps steps, QWidget* parent)
    : ApplicationRoot(parent), m_steps(std::move(steps)) {
  g_application = this;
  Utils::setApplicationRoot(this);
  MobileUtils::setSearchPopupFactory(&Core_Search_Popup::showOnApplication);
  connect(this, &ApplicationRoot::activated, this, &CustomViewNavigatorApplication::onApplicationActive);
  connect(this, &ApplicationRoot::deactivated, this, &CustomViewNavigatorApplication::onApplicationDeActive);
  // Both signals concern the same press. onFrameworkBackKey() relies on onStageKeyPressed() having
  // seen the press first, because that is where a handled press is remembered.
  connect(&BackKeyAdapter::instance(), &BackKeyAdapter::keyPressed, this,
          &CustomViewNavigatorApplication::onStageKeyPressed);
  connect(&BackKeyAdapter::instance(), &BackKeyAdapter::backKeyPressed, this,
          &CustomViewNavigatorApplication::onFrameworkBackKey);
}

CustomViewNavigatorApplication::~CustomViewNavigatorApplication() {
  // An application gone before the first connectivity answer hears no answer.
  if (m_stopHearingStatus) {
    // Moved out and cleared before the call, so the function stays alive while it runs and cannot
    // be started a second time through the member. The explicit null is needed because a
    // moved-from std::function has an unspecified content.
    auto stop = std::move(m_stopHearingStatus);
    m_stopHearingStatus = nullptr;
    stop();
  }
  // A later instance may have taken the global pointer over; its registration must survive the end
  // of this one.
  if (g_application == this) g_application = nullptr;
}

// Null before the first application is constructed and after the registered one is destroyed, so
// callers have to check.
CustomViewNavigatorApplication* CustomViewNavigatorApplication::instance() {
  return g_application;
}

void CustomViewNavigatorApplication::start() {
  initialize();
}

bool CustomViewNavigatorApplication::hasStage() const {
  return isOnStage();
}

// ---- 1. Before the user interface is built

void CustomViewNavigatorApplication::preinitialize() {
  setupApplication();
}

// The order matters: the settings are stored before the other steps run, and the user and the
// database are ready before initializeDownloadManager() asks who is signed in. The check for the
// settings document stands ahead of every step, so a failed start leaves none half done. The other
// documents are optional, and an absent one just skips its reader.
void CustomViewNavigatorApplication::setupApplication() {
  if (!configXml) throw std::runtime_error(CONFIG_FILE_MISSING);
  m_steps.setConfigData(configXml);
  if (ratingXml) m_steps.initializeRatings(*ratingXml);
  if (externalLinksXML) m_steps.setLinkListData(*externalLinksXML);
  if (serviceConfigXML) m_steps.loadServiceConfig(*serviceConfigXML);
  if (castDeviceConfigXML) m_steps.loadCastDeviceConfig(*castDeviceConfigXML);
  QGuiApplication::setQuitOnLastWindowClosed(true);
  // Must be set before the call below, which would otherwise drop the launch arguments.
  m_listeningForInvoke = true;
  // The first invoke carries the launch's own arguments.
  onInvokeByOtherApplicationsEvent(launchArguments);
  m_steps.retrieveLoggedInUserDetails();
  m_steps.setupDatabaseConnection();
  if (m_steps.registerStartupScreens) m_steps.registerStartupScreens();
  initializeDownloadManager();
}

// Arguments that arrive before setupApplication() has opened the gate are ignored. Later ones go
// to DeepLinkUtils, which keeps the link and, once the main children are set up, also follows it
// at once.
void CustomViewNavigatorApplication::onInvokeByOtherApplicationsEvent(const QStringList& arguments) {
  if (m_listeningForInvoke) m_steps.setInvokeArguments(arguments);
}

// Runs at start-up and again at sign-in. The hooks are installed even when nobody is signed in;
// the early returns below leave an existing manager in place.
void CustomViewNavigatorApplication::initializeDownloadManager() {
  // The downloads stand below the shell: they reach its utilities through these.
  AIR_DownloadManager::setLocalContentHooks(
      {&AIRAppUtils::isVideoRecordExisted, &AIRAppUtils::deleteLocalContentInformation});
  if (!m_steps.isValidLoggedInUser()) return;
  const QString folder = m_steps.userDefaultSaveFolder();
  // Only a null string means that there is no folder; an empty but non-null one would pass on to
  // the manager.
  if (folder.isNull()) {
    // A manager without a folder cannot hold a download: none is made.
    m_steps.reportError(QString::fromLatin1(AIR_DownloadManager::SAVE_FOLDER_NULL));
    return;
  }
  auto manager = std::make_shared<AIR_DownloadManager>();
  // The manager gets its folder and limit before anyone else can reach it. Only then is it
  // published here and in the controller, and the stored downloads are loaded last, through that
  // controller.
  manager->initialize(folder, m_steps.numberOfActiveDownload());
  m_downloadManager = manager;
  AIR_DownloadController::initialize(manager);
  AIR_DownloadController::loadDownloadManagerLocalDownload();
}

// ---- 2. On the stage

void CustomViewNavigatorApplication::onAddedToStage() {
  // A window can be shown more than once; the device set-up and the hand-over belong to the first
  // time only.
  if (m_onStageDone) return;
  m_onStageDone = true;
  setupApplicationBasedOnDeviceType();
  // One half of a meeting point with initializationComplete(). If creation ended first, this call
  // goes on to phase 3; if not, initializationComplete() does so when it finds m_onStageDone set.
  if (m_creationDone) onApplicationComplete();
}

void CustomViewNavigatorApplication::initializationComplete() {
  m_creationDone = true;
  if (m_onStageDone) onApplicationComplete();
}

void CustomViewNavigatorApplication::setupApplicationBasedOnDeviceType() {
  // Decided once, here. Until then isPhone() answers false, so code that depends on the device
  // type must not run before this phase.
  m_phone = MobileUtils::isMobile();
  const StyleReader styles(this);
  if (m_phone) {
    m_orientation = Orientation::Portrait;
    setApplicationStyleName(QString::fromLatin1(MOBILE_STYLE_NAME));
    // The current member value is passed along with the style name, 300 for this width unless it
    // was changed before. Each device type reads only its own menu size; the action bar height
    // below is read for both.
    m_menuWidthForMobile = styles.number(QStringLiteral("menuWidthForMobile"), m_menuWidthForMobile);
  } else {
    m_orientation = Orientation::Landscape;
    m_menuHeightForTablet = styles.number(QStringLiteral("menuHeightForTablet"), m_menuHeightForTablet);
  }
  m_actionBarHeight = styles.number(QStringLiteral("actionBarHeight"), m_actionBarHeight);
}

// ---- 3. Application complete

void CustomViewNavigatorApplication::onApplicationComplete() {
  if (m_completeDone) return;
  m_completeDone = true;
  // Gives a text of the form "platform - version", ending in " - UNKNOWN" when the native part has
  // no answer.
  m_steps.setDeviceInfo(m_steps.platformOS() + QStringLiteral(" - ") + nativeOSVersion());
  m_stopHearingStatus = m_steps.initNetworkChangeDetection([this] { onDetectInternetFirstTime(); });
  // Runs after this handler has returned, so an answer from the network can overtake it;
  // showSplash() checks for that.
  CallLater::run([this] { showSplash(); }, this);
}

void CustomViewNavigatorApplication::showSplash() {
  // The first answer may have set up the application before this frame.
  if (m_splash || m_mainChildrenSetUp) return;
  QWidget* splash = m_steps.makeSplash();
  // A step may decline to make a splash; start-up then goes on without one, and removeSplash()
  // finds nothing to do.
  if (!splash) return;
  // Held in a QPointer, so a splash deleted by someone else reads as null instead of dangling.
  m_splash = splash;
  m_steps.addPopup(splash, SPLASH_DEPTH);
}

void CustomViewNavigatorApplication::removeSplash() {
  if (!m_splash) return;
  QWidget* splash = m_splash;
  // Cleared before the popup is removed, so a nested or second call returns at once.
  m_splash = nullptr;
  m_steps.removePopup(splash);
}

// ---- 4. The first connectivity answer

void CustomViewNavigatorApplication::onDetectInternetFirstTime() {
  // Guards against an answer that is already on its way when the handler is disconnected below.
  // Later changes of connectivity do not restart this phase.
  if (m_firstAnswerHeard) return;
  m_firstAnswerHeard = true;
  if (m_stopHearingStatus) {
    auto stop = std::move(m_stopHearingStatus);
    m_stopHearingStatus = nullptr;
    stop();
  }
  // Offline there is no genre request to wait for, so the main children are built directly.
  if (m_steps.isOnline())
    configureAppDataInformationIfInternetActive();
  else
    setupMainApplicationChildren();
}

// Starts a race between the genre answer and a timer of 30000 ms. Whichever comes first builds the
// main children, and the other one is stopped by m_mainChildrenSetUp. With an answer after 2
// seconds the timer's call finds the flag set and returns; without any answer the user gets the
// first screen after 30 seconds.
void CustomViewNavigatorApplication::configureAppDataInformationIfInternetActive() {
  m_steps.clearDataServiceCookie();
  // Should the genre request end without an answer, the set-up goes on.
  Scheduler::instance().after(
      GENRE_ANSWER_WAIT_MS, [this] { setupMainApplicationChildren(); }, this);
  // A genre answer that comes after the application is gone sets up nothing.
  QPointer<CustomViewNavigatorApplication> self(this);
  m_steps.getGenreList([self] {
    if (self) self->setupMainApplicationChildren();
  });
}

// ---- 5. The main children

void CustomViewNavigatorApplication::setupMainApplicationChildren() {
  if (m_mainChildrenSetUp) return;
  // Set before the work starts, so a second trigger arriving during the set-up cannot build
  // another menu and navigator.
  m_mainChildrenSetUp = true;
  addApplicationMenu();
  addApplicationViewNavigator();
  layoutChildren();
  const bool online = m_steps.isOnline();
  int index = ViewsUtils::INDEX_HOME;
  // Home is the default and is kept for anyone online and for an offline visitor who is not signed
  // in. An offline signed-in user goes to local content: with 3 stored movies to the movies, with
  // 0 to the TV shows, whether or not any shows are stored.
  if (!online && m_steps.isValidLoggedInUser())
    index = m_steps.localMovieCount() > 0 ? ViewsUtils::INDEX_MY_MOVIE : ViewsUtils::INDEX_MY_TV_SHOW;
  m_steps.goToViewBasedOnSelectedItem(index);
  // A start-up benchmark hears when the first screen is painted (only when it asks).
  if (View* first = m_navigator->activeView()) FirstPaintReport::watch(first, ViewController::viewIdOf(first));
  // From here on setInvokeArguments() follows a new link itself. A link that came earlier was only
  // kept, and the deferred call below picks it up after the first screen has been opened.
  MobileUtils::setApplicationHasSetupComplete(true);
  CallLater::run(
      [this] {
        if (m_steps.hasPendingDeepLink()) m_steps.invokeDeepLink();
      },
      this);
  removeSplash();
  checkActivePromotion();
  if (isPhone()) m_menu->setAppViewNavigator(m_navigator);
  paintFirstScreen();
}

void CustomViewNavigatorApplication::paintFirstScreen() {
  // Drawn now, laid out first: a posted repaint waits behind the answers to
  // the screen's own requests, which a near shop sends before it is drawn.
  if (!isVisible()) return;
  Component::validateAllNow();
  repaint();
}

void CustomViewNavigatorApplication::addApplicationMenu() {
  const bool phone = isPhone();
  // The small-screen question is put only when the device is not a phone.
  m_menu = m_steps.makeMenu(phone, phone ? false : MobileUtils::isSmallScreenDevice());
  const QVariantList& data = phone ? mainMenuDataProvider_Mobile : mainMenuDataProvider_Tablet;
  // Without data from the main class the menu keeps whatever entries it has itself.
  if (!data.isEmpty()) m_menu->setDataProvider(data);
  QWidget* menu = m_menu->menuWidget();
  menu->setObjectName(QString::fromLatin1(IApplicationMenu::MENU_ID));
  menu->setParent(this);
  // Needed after setParent(), which hides a widget even when it was visible before.
  menu->show();
}

void CustomViewNavigatorApplication::addApplicationViewNavigator() {
  if (isPhone()) {
    auto* navigator = new MobileViewNavigator(this);
    // Needs m_menu, so addApplicationMenu() has to run first.
    navigator->setViewMenu(m_menu);
    m_navigator = navigator;
  } else {
    m_navigator = new ViewNavigator(this);
  }
  m_navigator->setObjectName(QString::fromLatin1(NAVIGATOR_ID));
  m_navigator->show();
  // Qt places a new child above its existing siblings, so the stacking is put in order again once
  // menu and navigator have joined.
  layers()->restack();
}

void CustomViewNavigatorApplication::checkActivePromotion() {
  // Connectivity is asked afresh, since it may have changed after the first answer; offline no
  // check is made.
  if (m_steps.isOnline()) m_steps.checkForActivePromotion();
}

// ---- 6. Background and foreground

void CustomViewNavigatorApplication::onApplicationDeActive() {
  MobileUtils::enableBackgroundProcess(true);
}

void CustomViewNavigatorApplication::onApplicationActive() {
  MobileUtils::enableBackgroundProcess(false);
  // The application can become active before the main children exist, when there is no navigator
  // and no view to focus.
  if (m_navigator && m_navigator->activeView()) m_navigator->activeView()->setFocus();
}

// ---- 7. Layout of menu and navigator

void CustomViewNavigatorApplication::exitApplication() {
  // This step may be left empty, in which case the call does nothing.
  if (m_steps.exitApplication) m_steps.exitApplication();
}

void CustomViewNavigatorApplication::setUseFullscreen(bool on) {
  m_useFullscreen = on;
  invalidateDisplayList();
}

void CustomViewNavigatorApplication::resizeEvent(QResizeEvent* event) {
  // While the side menu slides, nothing is laid out.
  if (isPhone() && m_menu && m_menu->isMoving()) return;
  ApplicationRoot::resizeEvent(event);
  layoutChildren();
}

void CustomViewNavigatorApplication::updateDisplayList(int width, int height) {
  if (isPhone() && m_menu && m_menu->isMoving()) return;
  ApplicationRoot::updateDisplayList(width, height);
  layoutChildren();
}

// Called from the set-up, from resizing and from display updates, so it must be cheap to repeat:
// apart from the phone menu, geometry is set only where it differs. Without a stage, menu or
// navigator it does nothing, which covers the early resizes of start-up.
void CustomViewNavigatorApplication::layoutChildren() {
  if (!hasStage() || !m_menu || !m_navigator) return;
  QWidget* menu = m_menu->menuWidget();
  const int w = width();
  const int h = height();
  if (isPhone()) {
    if (m_menu->isMoving()) return;
    const int menuWidth = qRound(m_menuWidthForMobile);
    // The menu stands against the right edge over the full height: in a window 400 wide with a
    // menu of 300 it starts at x 100.
    menu->setGeometry(w - menuWidth, 0, menuWidth, h);
    // A navigator slid open keeps its place; one of another width than the
    // application (first pass, resized window) takes its full size.
    if (m_navigator->width() != w || m_navigator->height() != h) {
      m_navigator->setActionBarHeight(qRound(m_actionBarHeight));
      // The x position is not part of the test above, so sliding alone triggers no layout here.
      // When the size does change, the present x is kept, except for a navigator of width 0, which
      // starts at 0.
      m_navigator->setGeometry(m_navigator->width() == 0 ? 0 : m_navigator->x(), 0, w, h);
    }
  } else {
    const int barHeight = qRound(m_menuHeightForTablet);
    if (menu->width() != w || menu->height() != barHeight) menu->setGeometry(0, 0, w, barHeight);
    // A menu taken out of the layout (the player's full screen) gets no room.
    const int top = Component::isLaidOut(menu) ? menu->height() : 0;
    // In a window of 1024 by 768 with a bar of 80 the navigator gets y 80 and height 688. Once the
    // menu is out of the layout, top becomes 0, the test fails to match and the navigator takes
    // all 768.
    if (m_navigator->width() != w || m_navigator->y() != top || m_navigator->height() != h - top) {
      m_navigator->setActionBarHeight(qRound(m_actionBarHeight));
      m_navigator->setGeometry(0, top, w, h - top);
    }
  }
}

// ---- The back key on the stage

void CustomViewNavigatorApplication::onStageKeyPressed(QKeyEvent* event) {
  StageKeyEvent key;
  key.kind = StageKeyEvent::Kind::KeyDown;
  key.isBackKey = BackKeyAdapter::isBackKey(event);
  MobileUtils::dispatchStageKeyEvent(key);
  // Serves only to recognise the same press again; the pointer is compared and not dereferenced.
  // Each new press overwrites it, so an unhandled one clears the memory of the last.
  m_keyDownPrevented = key.defaultPrevented ? event : nullptr;
}

void CustomViewNavigatorApplication::onFrameworkBackKey(BackKeyEvent* event) {
  // A press a key-down listener handled goes no further.
  if (event->keyEvent() == m_keyDownPrevented && m_keyDownPrevented) {
    m_keyDownPrevented = nullptr;
    event->preventDefault();
    return;
  }
  StageKeyEvent back;
  back.kind = StageKeyEvent::Kind::FrameworkBack;
  MobileUtils::dispatchStageKeyEvent(back);
  // A listener's refusal is copied back to the framework's event, because the listeners saw only
  // the local StageKeyEvent.
  if (back.defaultPrevented) event->preventDefault();
}
