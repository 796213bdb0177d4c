#include "services/AppStorageUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include "platform/EncryptedStore.h"
#include "services/ConfigData.h"
#include "services/ModelLocator.h"

namespace {
QString nativePathOf(const QString& path) {
  if (path.startsWith(QLatin1String("file:"))) return QUrl(path).toLocalFile();
  return path;
}

QString folderUrl(const QString& folder) { return QUrl::fromLocalFile(folder).toString(); }

// A file name joined to a folder's URL: "%", "#", "?" and the like of the name
// are encoded, so the URL reads back as exactly that file.
QString urlInFolder(const QString& folderUrl, const QString& name) {
  return folderUrl + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

// A user name as one folder name: the first "@" becomes "-"; characters that
// would leave the folder are escaped, so an ordinary e-mail maps unchanged.
QString userFolderName(const QString& username) {
  QString name = username;
  const int at = name.indexOf(QLatin1Char('@'));
  if (at >= 0) name[at] = QLatin1Char('-');
  name.replace(QLatin1Char('%'), QLatin1String("%25"));
  name.replace(QLatin1Char('/'), QLatin1String("%2F"));
  name.replace(QLatin1Char('\\'), QLatin1String("%5C"));
  name.replace(QChar(u'\0'), QLatin1String("%00"));
  if (name == QLatin1String(".") || name == QLatin1String("..")) name.replace(QLatin1Char('.'), QLatin1String("%2E"));
  return name;
}
}  // namespace

void AppStorageUtils::saveToLocalStore(const QString& key, const QString& value) {
  if (key.isEmpty() || value.isEmpty()) return;
  EncryptedStore::application().setItem(key, value.toUtf8());
}

QString AppStorageUtils::getLocalStoreItem(const QString& key) {
  const QByteArray bytes = EncryptedStore::application().getItem(key);
  return bytes.isNull() ? QString() : QString::fromUtf8(bytes);
}

QString AppStorageUtils::uniqueDeviceId() {
  const QString stored = getLocalStoreItem("deviceid");
  if (!stored.isEmpty()) return stored;
  const QString fresh = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
  saveToLocalStore("deviceid", fresh);
  return fresh;
}

void AppStorageUtils::retrieveLoggedInUserDetails() {
  ModelLocator* model = ModelLocator::getInstance();
  model->setUsername(getLocalStoreItem("username"));
  model->setPassword(getLocalStoreItem("password"));
  if (!model->username().isNull() && !model->password().isNull()) model->setDeviceId(uniqueDeviceId());
}

void AppStorageUtils::saveUserAuthentication(const QString& username, const QString& password) {
  if (username.isEmpty() || password.isEmpty()) return;
  ModelLocator* model = ModelLocator::getInstance();
  model->setUsername(username);
  model->setPassword(password);
  model->setDeviceId(uniqueDeviceId());
  saveToLocalStore("username", username);
  saveToLocalStore("password", password);
}

bool AppStorageUtils::isValidLoggedInUser() {
  const ModelLocator* model = ModelLocator::getInstance();
  return !model->username().isNull() && !model->password().isNull();
}

QString AppStorageUtils::appDefaultFolderStorage() {
  const QString setting = ConfigData::defaultDownloadFolderStorage;
  if (setting == QLatin1String("documentsDirectory"))
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (setting == QLatin1String("desktopDirectory"))
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (setting == QLatin1String("applicationStorageDirectory")) {
    // The application's own storage always exists, as on the device.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
  }
  if (setting == QLatin1String("applicationDirectory")) return QCoreApplication::applicationDirPath();
  return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

QString AppStorageUtils::userDefaultDownloadFolder() {
  return QStringList{ConfigData::defaultDownloadFolderName, ConfigData::domainName,
                     userFolderName(ModelLocator::getInstance()->username())}
      .join(QLatin1Char('/'));
}

QString AppStorageUtils::getStandardUserSaveFolderLocation(const QString& root) {
  if (root.isEmpty() || !QFileInfo(root).isDir()) return QString();
  const QString folder = QDir(root).filePath(userDefaultDownloadFolder());
  if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) return QString();
  return QDir::cleanPath(folder);
}

QString AppStorageUtils::getUserDefaultSaveFolderLocationFile() {
  return getStandardUserSaveFolderLocation(appDefaultFolderStorage());
}

QString AppStorageUtils::getUserSelectedSaveFolderLocation() { return QString(); }

bool AppStorageUtils::isSafeFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(u'\0'));
}

QFileInfo AppStorageUtils::getLocalFileLocation(const QString& path) {
  if (!path.isEmpty()) {
    const QString native = nativePathOf(path);
    if (!native.isEmpty() && !native.contains(QChar(u'\0'))) {
      const QFileInfo info(native);
      if (info.exists()) return info;
    }
  }
  const QString folder = getUserDefaultSaveFolderLocationFile();
  return folder.isEmpty() ? QFileInfo() : QFileInfo(folder);
}

QString AppStorageUtils::getLocalFileUrlFromLocationAndName(const QString& location, const QString& name) {
  const QFileInfo f = getLocalFileLocation(location);
  if (f.filePath().isEmpty() || !f.exists()) return QString();
  if (f.isDir()) {
    if (!name.isEmpty() && !isSafeFileName(name)) return QString();
    return urlInFolder(folderUrl(f.absoluteFilePath()), name);
  }
  return folderUrl(f.absoluteFilePath());
}

bool AppStorageUtils::deleteFileWithLocation(const QString& location, const QString& name) {
  const QFileInfo f = getLocalFileLocation(location);
  if (f.filePath().isEmpty() || !f.exists()) return false;
  if (f.isFile()) return QFile::remove(f.absoluteFilePath());
  if (f.isDir() && isSafeFileName(name)) {
    const QFileInfo target(QDir(f.absoluteFilePath()).filePath(name));
    if (target.isFile()) QFile::remove(target.absoluteFilePath());
    return true;
  }
  return false;
}

QList<DigitalItemPtr> AppStorageUtils::setLocalImageLinkForArray(const QList<DigitalItemPtr>& items) {
  QString userFolder;
  for (const DigitalItemPtr& item : items) {
    if (!item || item->posterFileName().isEmpty()) continue;
    QString base;
    if (item->fileLocation().contains(QLatin1String("file://"))) {
      base = item->fileLocation();
    } else {
      if (userFolder.isNull()) {
        const QString folder = getUserDefaultSaveFolderLocationFile();
        userFolder = folder.isEmpty() ? QStringLiteral("") : folderUrl(folder);
      }
      base = userFolder;
    }
    item->setImageUrl(urlInFolder(base, item->posterFileName()));
  }
  return items;
}

QString AppStorageUtils::getFileNameFromUrl(const QString& url) {
  if (url.isNull()) return QString();
  return url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
}
