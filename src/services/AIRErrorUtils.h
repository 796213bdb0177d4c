#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The shop backend's error ids and the texts shown for them. Ids are texts
// and compare with a reply's `error` by value (isErrorId): the text
// "10019" equals the number 10019.
class AIRErrorUtils {
 public:
  inline static const QString ERROR_ID_INVALID_USER = QStringLiteral("19000");
  inline static const QString ERROR_ID_REQUIRED_DEVICE_REGISTRATION = QStringLiteral("10019");
  inline static const QString ERROR_ID_REQUIRED_DEVICE_REGISTRATION_AND_MAX_REGO = QStringLiteral("10020");
  inline static const QString ERROR_ID_NO_BILLING_ADDRESS = QStringLiteral("10001");
  inline static const QString ERROR_ID_NO_PAYMENT_DETAIL = QStringLiteral("10002");
  inline static const QString ERROR_ID_FAILED_TO_GET_BILLING_ADDRESS = QStringLiteral("10015");
  inline static const QString ERROR_ID_TBA_BILLING_ADDRESS_IS_IN_USE = QStringLiteral("10022");

  inline static const QString LOADING_DATA_ERROR = QStringLiteral("Loading data failed.");
  inline static const QString MISSING_USERNAME_PASSWORD =
      QStringLiteral("Username and Password are required.");
  inline static const QString MISSING_DEVICE_NAME = QStringLiteral("Device Name is required.");
  inline static const QString NETWORK_ERROR =
      QStringLiteral("Network Error - Please check your Internet connection and try again.");
  inline static const QString GENERIC_SERVICE_ERROR_MESSAGE = QStringLiteral(
      "Server failed to process your request. Please check your network connection and try again later");
  inline static const QString FAILED_TO_CONNECT_SERVER =
      QStringLiteral("Internal Error - Connection To Server Failed.\nPlease contact our support for help.");
  inline static const QString INVALID_EMAIL_ADDRESS =
      QStringLiteral("Input Error.\nThe Email Address you entered is not valid. Please check and try again.");
  inline static const QString MISSING_MANDATORY_INPUT =
      QStringLiteral("Input Error.\nEmail Address and Password are required.");
  inline static const QString AUTHENTICATION_FAILED =
      QStringLiteral("Authentication Error - Please check your account details and try again.");
  inline static const QString STREAM_NOT_FOUND =
      QStringLiteral("Media Error - Stream Not Found.\nPlease contact our support for help.");
  inline static const QString EXPIRED_RENTAL =
      QStringLiteral("Your selected movie's rental period was expired.");
  inline static const QString NO_LOGIN_USER =
      QStringLiteral("You have not logged in, please log-in and try again.");
  inline static const QString NO_BILLING_ADDRESS =
      QStringLiteral("No Billing Address Available\nPlease go to update your billing address first.");
  inline static const QString NO_PAYMENT_DETAILS =
      QStringLiteral("No Payment Details Available\nPlease update your card details first.");
  inline static const QString FAILED_TO_GET_USER_BILLING_ADDRESS = QStringLiteral(
      "Internal Error - Unable to get user's billing address.\nPlease contact our support for help.");
  inline static const QString PAYMENT_ERROR =
      QStringLiteral("Payment Error. Please verify your credit card details, CCV number and try again.");
  inline static const QString INVALID_REQUEST =
      QStringLiteral("Internal Error - Invalid Request.\nPlease contact our support for help.");
  inline static const QString INVALID_REQUEST_DATA =
      QStringLiteral("Internal Error - Invalid Request Data.\nPlease contact our support for help.");
  inline static const QString WRONG_REQUEST_DATA =
      QStringLiteral("Internal Error - Wrong Request Data.\nPlease contact our support for help.");
  inline static const QString INCOMPLETE_REQUEST_DATA =
      QStringLiteral("Internal Error - Incomplete Request Data.\nPlease contact our support for help.");
  inline static const QString NO_EXIST_PRODUCT = QStringLiteral(
      "Internal Error - Current Product Does Not Exist.\nPlease contact our support for help.");
  inline static const QString NO_EXIST_TV = QStringLiteral(
      "Internal Error - Selected TV Season Was Not Found.\nPlease contact our support for help.");
  inline static const QString NOT_FOUND_VIDEO = QStringLiteral(
      "Internal Error - The requested video is not available.\nPlease contact our support for help.");
  inline static const QString MISSING_SEASON_ID_TV = QStringLiteral(
      "Internal Error - Selected TV Season ID Was Missing.\nPlease contact our support for help.");
  inline static const QString INTERNAL_ERROR =
      QStringLiteral("Internal Error.\nPlease contact our support for help.");
  inline static const QString UNKNOWN_ERROR =
      QStringLiteral("Unknown Error.\nPlease contact our support for help.");
  inline static const QString DEVICE_REGISTRATION_REQUIRED =
      QStringLiteral("Device registration is required");
  inline static const QString MAX_DEVICE_REGISTRATION =
      QStringLiteral("You have reached max number of registered devices.");
  inline static const QString DEVICE_HAS_BEEN_REGISTERED_BEFORE =
      QStringLiteral("Current device has been registered");
  inline static const QString LOCAL_FILE_NOT_FOUND = QStringLiteral("File not found!");
  inline static const QString LIST_LOAD_ERROR = QStringLiteral("Server failed to process your request");

  // The text to show for a backend error record {error, message}: 10003
  // gives the message unchanged; a code of the table its text; any other
  // code the message when it is non-empty text, else UNKNOWN_ERROR. The
  // error counts as a whole number (numeric text as its number, anything
  // else as 0).
  static QString getErrorMessage(const QVariantMap& record);

  // True when a reply's `error` (number or text) equals the id by value.
  static bool isErrorId(const QVariant& error, const QString& id);
};
