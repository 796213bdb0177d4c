/*
 * Exercises the static DatabaseUtils functions against real SQLite files and checks the rows,
 * lists and error texts that come back. The fixture signs a user in and opens the default database
 * before a test body runs, while the plain TEST cases open files of their own. Two pieces of state
 * are shared between calls: the user name in ModelLocator, which decides whose rows the lists
 * show, and the connection that setupDatabaseConnection() opens. Failures are read from
 * shownErrors(), which a test clears before the step it wants to observe.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

#include "downloads/DatabaseUtils.h"
#include "services/ModelLocator.h"
#include "shell/AIRAppUtils.h"
#include "kit/ProcessIndicator.h"
#include "support/TestEnvironment.h"

namespace {

// File name, link and poster name derive from the vendor id: MV1 gives MV1.mp4 and MV1.png. These
// tests use type 0 for a movie, 1 for a show and 2 for an episode. No file location is set, which
// the poster test relies on.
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

// The texts the busy indicator's error form showed, in order.
QStringList& shownErrors() {
  static QStringList errors;
  // A static initialiser runs once, so the log view is installed on the first call. Texts shown
  // before that are not recorded, so shownErrors() has to be called ahead of the step that may
  // fail.
  static const bool installed = [] {
    ProcessIndicator::setLogView([](const QString& entry) {
      // Of an entry containing ERROR only the second line is kept, because section() counts from
      // 0: of the lines A, B and C it returns B.
      if (entry.contains(QLatin1String("ERROR"))) errors.append(entry.section(QLatin1Char('\n'), 1, 1));
    });
    return true;
  }();
  (void)installed;
  return errors;
}

// Several tests insert MV1 for the same user although a second copy is refused, so each needs a
// database without rows from an earlier test.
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
  // The item itself carries no definition; the insert takes it from ModelLocator, so it must be
  // set there before the call.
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
  // Another user may store the same vendor id, so uniqueness covers the pair of user and vendor
  // id.
  EXPECT_EQ(DatabaseUtils::insertNewMovie(title(QStringLiteral("MV1"), 0)).size(), 1);
  EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 1);
}

TEST_F(DatabaseUtilsTest, ListsAreLimitedToTheCurrentUserButIdOperationsAreNot) {
  const int mine = DatabaseUtils::insertNewMovie(title(QStringLiteral("MV1"), 0)).first()->id();
  signInAs(QStringLiteral("other@example.com"));
  EXPECT_TRUE(DatabaseUtils::getMoviesList().isEmpty());
  EXPECT_TRUE(DatabaseUtils::getItemByVendorId(QStringLiteral("MV1")).isEmpty());
  // Finding the row by id proves that the empty lists above come from the user filter, not from a
  // missing row.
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
  // The show has to be inserted first: the episode needs the row id which that insert produced,
  // and its poster is found through this id.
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
  // Nothing is complete yet, so this list is empty, while the active list counts the movie and the
  // episode but not the show.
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
  // Completion adds the movie to the finished list without taking it out of this one, so the count
  // stays at 2.
  EXPECT_EQ(DatabaseUtils::getActiveDownload().size(), 2);

  movie->setIsComplete(false);
  DatabaseUtils::updateVideoDownloadComplete(movie);
  EXPECT_TRUE(DatabaseUtils::getAllMovieAndEpisodes().isEmpty());
  (void)episode;
}

TEST_F(DatabaseUtilsTest, HostileTextIsStoredAsDataNotExecuted) {
  // Pasted into a quoted SQL value, this text would end the statement, drop the table and turn the
  // rest into a comment. It serves as user name, vendor id and title, so the insert and the
  // filters of the selects both meet it.
  const QString hostile = QStringLiteral("x'); DROP TABLE downloadFileTable; --");
  signInAs(hostile);
  ASSERT_EQ(DatabaseUtils::insertNewMovie(title(hostile, 0, hostile)).size(), 1);
  const QList<DigitalItemPtr> rows = DatabaseUtils::getItemByVendorId(hostile);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0]->title(), hostile);
  EXPECT_EQ(DatabaseUtils::getMoviesList().size(), 1);
}

TEST(DatabaseUtilsUpgrade, AnOlderTableGainsItsColumnsAndEveryStartStaysQuiet) {
  shownErrors().clear();
  const QString path = TestEnvironment::home() + QStringLiteral("/old.db");
  {
    QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
    old.setDatabaseName(path);
    ASSERT_TRUE(old.open());
    QSqlQuery q(old);
    // This table has no column for the vendor id or the requested definition, so its row stands
    // for data stored before they existed.
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TABLE downloadFileTable (id INTEGER PRIMARY KEY AUTOINCREMENT, username TEXT, tvShowId INTEGER, "
        "videoType INTEGER, title TEXT, fileName TEXT, fileLocation TEXT, downloadLink TEXT, totalFileSize REAL, "
        "posterFileName TEXT, isComplete INTEGER DEFAULT 0, completeDeletedFlag INTEGER DEFAULT 0)")));
    ASSERT_TRUE(q.exec(QStringLiteral(
        "INSERT INTO downloadFileTable (username, tvShowId, videoType, title) VALUES ('u', 0, 1, 'Old show')")));
    old.close();
  }
  // Qt warns that a connection is still in use if it is removed while a QSqlDatabase or QSqlQuery
  // on it lives, so the block above ends their scope first.
  QSqlDatabase::removeDatabase(QStringLiteral("old"));
  signInAs(QStringLiteral("u"));
  // The first pass adds the missing columns. The second finds them present, so adding them fails,
  // which must neither show an error nor leave the database closed.
  for (int start = 0; start < 2; ++start) {
    DatabaseUtils::setupDatabaseConnection(path);
    ASSERT_TRUE(DatabaseUtils::isOpen());
  }
  const QList<DigitalItemPtr> shows = DatabaseUtils::getTVShowsList();
  ASSERT_EQ(shows.size(), 1);
  // The old row never stored a definition and reads as sd480, whereas a show stored by
  // insertTVShows() reads as empty.
  EXPECT_EQ(shows[0]->requestedLinkDefinition(), QStringLiteral("sd480"));
  EXPECT_TRUE(shows[0]->vendorId().isEmpty());
  EXPECT_EQ(shownErrors(), QStringList());  // the failing column additions say nothing
}

TEST_F(DatabaseUtilsTest, APosterWithoutLocationPointsIntoTheUsersDownloadFolder) {
  const QList<DigitalItemPtr> rows = DatabaseUtils::insertNewMovie(title(QStringLiteral("MV1"), 0));
  ASSERT_EQ(rows.size(), 1);
  const QString folder = AIRAppUtils::getUserDefaultSaveFolderLocationFile();
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_EQ(rows[0]->imageUrl(), QUrl::fromLocalFile(folder).toString() + QStringLiteral("/MV1.png"));
  EXPECT_TRUE(folder.endsWith(QStringLiteral("/viewer-example.com")));
}

TEST(DatabaseUtilsFailures, AFileThatCannotBeOpenedIsReportedAndEveryLaterStatementFails) {
  const QString garbage = TestEnvironment::home() + QStringLiteral("/garbage.db");
  {
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
  }
  const QString folder = TestEnvironment::home() + QStringLiteral("/a-folder.db");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString opening = QString::fromLatin1(DatabaseUtils::ERROR_OPENING_DATABASE);
  EXPECT_EQ(opening, QStringLiteral("Error opening database! Please contact our support for more info!"));
  // Three causes must look alike to the caller: a missing parent folder, a folder in place of the
  // file, and a file that is no database. SQLite reads the header only when a statement needs it,
  // so for the last one opening alone would not reveal the problem.
  for (const QString& path : {TestEnvironment::home() + QStringLiteral("/no/such/folder/x.db"), folder, garbage}) {
    SCOPED_TRACE(path.toStdString());
    shownErrors().clear();
    DatabaseUtils::setupDatabaseConnection(path);
    EXPECT_FALSE(DatabaseUtils::isOpen());
    EXPECT_EQ(shownErrors(), QStringList{opening});

    shownErrors().clear();
    EXPECT_TRUE(DatabaseUtils::insertNewMovie(title(QStringLiteral("MV1"), 0)).isEmpty());
    EXPECT_TRUE(DatabaseUtils::getMoviesList().isEmpty());
    DatabaseUtils::deleteData(1);
    const QString reading = QStringLiteral("Error accessing database!");
    const QString writing = QStringLiteral("Error updating database!");
    // The insert's own existence test fails first, then its write.
    EXPECT_EQ(shownErrors(), (QStringList{reading, writing, reading, writing}));
  }
  // The damaged file is left as it was.
  EXPECT_EQ(QFileInfo(garbage).size(), 4096);
}

TEST_F(DatabaseUtilsTest, AFailingWriteOrSelectShowsItsTextAndGivesNothing) {
  const DigitalItemPtr row = DatabaseUtils::insertNewMovie(title(QStringLiteral("MV1"), 0)).first();
  const int id = row->id();
  // The table goes away behind the connection's back.
  {
    // A second connection to the same file drops the table, so the one held by DatabaseUtils stays
    // open and meets the loss at its next statement. The path must match the default of
    // setupDatabaseConnection().
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                              .filePath(QStringLiteral("mediaPlayerApplication.db")));
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("DROP TABLE downloadFileTable")));
    other.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("other"));

  // The update and delete calls return nothing to test, so their lambdas return true and only the
  // shown text counts for them.
  struct Case {
    const char* name;
    std::function<bool()> run;  // true when the operation gave nothing
    const char* text;
  } cases[] = {
      {"insert", [] { return DatabaseUtils::insertTVShows(title(QStringLiteral("TV1"), 1)).isEmpty(); },
       "Error accessing database!"},  // its own existence test is the first statement to fail
      {"size", [row] { DatabaseUtils::updateVideoSize(row); return true; }, "Error updating database!"},
      {"complete", [row] { DatabaseUtils::updateVideoDownloadComplete(row); return true; }, "Error updating database!"},
      {"delete", [id] { DatabaseUtils::deleteData(id); return true; }, "Error updating database!"},
      {"movies", [] { return DatabaseUtils::getMoviesList().isEmpty(); }, "Error accessing database!"},
      {"by vendor", [] { return DatabaseUtils::getItemByVendorId(QStringLiteral("MV1")).isEmpty(); },
       "Error accessing database!"},
      {"by id", [id] { return !DatabaseUtils::getSelectedData(id); }, "Error accessing database!"},
      {"active", [] { return DatabaseUtils::getActiveDownload().isEmpty(); }, "Error accessing database!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shownErrors().clear();
    EXPECT_TRUE(c.run());
    // Stops the test if nothing was shown, because first() must not be called on an empty list.
    // Only the first text is compared, as a failing insert can show a second one.
    ASSERT_FALSE(shownErrors().isEmpty());
    EXPECT_EQ(shownErrors().first(), QString::fromLatin1(c.text));
  }
}
