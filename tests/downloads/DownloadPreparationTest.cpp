#include <QSignalSpy>

#include <gtest/gtest.h>

#include "downloads/DownloadCountNotifier.h"
#include "platform/DRMAnswerTable.h"
#include "platform/DRMLicenseStore.h"
#include "platform/ProtectedMediaSource.h"
#include "platform/DecryptingDevice.h"
#include "services/AIRErrorUtils.h"
#include "services/AIRMessageUtils.h"
#include "services/DRMErrorMessageUtils.h"
#include "downloads/LocalDRMLoader.h"
#include "downloads/PreparationFixture.h"

namespace {

using Preparation = PreparationFixture;

// Reads the whole clear content of a downloaded protected file through the
// media layer, with the licence the device holds.
QByteArray playedBytes(const QString& path) {
  ProtectedMediaSource source(QUrl::fromLocalFile(path));
  QSignalSpy prepared(&source, &ProtectedMediaSource::prepared);
  QSignalSpy keyed(&source, &ProtectedMediaSource::keyed);
  source.start();
  if (!waitUntil([&] { return prepared.size() == 1; }) || !source.hasDRM()) return {};
  source.requestLicense();
  if (!waitUntil([&] { return source.isKeyed(); })) return {};
  DecryptingDevice* device = source.device();
  device->seek(0);
  return QCryptographicHash::hash(device->readAll(), QCryptographicHash::Sha256).toHex();
}

// A movie and then an episode of a TV show: rows, poster and metadata beside
// the videos, the offline licences, and playback with the shop gone.
TEST_F(Preparation, AMovieAndAnEpisodeAreDownloadedAndPlayOffline) {
  const QByteArray movieClear = publish("FOX-1002");
  const QByteArray episodeClear = publish("PARA-5001");
  QSignalSpy counted(AIR_DownloadManager::staticEventDispatcher(),
                     &DownloadCountNotifier::numberOfDownloadItemsChanged);

  const DownloadItemPtr movieRecord = downloadMovie(movie());
  ASSERT_TRUE(movieRecord) << errorsShown().join(" | ").toStdString();
  // The callback came after the row and the queue entry existed.
  const QList<DigitalItemPtr> latest = DatabaseUtils::selectLastestData();
  ASSERT_EQ(latest.size(), 1);
  EXPECT_EQ(latest.first()->id(), movieRecord->id);
  EXPECT_EQ(latest.first()->fileName(), videoNameOf("FOX-1002"));
  EXPECT_EQ(latest.first()->posterFileName(), "1002.png");
  EXPECT_EQ(latest.first()->videoType(), AppStorageUtils::TYPE_MOVIES);
  EXPECT_TRUE(latest.first()->fileLocation().isEmpty());
  EXPECT_NE(manager->handlerFor(movieRecord->downloadUrl), nullptr);
  EXPECT_TRUE(exists("1002.png"));
  EXPECT_TRUE(exists(videoNameOf("FOX-1002") + ".metadata"));
  EXPECT_EQ(counted.size(), 1);
  EXPECT_FALSE(ProcessIndicator::isShowing());
  // Asked a second time: refused before any request.
  const int requestsBefore = shop.requests().size();
  downloadMovie(movie());
  EXPECT_EQ(errorsShown().last(), AIRMessageUtils::EXISTED_LOCAL_MOVIE);
  EXPECT_EQ(shop.requests().size(), requestsBefore);

  // The episode: its show's row first (with the show's poster), then its own, no poster of its own.
  DownloadItemPtr episodeRecord;
  AIR_DownloadController::downloadEpisode(episode(), show(), [&](const DownloadItemPtr& r) { episodeRecord = r; });
  ASSERT_TRUE(waitUntil([&] { return episodeRecord != nullptr; }, 15000)) << errorsShown().join(" | ").toStdString();
  const QList<DigitalItemPtr> shows = DatabaseUtils::getTVShowsList();
  ASSERT_EQ(shows.size(), 1);
  const DigitalItemPtr episodeRow = DatabaseUtils::getSelectedData(episodeRecord->id);
  ASSERT_TRUE(episodeRow);
  EXPECT_LT(shows.first()->id(), episodeRow->id());
  EXPECT_EQ(episodeRow->tvShowId(), shows.first()->id());
  EXPECT_EQ(episodeRow->posterFileName(), "3001.png");
  EXPECT_TRUE(exists("3001.png"));
  EXPECT_TRUE(exists(videoNameOf("PARA-5001") + ".metadata"));
  EXPECT_TRUE(shop.requestsTo("/images/posters/5001.png").isEmpty());

  // Both complete, byte for byte, and the rows say so.
  ASSERT_TRUE(waitForComplete(movieRecord->id));
  ASSERT_TRUE(waitForComplete(episodeRecord->id));
  EXPECT_EQ(sha256Of(inFolder(videoNameOf("FOX-1002"))), servedSha("FOX-1002"));
  EXPECT_EQ(sha256Of(inFolder(videoNameOf("PARA-5001"))), servedSha("PARA-5001"));

  // Offline: the shop is gone, the licences come from the device's store.
  shop.close();
  const std::pair<QString, QByteArray> titles[] = {{"FOX-1002", movieClear}, {"PARA-5001", episodeClear}};
  for (const auto& [vendor, clear] : titles) {
    SCOPED_TRACE(vendor.toStdString());
    QFile metadata(inFolder(videoNameOf(vendor) + ".metadata"));
    ASSERT_TRUE(metadata.open(QIODevice::ReadOnly));
    const DRMContentData content = DRMManager::instance().createContentData(metadata.readAll());
    EXPECT_TRUE(DRMManager::instance().store().find(drmUser(kUser, AppStorageUtils::uniqueDeviceId()),
                                                    content.contentId()));
    DRMManager::instance().setViewer(drmUser(kUser, AppStorageUtils::uniqueDeviceId()));
    QSignalSpy status(&DRMManager::instance(), &DRMManager::licenseStatus);
    DRMManager::instance().loadLicense(content, DRMManager::LoadSetting::LocalOnly);
    ASSERT_EQ(status.size(), 1);
    EXPECT_TRUE(status.at(0).at(0).value<DRMLicenseStatus>().usableOffline);
    EXPECT_EQ(playedBytes(inFolder(videoNameOf(vendor))), clear);
  }
}

// What stays on disk and in the database when a step of the preparation fails.
TEST_F(Preparation, AFailedStepLeavesItsFilesButNoRowAndNothingQueued) {
  publish("FOX-1002");
  struct Row {
    const char* name;
    std::function<void(DigitalItemPtr&)> arrange;
    QString message;
    bool poster;
    bool metadata;
  };
  const Row rows[] = {
      {"the link request fails",
       [this](DigitalItemPtr&) {
         this->shop.script(LocalShop::apiPath("index/getLink/"), ShopReply::error(10016, "The requested video is not available"), 1);
       },
       "The requested video is not available", false, false},
      {"the link answer lacks the definition",
       [this](DigitalItemPtr&) {
         this->shop.script(LocalShop::apiPath("index/getLink/"), ShopReply::data(QJsonObject{{"hd1080", QJsonObject{}}}), 1);
       },
       AIRErrorUtils::STREAM_NOT_FOUND, false, false},
      {"the poster is missing",
       [](DigitalItemPtr& item) { item->setImageUrl(item->imageUrl().replace("1002.png", "x.png")); },
       AIR_DownloadManager::MANDATORY_FILES_NOT_FOUND, false, false},
      {"the poster names no file of its own",
       [](DigitalItemPtr& item) { item->setImageUrl(item->imageUrl().replace("1002.png", "..")); },
       AIR_DownloadManager::MANDATORY_FILES_NOT_FOUND, false, false},
      {"the licence server refuses the content",
       [this](DigitalItemPtr&) {
         this->shop.script("/drm/license", ShopReply::json(QJsonObject{{"error", 3307}, {"message", "No licence today"}}), 1);
       },
       "No licence today", true, true},
      {"the licence server asks to try again (no licence stored)",
       [this](DigitalItemPtr&) {
         this->shop.script("/drm/license", ShopReply::json(QJsonObject{{"error", 3328}}), 1);
       },
       DRMErrorMessageUtils::getErrorMessage(DRMAnswerTable::SERVER_ERROR_TRY_AGAIN), true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const QString& name : QDir(folder).entryList(QDir::Files)) QFile::remove(inFolder(name));
    indicatorLog.clear();
    DigitalItemPtr item = movie();
    row.arrange(item);
    EXPECT_FALSE(downloadMovie(item));
    EXPECT_EQ(errorsShown().value(0), row.message);
    EXPECT_TRUE(DatabaseUtils::getMoviesList().isEmpty());
    EXPECT_TRUE(manager->dataCollection().isEmpty());
    EXPECT_EQ(exists("1002.png"), row.poster);
    EXPECT_EQ(exists(videoNameOf("FOX-1002") + ".metadata"), row.metadata);
    EXPECT_FALSE(exists(videoNameOf("FOX-1002")));
    EXPECT_FALSE(AIR_DownloadController::isBusy());
    shop.clearScripts();
  }

  // A refused insert (the row came into being meanwhile): the files stay, nothing is queued.
  DigitalItemPtr item = movie();
  item->setDownloadLink(shop.mediaUrl(("/media/" + videoPathOf("FOX-1002")).toUtf8()));
  DigitalItemPtr first = movie();
  first->setFileName("other.mp4");
  ASSERT_EQ(DatabaseUtils::insertNewMovie(first).size(), 1);
  indicatorLog.clear();
  ASSERT_TRUE(manager->downloadMovie(item));
  ASSERT_TRUE(waitUntil([&] { return !manager->isPreparing(); }, 15000));
  EXPECT_EQ(errorsShown().value(0), AIR_DownloadManager::DATABASE_CONNECTION_FAILED);
  EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 1);
  EXPECT_TRUE(manager->dataCollection().isEmpty());
  EXPECT_TRUE(exists("1002.png"));
  EXPECT_TRUE(exists(videoNameOf("FOX-1002") + ".metadata"));
}

