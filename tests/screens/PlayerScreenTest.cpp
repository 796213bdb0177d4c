#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include "DRMPackager.h"
#include "downloads/DatabaseUtils.h"
#include "framework/Button.h"
#include "framework/ActionBar.h"
#include "framework/BackKeyAdapter.h"
#include "framework/LayerHost.h"
#include "kit/CustomAlert_View.h"
#include "kit/ProcessIndicator.h"
#include "kit/ProcessIndicatorView.h"
#include "platform/DRMLicenseStatus.h"
#include "platform/MediaContainer.h"
#include "platform/ScreenIdleMode.h"
#include "player/FadingButton.h"
#include "player/OptimisedDRMMobilePlayer.h"
#include "screens/Core_PlayerView.h"
#include "services/AppStorageUtils.h"
#include "shell/IApplicationMenu.h"
#include "shell/ViewsUtils.h"
#include "support/ApplicationShopFixture.h"
#include "support/DRMShopFixture.h"
#include "support/MediaClip.h"
#include "support/TestEnvironment.h"

namespace {
using Orientation = CustomViewNavigatorApplication::Orientation;
const QColor kVideo(0xd0, 0x30, 0xa0);

bool near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
         std::abs(a.blue() - b.blue()) <= 24;
}

// The application on the local shop, signed in, with a clip of one colour
// that the tests package as downloaded titles and streams (the shop serves
// the work folder under "/media/").
class PlayerScreen : public DRMShopFixtureOn<ApplicationShopFixture> {
 protected:
  void SetUp() override {
    DRMShopFixtureOn<ApplicationShopFixture>::SetUp();
    shop.setMediaDir(work.path());
    QString error;
    clip = MediaClip{kVideo, 320, 200, 25, 8.0, false}.make(work.path(), "clip.webm", &error);
    ASSERT_FALSE(clip.isEmpty()) << error.toStdString();
  }
  void begin(bool asPhone) {
    phone = asPhone;
    startApplication();
    answerConnectivity();
    ASSERT_NE(active(), nullptr);
    signInModel();
  }

