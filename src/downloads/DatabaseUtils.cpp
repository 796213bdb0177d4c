#include "downloads/DatabaseUtils.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariant>

#include "services/ModelLocator.h"
#include "services/AppStorageUtils.h"
#include "kit/ProcessIndicator.h"

namespace {

constexpr const char* CONNECTION_NAME = "mediaPlayerApplication";

constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS downloadFileTable ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "username TEXT, "
    "vendorId TEXT, "
    "tvShowId INTEGER, "
    "videoType INTEGER, "
    "videoDefinition TEXT, "
    "title TEXT, "
    "fileName TEXT, "
    "fileLocation TEXT, "
    "downloadLink TEXT, "
    "totalFileSize REAL, "
    "posterFileName TEXT, "
    "isComplete INTEGER DEFAULT 0, "
    "completeDeletedFlag INTEGER DEFAULT 0)";

// Tables of an earlier version lacked these columns; on a current table each
// statement fails and the failure is ignored.
constexpr const char* ADD_VENDOR_ID = "ALTER TABLE downloadFileTable ADD COLUMN vendorId TEXT";
constexpr const char* ADD_VIDEO_DEFINITION =
    "ALTER TABLE downloadFileTable ADD COLUMN videoDefinition TEXT DEFAULT 'sd480'";

constexpr const char* INSERT_ROW =
    "INSERT INTO downloadFileTable (username, tvShowId, videoType, title, fileName, fileLocation, "
    "downloadLink, totalFileSize, posterFileName, isComplete, completeDeletedFlag, vendorId, "
    "videoDefinition) VALUES (:username, :tvShowId, :videoType, :title, :fileName, :fileLocation, "
    ":downloadLink, :totalFileSize, :posterFileName, 0, 0, :vendorId, :videoDefinition)";

bool g_open = false;

QSqlDatabase connection() { return QSqlDatabase::database(CONNECTION_NAME, false); }

QSqlQuery newQuery() { return QSqlQuery(connection()); }

bool prepare(QSqlQuery& query, const char* statement) { return query.prepare(QString::fromLatin1(statement)); }

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

DigitalItemPtr recordFromRow(const QSqlQuery& query) {
  const QSqlRecord row = query.record();
  auto value = [&](const char* name) { return row.value(QString::fromLatin1(name)); };
  DigitalItemPtr item = DigitalItemVO::create();
  item->setId(value("id").toInt());
  item->setVendorId(textOf(value("vendorId")));
  item->setVideoType(value("videoType").toInt());
  item->setTvShowId(value("tvShowId").toInt());
  item->setTitle(textOf(value("title")));
  item->setFileName(textOf(value("fileName")));
  item->setFileLocation(textOf(value("fileLocation")));
  item->setDownloadLink(textOf(value("downloadLink")));
  item->setTotalFileSize(value("totalFileSize").toDouble());
  item->setPosterFileName(textOf(value("posterFileName")));
  const bool complete = value("isComplete").toInt() != 0;
  item->setIsComplete(complete);
  item->setIsDownloadingItem(!complete);
  item->setCompleteDeletedFlag(value("completeDeletedFlag").toInt() != 0);
  item->setRequestedLinkDefinition(textOf(value("videoDefinition")));
  const QString poster = AppStorageUtils::getLocalFileUrlFromLocationAndName(item->fileLocation(), item->posterFileName());
  if (!poster.isEmpty()) item->setImageUrl(poster);
  return item;
}

}  // namespace

void DatabaseUtils::setupDatabaseConnection() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(folder);
  setupDatabaseConnection(QDir(folder).filePath(QString::fromLatin1(DATABASE_FILE_NAME)));
}

