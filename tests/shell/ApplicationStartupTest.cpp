/*
 * Drives the application's start-up step by step and checks what runs, in which order, and what
 * the window looks like afterwards. Most tests give the application the steps of a
 * StartupRecorder, which logs the calls and holds back the connectivity and genre answers until
 * the test gives them. Control passes from start() to show(), then to the first connectivity
 * answer, and online also to the genre answer, before the navigator and menu exist. Frame-delayed
 * work runs only when CallLater is flushed, and timeouts only when the FakeScheduler is advanced.
 * The closing tests use the embedded documents and the application's own default steps instead.
 */
#include <QEventLoop>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include "platform/SsdpClient.h"

#include <memory>

#include "shell/CastDeviceUtils.h"
#include "cast/RecordingNativeContext.h"
#include "downloads/AIR_DownloadController.h"
#include "downloads/AIR_DownloadManager.h"
#include "framework/ActionBar.h"
#include "framework/CallLater.h"
#include "framework/DeviceProfile.h"
#include "framework/FakeScheduler.h"
#include "framework/LayerHost.h"
#include "framework/StyleSheet.h"
#include "framework/VectorIcon.h"
#include "framework/View.h"
#include "framework/ViewNavigator.h"
#include "kit/IconLabel.h"
#include "kit/SplashLoadingView.h"
#include "services/ConfigData.h"
#include "services/ConfigError.h"
#include "services/LinkListUtils.h"
#include "services/RatingUtils.h"
#include "shell/ApplicationLauncher.h"
#include "shell/MobileUtils.h"
#include "shell/MobileViewNavigator.h"
#include "shell/PlaceholderMenu.h"
#include "shell/RyvMediaPlayer_Tablet.h"
#include "shell/StartupRecorder.h"
#include "support/TestEnvironment.h"

namespace {
// The steps start() records when the optional documents are present, in order. The lists are
// compared whole, so a step added, dropped or moved in the start-up must be changed here too.
// Other checks use its length to skip this part of the log.
const QStringList kPhase1 = {"setConfigData",
                             "initializeRatings",
                             "setLinkListData",
                             "loadServiceConfig",
                             "loadCastDeviceConfig",
                             "setInvokeArguments",
                             "retrieveLoggedInUserDetails",
                             "setupDatabaseConnection"};

// Builds the application on recorded steps. A test calls make(), adjusts the documents or the
// recorder, then calls startAndShow() and gives the answers through rec.
class ApplicationStartupTest : public ::testing::Test {
 protected:
  // The application goes first, while the recorder and any installed native context are still
  // there for its destructor. Clearing the factory then keeps a context installed by one test from
  // reaching the next.
  void TearDown() override {
    app.reset();
    NativeExtensionContext::setFactory({});
  }

  // The device profile is chosen before the application is constructed, so the constructor already
  // sees the right form. The documents are bare root elements because the recorded steps stand in
  // for their readers; what matters is that each optional holds a value. A default QSize is
  // invalid and selects the usual window size for the form.
  void make(DeviceProfile::Form form, QSize size = QSize()) {
    if (form == DeviceProfile::Phone)
      DeviceProfile::usePhoneFixture();
    else
      DeviceProfile::useTabletFixture();
    app = std::make_unique<CustomViewNavigatorApplication>(rec.steps());
    app->configXml = QByteArray("<config/>");
    app->ratingXml = QByteArray("<ratings/>");
    app->externalLinksXML = QByteArray("<externalLinks/>");
    app->serviceConfigXML = QByteArray("<serviceConfig/>");
    app->castDeviceConfigXML = QByteArray("<devices/>");
    app->resize(size.isValid() ? size : DeviceProfile::defaultWindowSize(form));
  }

  // start() runs the first phase without a window. show() then brings the stage steps, after which
  // the application waits for rec.answer().
  void startAndShow() {
    app->start();
    app->show();
  }

  // The children of the application in stacking order, bottom first.
  int stackIndex(QWidget* w) const { return app->children().indexOf(w); }

  // Declared before the application, so the scheduler and the recorder are destroyed after it and
  // its destructor can still reach them.
  FakeScheduler scheduler;
  StartupRecorder rec;
  std::unique_ptr<CustomViewNavigatorApplication> app;
};
}  // namespace