// Two titles whose links end in the same name keep apart; a delete takes the
// title's files and row, an episode's keeps its show's poster.
TEST_F(Preparation, SharedNamesGetTheVendorIdAndDeletesTakeTheTitlesFiles) {
  publish("FOX-1002");
  publish("SONY-1005");
  // The second movie's link ends in the same file name as the first's.
  shop.script(LocalShop::apiPath("index/getLink/"),
              ShopReply::data(QJsonObject{{"sd480", QJsonObject{{"EST", shop.mediaUrl(("/media/" + videoPathOf("FOX-1002")).toUtf8())}}}}), 1);
  const DownloadItemPtr first = downloadMovie(movie());
  ASSERT_TRUE(first);
  shop.clearScripts();
  shop.script(LocalShop::apiPath("index/getLink/"),
              ShopReply::data(QJsonObject{{"sd480", QJsonObject{{"EST", shop.mediaUrl(("/media/SONY-1005/sd480/" + videoNameOf("FOX-1002")).toUtf8())}}}}), 1);
  QFile::copy(work.filePath(videoPathOf("SONY-1005")), work.filePath("SONY-1005/sd480/" + videoNameOf("FOX-1002")));
  QFile::copy(work.filePath(videoPathOf("SONY-1005") + ".metadata"),
              work.filePath("SONY-1005/sd480/" + videoNameOf("FOX-1002") + ".metadata"));
  DigitalItemPtr second = title("SONY-1005", 1005, AppStorageUtils::TYPE_MOVIES);
  second->setImageUrl(movie()->imageUrl());  // the same poster name too
  const DownloadItemPtr other = downloadMovie(second);
  ASSERT_TRUE(other) << errorsShown().join(" | ").toStdString();
  const DigitalItemPtr row = DatabaseUtils::getSelectedData(other->id);
  EXPECT_EQ(row->fileName(), "SONY-1005_" + videoNameOf("FOX-1002"));
  EXPECT_EQ(row->posterFileName(), "SONY-1005_1002.png");
  EXPECT_EQ(other->fileName, row->fileName());
  EXPECT_TRUE(exists(row->fileName() + ".metadata"));
  ASSERT_TRUE(waitForComplete(first->id));
  ASSERT_TRUE(waitForComplete(other->id));
  EXPECT_EQ(sha256Of(inFolder(row->fileName())), servedSha("SONY-1005"));
  EXPECT_EQ(sha256Of(inFolder(videoNameOf("FOX-1002"))), servedSha("FOX-1002"));

  // Deleting the second removes its three files and row, nothing of the first.
  EXPECT_TRUE(AIR_DownloadController::deleteDownload(other->downloadUrl));
  EXPECT_FALSE(exists(row->fileName()));
  EXPECT_FALSE(exists(row->fileName() + ".metadata"));
  EXPECT_FALSE(exists("SONY-1005_1002.png"));
  EXPECT_FALSE(DatabaseUtils::getSelectedData(other->id));
  EXPECT_TRUE(exists("1002.png"));
  EXPECT_TRUE(exists(videoNameOf("FOX-1002")));
  EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 1);
}

