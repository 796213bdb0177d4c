#pragma once

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

#include "services/DigitalItemVO.h"

class QWidget;

// Application-wide utilities, static members only. This part keeps who is
// signed in and which device this is, across runs, in the encrypted store:
// "username" and "password" (written at sign-in, removed at sign-out),
// "deviceid" (written once per installation, kept at sign-out), and
// "userid", "isRegisteredDevice" (only removed at sign-out).
class AIRAppUtils {
 public:
  AIRAppUtils() = delete;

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
  static void clearUserLoginData();
  static void clearApplicationLocalStore();
  // Clears the backend session with the logout request, only when online.
  static void clearDataServiceCookie();
  static bool bindLocalStoredUserToModel();
  static double updateOfflineVoucherTime();

  // --- Video types ------------------------------------------------------------
  static constexpr int TYPE_MOVIES = 0;
  static constexpr int TYPE_TV_SHOWS = 1;
  static constexpr int TYPE_EPISODE = 2;
  static constexpr int TYPE_RENTALS = 3;
  static constexpr int TYPE_TRAILER = -1;

  // --- Popups on the application root, size, idle mode ------------------------
  // Places element on the application root at depth. Modal: the shared
  // backdrop (black, alpha 0.7) is placed anew at depth - 1, and a depth - 1
  // below 0 puts the element at depth 0. An element whose size policy expands
  // in both directions (100 % width and height) follows the application's size.
  static void addPopup(QWidget* element, int depth, bool center = false, bool modal = false);
  // Removes the shared backdrop when there is one, then the element.
  static void removePopup(QWidget* element);
  static QWidget* sharedBackdrop();
  static int appWidth();
  static int appHeight();
  static void activeKeepAwakeIdelMode();
  static void activeNormalIdleMode();
  static bool isKeepAwake();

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
  static void deleteLocalContentInformation(const DigitalItemPtr& item);
  static QList<DigitalItemPtr> setLocalImageLinkForArray(const QList<DigitalItemPtr>& items);
  static QString getFileNameFromUrl(const QString& url);
  static bool isVideoRecordExisted(const DigitalItemPtr& item);
  // A file name that stays inside its folder: not empty, ".", "..", and without
  // "/", "\\" or NUL.
  static bool isSafeFileName(const QString& name);

  // --- Backend titles and genres ----------------------------------------------
  static QList<DigitalItemPtr> convertToDigitalItemArray(const QJsonArray& list, int videoType = TYPE_MOVIES);
  static QList<DigitalItemPtr> convertToDigitalItemList(const QJsonArray& list, int videoType = TYPE_MOVIES);
  static DigitalItemPtr convertToDigitalItem(const QJsonObject& object, int videoType = TYPE_TRAILER);
  // Fills ModelLocator::genreArray from the backend, or with the built-in
  // list on any failure or empty answer, then calls callback.
  static void getGenreList(std::function<void()> callback = {});
  static QVariantList builtInGenreList();

  // --- The application and small helpers ----------------------------------------
  // The versionNumber and name of the application's descriptor, read once.
  static QString applicationVersion();
  static QString applicationName();
  // ConfigData::domainName; null when none is set.
  static QString applicationDomainName();
  // True when the URL's lower-cased file name holds "jpg", "jpge", "png" or
  // "gif" after its first character.
  static bool isValidImageLink(const QString& url);
  // currency + the number with that many decimals ("$12.50"); null when
  // value is no number.
  static QString formatPrice(const QVariant& value, const QString& currency = QStringLiteral("$"), int decimals = 2);
  // value rounded to that many decimals.
  static double setNumberPrecision(double value, int decimals);
  // Makes the per-user download folder when it is missing; false when there is none.
  static bool createUserDownloadFolder();
  // The file URL of name in the per-user folder; null without a folder or for a
  // name that would leave it.
  static QString getPathForLocalFileName(const QString& name);

 protected:
  // Deletes name inside the per-user folder when it holds such a file.
  static bool deleteFile(const QString& name);
};