  Core_PlayerView* screen() const { return qobject_cast<Core_PlayerView*>(active()); }
  OptimisedDRMMobilePlayer* player() const { return screen() ? screen()->player() : nullptr; }
  QWidget* menuWidget() const { return app->mainApplicationMenu()->menuWidget(); }
  int surfaces() const {
    int n = 0;
    for (QWidget* w : app->layers()->layers()) n += qobject_cast<MediaContainer*>(w) != nullptr;
    return n;
  }
  // Frames keep coming.
  bool plays(int guardMs = 10000) {
    return waitUntil(
        [&] {
          settle();
          OptimisedDRMMobilePlayer* p = player();
          MediaElement* e = p && p->mediaPlayer() ? p->mediaPlayer()->media() : nullptr;
          return e && e->frameNumber() > 5 && p->mediaPlayer()->state() == MediaPlayerState::Playing;
        },
        guardMs);
  }
  // The colour of the screen inside the video's picture, away from the busy overlay's loader.
  QColor videoColour(const QString& screenshot) {
    settle();
    MediaContainer* surface = player()->mediaContainer();
    const QRect picture = surface->pictureRect(player()->mediaPlayer()->media());
    const QPoint probe(picture.left() + picture.width() / 4, picture.center().y());
    const QImage shot = app->grab().toImage();
    shot.save(TestEnvironment::screenshotDir() + "/" + screenshot);
    return shot.pixelColor(probe);
  }
  static bool pressBack() {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    return BackKeyAdapter::instance().dispatchKeyPress(&event);
  }
  static void answerAlert(const QString& label) {
    ASSERT_TRUE(CustomAlert::isShowing());
    for (Button* b : CustomAlert::view()->buttonControls())
      if (b->label() == label) return b->click();
    FAIL() << "no button " << label.toStdString();
  }
  void storeOfflineLicence(const DRMPackager::Package& p) {
    DRMManager& drm = DRMManager::instance();
    const QString viewer = drmUser(kUser, AppStorageUtils::uniqueDeviceId());
    drm.setViewer(viewer);
    bool done = false;
    auto a = QObject::connect(&drm, &DRMManager::authenticationComplete, [&] { done = true; });
    drm.authenticate(shop.licenseServerUrl(), ConfigData::domainName, viewer, kPassword);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    QObject::disconnect(a);
    bool stored = false;
    auto b = QObject::connect(&drm, &DRMManager::licenseStatus,
                              [&](const DRMLicenseStatus& s) { stored = s.usableOffline; });
    drm.loadLicense(drm.createContentData(p.metadata), DRMManager::LoadSetting::ForceRefresh);
    ASSERT_TRUE(waitUntil([&] { return stored; }));
    QObject::disconnect(b);
  }
  // A protected stream of two renditions; returns the manifest's address.
  QString protectedStream(const QString& name) {
    const auto lo = packageContent(name + "-LO", clip, 24 * 3600, QString(), "stream/" + name + "-lo.webm");
    const auto hi = packageContent(name + "-HI", clip, 24 * 3600, QString(), "stream/" + name + "-hi.webm");
    QFile f(work.filePath("stream/" + name + ".f4m"));
    f.open(QIODevice::WriteOnly);
    f.write(DRMPackager::manifest({{name + "-lo.webm", "sd480", 400, lo.metadata},
                                   {name + "-hi.webm", "hd720", 900, hi.metadata}}));
    return shop.baseUrl() + "/media/stream/" + name + ".f4m";
  }
  void pushPlayer(const DigitalItemPtr& item, double startTime = 0) {
    ViewController::pushViewWithData(ViewsUtils::VIEW_PLAYER,
                                     ViewData::create({{ViewController::KEY_VIDEO_DATA, QVariant::fromValue(item)},
                                                       {ViewController::KEY_START_TIME, startTime}}));
    ASSERT_TRUE(waitUntil([&] {
      settle();
      return player() != nullptr;
    }));
  }
  // Everything the player screen took is given back, whichever way it was left.
  void expectRestored(const QRect& navigatorBefore) {
    EXPECT_EQ(surfaces(), 0);
    EXPECT_TRUE(menuWidget()->isVisible());
    EXPECT_TRUE(menuWidget()->isEnabled());
    EXPECT_EQ(navigator()->geometry(), navigatorBefore);
    EXPECT_FALSE(ScreenIdleMode::isKeptAwake());
    EXPECT_TRUE(ProcessIndicator::modalMode());
    EXPECT_EQ(navigator()->getStyle("contentBackgroundAlpha").toDouble(), 1.0);
    if (phone) { EXPECT_EQ(app->stageOrientation(), Orientation::Portrait); }
  }

  QString clip;
};

class PlayerScreenForms : public PlayerScreen, public ::testing::WithParamInterface<bool> {};

