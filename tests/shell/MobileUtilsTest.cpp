/*
 * Checks the helpers of MobileUtils: the registry of back-key listeners, the sign-out sequence,
 * the device form and density rules, the device name and id, and the single search popup. Registry
 * tests run on OnStage, whose application must be started and shown before a listener can be
 * registered. press() sends a key through BackKeyAdapter to the listeners, and each one asks
 * shouldActOnBackKey() whether its priority lets it act. The helpers are static, so other tests
 * steer them by replacing steps, factories or the device fixture before the call.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "kit/WebViewProfile.h"

#include <memory>

#include "cast/RecordingNativeContext.h"
#include "downloads/AIR_DownloadController.h"
#include "downloads/AIR_DownloadManager.h"
#include "framework/BackKeyAdapter.h"
#include "framework/CallLater.h"
#include "framework/DeviceProfile.h"
#include "framework/FakeScheduler.h"
#include "framework/ViewNavigator.h"
#include "platform/DesktopNativeExtension.h"
#include "platform/NativeExtensionContext.h"
#include "shell/MobileUtils.h"
#include "shell/PlaceholderMenu.h"
#include "shell/StartupRecorder.h"
#include "support/TestEnvironment.h"

namespace {
// An application on the stage, set up offline, as the registry needs it.
class OnStage : public ::testing::Test {
 protected:
  // The order counts: the device form is set before the application exists because a run keeps its
  // form, the configuration is given before start(), and show() comes before any registration,
  // which is refused until then.
  void SetUp() override {
    DeviceProfile::useTabletFixture();
    app = std::make_unique<CustomViewNavigatorApplication>(rec.steps());
    app->configXml = QByteArray("<config/>");
    app->resize(DeviceProfile::defaultWindowSize(DeviceProfile::Tablet));
    app->start();
    app->show();
    rec.answer(false);
  }
  void TearDown() override {
    app.reset();
    // The factory is shared by the whole process, so an empty one is set to bring back the default
    // for the next test.
    NativeExtensionContext::setFactory({});
  }

  // A listener that counts how often it acts, following the back-key contract.
  MobileUtils::BackKeyListener counting(int* acted) {
    // The listener must name itself in the priority test but does not exist yet while its lambda
    // is written. The lambda therefore shares a box that is filled afterwards. The box holds a
    // weak pointer, since a strong one would let the listener own itself and never be freed. The
    // counter is a plain pointer and must outlive the listener.
    auto self = std::make_shared<std::weak_ptr<MobileUtils::BackKeyHandler>>();
    auto listener = MobileUtils::makeBackKeyListener([acted, self](StageKeyEvent& event) {
      if (MobileUtils::shouldActOnBackKey(self->lock(), event)) ++*acted;
    });
    *self = listener;
    return listener;
  }

  // A key press as the platform delivers it; true when a handler stopped
  // its default action.
  static bool press(Qt::Key key) {
    // The dispatch is direct, not queued: the event can live on the stack, and the counts are up
    // to date when press() returns.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    return BackKeyAdapter::instance().dispatchKeyPress(&event);
  }

  // A screen at priority 1 and a popup at priority 10, counting in screen and popup.
  void registerScreenAndPopup() {
    screenListener = counting(&screen);
    popupListener = counting(&popup);
    MobileUtils::addBackKeyListenerToStage(screenListener, 1);
    MobileUtils::addBackKeyListenerToStage(popupListener, 10);
  }

  // Members are destroyed in reverse order, so the scheduler and the recorder, whose steps the
  // application was given, outlive the application.
  FakeScheduler scheduler;
  StartupRecorder rec;
  std::unique_ptr<CustomViewNavigatorApplication> app;
  int screen = 0;
  int popup = 0;
  MobileUtils::BackKeyListener screenListener;
  MobileUtils::BackKeyListener popupListener;
};
}  // namespace

TEST_F(OnStage, BackKeyReachesOnlyTheHighestPriority) {
  registerScreenAndPopup();

  // Escape and the platform's back key both count as the back key. The result is true because the
  // popup's listener stopped the default action.
  EXPECT_TRUE(press(Qt::Key_Escape));
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(screen, 0);
  EXPECT_TRUE(press(Qt::Key_Back));
  EXPECT_EQ(popup, 2);
  EXPECT_EQ(screen, 0);

  // With priority 10 gone, the highest one left is 1, so the same key now reaches the screen.
  MobileUtils::removeBackKeyListenerFromStage(popupListener);
  EXPECT_TRUE(press(Qt::Key_Escape));
  EXPECT_EQ(popup, 2);
  EXPECT_EQ(screen, 1);

  // Other keys reach every listener but none acts.
  EXPECT_FALSE(press(Qt::Key_A));
  EXPECT_FALSE(press(Qt::Key_PageUp));
  EXPECT_EQ(screen, 1);

  MobileUtils::removeBackKeyListenerFromStage(screenListener);
  EXPECT_EQ(MobileUtils::backKeyListenerCount(), 0);
  // With no listener left nothing stops the default action, so the press is free for the platform
  // to handle.
  EXPECT_FALSE(press(Qt::Key_Escape));
}

TEST_F(OnStage, EqualHighestPrioritiesBothAct) {
  int a = 0, b = 0, low = 0;
  auto la = counting(&a);
  auto lb = counting(&b);
  auto ll = counting(&low);
  // The low priority is registered first, so being first in the registry gives no advantage. A
  // listener passes when no other has a higher priority: 10 against 10 lets both act, 1 against 10
  // does not.
  MobileUtils::addBackKeyListenerToStage(ll, 1);
  MobileUtils::addBackKeyListenerToStage(la, 10);
  MobileUtils::addBackKeyListenerToStage(lb, 10);
  press(Qt::Key_Escape);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(low, 0);
}

TEST_F(OnStage, RegisteringAgainKeepsTheFirstPriority) {
  // These locals hide the fixture members of the same names, which stay unused in this test.
  int screen = 0, popup = 0;
  auto screenListener = counting(&screen);
  auto popupListener = counting(&popup);
  MobileUtils::addBackKeyListenerToStage(screenListener, 1);
  // The second call is ignored, its priority included. The screen stays at 1 and loses to the
  // popup's 5; had it moved to 10, the screen would have acted instead.
  MobileUtils::addBackKeyListenerToStage(screenListener, 10);
  EXPECT_EQ(MobileUtils::backKeyListenerCount(), 1);
  MobileUtils::addBackKeyListenerToStage(popupListener, 5);
  press(Qt::Key_Escape);
  EXPECT_EQ(screen, 0);
  EXPECT_EQ(popup, 1);
  // The priority test itself: unregistered listeners count as 0, null always passes.
  EXPECT_FALSE(MobileUtils::shouldBackKeyListenerBeDispatched(screenListener));
  EXPECT_TRUE(MobileUtils::shouldBackKeyListenerBeDispatched(popupListener));
  // counting() makes a fresh listener each time, so this one is not in the registry. Its priority
  // of 0 loses to the highest registered one, 5.
  EXPECT_FALSE(MobileUtils::shouldBackKeyListenerBeDispatched(counting(&screen)));
  EXPECT_TRUE(MobileUtils::shouldBackKeyListenerBeDispatched(nullptr));
  // Removing what is not registered, or a null listener, changes nothing.
  MobileUtils::removeBackKeyListenerFromStage(counting(&screen));
  MobileUtils::addBackKeyListenerToStage(nullptr, 20);
  // The count is still the screen and the popup: the null listener was not taken in, even with
  // priority 20.
  EXPECT_EQ(MobileUtils::backKeyListenerCount(), 2);
}

TEST_F(OnStage, FrameworkBackEventSkipsThePriorityTest) {
  registerScreenAndPopup();
  StageKeyEvent back;
  // An event of this kind lets every listener act, so both counts go up in spite of the priorities
  // 1 and 10.
  back.kind = StageKeyEvent::Kind::FrameworkBack;
  MobileUtils::dispatchStageKeyEvent(back);
  EXPECT_EQ(screen, 1);
  EXPECT_EQ(popup, 1);
  // A key-down of the back key is tested, and its default stopped.
  StageKeyEvent down;
  down.isBackKey = true;
  // The refused listener goes first on purpose: the same event object is used twice, and the
  // popup's turn sets defaultPrevented, after which the check for an untouched event could no
  // longer hold.
  EXPECT_FALSE(MobileUtils::shouldActOnBackKey(screenListener, down));
  EXPECT_FALSE(down.defaultPrevented);
  EXPECT_TRUE(MobileUtils::shouldActOnBackKey(popupListener, down));
  EXPECT_TRUE(down.defaultPrevented);
}

TEST(MobileUtilsStage, NoRegistrationBeforeTheStageExists) {
  int acted = 0;
  auto listener = MobileUtils::makeBackKeyListener([&](StageKeyEvent&) { ++acted; });
  MobileUtils::addBackKeyListenerToStage(listener, 1);
  EXPECT_EQ(MobileUtils::backKeyListenerCount(), 0);
  DeviceProfile::useTabletFixture();
  StartupRecorder rec;
  CustomViewNavigatorApplication app(rec.steps());
  app.configXml = QByteArray("<config/>");
  app.start();
  // start() alone is not enough. The registration is dropped without an error and the count stays
  // at 0, so a caller that comes too early has to register again once the application is shown.
  MobileUtils::addBackKeyListenerToStage(listener, 1);
  EXPECT_EQ(MobileUtils::backKeyListenerCount(), 0);
  app.show();
  MobileUtils::addBackKeyListenerToStage(listener, 1);
  EXPECT_EQ(MobileUtils::backKeyListenerCount(), 1);
}

TEST_F(OnStage, SignOutRunsItsStepsInOrder) {
  for (bool castConnected : {true, false}) {
    QStringList order;
    MobileUtils::SignOutSteps steps;
    steps.isCastDeviceConnected = [&] { return castConnected; };
    steps.disconnectCurrentCastDevice = [&] { order << "disconnectCast"; };
    steps.clearUserLoginData = [&] { order << "clearUserLoginData"; };
    steps.refreshApplicationMenu = [&] { order << "refreshMenu"; };
    steps.destroyAllDownloads = [&] { order << "destroyDownloads"; };
    steps.clearWebCookies = [&] { order << "clearWebCookies"; };
    // Installed anew in each pass, because the steps refer to that pass's own order list and
    // castConnected.
    MobileUtils::setSignOutSteps(steps);
    MobileUtils::signOutCurrentUser();
    QStringList expected{"clearUserLoginData", "refreshMenu", "destroyDownloads", "clearWebCookies"};
    // The cast device is let go before the login data is cleared. Without a device the step is
    // left out and the other four keep their order.
    if (castConnected) expected.prepend("disconnectCast");
    EXPECT_EQ(order, expected);
  }
}

TEST_F(OnStage, SignOutRefreshesTheMenuBeforeTheDownloadsGo) {
  rec.signedIn = true;
  rec.saveFolder = TestEnvironment::home() + "/dl";
  app->initializeDownloadManager();
  const auto manager = app->downloadManager();
  ASSERT_NE(manager, nullptr);
  // One complete item in the queue (its file whole, nothing fetched) shows the teardown.
  QFile whole(rec.saveFolder + "/a.mp4");
  ASSERT_TRUE(whole.open(QIODevice::WriteOnly));
  whole.write("abc");
  whole.close();
  auto record = DownloadItemDataVO::withUrl("http://127.0.0.1:9/a.mp4");
  // The size matches the three bytes "abc" written above. Together with the COMPLETE mode this
  // makes the item count as finished, so nothing is requested from its address.
  record->totalFileSize = 3;
  record->currentMode = DownloadMode::COMPLETE;
  manager->addItem(record);
  auto queued = [&manager] { return !manager->dataCollection().isEmpty(); };
  auto* menu = static_cast<PlaceholderMenu*>(app->mainApplicationMenu());
  bool clearedBeforeMenu = false;
  // Only two steps are replaced. Those left empty fall back to the real ones, which is why the
  // downloads are really gone after the sign-out.
  MobileUtils::SignOutSteps steps;
  steps.clearUserLoginData = [&] {
    clearedBeforeMenu = menu->refreshCount() == 0 && queued();
  };
  bool downloadsLeftAfterRefresh = false;
  steps.refreshApplicationMenu = [&] {
    // The real refresh runs first and the queue is looked at right after it, so the flag shows the
    // state between this step and the next.
    MobileUtils::refreshApplicationMenu();
    downloadsLeftAfterRefresh = queued();
  };
  MobileUtils::setSignOutSteps(steps);
  MobileUtils::signOutCurrentUser();
  EXPECT_TRUE(clearedBeforeMenu);
  EXPECT_TRUE(downloadsLeftAfterRefresh);
  EXPECT_EQ(menu->refreshCount(), 1);
  EXPECT_FALSE(queued());
  // Sign-out empties the queue but leaves the finished file on the disk.
  EXPECT_TRUE(whole.exists());
  // The controller forgets the manager at once, while the application's own field, checked below,
  // keeps pointing to the old one. Code that needs the live manager has to know which of the two
  // it asks.
  EXPECT_EQ(AIR_DownloadController::downloadManager(), nullptr);
  // No page was ever shown: the cookie step had nothing to delete and made no web profile.
  EXPECT_FALSE(WebViewProfile::isMade());
  // The field still names the destroyed manager until the next sign-in.
  EXPECT_EQ(app->downloadManager(), manager);
  // A second sign-out finds no manager and no cast device.
  EXPECT_NO_THROW(MobileUtils::signOutCurrentUser());
  MobileUtils::initializeDownloadManager();
  EXPECT_NE(app->downloadManager(), manager);
  EXPECT_NE(app->downloadManager(), nullptr);
}

TEST(MobileUtilsFlags, SetUpFlagStaysTrueOnceSet) {
  // This check needs a flag that nothing has set yet, since passing false later does not clear it.
  EXPECT_FALSE(MobileUtils::applicationHasSetupComplete());
  MobileUtils::setApplicationHasSetupComplete(false);
  EXPECT_FALSE(MobileUtils::applicationHasSetupComplete());
  MobileUtils::setApplicationHasSetupComplete(true);
  MobileUtils::setApplicationHasSetupComplete(false);
  EXPECT_TRUE(MobileUtils::applicationHasSetupComplete());
}

TEST(MobileUtilsForm, DiagonalOfSixInchesMakesATablet) {
  struct Case {
    // The diagonal in inches is sqrt(w * w + h * h) / dpi; for 1280 x 800 at 240 that is 1509.4 /
    // 240, about 6.29. The factors 0.8 and 0.6 are the sides of a right triangle with a diagonal
    // of 1, so the last two rows measure 6.2 and 5.99 inches and lie on either side of the limit.
    double w, h, dpi;
    int form;
  } cases[] = {
      {1280, 800, 240, MobileUtils::TABLET_DEVICE},  // about 6.29 inches
      {800, 480, 240, MobileUtils::MOBILE_DEVICE},   // about 3.89 inches
      {6.2 * 160 * 0.8, 6.2 * 160 * 0.6, 160, MobileUtils::TABLET_DEVICE},
      {5.99 * 160 * 0.8, 5.99 * 160 * 0.6, 160, MobileUtils::MOBILE_DEVICE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MobileUtils::deviceTypeFor(c.w, c.h, c.dpi), c.form) << c.w << "x" << c.h;
}

TEST(MobileUtilsForm, FormIsKeptAfterTheStageChanges) {
  DeviceProfile::usePhoneFixture();
  StartupRecorder rec;
  CustomViewNavigatorApplication app(rec.steps());
  // 480 x 800 at 160 DPI is about 5.83 inches, just under the tablet limit.
  app.resize(480, 800);
  EXPECT_TRUE(MobileUtils::isMobile());
  EXPECT_EQ(MobileUtils::deviceType(), MobileUtils::MOBILE_DEVICE);
  app.configXml = QByteArray("<config/>");
  app.start();
  app.show();
  app.resize(1920, 1200);
  // The form of the run stays; the rule itself reads the stage anew.
  EXPECT_TRUE(MobileUtils::isMobile());
  // 1920 x 1200 at 160 DPI is about 14.2 inches, so the rule now says tablet while isMobile()
  // keeps its first answer. The two can disagree after a resize.
  EXPECT_EQ(MobileUtils::deviceType(), MobileUtils::TABLET_DEVICE);
  EXPECT_EQ(MobileUtils::applicationDPI(), 160);
  EXPECT_EQ(MobileUtils::runtimeDPI(), 160);
  EXPECT_EQ(MobileUtils::scaleFactor(), 1);
}

class SmallScreen : public ::testing::TestWithParam<std::tuple<DeviceProfile::Form, int, bool>> {};

TEST_P(SmallScreen, DecidedByTheApplicationWidth) {
  const auto [form, width, small] = GetParam();
  DeviceProfile::setForTesting(form, QSize(width, 800));
  StartupRecorder rec;
  CustomViewNavigatorApplication app(rec.steps());
  app.resize(width, 800);
  EXPECT_EQ(MobileUtils::isSmallScreenDevice(), small);
  // The width jumps to the other side of the limit: 350 becomes 850, 870 becomes 1370, and 351 and
  // 871 become 100. The answer must not follow, because the first call fixed it.
  app.resize(width == 350 || width == 870 ? width + 500 : 100, 800);
  EXPECT_EQ(MobileUtils::isSmallScreenDevice(), small);
}

// The limits differ by form and are inclusive: 350 for a phone and 870 for a tablet. Each pair of
// rows takes the limit and the next pixel.
INSTANTIATE_TEST_SUITE_P(Widths, SmallScreen,
                         ::testing::Values(std::make_tuple(DeviceProfile::Phone, 350, true),
                                           std::make_tuple(DeviceProfile::Phone, 351, false),
                                           std::make_tuple(DeviceProfile::Tablet, 870, true),
                                           std::make_tuple(DeviceProfile::Tablet, 871, false)));

TEST(MobileUtilsNative, DeviceNameAndIdAreAskedUntilTheyAreObtained) {
  RecordingNativeContext::Log log;
  bool available = false;
  RecordingNativeContext::install(&log, &available);
  log.answers = {{"getAndroidDeviceName", QStringLiteral("Pixel Tablet")},
                 {"getAndroidUniqueId", QStringLiteral("0123abcd")}};
  // A failed request gives a null string and is not remembered. Otherwise the calls made after the
  // context becomes available would still return null.
  EXPECT_TRUE(MobileUtils::getAndroidName().isNull());
  EXPECT_TRUE(MobileUtils::getAndroidId().isNull());
  available = true;
  EXPECT_EQ(MobileUtils::getAndroidName(), QStringLiteral("Pixel Tablet"));
  EXPECT_EQ(MobileUtils::getAndroidId(), QStringLiteral("0123abcd"));
  const int calls = log.calls.size();
  EXPECT_EQ(MobileUtils::getAndroidName(), QStringLiteral("Pixel Tablet"));
  EXPECT_EQ(MobileUtils::getAndroidId(), QStringLiteral("0123abcd"));
  // An unchanged count of native calls shows that the second round was answered from memory.
  EXPECT_EQ(log.calls.size(), calls);
  // The installed context was given pointers to the locals log and available, so it has to be
  // replaced before they go out of scope.
  NativeExtensionContext::setFactory({});
}

namespace {
// Qt takes a plain function as message handler, which cannot capture anything, so the target list
// is reached through this pointer. It is null while no test collects.
QStringList* warnings = nullptr;
void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (warnings && type == QtWarningMsg) warnings->append(text);
}
}  // namespace

TEST(MobileUtilsNative, AnInstallationKeyThatCannotBeStoredIsReported) {
  NativeExtensionContext::setFactory({});  // the desktop part
  // Where the key's folder should be, a file: the key cannot be stored.
  const QString folder = QFileInfo(DesktopNativeExtension::installationKeyPath()).absolutePath();
  // Makes only the folder above the key's folder. The key's folder itself must not exist, because
  // the blocking file takes its name.
  QDir().mkpath(QFileInfo(folder).absolutePath());
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QStringList console;
  warnings = &console;
  const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
  const QString id = MobileUtils::getAndroidId();
  // The handler is put back before the checks, so their own messages are not swallowed, and the
  // pointer is cleared because the list it names is local.
  qInstallMessageHandler(previous);
  warnings = nullptr;
  EXPECT_TRUE(id.isEmpty());
  EXPECT_TRUE(console.join('\n').contains("The installation key could not be stored at " +
                                          DesktopNativeExtension::installationKeyPath()))
      << console.join('\n').toStdString();
}

TEST(MobileUtilsText, IpAddressAndPortFromText) {
  const QPair<QString, QString> cases[] = {
      {"http://192.168.0.12:8001/ws", "192.168.0.12:8001"},
      {"route 10.0.0.1:80 and 10.0.0.2:81", "10.0.0.1:80"},
      {"192.168.0.12 without port", QString()},
      {"host:8001", QString()},
      {"", QString()},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(MobileUtils::getIpAddressAndPortFromString(text), expected) << text.toStdString();
    // An empty and a null QString compare equal, so the line above cannot tell them apart. A text
    // without a match has to give null.
    EXPECT_EQ(MobileUtils::getIpAddressAndPortFromString(text).isNull(), expected.isNull());
  }
}

TEST(MobileUtilsForm, ScreenDensityRule) {
  // Pixel count and size both matter. At 160 DPI, 800 x 1280 = 1024000 pixels moves up to class
  // 240, while 1200 x 1080 = 1296000 pixels stays at 160, so the limit itself is already outside.
  // 320 x 480 has far fewer pixels but measures only about 3.6 inches, and it stays at 160 as
  // well.
  struct Case {
    double x, y, dpi;
    int cls;
  } cases[] = {
      {540, 960, 220, 240},    // 5 inches, 518400 pixels, under 240 DPI
      {800, 1280, 160, 240},   // 9.4 inches, 1024000 pixels
      {1200, 1080, 160, 160},  // exactly 1296000 pixels
      {320, 480, 160, 160},   {480, 800, 250, 240}, {1080, 1920, 441, 320},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MobileUtils::classifyScreenDPI(c.x, c.y, c.dpi), c.cls) << c.x << "x" << c.y;
}

TEST_F(OnStage, OneSearchPopupAtATime) {
  int made = 0;
  MobileUtils::setSearchPopupFactory([&]() -> QWidget* {
    ++made;
    return new QLabel(QStringLiteral("search"), app.get());
  });
  // Hiding with no popup open does nothing, and the factory is not called for it.
  MobileUtils::hideSearchPopup();
  MobileUtils::showSearchPopup();
  MobileUtils::showSearchPopup();
  EXPECT_EQ(made, 1);
  QPointer<QWidget> popup = MobileUtils::searchPopup();
  ASSERT_FALSE(popup.isNull());
  MobileUtils::hideSearchPopup();
  EXPECT_EQ(MobileUtils::searchPopup(), nullptr);
  // The slot is empty as soon as the popup is hidden, but the widget is deleted later. No event
  // loop runs in the test, so the deferred deletion is carried out by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(popup.isNull());
  MobileUtils::showSearchPopup();
  EXPECT_EQ(made, 2);
}

TEST(MobileUtilsTitles, LocalTitlesTakeTheFirstMatchingCloudProductId) {
  auto title = [](const QString& vendorId, int productId) {
    DigitalItemPtr item = DigitalItemVO::create();
    item->setVendorId(vendorId);
    item->setProductId(productId);
    return item;
  };
  const QList<DigitalItemPtr> cloud = {title("A1", 10), title("B2", 20), title("A1", 30)};
  const QList<DigitalItemPtr> local = {title("A1", 0), title("C3", 7), title("B2", 0)};
  // Titles are matched by vendor id, not by position. A1 occurs twice in the cloud list and takes
  // 10 from the first, not 30; C3 has no match and keeps its 7.
  MobileUtils::setCloudDataToLocalData(cloud, local);
  EXPECT_EQ(local[0]->productId(), 10);
  EXPECT_EQ(local[1]->productId(), 7);
  EXPECT_EQ(local[2]->productId(), 20);
}

TEST_F(OnStage, KeyPressOnTheWindowReachesTheRegistryOnce) {
  registerScreenAndPopup();
  QWidget* target = app->navigator();
  target->setFocusPolicy(Qt::StrongFocus);
  target->setFocus();
  // Unlike press(), this goes through Qt's own delivery, where an unhandled key can travel up the
  // chain of parent widgets. keyClick() also sends a release. A count of 1 shows that neither
  // leads to a second action.
  QTest::keyClick(target, Qt::Key_Escape);
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(screen, 0);
  QTest::keyClick(target, Qt::Key_Back);
  EXPECT_EQ(popup, 2);
  QTest::keyClick(target, Qt::Key_Return);
  EXPECT_EQ(popup, 2);
  EXPECT_EQ(screen, 0);
}

// A popup that closes itself on the back key takes that press alone: the
// screen registered beneath it acts only on the next one, whatever the order
// of registration.
TEST_F(OnStage, PopupClosingOnTheBackKeyDoesNotPassThePressOn) {
  for (const bool popupFirst : {false, true}) {
    int screenActs = 0;
    int popupActs = 0;
    // Declared before the lambdas, which capture them by reference to name themselves. This works
    // without the weak box of counting() because both variables live to the end of the pass.
    MobileUtils::BackKeyListener screenL, popupL;
    screenL = MobileUtils::makeBackKeyListener([&](StageKeyEvent& e) {
      if (MobileUtils::shouldActOnBackKey(screenL, e)) ++screenActs;
    });
    popupL = MobileUtils::makeBackKeyListener([&](StageKeyEvent& e) {
      if (!MobileUtils::shouldActOnBackKey(popupL, e)) return;
      ++popupActs;
      // The popup leaves the registry in the middle of the dispatch. If the screen's turn comes
      // after that, its priority 1 is the highest one left, and it must still not act on this
      // press.
      MobileUtils::removeBackKeyListenerFromStage(popupL);
    });
    if (popupFirst) MobileUtils::addBackKeyListenerToStage(popupL, 10);
    MobileUtils::addBackKeyListenerToStage(screenL, 1);
    if (!popupFirst) MobileUtils::addBackKeyListenerToStage(popupL, 10);
    press(Qt::Key_Escape);
    EXPECT_EQ(popupActs, 1) << popupFirst;
    EXPECT_EQ(screenActs, 0) << popupFirst;
    press(Qt::Key_Escape);
    EXPECT_EQ(popupActs, 1) << popupFirst;
    EXPECT_EQ(screenActs, 1) << popupFirst;
    // The popup has already removed itself. The screen has to go too, because its lambda refers to
    // locals of this pass and the next pass registers a new one.
    MobileUtils::removeBackKeyListenerFromStage(screenL);
  }
}