TEST_F(ApplicationStartupTest, MissingSettingsDocumentStopsTheStartUpBeforeAnythingRuns) {
  make(DeviceProfile::Tablet);
  app->configXml.reset();
  // With a user and a save folder in place a download manager would be made if the start-up went
  // on. The null checks at the end therefore show that it stopped at the missing document.
  rec.signedIn = true;
  rec.saveFolder = TestEnvironment::home() + "/downloads";
  try {
    app->start();
    FAIL() << "the start-up went on without its settings";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Config file is missing");
  }
  EXPECT_TRUE(rec.calls.isEmpty()) << rec.calls.join(", ").toStdString();
  EXPECT_EQ(app->downloadManager(), nullptr);
  EXPECT_EQ(AIR_DownloadController::downloadManager(), nullptr);
}

TEST_F(ApplicationStartupTest, DesktopRunPrintsTheErrorAndExitsNonZero) {
  make(DeviceProfile::Tablet);
  app->configXml.reset();
  testing::internal::CaptureStderr();
  // launch() turns the exception from start() into text on stderr and a non-zero result, and
  // leaves the window hidden. The capture has to begin before this call to catch that text.
  const int code = ApplicationLauncher::launch(*app);
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_NE(code, 0);
  EXPECT_NE(printed.find("Config file is missing"), std::string::npos) << printed;
  EXPECT_FALSE(app->isVisible());
  EXPECT_TRUE(rec.calls.isEmpty());
}

TEST_F(ApplicationStartupTest, PhasesRunInOrderAndTheSetUpWaitsForTheFirstAnswer) {
  make(DeviceProfile::Tablet);
  app->launchArguments = {"ryv://shop/watch-mobile/ABC123", "extra"};
  app->start();
  // start() alone must stop after the first phase. The device information and the network
  // detection wait until the window is shown.
  EXPECT_EQ(rec.calls, kPhase1);
  EXPECT_EQ(rec.invokeArguments, app->launchArguments);
  EXPECT_EQ(app->stageOrientation(), CustomViewNavigatorApplication::Orientation::Unlocked);

  app->show();
  const QStringList afterStage = kPhase1 + QStringList{"setDeviceInfo", "initNetworkChangeDetection"};
  EXPECT_EQ(rec.calls, afterStage);
  EXPECT_EQ(app->stageOrientation(), CustomViewNavigatorApplication::Orientation::Landscape);
  EXPECT_EQ(app->navigator(), nullptr);
  EXPECT_EQ(app->mainApplicationMenu(), nullptr);

  // The splash comes one frame later, as a full-size layer at depth 1000.
  EXPECT_EQ(app->splash(), nullptr);
  // One flush stands for one frame, and it is what brings up the splash.
  CallLater::flush();
  ASSERT_NE(app->splash(), nullptr);
  EXPECT_EQ(app->layers()->depthOf(app->splash()), 1000);
  EXPECT_EQ(app->splash()->geometry(), app->rect());
  EXPECT_FALSE(MobileUtils::applicationHasSetupComplete());

  rec.answer(false);
  // Skips the eight first-phase steps and the two stage steps, so the comparison starts at the
  // eleventh call.
  EXPECT_EQ(rec.calls.mid(kPhase1.size() + 2),
            (QStringList{"makeSplash", "makeMenu", "goToViewBasedOnSelectedItem"}));
  EXPECT_NE(app->navigator(), nullptr);
  EXPECT_NE(app->mainApplicationMenu(), nullptr);
  EXPECT_TRUE(MobileUtils::applicationHasSetupComplete());
  EXPECT_EQ(app->splash(), nullptr);
  // The removed splash may already be deleted or may still await deletion, so both a null pointer
  // and a hidden widget are accepted.
  EXPECT_TRUE(rec.splashMade.isNull() || !rec.splashMade->isVisible());
}

TEST_F(ApplicationStartupTest, OptionalDocumentsAreSkippedWhenAbsent) {
  // Each case names the document left out and the reader steps that must still run. Without the
  // ratings only initializeRatings drops out; with all four gone the log is setConfigData followed
  // by the last three steps.
  struct Case {
    const char* absent;
    QStringList readers;
  };
  const Case cases[] = {
      {"ratings", {"setLinkListData", "loadServiceConfig", "loadCastDeviceConfig"}},
      {"links", {"initializeRatings", "loadServiceConfig", "loadCastDeviceConfig"}},
      {"service", {"initializeRatings", "setLinkListData", "loadCastDeviceConfig"}},
      {"cast", {"initializeRatings", "setLinkListData", "loadServiceConfig"}},
      {"all", {}},
  };
  for (const Case& c : cases) {
    // The recorder is shared by the rounds, so the log of the previous round has to go before the
    // next start.
    rec.calls.clear();
    make(DeviceProfile::Tablet);
    const QString absent = QString::fromLatin1(c.absent);
    if (absent == "ratings" || absent == "all") app->ratingXml.reset();
    if (absent == "links" || absent == "all") app->externalLinksXML.reset();
    if (absent == "service" || absent == "all") app->serviceConfigXML.reset();
    if (absent == "cast" || absent == "all") app->castDeviceConfigXML.reset();
    app->start();
    const QStringList expected =
        QStringList{"setConfigData"} + c.readers +
        QStringList{"setInvokeArguments", "retrieveLoggedInUserDetails", "setupDatabaseConnection"};
    EXPECT_EQ(rec.calls, expected) << c.absent;
    // Destroys this round's application before make() builds another. Assigning over a live one
    // would construct the new application while the old one still existed.
    app.reset();
  }
}

