#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "downloads/DatabaseUtils.h"
#include "services/ModelLocator.h"
#include "support/TestEnvironment.h"

namespace {

DigitalItemPtr title(const QString& vendorId, int type, const QString& name = QStringLiteral("A title")) {
  DigitalItemPtr item = DigitalItemVO::create();
  item->setVendorId(vendorId);
  item->setVideoType(type);
  item->setTitle(name);
  item->setFileName(vendorId + QStringLiteral(".mp4"));
  item->setDownloadLink(QStringLiteral("http://127.0.0.1/dl/") + vendorId + QStringLiteral(".mp4"));
  item->setPosterFileName(vendorId + QStringLiteral(".png"));
  return item;
}

void signInAs(const QString& user) { ModelLocator::getInstance()->setUsername(user); }

class DatabaseUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    signInAs(QStringLiteral("viewer@example.com"));
    DatabaseUtils::setupDatabaseConnection();
    ASSERT_TRUE(DatabaseUtils::isOpen());
  }
};

}  // namespace

TEST_F(DatabaseUtilsTest, CreatesTheFileInTheApplicationStorageFolder) {
  const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                           .filePath(QStringLiteral("mediaPlayerApplication.db"));
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(path.startsWith(TestEnvironment::home()));
}

TEST_F(DatabaseUtilsTest, InsertGivesTheNewRowAndRefusesASecondCopyForTheSameUser) {
  ModelLocator::getInstance()->setRequestedVideoDefinition(QStringLiteral("hd720"));
  const QList<DigitalItemPtr> first = DatabaseUtils::insertNewMovie(title(QStringLiteral("MV1"), 0));
  ASSERT_EQ(first.size(), 1);
  EXPECT_GT(first[0]->id(), 0);
  EXPECT_EQ(first[0]->vendorId(), QStringLiteral("MV1"));
  EXPECT_EQ(first[0]->requestedLinkDefinition(), QStringLiteral("hd720"));
  EXPECT_FALSE(first[0]->isComplete());
  EXPECT_TRUE(first[0]->isDownloadingItem());
  EXPECT_EQ(first[0]->totalFileSize(), 0.0);

  EXPECT_TRUE(DatabaseUtils::insertNewMovie(title(QStringLiteral("MV1"), 0)).isEmpty());
  EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 1);

  signInAs(QStringLiteral("other@example.com"));
  EXPECT_EQ(DatabaseUtils::insertNewMovie(title(QStringLiteral("MV1"), 0)).size(), 1);
  EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 1);
}

TEST_F(DatabaseUtilsTest, ListsAreLimitedToTheCurrentUserButIdOperationsAreNot) {
  const int mine = DatabaseUtils::insertNewMovie(title(QStringLiteral("MV1"), 0)).first()->id();
  signInAs(QStringLiteral("other@example.com"));
  EXPECT_TRUE(DatabaseUtils::getMoviesList().isEmpty());
  EXPECT_TRUE(DatabaseUtils::getItemByVendorId(QStringLiteral("MV1")).isEmpty());
  ASSERT_TRUE(DatabaseUtils::getSelectedData(mine));
  EXPECT_EQ(DatabaseUtils::getSelectedData(mine)->vendorId(), QStringLiteral("MV1"));
  DatabaseUtils::deleteData(mine);
  EXPECT_FALSE(DatabaseUtils::getSelectedData(mine));
}

TEST_F(DatabaseUtilsTest, EpisodeTakesItsShowsPosterAndTheShowHasNoDefinition) {
  DigitalItemPtr show = title(QStringLiteral("TV1"), 1, QStringLiteral("A show"));
  show->setPosterFileName(QStringLiteral("show.png"));
  const QList<DigitalItemPtr> shows = DatabaseUtils::insertTVShows(show);
  ASSERT_EQ(shows.size(), 1);
  EXPECT_TRUE(shows[0]->fileName().isEmpty());
  EXPECT_TRUE(shows[0]->downloadLink().isEmpty());
  EXPECT_TRUE(shows[0]->requestedLinkDefinition().isEmpty());

  DigitalItemPtr episode = title(QStringLiteral("EP1"), 2, QStringLiteral("Episode 1"));
  episode->setTvShowId(shows[0]->id());
  episode->setPosterFileName(QStringLiteral("episode-own.png"));
  const QList<DigitalItemPtr> episodes = DatabaseUtils::insertEpisode(episode);
  ASSERT_EQ(episodes.size(), 1);
  EXPECT_EQ(episodes[0]->posterFileName(), QStringLiteral("show.png"));
  EXPECT_EQ(episodes[0]->tvShowId(), shows[0]->id());
  EXPECT_EQ(episodes[0]->requestedLinkDefinition(), QStringLiteral("sd480"));
  EXPECT_EQ(DatabaseUtils::getEpisodeListByTVShowId(shows[0]->id()).size(), 1);
  EXPECT_EQ(DatabaseUtils::getTVShowsList().size(), 1);
}

