#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class StaticDataTarget;

// Texts of casting, promotions, the generic error and leaving the
// application, held in variables that a message document may replace
// (loadMessageFromResource; no such document ships, so these are shown).
class MobileMessageUtils {
 public:
  inline static QString DEFINITION_SD = QStringLiteral("SD 480");
  inline static QString DEFINITION_HD = QStringLiteral("HD 720");
  inline static QString REQUIRED_LOGIN_BEFORE_SEARCHING_FOR_DEVICES =
      QStringLiteral("Please log in first before searching for devices in range");
  inline static QString TITLE_ALERT_CONNECTING_TO_DEVICE = QStringLiteral("Connecting to device");
  inline static QString LABEL_ALERT_DISCONNECT_DEVICE = QStringLiteral("Disconnect");
  inline static QString ASK_TO_SELECT_DEVICE_TO_CONNECT =
      QStringLiteral("Please select the device you would like to connect");
  inline static QString ASK_TO_SELECT_DEVICE_TO_PLAY_BACK =
      QStringLiteral("Please select the device to playback");
  inline static QString FAILED_TO_PLAY_BACK_ON_CAST_DEVICE =
      QStringLiteral("Failed to playback on selected device.\nPlease try again later.");
  inline static QString ASK_IF_USER_WANT_TO_INSTALL_SMART_TV_APP = QStringLiteral(
      "We could not find the request application on your device.\nWould you like to install the "
      "application?");
  inline static QString ASK_IF_USER_WANT_TO_CONTINUE_TO_CAST_CURRENT_PLAYING_CONTENT =
      QStringLiteral("Would you like to continue to watch this content on the connected device?");
  inline static QString ASK_IF_USER_WANT_TO_DISCONNECT_AND_CONTINUE_TO_PLAYBACK_ON_CURRENT_DEVICE =
      QStringLiteral("Do you want to disconnect and continue to playback on this device?");
  inline static QString ASK_IF_USER_WANT_TO_TERMINATE_CURRENT_TRYING_TO_CONNECT_CAST_APPLICATION =
      QStringLiteral("Do you want to stop connecting current device?");
  inline static QString ASK_USER_TO_SELECT_DEFINITION_TO_PLAY_ON_CONNECTED_DEVICE =
      QStringLiteral("Please select the definition you would like to play");
  inline static QString LABEL_ASK_TO_SELECT_DEVICE_TO_CONNECT =
      QStringLiteral("Please select the device you would like to connect");
  inline static QString LABEL_DISCONNECT_DEVICE_ONLY = QStringLiteral("Disconnect only");
  inline static QString LABEL_DISCONNECT_THEN_PLAYBACK_ON_THIS_DEVICE =
      QStringLiteral("Disconnect then playback");
  inline static QString LABEL_SWITCH_FROM_SMART_TV_TO_ANDROID_TO_PLAYBACK = QStringLiteral("Playback on ");
  inline static QString LABEL_SEARCHING_FOR_DEVICE_TO_CONNECT =
      QStringLiteral("Searching for devices in range...");
  inline static QString LABEL_NO_DEVICE_TO_CONNECT = QStringLiteral(
      "No device found. Please make sure the device you try to connect is on and using the same Wifi network "
      "as your Android device then try again.");
  inline static QString TITLE_DEVICE_TO_CONNECT_SELECTION = QStringLiteral("Device Selection");
  inline static QString SELECTED_CONTENT_NOT_AVAILABLE =
      QStringLiteral("This content is not available on the connected device.");
  inline static QString SELECTED_CONTENT_NOT_AVAILABLE_ASK_TO_CHOOSE_OTHER_DEVICE = QStringLiteral(
      "The content you select is not available on the connected device. Would you like to play on this "
      "Android device?");
  inline static QString CHROME_CAST_FAILED_TO_LAUNCH_APP =
      QStringLiteral("Failed to launch receiver app on ChromeCast device.\n Please try again later.");
  inline static QString CHROME_CAST_BUFFERING = QStringLiteral("Buffering...");
  inline static QString SAMSUNG_FAILED_TO_FULLFIL_REQUEST =
      QStringLiteral("Can not process the selected device app's request.\nPlease try again later");
  inline static QString SAMSUNG_ASK_USER_TO_LOGIN_ON_SMART_TV_APP = QStringLiteral(
      "Please log into your account on the selected Smart TV's application first and try again later.");
  inline static QString SAMSUNG_ASK_USER_TO_USE_SAME_ACCOUNT_ON_BOTH_DEVICES = QStringLiteral(
      "We have detected that the current logged in accounts on both devices do not match.\nPlease use the "
      "same account to log into both devices' application then try again.");
  inline static QString GENERIC_ERROR_MESSAGE = QStringLiteral(
      "Server failed to process your request. Please check your network connection and try again later");
  inline static QString ASK_TO_QUIT_APPLICATION = QStringLiteral("Do you want to quit the application?");
  inline static QString ASK_TO_RETURN_TO_PREVIOUS_APP =
      QStringLiteral("Do you want to return to previous application?");
  inline static QString LABEL_SIGN_UP = QStringLiteral("Sign Up");
  inline static QString LABEL_LOGIN_NOW = QStringLiteral("Login Now");
  inline static QString PROMOTION_VALIDATE_USER_TO_REDEEM_PROMOTION =
      QStringLiteral("Validating promotion...");
  inline static QString PROMOTION_FULFILL_PROMOTION_CONDITION =
      QStringLiteral("Setting promotion condition...");

  // Replaces texts from a document whose root `errorMessages` holds
  // elements named after the variables. No document, or another root:
  // nothing changes. Throws ConfigError for a malformed document or a
  // member that names no variable (then nothing changes).
  static void loadMessageFromResource(const std::optional<QByteArray>& document);

  // The variables by name, for copying a decoded record into them.
  static const StaticDataTarget& staticData();
};
