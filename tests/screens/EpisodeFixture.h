/*
 * Sets up what the episode screens need and gives tests short moves on them. A test calls start()
 * first, then fills the device with deviceShow() and deviceEpisode() or the shop with publish(),
 * opens a screen with openShow() or openEpisodes(), and finds rows and buttons by their visible
 * text. The helpers share file naming built from the vendor id, which ties together the catalogue
 * link, the file in the viewer's folder and the database row. Rows are looked up afresh after a
 * change, because a list may replace them.
 */
#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "support/AlertAnswers.h"
#include "downloads/AIR_DownloadController.h"
#include "downloads/DatabaseUtils.h"
#include "framework/Button.h"
#include "framework/DataGroup.h"
#include "kit/CustomAlert.h"
#include "kit/CustomAlert_View.h"
#include "kit/DynamicContentList.h"
#include "screens/Core_Access_MyEpisodeView.h"
#include "screens/Core_DetailView_WebsiteTVShow.h"
#include "screens/Core_EpisodeItemRenderer.h"
#include "services/AppStorageUtils.h"
#include "services/DataService.h"
#include "services/ServiceError.h"
#include "shell/AIRAppUtils.h"
#include "shell/MobileDataService.h"
#include "shell/MobileUtils.h"
#include "shell/PlaceholderScreen.h"
#include "shell/ScreenRegistry.h"
#include "shell/ViewController.h"
#include "shell/ViewsUtils.h"
#include "support/ApplicationShopFixture.h"
#include "support/DRMShopFixture.h"
#include "support/TestEnvironment.h"
#include "support/ViewerMoves.h"

// The application against the local shop with its licence server, the local
// database in the test's HOME and, once signed in, the download manager on
// the viewer's folder; the shop serves packaged episodes under their links
// ("/media/<vendor>/sd480/<vendor>_sd480.mp4").
class EpisodeFixture : public DRMShopFixtureOn<ApplicationShopFixture> {
 protected:
  void SetUp() override {
    DRMShopFixtureOn<ApplicationShopFixture>::SetUp();
    // publish() writes its packages below the same work folder, which is how the shop comes to
    // serve them.
    shop.setMediaDir(work.path());
  }
  void TearDown() override {
    // Downloads are ended while the application and the shop still stand. The controller is
    // reached through static calls and is not bound to this fixture's lifetime, so its own reset
    // comes after the base has been torn down.
    AIR_DownloadController::destroyAllDownloadInDownloadManager();
    DRMShopFixtureOn<ApplicationShopFixture>::TearDown();
    AIR_DownloadController::initialize(nullptr);
  }
  void start(bool asPhone = false, bool signedIn = true) {
    phone = asPhone;
    // Play and checkout are followed up to their screens.
    for (const char* screen : {"Core_PlayerView", "Core_WebView_PaymentView"})
      ScreenRegistry::registerScreen(screen, [screen] { return new PlaceholderScreen(screen); });
    startApplication();
    answerConnectivity();
    forgetTheHomeScreensRequests();
    // Without signing in there is no download manager either, so download() needs the default
    // here.
    if (signedIn) {
      signInModel();
      MobileUtils::initializeDownloadManager();
      ASSERT_NE(AIR_DownloadController::downloadManager(), nullptr);
    }
  }
  // The product details of a title as the record the catalogue pushes.
  DigitalItemPtr fetch(int productId) {
    return ViewerMoves::fetchTitle(productId, [this] { settle(); }, AIRAppUtils::TYPE_TV_SHOWS);
  }
  // Opens a screen and waits for its episode request's answer.
  template <typename Screen>
  Screen* open(const QString& viewId, const ViewDataPtr& data, bool waitForEpisodes = true) {
    // Counted before the push, because the screen may send its request while it is being opened.
    const int before = repliesFrom(DataService::API_TV_EPISODE_LIST);
    ViewController::pushViewWithData(viewId, data);
    settle();
    // Pass false when the episode request is not expected or not answered, for example when the
    // library lookup before it fails; otherwise this wait times out and fails the test.
    if (waitForEpisodes) { EXPECT_TRUE(waitForReplies(DataService::API_TV_EPISODE_LIST, before + 1)); }
    settle();
    // Null when another kind of screen is active, so callers have to check it.
    return dynamic_cast<Screen*>(active());
  }
  Core_DetailView_WebsiteTVShow* openShow(const DigitalItemPtr& show, bool waitForEpisodes = true) {
    return open<Core_DetailView_WebsiteTVShow>(ViewsUtils::VIEW_TV_SHOW_DETAILS,
                                               ViewData::create({{"info", QVariant::fromValue(show)}}), waitForEpisodes);
  }
  Core_Access_MyEpisodeView* openEpisodes(const DigitalItemPtr& show, const DigitalItemPtr& library = {},
                                          bool waitForEpisodes = true) {
    ViewDataPtr data = ViewData::create({{"info", QVariant::fromValue(show)}});
    // The key is left out altogether when there is no library show. A show known from the device
    // alone is then looked up among the viewer's TV shows first.
    if (library) data->setValue("originalLibraryTVShow", QVariant::fromValue(library));
    return open<Core_Access_MyEpisodeView>(ViewsUtils::VIEW_ACCESS_EPISODE_VIEW, data, waitForEpisodes);
  }

