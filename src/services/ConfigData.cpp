#include "ConfigData.h"

#include <QRegularExpression>

#include <cmath>

#include "ConfigError.h"
#include "XmlRecordDecoder.h"

namespace {

using D = XmlRecordDecoder;

// A section of `config`; a required one must be a record.
QVariant section(const QVariant& config, const QString& name, bool required) {
  const QVariant value = D::member(config, name);
  if (value.typeId() == QMetaType::QVariantMap) return value;
  if (!value.isValid() && !required) return QVariant();
  if (!D::has(config, name) && required)
    throw ConfigError(QStringLiteral("The settings document lacks the section \"%1\"").arg(name));
  throw ConfigError(QStringLiteral("The settings section \"%1\" must hold one record of elements").arg(name));
}

// A setting's value: a scalar member, or no value for a missing element, a
// record or a repeated element.
QVariant scalar(const QVariant& record, const QString& name) {
  const QVariant value = D::member(record, name);
  switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
      return QVariant();
    default:
      return value;
  }
}

void replaceText(QString& setting, const QVariant& record, const QString& name) {
  setting = D::toText(scalar(record, name));
}

void replaceFlag(bool& setting, const QVariant& record, const QString& name) {
  setting = D::toFlag(scalar(record, name));
}

void replaceNumber(double& setting, const QVariant& record, const QString& name) {
  if (const auto number = D::toNumber(scalar(record, name))) setting = *number;
}

void applyText(QString& setting, const QVariant& record, const QString& name) {
  const QVariant value = scalar(record, name);
  if (value.typeId() == QMetaType::QString || D::toFlag(value)) {
    const QString text = D::toText(value);
    if (!text.isEmpty()) setting = text;
  }
}

void applyFlag(bool& setting, const QVariant& record, const QString& name) {
  if (D::toFlag(scalar(record, name))) setting = true;
}

void applyNumber(double& setting, const QVariant& record, const QString& name) {
  const auto number = D::toNumber(scalar(record, name));
  if (number && *number != 0.0) setting = *number;
}

void applyWholeNumber(int& setting, const QVariant& record, const QString& name) {
  const auto whole = D::toWholeNumber(scalar(record, name));
  if (whole && *whole != 0) setting = *whole;
}

// A number of milliseconds that a request takes as a whole number: one past
// int range keeps the setting.
void applyMilliseconds(double& setting, const QVariant& record, const QString& name) {
  if (D::toWholeNumber(scalar(record, name))) applyNumber(setting, record, name);
}

}  // namespace