TEST_F(ApplicationStartupTest, SignedInUserGetsTheDownloadManagerBeforeTheInterfaceIsBuilt) {
  make(DeviceProfile::Tablet);
  rec.signedIn = true;
  rec.saveFolder = TestEnvironment::home() + "/Downloads/demo-user";
  rec.activeDownloads = 3;
  // The window is never shown here, so a manager found after this call was made during the first
  // phase. The save folder must then exist on disk, and the manager reports the recorder's three
  // active downloads while its own collection is empty.
  app->start();
  ASSERT_NE(app->downloadManager(), nullptr);
  EXPECT_EQ(AIR_DownloadController::downloadManager(), app->downloadManager());
  EXPECT_EQ(app->downloadManager()->defaultSaveFolder(), rec.saveFolder);
  EXPECT_EQ(app->downloadManager()->numberOfActiveDownload(), 3);
  EXPECT_TRUE(QDir(rec.saveFolder).exists());
  EXPECT_TRUE(app->downloadManager()->dataCollection().isEmpty());
  EXPECT_FALSE(app->isVisible());
}

TEST_F(ApplicationStartupTest, NoDownloadManagerWithoutAUserOrWithoutASaveFolder) {
  make(DeviceProfile::Tablet);
  app->start();
  EXPECT_EQ(app->downloadManager(), nullptr);
  EXPECT_TRUE(rec.errors.isEmpty());

  // A signed-in user whose save folder is null: no manager, the error reported,
  // and the start-up goes on.
  rec.signedIn = true;
  // start() has already passed this step with nobody signed in, so it is called directly to try
  // the user without a folder.
  app->initializeDownloadManager();
  EXPECT_EQ(app->downloadManager(), nullptr);
  EXPECT_EQ(AIR_DownloadController::downloadManager(), nullptr);
  EXPECT_EQ(rec.errors, QStringList{"Download Manager Default Save Folder can not be null"});
  app->show();
  EXPECT_TRUE(rec.calls.contains("initNetworkChangeDetection"));
}

TEST_F(ApplicationStartupTest, FirstScreenFollowsConnectivityUserAndLocalMovies) {
  struct Case {
    bool online;
    bool signedIn;
    int movies;
    int index;
  };
  // The columns are online, signed in, local movies and expected index. Online always gives 0,
  // even with a user and 4 movies. Offline with a user, one movie gives 2 and none gives 3.
  // Offline without a user gives 0, and the 5 movies do not count.
  const Case cases[] = {{true, false, 0, 0},
                        {true, true, 4, 0},
                        {false, true, 1, 2},
                        {false, true, 0, 3},
                        {false, false, 5, 0}};
  for (const Case& c : cases) {
    // A fresh recorder clears the log, the answers and the counters at once. It has to be set up
    // before make(), which takes the steps from it, and the previous application is already gone
    // by then.
    rec = StartupRecorder();
    rec.signedIn = c.signedIn;
    rec.saveFolder = TestEnvironment::home() + "/dl";
    rec.movieCount = c.movies;
    make(DeviceProfile::Tablet);
    startAndShow();
    rec.answer(c.online);
    if (c.online) {
      // The logout and the genre request go out side by side; only the genres
      // let the set-up go on.
      EXPECT_TRUE(rec.calls.contains("clearDataServiceCookie"));
      EXPECT_TRUE(rec.calls.contains("getGenreList"));
      EXPECT_EQ(app->navigator(), nullptr);
      ASSERT_TRUE(rec.genreCallback);
      // The genre answer completes the set-up within the call, so the navigator is checked without
      // flushing a frame.
      rec.genreCallback();
    } else {
      EXPECT_FALSE(rec.calls.contains("clearDataServiceCookie"));
      EXPECT_FALSE(rec.calls.contains("getGenreList"));
    }
    EXPECT_NE(app->navigator(), nullptr);
    EXPECT_EQ(rec.firstIndex, c.index) << c.online << c.signedIn << c.movies;
    EXPECT_EQ(rec.calls.contains("checkForActivePromotion"), c.online);
    app.reset();
  }
}

