/*
 * Keeps run-wide answers about the device and the session, and passes back-key calls on to
 * BackKeyRegistry. What it remembers sits in one State, created on the first call to state():
 * device form, densities and the small-screen answer are worked out when first needed and then
 * reused. The densities feed scaleFactor() and deviceType(), while isMobile() picks the width
 * limit in isSmallScreenDevice(). Sign-out runs a replaceable set of steps held in the same State.
 */
#include "shell/MobileUtils.h"

#include <QApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cast/AndroidANEController.h"
#include "shell/CastDeviceUtils.h"
#include "downloads/AIR_DownloadController.h"
#include "framework/BackKeyRegistry.h"
#include "framework/DeviceProfile.h"
#include "kit/DisplayUtils.h"
#include "kit/WebViewProfile.h"
#include "platform/NativeExtensionError.h"
#include "shell/AIRAppUtils.h"
#include "shell/CustomViewNavigatorApplication.h"
#include "shell/IApplicationMenu.h"
#include "services/Utils.h"

namespace {
// Zero in the three density fields and -1 in deviceForm mean not worked out yet. The small-screen
// answer needs its own flag because false is a real answer. The QPointer turns null by itself when
// the popup is deleted elsewhere.
struct State {
  int deviceForm = -1;
  double applicationDPI = 0;
  double runtimeDPI = 0;
  double scaleFactor = 0;
  bool smallScreenDecided = false;
  bool smallScreen = false;
  bool setupComplete = false;
  bool backgroundProcess = false;
  MobileUtils::SearchPopupFactory searchPopupFactory;
  QPointer<QWidget> searchPopup;
  MobileUtils::SignOutSteps signOutSteps = MobileUtils::defaultSignOutSteps();
  QString androidName;
  QString androidId;
};

State& state() {
  static State s;
  return s;
}

CustomViewNavigatorApplication* application() {
  return CustomViewNavigatorApplication::instance();
}

// The lower layers' view of the application: the back-key registry's stage
// and the kit's device form are the application's.
[[maybe_unused]] const bool g_layersConnected = [] {
  // Set during static initialisation, so the rule looks the application up at each call instead of
  // holding a pointer to it, and answers false while there is none.
  BackKeyRegistry::setStageRule([] {
    CustomViewNavigatorApplication* app = application();
    return app && app->hasStage();
  });
  DisplayUtils::setMobileRule(&MobileUtils::isMobile);
  return true;
}();

// Asks the native part once the earlier asks failed; keeps the first answer.
QString askNativePart(QString& kept, QString (AndroidANEController::*call)()) {
  // Null, not empty, marks a value still to be fetched: an empty but non-null answer is kept, and
  // after a failure the next call asks again.
  if (!kept.isNull()) return kept;
  try {
    kept = (AndroidANEController::instance()->*call)();
  } catch (const NativeExtensionError& e) {
    // Not silently: without it the device is unknown to the backend.
    qWarning("The native part could not answer: %s", e.what());
    kept = QString();
  }
  return kept;
}
}  // namespace

// ---- Device form and density

int MobileUtils::deviceTypeFor(double widthPx, double heightPx, double dpi) {
  // A density of zero or less cannot be used as a divisor and counts as a tablet. Otherwise 768 by
  // 1024 pixels at 160 dpi is 4.8 by 6.4 inches, a diagonal of 8, so a tablet; 640 by 960 at 240
  // dpi gives about 4.8 inches, so a phone.
  if (dpi <= 0) return TABLET_DEVICE;
  const double diagonal = std::sqrt(std::pow(widthPx / dpi, 2) + std::pow(heightPx / dpi, 2));
  return diagonal >= MINIMUM_TABLET_SIZE_AS_INCHES ? TABLET_DEVICE : MOBILE_DEVICE;
}

bool MobileUtils::isMobile() {
  if (state().deviceForm < 0) {
    // The profile decides once for the run (a desktop run's --form wins).
    DeviceProfile& profile = DeviceProfile::instance();
    CustomViewNavigatorApplication* app = application();
    if (!profile.isDecided()) {
      // Without an application object the profile has only an empty size and the density to go by.
      // The result is kept either way, so a window that appears later does not change it.
      if (app)
        profile.decideFor(app);
      else
        profile.decide(QSize(), applicationDPI());
    }
    state().deviceForm = profile.isPhone() ? MOBILE_DEVICE : TABLET_DEVICE;
  }
  return state().deviceForm == MOBILE_DEVICE;
}

