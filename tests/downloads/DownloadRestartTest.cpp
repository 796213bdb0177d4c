#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "downloads/PreparationFixture.h"
#include "services/XmlRecordDecoder.h"
#include "support/TestEnvironment.h"

namespace {

constexpr const char* kChild = "Restart.DISABLED_ChildPreparesAMovieUntilKilled";

// The application's side of a run that dies mid-download: started by the test
// below in a process of its own on the test's HOME, against the test's shop.
TEST(Restart, DISABLED_ChildPreparesAMovieUntilKilled) {
  const QString shopUrl = qEnvironmentVariable("RYV_TEST_SHOP");
  ASSERT_FALSE(shopUrl.isEmpty());
  ConfigData::setConfigData(XmlRecordDecoder::readDocument(":/config/config.xml"));
  ConfigData::baseApiUrl = shopUrl;
  ConfigData::drmLicenseServers = {shopUrl};
  DRMManager::instance().setAllowedLicenseServers(ConfigData::drmLicenseServers);
  ModelLocator::getInstance()->setUsername("viewer@localshop.test");
  ModelLocator::getInstance()->setPassword("demo-password-1");
  DatabaseUtils::setupDatabaseConnection();
  auto manager = std::make_shared<AIR_DownloadManager>();
  manager->initialize(AppStorageUtils::getUserDefaultSaveFolderLocationFile(), 1);
  AIR_DownloadController::initialize(manager);
  DigitalItemPtr movie = DigitalItemVO::create();
  movie->setVendorId("FOX-1002");
  movie->setTitle("Title FOX-1002");
  movie->setImageUrl(shopUrl + "/images/posters/1002.png");
  AIR_DownloadController::downloadMovie(movie);
  QTest::qWait(120000);  // killed long before
}

// Killed by SIGKILL in the middle of a range and started again on the same
// HOME: the queue refilled from the rows completes the file byte for byte.
TEST_F(PreparationFixture, KilledMidDownloadTheRestartCompletesFromTheRows) {
  const qint64 range = DownloadHandler::kDefaultChunkSize + 1;
  publish("FOX-1002", int(range + range / 4));
  const QByteArray path = ("/media/" + videoPathOf("FOX-1002")).toUtf8();
  // The size probe, the first range, then the second range stalls part-way.
  shop.scriptMediaFault(path, 3, MediaFault::of(MediaFault::Kind::StallAfter, 4096));

  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("RYV_TEST_HOME", TestEnvironment::home());
  env.insert("RYV_TEST_SHOP", shop.baseUrl());
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", QString("--gtest_filter=") + kChild});
  ASSERT_TRUE(child.waitForStarted());
  const QString video = inFolder(videoNameOf("FOX-1002"));
  const bool midway = waitUntil(
      [&] { return shop.mediaRequestCount(path) >= 3 && QFileInfo(video).size() >= range; }, 60000);
  child.kill();  // SIGKILL
  child.waitForFinished();
  ASSERT_TRUE(midway);
  ASSERT_LT(QFileInfo(video).size(), QFileInfo(work.filePath(videoPathOf("FOX-1002"))).size());

  // Started again: the stored row goes back into the queue and resumes from the file.
  const QList<DigitalItemPtr> rows = DatabaseUtils::getMoviesList();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_FALSE(rows.first()->isComplete());
  shop.clearMediaFaults();
  startManager();
  AIR_DownloadController::loadDownloadManagerLocalDownload();
  ASSERT_EQ(manager->dataCollection().size(), 1);
  ASSERT_TRUE(waitForComplete(rows.first()->id(), 60000));
  EXPECT_EQ(sha256Of(video), servedSha("FOX-1002"));
  // The restart asked only for what was missing.
  const QList<ShopRequest> requests = shop.requestsTo(path);
  EXPECT_TRUE(requests.last().header("range").startsWith("bytes=" + QByteArray::number(range) + "-"));
  const qint64 served = QFileInfo(work.filePath(videoPathOf("FOX-1002"))).size();
  for (const DigitalItemPtr& row : DatabaseUtils::getActiveDownload())
    if (row->isComplete()) { EXPECT_EQ(QFileInfo(inFolder(row->fileName())).size(), served); }
}

}  // namespace