  static QStringList titlesOf(const Core_DetailView_TVShow* screen) {
    QStringList out;
    for (const QVariant& v : screen->dataProvider()) out << v.value<DigitalItemPtr>()->title();
    return out;
  }
  static QStringList buttonsOf(const Core_EpisodeItemRenderer* row) {
    QStringList out;
    for (Button* b : row->buttons()) out << b->label();
    return out;
  }
  // The row that shows the episode with this title.
  static Core_EpisodeItemRenderer* rowTitled(const Core_DetailView_TVShow* screen, const QString& title) {
    const QVariantList items = screen->dataProvider();
    // The position in the data is also the row's index. With equal titles the first one wins, and
    // without a match the result is null.
    for (int i = 0; i < items.size(); ++i)
      if (items[i].value<DigitalItemPtr>()->title() == title) return screen->rowAt(i);
    return nullptr;
  }
  static Button* buttonLabelled(const Core_EpisodeItemRenderer* row, const QString& label) {
    // A null row counts as one without buttons, so the result of rowTitled() can be passed in
    // unchecked.
    for (Button* b : row ? row->buttons() : QList<Button*>())
      if (b->label() == label) return b;
    return nullptr;
  }
  // Taps the showing alert's button with this label.
  static void choose(const QString& label) { AlertAnswers::choose(label); }
  static QString alertMessage() { return AlertAnswers::message(); }

