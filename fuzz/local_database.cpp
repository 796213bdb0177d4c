// The local database file: any bytes as the download table's database, set
// up and read by every query of the download list. No crash; a file that is
// no database leaves the store closed.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "downloads/DatabaseUtils.h"
#include "kit/ProcessIndicator.h"
#include "services/ModelLocator.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::application();
  ProcessIndicator::setLogView([](const QString&) {});
  ModelLocator::getInstance()->setUsername(QStringLiteral("viewer@localshop.test"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fuzz.db"));
  QFile::remove(path);
  QFile::remove(path + QStringLiteral("-journal"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) fuzz::fail("the database file cannot be written");
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  DatabaseUtils::setupDatabaseConnection(path);
  if (!DatabaseUtils::isOpen()) return 0;
  DatabaseUtils::getMoviesList();
  DatabaseUtils::getTVShowsList();
  DatabaseUtils::getAllMovieAndEpisodes();
  DatabaseUtils::getActiveDownload();
  DatabaseUtils::selectLastestData();
  for (const DigitalItemPtr& show : DatabaseUtils::getTVShowsList()) {
    DatabaseUtils::getEpisodeListByTVShowId(show->id());
    DatabaseUtils::getItemByVendorId(show->vendorId());
  }
  DatabaseUtils::getSelectedData(1);
  return 0;
}
