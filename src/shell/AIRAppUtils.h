#pragma once

#include <QString>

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
};
