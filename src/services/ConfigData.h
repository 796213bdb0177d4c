#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The application's settings: process-wide static values with defaults in
// the code, replaced once at start-up from the embedded main settings
// document (root `config`, sections `appInfo`, `api`, `player`, `debug`,
// `drl_service`) and read directly by everyone afterwards.
//
// A text setting without value is a null QString (isNull()); the document
// can never give an empty text, since an empty element gives no value.
//
// How a value reaches its setting:
// - replaced: the setting takes the document's value even when the element
//   is missing or empty (a text then has no value, a flag is false); a number
//   setting of this kind keeps its default when the element is missing,
//   empty or does not read as a number;
// - applied when given: the setting keeps its default unless the value is
//   true, a non-zero number or non-empty text; for a flag or number setting,
//   text that reads as zero ("0", "0.0") does not count as given.
// Number settings also read text with a leading zero ("020000") as its
// number. Flags read "0" as false.
class ConfigData {
 public:
  // appInfo
  inline static QString appName;
  inline static QString version;
  inline static QString streamType;
  inline static QString domainName;
  inline static QString websiteLink;
  inline static QString supportLink;
  inline static QString registerLink;
  inline static QString soap;
  inline static QString airUpdater;
  inline static QString nativeUpdater;
  inline static QString defaultDownloadFolderStorage = QStringLiteral("userDirectory");
  inline static QString defaultDownloadFolderName = QStringLiteral("ZiDadarAzeredUrarodid");
  inline static int numberOfActiveDownload = 1;
  inline static bool checkoutWebviewEnabled = false;

  // api
  inline static QString baseApiUrl;
  inline static QString apiKey;
  inline static QString apiSecretKey;
  inline static bool deviceValidation = false;
  inline static double apiTimeOutValue = 1000;     // milliseconds
  inline static double userSessionIdTimeOut = 30;  // minutes

  // debug (the seven values after debugMode are read only in debug mode)
  inline static bool debugMode = false;
  inline static QString debugMode_videoSource;
  inline static QString debugMode_username;
  inline static QString debugMode_password;
  inline static QString debugMode_vendorId;
  inline static QString debugMode_definition;
  inline static QString debugMode_SSLUsername;
  inline static QString debugMode_SSLPassword;
  // The device model and id the promotion check sends instead of the device's
  // own while debugging, when the native part gives no device id.
  inline static QString debugMode_promotionDeviceId = QStringLiteral("QQVKJES_TW_2398738168854");
  inline static QString debugMode_promotionDeviceModel = QStringLiteral("SAMSUNG SM-T700");

  // player (seconds)
  inline static double player_minBuffer = 16;
  inline static double player_maxBuffer = 3000;
  inline static double player_criticalBuffer = 12;
  inline static bool player_restrictToOnlySD = false;

  // drl_service
  inline static bool drl_streamDetection = false;
  inline static double drl_streamReRequestDelay = 30000;  // milliseconds
  // The licence servers the DRM service may send the viewer's password to:
  // addresses whose scheme, host and port count (https, or http on a loopback
  // host), from `licenseServers`, separated by blanks or commas. Replaced;
  // none by default.
  inline static QStringList drmLicenseServers;

  // Not from the document: the manufacturer text, " - " and the OS version
  // (or "UNKNOWN"); the value of the "x-orvo-platform-data" header.
  inline static QString deviceInfo;

  static constexpr const char* SECOND_LOAD_ERROR =
      "Can not set Config Data from XML file again once Config has been loaded before";

  // Loads the main settings document. Without a document nothing changes and
  // the load does not count. Throws ConfigError: after a completed load (the
  // text above); for a malformed document (naming the element); for a root
  // other than `config` or a missing `appInfo`, `debug` or `drl_service`.
  // A failed load changes no setting and does not count.
  static void setConfigData(const std::optional<QByteArray>& document);

  static void setDeviceInfo(const QString& info);

  // apiTimeOutValue as a request's idle time-out in whole milliseconds; 0
  // (the request engine's own) when it is not a positive number of int range.
  static int apiIdleTimeoutMs();

  // Every setting back to its default and the load not done (tests).
  static void resetToDefaults();

 private:
  inline static bool loaded_ = false;
};