// A downloaded protected title, its licence in the device's store, plays with
// the licence server down; the controls fade and come back; back asks, No
// plays on, Yes leaves and gives everything back.
TEST_P(PlayerScreenForms, ADownloadedTitlePlaysOfflineLicensedAndBackAsksBeforeLeaving) {
  begin(GetParam());
  const QString form = phone ? "phone" : "tablet";
  QDir().mkpath(work.filePath("downloads"));
  const auto package = packageContent("OWNED-1", clip, 24 * 3600, QString(), "downloads/owned.webm");
  storeOfflineLicence(package);
  DRMManager::instance().setViewer(QString());  // as after a new start: only the store holds it
  shop.script("/drm/authenticate", ShopReply::drop());
  shop.script("/drm/license", ShopReply::drop());
  // The home screen's own lists and pictures are no part of playing offline.
  forgetTheHomeScreensRequests();

  auto title = DigitalItemVO::create();
  title->setVendorId("OWNED-1");
  title->setTitle("Owned title");
  title->setVideoType(0);
  title->setFileName("owned.webm");
  title->setFileLocation(QUrl::fromLocalFile(work.filePath("downloads")).toString());
  title->setDownloadLink(shop.baseUrl() + "/media/downloads/owned.webm");
  ASSERT_TRUE(DatabaseUtils::isOpen());
  const QList<DigitalItemPtr> rows = DatabaseUtils::insertNewMovie(title);
  ASSERT_EQ(rows.size(), 1);

  const QString before = activeViewId();
  const QRect navigatorBefore = navigator()->geometry();
  ViewController::startPlayingOnAndroidDeviceWithData(rows.first(), 0);
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return player() != nullptr;
  }));
  // The whole display goes to the player.
  EXPECT_FALSE(active()->actionBarVisible());
  EXPECT_FALSE(menuWidget()->isVisible());
  EXPECT_TRUE(ScreenIdleMode::isKeptAwake());
  EXPECT_EQ(navigator()->getStyle("contentBackgroundAlpha").toDouble(), 0.0);
  if (phone) {
    EXPECT_EQ(app->stageOrientation(), Orientation::Landscape);
    EXPECT_EQ(navigator()->geometry(), app->rect());
  } else {
    EXPECT_EQ(navigator()->geometry(), QRect(0, 0, app->width(), navigatorBefore.height() + menuWidget()->height()));
    EXPECT_EQ(screen()->defaultViewNavigatorHeight(), navigatorBefore.height());
    // A resize keeps the stretch: the menu out of the layout has no room.
    app->resize(app->width() + 10, app->height());
    settle();
    EXPECT_EQ(navigator()->geometry(), app->rect());
    app->resize(app->width() - 10, app->height());
    settle();
  }
  EXPECT_EQ(player()->geometry(), QRect(QPoint(0, 0), app->size()));
  EXPECT_EQ(player()->getCurrentPlayingMediaMetadata(), rows.first());
  EXPECT_TRUE(player()->loadedUrl().startsWith("file://"));

  ASSERT_TRUE(plays()) << indicatorLog.join("\n").toStdString();
  EXPECT_TRUE(player()->isReadyToPlay());
  EXPECT_FALSE(ProcessIndicator::modalMode());
  EXPECT_TRUE(near(videoColour("player_downloaded_" + form + ".png"), kVideo));
  // Letterboxed: the picture fills the width of the screen.
  EXPECT_EQ(player()->mediaContainer()->pictureRect(player()->mediaPlayer()->media()).width(), app->width());
  EXPECT_EQ(player()->videoControlBar()->geometry().bottom(), app->height() - 1);
  EXPECT_EQ(player()->videoControlBar()->width(), app->width());
  EXPECT_TRUE(shop.requests().isEmpty());
  EXPECT_FALSE(errorShown(""));

  // The controls fade 3 s after readiness and come back on a pointer move.
  FadingButton* goBack = player()->goBackButton();
  ASSERT_NE(goBack, nullptr);
  clock.advance(FadingComponent::FADE_OUT_DELAY + FadingComponent::FADE_DURATION + 10);
  settle();
  EXPECT_FALSE(goBack->isShown());
  EXPECT_FALSE(player()->videoControlBar()->isShown());
  QMouseEvent move(QEvent::MouseMove, QPointF(200, 200), QPointF(200, 200), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(navigator(), &move);
  settle();
  EXPECT_TRUE(goBack->isShown());
  EXPECT_TRUE(player()->videoControlBar()->isShown());

  // Back asks; the back key again closes the question; No plays on.
  EXPECT_TRUE(pressBack());
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(CustomAlert::view()->message(), "Do you want to go go back to previous screen?");
  EXPECT_EQ(CustomAlert::view()->title(), "Confirmation");
  settle();
  app->grab().save(TestEnvironment::screenshotDir() + "/player_back_question_" + form + ".png");
  pressBack();
  EXPECT_FALSE(CustomAlert::isShowing());
  EXPECT_NE(player(), nullptr);
  pressBack();
  answerAlert("No");
  const quint64 frames = player()->mediaPlayer()->media()->frameNumber();
  EXPECT_TRUE(waitUntil([&] { return player()->mediaPlayer()->media()->frameNumber() > frames + 3; }));

  // Yes: disposed, surface gone, and one frame later the previous screen with its menu.
  QPointer<OptimisedDRMMobilePlayer> gone = player();
  pressBack();
  answerAlert("Yes");
  EXPECT_TRUE(waitUntil([&] {
    settle();
    return activeViewId() == before;
  }));
  EXPECT_TRUE(gone.isNull() || gone->isDisposed());
  expectRestored(navigatorBefore);
}