  // Packages the episode's download under its catalogue link.
  void publish(const QString& vendor, int size = 300000) {
    const QString clear = work.filePath(vendor + ".clear");
    QFile f(clear);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray bytes(size, '\0');
    // Gives the same bytes on each run: at i = 100 it is 1300 + 1 = 1301, and the low byte is 21.
    // Without the i / 89 term the pattern would repeat every 256 bytes.
    for (int i = 0; i < size; ++i) bytes[i] = char((i * 13 + i / 89) & 0xff);
    f.write(bytes);
    // Closing flushes the file, which has to be complete before it is packaged.
    f.close();
    // For PARA-5001 the package goes to PARA-5001/sd480/PARA-5001_sd480.mp4, the path that the
    // catalogue link has after /media/.
    packageContent(vendor, clear, 24 * 3600, QString(), vendor + "/sd480/" + vendor + "_sd480.mp4");
  }
  QString userFolder() const { return AppStorageUtils::getUserDefaultSaveFolderLocationFile(); }
  bool inUserFolder(const QString& name) const { return QFile::exists(QDir(userFolder()).filePath(name)); }
  // Presses the row's Download and waits until the row shows the download.
  Core_EpisodeItemRenderer* download(Core_DetailView_TVShow* screen, const QString& title) {
    Button* button = buttonLabelled(rowTitled(screen, title), Core_EpisodeItemRenderer::DOWNLOAD_LABEL);
    EXPECT_NE(button, nullptr) << title.toStdString();
    if (!button) return nullptr;
    button->click();
    // A positive id means the row now stands for a record in the device's database; a title that
    // is only in the catalogue has id 0. The row is looked up in each round and again for the
    // return value, since a pointer from before the click may be stale. This does not wait for the
    // download to finish; waitForComplete() does.
    EXPECT_TRUE(waitUntil(
        [&] {
          settle();
          Core_EpisodeItemRenderer* row = rowTitled(screen, title);
          return row && row->contentData()->id() > 0;
        },
        20000));
    return rowTitled(screen, title);
  }
  bool waitForComplete(Core_DetailView_TVShow* screen, const QString& title) {
    // A timeout comes back as false without failing the test, so the caller must check the result.
    return waitUntil(
        [&] {
          settle();
          Core_EpisodeItemRenderer* row = rowTitled(screen, title);
          return row && row->renderState() == QLatin1String("completeDownloadContentState");
        },
        30000);
  }
  // A show's row on the device, with its poster file in the viewer's folder.
  DigitalItemPtr deviceShow(const QString& vendor, const QString& title) {
    // The returned record is the one read back from the insert, with its database id, and not the
    // object built here. Nothing is returned but a null pointer if the insert gave no row.
    DigitalItemPtr show = DigitalItemVO::create();
    show->setVendorId(vendor);
    show->setTitle(title);
    // Must be the name the poster is saved under below, or the packshot link would lead nowhere.
    show->setPosterFileName(vendor + ".png");
    QImage poster(200, 300, QImage::Format_RGB32);
    poster.fill(QColor(0x3C6E8F));
    EXPECT_TRUE(poster.save(QDir(userFolder()).filePath(vendor + ".png")));
    const QList<DigitalItemPtr> rows = DatabaseUtils::insertTVShows(show);
    EXPECT_EQ(rows.size(), 1);
    // As My TV Shows hands it over: its packshot is the poster file.
    return AIRAppUtils::setLocalImageLinkForArray(rows).value(0);
  }
  // An episode's row on the device (its link the shop's), complete or not.
  DigitalItemPtr deviceEpisode(const DigitalItemPtr& show, const QString& vendor, const QString& title,
                               bool complete = true) {
    DigitalItemPtr episode = DigitalItemVO::create();
    episode->setVendorId(vendor);
    episode->setTitle(title);
    // Ties the episode to its show by database id, so the show has to come from deviceShow()
    // first.
    episode->setTvShowId(show->id());
    episode->setFileName(vendor + "_sd480.mp4");
    episode->setDownloadLink(shop.baseUrl() + "/media/" + vendor + "/sd480/" + vendor + "_sd480.mp4");
    // The file carries the name stored in the row and ending the link, e.g. PARA-5002_sd480.mp4.
    // Its content is just the word "video", enough for listing and deleting but not for playing.
    QFile video(QDir(userFolder()).filePath(vendor + "_sd480.mp4"));
    EXPECT_TRUE(video.open(QIODevice::WriteOnly));
    video.write("video");
    const QList<DigitalItemPtr> rows = DatabaseUtils::insertEpisode(episode);
    EXPECT_EQ(rows.size(), 1);
    DigitalItemPtr row = rows.value(0);
    // Completion is a second step on the inserted row: the flag is set and then written to the
    // database. It is skipped when the insert returned nothing.
    if (row && complete) {
      row->setIsComplete(true);
      DatabaseUtils::updateVideoDownloadComplete(row);
    }
    return row;
  }
  int requestsTo(const QString& endpoint) const { return int(shop.requestsTo(LocalShop::apiPath(endpoint.toUtf8())).size()); }

  // Unlike a bare state name, the name given here must include the file extension, from which
  // QImage picks the format.
  void shoot(const QString& name) {
    settle();
    const QImage shot = app->grab().toImage();
    ASSERT_TRUE(shot.save(TestEnvironment::screenshotDir() + "/" + name));
  }
};
