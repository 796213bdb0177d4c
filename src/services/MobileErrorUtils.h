#pragma once

#include <QString>

// Error ids and texts of casting to a Samsung Smart TV, and the promotion
// check's error ids (compare them with AIRErrorUtils::isErrorId).
class MobileErrorUtils {
 public:
  inline static const QString SAMSUNG_SMART_TV_ERROR_ID_NOT_READY_TO_RECEIVE_MESSAGE = QStringLiteral("1000");
  inline static const QString SAMSUNG_SMART_TV_ERROR_ID_USER_HAS_NOT_LOGGED_IN = QStringLiteral("1001");
  inline static const QString SAMSUNG_SMART_TV_ERROR_ID_UNMATCHED_USERS_ON_CONNECTED_DEVICES =
      QStringLiteral("1002");
  inline static const QString PROMOTION_ERROR_ID_PROMOTION_HAS_BEEN_APPLIED_BEFORE = QStringLiteral("10101");
  inline static const QString PROMOTION_ERROR_ID_NO_RUNNING_PROMOTION = QStringLiteral("10102");
  inline static const QString PROMOTION_ERROR_ID_NO_FULFILL_PROMOTION_CONDITION = QStringLiteral("10103");

  inline static const QString SAMSUNG_SMART_TV_UNKNOWN_STATUS = QStringLiteral(
      "Failed to open the connection with request application.\nPlease contact our support for more info.");
  inline static const QString SAMSUNG_SMART_TV_FAILED_TO_FULLFIL_REQUEST =
      QStringLiteral("Can not process the request.\nPlease try again later.");
  inline static const QString SAMSUNG_SMART_TV_ERROR_INVALID_REQUEST =
      QStringLiteral("Invalid request sent to Smart TV. Please contact our support for more info.");
  inline static const QString SAMSUNG_SMART_TV_ERROR_MAXIMUM_CONNECTION = QStringLiteral(
      "We have detected the Smart TV you tried to connect has reached maximum connection.\n Please remove at "
      "least one connected devices from Menu - Setting then try again.");
  inline static const QString SAMSUNG_SMART_TV_ERROR_SERVER_INTERNAL_ERROR =
      QStringLiteral("Smart TV internal error. Please restart your Smart TV and try again.");
  inline static const QString SAMSUNG_SMART_TV_FAILED_TO_CONNECT_CAST_APP = QStringLiteral(
      "Failed to connect to request application.\nPlease make sure your Smart TV is on and using the same "
      "Wifi as your Android device.");
};