int MobileUtils::deviceType() {
  CustomViewNavigatorApplication* app = application();
  const DeviceProfile& profile = DeviceProfile::instance();
  // Scaled to device pixels, as deviceTypeFor() expects: an application density of 160 and a
  // runtime density of 320 double the size. A visible window's own size takes precedence, so the
  // answer can differ from isMobile().
  QSize pixels = profile.applicationSize() * (runtimeDPI() / applicationDPI());
  if (app && app->isVisible()) pixels = app->window()->size() * app->window()->devicePixelRatioF();
  return deviceTypeFor(pixels.width(), pixels.height(), runtimeDPI());
}

double MobileUtils::applicationDPI() {
  if (state().applicationDPI == 0) state().applicationDPI = ApplicationRoot::applicationDpi();
  return state().applicationDPI;
}

double MobileUtils::runtimeDPI() {
  // A zero from the profile is not kept as an answer, so the profile is asked again next time, and
  // callers get applicationDPI() until then.
  if (state().runtimeDPI == 0) state().runtimeDPI = DeviceProfile::instance().runtimeDpi();
  return state().runtimeDPI > 0 ? state().runtimeDPI : applicationDPI();
}

double MobileUtils::scaleFactor() {
  if (state().scaleFactor == 0 && runtimeDPI() > 0) state().scaleFactor = applicationDPI() / runtimeDPI();
  return state().scaleFactor;
}

bool MobileUtils::isSmallScreenDevice() {
  if (!state().smallScreenDecided) {
    const double width =
        Utils::appWidth() > 0 ? Utils::appWidth() : DeviceProfile::instance().applicationWidth();
    state().smallScreen = isMobile() ? width <= MIN_MOBILE_APP_WIDTH : width <= MIN_TABLET_APP_WIDTH;
    state().smallScreenDecided = true;
  }
  return state().smallScreen;
}

int MobileUtils::classifyScreenDPI(double resX, double resY, double screenDPI) {
  const double diagonal = std::sqrt(resX * resX + resY * resY) / screenDPI;
  const double pixels = resX * resY;
  // These two rules come before the plain limits because they raise some screens to 240 that would
  // otherwise get 160: 960 by 540 at 160 dpi has 518,400 pixels and a diagonal of about 6.9
  // inches, so it returns 240.
  if (diagonal > 4.3 && pixels > 510000 && pixels < 610000 && screenDPI < 240) return 240;
  if (diagonal > 6.9 && diagonal < 11 && pixels > 610000 && pixels < 1920000 && pixels != 1296000) return 240;
  if (screenDPI < 200) return 160;
  if (screenDPI <= 280) return 240;
  return 320;
}

// ---- Back-key registry

MobileUtils::BackKeyListener MobileUtils::makeBackKeyListener(BackKeyHandler handler) {
  return BackKeyRegistry::makeListener(std::move(handler));
}

void MobileUtils::addBackKeyListenerToStage(const BackKeyListener& listener, int priority) {
  BackKeyRegistry::add(listener, priority);
}

void MobileUtils::removeBackKeyListenerFromStage(const BackKeyListener& listener) {
  BackKeyRegistry::remove(listener);
}

bool MobileUtils::shouldBackKeyListenerBeDispatched(const BackKeyListener& listener) {
  return BackKeyRegistry::shouldBeDispatched(listener);
}

bool MobileUtils::shouldActOnBackKey(const BackKeyListener& listener, StageKeyEvent& event) {
  return BackKeyRegistry::shouldActOnBackKey(listener, event);
}

void MobileUtils::dispatchStageKeyEvent(StageKeyEvent& event) { BackKeyRegistry::dispatch(event); }

int MobileUtils::backKeyListenerCount() { return BackKeyRegistry::count(); }

// ---- Search popup

void MobileUtils::setSearchPopupFactory(SearchPopupFactory factory) {
  state().searchPopupFactory = std::move(factory);
}

void MobileUtils::showSearchPopup() {
  // A factory that returns null leaves the field null, so the next call tries again. The popup is
  // only stored here; showing it is up to the factory.
  if (state().searchPopup || !state().searchPopupFactory) return;
  state().searchPopup = state().searchPopupFactory();
}

void MobileUtils::hideSearchPopup() {
  if (!state().searchPopup) return;
  QWidget* popup = state().searchPopup;
  // Cleared before the popup is told to go, so a nested hideSearchPopup() during its destroy()
  // returns at once.
  state().searchPopup = nullptr;
  // A popup that can destroy itself does (it leaves the application).
  if (popup->metaObject()->indexOfMethod("destroy()") >= 0) {
    QMetaObject::invokeMethod(popup, "destroy");
    return;
  }
  // deleteLater() waits for the event loop, which keeps the popup valid if one of its own handlers
  // led here; hide() takes it off the screen meanwhile.
  popup->hide();
  popup->deleteLater();
}

QWidget* MobileUtils::searchPopup() {
  return state().searchPopup;
}

// ---- Focus and background

void MobileUtils::removeAppFocus() {
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
}