void ConfigData::setConfigData(const std::optional<QByteArray>& document) {
  if (loaded_) throw ConfigError(QString::fromLatin1(SECOND_LOAD_ERROR));
  if (!document) return;

  // Everything that can fail is checked before the first setting changes.
  const QVariantMap decoded = D::decode(*document);
  if (!decoded.contains(QStringLiteral("config")))
    throw ConfigError(QStringLiteral("The settings document's root element is \"%1\", not \"config\"")
                          .arg(decoded.firstKey()));
  const QVariant config = decoded.value(QStringLiteral("config"));
  const QVariant appInfo = section(config, QStringLiteral("appInfo"), true);
  const QVariant api = section(config, QStringLiteral("api"), false);
  const QVariant debug = section(config, QStringLiteral("debug"), true);
  const QVariant player = section(config, QStringLiteral("player"), false);
  const QVariant drl = section(config, QStringLiteral("drl_service"), true);

  replaceText(appName, appInfo, QStringLiteral("appName"));
  replaceText(version, appInfo, QStringLiteral("version"));
  replaceText(streamType, appInfo, QStringLiteral("streamType"));
  replaceText(domainName, appInfo, QStringLiteral("domainName"));
  const QVariant links = D::member(appInfo, QStringLiteral("links"));
  if (links.isValid()) {
    replaceText(websiteLink, links, QStringLiteral("websiteLink"));
    replaceText(supportLink, links, QStringLiteral("supportLink"));
    replaceText(registerLink, links, QStringLiteral("registerLink"));
  }
  replaceText(soap, appInfo, QStringLiteral("soap"));
  replaceText(airUpdater, appInfo, QStringLiteral("airUpdater"));
  replaceText(nativeUpdater, appInfo, QStringLiteral("nativeUpdater"));
  replaceText(defaultDownloadFolderStorage, appInfo, QStringLiteral("defaultDownloadFolderStorage"));
  applyText(defaultDownloadFolderName, appInfo, QStringLiteral("defaultDownloadFolderName"));
  applyWholeNumber(numberOfActiveDownload, appInfo, QStringLiteral("numberOfActiveDownload"));
  applyFlag(checkoutWebviewEnabled, appInfo, QStringLiteral("checkoutWebviewEnabled"));

  if (api.isValid()) {
    replaceText(baseApiUrl, api, QStringLiteral("baseApiUrl"));
    replaceText(apiKey, api, QStringLiteral("apiKey"));
    replaceText(apiSecretKey, api, QStringLiteral("apiSecretKey"));
    replaceFlag(deviceValidation, api, QStringLiteral("deviceValidation"));
    applyMilliseconds(apiTimeOutValue, api, QStringLiteral("apiTimeOutValue"));
    applyNumber(userSessionIdTimeOut, api, QStringLiteral("userSessionIdTimeOut"));
  }

  replaceFlag(debugMode, debug, QStringLiteral("value"));
  if (debugMode) {
    replaceText(debugMode_videoSource, debug, QStringLiteral("videoSource"));
    replaceText(debugMode_username, debug, QStringLiteral("username"));
    replaceText(debugMode_password, debug, QStringLiteral("password"));
    replaceText(debugMode_vendorId, debug, QStringLiteral("vendorId"));
    replaceText(debugMode_definition, debug, QStringLiteral("definition"));
    replaceText(debugMode_SSLUsername, debug, QStringLiteral("SSLUsername"));
    replaceText(debugMode_SSLPassword, debug, QStringLiteral("SSLPassword"));
    // The device a debugging runtime asks promotions for; the defaults stay when not given.
    applyText(debugMode_promotionDeviceId, debug, QStringLiteral("promotionDeviceId"));
    applyText(debugMode_promotionDeviceModel, debug, QStringLiteral("promotionDeviceModel"));
  }

  if (player.isValid()) {
    replaceNumber(player_minBuffer, player, QStringLiteral("minBuffer"));
    replaceNumber(player_maxBuffer, player, QStringLiteral("maxBuffer"));
    replaceNumber(player_criticalBuffer, player, QStringLiteral("criticalBuffer"));
    applyFlag(player_restrictToOnlySD, player, QStringLiteral("restrictToOnlySD"));
  }

  replaceFlag(drl_streamDetection, drl, QStringLiteral("streamDetection"));
  replaceNumber(drl_streamReRequestDelay, drl, QStringLiteral("streamReRequestDelay"));
  QString licenseServers;
  replaceText(licenseServers, drl, QStringLiteral("licenseServers"));
  drmLicenseServers = licenseServers.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);

  loaded_ = true;
}

int ConfigData::apiIdleTimeoutMs() {
  return apiTimeOutValue > 0 && apiTimeOutValue <= 2147483647.0 ? static_cast<int>(apiTimeOutValue) : 0;
}

void ConfigData::setDeviceInfo(const QString& info) {
  deviceInfo = info;
}

void ConfigData::resetToDefaults() {
  appName = version = streamType = domainName = QString();
  websiteLink = supportLink = registerLink = QString();
  soap = airUpdater = nativeUpdater = QString();
  defaultDownloadFolderStorage = QStringLiteral("userDirectory");
  defaultDownloadFolderName = QStringLiteral("ZiDadarAzeredUrarodid");
  numberOfActiveDownload = 1;
  checkoutWebviewEnabled = false;
  baseApiUrl = apiKey = apiSecretKey = QString();
  deviceValidation = false;
  apiTimeOutValue = 1000;
  userSessionIdTimeOut = 30;
  debugMode = false;
  debugMode_videoSource = debugMode_username = debugMode_password = QString();
  debugMode_vendorId = debugMode_definition = QString();
  debugMode_SSLUsername = debugMode_SSLPassword = QString();
  debugMode_promotionDeviceId = QStringLiteral("QQVKJES_TW_2398738168854");
  debugMode_promotionDeviceModel = QStringLiteral("SAMSUNG SM-T700");
  player_minBuffer = 16;
  player_maxBuffer = 3000;
  player_criticalBuffer = 12;
  player_restrictToOnlySD = false;
  drl_streamDetection = false;
  drl_streamReRequestDelay = 30000;
  drmLicenseServers.clear();
  deviceInfo = QString();
  loaded_ = false;
}