// The licence refresh of the account page: a sign-in first when there is no
// session, then every finished title; the busy overlay closes in every outcome.
TEST_F(Preparation, TheLicenceRefreshRenewsEveryFinishedTitle) {
  publish("FOX-1002");
  const DownloadItemPtr record = downloadMovie(movie());
  ASSERT_TRUE(record);
  ASSERT_TRUE(waitForComplete(record->id));
  CustomAlert::cancel();

  struct Row {
    const char* name;
    std::function<void()> arrange;
    QString alert;  // the alert at the end ("" none)
    bool loginSent;
  };
  const Row rows[] = {
      {"with a session", [this] { ModelLocator::getInstance()->setSessionID(this->shop.issueSession(kUser)); },
       AIRMessageUtils::RESET_OFFLINCE_LICENSE_COMPLETE, false},
      {"signing in first", [] { ModelLocator::getInstance()->setSessionID({}); },
       AIRMessageUtils::RESET_OFFLINCE_LICENSE_COMPLETE, true},
      {"the sign-in is refused",
       [this] {
         ModelLocator::getInstance()->setSessionID({});
         this->shop.script(LocalShop::apiPath("index/login/"), ShopReply::error(19000, "Invalid username or password"), 1);
       },
       AIRMessageUtils::INVALID_USER, true},
      {"the sign-in answers nothing usable",
       [this] {
         ModelLocator::getInstance()->setSessionID({});
         this->shop.script(LocalShop::apiPath("index/login/"), ShopReply::json(QJsonObject{{"nothing", 1}}), 1);
       },
       "", true},
      {"the title's metadata is gone",
       [this] {
         ModelLocator::getInstance()->setSessionID(this->shop.issueSession(kUser));
         QFile::remove(this->inFolder(videoNameOf("FOX-1002") + ".metadata"));
       },
       "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    shop.clearRequests();
    row.arrange();
    AIRAppUtils::resetLocalLicense();
    ASSERT_TRUE(waitUntil([] { return !ProcessIndicator::isShowing() && !LocalDRMLoader::isRunning(); }, 15000));
    QTest::qWait(50);
    EXPECT_FALSE(ProcessIndicator::isShowing());
    EXPECT_EQ(alertMessage(), row.alert);
    EXPECT_EQ(!shop.requestsTo(LocalShop::apiPath("index/login/")).isEmpty(), row.loginSent);
    const bool refreshed = row.alert == AIRMessageUtils::RESET_OFFLINCE_LICENSE_COMPLETE;
    EXPECT_EQ(shop.requestsTo("/drm/license").size(), refreshed ? 1 : 0);
    CustomAlert::cancel();
    shop.clearScripts();
  }
}

}  // namespace