void MobileUtils::enableBackgroundProcess(bool on) {
  state().backgroundProcess = on;
}

bool MobileUtils::isBackgroundProcessEnabled() {
  return state().backgroundProcess;
}

// ---- Set-up flag

bool MobileUtils::applicationHasSetupComplete() {
  return state().setupComplete;
}

void MobileUtils::setApplicationHasSetupComplete(bool value) {
  if (!state().setupComplete) state().setupComplete = value;
}

void MobileUtils::resetSetupCompleteForTests() { state().setupComplete = false; }

// ---- Session and application

MobileUtils::SignOutSteps MobileUtils::defaultSignOutSteps() {
  // This also initialises State::signOutSteps, so it runs while state() is still building its
  // static object. It may only create the functions; calling state() here would re-enter that
  // initialisation.
  SignOutSteps steps;
  steps.isCastDeviceConnected = [] { return CastDeviceUtils::isConnected(); };
  steps.disconnectCurrentCastDevice = [] { CastDeviceUtils::disconnectCurrentCastDevice(); };
  steps.clearUserLoginData = [] { AIRAppUtils::clearUserLoginData(); };
  steps.refreshApplicationMenu = [] { MobileUtils::refreshApplicationMenu(); };
  steps.destroyAllDownloads = [] { AIR_DownloadController::destroyAllDownloadInDownloadManager(); };
  steps.clearWebCookies = [] { WebViewProfile::deleteAllCookies(); };
  return steps;
}

void MobileUtils::setSignOutSteps(const SignOutSteps& steps) {
  // A step left empty returns to its default even if an earlier call had replaced it, so passing
  // an empty SignOutSteps restores them all. No stored step is ever left empty this way.
  const SignOutSteps defaults = defaultSignOutSteps();
  SignOutSteps& s = state().signOutSteps;
  s.isCastDeviceConnected =
      steps.isCastDeviceConnected ? steps.isCastDeviceConnected : defaults.isCastDeviceConnected;
  s.disconnectCurrentCastDevice = steps.disconnectCurrentCastDevice ? steps.disconnectCurrentCastDevice
                                                                    : defaults.disconnectCurrentCastDevice;
  s.clearUserLoginData = steps.clearUserLoginData ? steps.clearUserLoginData : defaults.clearUserLoginData;
  s.refreshApplicationMenu =
      steps.refreshApplicationMenu ? steps.refreshApplicationMenu : defaults.refreshApplicationMenu;
  s.destroyAllDownloads =
      steps.destroyAllDownloads ? steps.destroyAllDownloads : defaults.destroyAllDownloads;
  s.clearWebCookies = steps.clearWebCookies ? steps.clearWebCookies : defaults.clearWebCookies;
}

void MobileUtils::signOutCurrentUser() {
  // The steps are called unchecked, and an empty std::function would throw, so this relies on
  // setSignOutSteps() filling each one. Login data goes before the menu refresh, so a menu that
  // reads the login state finds it cleared. An exception in one step skips the rest.
  const SignOutSteps& s = state().signOutSteps;
  if (s.isCastDeviceConnected()) s.disconnectCurrentCastDevice();
  s.clearUserLoginData();
  s.refreshApplicationMenu();
  s.destroyAllDownloads();
  s.clearWebCookies();
}

void MobileUtils::refreshApplicationMenu() {
  CustomViewNavigatorApplication* app = application();
  if (app && app->mainApplicationMenu()) app->mainApplicationMenu()->refresh();
}

void MobileUtils::initializeDownloadManager() {
  if (CustomViewNavigatorApplication* app = application()) app->initializeDownloadManager();
}

// ---- Native device information

QString MobileUtils::getAndroidName() {
  return askNativePart(state().androidName, &AndroidANEController::getAndroidDeviceName);
}

QString MobileUtils::getAndroidId() {
  return askNativePart(state().androidId, &AndroidANEController::getAndroidDeviceUniqueId);
}

QString MobileUtils::getIpAddressAndPortFromString(const QString& text) {
  static const QRegularExpression address(QStringLiteral(R"(\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3}:\d+)"));
  const QRegularExpressionMatch match = address.match(text);
  return match.hasMatch() ? match.captured(0) : QString();
}

void MobileUtils::setCloudDataToLocalData(const QList<DigitalItemPtr>& cloudData,
                                          const QList<DigitalItemPtr>& localData) {
  for (const DigitalItemPtr& local : localData) {
    // Null entries are passed over in both lists, and a local title without a match keeps the
    // productId it had.
    if (!local) continue;
    for (const DigitalItemPtr& cloud : cloudData) {
      if (cloud && cloud->vendorId() == local->vendorId()) {
        local->setProductId(cloud->productId());
        break;
      }
    }
  }
}
