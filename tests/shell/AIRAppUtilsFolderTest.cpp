#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include "downloads/DatabaseUtils.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"
#include "shell/AIRAppUtils.h"
#include "support/TestEnvironment.h"

namespace {

void touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
}

class AIRAppUtilsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ConfigData::defaultDownloadFolderStorage = QStringLiteral("userDirectory");
    ConfigData::defaultDownloadFolderName = QStringLiteral("ZiDadarAzeredUrarodid");
    ConfigData::domainName = QStringLiteral("demo.domain");
    ModelLocator::getInstance()->setUsername(QStringLiteral("viewer@example.com"));
  }
  QString userFolder() const {
    return TestEnvironment::home() + QStringLiteral("/ZiDadarAzeredUrarodid/demo.domain/viewer-example.com");
  }
};

}  // namespace

TEST_F(AIRAppUtilsFolder, UserNameBecomesOneFolderName) {
  struct Case {
    const char* user;
    const char* folder;
  } cases[] = {
      {"viewer@example.com", "viewer-example.com"},
      {"a@b@c", "a-b@c"},
      {"plainname", "plainname"},
      {"../../etc", "..%2F..%2Fetc"},
      {"..", "%2E%2E"},
      {".", "%2E"},
      {"a\\b", "a%5Cb"},
      {"50%@x", "50%25-x"},
  };
  for (const Case& c : cases) {
    ModelLocator::getInstance()->setUsername(QString::fromUtf8(c.user));
    EXPECT_EQ(AIRAppUtils::userDefaultDownloadFolder(),
              QStringLiteral("ZiDadarAzeredUrarodid/demo.domain/") + QString::fromUtf8(c.folder))
        << c.user;
  }
  ModelLocator::getInstance()->setUsername(QStringLiteral("x") + QChar(u'\0') + QStringLiteral("/y"));
  const QString folder = AIRAppUtils::getUserDefaultSaveFolderLocationFile();
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_TRUE(folder.startsWith(TestEnvironment::home() + QStringLiteral("/ZiDadarAzeredUrarodid/demo.domain/")));
  EXPECT_EQ(QFileInfo(folder).dir().absolutePath(), TestEnvironment::home() + "/ZiDadarAzeredUrarodid/demo.domain");
}

TEST_F(AIRAppUtilsFolder, StorageSettingPicksTheRoot) {
  const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  struct Case {
    const char* setting;
    QString root;
  } cases[] = {
      {"userDirectory", home},
      {"documentsDirectory", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
      {"desktopDirectory", QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)},
      {"applicationStorageDirectory", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
      {"", home},
      {"somewhereElse", home},
  };
  for (const Case& c : cases) {
    ConfigData::defaultDownloadFolderStorage = QString::fromUtf8(c.setting);
    EXPECT_EQ(AIRAppUtils::appDefaultFolderStorage(), c.root) << c.setting;
  }
}

TEST_F(AIRAppUtilsFolder, FolderIsCreatedOnDemandAndNullForAMissingRoot) {
  EXPECT_EQ(AIRAppUtils::getUserDefaultSaveFolderLocationFile(), userFolder());
  EXPECT_TRUE(QFileInfo(userFolder()).isDir());
  EXPECT_TRUE(AIRAppUtils::getStandardUserSaveFolderLocation(TestEnvironment::home() + "/no-such-root").isNull());
  EXPECT_TRUE(AIRAppUtils::getUserSelectedSaveFolderLocation().isNull());

  ConfigData::defaultDownloadFolderStorage = QStringLiteral("desktopDirectory");
  QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).removeRecursively();
  EXPECT_TRUE(AIRAppUtils::getUserDefaultSaveFolderLocationFile().isNull());
  EXPECT_TRUE(AIRAppUtils::getLocalFileUrlFromLocationAndName(QString(), QStringLiteral("a.png")).isNull());
  EXPECT_FALSE(AIRAppUtils::deleteFileWithLocation(QString(), QStringLiteral("a.png")));
}

TEST_F(AIRAppUtilsFolder, LocalUrlsAndDeletionStayInsideTheFolder) {
  const QString folder = AIRAppUtils::getUserDefaultSaveFolderLocationFile();
  touch(folder + "/poster.png");
  const QString folderUrl = QUrl::fromLocalFile(folder).toString();
  EXPECT_EQ(AIRAppUtils::getLocalFileUrlFromLocationAndName(QString(), "poster.png"), folderUrl + "/poster.png");
  EXPECT_EQ(AIRAppUtils::getLocalFileUrlFromLocationAndName(folder + "/poster.png", "ignored.png"),
            folderUrl + "/poster.png");
  EXPECT_EQ(AIRAppUtils::getLocalFileUrlFromLocationAndName(folderUrl, "poster.png"), folderUrl + "/poster.png");

  // A name that would leave the folder is never joined to it.
  touch(TestEnvironment::home() + "/secret.txt");
  for (const char* hostile : {"../../../secret.txt", "..", ".", "a/b", "..\\x"}) {
    EXPECT_TRUE(AIRAppUtils::getLocalFileUrlFromLocationAndName(QString(), hostile).isNull()) << hostile;
    EXPECT_FALSE(AIRAppUtils::deleteFileWithLocation(QString(), hostile)) << hostile;
  }
  EXPECT_TRUE(QFile::exists(TestEnvironment::home() + "/secret.txt"));

  // A file location is deleted itself, whatever name comes with it.
  touch(folder + "/movie.mp4");
  EXPECT_TRUE(AIRAppUtils::deleteFileWithLocation(folder + "/movie.mp4", "poster.png"));
  EXPECT_FALSE(QFile::exists(folder + "/movie.mp4"));
  EXPECT_TRUE(QFile::exists(folder + "/poster.png"));
  EXPECT_TRUE(AIRAppUtils::deleteFileWithLocation(QString(), "poster.png"));
  EXPECT_FALSE(QFile::exists(folder + "/poster.png"));
  EXPECT_FALSE(AIRAppUtils::deleteFileWithLocation(QString(), QString()));
}