namespace {

int linkRequestsFor(const LocalShop& shop, const QString& vendor) {
  int n = 0;
  for (const ShopRequest& r : shop.requestsTo(LocalShop::apiPath("index/getLink/")))
    if (r.form().value("vendorId") == vendor) ++n;
  return n;
}

// The front's one pending callback, and requests that come while it is busy.
TEST_F(Preparation, ThePendingCallbackAndRequestsWhileBusy) {
  publish("FOX-1002");
  publish("SONY-1005");
  publish("UNI-1006");

  // A refused request keeps its callback; the next add answers it.
  DigitalItemPtr existing = movie();
  ASSERT_EQ(DatabaseUtils::insertNewMovie(existing).size(), 1);
  DownloadItemPtr answeredRefused;
  AIR_DownloadController::downloadMovie(movie(), [&](const DownloadItemPtr& r) { answeredRefused = r; });
  EXPECT_EQ(errorsShown().last(), AIRMessageUtils::EXISTED_LOCAL_MOVIE);
  EXPECT_TRUE(AIR_DownloadController::hasPendingCallback());
  DatabaseUtils::deleteData(DatabaseUtils::getMoviesList().first()->id());

  // A second request while the first is being prepared does nothing and keeps the pending callback.
  AIR_DownloadController::downloadMovie(movie());
  ASSERT_TRUE(AIR_DownloadController::isBusy());
  bool secondAnswered = false;
  AIR_DownloadController::downloadMovie(title("SONY-1005", 1005, 0), [&](const DownloadItemPtr&) { secondAnswered = true; });
  ASSERT_TRUE(waitUntil([&] { return secondAnswered; }, 15000));
  EXPECT_FALSE(answeredRefused);  // replaced by the later callback
  EXPECT_EQ(linkRequestsFor(shop, "SONY-1005"), 0);
  EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 1);