TEST_F(ApplicationStartupTest, FirstAnswerHandlerRemovesItselfAndNothingRepeats) {
  make(DeviceProfile::Tablet);
  startAndShow();
  // Copied before the answer, because answering empties rec.statusListener. The copy allows the
  // old handler to be called again later.
  const auto listener = rec.statusListener;
  rec.answer(true);
  EXPECT_EQ(rec.statusListenerRemovals, 1);
  EXPECT_FALSE(rec.statusListener);
  rec.genreCallback();
  const QStringList afterSetUp = rec.calls;
  // Later answers, even one reaching the old handler, repeat nothing.
  listener();
  rec.online = false;
  listener();
  rec.genreCallback();
  EXPECT_EQ(rec.calls, afterSetUp);
  EXPECT_EQ(rec.menuFactoryCalls, 1);
}

TEST_F(ApplicationStartupTest, GenreRequestThatNeverAnswersDoesNotStopTheStartUp) {
  make(DeviceProfile::Tablet);
  startAndShow();
  rec.answer(true);
  // One millisecond short of the limit nothing has been built. The next advance reaches the limit
  // exactly, and the set-up goes on without the genres.
  scheduler.advance(CustomViewNavigatorApplication::GENRE_ANSWER_WAIT_MS - 1);
  EXPECT_EQ(app->navigator(), nullptr);
  scheduler.advance(1);
  EXPECT_NE(app->navigator(), nullptr);
  // A late answer changes nothing.
  rec.genreCallback();
  EXPECT_EQ(rec.menuFactoryCalls, 1);
}

TEST_F(ApplicationStartupTest, ApplicationGoneBeforeItsAnswersHearsNothingMore) {
  // Gone while it waits for the first connectivity answer: it stops listening.
  make(DeviceProfile::Tablet);
  startAndShow();
  ASSERT_TRUE(rec.statusListener);
  app.reset();
  EXPECT_EQ(rec.statusListenerRemovals, 1);
  EXPECT_FALSE(rec.statusListener);

  // Gone while the genre request is out: its late answer sets up nothing.
  make(DeviceProfile::Tablet);
  startAndShow();
  rec.answer(true);
  ASSERT_TRUE(rec.genreCallback);
  // The copy keeps the callback callable after the application is destroyed. Calling it then must
  // neither touch the dead object nor ask the menu factory for a menu.
  const auto lateGenres = rec.genreCallback;
  app.reset();
  lateGenres();
  EXPECT_EQ(rec.menuFactoryCalls, 0);
  EXPECT_FALSE(rec.calls.contains("goToViewBasedOnSelectedItem"));
}

TEST_F(ApplicationStartupTest, SplashNeverAppearsOverAFinishedApplication) {
  make(DeviceProfile::Tablet);
  startAndShow();
  // The set-up is finished while the splash is still waiting for its frame. The flush that follows
  // runs the waiting call, which has to notice this and make nothing; otherwise a splash would
  // cover the finished interface with no later step to remove it.
  rec.answer(false);  // before the frame that would show the splash
  CallLater::flushAll();
  EXPECT_FALSE(rec.calls.contains("makeSplash"));
  EXPECT_EQ(app->splash(), nullptr);
  for (QWidget* layer : app->layers()->layers()) EXPECT_NE(app->layers()->depthOf(layer), 1000);
}

TEST_F(ApplicationStartupTest, PendingDeepLinkRunsOnTheFrameAfterTheNavigatorStands) {
  make(DeviceProfile::Tablet);
  rec.pendingDeepLink = true;
  startAndShow();
  // This frame belongs to the splash. The deep link is queued only once the answer has built the
  // navigator, so it needs the second flush below.
  CallLater::flush();
  rec.answer(false);
  EXPECT_FALSE(rec.calls.contains("invokeDeepLink"));
  CallLater::flush();
  EXPECT_EQ(rec.calls.last(), "invokeDeepLink");
  EXPECT_LT(rec.calls.indexOf("goToViewBasedOnSelectedItem"), rec.calls.indexOf("invokeDeepLink"));
}

// One native answer and the device information expected from it. nativePart tells whether the
// native extension is available at all, and answer is what getAndroidOS returns when it is.
struct DeviceInfoCase {
  bool nativePart;
  QVariant answer;
  const char* info;
};

class DeviceInformation : public ApplicationStartupTest,
                          public ::testing::WithParamInterface<DeviceInfoCase> {};

