#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>

#include "services/DigitalItemVO.h"

// Who is signed in, which device this is, and where the user's downloads
// live: the part of the application utilities that the local database, the
// downloads and the player stand on (`AIRAppUtils` offers the same members).
// Kept across runs in the encrypted store: "username" and "password" (written
// at sign-in, removed at sign-out), "deviceid" (written once per installation,
// kept at sign-out).
class AppStorageUtils {
 public:
  AppStorageUtils() = delete;

  // --- Video types ------------------------------------------------------------
  static constexpr int TYPE_MOVIES = 0;
  static constexpr int TYPE_TV_SHOWS = 1;
  static constexpr int TYPE_EPISODE = 2;
  static constexpr int TYPE_RENTALS = 3;
  static constexpr int TYPE_TRAILER = -1;

  // --- Signed-in user and device identity -------------------------------------
  // Stores value under key when both are non-empty; otherwise does nothing.
  static void saveToLocalStore(const QString& key, const QString& value);
  // The text under key; a null QString when there is no entry.
  static QString getLocalStoreItem(const QString& key);
  // The installation's device id (36 characters, upper-case hexadecimal in
  // groups of 8-4-4-4-12), created and stored on first use.
  static QString uniqueDeviceId();
  static void retrieveLoggedInUserDetails();
  static void saveUserAuthentication(const QString& username, const QString& password);
  static bool isValidLoggedInUser();

  // --- The per-user download folder ------------------------------------------
  // The storage root that the defaultDownloadFolderStorage setting names.
  static QString appDefaultFolderStorage();
  // folder name / domain / user name with its first "@" made "-".
  static QString userDefaultDownloadFolder();
  // root + the relative folder, created on demand; null when root does not exist.
  static QString getStandardUserSaveFolderLocation(const QString& root);
  static QString getUserDefaultSaveFolderLocationFile();
  // Always null: new downloads keep no folder of their own.
  static QString getUserSelectedSaveFolderLocation();
  // The file or folder a native path or file URL names; the per-user folder when
  // the path is empty, unusable or names nothing.
  static QFileInfo getLocalFileLocation(const QString& path);
  // location is a folder: its URL + "/" + name; a file: its own URL; else null.
  static QString getLocalFileUrlFromLocationAndName(const QString& location, const QString& name);
  static bool deleteFileWithLocation(const QString& location, const QString& name = QString());
  static QList<DigitalItemPtr> setLocalImageLinkForArray(const QList<DigitalItemPtr>& items);
  static QString getFileNameFromUrl(const QString& url);
  // A file name that stays inside its folder: not empty, ".", "..", and without
  // "/", "\\" or NUL.
  static bool isSafeFileName(const QString& name);
};