  // A callback whose context is gone is dropped.
  auto context = std::make_unique<QObject>();
  bool droppedCalled = false;
  AIR_DownloadController::downloadMovie(title("UNI-1006", 1006, 0), [&](const DownloadItemPtr&) { droppedCalled = true; },
                                        context.get());
  context.reset();
  ASSERT_TRUE(waitUntil([] { return !AIR_DownloadController::isBusy(); }, 15000));
  EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 2);
  EXPECT_FALSE(droppedCalled);
  EXPECT_FALSE(AIR_DownloadController::hasPendingCallback());

  // An episode whose show fails stops waiting: nothing of it is asked for later.
  DigitalItemPtr brokenShow = show();
  brokenShow->setImageUrl(shop.baseUrl() + "/images/posters/none.png");
  AIR_DownloadController::downloadEpisode(episode(), brokenShow);
  ASSERT_TRUE(waitUntil([] { return !AIR_DownloadController::isBusy(); }, 15000));
  EXPECT_EQ(errorsShown().last(), AIR_DownloadManager::MANDATORY_FILES_NOT_FOUND);
  EXPECT_TRUE(DatabaseUtils::getTVShowsList().isEmpty());
  EXPECT_EQ(linkRequestsFor(shop, "PARA-5001"), 0);

  // Start-up: a stored row that cannot be queued (no link) leaves the others queued.
  DigitalItemPtr broken = title("WB-1007", 1007, 0);
  ASSERT_EQ(DatabaseUtils::insertNewMovie(broken).size(), 1);
  startManager();
  AIR_DownloadController::loadDownloadManagerLocalDownload();
  for (const DigitalItemPtr& row : DatabaseUtils::getMoviesList())
    if (!row->downloadLink().isEmpty()) { EXPECT_NE(manager->handlerFor(row->downloadLink()), nullptr); }
  EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 3);
}

}  // namespace