TEST_P(DeviceInformation, CarriesTheNativeVersionOrUnknown) {
  RecordingNativeContext::Log log;
  bool available = GetParam().nativePart;
  log.answers["getAndroidOS"] = GetParam().answer;
  RecordingNativeContext::install(&log, &available);
  make(DeviceProfile::Tablet);
  startAndShow();
  EXPECT_EQ(rec.deviceInfo.toStdString(), GetParam().info);
  // The log and the flag are locals handed over by address, and they are gone before TearDown
  // runs. Destroying the application here keeps it from outliving them.
  app.reset();
}

// Only a non-empty answer is used as the version. An empty string, an invalid QVariant and an
// absent native part each give UNKNOWN; in the last case the prepared 13 is never used.
INSTANTIATE_TEST_SUITE_P(Answers, DeviceInformation,
                         ::testing::Values(DeviceInfoCase{true, QStringLiteral("13"), "DemoMaker - 13"},
                                           DeviceInfoCase{true, QStringLiteral(""), "DemoMaker - UNKNOWN"},
                                           DeviceInfoCase{true, QVariant(), "DemoMaker - UNKNOWN"},
                                           DeviceInfoCase{false, QStringLiteral("13"),
                                                          "DemoMaker - UNKNOWN"}));

TEST_F(ApplicationStartupTest, PhoneLayoutPutsTheNavigatorOverTheSideMenu) {
  make(DeviceProfile::Phone);
  // These are the values before the window is on the stage. They are checked first so that the
  // later comparison proves the style sheet replaced them.
  EXPECT_EQ(app->actionBarHeight(), 80);
  EXPECT_EQ(app->menuWidthForMobile(), 300);
  startAndShow();
  // The style sheet's values replace the initial sizes once on the stage.
  const StyleReader styles(app.get());
  ASSERT_TRUE(styles.has("menuWidthForMobile"));
  ASSERT_TRUE(styles.has("actionBarHeight"));
  EXPECT_EQ(app->menuWidthForMobile(), styles.number("menuWidthForMobile"));
  EXPECT_EQ(app->actionBarHeight(), styles.number("actionBarHeight"));
  EXPECT_NE(app->menuWidthForMobile(), 300);
  EXPECT_NE(app->actionBarHeight(), 80);
  EXPECT_EQ(app->stageOrientation(), CustomViewNavigatorApplication::Orientation::Portrait);
  EXPECT_TRUE(app->hasStyleName("mobileDeviceApplication"));

  rec.answer(false);
  auto* navigator = qobject_cast<MobileViewNavigator*>(app->navigator());
  ASSERT_NE(navigator, nullptr);
  QWidget* menu = app->mainApplicationMenu()->menuWidget();
  EXPECT_EQ(navigator->viewMenu(), app->mainApplicationMenu());
  EXPECT_EQ(navigator->objectName(), "navigator");
  EXPECT_EQ(menu->objectName(), "mainApplicationMenu");
  const int w = app->width();
  const int h = app->height();
  const int menuWidth = qRound(app->menuWidthForMobile());
  EXPECT_EQ(navigator->geometry(), QRect(0, 0, w, h));
  // The menu lies along the right edge for the full height, underneath the navigator that fills
  // the window. Moving the navigator left by the menu's width uncovers it.
  EXPECT_EQ(menu->geometry(), QRect(w - menuWidth, 0, menuWidth, h));
  // Children later in the list are painted on top, so the lower index means that the navigator
  // hides the closed menu.
  EXPECT_LT(stackIndex(menu), stackIndex(navigator));
  ASSERT_NE(navigator->actionBar(), nullptr);
  EXPECT_EQ(navigator->actionBar()->barHeight(), qRound(app->actionBarHeight()));
  // The cast is unchecked and holds only while the recorder's own factory supplies a
  // PlaceholderMenu.
  EXPECT_EQ(static_cast<PlaceholderMenu*>(app->mainApplicationMenu())->appViewNavigator(), navigator);
  EXPECT_EQ(app->mainApplicationMenu()->dataProvider(), app->mainMenuDataProvider_Mobile);

  const QImage shot = app->grab().toImage();
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/shell_startup_phone.png"));
  // A grab is measured in device pixels, so the logical size is scaled by the pixel ratio before
  // comparing.
  EXPECT_EQ(shot.size(), QSize(w, h) * shot.devicePixelRatio());
  // The action bar runs across the navigator's top, the screen area below it.
  const int bar = qRound(app->actionBarHeight());
  EXPECT_EQ(shot.pixel(w / 2, bar / 2), shot.pixel(w - 5, bar - 5));
  EXPECT_NE(shot.pixel(w / 2, bar / 2), shot.pixel(w / 2, bar + 20));
}