TEST_F(DatabaseUtilsTest, SizeCompletionAndTheQueriesThatDependOnThem) {
  DigitalItemPtr movie = DatabaseUtils::insertNewMovie(title(QStringLiteral("MV1"), 0)).first();
  DigitalItemPtr episode = DatabaseUtils::insertEpisode(title(QStringLiteral("EP1"), 2)).first();
  DatabaseUtils::insertTVShows(title(QStringLiteral("TV1"), 1));
  EXPECT_TRUE(DatabaseUtils::getAllMovieAndEpisodes().isEmpty());
  EXPECT_EQ(DatabaseUtils::getActiveDownload().size(), 2);

  movie->setTotalFileSize(123456789.0);
  DatabaseUtils::updateVideoSize(movie);
  movie->setIsComplete(true);
  DatabaseUtils::updateVideoDownloadComplete(movie);

  const QList<DigitalItemPtr> done = DatabaseUtils::getAllMovieAndEpisodes();
  ASSERT_EQ(done.size(), 1);
  EXPECT_EQ(done[0]->id(), movie->id());
  EXPECT_TRUE(done[0]->isComplete());
  EXPECT_FALSE(done[0]->isDownloadingItem());
  EXPECT_EQ(done[0]->totalFileSize(), 123456789.0);
  EXPECT_EQ(DatabaseUtils::getActiveDownload().size(), 2);

  movie->setIsComplete(false);
  DatabaseUtils::updateVideoDownloadComplete(movie);
  EXPECT_TRUE(DatabaseUtils::getAllMovieAndEpisodes().isEmpty());
  (void)episode;
}

TEST_F(DatabaseUtilsTest, HostileTextIsStoredAsDataNotExecuted) {
  const QString hostile = QStringLiteral("x'); DROP TABLE downloadFileTable; --");
  signInAs(hostile);
  ASSERT_EQ(DatabaseUtils::insertNewMovie(title(hostile, 0, hostile)).size(), 1);
  const QList<DigitalItemPtr> rows = DatabaseUtils::getItemByVendorId(hostile);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0]->title(), hostile);
  EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 1);
}

TEST(DatabaseUtilsUpgrade, AnOlderTableGainsItsColumnsAndEveryStartStaysQuiet) {
  const QString path = TestEnvironment::home() + QStringLiteral("/old.db");
  {
    QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
    old.setDatabaseName(path);
    ASSERT_TRUE(old.open());
    QSqlQuery q(old);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TABLE downloadFileTable (id INTEGER PRIMARY KEY AUTOINCREMENT, username TEXT, tvShowId INTEGER, "
        "videoType INTEGER, title TEXT, fileName TEXT, fileLocation TEXT, downloadLink TEXT, totalFileSize REAL, "
        "posterFileName TEXT, isComplete INTEGER DEFAULT 0, completeDeletedFlag INTEGER DEFAULT 0)")));
    ASSERT_TRUE(q.exec(QStringLiteral(
        "INSERT INTO downloadFileTable (username, tvShowId, videoType, title) VALUES ('u', 0, 1, 'Old show')")));
    old.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("old"));
  signInAs(QStringLiteral("u"));
  for (int start = 0; start < 2; ++start) {
    DatabaseUtils::setupDatabaseConnection(path);
    ASSERT_TRUE(DatabaseUtils::isOpen());
  }
  const QList<DigitalItemPtr> shows = DatabaseUtils::getTVShowsList();
  ASSERT_EQ(shows.size(), 1);
  EXPECT_EQ(shows[0]->requestedLinkDefinition(), QStringLiteral("sd480"));
  EXPECT_TRUE(shows[0]->vendorId().isEmpty());
}