TEST_F(AIRAppUtilsFolder, DeletingLocalContentRemovesItsFilesAndRow) {
  DatabaseUtils::setupDatabaseConnection();
  const QString folder = AIRAppUtils::getUserDefaultSaveFolderLocationFile();
  DigitalItemPtr movie = DigitalItemVO::create();
  movie->setVideoType(AIRAppUtils::TYPE_MOVIES);
  movie->setVendorId("MV1");
  movie->setFileName("mv1.mp4");
  movie->setPosterFileName("mv1.png");
  movie = DatabaseUtils::insertNewMovie(movie).first();
  for (const char* f : {"mv1.mp4", "mv1.png", "mv1.mp4.metadata"}) touch(folder + "/" + f);
  EXPECT_EQ(movie->imageUrl(), QUrl::fromLocalFile(folder).toString() + "/mv1.png");

  AIRAppUtils::deleteLocalContentInformation(movie);
  EXPECT_TRUE(QFile::exists(folder + "/mv1.mp4"));  // the download manager deletes the video itself
  EXPECT_FALSE(QFile::exists(folder + "/mv1.png"));
  EXPECT_FALSE(QFile::exists(folder + "/mv1.mp4.metadata"));
  EXPECT_FALSE(DatabaseUtils::getSelectedData(movie->id()));
  AIRAppUtils::deleteLocalContentInformation(DigitalItemPtr());
}

TEST_F(AIRAppUtilsFolder, LocalImageLinksAndFileNames) {
  const QString folderUrl = QUrl::fromLocalFile(AIRAppUtils::getUserDefaultSaveFolderLocationFile()).toString();
  DigitalItemPtr own = DigitalItemVO::create();
  own->setPosterFileName("a.png");
  own->setFileLocation("file:///media/elsewhere");
  DigitalItemPtr plain = DigitalItemVO::create();
  plain->setPosterFileName("b.png");
  DigitalItemPtr none = DigitalItemVO::create();
  AIRAppUtils::setLocalImageLinkForArray({own, plain, none});
  EXPECT_EQ(own->imageUrl(), QStringLiteral("file:///media/elsewhere/a.png"));
  EXPECT_EQ(plain->imageUrl(), folderUrl + "/b.png");
  EXPECT_TRUE(none->imageUrl().isNull());

  // A name that URLs treat specially reads back as that very file.
  const QString folder = AIRAppUtils::getUserDefaultSaveFolderLocationFile();
  for (const QString& name : {QStringLiteral("poster.png?x=1"), QStringLiteral("a b#2.png"),
                              QStringLiteral("50%25 off.png"), QString::fromUtf8("é.png")}) {
    SCOPED_TRACE(name.toStdString());
    touch(folder + "/" + name);
    const QString url = AIRAppUtils::getLocalFileUrlFromLocationAndName(QString(), name);
    EXPECT_EQ(QUrl(url).toLocalFile(), folder + "/" + name);
    DigitalItemPtr item = DigitalItemVO::create();
    item->setPosterFileName(name);
    AIRAppUtils::setLocalImageLinkForArray({item});
    EXPECT_EQ(QUrl(item->imageUrl()).toLocalFile(), folder + "/" + name);
  }

  EXPECT_EQ(AIRAppUtils::getFileNameFromUrl("http://h/a/b/movie.mp4"), QStringLiteral("movie.mp4"));
  EXPECT_EQ(AIRAppUtils::getFileNameFromUrl("movie.mp4"), QStringLiteral("movie.mp4"));
  EXPECT_TRUE(AIRAppUtils::getFileNameFromUrl(QString()).isNull());
}

namespace {

struct ProtectedMembers : AIRAppUtils {
  using AIRAppUtils::deleteFile;
};

TEST_F(AIRAppUtilsFolder, TheUserFolderIsMadeNamedAndEmptiedFileByFile) {
  EXPECT_FALSE(QFileInfo(userFolder()).exists());
  EXPECT_TRUE(AIRAppUtils::createUserDownloadFolder());
  EXPECT_TRUE(QFileInfo(userFolder()).isDir());
  EXPECT_TRUE(AIRAppUtils::createUserDownloadFolder());  // already there

  EXPECT_EQ(AIRAppUtils::getPathForLocalFileName("poster 1.png"),
            QUrl::fromLocalFile(userFolder()).toString() + "/poster%201.png");
  EXPECT_EQ(QUrl(AIRAppUtils::getPathForLocalFileName("poster 1.png")).toLocalFile(), userFolder() + "/poster 1.png");
  for (const char* unsafe : {"", "..", "../x.png", "a/b.png"}) {
    EXPECT_TRUE(AIRAppUtils::getPathForLocalFileName(unsafe).isNull()) << unsafe;
    EXPECT_FALSE(ProtectedMembers::deleteFile(unsafe)) << unsafe;
  }

  touch(userFolder() + "/clip.metadata");
  touch(TestEnvironment::home() + "/outside.metadata");
  EXPECT_TRUE(ProtectedMembers::deleteFile("clip.metadata"));
  EXPECT_FALSE(QFile::exists(userFolder() + "/clip.metadata"));
  EXPECT_FALSE(ProtectedMembers::deleteFile("clip.metadata"));  // gone already
  EXPECT_FALSE(ProtectedMembers::deleteFile("../../../outside.metadata"));
  EXPECT_TRUE(QFile::exists(TestEnvironment::home() + "/outside.metadata"));
}

}  // namespace