TEST_F(ApplicationStartupTest, NoLayoutPassWhileTheSideMenuSlides) {
  // A menu whose isMoving() the test controls, so the slide can be held in the middle without
  // running an animation.
  struct SlidingMenu : PlaceholderMenu {
    bool moving = false;
    bool isMoving() const override { return moving; }
  };
  SlidingMenu* sliding = nullptr;
  rec.menuFactory = [&](bool, bool) -> IApplicationMenu* {
    sliding = new SlidingMenu;
    return sliding;
  };
  make(DeviceProfile::Phone);
  startAndShow();
  rec.answer(false);
  ASSERT_NE(sliding, nullptr);
  QWidget* navigator = app->navigator();
  // The slide has moved the navigator to the left by the menu's width.
  sliding->moving = true;
  navigator->move(-sliding->width(), 0);
  const QRect navigatorDuring = navigator->geometry();
  const QRect menuDuring = sliding->geometry();
  // The resize makes a layout necessary and validateNow() runs the pass at once. Laying out during
  // the slide would put the navigator back at x 0 and fight the movement, so both rectangles must
  // stay as they were.
  app->resize(app->width(), app->height() - 40);
  app->validateNow();
  EXPECT_EQ(navigator->geometry(), navigatorDuring);
  EXPECT_EQ(sliding->geometry(), menuDuring);
  // After the slide the next pass lays out again; the open navigator keeps its place.
  sliding->moving = false;
  // Another 40 pixels come off to request a new pass. The heights skipped during the slide catch
  // up here, 80 below the first one, while the navigator's x stays at minus the menu's width
  // because the menu is now open.
  app->resize(app->width(), app->height() - 40);
  app->validateNow();
  EXPECT_EQ(navigator->height(), app->height());
  EXPECT_EQ(navigator->x(), -sliding->width());
  EXPECT_EQ(sliding->height(), app->height());
}

TEST_F(ApplicationStartupTest, TabletLayoutPutsTheMenuBarAcrossTheTop) {
  make(DeviceProfile::Tablet);
  EXPECT_EQ(app->menuHeightForTablet(), 80);
  startAndShow();
  const StyleReader styles(app.get());
  ASSERT_TRUE(styles.has("menuHeightForTablet"));
  EXPECT_EQ(app->menuHeightForTablet(), styles.number("menuHeightForTablet"));
  EXPECT_NE(app->menuHeightForTablet(), 80);
  EXPECT_FALSE(app->hasStyleName("mobileDeviceApplication"));
  rec.answer(false);
  ViewNavigator* navigator = app->navigator();
  ASSERT_NE(navigator, nullptr);
  // A tablet gets the plain ViewNavigator; the mobile kind belongs to the phone's side menu.
  EXPECT_EQ(qobject_cast<MobileViewNavigator*>(navigator), nullptr);
  QWidget* menu = app->mainApplicationMenu()->menuWidget();
  const int w = app->width();
  const int bar = qRound(app->menuHeightForTablet());
  EXPECT_EQ(menu->geometry(), QRect(0, 0, w, bar));
  // The navigator starts where the bar ends and loses the bar's height, so the two fill the window
  // without overlapping.
  EXPECT_EQ(navigator->geometry(), QRect(0, bar, w, app->height() - bar));
  EXPECT_LT(stackIndex(menu), stackIndex(navigator));
  EXPECT_FALSE(rec.lastMenuSmallScreen);
  EXPECT_FALSE(menu->property("styleName").toString().contains("smallScreen"));
  EXPECT_EQ(app->mainApplicationMenu()->dataProvider(), app->mainMenuDataProvider_Tablet);

  const QImage shot = app->grab().toImage();
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/shell_startup_tablet.png"));
  EXPECT_EQ(shot.size(), app->size() * shot.devicePixelRatio());
  // The menu bar's area above the navigator's action bar, the screen area below.
  const int actionBar = qRound(app->actionBarHeight());
  // Three points down the middle are compared: the centre of the menu bar, the centre of the
  // action bar and 20 pixels into the screen area. Each must differ from the next, which shows
  // that the three bands are painted at their places.
  EXPECT_NE(shot.pixel(w / 2, bar / 2), shot.pixel(w / 2, bar + actionBar / 2));
  EXPECT_NE(shot.pixel(w / 2, bar + actionBar / 2), shot.pixel(w / 2, bar + actionBar + 20));
}