void DatabaseUtils::setupDatabaseConnection(const QString& filePath) {
  if (QSqlDatabase::contains(CONNECTION_NAME)) {
    QSqlDatabase::database(CONNECTION_NAME, false).close();
    QSqlDatabase::removeDatabase(CONNECTION_NAME);
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), CONNECTION_NAME);
  db.setDatabaseName(filePath);
  g_open = db.open();
  if (!g_open) {
    qWarning("Database could not be opened: %s", qPrintable(db.lastError().text()));
    ProcessIndicator::error(QString::fromLatin1(ERROR_OPENING_DATABASE));
    return;
  }
  QSqlQuery create(db);
  if (!create.exec(QString::fromLatin1(CREATE_TABLE))) {
    // SQLite opens lazily: a file that is no database, or that cannot be
    // opened after all, only shows on the first statement.
    const QString code = create.lastError().nativeErrorCode();
    const bool unopenable = code == QLatin1String("26") || code == QLatin1String("14");
    qWarning("Database could not be set up: %s", qPrintable(create.lastError().text()));
    if (unopenable) {
      db.close();
      g_open = false;
    }
    ProcessIndicator::error(QString::fromLatin1(unopenable ? ERROR_OPENING_DATABASE : ERROR_UPDATING_DATABASE));
    return;
  }
  QSqlQuery(db).exec(QString::fromLatin1(ADD_VENDOR_ID));
  QSqlQuery(db).exec(QString::fromLatin1(ADD_VIDEO_DEFINITION));
}

bool DatabaseUtils::isOpen() { return g_open && connection().isOpen(); }

QString DatabaseUtils::currentUser() { return ModelLocator::getInstance()->username(); }

QString DatabaseUtils::currentDefinition() {
  const QString definition = ModelLocator::getInstance()->requestedVideoDefinition();
  return definition.isEmpty() ? QStringLiteral("sd480") : definition;
}

bool DatabaseUtils::execWrite(QSqlQuery& query) {
  if (isOpen() && query.exec()) return true;
  qWarning("Database write failed: %s", qPrintable(query.lastError().text()));
  ProcessIndicator::error(QString::fromLatin1(ERROR_UPDATING_DATABASE));
  return false;
}

QList<DigitalItemPtr> DatabaseUtils::execSelect(QSqlQuery& query) {
  QList<DigitalItemPtr> rows;
  if (!isOpen() || !query.exec()) {
    qWarning("Database read failed: %s", qPrintable(query.lastError().text()));
    ProcessIndicator::error(QString::fromLatin1(ERROR_ACCESSING_DATABASE));
    return rows;
  }
  while (query.next()) rows.append(recordFromRow(query));
  return rows;
}

QList<DigitalItemPtr> DatabaseUtils::insertRow(const DigitalItemPtr& item, int videoType) {
  if (!item) return {};
  QSqlQuery query = newQuery();
  prepare(query, INSERT_ROW);
  const bool show = videoType == 1;
  query.bindValue(QStringLiteral(":username"), currentUser());
  query.bindValue(QStringLiteral(":tvShowId"), videoType == 2 ? item->tvShowId() : 0);
  query.bindValue(QStringLiteral(":videoType"), videoType);
  query.bindValue(QStringLiteral(":title"), item->title());
  query.bindValue(QStringLiteral(":fileName"), show ? QVariant() : QVariant(item->fileName()));
  query.bindValue(QStringLiteral(":fileLocation"),
                  item->fileLocation().isNull() ? QVariant() : QVariant(item->fileLocation()));
  query.bindValue(QStringLiteral(":downloadLink"), show ? QVariant() : QVariant(item->downloadLink()));
  query.bindValue(QStringLiteral(":totalFileSize"), show ? QVariant() : QVariant(0.0));
  query.bindValue(QStringLiteral(":posterFileName"), item->posterFileName());
  query.bindValue(QStringLiteral(":vendorId"), item->vendorId());
  query.bindValue(QStringLiteral(":videoDefinition"), show ? QVariant() : QVariant(currentDefinition()));
  if (!execWrite(query)) return {};
  return selectLastestData();
}

QList<DigitalItemPtr> DatabaseUtils::insertNewMovie(const DigitalItemPtr& item) {
  if (!item || !getExistedItem(item).isEmpty()) return {};
  return insertRow(item, 0);
}

QList<DigitalItemPtr> DatabaseUtils::insertTVShows(const DigitalItemPtr& item) {
  if (!item || !getExistedItem(item).isEmpty()) return {};
  return insertRow(item, 1);
}

QList<DigitalItemPtr> DatabaseUtils::insertEpisode(const DigitalItemPtr& item) {
  if (!item || !getExistedItem(item).isEmpty()) return {};
  if (const DigitalItemPtr show = getSelectedData(item->tvShowId())) item->setPosterFileName(show->posterFileName());
  return insertRow(item, 2);
}

