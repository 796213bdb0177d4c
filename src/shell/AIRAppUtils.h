#pragma once

#include "platform/ScreenIdleMode.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

#include "services/AppStorageUtils.h"
#include "services/DigitalItemVO.h"

class QWidget;

// Application-wide utilities, static members only. This part keeps who is
// signed in and which device this is, across runs, in the encrypted store:
// "username" and "password" (written at sign-in, removed at sign-out),
// "deviceid" (written once per installation, kept at sign-out), and
// "userid", "isRegisteredDevice" (only removed at sign-out). The identity,
// video-type and download-folder members are AppStorageUtils' (src/services,
// for the layers below the shell), offered here too.
class AIRAppUtils : public AppStorageUtils {
 public:
  AIRAppUtils() = delete;

  // --- Signed-in user and device identity -------------------------------------
  static void clearUserLoginData();
  static void clearApplicationLocalStore();
  // Clears the backend session with the logout request, only when online.
  static void clearDataServiceCookie();
  static bool bindLocalStoredUserToModel();
  static double updateOfflineVoucherTime();
  // Both ask the DRM service to drop every stored licence.
  static void resetCachedDRMVoucher();
  static void flushAllLocallyLicense();

  // --- Offline licences ---------------------------------------------------------
  // The refresh of the downloaded titles' offline licences. The offline
  // licence loader is not part of this build yet: for now this only closes
  // the busy overlay and says so in an error alert (LICENSE_REFRESH_UNAVAILABLE);
  // it refreshes nothing and never reports a refresh as done.
  static void resetLocalLicense();
  inline static const QString LICENSE_REFRESH_UNAVAILABLE =
      QStringLiteral("Offline licences cannot be refreshed in this version yet.");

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
  // The screen stays awake while any holder (the player screen, casting) holds it.
  static void activeKeepAwakeIdelMode(ScreenIdleMode::Holder holder = ScreenIdleMode::Holder::PlayerScreen);
  static void activeNormalIdleMode(ScreenIdleMode::Holder holder = ScreenIdleMode::Holder::PlayerScreen);
  static bool isKeepAwake();

  // --- The per-user download folder ------------------------------------------
  // The folder and file helpers are AppStorageUtils'; these two use the
  // local database.
  static void deleteLocalContentInformation(const DigitalItemPtr& item);
  static bool isVideoRecordExisted(const DigitalItemPtr& item);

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