TEST_F(ApplicationStartupTest, SmallTabletMenuBarCarriesTheSmallScreenStyle) {
  make(DeviceProfile::Tablet, QSize(870, 600));
  startAndShow();
  rec.answer(false);
  // At 870x600 the application asks the menu factory for the small version, which the default
  // tablet size does not. The flag has to arrive both at the factory and in the menu's style name.
  EXPECT_TRUE(rec.lastMenuSmallScreen);
  EXPECT_TRUE(
      app->mainApplicationMenu()->menuWidget()->property("styleName").toString().contains("smallScreen"));
}

TEST_F(ApplicationStartupTest, ActivationSwitchesBackgroundExecutionEvenBeforeTheNavigatorExists) {
  make(DeviceProfile::Tablet);
  app->start();
  // Before the window is shown there is no navigator to give the focus to, and the switch must
  // work without one. Becoming inactive enables background execution and becoming active disables
  // it.
  app->setApplicationActive(false);
  EXPECT_TRUE(MobileUtils::isBackgroundProcessEnabled());
  app->setApplicationActive(true);
  EXPECT_FALSE(MobileUtils::isBackgroundProcessEnabled());
  EXPECT_EQ(app->navigator(), nullptr);

  app->show();
  rec.answer(false);
  app->navigator()->pushView([] {
    auto* view = new View;
    // Without a focus policy the view could not be given the focus when the application becomes
    // active again.
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
  });
  View* screen = app->navigator()->activeView();
  ASSERT_NE(screen, nullptr);
  app->setApplicationActive(false);
  EXPECT_TRUE(MobileUtils::isBackgroundProcessEnabled());
  // Takes the focus away while the application is inactive. The assertion below confirms that it
  // really moved, so finding it on the screen afterwards can only be the work of the activation.
  QWidget* other = new QWidget(app.get());
  other->setFocusPolicy(Qt::StrongFocus);
  other->show();
  other->setFocus();
  ASSERT_EQ(app->focusWidget(), other);
  app->setApplicationActive(true);
  EXPECT_FALSE(MobileUtils::isBackgroundProcessEnabled());
  EXPECT_EQ(app->focusWidget(), static_cast<QWidget*>(screen))
      << screen->isVisible() << screen->isEnabled() << (screen->focusPolicy() == Qt::StrongFocus)
      << (app->focusWidget() ? app->focusWidget()->metaObject()->className() : "none");
}

TEST(EmbeddedStartup, EmbeddedDocumentsReachTheirReaders) {
  DeviceProfile::useTabletFixture();
  FakeScheduler scheduler;
  RyvMediaPlayer_Tablet app;
  ASSERT_TRUE(app.configXml.has_value());
  ASSERT_TRUE(app.ratingXml.has_value());
  ASSERT_TRUE(app.externalLinksXML.has_value());
  ASSERT_TRUE(app.serviceConfigXML.has_value());
  ASSERT_TRUE(app.castDeviceConfigXML.has_value());
  app.start();
  EXPECT_EQ(ConfigData::appName, QStringLiteral("Ryv Media Player (demo)"));
  EXPECT_TRUE(ConfigData::baseApiUrl.startsWith(QStringLiteral("http://127.0.0.1:8088")));
  EXPECT_FALSE(RatingUtils::ratings().isEmpty());
  EXPECT_FALSE(LinkListUtils::helpLink.isNull());
  EXPECT_EQ(CastDeviceUtils::deviceSearchWaitingTime(), 30000);
  // The demo set casts to the local shop's TV; its UPnP search stays on loopback.
  EXPECT_TRUE(CastDeviceUtils::canConnectToCastDevice());
  EXPECT_EQ(CastDeviceUtils::debugDeviceName(), QStringLiteral("Local shop TV"));
  // Clears the target set in code and the environment variable, so the address and port read next
  // can come from neither.
  SsdpClient::setSearchTarget(std::nullopt);
  qunsetenv("RYV_SSDP_TARGET");
  EXPECT_EQ(SsdpClient::searchTarget().address, QHostAddress::LocalHost);
  EXPECT_EQ(SsdpClient::searchTarget().port, 8089);

  // The settings load once per run.
  RyvMediaPlayer_Tablet second;
  try {
    second.start();
    FAIL() << "the settings loaded twice";
  } catch (const ConfigError& error) {
    EXPECT_EQ(
        error.message(),
        QStringLiteral("Can not set Config Data from XML file again once Config has been loaded before"));
  }
}