void DatabaseUtils::updateVideoSize(const DigitalItemPtr& item) {
  if (!item) return;
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral("UPDATE downloadFileTable SET totalFileSize=:totalFileSize WHERE id=:id"));
  query.bindValue(QStringLiteral(":totalFileSize"), item->totalFileSize());
  query.bindValue(QStringLiteral(":id"), item->id());
  execWrite(query);
}

void DatabaseUtils::updateVideoDownloadComplete(const DigitalItemPtr& item) {
  if (!item) return;
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral("UPDATE downloadFileTable SET isComplete=:isComplete WHERE id=:id"));
  query.bindValue(QStringLiteral(":isComplete"), item->isComplete() ? 1 : 0);
  query.bindValue(QStringLiteral(":id"), item->id());
  execWrite(query);
}

void DatabaseUtils::deleteData(int id) {
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral("DELETE FROM downloadFileTable WHERE id=:id"));
  query.bindValue(QStringLiteral(":id"), id);
  execWrite(query);
}

QList<DigitalItemPtr> DatabaseUtils::selectLastestData() {
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral("SELECT * from downloadFileTable order by id DESC limit 1"));
  return execSelect(query);
}

QList<DigitalItemPtr> DatabaseUtils::getExistedItem(const DigitalItemPtr& item) {
  if (!item) return {};
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral(
      "SELECT * FROM downloadFileTable WHERE username=:username AND videoType=:videoType AND vendorId=:vendorId"));
  query.bindValue(QStringLiteral(":username"), currentUser());
  query.bindValue(QStringLiteral(":videoType"), item->videoType());
  query.bindValue(QStringLiteral(":vendorId"), item->vendorId());
  return execSelect(query);
}

QList<DigitalItemPtr> DatabaseUtils::getMoviesList() {
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral("SELECT * FROM downloadFileTable WHERE username=:username AND videoType=0"));
  query.bindValue(QStringLiteral(":username"), currentUser());
  return execSelect(query);
}

QList<DigitalItemPtr> DatabaseUtils::getTVShowsList() {
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral("SELECT * FROM downloadFileTable WHERE username=:username AND videoType=1"));
  query.bindValue(QStringLiteral(":username"), currentUser());
  return execSelect(query);
}

QList<DigitalItemPtr> DatabaseUtils::getEpisodeListByTVShowId(int tvShowId) {
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral(
      "SELECT * FROM downloadFileTable WHERE username=:username AND videoType=2 AND tvShowId=:tvShowId"));
  query.bindValue(QStringLiteral(":username"), currentUser());
  query.bindValue(QStringLiteral(":tvShowId"), tvShowId);
  return execSelect(query);
}

QList<DigitalItemPtr> DatabaseUtils::getAllMovieAndEpisodes() {
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral(
      "SELECT * FROM downloadFileTable WHERE username=:username AND videoType<>1 AND isComplete=1"));
  query.bindValue(QStringLiteral(":username"), currentUser());
  return execSelect(query);
}

QList<DigitalItemPtr> DatabaseUtils::getActiveDownload() {
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral(
      "SELECT * FROM downloadFileTable WHERE username=:username AND completeDeletedFlag=0 AND videoType<>1"));
  query.bindValue(QStringLiteral(":username"), currentUser());
  return execSelect(query);
}

DigitalItemPtr DatabaseUtils::getSelectedData(int id) {
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral("SELECT * FROM downloadFileTable WHERE id=:id"));
  query.bindValue(QStringLiteral(":id"), id);
  const QList<DigitalItemPtr> rows = execSelect(query);
  return rows.isEmpty() ? DigitalItemPtr() : rows.first();
}

QList<DigitalItemPtr> DatabaseUtils::getItemByVendorId(const QString& vendorId) {
  QSqlQuery query = newQuery();
  query.prepare(QStringLiteral("SELECT * FROM downloadFileTable WHERE username=:username AND vendorId=:vendorId"));
  query.bindValue(QStringLiteral(":username"), currentUser());
  query.bindValue(QStringLiteral(":vendorId"), vendorId);
  return execSelect(query);
}
