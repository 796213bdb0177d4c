#pragma once

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>

#include "framework/BackKeyRegistry.h"
#include "services/DigitalItemVO.h"

// Device form, the back-key registry, background execution, the set-up flag,
// sign-out and the native device information, for the whole run.
class MobileUtils {
 public:
  static constexpr int MOBILE_DEVICE = 0;
  static constexpr int TABLET_DEVICE = 1;
  static constexpr int MINIMUM_TABLET_SIZE_AS_INCHES = 6;
  static constexpr double MIN_MOBILE_APP_WIDTH = 350;
  static constexpr double MIN_TABLET_APP_WIDTH = 870;
  // The device's own key codes (not Qt's); the back key reaches the
  // registry through the framework's one key mapping, never by comparing these.
  static constexpr unsigned BACK_KEY = 16777238;
  static constexpr unsigned HOME_KEY = 16777234;

  // ---- Device form and density
  // True on a phone; decided on the first read and kept for the run.
  static bool isMobile();
  // Decided anew on each read from the stage's size and the density class.
  static int deviceType();
  // The form for a stage of widthPx by heightPx pixels at dpi dots per inch:
  // a diagonal of at least 6 inches is a tablet.
  static int deviceTypeFor(double widthPx, double heightPx, double dpi);
  static double applicationDPI();
  static double runtimeDPI();
  static double scaleFactor();
  // Decided on the first call: an application at most 350 wide on a phone,
  // or at most 870 wide on a tablet.
  static bool isSmallScreenDevice();
  // The density class for a screen of resX by resY pixels at screenDPI (a
  // rule nothing in the application calls).
  static int classifyScreenDPI(double resX, double resY, double screenDPI);

  // ---- Back-key registry (the framework's BackKeyRegistry under these names;
  // the stage is the application's)
  using BackKeyHandler = BackKeyRegistry::Handler;
  using BackKeyListener = BackKeyRegistry::Listener;
  // makeListener, add, remove, shouldBeDispatched, shouldActOnBackKey,
  // dispatch and count of BackKeyRegistry, in this order (see there).
  static BackKeyListener makeBackKeyListener(BackKeyHandler handler);
  static void addBackKeyListenerToStage(const BackKeyListener& listener, int priority = 1);
  static void removeBackKeyListenerFromStage(const BackKeyListener& listener);
  static bool shouldBackKeyListenerBeDispatched(const BackKeyListener& listener);
  static bool shouldActOnBackKey(const BackKeyListener& listener, StageKeyEvent& event);
  static void dispatchStageKeyEvent(StageKeyEvent& event);
  static int backKeyListenerCount();

  // ---- Search popup (the popup itself comes with the search issue)
  using SearchPopupFactory = std::function<QWidget*()>;
  static void setSearchPopupFactory(SearchPopupFactory factory);
  static void showSearchPopup();
  static void hideSearchPopup();
  static QWidget* searchPopup();

  // ---- Focus and background
  static void removeAppFocus();
  static void enableBackgroundProcess(bool on);
  static bool isBackgroundProcessEnabled();

  // ---- Set-up flag: the first true stays for the run.
  static bool applicationHasSetupComplete();
  static void setApplicationHasSetupComplete(bool value);
  // The start-up not done again (a fresh run: tests, fuzz targets).
  static void resetSetupCompleteForTests();

  // ---- Session and application
  // The steps of sign-out, in their order; each defaults to the
  // application's own operation.
  struct SignOutSteps {
    std::function<bool()> isCastDeviceConnected;
    std::function<void()> disconnectCurrentCastDevice;
    std::function<void()> clearUserLoginData;
    std::function<void()> refreshApplicationMenu;
    std::function<void()> destroyAllDownloads;
    // The shop's cookies in the web views' profile (nothing when no page was ever made).
    std::function<void()> clearWebCookies;
  };
  static SignOutSteps defaultSignOutSteps();
  // Replaces the steps (missing ones keep their defaults).
  static void setSignOutSteps(const SignOutSteps& steps);
  static void signOutCurrentUser();
  static void refreshApplicationMenu();
  static void initializeDownloadManager();

  // ---- Native device information: kept once obtained, null while the
  // native part is missing or fails.
  static QString getAndroidName();
  static QString getAndroidId();

  // Gives each local title the productId of the first cloud title with the
  // same vendorId.
  static void setCloudDataToLocalData(const QList<DigitalItemPtr>& cloudData,
                                      const QList<DigitalItemPtr>& localData);

  // The first IPv4 address with a port ("192.168.0.2:8001") in the text, or null.
  static QString getIpAddressAndPortFromString(const QString& text);
};