TEST(EmbeddedStartup, MalformedSettingsStopTheDesktopStart) {
  DeviceProfile::useTabletFixture();
  RyvMediaPlayer_Tablet app;
  // The appName element is still open when appInfo closes, so the document is not well formed. The
  // error has to name the element, and appName must stay null rather than keep the x already read.
  app.configXml = QByteArray("<config><appInfo><appName>x</appInfo></config>");
  testing::internal::CaptureStderr();
  const int code = ApplicationLauncher::launch(app);
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(printed.find("appName"), std::string::npos) << printed;
  EXPECT_TRUE(ConfigData::appName.isNull());
  EXPECT_FALSE(app.isVisible());
}

TEST(EmbeddedStartup, MainClassSuppliesBothMenus) {
  DeviceProfile::usePhoneFixture();
  RyvMediaPlayer_Tablet app;
  // The tablet bar's sections carry the heads 1, 5, 10 and 15 over their entries.
  QList<int> heads;
  // A record with subMenuItems is a section, and its own index is the head. The list is compared
  // in order, so moving a section in the menu fails here as well.
  for (const QVariant& record : app.mainMenuDataProvider_Tablet) {
    const QVariantMap entry = record.toMap();
    if (entry.contains("subMenuItems")) heads << entry.value("index").toInt();
  }
  EXPECT_EQ(heads, (QList<int>{1, 5, 10, 15}));
  // The phone shows only sections; every entry reachable there carries an index.
  QList<int> phoneIndexes;
  for (const QVariant& record : app.mainMenuDataProvider_Mobile) {
    const QVariantMap section = record.toMap();
    ASSERT_TRUE(section.contains("subMenuItems"));
    for (const QVariant& item : section.value("subMenuItems").toList())
      phoneIndexes << item.toMap().value("index").toInt();
  }
  // The four tablet heads are not looked for, since a phone section only opens its entries. The
  // check runs one way: further indexes on the phone do not fail it.
  for (int index : {0, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 16, 17, 18})
    EXPECT_TRUE(phoneIndexes.contains(index)) << index;
}

TEST(EmbeddedStartup, SplashCoversTheApplicationUntilTheSetUp) {
  DeviceProfile::usePhoneFixture();
  FakeScheduler scheduler;
  StartupRecorder rec;
  auto steps = rec.steps();
  const auto own = CustomViewNavigatorApplication::defaultSteps();
  // Only the splash and popup steps are the application's own, so a real SplashLoadingView passes
  // through the real layers while the other steps stay recorded.
  steps.makeSplash = own.makeSplash;
  steps.addPopup = own.addPopup;
  steps.removePopup = own.removePopup;
  CustomViewNavigatorApplication app(steps);
  app.configXml = QByteArray("<config/>");
  app.resize(DeviceProfile::defaultWindowSize(DeviceProfile::Phone));
  app.start();
  app.show();
  CallLater::flush();
  // A QPointer turns null when its widget is destroyed, which lets the test tell removal from
  // deletion.
  QPointer<QWidget> splash = app.splash();
  ASSERT_FALSE(splash.isNull());
  EXPECT_NE(qobject_cast<SplashLoadingView*>(splash.data()), nullptr);
  EXPECT_EQ(app.layers()->depthOf(splash), 1000);
  EXPECT_FALSE(app.layers()->isModal(splash));
  CallLater::flushAll();
  EXPECT_EQ(splash->geometry(), app.rect());
  const QImage shot = app.grab().toImage();
  ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/shell_startup_splash_phone.png"));

  rec.answer(false);
  EXPECT_EQ(app.splash(), nullptr);
  EXPECT_FALSE(app.layers()->contains(splash));
  // The answer takes the splash out of the layers at once but leaves its deletion to the event
  // loop. No loop runs here, so the deferred delete is delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(splash.isNull());
}

// Leaving the application closes every open window, then ends the event loop with 0.
TEST(ApplicationExit, TheExitStepClosesTheWindowsThenExitsWithZero) {
  QWidget first;
  QWidget second;
  first.show();
  second.show();
  QEventLoop loop;
  bool windowsClosedWhenTheLoopEnded = false;
  // Queued on the loop object, so the step runs only once exec() is processing events. Called
  // directly, it would ask for the exit before there was a loop to end, and exec() would not
  // return.
  QMetaObject::invokeMethod(
      &loop, [] { CustomViewNavigatorApplication::defaultSteps().exitApplication(); }, Qt::QueuedConnection);
  const int code = loop.exec();
  // Read right after the loop returns, before the widgets go out of scope, so hidden windows here
  // were closed by the exit step.
  windowsClosedWhenTheLoopEnded = !first.isVisible() && !second.isVisible();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(windowsClosedWhenTheLoopEnded);
}