INSTANTIATE_TEST_SUITE_P(Forms, PlayerScreenForms, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Phone" : "Tablet"; });

// A protected dynamic stream plays; after a pause longer than the idle limit,
// play asks the backend for a new link, loads it and returns to the position.
TEST_F(PlayerScreen, ADynamicStreamPlaysAndIsRequestedAgainAfterALongIdle) {
  ASSERT_TRUE(ConfigData::drl_streamDetection);
  begin(false);
  const QString first = protectedStream("DYN-1");
  const QString again = protectedStream("DYN-2");
  auto title = DigitalItemVO::create();
  title->setVendorId("DYN-1");
  title->setVideoType(0);
  title->setPlayerLink(first);
  pushPlayer(title, 0);
  ASSERT_TRUE(plays()) << indicatorLog.join("\n").toStdString();
  EXPECT_TRUE(player()->mediaPlayer()->isDynamicStream());
  EXPECT_TRUE(near(videoColour("player_stream_tablet.png"), kVideo));

  shop.script("/orvoMageApi/index/getLink/", ShopReply::data(QJsonObject{{"sd480", QJsonObject{{"HDS", again}}}}));
  VideoPlayerControlBar_Core* bar = player()->videoControlBar();
  QTest::qWait(1200);  // a position to come back to
  bar->pause();
  ASSERT_TRUE(waitUntil([&] { return player()->mediaPlayer()->state() == MediaPlayerState::Paused; }));
  const double position = player()->getCurrentPlayingTime();
  EXPECT_GT(position, 0.5);
  clock.advance(int(ConfigData::drl_streamReRequestDelay) + 1000);
  bar->play();
  EXPECT_TRUE(waitUntil([&] {
    settle();
    return player()->loadedUrl() == again;
  })) << indicatorLog.join("\n").toStdString();
  EXPECT_EQ(title->playerLink(), again);
  EXPECT_TRUE(progressShown("Loading..."));
  ASSERT_TRUE(plays());
  EXPECT_FALSE(player()->isStartTimeSeekPending());
  EXPECT_TRUE(waitUntil([&] { return player()->getCurrentPlayingTime() >= position - 0.5; }));
}

// Back while the title still loads asks all the same (the question stands
// above the modal busy overlay); a screen pushed over the player disposes it
// and gives everything back; without a title nothing loads.
TEST_F(PlayerScreen, BackWhileLoadingAsksAndAScreenPushedOverThePlayerReleasesIt) {
  begin(false);
  shop.script("/drm/authenticate", ShopReply::stall());
  const QRect navigatorBefore = navigator()->geometry();
  auto title = DigitalItemVO::create();
  title->setVendorId("SLOW-1");
  title->setPlayerLink(protectedStream("SLOW-1"));
  pushPlayer(title);
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return ProcessIndicator::isShowing() && shop.requestsTo("/drm/authenticate").size() == 1;
  }));
  EXPECT_FALSE(player()->isReadyToPlay());
  EXPECT_TRUE(ProcessIndicator::modalMode());
  EXPECT_TRUE(pressBack());
  ASSERT_TRUE(CustomAlert::isShowing());
  EXPECT_EQ(app->layers()->topModalLayer(), CustomAlert::view());
  pressBack();
  EXPECT_FALSE(CustomAlert::isShowing());

  QPointer<OptimisedDRMMobilePlayer> gone = player();
  ViewController::pushViewWithData(ViewsUtils::VIEW_REGISTER_DEVICE);
  settle();
  EXPECT_NE(activeViewId(), ViewsUtils::VIEW_PLAYER);
  EXPECT_TRUE(gone.isNull() || gone->isDisposed());
  EXPECT_FALSE(ProcessIndicator::isShowing() && ProcessIndicator::view()->isBackgroundShown());
  expectRestored(navigatorBefore);

  // Pushed bare: a player that loads nothing, and Yes still leaves.
  ViewController::pushViewWithData(ViewsUtils::VIEW_PLAYER);
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return player() != nullptr;
  }));
  settle();
  EXPECT_TRUE(player()->loadedUrl().isEmpty());
  EXPECT_EQ(player()->mediaPlayer()->media(), nullptr);
  pressBack();
  answerAlert("Yes");
  EXPECT_TRUE(waitUntil([&] {
    settle();
    return activeViewId() == ViewsUtils::VIEW_REGISTER_DEVICE;
  }));
  expectRestored(navigatorBefore);
}
}  // namespace
